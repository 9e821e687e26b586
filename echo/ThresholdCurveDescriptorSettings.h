// The threshold curve of the echo-measuring transmitters as the device describes it: a few scalar settings
// and four settings sets (current active, factory default, calibration, user), each with gain multipliers,
// automatic width and height values, a main threshold of three points and a mask of four; their XML
// elements and the threshold settings file ".ths".
#pragma once

#include "echo/ThresholdSettingsItems.h"
#include "foundation/BasePropertyHolderObj.h"
#include "foundation/FileProblems.h"

#include <QByteArray>
#include <QString>

class QIODevice;

enum TSetType { tSType_CActiveSet, tSType_FactDefSet, tSType_CalSet, tSType_UserSet };
// A set of TSetType values; as a byte its bits are 1 current active, 2 factory default, 4 calibration, 8 user.
using TSetTypes = Byte;
constexpr TSetTypes SetTypeBit(TSetType aType)
{
    return TSetTypes(1u << aType);
}
inline constexpr TSetTypes AllSetTypes = 0x0F;

struct TTCDSHVersionType
{
    Word MajorVer = 0;
    Word MinorVer = 0;
    Word ReleaseVer = 0;
    Word BuildVer = 0;
    bool operator==(const TTCDSHVersionType&) const = default;
};

// One settings set. Changes of its points are reported as changes of the set.
class TTHSettingsType : public TBasePropertyHolderObj
{
public:
    explicit TTHSettingsType(TComponent* AOwner);
    ~TTHSettingsType() override;
    void AfterConstruction() override;

    bool Valid() const { return FValid; }
    void SetValid(bool Value) { Store(FValid, Value); }
    const QString& CaptionName() const { return FCaptionName; }
    void SetCaptionName(const QString& Value) { Store(FCaptionName, Value); }
    Integer THGroupID() const { return FTHGroupID; }
    void SetTHGroupID(Integer Value) { Store(FTHGroupID, Value); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { Store(FEnabled, Value); }
    double GainMultipliers1() const { return FGainMultipliers[0]; }
    void SetGainMultipliers1(double Value) { Store(FGainMultipliers[0], Value); }
    double GainMultipliers2() const { return FGainMultipliers[1]; }
    void SetGainMultipliers2(double Value) { Store(FGainMultipliers[1], Value); }
    double GainMultipliers3() const { return FGainMultipliers[2]; }
    void SetGainMultipliers3(double Value) { Store(FGainMultipliers[2], Value); }
    double GainMultipliers4() const { return FGainMultipliers[3]; }
    void SetGainMultipliers4(double Value) { Store(FGainMultipliers[3], Value); }
    // Multiplier of gain step 0..3 (1..4 above); 0.0 for another step.
    double GainMultiplier(int aStep) const { return aStep >= 0 && aStep < 4 ? FGainMultipliers[aStep] : 0.0; }
    Word Aut_width_rel() const { return FAut_width_rel; }
    void SetAut_width_rel(Word Value) { Store(FAut_width_rel, Value); }
    Word Aut_height_rel() const { return FAut_height_rel; }
    void SetAut_height_rel(Word Value) { Store(FAut_height_rel, Value); }
    double Aut_width_abs() const { return FAut_width_abs; }
    void SetAut_width_abs(double Value) { Store(FAut_width_abs, Value); }
    Word Aut_height_abs() const { return FAut_height_abs; }
    void SetAut_height_abs(Word Value) { Store(FAut_height_abs, Value); }
    TThresholdSettings* MainThresholdSettings() const { return FMainThresholdSettings.get(); }
    void SetMainThresholdSettings(TThresholdSettings* Value);
    TThresholdSettings* MaskThresholdSettings() const { return FMaskThresholdSettings.get(); }
    void SetMaskThresholdSettings(TThresholdSettings* Value);

    // Into another set: caption, group, Enabled, multipliers and automatic values, both settings whole, then
    // Valid; the target reports one change.
    void AssignTo(TPersistent* Dest) override;

protected:
    void Init() override;

private:
    template <class T>
    void Store(T& aField, const T& aValue)
    {
        if (aField == aValue)
            return;
        aField = aValue;
        Changed();
    }
    void FillDefaultPoints();

    bool FValid = false;
    QString FCaptionName;
    Integer FTHGroupID = 2;
    bool FEnabled = false;
    double FGainMultipliers[4] = {0.0, 0.0, 0.0, 0.0};
    Word FAut_width_rel = 0;
    Word FAut_height_rel = 0;
    double FAut_width_abs = 0.0;
    Word FAut_height_abs = 0;
    TOwnedPtr<TThresholdSettings> FMainThresholdSettings;
    TOwnedPtr<TThresholdSettings> FMaskThresholdSettings;
};

// The whole descriptor with its four sets. Every reading works inside one update bracket of the descriptor
// and reports once at its end.
class TBaseThresholdCurveDescriptorSettings : public TBasePropertyHolderObj
{
public:
    explicit TBaseThresholdCurveDescriptorSettings(TComponent* AOwner);
    ~TBaseThresholdCurveDescriptorSettings() override;

