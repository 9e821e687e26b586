// The XML parameter-file readers: the program's own kind (device data required), plain XML and a name
// without extension (the kind taken from the content), with and without the checksum check.
#include "ParameterFileFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::LoadUnderEveryName(data, size,
                             {{"fuzz.par", true, u',', u';'}, {"fuzz.XML", false, u'.', u','}, {"fuzz", false, u',', u';'}});
    return 0;
}
