// Parameter files: the values of a device's parameters kept outside the device.
//
// TParameterSaveAndLoader writes the selected parameters of a device's list (SaveLoadParameterHolder) into
// a file of one of four kinds, and reads such a file into a list of its own (TemporaryParameterHolder),
// matches every loaded value against the device's list (existence, access, type, limits) and copies the
// accepted values into the device's list. What happens next (writing to the device, showing the statuses)
// is the owning window's business.
//
// The four kinds, all UTF-8 (CSV and text without byte-order mark), numbers and dates in the loader's
// LocalSettings:
// - the program's own kind (".par"): root "Parameter_Settings_File" with the common "Header", device data
//   included, and "Parameters_Data" with one "Item" ("ID", ["Name"], ["Description"], "Type", "Value",
//   ["Unit"], ["UnitCode"]) per parameter;
// - plain XML (".XML"): the same without the device data;
// - CSV (".CSV"): the line "Parameter Identification Number;Parameter Type;Parameter Value" (with the list
//   separator), then "P05;0;1,5" lines; a text that holds the separator, a quote or a line break is quoted
//   as CSV quotes it;
// - text (".TXT"): "[TypeID=236]", "TAG=", "DESCRIPTOR=", "MESSAGE=", "RECORD_NUMBER=" lines, then
//   "P05_VALUE=1,5" lines. The kind carries no types: a value for a text parameter of the device is read as
//   that text, any other value as a number when it reads as one, else as a text.
// CSV and text files do not record the locale they were written under: a CSV header line tells its list
// separator, and a number that does not read with the loader's decimal separator reads with the other of "."
// and "," (the writers never group thousands, so it reads one way only); a file written under another locale
// loads all the same.
// CSV and text lines end with CR LF. A floating value is written with as few digits as read back the very
// same single-precision number, without grouping.
//
// The checksum of the XML kinds is the CRC-32 over, for each "Item" in file order, its number (32 bits,
// little-endian; an item without a number adds nothing) followed by its value as the file carries it
// (single precision, little-endian): a number as its "Value" text reads (every NaN as 0x7FC00000), a
// four-character value as its packed characters, a text value as 0.
//
// Saving counts first and writes through an atomic save: nothing selected, a failed write or a refused
// number format leave an existing file exactly as it was. A value never read from the device (the list's
// ValueNotRead: no read, file or user gave it) is none of the device's to keep: it is left out of every kind,
// as a recording leaves it out, and named (LeftOutNotRead); a save whose every value selected is such a value
// writes nothing (SLE_NothingReadToSave). A file lacking a parameter loads without it: nothing is applied to it. Loading reads and checks the whole file before
// it touches either list: a file that is refused (unreadable, wrong header, another device refused, nothing
// read, a checksum that differs, more parameters than the device's list holds, a load cancelled from its
// progress) leaves the device's list and the loaded list as they were. A file larger than a file of one
// device can be is refused from its size before it is read (-15). A file whose
// count differs from the number it announces is applied as far as it was read, and its count code stays
// the last load error; a CSV file announces nothing, so there a line that does not parse gives -7. CSV is
// neither written nor read while the decimal and the list separator are one character (-508).
//
// A loaded value that cannot stand for the device's parameter never reaches the device's list: a numeric
// CSV field that does not read as a number, a number that is not finite, a four-character value of more
// than four characters, a text for a numeric parameter, a number with a fraction for a whole-number
// parameter, or anything but four characters for a four-character parameter stays unchecked with its status
// (pstValueError, pstTypeNotMatch), whatever the owner answers. Only between the two numeric types does a
// loaded value take the device's type. The files carry no unit, so an applied value leaves the unit of the
// device's parameter as it was.
#pragma once

#include "foundation/SaveAndLoaders.h"
#include "parameters/parametercontener.h"

#include <functional>
#include <vector>

class QIODevice;
class TCRC_Generator;

// The parameter-file kinds by number, as the kind detection gives them.
enum TParamFileKind : Integer {
    pfk_Unknown = 0,
    pfk_SysDefFile = 1, // the program's own XML kind, with device data
    pfk_XMLFile = 2,
    pfk_CSVFile = 3,
    pfk_TEXTFile = 4,
};

