// The factory identification of the Y320 family as its commands 170 (read) and 171 (write) carry it: a basic
// table of words with the hardware and firmware feature sub-codes, four 16-character strings (part number,
// the maker's serial number, variant number, sensor serial number), a 76-byte program-version table and a
// 16-byte flash id; and the maker's default table of manufacturer-specific unit codes.
#pragma once

#include "hart/MSpecUnitCodeTable.h"
#include "transport/BasePropertyHolders.h"

#include <QByteArray>

enum TFactoryIDTableType : Byte {
    tFactIDTable_Basic,
    tFactIDTable_ArticleNumber,
    tFactIDTable_SerialNumber,
    tFactIDTable_ElteroSzam,
    tFactIDTable_SensorSerialNumber,
    tFactIDTable_ProgramVersion,
    tFactIDTable_FlashID,
    tFactIDTable_LabeledName,
};
using TFactoryIDTableTypes = TSet<TFactoryIDTableType>;

// The function mask bytes of commands 170 and 171.
inline constexpr Byte FactIDMaskBasic = 0;
inline constexpr Byte FactIDMaskArticleNumber = 1;
inline constexpr Byte FactIDMaskSerialNumber = 2;
inline constexpr Byte FactIDMaskElteroSzam = 4;
inline constexpr Byte FactIDMaskSensorSerialNumber = 8;
inline constexpr Byte FactIDMaskAllStrings = 15;
inline constexpr Byte FactIDMaskProgramVersion = 240;
inline constexpr Byte FactIDMaskFlashID = 250;

inline constexpr int FactIDStringLength = 16;
inline constexpr int FactIDProgramVersionLength = 76;
inline constexpr int FactIDFlashIDLength = 16;

// The answer bytes (after the response code and the status byte) that carry the whole table of a mask:
// 0 if the mask carries nothing beyond the maker words.
int FactoryIDAnswerLength(Byte aMask);

class TDeviceFactoryIDTablesDataHolder : public TBasePropertyHolderToSubCommandEngine
{
public:
    using TBasePropertyHolderToSubCommandEngine::TBasePropertyHolderToSubCommandEngine;

    bool Valid() const { return FValid; }
    void SetValid(bool Value) { Store(FValid, Value); }
    Word P94WValue() const { return FP94WValue; }
    void SetP94WValue(Word Value) { Store(FP94WValue, Value); }
    Word P95WValue() const { return FP95WValue; }
    void SetP95WValue(Word Value) { Store(FP95WValue, Value); }
    Word P96WValue() const { return FP96WValue; }
    void SetP96WValue(Word Value) { Store(FP96WValue, Value); }
    Word P98WValue() const { return FP98WValue; }
    void SetP98WValue(Word Value) { Store(FP98WValue, Value); }
    Byte P19Value() const { return FP19Value; }
    void SetP19Value(Byte Value) { Store(FP19Value, Value); }
    Word P18WValue() const { return FP18WValue; }
    void SetP18WValue(Word Value) { Store(FP18WValue, Value); }
    Word HWFeatureSubCode() const { return FHWFeatureSubCode; }
    void SetHWFeatureSubCode(Word Value) { Store(FHWFeatureSubCode, Value); }
    Word FWFeatureSubCode() const { return FFWFeatureSubCode; }
    void SetFWFeatureSubCode(Word Value) { Store(FFWFeatureSubCode, Value); }
    // The texts keep at most 16 characters.
    const QString& PartNumber() const { return FDeviceCikkszam; }
    void SetPartNumber(const QString& Value) { StoreText(FDeviceCikkszam, Value); }
    const QString& QelmaroSerialNumber() const { return FDeviceQelSerialNumber; }
    void SetQelmaroSerialNumber(const QString& Value) { StoreText(FDeviceQelSerialNumber, Value); }
    const QString& ElteroSzam() const { return FDeviceElteroSzam; }
    void SetElteroSzam(const QString& Value) { StoreText(FDeviceElteroSzam, Value); }
    const QString& SensorSerialNumber() const { return FDeviceSensorSerialNumber; }
    void SetSensorSerialNumber(const QString& Value) { StoreText(FDeviceSensorSerialNumber, Value); }
    const QString& LabeledName() const { return FDeviceLabledName; }
    void SetLabeledName(const QString& Value) { StoreText(FDeviceLabledName, Value); }
    // The held tables keep their lengths: the first 76 (16) bytes of the value are copied in, the rest stays.
    // Always reports a change.
    const QByteArray& ProgramVersionTableBytes() const { return FProgramVersionTableBytes; }
    void SetProgramVersionTableBytes(const QByteArray& Value);
    const QByteArray& FlashIDTableBytes() const { return FFlashIDTableBytes; }
    void SetFlashIDTableBytes(const QByteArray& Value);

    void Assign(TPersistent* Source) override;

private:
    template <class T>
    void Store(T& aField, const T& aValue)
    {
        if (aField == aValue)
            return;
        aField = aValue;
        Changed();
    }
    void StoreText(QString& aField, const QString& aValue) { Store(aField, aValue.left(FactIDStringLength)); }

    bool FValid = false;
    Word FP94WValue = 0;
    Word FP95WValue = 0;
    Word FP96WValue = 0;
    Word FP98WValue = 0;
    Byte FP19Value = 0;
    Word FP18WValue = 0;
    Word FHWFeatureSubCode = 0;
    Word FFWFeatureSubCode = 0;
    QString FDeviceCikkszam;
    QString FDeviceQelSerialNumber;
    QString FDeviceElteroSzam;
    QString FDeviceSensorSerialNumber;
    QString FDeviceLabledName;
    QByteArray FProgramVersionTableBytes = QByteArray(FactIDProgramVersionLength, '\0');
    QByteArray FFlashIDTableBytes = QByteArray(FactIDFlashIDLength, '\0');
};

// The maker's manufacturer-specific units, filled in when the table is created empty.
class TQelDefHMSUnitCodeTableOneDevice : public THMSUnitCodeTableOneDevice
{
public:
    using THMSUnitCodeTableOneDevice::THMSUnitCodeTableOneDevice;
    void AfterConstruction() override;
    void FillDefaultUnitTable();
};
