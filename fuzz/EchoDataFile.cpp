// The echo data file reader's loads as the program makes them, with the checksum checked: full and values-only,
// of the whole document and of the file read as it comes (see CheckEchoDataFileLoads). A file that fails its
// checksum leaves the store exactly as it was. EchoDataFileUnchecked makes the same loads without the check, so
// that inputs whose sums do not match still reach the blocks' readers; EchoDataFileSum and EchoDataFileStream
// fuzz the checksum pass and the reading as it comes apart.
#include "EchoStoreFuzz.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::CheckEchoDataFileLoads(fuzz::Bytes(data, size), true);
    return 0;
}
