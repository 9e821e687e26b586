// The FTDI USB devices of the computer. The USB HART modems the program knows are built on FTDI USB-serial
// chips; the port list recognises them by the device list this unit keeps: for every FTDI device its chip
// type, USB vendor and product ID, serial number, description (the USB product string) and port name.
//
// The device list is read from sysfs through a port source; the vendor's own library is not used. Opening a
// device selects it, one at a time, without touching its port (which stays the serial driver's); its port
// number and the versions of the kernel's drivers are what sysfs offers. The operations that need the
// vendor's library (latency and pipe settings, the EEPROM image, CBUS bit-bang, selective suspend) answer as
// the library is absent: false, -1 or empty, and change nothing. The port list uses only the device list.
#pragma once

#include "foundation/BaseItem.h"
#include "platform/Classes.h"

#include <QByteArray>
#include <functional>
#include <memory>

class IPortSource;
struct TPortInfo;

// The chip types, with the vendor's device-type numbers as ordinals.
enum ftdiDeviceChipType {
    ftdiDevice232BM,
    ftdiDevice232AM,
    ftdiDevice100AX,
    ftdiDeviceUnknown,
    ftdiDevice2232C,
    ftdiDevice232R,
    ftdiDevice2232H,
    ftdiDevice4232H,
    ftdiDevice232H,
    ftdiDeviceXSeries,
};

// A device-type number taken over: 0, 2 and 4 to 9 give the chip of that ordinal; 1 and any other number
// give ftdiDeviceUnknown.
ftdiDeviceChipType FtdiChipTypeFromDeviceTypeNumber(Integer aDeviceType);

// The location number of a USB device from its location text ("1-1.2"): the bus number followed by one
// hexadecimal digit per port of the chain (0x112). 0 when the text is not a location or does not fit in
// 32 bits that way (a port above 15, a very deep chain).
Cardinal UsbLocationToLocID(const QString& aLocation);

// One FTDI device.
class TFTDI_DeviceNodeItem : public TBaseItem
{
public:
    explicit TFTDI_DeviceNodeItem(TCollection* Collection) : TBaseItem(Collection) {}

    // Bit 0: the device is open in some process (not known from sysfs; 0 there).
    Cardinal Flags() const { return FFlags; }
    void SetFlags(Cardinal Value) { FFlags = Value; }
    ftdiDeviceChipType DeviceType() const { return FDeviceType; }
    void SetDeviceType(ftdiDeviceChipType Value) { FDeviceType = Value; }
    // Vendor ID in the high 16 bits, product ID in the low ones.
    Cardinal ID() const { return FID; }
    void SetID(Cardinal Value) { FID = Value; }
    // The USB location (UsbLocationToLocID); 0 when unknown.
    Cardinal LocID() const { return FLocID; }
    void SetLocID(Cardinal Value) { FLocID = Value; }
    Word PID() const { return FPID; }
    void SetPID(Word Value) { FPID = Value; }
    Word VID() const { return FVID; }
    void SetVID(Word Value) { FVID = Value; }
    // Cut to 16 characters; a change is reported.
    const QString& SerialNumber() const { return FSerialNumber; }
    void SetSerialNumber(const QString& Value);
    // Cut to 64 characters; a change is reported.
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value);
    Cardinal DeviceHandle() const { return FDeviceHandle; }
    void SetDeviceHandle(Cardinal Value) { FDeviceHandle = Value; }
    // The port the device serves ("ttyUSB0").
    const QString& ComportName() const { return FComportName; }
    void SetComportName(const QString& Value) { FComportName = Value; }

    // Unknown chip, empty serial number, description and port name.
    void ClearSerialNumDescComportName();

    // From another device: all ten values. Other sources as a TBaseItem takes them.
    void Assign(TPersistent* Source) override;

protected:
    void InitValues() override;

private:
    Cardinal FFlags = 0;
    ftdiDeviceChipType FDeviceType = ftdiDeviceUnknown;
    Cardinal FID = 0;
    Cardinal FLocID = 0;
    Word FPID = 0;
    Word FVID = 0;
    QString FSerialNumber;
    QString FDescription;
    Cardinal FDeviceHandle = 0;
    QString FComportName;
};

class TFTDI_DeviceNodeItems : public TBaseItems
{
public:
    explicit TFTDI_DeviceNodeItems(TPersistent* AOwner);

    // Setting adds new entries at the end or deletes entries from the end.
    void SetCount(Integer Value);

    TFTDI_DeviceNodeItem* GetItem(Integer Index) const;
    TFTDI_DeviceNodeItem* Items(Integer Index) const { return GetItem(Index); }
    TFTDI_DeviceNodeItem* FirstItem() const;
    TFTDI_DeviceNodeItem* LastItem() const;

