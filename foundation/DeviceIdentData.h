// The identity of one HART field device and the built-in name tables that turn manufacturer codes and
// device types into names.
//
// Two pairs of tables exist. The maker's tables name the manufacturers and the maker's own models; they serve
// the automatic name completion of TDeviceIdentData and the readers of parameter files. The customer-edition
// tables carry the brand this edition is built for; device objects take the names they show from them.
//
// Private label: device type 236 reported under manufacturer code 69 is the maker's TM450 sold under another
// manufacturer code, so every lookup treats it as manufacturer 151.
#pragma once

#include "platform/Classes.h"

#include <QString>
#include <vector>

// The settings of this customer edition: the brand's company name and the model numbers under which the
// customer sells the maker's families. The names shown to the user come from here and nowhere else.
namespace CustomerEdition {
inline constexpr const char* CompanyName = "Vantor";
// The customer's model numbers of the families. No catalogue numbers of the customer are known to this
// edition, so the families keep the maker's model names until the customer's numbers are entered here.
inline constexpr const char* ModelNumberLN330 = "LN330";
inline constexpr const char* ModelNumberLP330 = "LP330";
inline constexpr const char* ModelNumberY310 = "Y310";
inline constexpr const char* ModelNumberTM450 = "TM450";
inline constexpr const char* ModelNumberY320 = "Y320";
inline constexpr const char* ModelNumberYK320 = "YK320";
// The manufacturer that the edition lists under code 211; no name is known for it yet, so the code counts
// as not in the table.
inline constexpr const char* FurtherManufacturerName = "";
} // namespace CustomerEdition

// Manufacturer code of the maker, and the private-label pair that counts as the maker.
inline constexpr Word QelmaroFactoryID = 151;
inline constexpr Word PrivateLabelFactoryID = 69;
inline constexpr Word PrivateLabelDevTypeID = 236;

// The compact identity the network engine, the driver factory and the device objects pass around.
struct TDevice
{
    bool Enabled = false;
    Byte Saddress = 0;       // polling address
    Cardinal DevID = 0;      // device id, 24 bits used
    Word DevFactID = 0;      // manufacturer code
    Word DevTypeID = 0;      // device type (expanded type from HART 7 on)
    Byte DevSWRev = 0;       // software revision
    Integer DevHARTType = 0; // HART revision
};

struct TDevInfoFwVersionType
{
    Word MajorVer = 0;
    Word MinorVer = 0;
    Word ReleaseVer = 0;
    Word BuildVer = 0;
    Word SpecVer = 0;

    bool operator==(const TDevInfoFwVersionType&) const = default;
};

// The firmware versions of the main controller and of up to four sub-controllers.
struct TDevInfoDevStaticControllersFwVersionsType
{
    TDevInfoFwVersionType MainCFwVer;
    bool SubC01Used = false;
    TDevInfoFwVersionType SubC01FwVer;
    bool SubC02Used = false;
    TDevInfoFwVersionType SubC02FwVer;
    bool SubC03Used = false;
    TDevInfoFwVersionType SubC03FwVer;
    bool SubC04Used = false;
    TDevInfoFwVersionType SubC04FwVer;

    bool operator==(const TDevInfoDevStaticControllersFwVersionsType&) const = default;
};

// A controller's version as every file and window writes it, "special:major.minor": the main controller's minor
// part has two digits (1:3.04, which the device counts as minor 4), a sub-controller's as many as it needs.
// The reading side takes either form, so files written before with "1:3.4" read as the same version.
QString FwVersionText(const TDevInfoFwVersionType& aVersion, bool aMainController);

// The identification data of one device, with change notification: every setter that stores a new value
// sets Valid and fires OnChanged once.
class TDeviceIdentData : public TComponent
{
public:
    explicit TDeviceIdentData(TComponent* AOwner);

    // Puts the defaults in place without notification.
    void InitDefaults();
    // With both name completions off: clears the ids, names, texts, date, short address, firmware data and
    // the factory texts. Always clears Valid. No notification.
    void ClearInit();
    // Sets Valid and fires OnChanged.
    virtual void DoChanged();

    // Copies every property but the two completion switches into another TDeviceIdentData (the serial number
    // as it reads), then runs the target's DoChanged. Any other target raises the assignment error.
    void AssignTo(TPersistent* Dest) override;

    Integer DeviceHARTRev() const { return FDeviceHARTRev; }
    // Above 5 the maximum short address becomes 63, below 6 it becomes 15 (lowering the short address).
    void SetDeviceHARTRev(Integer Value);

    Word FactoryID() const { return FFactoryID; }
    void SetFactoryID(Word Value);
    const QString& FactoryName() const { return FFactoryName; }
    // Taken only while the manufacturer completion is off or FactoryID is 0; a known manufacturer name
    // also sets FactoryID.
    void SetFactoryName(const QString& Value);

    Word TypeID() const { return FTypeID; }
    void SetTypeID(Word Value);
    const QString& TypeName() const { return FTypeName; }
    // Taken only while the model completion is off or TypeID is 0; a known model name also sets TypeID.
    void SetTypeName(const QString& Value);

    Cardinal DevID() const { return FDevID; }
    void SetDevID(Cardinal Value);

    // While DevSerialNumberEQDevID is on, the device id in decimal and not settable.
    QString SerialNumber() const;
    void SetSerialNumber(const QString& Value);
    bool DevSerialNumberEQDevID() const { return FDevSerialNumberEQDevID; }
    // Switching on copies the decimal id into the serial number. No notification.
    void SetDevSerialNumberEQDevID(bool Value);