// Which parameters a save writes; a parameter is only ever written when it is Used.
enum TParamSLSSet : Byte {
    SL_All_param,
    SL_All_NotReadOnly_param,
    SL_Checked_param,
    SL_Changed_param,
    SL_DownloadUploadSelected_param,
    SL_SortedParamByGroupType_param,
};

// The groups SL_SortedParamByGroupType_param takes, as a mask of ParamGroupBit.
using TParamSortedGroupTypeSet = TParamItemBesorolasTypes;

// Optional attributes of the XML "Item".
enum TFieldType : Byte {
    ftParameterNames,      // "Name"
    ftParameterDescriptor, // "Description"
    ftParameterUnit,       // "Unit"
    ftParameterUnitCode,   // "UnitCode"
};
// A set of TFieldType as a mask: bit n for the member of ordinal n.
using TFieldTypes = Byte;
constexpr TFieldTypes FieldTypeBit(TFieldType Field)
{
    return static_cast<TFieldTypes>(1u << static_cast<unsigned>(Field));
}

// The status of a loaded parameter, kept as its StatusIndex.
enum TParamStatusIndexek : Integer {
    pstOk = 0,
    pstNotFound = 1,
    pstTooLow = 2,
    pstTooHigh = 3,
    pstValueError = 4,
    pstTypeNotMatch = 5,
    pstClassNotMatch = 6,
    pstReadOnly = 7,
    pstValidated = 8,
    pstSavedOk = 9,
};

// A loaded number with a fraction for a whole-number parameter of the device: taken, it would be cut to another value
// without a word, so it is refused (pstValueError) as a value out of range is.
bool FractionForWholeNumber(const TParameterItem* Loaded, const TParameterItem* Device);
// A loaded value for a number of the device that does not read as a number ("abc"): it joins the loaded list as
// its text with status pstValueError, refused whatever the owner answers, so that the refusal can name it.
bool LoadedValueNotANumber(const TParameterItem* Loaded, const TParameterItem* Device);

// The owner's answer to a failed matching.
enum TApplyParameters : Byte {
    mApplyParameter,  // apply the checked parameters anyway (the answer without a handler)
    mCancelParameter, // apply nothing, keep the loaded list with its statuses
    mEmptyParameter,  // apply nothing, empty the loaded list
};

// Module version of the parameter-file format.
inline const QString ParameterFileModuleVersion = QStringLiteral("2.0.0.0");
inline const QString ParameterFileRootName = QStringLiteral("Parameter_Settings_File");
// The root of files written by the program's first version; still read.
inline const QString ParameterFileOldRootName = QStringLiteral("Tarox_Parameter_Settings_File");
// The first field of the CSV column header; it also tells a CSV parameter file by its content.
inline const QString ParameterCSVFirstColumn = QStringLiteral("Parameter Identification Number");

// ---------------------------------------------------------------------------------------------------------

class TParamSaveLoadSettingsClass : public TDeviceFajlSaveLoadSettings
{
public:
    // Title "TAROX - parameter list", own extension ".par".
    explicit TParamSaveLoadSettingsClass(TComponent* AOwner);

    // Into another TParamSaveLoadSettingsClass: the base's fields, SavedModeSettings and
    // SortedParamByGroupSettings (not SaveExtraFields).
    void AssignTo(TPersistent* Dest) override;

    TParamSLSSet SavedModeSettings() const { return FSavedModeSettings; }
    void SetSavedModeSettings(TParamSLSSet Value) { FSavedModeSettings = Value; }
    TParamSortedGroupTypeSet SortedParamByGroupSettings() const { return FSortedParamByGroupSettings; }
    void SetSortedParamByGroupSettings(TParamSortedGroupTypeSet Value) { FSortedParamByGroupSettings = Value; }
    TFieldTypes SaveExtraFields() const { return FSaveExtraFields; }
    void SetSaveExtraFields(TFieldTypes Value) { FSaveExtraFields = Value; }

private:
    TParamSLSSet FSavedModeSettings = SL_Checked_param;
    TParamSortedGroupTypeSet FSortedParamByGroupSettings = ParamGroupBit(pt_Normal);
    TFieldTypes FSaveExtraFields = 0;
};

// ---------------------------------------------------------------------------------------------------------

