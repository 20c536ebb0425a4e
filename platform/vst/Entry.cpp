// Placeholder until the VST layer lands.
