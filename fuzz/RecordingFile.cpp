// The record file viewer's reader on any file: it never crashes, and a refused file leaves nothing loaded,
// a message to show and what is wrong with the file; an accepted one holds one record per data block, and the
// samples it lacks are counted from its time stamps for each record, none below zero.
#include "FuzzSupport.h"

#include "trends/ui/RecordingFileReader.h"
#include "platform/DateUtils.h"
#include "trends/ui/RecordingHolders.h"

#include <pugixml.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::WriteScratchFile(QStringLiteral("record.dat"), data, size);
    TOwnedPtr<TRecordingFileReader> reader = CreateOwned<TRecordingFileReader>(nullptr);
    const TFileTypes type = reader->CheckFileType(path, true);
    if (type != ft_RecordFile) {
        fuzz::Check(!reader->FileLoaded(), "an unknown file is not kept");
        return 0;
    }
    if (!reader->LoadRecordFile()) {
        fuzz::Check(reader->RecordingItemsHolder()->GetCount() == 0, "a refused recording loads no record");
        fuzz::Check(!reader->ErrorText().isEmpty(), "a refused recording says why");
        fuzz::Check(reader->LoadProblem() != TFileProblem::None, "a refused recording says what is wrong with the file");
        fuzz::Check(reader->LoadedFileType() == ft_NotDefined, "a refused recording is no recording");
        return 0;
    }
    pugi::xml_document doc;
    doc.load_buffer(data, size);
    int blocks = 0;
    for (pugi::xml_node n = doc.document_element().child("DataBlocks").first_child(); n; n = n.next_sibling())
        blocks += n.type() == pugi::node_element;
    fuzz::Check(reader->RecordingItemsHolder()->GetCount() == blocks, "one record per data block");
    const TRecordingMissingSamples missing =
        FindRecordingMissingSamples(*reader->RecordingItemsHolder(), *reader->RecordingFileAdatok(), Now());
    fuzz::Check(Integer(missing.Before.size()) == blocks, "a count of missing samples per record");
    bool negative = missing.AfterLast < 0;
    for (Integer n : missing.Before)
        negative = negative || n < 0;
    fuzz::Check(!negative, "no negative count of missing samples");
    return 0;
}