    // An empty entry at the end.
    TFTDI_DeviceNodeItem* AddNewItem();
    // An entry filled inside its own update; aDeviceType is a device-type number.
    TFTDI_DeviceNodeItem* AddNewItem(Cardinal aFlags, Integer aDeviceType, Cardinal aID, Cardinal aLocID, Word aPID,
                                     Word aVID, const QString& aSerialNumber, const QString& aDescription,
                                     Cardinal aDeviceHandle, const QString& aComportName);
    // The same at Index (0 to Count); null outside that range.
    TFTDI_DeviceNodeItem* InsertNewItem(Integer Index, Cardinal aFlags, Integer aDeviceType, Cardinal aID,
                                        Cardinal aLocID, Word aPID, Word aVID, const QString& aSerialNumber,
                                        const QString& aDescription, Cardinal aDeviceHandle,
                                        const QString& aComportName);
    // A copy of another device entry; false for null or an entry of another class.
    bool AddFromOtherItem(TCollectionItem* aOtherItem);
    bool DelItem(Integer Index) { return Delete(Index); }

    // First exact hit, or null (also for an empty text).
    TFTDI_DeviceNodeItem* FoundItemBySerialNumber(const QString& aSerialNumber) const;
    TFTDI_DeviceNodeItem* FoundItemByComportName(const QString& aComportName) const;
    // First entry with that location; null for 0.
    TFTDI_DeviceNodeItem* FoundItemByLocID(Cardinal aLocID) const;

    // From another device list: cleared and every entry copied, inside one update.
    void Assign(TPersistent* Source) override;
};

// The settings image of a device's EEPROM, kept for the settings dialogs. Reading and writing it needs the
// vendor's library, so on this platform it is never Valid.
class TFTDI_EEPROM_Data : public TPersistent
{
public:
    TFTDI_EEPROM_Data() = default;

    bool Valid() const { return FValid; }
    bool WriteSuccessfull() const { return FWriteSuccessfull; }

    // 0 to 5; 2 at creation.
    Integer Version() const { return FVersion; }
    void SetVersion(Integer Value);
    Word VendorID() const { return FVendorID; }
    void SetVendorID(Word Value) { FVendorID = Value; }
    Word ProductID() const { return FProductID; }
    void SetProductID(Word Value) { FProductID = Value; }
    // Texts are kept as the low byte of each character; a longer text than the limit is ignored.
    // Manufacturer: at most 7, Description: 31, SerialNumber: 8 characters.
    QString Manufacturer() const { return QString::fromLatin1(FManufacturer); }
    void SetManufacturer(const QString& Value);
    QString Description() const { return QString::fromLatin1(FDescription); }
    void SetDescription(const QString& Value);
    QString SerialNumber() const { return QString::fromLatin1(FSerialNumber); }
    void SetSerialNumber(const QString& Value);
    // mA, at most 500.
    Word MaxPower() const { return FMaxPower; }
    void SetMaxPower(Word Value);
    bool PnP() const { return FPnP; }
    void SetPnP(bool Value) { FPnP = Value; }
    bool SelfPowered() const { return FSelfPowered; }
    void SetSelfPowered(bool Value) { FSelfPowered = Value; }
    bool RemoteWakeup() const { return FRemoteWakeup; }
    void SetRemoteWakeup(bool Value) { FRemoteWakeup = Value; }
    // High-drive IOs.
    Byte HighCurrent() const { return FHighCurrent; }
    void SetHighCurrent(Byte Value) { FHighCurrent = Value; }

    // Only count.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate()
    {
        if (FUpdateCount > 0)
            --FUpdateCount;
    }
    bool UpdateInProgress() const { return FUpdateCount > 0; }

    // From another image: Valid and every setting.
    void Assign(TPersistent* Source) override;

private:
    friend class TFTDIChipClass;
    static void SetLimitedText(QByteArray& Field, const QString& Value, int MaxLength);

    bool FValid = false;
    bool FWriteSuccessfull = false;
    Integer FUpdateCount = 0;
    Integer FVersion = 2;
    Word FVendorID = 0;
    Word FProductID = 0;
    QByteArray FManufacturer;
    QByteArray FDescription;
    QByteArray FSerialNumber;
    Word FMaxPower = 0;
    bool FPnP = false;
    bool FSelfPowered = false;
    bool FRemoteWakeup = false;
    Byte FHighCurrent = 0;
};

class TFTDIChipClass : public TComponent
{
public:
    // Source: where the ports come from; null takes the system's sysfs.
    explicit TFTDIChipClass(TComponent* AOwner, std::shared_ptr<const IPortSource> Source = nullptr);
    ~TFTDIChipClass() override;

