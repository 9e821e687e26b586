// The recording file: one XML document that a recording fills sample by sample. Root
// "Tarox_Record_Data_file" with "Header" (version, local settings, creation, the device's data, the
// recording's start, end, time slice, options, comments and block counts, and the checksum), then
// "ConfigurationBlocks" and "DataBlocks" as they are first needed. The file on disk is complete after every
// sample; "CRC_Checksum" stays empty until the recording stops normally.
//
// Saving: a sample must not cost more as the file grows (a day of samples is megabytes). When the new blocks
// are the last ones of the root's last element and the header keeps its length, Save writes the blocks in
// place over the closing tags, followed by the closing tags, flushes, and then writes the header's changed
// bytes (the block counts) in place; the file is then byte for byte what a whole save would write. A write
// that fails puts the old closing tags and header bytes back and cuts the file to its old length, so it stays
// as it was after the last good save. Every other save (the first blocks of an element, a configuration block
// before the data blocks, a count that gains a digit, the checksum at the end) writes the whole document
// through a temporary file and a rename. A crash between the blocks and the header leaves a complete file
// whose counts are one sample behind; readers take the blocks as they stand.
//
// The writer knows the format; what a block holds is the device's business (the caller fills the block
// element it gets).
#pragma once

#include "platform/Types.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TDeviceIdentData;
namespace pugi {
class xml_document;
class xml_node;
struct xml_node_struct;
} // namespace pugi

inline const char* const RecordFileRootName = "Tarox_Record_Data_file";

// Compares two version texts number by number ("2.0.0.10" is above "2.0.0.4"); missing numbers count as 0.
// False in aOk when either text is not a dotted list of decimal numbers.
int CompareVersionTexts(const QString& A, const QString& B, bool* aOk = nullptr);
// Files from "2.0.0.4" on carry a checksum that a reader tests; only a well-formed older version skips it.
bool RecordFileChecksumRequired(const QString& aVersion);

// "date@time" in the file's formats.
QString RecordFileDateTimeText(TDateTime aValue);

struct TRecordingHeaderData
{
    QString Version;
    TDateTime Creation = 0;
    const TDeviceIdentData* DeviceInfo = nullptr;
    TDateTime Start = 0;
    TDateTime End = 0;
    Integer TimeSlice = 1;
    QString Comments;
    // Writes the children of "Options"; false leaves "Options" empty.
    std::function<bool(pugi::xml_node Options)> WriteOptions;
};

enum class TRecordFileOpen { Ok, BadFormat };

class TRecordingFileWriter
{
public:
    TRecordingFileWriter();
    ~TRecordingFileWriter();

    // Binds the document to aPath. A file that is there is continued (its blocks kept, new ones appended)
    // unless aOverwrite; a file that is not a recording file gives BadFormat and nothing is open.
    TRecordFileOpen Open(const QString& aPath, bool aOverwrite);
    bool IsOpen() const { return FOpen; }
    const QString& Path() const { return FPath; }

    // Fills "Header" anew (in place when there is one) with "CRC_Checksum" empty, and saves. False (and *aReason,
    // the system's reason) when the file cannot be written.
    bool WriteHeader(const TRecordingHeaderData& aData, QString* aReason = nullptr);
    // Rewrites "End" of the header.
    void SetEnd(TDateTime aEnd);

    // Appends a block with the next running number and the sample time and counts it in the header; the
    // element to fill.
    pugi::xml_node AddConfigBlock(TDateTime aTime);
    pugi::xml_node AddDataBlock(TDateTime aTime);
    Integer ConfigBlocksNum() const { return FConfigBlocksNum; }
    Integer DataBlocksNum() const { return FDataBlocksNum; }
    // The counts start again at 0 (a new file was chosen).
    void ResetCounts();

    // Saves what is in the document; false when it cannot be written (the file then stays as it was after the
    // last good save, and the blocks not written are written by the next save). A block is complete when Save
    // is called: it is not written again.
    bool Save(QString* aError = nullptr, QString* aReason = nullptr);
    // The normal end: saves, writes the checksum, saves again and closes.
    bool CloseWithChecksum();
    // Closes without writing anything.
    void CloseWithoutSaving();

    // The document; whoever changes it through here gets a whole save next.
    pugi::xml_document& Document();
    // The document to read (what a whole save would write).
    const pugi::xml_document& Content() const { return *FDoc; }

    // How the last save went, for tests and the benchmark.
    enum TLastSave { lsNone, lsInPlace, lsWhole };
    TLastSave LastSave() const { return FLastSave; }

private:
    // What the file on disk holds, as far as a save in place needs it.
    struct TFileImage
    {
        bool Valid = false;
        qint64 Size = 0;
        qint64 HeaderOffset = 0;
        QByteArray HeaderBytes;
        // The closing tags after the last block of the root's last element.
        QByteArray Tail;
        pugi::xml_node_struct* Container = nullptr;
    };
    enum class TInPlace { Done, NotApplicable, Failed };

    pugi::xml_node Header();
    void SetHeaderNumber(const char* aName, Integer aValue);
    bool SaveWhole(QString* aError, QString* aReason = nullptr);
    TInPlace SaveInPlace(QString* aError);
    void TakeImage(const QByteArray& aBytes);
    void Forget();

    std::unique_ptr<pugi::xml_document> FDoc;
    TFileImage FImage;
    // Blocks added since the last good save, in order.
    std::vector<pugi::xml_node_struct*> FPending;
    TLastSave FLastSave = lsNone;
    QString FPath;
    bool FOpen = false;
    Integer FConfigBlocksNum = 0;
    Integer FDataBlocksNum = 0;
};
