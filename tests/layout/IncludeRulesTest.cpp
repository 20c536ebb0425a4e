// The layers point one way, and this test keeps them so: the settings record stands on nothing of ours, the
// engine and the preset tables stand on the record alone, the core never includes the editor or the GUI
// toolkit, Xlib and cairo stay in their back ends, and the tools and benchmarks include no test header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// rfind from position 0 can only match at the start, so this tests the prefix; an empty prefix
// always matches.
bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// One rule: files under `where` may not include what `forbidden` says of an include.
struct Rule {
    // A prefix of the file's path relative to the root; an empty one applies the rule to every
    // file.
    const char* where;
    // Printed in parentheses after each violation of this rule.
    const char* what;
    // Receives the including file, the target as written between its delimiters, and whether it
    // was quoted rather than in angle brackets.
    bool (*forbidden)(const std::string& file, const std::string& target, bool quoted);
};

// Only quoted includes that begin with one of these top folders count as ours, so <cmath> or a
// quoted path elsewhere never does.
bool ours(const std::string& target, bool quoted) {
    for (const char* folder :
         {"record/", "core/", "dsp/", "presets/", "editor/", "platform/", "resources/", "tools/", "tests/", "bench/"})
        if (quoted && startsWith(target, folder)) return true;
    return false;
}

// A file is checked against every rule whose where prefix it starts with, so one include can be
// reported under several rules.
const Rule kRules[] = {
    {"record/", "the record includes nothing of ours",
     [](const std::string&, const std::string& t, bool q) { return ours(t, q) && !startsWith(t, "record/"); }},
    {"dsp/", "the engine includes only the record",
     [](const std::string&, const std::string& t, bool q) {
         // Besides the record the engine may include its own folder; angle-bracket headers never
         // count as ours.
         return ours(t, q) && !startsWith(t, "record/") && !startsWith(t, "dsp/");
     }},
    {"presets/", "the preset tables include only the record",
     [](const std::string&, const std::string& t, bool q) {
         return ours(t, q) && !startsWith(t, "record/") && !startsWith(t, "presets/");
     }},
    {"core/", "the core includes nothing of the editor or the GUI toolkit",
     [](const std::string&, const std::string& t, bool q) {
         // Only these two prefixes are refused, so the core may include the engine, the record and
         // the VST layer.
         return q && (startsWith(t, "editor/") || startsWith(t, "platform/gui/"));
     }},
    {"", "Xlib only in the X11 back end",
     [](const std::string& f, const std::string& t, bool q) {
         // Refuses angle-bracket X11 headers outside platform/gui/x11 and tests; a quoted X11/
         // include is not checked here.
         return !q && startsWith(t, "X11/") && !startsWith(f, "platform/gui/x11") && !startsWith(f, "tests/");
     }},
    {"", "cairo only in the cairo back end and the art generator",
     [](const std::string& f, const std::string& t, bool q) {
         // The bare "cairo" prefix covers both <cairo.h> and <cairo/cairo.h>.
         return !q && startsWith(t, "cairo") && !startsWith(f, "platform/gui/cairo") &&
                !startsWith(f, "tools/artgen/") && !startsWith(f, "tests/");
     }},
    {"bench/", "benchmarks include no test header",
     [](const std::string&, const std::string& t, bool q) { return q && startsWith(t, "tests/"); }},
    {"tools/", "tools include no test header",
     [](const std::string&, const std::string& t, bool q) { return q && startsWith(t, "tests/"); }},
};

// Every include of every source file under root that breaks a rule, as "file:line: include (rule)".
struct Include {
    // True for a quoted include, false for angle brackets.
    bool quoted;
    std::string target;
};

// The include a line holds ("#  include <x>" or "#include \"x\"", blanks allowed), if any.
std::optional<Include> includeOf(const std::string& line) {
    // Blanks before the hash are skipped, so indented directives are found too.
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return std::nullopt;
    i = line.find_first_not_of(" \t", i + 1);
    // Only seven letters are compared; a longer word such as included then fails, because the next
    // non-blank is not a delimiter.
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return std::nullopt;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return std::nullopt;
    const char close = line[i] == '"' ? '"' : '>';
    const std::size_t end = line.find(close, i + 1);
    // An opening delimiter with no closing one is not taken as an include.
    if (end == std::string::npos) return std::nullopt;
    // For #include "a/b.h" the target is a/b.h, without the delimiters.
    return Include{line[i] == '"', line.substr(i + 1, end - i - 1)};
}

