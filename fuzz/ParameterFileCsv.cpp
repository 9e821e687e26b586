// The CSV parameter-file reader, under both usual pairs of separators and under a name without extension.
#include "ParameterFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::LoadUnderEveryName(data, size,
                             {{"fuzz.CSV", false, u',', u';'}, {"fuzz.csv", false, u'.', u','}, {"fuzz", false, u',', u';'}});
    return 0;
}
