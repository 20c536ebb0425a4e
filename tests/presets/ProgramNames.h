// The names of programs 0 to 29, as the preset sheets quote them.
#pragma once

// Lists the names of programs 0 to 29, indexed by program number, each written as quoted with its
// blanks and punctuation. The bound of 30 rejects a thirty-first name, while a missing one leaves
// a null pointer.
inline constexpr const char* kFactoryProgramNames[30] = {
    "Alpha Double", "BackwardsFragmenter", "BackwardsFragment2", "BackwardsFragment3", "BackwardsFragment4",
    "BackwardsFragment5", "Boings", "Distortion", "Grunge", "Hard/Soft Clipping", "Rhythmic Gate",
    "Rhythmic Gate2", "Rhythmic Gate3", "Rhythmic Gate4", "Rhythmic Gate5", "RoboTalk", "Spectral Inverter",
    "Squelch", "Vocal Remover", "16mmProjector", "33 1/3 Record", "78 Record",
    "Random Chorus", "Simple Chorus", "Slow, Deep Chorus", "Thin Chorus", "3-Delay Chorus", "5-Delay Chorus",
    "5-Delay Chorus2", "5-Delay Chorus3",
};
