// Runs a fuzz target over stored inputs without fuzzing, so the ordinary build and its tests keep every
// corpus entry (and every crash once mended) passing. Arguments: the target's name, then files or folders of
// files.
#include "FuzzReplay.h"
#include "FuzzSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool RunFile(const fuzz::TReplayTarget& target, const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty vector's data() may be null; the fuzzer never passes null, so neither does the replay.
    static const std::uint8_t empty = 0;
    target.TestOneInput(bytes.empty() ? &empty : reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const fuzz::TReplayTarget* target = nullptr;
    for (const fuzz::TReplayTarget& t : fuzz::ReplayTargets())
        if (argc > 1 && std::strcmp(argv[1], t.Name) == 0)
            target = &t;
    if (!target) {
        std::fprintf(stderr, "usage: %s TARGET FILE-OR-FOLDER...; the targets:", argv[0]);
        for (const fuzz::TReplayTarget& t : fuzz::ReplayTargets())
            std::fprintf(stderr, " %s", t.Name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    // The target sees its inputs as its own program's arguments.
    argv[1] = argv[0];
    ++argv;
    --argc;
    if (target->Initialize)
        target->Initialize(&argc, &argv);
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(arg))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else {
            files.push_back(arg);
        }
    }
    std::sort(files.begin(), files.end());
    int failed = 0;
    for (const auto& file : files)
        if (!RunFile(*target, file))
            ++failed;
    fuzz::RunReplayEnd();
    std::printf("%zu inputs replayed, %d unreadable\n", files.size(), failed);
    return failed == 0 && !files.empty() ? 0 : 1;
}
