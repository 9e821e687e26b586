// The fuzz targets of the replay program, each with its entry points renamed after the target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

struct TReplayTarget
{
    const char* Name;
    int (*TestOneInput)(const std::uint8_t* data, std::size_t size);
    int (*Initialize)(int* argc, char*** argv); // null when the target has none
};

const std::vector<TReplayTarget>& ReplayTargets();

} // namespace fuzz