    Byte DistanceUnitCode() const { return FDistanceUnitCode; }
    void SetDistanceUnitCode(Byte Value) { Store(FDistanceUnitCode, Value); }
    Word InitedValue() const { return FInitedValue; }
    void SetInitedValue(Word Value) { Store(FInitedValue, Value); }
    Word TxPkAmplitude() const { return FTxPkAmplitude; }
    void SetTxPkAmplitude(Word Value) { Store(FTxPkAmplitude, Value); }
    Word Gain() const { return FGain; }
    void SetGain(Word Value) { Store(FGain, Value); }
    Word Fix() const { return FFix; }
    void SetFix(Word Value) { Store(FFix, Value); }
    double ThresholdOffsetValue() const { return FThresholdOffsetValue; }
    void SetThresholdOffsetValue(double Value) { Store(FThresholdOffsetValue, Value); }
    bool Valid() const { return FValid; }
    void SetValid(bool Value) { Store(FValid, Value); }

    TTHSettingsType* CurrentActiveSet() const { return FSets[tSType_CActiveSet].get(); }
    TTHSettingsType* FactDefSettingsSet() const { return FSets[tSType_FactDefSet].get(); }
    TTHSettingsType* CalSettingsSet() const { return FSets[tSType_CalSet].get(); }
    TTHSettingsType* UserSettingsSet() const { return FSets[tSType_UserSet].get(); }
    TTHSettingsType* SettingsSet(TSetType aType) const { return FSets[aType].get(); }
    // Assigns another set into the one of that role.
    void SetCurrentActiveSet(TTHSettingsType* Value) { AssignSet(tSType_CActiveSet, Value); }
    void SetFactDefSettingsSet(TTHSettingsType* Value) { AssignSet(tSType_FactDefSet, Value); }
    void SetCalSettingsSet(TTHSettingsType* Value) { AssignSet(tSType_CalSet, Value); }
    void SetUserSettingsSet(TTHSettingsType* Value) { AssignSet(tSType_UserSet, Value); }

    TTCDSHVersionType LastLoadedModuleVersion() const { return FLastLoadedModuleVersion; }
    TTCDSHVersionType GetLastLoadedModuleVersion() const { return FLastLoadedModuleVersion; }
    bool LastLoadedCRCIsError() const { return FLastLoadedCRCIsError; }
    Integer LastLoadedItemCount() const { return FLastLoadedItemCount; }
    // What was wrong with the file or bytes the last load refused (None after a load that took the file).
    TFileProblem LastLoadProblem() const { return FLastLoadProblem; }
    Integer LastSavedItemCount() const { return FLastSavedItemCount; }
    // "1.2.0", the format version written.
    QString ModuleVersionStr() const;
    QString LastLoadedModuleVersionStr() const;
    virtual TTCDSHVersionType GetModuleVersion() const;

    // The multiplier of the set that Gain selects; 1.0 for a Gain above 3 or a multiplier of exactly 0.0.
    double GetAktFactDefGaingValue() const { return GainOf(tSType_FactDefSet); }
    double GetAktUserGainValue() const { return GainOf(tSType_UserSet); }
    double GetAktCalGainValue() const { return GainOf(tSType_CalSet); }
    double GetAktCurrentGainValue() const { return GainOf(tSType_CActiveSet); }

    // Multipliers, automatic values and both settings from one set into another; caption, group, Enabled and
    // Valid of the target stay. True, and one change reported.
    bool CopyCurrentActiveSetToUser() { return CopySet(tSType_CActiveSet, tSType_UserSet); }
    bool CopyCurrentActiveSetToCal() { return CopySet(tSType_CActiveSet, tSType_CalSet); }
    bool InitCurrentActiveSetFromUser() { return CopySet(tSType_UserSet, tSType_CActiveSet); }
    bool InitCurrentActiveSetFromCal() { return CopySet(tSType_CalSet, tSType_CActiveSet); }

    // Bit 0 of InitedValue; bits 1-2 of it.
    Byte GetOnlyInitedValue() const { return Byte(FInitedValue & 1u); }
    Byte GetOnlySourceValue() const { return Byte((FInitedValue >> 1) & 3u); }

    // One set into an element and out of it. Reading into a scratch set (aCopyDataToDirect false) takes
    // nothing unless the whole element reads.
    bool GetTHSettingsTypeInXmlNode(pugi::xml_node aXmlItem, TTHSettingsType* aSet);
    bool LoadTHSettingsTypeFromXmlNode(pugi::xml_node aXmlItem, TTHSettingsType* aSet, bool aCopyDataToDirect);

