// The text parameter-file reader, with either decimal separator and under a name without extension.
#include "ParameterFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::LoadUnderEveryName(data, size,
                             {{"fuzz.TXT", false, u',', u';'}, {"fuzz.txt", false, u'.', u','}, {"fuzz", false, u',', u';'}});
    return 0;
}
