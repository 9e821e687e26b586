// The recording file: one XML document that a recording fills sample by sample. Root
// "Tarox_Record_Data_file" with "Header" (version, local settings, creation, the device's data, the
// recording's start, end, time slice, options, comments and block counts, and the checksum), then
// "ConfigurationBlocks" and "DataBlocks" as they are first needed. The file on disk is complete after every
// sample; "CRC_Checksum" stays empty until the recording stops normally. Every save goes through a temporary
// file and a rename, so a crash leaves the last complete file.
//
// The writer knows the format; what a block holds is the device's business (the caller fills the block
// element it gets).
#pragma once

#include "platform/Types.h"

#include <QString>

#include <functional>
#include <memory>

class TDeviceIdentData;
namespace pugi {
class xml_document;
class xml_node;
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

    // Fills "Header" anew (in place when there is one) with "CRC_Checksum" empty, and saves. False when the
    // file cannot be written.
    bool WriteHeader(const TRecordingHeaderData& aData);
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

    // Saves what is in the document; false when it cannot be written.
    bool Save(QString* aError = nullptr);
    // The normal end: saves, writes the checksum, saves again and closes.
    bool CloseWithChecksum();
    // Closes without writing anything.
    void CloseWithoutSaving();

    pugi::xml_document& Document() { return *FDoc; }

private:
    pugi::xml_node Header();
    void SetHeaderNumber(const char* aName, Integer aValue);

    std::unique_ptr<pugi::xml_document> FDoc;
    QString FPath;
    bool FOpen = false;
    Integer FConfigBlocksNum = 0;
    Integer FDataBlocksNum = 0;
};