std::vector<std::string> violations(const fs::path& root) {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".c") continue;
        const std::string file = fs::relative(entry.path(), root).generic_string();
        // Any relative path beginning with build is skipped, including a folder such as
        // build-debug.
        if (startsWith(file, "build")) continue;
        std::ifstream in(entry.path());
        std::string line;
        // Numbering starts at 1 to match the file:line form of the report.
        for (int number = 1; std::getline(in, line); ++number) {
            const std::optional<Include> include = includeOf(line);
            if (!include) continue;
            const bool quoted = include->quoted;
            const std::string& target = include->target;
            for (const Rule& rule : kRules)
                if (startsWith(file, rule.where) && rule.forbidden(file, target, quoted))
                    found.push_back(file + ":" + std::to_string(number) + ": " + target + " (" + rule.what + ")");
        }
    }
    return found;
}

TEST(IncludeRules, TheSourceTreeKeepsItsLayers) {
    const std::vector<std::string> found = violations(QEL_SOURCE_ROOT);
    // Each violation is a separate failure, so all of them are listed rather than just the first.
    for (const std::string& v : found) ADD_FAILURE() << v;
    // The rules read the real tree: the folders they speak of are there.
    for (const char* folder : {"record", "core", "dsp", "presets", "editor", "platform/gui", "tools", "bench"})
        EXPECT_TRUE(fs::is_directory(fs::path(QEL_SOURCE_ROOT) / folder)) << folder;
}

// A tree with one wrong include planted in each layer: every one is found, the allowed ones are not.
TEST(IncludeRules, APlantedWrongIncludeIsFound) {
    // The process id keeps this scratch tree apart from parallel runs, and remove_all clears what
    // an earlier run left.
    const fs::path root = fs::temp_directory_path() / ("qel-include-rules-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const auto plant = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    plant("record/SettingsRecord.cpp", "#include \"record/SettingsRecord.h\"\n#include \"core/AQel.h\"\n");
    // Only the presets include is wrong here; the record, the engine's own header and <cmath> are
    // allowed.
    plant("dsp/AQelDsp.cpp",
          "#include \"dsp/DspValues.h\"\n#include \"record/SettingsRecord.h\"\n#include <cmath>\n"
          "#include \"presets/Presets.h\"\n");
    // The second include is indented and has blanks after the hash, so includeOf must still find
    // it.
    plant("presets/Delay.cpp", "#include \"presets/PresetSheet.h\"\n  #  include \"core/AQel.h\"\n");
    // Two of the four are reported; the engine and the VST layer are allowed to the core.
    plant("core/Programs.cpp",
          "#include \"dsp/AQelDsp.h\"\n#include \"editor/QelEditor.h\"\n"
          "#include \"platform/vst/AudioEffectX.h\"\n#include \"platform/gui/CFrame.h\"\n");
    plant("editor/QelEditor.cpp", "#include <X11/Xlib.h>\n#include <cairo/cairo.h>\n");
    // This file and the next two keep their includes within the allowed places and must not appear
    // in the result.
    plant("platform/gui/x11Frame.cpp", "#include <X11/Xlib.h>\n");
    plant("platform/gui/cairoGlue.cpp", "#include <cairo/cairo.h>\n");
    plant("tools/artgen/main.cpp", "#include <cairo/cairo.h>\n");
    plant("tools/render/main.cpp", "#include \"tests/harness/PluginHost.h\"\n");
    plant("bench/dsp/main.cpp", "#include \"tests/dsp/EngineRig.h\"\n");

    std::vector<std::string> found = violations(root);
    fs::remove_all(root);
    // The directory walk has no defined order, so results are sorted before comparing with the
    // sorted expectation.
    std::sort(found.begin(), found.end());
    const std::vector<std::string> expected = {
        "bench/dsp/main.cpp:1: tests/dsp/EngineRig.h (benchmarks include no test header)",
        "core/Programs.cpp:2: editor/QelEditor.h (the core includes nothing of the editor or the GUI toolkit)",
        "core/Programs.cpp:4: platform/gui/CFrame.h (the core includes nothing of the editor or the GUI toolkit)",
        "dsp/AQelDsp.cpp:4: presets/Presets.h (the engine includes only the record)",
        "editor/QelEditor.cpp:1: X11/Xlib.h (Xlib only in the X11 back end)",
        "editor/QelEditor.cpp:2: cairo/cairo.h (cairo only in the cairo back end and the art generator)",
        "presets/Delay.cpp:2: core/AQel.h (the preset tables include only the record)",
        "record/SettingsRecord.cpp:2: core/AQel.h (the record includes nothing of ours)",
        "tools/render/main.cpp:1: tests/harness/PluginHost.h (tools include no test header)",
    };
    EXPECT_EQ(found, expected);
}

}  // namespace
