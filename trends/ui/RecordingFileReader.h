// The reading side of the record file viewer: the file-type probe, the headers of the recording and the
// markers file, the recording's checksum gate and the two block loaders. Nothing here shows a window: the
// progress goes to the progress hooks and a failure leaves ErrorText, the message the viewer shows, and
// LoadProblem, what was wrong with the file, with nothing loaded.
//
// A file is refused as early as what it shows allows: the probe tells the kind from the first bytes (the
// declaration and the root), and a loader refuses a file far larger than the blocks its header announces can
// make before it reads it whole. The document is read and parsed beside the window (OnProcessMessages keeps it
// turning), taken over into the records and then let go, its memory given back.
//
// The checksum of a recording is tested for every version from "2.0.0.4" on, compared number by number. A
// recording whose "CRC_Checksum" is empty was not closed normally (the program was ended during it): it
// loads, and Warning says that its checksum is not available. A non-empty wrong checksum fails.
#pragma once

#include "foundation/FileProblems.h"
#include "platform/Classes.h"
#include "platform/SysUtils.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TAdditionalTransmitterStatusAndErrorTM450;
class TDeviceIdentData;
class TLoadedFileInfo;
class TRecordingFileInfo;
class TRecordingRecordItems;
namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

enum TFileTypes {
    ft_NotDefined,
    ft_Error,
    ft_UnknowFile,
    ft_VMTFile,
    ft_ParameterFile,
    ft_EchoMapFile,
    ft_MarkersFile,
    ft_RecordFile,
};

QString FileTypeName(TFileTypes aType);

class TRecordingFileReader : public TComponent
{
public:
    explicit TRecordingFileReader(TComponent* AOwner);
    ~TRecordingFileReader() override;

    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }

    // The kind of the file by its first line and its root, both taken from the file's first bytes: the file is
    // not read whole (the loader that follows reads it, aKeepLoaded or not). ft_Error for a file that is
    // missing, cannot be read, has no first line, or ends before its root (LoadProblem says which).
    TFileTypes CheckFileType(const QString& aFileName, bool aKeepLoaded);

    // On the loaded document: fills the loaded header and the recording header; false when an element is
    // missing or does not read. Leaves "CRC_Checksum" of the document empty, as the checksum was computed.
    bool LoadRecordFileHeader();
    // The recording (FileName): header, checksum, blocks. False with ErrorText on failure, everything
    // discarded.
    bool LoadRecordFile();
    // On the loaded document, the markers file's header.
    bool LoadMarkersFileHeader();
    // The markers file (FileName): every readable item goes to aAddRecord with its time stamp. False with
    // ErrorText on failure.
    bool LoadMarkersFile(const std::function<void(TDateTime, TAdditionalTransmitterStatusAndErrorTM450*)>& aAddRecord);

    void ClearLoadedHeader();
    void DiscardLoadedFile();
    // Takes over what aLoaded, another reader, has read: its file name, document, kind, headers, records,
    // checksum and messages; aLoaded is left with no file. This reader keeps its own objects (the header
    // records and the record list), so whoever shows them keeps showing the file taken over.
    void TakeLoadedFile(TRecordingFileReader* aLoaded);

    TFileTypes LoadedFileType() const { return FLoadedFileType; }
    QString LoadedFileTypeName() const { return FileTypeName(FLoadedFileType); }
    bool FileLoaded() const { return FFileLoaded; }
    TLoadedFileInfo* LoadedFileInfo() const { return FLoadedFileInfo; }
    TDeviceIdentData* LoadedDataDeviceIdentData() const { return FLoadedDataDeviceIdentData; }
    TRecordingFileInfo* RecordingFileAdatok() const { return FRecordingFileAdatok; }
    TRecordingRecordItems* RecordingItemsHolder() const { return FRecordingItemsHolder; }
    LongWord LoadedDataCRCChecksum() const { return FLoadedDataCRCChecksum; }
    bool LoadedDataCRCChecksumPresent() const { return FLoadedDataCRCChecksumPresent; }
    Integer LoadedMarkersFileRecordNumber() const { return FLoadedMarkersFileRecordNumber; }
    const QString& ErrorText() const { return FErrorText; }
    const QString& Warning() const { return FWarning; }
    // What was wrong with the file the last probe or load refused (None when it was taken).
    TFileProblem LoadProblem() const { return FLoadProblem; }

    // Progress: a new title, then updates (maximum, position, message); the end closes it.
    std::function<void(const QString& Title)> OnProgressShow;
    std::function<void(Integer Maximum, Integer Position, const QString& Message)> OnProgressUpdate;
    std::function<void()> OnProgressClose;
    // Called while a big file is read and parsed, and between its blocks, so that the windows keep painting;
    // the reader must not be freed in it.
    std::function<void()> OnProcessMessages;

private:
    bool RecordChecksumOk() const;
    // Takes the file's number and date formats from "LocalSettings" under aHeader; false when it is not there.
    bool ReadFileFormat(pugi::xml_node aHeader);
    bool ReadDeviceDatas(bool aStrictTexts);
    void Progress(Integer aMaximum, Integer aPosition, const QString& aMessage);
    bool FailRecord(const QString& aDetail, TFileProblem aProblem = TFileProblem::Damaged);
    bool FailMarkers(const QString& aDetail, TFileProblem aProblem = TFileProblem::Damaged);
    // Reads and parses FFileName into the document: refused (false, aProblem set) when the file is missing,
    // cannot be read, is larger than the blocks its header announces can make (aCounts: the header's count
    // elements, each with the most one of its blocks takes), or is no well-formed document.
    bool LoadDocument(const std::vector<std::pair<QByteArray, qint64>>& aCounts, TFileProblem& aProblem);
    void Turn();

    QString FFileName;
    bool FFileLoaded = false;
    std::unique_ptr<pugi::xml_document> FXmlFile;
    // The file's bytes, which the document's texts point into while it is loaded.
    QByteArray FXmlBytes;
    TFileTypes FLoadedFileType = ft_NotDefined;
    TLoadedFileInfo* FLoadedFileInfo = nullptr;
    TDeviceIdentData* FLoadedDataDeviceIdentData = nullptr;
    TRecordingFileInfo* FRecordingFileAdatok = nullptr;
    TRecordingRecordItems* FRecordingItemsHolder = nullptr;
    LongWord FLoadedDataCRCChecksum = 0;
    bool FLoadedDataCRCChecksumPresent = false;
    Integer FLoadedMarkersFileRecordNumber = 0;
    // The number and date formats of the file, from its "LocalSettings": its numbers and dates are read with
    // these, whatever the user's are.
    TFormatSettings FFileFormat;
    QString FErrorText;
    QString FWarning;
    TFileProblem FLoadProblem = TFileProblem::None;
};