using TParamItemsStartMatchingCheckEvent = std::function<void(TObject* Sender, Integer ElemekMaxSzama)>;
using TParamItemMatchingCheckProgressEvent =
    std::function<void(TObject* Sender, Integer ElemekMaxSzama, Integer AktPosIndex)>;
using TParamItemsEndMatchingCheckEvent = std::function<void(TObject* Sender, bool SuccessedOK)>;
using TParamItemMatchingCheckEvent = std::function<void(TObject* Sender, TParameterItem* aParamItem,
                                                        TParameterItem* bParamItem,
                                                        TParamStatusIndexek& ParamItemMathingState)>;
using TParameterMatchingErrorEvent =
    std::function<void(TObject* Sender, TParameterHolder* SaveLoadParameterHolder,
                       TParameterHolder* FoundParametersHolder, TApplyParameters& ApplyParameters)>;
using TParamItemsUserMachingEvent =
    std::function<void(TObject* Sender, TParameterHolder* AktDeviceParameterHolder,
                       TParameterHolder* LoadedParametersHolder, bool& ParametersOK)>;

class TParameterSaveAndLoader : public TSaveAndLoader
{
public:
    explicit TParameterSaveAndLoader(TComponent* AOwner);
    // Creates the checksum generator, the settings and the own loaded list.
    void AfterConstruction() override;

    // The device's list that saves read from and loads apply into; not owned.
    TParameterHolder* SaveLoadParameterHolder() const { return FSaveLoadParameterHolder; }
    void SetSaveLoadParameterHolder(TParameterHolder* Value);
    // The list a load reads into: the loader's own one, or a given one that the loader uses without freeing
    // it. Setting none gives a new own one; a given one that is destroyed is forgotten (the next load then
    // makes a new own one).
    TParameterHolder* TemporaryParameterHolder() const { return FTemporaryParameterHolder; }
    void SetTemporaryParameterHolder(TParameterHolder* Value);

    TParamSaveLoadSettingsClass* SaveAndLoadSettings() const { return FSaveAndLoadSettings; }
    // Copies the given settings.
    void SetSaveAndLoadSettings(TParamSaveLoadSettingsClass* Value);

    // Whether a failed matching asks the owner (OnParameterMatchingError) what to do.
    bool ReportOnParameterMatching() const { return FReportOnParameterMatching; }
    void SetReportOnParameterMatching(bool Value) { FReportOnParameterMatching = Value; }
    // A parameter the device holds read-only, in a file the program wrote of all its parameters, is no fault of the
    // file: with this on, the matching leaves it out (status pstReadOnly, not checked, the verdict untouched) and
    // names it in SkippedReadOnly, where it failed the whole file before.
    bool SkipReadOnlyParameters() const { return FSkipReadOnlyParameters; }
    void SetSkipReadOnlyParameters(bool Value) { FSkipReadOnlyParameters = Value; }
    // The numbers the last matching left out as read-only, in the file's order.
    const std::vector<Integer>& SkippedReadOnly() const { return FSkippedReadOnly; }

    // The number of parameters written, 0 on failure (the last save error code tells why). A name without
    // extension gets the extension of the kind written (DefaultFileExt for the program's own kind).
    Integer SaveToFile(const QString& File_Name, bool IfFileExitOwerride);
    // The parameters the last save left out, selected but never read from the device, in the list's order.
    const std::vector<Integer>& LeftOutNotRead() const { return FLeftOutNotRead; }
    // The line that names them with the reason, on a line of its own after a save's outcome ("\r\nNot saved,
    // never read from the device: P04, P05."); empty when the last save left none out.
    QString LeftOutNotReadNote() const;
    // The number of parameters applied to SaveLoadParameterHolder, 0 when nothing was applied.
    Integer LoadFromFile(const QString& File_Name);
    // The line that names a file the last load took nothing from and says what was wrong with it; a file
    // none of whose values the device's parameters took says so.
    QString NothingLoadedLine(const QString& aFileName) const;

    // Checks the loaded list once more and applies it: 0 and load error code -3000 (no error event) when
    // the check fails, the loaded list unchanged; otherwise the number copied, the loaded list emptied and
    // load error code 0.
    Integer ApplyParameter();
    // Empties the loaded list and sets the load error code to 0.
    void EmptyParameter();
    // The first checked parameter of the loaded list (its position, or itself); -1 or none when none is.
    Integer GetFirstWrongCheckedItemIndex() const;
    TParameterItem* GetFirstWrongCheckedItem() const;