    Cardinal FinalAssemblyNumber() const { return FFinalAssemblyNumber; }
    void SetFinalAssemblyNumber(Cardinal Value);

    const QString& Tag() const { return FTag; }
    void SetTag(const QString& Value);
    const QString& LongTag() const { return FLongTag; }
    void SetLongTag(const QString& Value);
    const QString& Descriptor() const { return FDescriptor; }
    void SetDescriptor(const QString& Value);
    const QString& Messages() const { return FMessages; }
    void SetMessages(const QString& Value);

    TDateTime Date() const { return FDate; }
    // A NaN on either side counts as a change.
    void SetDate(TDateTime Value);
    Word GetDateYear() const;
    Word GetDateMonth() const;
    Word GetDateDay() const;

    Byte ShortAddress() const { return FShortAddress; }
    // Ignored above MaxPossibleDevShortAddress.
    void SetShortAddress(Byte Value);
    Byte MaxPossibleDevShortAddress() const { return FMaxPossibleDevShortAddress; }
    // A maximum below the short address lowers it, and only then notifies.
    void SetMaxPossibleDevShortAddress(Byte Value);

    Word SubTypeID() const { return FSubTypeID; }
    void SetSubTypeID(Word Value);
    const QString& SubTypeName() const { return FSubTypeName; }
    void SetSubTypeName(const QString& Value);

    Word PrivateLabelDistributorCode() const { return FPrivateLabelDistributorCode; }
    void SetPrivateLabelDistributorCode(Word Value);

    const TDevInfoDevStaticControllersFwVersionsType& DevFwInfo() const { return FDevFwInfo; }
    void SetDevFwInfo(const TDevInfoDevStaticControllersFwVersionsType& Value);

    const QString& DevicePartNumber() const { return FDevicePartNumber; }
    void SetDevicePartNumber(const QString& Value);
    const QString& DeviceElteroSzam() const { return FDeviceElteroSzam; }
    void SetDeviceElteroSzam(const QString& Value);
    const QString& DeviceSensorSerialNumber() const { return FDeviceSensorSerialNumber; }
    void SetDeviceSensorSerialNumber(const QString& Value);

    bool Valid() const { return FValid; }

    // Switching a completion on looks the name up from the present ids at once; off changes nothing else.
    bool FactoryNameAutoComplementByFactoryID() const { return FFactoryNameAutoComplementByFactoryID; }
    void SetFactoryNameAutoComplementByFactoryID(bool Value);
    bool DeviceTypeNameAutoComplementByDeviceTypeID() const { return FDeviceTypeNameAutoComplementByDeviceTypeID; }
    void SetDeviceTypeNameAutoComplementByDeviceTypeID(bool Value);

    TNotifyEvent OnChanged;

private:
    bool BothAutoComplementsOff() const
    {
        return !FFactoryNameAutoComplementByFactoryID && !FDeviceTypeNameAutoComplementByDeviceTypeID;
    }
    // Stores the maximum and lowers the short address below it; true when the short address moved.
    bool ApplyMaxPossibleDevShortAddress(Byte Value);
    void SetText(QString& Field, const QString& Value);

    Integer FDeviceHARTRev = 5;
    Word FFactoryID = QelmaroFactoryID;
    QString FFactoryName;
    Word FTypeID = 0;
    QString FTypeName;
    Cardinal FDevID = 0;
    QString FSerialNumber;
    bool FDevSerialNumberEQDevID = true;
    Cardinal FFinalAssemblyNumber = 0;
    QString FTag;
    QString FLongTag;
    QString FDescriptor;
    QString FMessages;
    TDateTime FDate = 0;
    Byte FShortAddress = 0;
    Byte FMaxPossibleDevShortAddress = 63;
    Word FSubTypeID = 0;
    QString FSubTypeName;
    Word FPrivateLabelDistributorCode = 0;
    TDevInfoDevStaticControllersFwVersionsType FDevFwInfo;
    QString FDevicePartNumber;
    QString FDeviceElteroSzam;
    QString FDeviceSensorSerialNumber;
    bool FValid = false;
    bool FFactoryNameAutoComplementByFactoryID = true;
    bool FDeviceTypeNameAutoComplementByDeviceTypeID = true;
};

// ---------------------------------------------------------------------------------------------------------
// Lookups over the maker's tables. Names compare without case; an empty name never matches.

// The manufacturer's name; for a code not in the table the code as "%0.2d" text, or an empty text when
// aDevTypeID is 0.
QString GetFactoryStrByID(Word aFactoryID, Word aDevTypeID);
// The code of the first manufacturer of that name, 0 when none.
Word GetFactoryIDByStr(const QString& aFactoryName, Word aDevTypeID);
// The maker's model name of the type; empty for another manufacturer or an unknown type.
QString GetDevTypeStrByID(Word aDevTypeID, Word aFactoryID);
bool IsKnownDevTypeID(Word aDevTypeID, Word aFactoryID);
// The device types of the maker's model table, in the table's order (named or not).
std::vector<Word> GetDevTypeTableIDs();
// The maker's type of the first model of that name, 0 when none or for another manufacturer.
Word GetDevTypeIDByStr(const QString& aDevTypeName, Word aFactoryID);

// The same lookups over the customer-edition tables.
QString GetLabelingFactoryStrByID(Word aFactoryID, Word aDevTypeID);
QString GetLabelingDevTypeStrByID(Word aDevTypeID, Word aFactoryID);
bool IsLabelingDevTypeID(Word aDevTypeID, Word aFactoryID);