    // The descriptor element ("ThCDSettingsData"): seven attributes and the chosen sets.
    bool GetThresholdCurveDescriptorSettingsInXmlNode(pugi::xml_node aXmlRootItem, TSetTypes aGetSetSettings);
    // Without direct mode a true result replaces every set, those absent from the element by their defaults.
    bool LoadThresholdCurveDescriptorSettingsFromXmlNode(pugi::xml_node aXmlRootItem, bool aCopyDataToDirect);
    // The wrapper "ThresholdCurveDescriptorSettings" with "DataCount" and "ThCDSettingsData" of the given
    // descriptor; LastSavedItemCount / LastLoadedItemCount of this one take the number of sets.
    bool GetThresholdCurveDescriptorSettingsInXmlNode(pugi::xml_node aXmlRootItem,
                                                      TBaseThresholdCurveDescriptorSettings* aSaveTCDSettings,
                                                      TSetTypes aGetSetSettings);
    bool LoadThresholdCurveDescriptorSettingsFromXmlNode(pugi::xml_node aXmlRootItem,
                                                         TBaseThresholdCurveDescriptorSettings* aLoadTCDSettings,
                                                         bool aCopyDataToDirect);

    virtual bool EncodeXmlNodeData(pugi::xml_node aXmlNode);
    virtual bool DecodeXmlNodeData(pugi::xml_node aXmlNode);

    // The ".ths" document as bytes; empty, and LastSavedItemCount 0, when the descriptor could not be written.
    QByteArray SaveToBytes(TSetTypes aSaveGetSetSettings, bool aDataEncode);
    // Writes the file into the stream; 0, and nothing written, when the descriptor could not be written.
    // Otherwise the number of sets written.
    Integer SaveToStream(QIODevice* aStream, TSetTypes aSaveGetSetSettings, bool aDataEncode);
    // The number of sets read, 0 on any failure (a checksum failure also sets LastLoadedCRCIsError). A
    // document that fails changes nothing, in direct mode too.
    Integer LoadFromBytes(const QByteArray& aData, bool aCheckCRCAtLoad, bool aCopyDataToDirect);
    Integer LoadFromStream(QIODevice* aStream, bool aCheckCRCAtLoad, bool aCopyDataToDirect);
    // 0 for an empty name, an existing file without aIfFileExitOwerWrite, or a failed save (the old file
    // stays); an empty set choice writes all four sets.
    Integer SaveToFile(const QString& aFileNameWithPath, TSetTypes aSaveGetSetSettings, bool aIfFileExitOwerWrite,
                       bool aDataEncode);
    // The system's reason why the last SaveToFile could not write its file; empty when it could, or when it
    // failed before the file was tried.
    const QString& LastSaveSystemReason() const { return FLastSaveSystemReason; }
    // The device the settings come from: its id is written into the file's header, so that a file loaded
    // into another device's settings can be told as such. 0 writes none.
    void SetFileDeviceId(Cardinal Value) { FFileDeviceId = Value; }
    // The device id the last file loaded names; 0 for a file that names none (one saved before files named it).
    Cardinal LastLoadedDeviceId() const { return FLastLoadedDeviceId; }
    // Direct mode; 0 for an empty name, a missing or unreadable file, or one larger than a threshold settings
    // file can be; LastLoadProblem tells which.
    Integer LoadFromFile(const QString& aFileNameWithPath, bool aCheckCRCAtLoad);

    // Splits at '.' into at most four parts; false unless the first three are whole numbers.
    static bool StrToModuleVersion(const QString& aText, TTCDSHVersionType& aVersion);

    // Into another descriptor: the scalar settings, the four sets, then Valid; one change of the target.
    void AssignTo(TPersistent* Dest) override;

protected:
    void Init() override;

private:
    template <class T>
    void Store(T& aField, const T& aValue)
    {
        if (aField == aValue)
            return;
        aField = aValue;
        Changed();
    }
    double GainOf(TSetType aType) const;
    bool CopySet(TSetType aFrom, TSetType aTo);
    void AssignSet(TSetType aType, TTHSettingsType* aValue);

    Byte FDistanceUnitCode = 0;
    Word FInitedValue = 0;
    Word FTxPkAmplitude = 0;
    Word FGain = 0;
    Word FFix = 0;
    double FThresholdOffsetValue = 0.0;
    bool FValid = false;
    TOwnedPtr<TTHSettingsType> FSets[4];
    TOwnedPtr<TBasePropertyHolderEventLink> FSetLinks[4];
    TTCDSHVersionType FLastLoadedModuleVersion;
    bool FLastLoadedCRCIsError = false;
    Integer FLastLoadedItemCount = 0;
    TFileProblem FLastLoadProblem = TFileProblem::None;
    Integer FLastSavedItemCount = 0;
    QString FLastSaveSystemReason;
    Cardinal FFileDeviceId = 0;
    Cardinal FLastLoadedDeviceId = 0;
};

// The descriptor the device driver creates.
class TThresholdCurveDescriptorSettings : public TBaseThresholdCurveDescriptorSettings
{
public:
    using TBaseThresholdCurveDescriptorSettings::TBaseThresholdCurveDescriptorSettings;
};