    // The kind by the name's extension, compared in upper case: the own extension first, then ".XML",
    // ".CSV", ".TXT"; none or any other gives pfk_Unknown.
    TParamFileKind GetParamFileKindByExt(const QString& File_Name) const;
    // The kind by the first 1,024 bytes of the stream from its present position (not consumed).
    static TParamFileKind DetectParamFileKind(QIODevice* aStream);
    static TParamFileKind DetectParamFileKind(const QByteArray& aBytes);

    void Notification(TComponent* AComponent, TOperation Operation) override;

    TParamItemsStartMatchingCheckEvent OnStartCheckParametersMatching;
    TParamItemMatchingCheckProgressEvent OnProgressParametersMatching;
    TParamItemsEndMatchingCheckEvent OnEndCheckParametersMatching;
    TParamItemMatchingCheckEvent OnParameterMatchingCheck;
    TParameterMatchingErrorEvent OnParameterMatchingError;
    TParamItemsUserMachingEvent OnCustomParameterMatchingAfterLoad;
    TParamItemsUserMachingEvent OnCustomParameterMatchingBeforeApply;
    TParamItemsStartMatchingCheckEvent OnStartParamCheckingATApply;
    TParamItemMatchingCheckProgressEvent OnProgressParamCheckingATApply;
    TParamItemsEndMatchingCheckEvent OnEndParamCheckingATApply;

protected:
    // Matching after a load: the verdict; sets the statuses and check marks of the loaded list.
    bool CheckParametersMatching();
    // The check before applying: the verdict.
    bool CheckParametersAtApply();
    // Copies the checked loaded parameters into the device's list, whose other check marks and statuses
    // are cleared; the number copied. When none can be copied the device's list stays untouched.
    Integer CopyCheckedParameters();

private:
    // One parameter as a reader found it, before it joins the loaded list.
    struct TLoadedParam
    {
        Integer ID = -1;
        Byte Group = pt_NotDefined;
        Word SLCode = 0;
        TParamValueType Type = t_pvalue_single;
        QString Text;
        Single Value = 0;
        // The value did not read as what its type needs; it joins the list with status pstValueError.
        bool ValueError = false;
    };

    TParameterItems* DeviceItems() const;
    // The most parameters a file may hold: the device's list's count, or without one (or an empty one) the
    // most any device has.
    Integer MaxParametersToLoad() const;
    TParameterItems* LoadedItems() const;
    TParameterHolder* EnsureTemporaryParameterHolder();
    bool IsSelectedForSave(const TParameterItem* Item) const;
    // Selected, and a value the device gave (or the user or a file): what a save writes.
    bool IsSavedToFile(const TParameterItem* Item) const;
    Integer CountParamsToSave() const;

    QByteArray WriteXmlKind(TParamFileKind Kind, Integer Selected, Integer& Written);
    QByteArray WriteCSVKind(Integer& Written);
    QByteArray WriteTextKind(Integer Selected, Integer& Written);

    // Each reader returns its result and fires the completion event where the file kind says so.
    Integer LoadXmlKind(const QByteArray& Bytes, TParamFileKind Kind);
    Integer LoadCSVKind(const QByteArray& Bytes);
    Integer LoadTextKind(const QByteArray& Bytes);
    // Replaces the loaded list by the parameters read, then matches and applies; the number applied. The
    // count code (0, -6, -7, -8) stays the last load error code unless the check before applying failed.
    Integer AcceptLoadedParameters(const std::vector<TLoadedParam>& Params, Integer CountCode);

    TCRC_Generator* FCRCGenerator = nullptr;
    TParameterHolder* FSaveLoadParameterHolder = nullptr;
    TParameterHolder* FTemporaryParameterHolder = nullptr;
    TParamSaveLoadSettingsClass* FSaveAndLoadSettings = nullptr;
    bool FReportOnParameterMatching = true;
    bool FSkipReadOnlyParameters = false;
    std::vector<Integer> FSkippedReadOnly;
    std::vector<Integer> FLeftOutNotRead;
};
