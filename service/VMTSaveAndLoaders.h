// Linearisation files: a device's linearisation table kept outside the device.
//
// TVMTSaveAndLoader writes the table set in SavingVMTHolder into a file and reads such a file back into it.
// The kinds, all UTF-8 without byte-order mark:
// - the device file (".lin"): root "VMT_Settings_File" with the common "Header", device data included, and
//   "VMT_Data" with one "Item" ("ID", "InputValue", "InputUnit", "InputUnitCode", "OutputValue",
//   "OutputUnit", "OutputUnitCode") per pair; a reader also takes the root "Tarox_VMT_Settings_File";
// - plain XML (".XML"): the same without the device data;
// - CSV (".CSV"): "Source [unit];Output [unit]", then one "%f;%f" line (two decimals) per pair, always with
//   ";" between the fields, so the numbers use "." when the file's decimal separator is ";" itself;
// - the old text form (read only): a first line holding ";Tarox Linarisation table", then one line per pair
//   with the input and the output value separated by a blank, "." as decimal point; a pair of two zeros is
//   an empty pair.
// Lines end with CR LF. XML numbers use the file's decimal separator and read back as the very same single.
//
// The checksum of the XML kinds is the CRC-32 over 8 bytes per pair in file order: the input and the
// output value as single-precision numbers, little-endian, as the file's texts read.
//
// Saving counts first and writes through an atomic save: nothing to write or a failed write leave an
// existing file exactly as it was. A name without extension is saved under the name with the extension of
// the kind written (DefaultFileExt for the device file). Loading reads and checks the whole file before it
// touches the table: a file that is refused, that gives no pair, whose checksum differs, that holds more
// pairs than the table takes (-15; a file larger than such a file can be is refused from its size before it
// is read) or whose load was cancelled from its progress (-16) leaves the table as it was and loads 0 pairs;
// a file whose count differs from what it announces (-6, -7, -8), or whose pairs do not rise (-17), is loaded
// as far as it was read, and that code stays the last load error.
//
// The table holds its values in the units the device holds them in (its unit codes): a file whose pairs name
// another unit of the same quantity ("cm" where the device works in "m") has its values converted into the
// table's unit, and the table keeps its own unit texts and codes. A unit that does not convert into the table's
// (another quantity, a unit of no known size) refuses the file (-18), the table as it was. A pair whose file names
// no unit (the old text form, a CSV header without brackets) is taken as it stands; a table whose unit codes are
// not known (0) takes the file's unit texts with the values as they stand.
#pragma once

#include "foundation/SaveAndLoaders.h"

#include <QByteArray>

#include <functional>
#include <vector>

class TCRC_Generator;
class TVMTHolder;

// Which pairs a save writes.
enum TSaved_VMT_ITEM_TYPE {
    svmt_All,
    svmt_Valid, // only the pairs that hold a value
};

// The linearisation-file kinds by number, as the kind detection gives them.
enum TVMTFileKind : Integer {
    vfk_Unknown = 0,
    vfk_SysDefFile = 1, // the device file, with device data
    vfk_XMLFile = 2,
    vfk_CSVFile = 3,
    vfk_OldTextFile = 4,
};

inline const QString VMTFileRootName = QStringLiteral("VMT_Settings_File");
// The root of files written by the program's first version; still read.
inline const QString VMTFileOldRootName = QStringLiteral("Tarox_VMT_Settings_File");
inline const QString VMTFileModuleVersion = QStringLiteral("2.0.0.0");
// What the first line of the old text form holds.
inline const QString VMTOldTextMarker = QStringLiteral(";Tarox Linarisation table");

// Title "VMT (Linarisation table)", own extension ".lin", valid pairs only; the text kind cannot be a default:
// the old text form is only read.
class TVMTSaveLoadSettingsClass : public TPairFileSaveLoadSettings<TSaved_VMT_ITEM_TYPE, svmt_Valid>
{
public:
    explicit TVMTSaveLoadSettingsClass(TComponent* AOwner);
};

class TVMTSaveAndLoader : public TSaveAndLoader
{
public:
    explicit TVMTSaveAndLoader(TComponent* AOwner);
    // Creates the checksum generator and the settings.
    void AfterConstruction() override;

    // The table a save writes and a load fills; not owned, forgotten when it is destroyed.
    TVMTHolder* SavingVMTHolder() const { return FMentendoVMTHolder; }
    void SetSavingVMTHolder(TVMTHolder* Value);

    TVMTSaveLoadSettingsClass* SaveAndLoadSettings() const { return FVMTSaveLoadSettingsClass; }

    // The number of pairs written, 0 on failure (the last save error code tells why).
    Integer SaveToFile(const QString& File_Name, bool IfFileExitOwerride);
    // The number of pairs loaded into the table, 0 when the table was left as it was.
    Integer LoadFromFile(const QString& File_Name);

