// The records of a markers window and the markers file. A record is a fixed-size group of status bytes taken
// at one time stamp; the window's layout names the bits that are shown, one chart band per bit. The store
// keeps at most MaxElemSzam records (0: no limit), pushing the oldest out, and keeps of each record only the
// bits the layout names, so a bit no item names is always 0 in the file.
//
// The markers file is XML: root "Tarox_Markers_Data_File" with "Header" (title, version, local settings,
// creation, the device's data when known, the number of records and a CRC-32 over the record bytes) and
// "Markers_Data" with one "Item" per record. Its dates and times are in the user's formats, which the file
// records in "LocalSettings"; a reader takes them from there. It is built completely in memory, then written
// through a temporary file and a rename, so a failed save leaves an older file as it was.
#pragma once

#include "foundation/SaveAndLoaders.h"
#include "platform/Types.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

class TDeviceIdentData;
class TMyLocalSettingsInfo;
namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

// One bit of the record that the window shows: the caption of its axis and series, the byte and the bit.
struct TMarkerLayoutItem
{
    QString Caption;
    Byte ByteID = 0;
    Byte BitID = 0;
};

// The 23 status bits of the TM450, in the window's order.
const std::vector<TMarkerLayoutItem>& TM450MarkersLayout();

struct TMarkerRecord
{
    // Whole seconds: the milliseconds are always cleared.
    TDateTime Time = 0;
    QByteArray Bytes;
};

class TMarkersRecords
{
public:
    static constexpr Integer DefaultMaxElemSzam = 1000;

    explicit TMarkersRecords(std::vector<TMarkerLayoutItem> Layout = {});

    const std::vector<TMarkerLayoutItem>& Layout() const { return FLayout; }
    // A new layout: the records held so far are dropped, as their bits belong to the old one.
    void SetLayout(std::vector<TMarkerLayoutItem> Layout);
    // The layout items the record holds: an item whose byte lies outside the record is left out.
    bool ItemInRecord(int aItemIndex) const;

    // 0 means no limit. Lowering the limit drops the oldest records above it.
    Integer MaxElemSzam() const { return FMaxElemSzam; }
    void SetMaxElemSzam(Integer Value);
    Integer OneRecordSizeInByte() const { return FOneRecordSizeInByte; }
    void SetOneRecordSizeInByte(Integer Value);

    // Adds a record at aTime (milliseconds cleared) from the status bytes: only the bits the layout names
    // are kept; bytes past the record size are ignored, missing ones read 0. At the limit the oldest goes.
    void AddRecord(TDateTime aTime, const QByteArray& aStatusBytes);
    void Clear() { FRecords.clear(); }
    Integer Count() const { return Integer(FRecords.size()); }
    const TMarkerRecord& Record(int Index) const { return FRecords[size_t(Index)]; }
    // The value of layout item aItemIndex in record aRecordIndex; false for an item outside the record.
    bool Bit(int aRecordIndex, int aItemIndex) const;

private:
    std::vector<TMarkerLayoutItem> FLayout;
    std::deque<TMarkerRecord> FRecords;
    Integer FMaxElemSzam = DefaultMaxElemSzam;
    Integer FOneRecordSizeInByte = 0;
};

inline const char* const MarkersFileRootName = "Tarox_Markers_Data_File";
inline const char* const MarkersFileTitle = "Markers Diagram Data file";

// The file settings of the markers file: its title, ".dat", the device file kind by default and the
// checksum on. The text kind cannot be a default.
class TMarkersDiagramSaveLoadSettingsClass : public TDeviceFajlSaveLoadSettings
{
public:
    explicit TMarkersDiagramSaveLoadSettingsClass(TComponent* AOwner);

    bool IsValidDefaultSaveFileType(TDefaultSaveFajlTypes Value) const override;
    bool IsValidDefaultLoadFileType(TDefaultLoadFajlTypes Value) const override;
};

// What the markers file's header carries beside the records.
struct TMarkersFileHeader
{
    QString Version;
    TDateTime Creation = 0;
    // Null: no "DeviceDatas".
    const TDeviceIdentData* DeviceInfo = nullptr;
};

// How a save goes beyond the header: the file settings give the title, whether "Version" is written and
// whether "CRC_Checksum" is filled (null: the markers file's own defaults, all of them); the local settings
// give the date and time formats of the file, which it records in "LocalSettings" (null: the user's);
// OnRecordWritten hears the index of every record written.
struct TMarkersSaveOptions
{
    const TDeviceFajlSaveLoadSettings* Settings = nullptr;
    const TMyLocalSettingsInfo* LocalSettings = nullptr;
    std::function<void(int)> OnRecordWritten;
};

// The CRC-32 of the record bytes, in order.
LongWord MarkersRecordsCRC(const TMarkersRecords& aRecords);
// The document of the records.
void BuildMarkersDocument(pugi::xml_document& aDoc, const TMarkersRecords& aRecords, const TMarkersFileHeader& aHeader,
                          const TMarkersSaveOptions& aOptions = TMarkersSaveOptions());
// Builds the document, then saves it through a temporary file; false (and *aReason, the system's reason) when it
// cannot be written.
bool SaveMarkersFile(const QString& aFileName, const TMarkersRecords& aRecords, const TMarkersFileHeader& aHeader,
                     QString* aReason = nullptr, const TMarkersSaveOptions& aOptions = TMarkersSaveOptions());
// The file name a save writes: the extension replaced by (or given) ".dat".
QString MarkersFileNameWithDat(const QString& aFileName);

// The recording file's own formats ("." decimals, "yyyy.mm.dd", "h:mm:ss"), whatever the user's are.
struct TFormatSettings;
TFormatSettings RecordFileFormatSettings();
// The "LocalSettings" element of those formats.
void AppendRecordFileLocalSettings(pugi::xml_node aParent);
// "DeviceDatas" with the identity's data; aShortAddress adds "ShortAddress".
void AppendRecordFileDeviceDatas(pugi::xml_node aParent, const TDeviceIdentData& aIdent, const TFormatSettings& aFS,
                                 bool aShortAddress);