    // The device list can be read (always, given a port source). The port list runs its USB modem pass on it.
    bool CheckDllFileExists() const;

    // Reads the device list: every USB serial port served by the FTDI driver (or with the FTDI vendor ID)
    // becomes one entry, in port-name order. False when there is no FTDI device; the list then keeps its
    // previous entries. A device whose USB attributes cannot be read keeps the values of its previous
    // entry, found by serial number or location (never by position, which changes as devices come and go).
    bool CreateDeviceInfoList();
    bool RefreshDeviceInfoList() { return CreateDeviceInfoList(); }
    // The number of FTDI devices now.
    Integer GetDeviceCount() const;

    // Whether an FTDI device with that description, serial number or location is present now.
    bool DeviceIsPresentByDescription(const QString& aDescription) const;
    bool DeviceIsPresentBySerialNumber(const QString& aSerialNumber) const;
    bool DeviceIsPresentByLocation(Cardinal aLocID) const;

    // Open a device present now: by its place among the FTDI devices (port-name order), its description,
    // serial number, location, or the port it serves (the device list is read again when it does not hold
    // that port). True when one was found: Connected, and ConncetedComportName names its port. Raise
    // EInvalidOperation "TFTDIChipClass.<operation>: Already open" while a device is open.
    bool OpenDeviceByIndex(Integer DevItemIndex);
    bool OpenDeviceByDescription(const QString& aDescription);
    bool OpenDeviceBySerialNumber(const QString& aSerialNumber);
    bool OpenDeviceByDeviceLocation(Cardinal aLocID);
    bool OpenDeviceByPortName(const QString& aPorName);
    // Raises EInvalidOperation "TFTDIChipClass.CloseDevice: Not open" when no device is open.
    bool CloseDevice();
    // The number of the open device's port (3 for ttyUSB3); -1 when the port has no number or is gone.
    // Raises EInvalidOperation "TFTDIChipClass.GetComPortNum: Not open" when no device is open.
    Integer GetComPortNum();
    // Operations of the vendor's library: false, -1 or empty.
    bool ResetDevice();
    bool CycleDevice();
    bool SetLatencyTimer(Byte aMSec);
    bool GetLatencyTimer(Byte& aMSec);
    bool SetResetPipeRetryCount(Cardinal aCount);
    bool GetBitMode(Byte& aMode);
    bool SetBitMode(Byte aMask, Byte aMode);
    // The version of the kernel's USB serial core (module usbserial), through which the devices are reached;
    // empty when it is not present.
    QString GetDeviceLibVer();
    // The version of the open device's driver (ftdi_sio), else of the first FTDI device's; empty without a
    // device or when the driver gives none.
    QString GetDeviceDriverVer();
    bool ReadSettingsEEPROMData();
    bool WriteSettingsEEPROMData();
    bool WriteBitBangValueByPortName(const QString& aComPortName, bool aEnable, Byte aData);
    bool ReadBitBangValueByPortName(const QString& aComPortName, Byte& aData);
    bool SetEnableSelectiveSuspend(bool aEnabled, Integer aIdleTimeOutInSec, bool aSetImmediately);
    bool SetEnableSelectiveSuspend(bool aEnabled, bool aSetImmediately);
    bool EnabledSelectiveSuspend(bool aSetImmediately);
    bool EnabledSelectiveSuspend(const QString& aSerialNumber, bool aSetImmediately);
    bool DisableSelectiveSuspend(bool aSetImmediately);
    bool DisableSelectiveSuspend(const QString& aComPortName, const QString& aSerialNumber, bool aSetImmediately);

    TFTDI_DeviceNodeItems* FTDI_DeviceInfoList() const { return FDeviceList.get(); }
    TFTDI_DeviceNodeItems* SuspendedItems() const { return FSuspendedItems.get(); }
    TFTDI_EEPROM_Data* Settings_EEPROM_Data() const { return FEEPROM_Datas.get(); }
    void SetSettings_EEPROM_Data(TFTDI_EEPROM_Data* Value);
    bool Connected() const { return FConnected; }
    const QString& ConncetedComportName() const { return FConnectedComportName; }

private:
    // Opens the first FTDI port present now that Match accepts; raises when a device is open already.
    bool OpenFirst(const char* aOperation, const std::function<bool(const TPortInfo&, Integer)>& Match);

    std::shared_ptr<const IPortSource> FSource;
    TOwnedPtr<TFTDI_DeviceNodeItems> FDeviceList;
    TOwnedPtr<TFTDI_DeviceNodeItems> FSuspendedItems;
    TOwnedPtr<TFTDI_EEPROM_Data> FEEPROM_Datas;
    bool FConnected = false;
    QString FConnectedComportName;
};