    // The kind by the name's extension, compared in upper case: DefaultFileExt, ".XML", ".CSV"; any other
    // or none gives vfk_Unknown.
    TVMTFileKind GetVMTFileKindByExt(const QString& File_Name) const;
    // The kind by the first 1,024 bytes: the root name (device file when "DeviceDatas" is there too), then a
    // CSV header ("Source" and "Output"), then the old text marker.
    static TVMTFileKind DetectVMTFileKind(const QByteArray& aBytes);

    void Notification(TComponent* AComponent, TOperation Operation) override;

    // What the last load did with the file's units, side by side: the unit a side's values were converted from and
    // the table's unit they were converted into (both empty where nothing was converted); for a load refused with
    // -18, the side and the two units that do not convert.
    struct TLoadUnits
    {
        QString InputFrom, InputTo;
        QString OutputFrom, OutputTo;
        bool RefusedInput = false;
        QString RefusedFrom, RefusedTo;
    };
    const TLoadUnits& LastLoadUnits() const { return FLastLoadUnits; }

    // The row of a file the last load refused as damaged, as the table would number it (the first pair is row 1),
    // and what in it does not read: a side's value that is no number the table can hold (its text as the file
    // gives it), a side without a value, or a row that is no pair at all. Row 0: the last load refused no row.
    struct TDamagedRow
    {
        enum TPart { drNotAPair, drSource, drOutput };
        Integer Row = 0;
        TPart Part = drNotAPair;
        bool Missing = false;
        QString Text;
    };
    const TDamagedRow& LastDamagedRow() const { return FLastDamagedRow; }
    // The line the user reads about the last load's failure: the row and the value for a row refused, else what
    // the base tells.
    QString LastLoadFailureLine(const QString& aFileName, const QString& aKindName = QString()) const;

private:
    // One pair as a reader found it, before it reaches the table; a code of 0 where the file gives none.
    struct TReadPair
    {
        Single Input = 0;
        Single Output = 0;
        QString InputUnit;
        QString OutputUnit;
        Byte InputCode = 0;
        Byte OutputCode = 0;
    };

    TVMTSaveLoadSettingsClass& Settings();
    Integer CountPairsToSave() const;
    bool IsSelectedForSave(Integer Index) const;
    QByteArray WriteXmlKind(TVMTFileKind Kind, Integer Selected, Integer& Written);
    QByteArray WriteCSVKind(Integer& Written);

    Integer LoadXmlKind(const QByteArray& Bytes, bool DeviceDatasRequired);
    Integer LoadCSVKind(const QByteArray& Bytes);
    Integer LoadOldTextKind(const QByteArray& Bytes);
    // The most pairs a file may hold: the table's limit, or without one the most a file can number.
    Integer MaxPairsToLoad() const;
    // 0 when the pairs that hold a value make a table (ZeroPairsEmpty: a pair of two zeros holds none),
    // else SLE_NotATable.
    static Integer CheckPairsMakeATable(const std::vector<TReadPair>& Pairs, bool ZeroPairsEmpty);
    // Reports the code and the completion of nothing loaded; 0.
    Integer Refused(Integer Code);
    // Refuses a file whose content does not read as its kind's (a row or line the program never writes), Row
    // named as what does not read; 0.
    Integer RefusedDamaged(const TDamagedRow& Row);
    // Refuses a file with the problem given (a file cut short), no row named; 0.
    Integer RefusedDamaged(TFileProblem Problem);
    // The damaged row of a line kind's line that does not read as two numbers split by Separator.
    static TDamagedRow DamagedLine(Integer Row, const QString& Line, QChar Separator,
                                   const std::function<bool(const QString&)>& ReadsAsNumber);
    // Reports the codes in the order they were set; the load goes on to the table when the last one allows
    // it. Returns the number of pairs loaded, after the completion event.
    Integer FinishLoad(const std::vector<TReadPair>& Pairs, const std::vector<Integer>& Codes, TLoadedFajlTypes Kind,
                       bool ZeroPairsEmpty = false);
    // The pairs' values in the table's units (see the head of this file); false, with the refusal recorded in
    // LastLoadUnits, where a unit does not convert.
    bool TakeIntoTableUnits(std::vector<TReadPair>& Pairs);
    // The codes of the CSV and old text kinds for the lines that read as pairs.
    std::vector<Integer> LineCountCodes(const std::vector<TReadPair>& Pairs, bool ZeroPairsEmpty);

    TCRC_Generator* FCrcGenerator = nullptr;
    TVMTHolder* FMentendoVMTHolder = nullptr;
    TVMTSaveLoadSettingsClass* FVMTSaveLoadSettingsClass = nullptr;
    TLoadUnits FLastLoadUnits;
    TDamagedRow FLastDamagedRow;
};
