// The echo data file reader's loads without the checksum check: full and values-only, of the whole document and
// of the file read as it comes (see CheckEchoDataFileLoads). Almost no input the fuzzer makes keeps its sum, so
// here its blocks reach the readers of the echo list, the maps, the threshold maps and the parameters.
#include "EchoStoreFuzz.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::CheckEchoDataFileLoads(fuzz::Bytes(data, size), false);
    return 0;
}
