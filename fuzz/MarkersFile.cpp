// The record file viewer's reader on any markers file: it never crashes; an accepted file handed over
// exactly the records its header announces, a refused one says why.
#include "FuzzSupport.h"

#include "trends/ui/RecordingFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::WriteScratchFile(QStringLiteral("markers.dat"), data, size);
    TOwnedPtr<TRecordingFileReader> reader = CreateOwned<TRecordingFileReader>(nullptr);
    reader->SetFileName(path);
    int records = 0;
    const bool ok = reader->LoadMarkersFile([&](TDateTime, TAdditionalTransmitterStatusAndErrorTM450*) { ++records; });
    if (ok)
        fuzz::Check(records == reader->LoadedMarkersFileRecordNumber() && records > 0, "every announced record read");
    else
        fuzz::Check(!reader->ErrorText().isEmpty(), "a refused file says why");
    fuzz::Check(!reader->FileLoaded(), "the markers document is not kept");
    return 0;
}
