// The entries of the port list, the small list of Bluetooth serial ports found for the MUT847 modem, and
// the built-in table of known modems by which a USB or Bluetooth port is recognised as a HART modem, with
// the rules that turn the table's texts into the captions the user sees.
#pragma once

#include "foundation/BaseEventLink.h"
#include "foundation/BaseItem.h"
#include "platform/PortIdentity.h"
#include "platform/Thread.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

struct TPortInfo;
struct TPortHolding;
class IPortHolders;
class TMUT847BTPortListItems;
class IPortSource;
class IBluetoothDevices;
class IDeviceChangeBackend;
class TDeviceNotifier;
class TFTDIChipClass;
class TMUT847ComPort;
class TMyTimer;
class IBLECentral;
class TComEngineTimer;
class TMyBluetoothBLSettings;
struct TBLEDeviceInfo;

// One port, or one Bluetooth LE device, of the port list. Every setter stores a differing value and reports
// the change to the collection once.
class TCommunicationPortListItem : public TBaseItem
{
public:
    explicit TCommunicationPortListItem(TCollection* Collection) : TBaseItem(Collection) {}

    // Long caption shown in lists. A caption that names the port's kind ("ttyS0 [serial port]") names it in
    // the language chosen when it is asked for.
    QString Caption() const;
    void SetCaption(const QString& Value)
    {
        FKindCaption = nullptr;
        SetField(FCaption, Value);
    }
    // The caption as the port's name and its kind, an English text of the translations ("serial port").
    void SetKindCaption(const char* Kind);
    // The port name ("ttyUSB0", an extra port's path), or the Bluetooth LE device identifier.
    const QString& ComportNev() const { return FComportNev; }
    void SetComportNev(const QString& Value) { SetField(FComportNev, Value); }
    // Caption without the port name.
    const QString& AliasName() const { return FAliasName; }
    void SetAliasName(const QString& Value) { SetField(FAliasName, Value); }
    // The port may not be chosen.
    bool Disabled() const { return FDisabled; }
    void SetDisabled(bool Value) { SetField(FDisabled, Value); }
    // A network of this program holds the port.
    bool Used() const { return FUsed; }
    void SetUsed(bool Value) { SetField(FUsed, Value); }
    // Another program holds the port.
    bool OutUsed() const { return FOutUsed; }
    void SetOutUsed(bool Value) { SetField(FOutUsed, Value); }
    // Marked for deletion by a running refresh.
    bool Torlendo() const { return FTorlendo; }
    void SetTorlendo(bool Value) { SetField(FTorlendo, Value); }
    // Added by the current refresh; true for a new entry.
    bool ItemIsNew() const { return FNewAddItem; }
    void SetItemIsNew(bool Value) { SetField(FNewAddItem, Value); }
    // A recognised USB modem of the table.
    bool QelUSBModem() const { return FUsbQelModem; }
    void SetQelUSBModem(bool Value) { SetField(FUsbQelModem, Value); }
    // The maker's modem behind a classic Bluetooth serial port.
    bool QelBTModem() const { return FBTQelModem; }
    void SetQelBTModem(bool Value) { SetField(FBTQelModem, Value); }
    // The maker's modem over Bluetooth LE.
    bool QelBLEModem() const { return FBLEQelModem; }
    void SetQelBLEModem(bool Value) { SetField(FBLEQelModem, Value); }
    const QString& BLEIdentifier() const { return FBLEIdentifier; }
    void SetBLEIdentifier(const QString& Value) { SetField(FBLEIdentifier, Value); }
    // The Bluetooth LE device is paired with the computer.
    bool BLEPaired() const { return FBLEPaired; }
    void SetBLEPaired(bool Value) { SetField(FBLEPaired, Value); }
    const QString& BLEName() const { return FBLEName; }
    void SetBLEName(const QString& Value) { SetField(FBLEName, Value); }
    // The port of the other half of a USB-Bluetooth modem pair.
    const QString& SiblingComportNev() const { return FSiblingComportNev; }
    void SetSiblingComportNev(const QString& Value) { SetField(FSiblingComportNev, Value); }
    // The modem's DTR line must not be changed (from the table).
    bool DisabledModemDTRChanged() const { return FDisabledDTRChanged; }
    void SetDisabledModemDTRChanged(bool Value) { SetField(FDisabledDTRChanged, Value); }
    // The modem has its own settings dialog (from the table).
    bool HasMoreModemSettings() const { return FHasMoreModemSettings; }
    void SetHasMoreModemSettings(bool Value) { SetField(FHasMoreModemSettings, Value); }
    // That dialog may be opened now.
    bool EnabledMoreModemSettings() const { return FEnabledMoreModemSettings; }
    void SetEnabledMoreModemSettings(bool Value) { SetField(FEnabledMoreModemSettings, Value); }
    // A Bluetooth serial port (never opened by the open test).
    bool BluetoothModem() const { return FBluetoothModem; }
    void SetBluetoothModem(bool Value) { SetField(FBluetoothModem, Value); }
    // An entry for a Bluetooth LE device.
    bool BLEBluetoothModem() const { return FBLEBluetoothModem; }
    void SetBLEBluetoothModem(bool Value) { SetField(FBLEBluetoothModem, Value); }
    // Modem kind and variant from the table; -1 for a new entry.
    Integer TypeID() const { return FTypeID; }
    void SetTypeID(Integer Value) { SetField(FTypeID, Value); }
    Integer SubTypeID() const { return FSubTypeID; }
    void SetSubTypeID(Integer Value) { SetField(FSubTypeID, Value); }
    // 1000 for serial and USB ports, 2000 for Bluetooth LE devices; 0 for a new entry.
    Integer GroupID() const { return FGoupID; }
    void SetGroupID(Integer Value) { SetField(FGoupID, Value); }
    // The table caption without placeholders.
    const QString& DescriptionAndCaptionName() const { return FDescriptionAndCaptionName; }
    void SetDescriptionAndCaptionName(const QString& Value) { SetField(FDescriptionAndCaptionName, Value); }
    // Shown by the visibility filters; true for a new entry.
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { SetField(FVisible, Value); }
    // The modem test of the Bluetooth pass has run.
    bool TestRefreshCompleted() const { return FTestRefreshCompleted; }
    void SetTestRefreshCompleted(bool Value) { SetField(FTestRefreshCompleted, Value); }
    // A port where a serial HART modem can sit: a built-in UART, or an extra port (a simulated modem).
    bool RealComport() const { return FRealComport; }
    void SetRealComport(bool Value) { SetField(FRealComport, Value); }
    const QString& ShortCaption() const { return FShortCaption; }
    void SetShortCaption(const QString& Value) { SetField(FShortCaption, Value); }
    // The device behind the port as the last reading of the ports found it (PortIdentityRead); an entry made
    // otherwise (a USB modem the port scan had not seen, a Bluetooth LE device) has none.
    const TPortIdentity& PortIdentity() const { return FPortIdentity; }
    bool PortIdentityRead() const { return FPortIdentityRead; }
    void SetPortIdentity(const TPortIdentity& Value);
    // The stable link of the port's USB device (under /dev/serial/by-id), empty when none leads to it.
    const QString& UsbByIdName() const { return FPortIdentity.ByIdName; }

    // The entry of the same collection whose port is SiblingComportNev; null when the name is empty or the
    // entry is not in a port collection.
    TCommunicationPortListItem* SiblingItem() const;
    // QelUSBModem or QelBTModem or QelBLEModem.
    bool IsQelCompatible() const { return FUsbQelModem || FBTQelModem || FBLEQelModem; }

    // From another port entry: every field, without notifications. Any other source raises the assignment
    // error.
    void Assign(TPersistent* Source) override;

protected:
    void InitValues() override;

private:
    template <class T>
    void SetField(T& Field, const T& Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        Changed(false);
    }

    QString FCaption;
    const char* FKindCaption = nullptr;
    QString FComportNev;
    QString FAliasName;
    bool FDisabled = false;
    bool FUsed = false;
    bool FOutUsed = false;
    bool FTorlendo = false;
    bool FNewAddItem = true;
    bool FUsbQelModem = false;
    bool FBTQelModem = false;
    bool FBLEQelModem = false;
    QString FBLEIdentifier;
    bool FBLEPaired = false;
    QString FBLEName;
    QString FSiblingComportNev;
    bool FDisabledDTRChanged = false;
    bool FHasMoreModemSettings = false;
    bool FEnabledMoreModemSettings = false;
    bool FBluetoothModem = false;
    bool FBLEBluetoothModem = false;
    Integer FTypeID = -1;
    Integer FSubTypeID = -1;
    Integer FGoupID = 0;
    QString FDescriptionAndCaptionName;
    bool FVisible = true;
    bool FTestRefreshCompleted = false;
    bool FRealComport = false;
    QString FShortCaption;
    TPortIdentity FPortIdentity;
    bool FPortIdentityRead = false;
};

// The entries of the port list. Searches compare texts exactly (case-sensitive) and give the first hit or
// null. A free entry is one that is neither Used, OutUsed nor Disabled, and is Visible.
class TCommunicationPortListItems : public TBaseItems
{
public:
    explicit TCommunicationPortListItems(TPersistent* AOwner);

    TCommunicationPortListItem* Add() { return static_cast<TCommunicationPortListItem*>(TBaseItems::Add()); }
    TCommunicationPortListItem* Insert(Integer Index)
    {
        return static_cast<TCommunicationPortListItem*>(TBaseItems::Insert(Index));
    }
    TCommunicationPortListItem* GetItem(Integer Index) const;
    TCommunicationPortListItem* Items(Integer Index) const { return GetItem(Index); }
    TCommunicationPortListItem* FirstItem() const { return GetItem(0); }
    TCommunicationPortListItem* LastItem() const { return GetItem(Count() - 1); }

    // Null when the port name or the caption text is empty or the port is listed already. Else a new entry
    // of the port: a caption text holding "\Device\Serial" gives the caption "<port> [serial port]" and
    // RealComport, any other "<port> [<caption text>]"; one holding "\Device\BthModem" makes it a Bluetooth
    // serial port.
    TCommunicationPortListItem* AddNewItem(const QString& aComportNev, const QString& aCaptionStr,
                                           const QString& aShortCaptionStr);
    // The same for a port of the port source, the caption text following the port's kind: "serial port"
    // for a built-in UART (RealComport), the USB product string or "USB serial port" for a USB port,
    // "Bluetooth serial port" for an rfcomm port (BluetoothModem), "extra port" for an extra port
    // (RealComport: a serial modem, simulated or not, sits behind it).
    TCommunicationPortListItem* AddNewItem(const TPortInfo& aPort, const QString& aShortCaptionStr = QString());
    // Deletes the entry of that port; true when there was one.
    bool DelItemByComportNev(const QString& aComportNev);

    // Each inside one update.
    void SetAllItemTorlendoState(bool aValue);
    void SetAllItemTestRefreshCompletedState(bool aValue);
    // Only the QelBLEModem entries.
    void SetAllBLEItemTorlendoState(bool aSetTorlendoValue);
    // Without an update bracket.
    void SetAllItemNewAddState(bool aValue);
    void DelAllTorlendoItem();
    void DelAllBLEItem();

    // Visibility filters, each inside one update, for one group (aGroupID -1: every group); entries
    // outside the group become hidden.
    void SetAllItemVisibleState(bool aValue, Integer aGroupID);
    void SetVisibleOnAll(Integer aGroupID);
    void SetVisibleOnOnlyQelCompatible(Integer aGroupID);
    // Qel-compatible modems and RealComport ports.
    void SetVisibleOnOnlyCompatible(Integer aGroupID);
    // Ports that are not Qel-compatible, and RealComport ports.
    void SetVisibleOnOnlyNotCompatible(Integer aGroupID);

    TCommunicationPortListItem* GetFirstUnUsedModemItem() const;
    // Among the free maker modems the first USB or Bluetooth LE one; without such, the first classic
    // Bluetooth one.
    TCommunicationPortListItem* GetFirstUnUsedQelmaroModemItem() const;
    TCommunicationPortListItem* GetFirstUnUsedQelmaroBTModemItem() const;
    TCommunicationPortListItem* GetFirstUnUsedQelmaroBLEModemItem() const;
    TCommunicationPortListItem* GetFirstUnUsedModemItemBySubTypeID(Integer aSubTypeID) const;

    TCommunicationPortListItem* FoundItemByComportNev(const QString& aComportNev) const;
    // Null for an empty name.
    TCommunicationPortListItem* FoundItemBySiblingComportNev(const QString& aComportNev) const;
    // Only an entry that is Used.
    TCommunicationPortListItem* FoundUsedItemByComportNev(const QString& aComportNev) const;
    TCommunicationPortListItem* FoundItemByBLEIdentifier(const QString& aIDValue) const;
    TCommunicationPortListItem* FoundItemByBLEName(const QString& aBLEName) const;
    Integer BLEPairedCount() const;

    // Case-insensitive order of the port names (the list's sort: ttyS10 before ttyS2).
    int CompareItems(TMyCollectionItem* Item1, TMyCollectionItem* Item2) override;

    // Every change of the entries outside an update bracket, and once at the end of an outermost update in
    // which something changed.
    TNotifyEvent OnChanged;

protected:
    void DoChanged() override;

private:
    template <class Pred>
    TCommunicationPortListItem* FirstWhere(Pred Predicate) const;
    template <class Pred>
    void SetVisibleWhere(Integer aGroupID, Pred Predicate);
};

// One Bluetooth serial port of the modem.
class TMUT847BTPortListItem : public TBaseItem
{
public:
    explicit TMUT847BTPortListItem(TCollection* Collection) : TBaseItem(Collection) {}

    // The Bluetooth service or device name.
    const QString& BTName() const { return FBTName; }
    void SetBTName(const QString& Value) { SetField(FBTName, Value); }
    // The device address as upper-case hexadecimal text ("1A7DDA7113").
    const QString& BTAssocBdAddr() const { return FBTAssocBdAddr; }
    void SetBTAssocBdAddr(const QString& Value) { SetField(FBTAssocBdAddr, Value); }
    const QString& BTComPortName() const { return FBTComPortName; }
    void SetBTComPortName(const QString& Value) { SetField(FBTComPortName, Value); }
    // Marked for deletion.
    bool SelDel() const { return FSelDel; }
    void SetSelDel(bool Value) { SetField(FSelDel, Value); }
    bool BLEModulType() const { return FBLEModulType; }
    void SetBLEModulType(bool Value) { SetField(FBLEModulType, Value); }

    // The text after "MUT847-BT" in BTName (the name the user gave the modem); empty when BTName does not
    // hold "MUT847-BT".
    QString BTNameByUser() const;

    // From another Bluetooth port entry: all five values. Any other source raises the assignment error.
    void Assign(TPersistent* Source) override;

protected:
    void InitValues() override;

private:
    template <class T>
    void SetField(T& Field, const T& Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        Changed(false);
    }

    QString FBTName;
    QString FBTAssocBdAddr;
    QString FBTComPortName;
    bool FSelDel = false;
    bool FBLEModulType = false;
};

class TMUT847BTPortListItems : public TBaseItems
{
public:
    explicit TMUT847BTPortListItems(TPersistent* AOwner);

    TMUT847BTPortListItem* Add() { return static_cast<TMUT847BTPortListItem*>(TBaseItems::Add()); }
    TMUT847BTPortListItem* Insert(Integer Index)
    {
        return static_cast<TMUT847BTPortListItem*>(TBaseItems::Insert(Index));
    }
    TMUT847BTPortListItem* GetItem(Integer Index) const;
    TMUT847BTPortListItem* Items(Integer Index) const { return GetItem(Index); }
    TMUT847BTPortListItem* FirstItem() const { return GetItem(0); }
    TMUT847BTPortListItem* LastItem() const { return GetItem(Count() - 1); }

    // A new entry with the three texts, not marked.
    TMUT847BTPortListItem* AddNewItem(const QString& aBTName, const QString& aBTAssocBdAddr,
                                      const QString& aBTComportName);
    // First exact hit or null.
    TMUT847BTPortListItem* FindItemByBTName(const QString& aBTName) const;
    TMUT847BTPortListItem* FindItemByBTAssocBdAddr(const QString& aBTAssocBdAddr) const;
    TMUT847BTPortListItem* FindItemByBTComportName(const QString& aBTComportName) const;
    // Inside one update: mark every entry / delete every marked entry.
    void SetAllItemSelDelState(bool aSelDelState);
    void DelAllSelDelItem();
};

// ---------------------------------------------------------------------------------------------------------
// The known-modem table and the caption rules.
namespace KnownModems {

// One row. A description pattern ending in "\!" matches every description that begins with the text
// before it; rows of group 1000 (classic Bluetooth) and 2000 (Bluetooth LE) carry no USB IDs and are found
// by the Bluetooth passes through their group.
struct TKnownModemRow
{
    Word VID;
    Word PID;
    // The FTDI chip type (ftdiDeviceChipType ordinal), or the group.
    Word ChipTypeOrGroup;
    const char* DescriptionPattern;
    const char* Caption;
    const char* ShortCaption;
    bool DisabledModemDTRChanged;
    bool HasMoreModemSettings;
    Integer TypeID;
    Integer SubTypeID;
};

constexpr Integer RowCount = 14;
extern const TKnownModemRow Rows[RowCount];

constexpr Word GroupClassicBluetooth = 1000;
constexpr Word GroupBluetoothLE = 2000;
// The index of the first row of a group (8 for 1000, 9 for 2000); -1 when none.
Integer RowOfGroup(Word aGroup);
// The row at Index, or null outside the table.
const TKnownModemRow* Row(Integer aIndex);

// The first row whose vendor and product ID equal the device's, whose pattern matches the description and
// whose chip type equals the device's: true with its caption and index; otherwise false with index -1 (the
// caption is left as it was).
bool FindKnownModem(Word aVID, Word aPID, const QString& aDescription, Integer aChipType, QString& aCaption,
                    Integer& aIndex);
// With "\!" in the pattern, the description's first characters must equal the text before it; without, the
// whole description must equal the pattern. Case-sensitive.
bool DescriptionMatches(const QString& aPattern, const QString& aDescription);
// The text before "\!", or the whole pattern.
QString PatternPrefix(const QString& aPattern);
// The template without its first "%ComportName%" and its first "%BTName%".
QString StripCaptionPlaceholders(const QString& aTemplate);
// Without "%ComportName%": the template, then " (extra)" when there is an extra text. With it:
// "<port> [<template without it>( (extra))]".
QString BuildShortCaption(const QString& aTemplate, const QString& aPort, const QString& aExtra);
// Without "%BTName%": "<port> [<template>]". With it: "<port> [<template>]" in which the first "%BTName%"
// becomes "(<name>) ", or goes when there is no name.
QString BuildCaption(const QString& aTemplate, const QString& aPort, const QString& aBTName);
// BuildCaption with the BTName of the Bluetooth port entry of that port, or with no name.
QString BuildCaptionForPort(const QString& aTemplate, const QString& aPort, const TMUT847BTPortListItems* aBTPorts);

// Writes the modem fields of table row aRowIndex into the entry of port aPort: QelUSBModem, the DTR and
// settings-dialog flags, DescriptionAndCaptionName, EnabledMoreModemSettings, TypeID, SubTypeID,
// ShortCaption, and (for a row with a caption) Caption and AliasName. Nothing for a row outside the table
// or a null entry.
void WriteModemFields(TCommunicationPortListItem* aItem, Integer aRowIndex, const QString& aPort,
                      const TMUT847BTPortListItems* aBTPorts);

} // namespace KnownModems

// ---------------------------------------------------------------------------------------------------------
// The port list.

enum TCommUpdateProgressStates {
    prst_IDLE,
    prst_Wait,
    prst_END,
    prst_StartSearchPort,
    prst_SearchPortNext,
    prst_OKFoundPort,
    prst_OKFoundPortAndAdd,
    prst_OkPortIsHere,
    prst_TestPortUsedOther,
    prst_PortUsedOther,
    prst_PortOKFree,
    prst_PortDisappeared,
    prst_StartUpdateItem,
    prst_EndUpdateItem,
    prst_USBMODEMSearch,
    prst_USBMODEMUpdateSearch,
    prst_USBMODEMFound,
    prst_USBMODEMNotFound,
    prst_USBMODEMStartUpdateItem,
    prst_USBMODEMEndUpdateItem,
    prst_TestUSBModemIsQelmaroModem,
    prst_QelmaroModemFound,
    prst_QelmaroModemNotFound,
    prst_USBMODEMFoundAndAddNewItem,
    prst_USBMODEMTestPortUsedOther,
    prst_USBMODEMPortUsedOther,
    prst_USBMODEMPortOKFree,
    prst_USBMODEMPortDisappeared,
    prst_SearchUSBAndBTPair,
    prst_SearchEndUSBAndBTPair,
    prst_TestUSBAndBTPairIsOk,
    prst_USBAndBTPairOkFound,
    prst_USBAndBTPairNotOkNotFound,
    prst_SearchBluetoothBLEDevices,
    prst_WaitSearchBluetoothBLEDevices,
    prst_SearchEndBluetoothBLEDevices,
    prst_FoundBluetoothBLEDevice,
};

using TCommListUpdateProgressEvent =
    std::function<void(TObject* Sender, const QString& progress_msg, TCommUpdateProgressStates progress_state)>;
using TCommListPortArriveRemoveEvent = std::function<void(TObject* Sender, const QString& aPortName)>;

// Observer record of the port list. Of the inherited handlers the list calls only OnBeforeDestroy.
class TCommPortListEventLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
    // Into another TCommPortListEventLink: the seven handlers below, then the inherited ones.
    void AssignTo(TPersistent* Dest) override;

    TNotifyEvent OnStartUpdateCommList;
    TNotifyEvent OnEndUpdateCommList;
    TCommListUpdateProgressEvent OnUpdateProgressCommList;
    TNotifyEvent OnDevicesArrived;
    TNotifyEvent OnDevicesRemoved;
    TCommListPortArriveRemoveEvent OnDevicesPortArrived;
    TCommListPortArriveRemoveEvent OnDevicesPortRemove;
};

enum TCPLThreadModeState { tCPLMode_Idle, tCPLMode_CreateList, tCPLMode_RefreshList };
enum TBLE_DiscoveryState { tBLEDisSt_Idle, tBLEDisSt_WaitDiscoveryEnd, tBLEDisSt_WaitCancelEnd };

class TCommunicationPortList;
struct TCPLSnapshot;

// One build or refresh run of the port list. The thread only gathers what may block (the port scan, the
// FTDI device list, the Bluetooth serial ports and names) into a private snapshot; the list applies the
// snapshot on the user-interface thread in one step. The list owns the thread object and frees it once it
// has finished.
class TCPLThread : public TThread
{
public:
    explicit TCPLThread(TCommunicationPortList* aCommunicationPortList);

    TCPLThreadModeState ThreadModeState() const { return FThreadModeState.load(); }
    // Nothing unless the thread is idle, has a list and was never started.
    bool StartCreateList();
    bool StartRefreshList(bool aCheckUsedState, bool aNotListCreateList, bool aRefreshPortSiblingsIfNeed,
                          bool aRefreshBTInfoAndModemStates, bool aRefreshBLEDevicesList);

protected:
    void Execute() override;

private:
    bool StartMode(TCPLThreadModeState aMode);

    TCommunicationPortList* FMyCommunicationPortList;
    std::atomic<TCPLThreadModeState> FThreadModeState{tCPLMode_Idle};
    bool FCheckUsedState = false;
    bool FNotListCreateList = false;
    bool FRefreshPortSiblingsIfNeed = false;
    bool FRefreshBTInfoAndModemStates = false;
    bool FRefreshBLEDevicesList = false;
};

// Where the port list takes its facts from; every null member takes the system's own.
struct TCommPortListSources
{
    std::shared_ptr<const IPortSource> PortSource;
    std::shared_ptr<const IBluetoothDevices> Bluetooth;
    // The hot-plug backends of the device notifier; without a factory the system's backends run.
    std::function<std::vector<std::unique_ptr<IDeviceChangeBackend>>()> HotPlugBackends;
    // Who holds the ports (lock files and the processes' descriptors); never an open.
    std::shared_ptr<const IPortHolders> PortHolders;
};

// The single list of the ports through which a network can reach its instruments: serial ports, known USB
// modems, the modem's classic Bluetooth serial ports, used and out-used marks, hot-plug. Every property,
// event and query is used on the user-interface thread.
class TCommunicationPortList : public TComponent
{
public:
    explicit TCommunicationPortList(TComponent* AOwner, TCommPortListSources aSources = {});
    ~TCommunicationPortList() override;
    void BeforeDestruction() override;

    // Build and refresh on the calling (user-interface) thread; nothing while an update runs.
    void CreateComportListAndRefreshUSBModemToList();
    void RefreshComportListAndUSBModemToList(bool aCheckUsedState, bool aNotListCreateList,
                                             bool aRefreshPortSiblingsIfNeed, bool aRefreshBTInfoAndModemStates,
                                             bool aRefreshBLEDevicesList);
    // The same with the scan on the list's thread; false when ignored (an update runs).
    bool CreateComportListAndRefreshUSBModemToListWithThread();
    bool RefreshComportListAndUSBModemToListWithThread(bool aCheckUsedState, bool aNotListCreateList,
                                                       bool aRefreshPortSiblingsIfNeed,
                                                       bool aRefreshBTInfoAndModemStates, bool aRefreshBLEDevicesList);
    // One Bluetooth LE discovery inside an update bracket, without waiting; nothing while an update runs.
    void RefreshBLEListToList();
    // The Bluetooth LE discovery: false (nothing) without a central or while one runs, or when none could
    // start. The update bracket it opens is closed exactly once, at once when nothing started, otherwise at the
    // end of the discovery (its own, or the watchdog's after a cancel that did not end). With aWait the event
    // loop turns until then.
    bool RefreshBLEDevices(bool aWait);
    bool BLEDiscoveringIsProgress() const { return FDiscoveringIsProgress; }
    // Why the last Bluetooth LE discovery could not start or failed on the way (no adapter, no Bluetooth
    // daemon); empty after one that ran.
    const QString& BLEDiscoveryError() const { return FBLEDiscoveryError; }
    Integer FoundedDeviceCount() const { return FFoundedDeviceCount; }
    // Owned; writing assigns into it. Discovery time 2500 ms, no service filter.
    TMyBluetoothBLSettings* BluetoothBLSettings() const { return FBluetoothBLSettings; }
    void SetBluetoothBLSettings(TMyBluetoothBLSettings* Value);
    // The platform component, made on first use from the installed central factory; null when none.
    IBLECentral* BluetoothLE();

    QString GetFirstUnUsedComportName() const;
    QString GetFirstUnUsedQelmaroModemComportName() const;
    QString GetFirstUnUsedQelmaroBTModemComportName() const;
    QString GetFirstUnUsedQelmaroBLEModemComportName() const;
    QString GetFirstUnUsedComportNameBySubTypeID(Integer aSubTypeID) const;
    bool ComportNameIsUsed(const QString& aComportName) const;
    bool SetComportNameUsedState(const QString& aComportName, bool aUsedState);
    Integer GetSubTypeIDByComportName(const QString& aComportName) const;
    // Stops any DTR blinking; then, when asked, blinks DTR every 150 ms on aPortName, so that the user can
    // tell which modem the port is, provided its entry is a free maker USB modem (neither used nor held by
    // another program). The blinking runs until the next call.
    void SetDTRBlinking(const QString& aPortName, bool aBlinkDTROnOffState);
    TMUT847ComPort* DTRBlinkPort() const { return FtempComportDTRBlink; }

    void RegisterEventLink(TCommPortListEventLink* aEventLink);
    void UnRegisterEventLink(TCommPortListEventLink* aEventLink);

    // The Bluetooth serial ports of the devices whose name holds aSearchBTName (case-sensitive), read now:
    // one entry per port with the device's name and address (a device with two ports gives two entries);
    // devices without a serial port are left out, and so are entries the list held before that no port
    // matches. aClearList empties the list at the first device found. The number of entries; -1 without a
    // list.
    Integer ScanBluetoothServicePorts(const QString& aSearchBTName, TMUT847BTPortListItems* aFoundDevicesList,
                                      bool aClearList);
    // ScanBluetoothServicePorts; with aSearchBLEDevicesEnabled also the Bluetooth LE devices of that name,
    // whose count is added (a failed Bluetooth LE search is the result only when no serial port was found).
    Integer FindBlueToothDevices(const QString& aSearchBTName, TMUT847BTPortListItems* aFoundDevicesList,
                                 bool aClearList, bool aSearchBLEDevicesEnabled);

    // The Bluetooth port pass over the current Bluetooth serial ports (read now, on the calling thread).
    void RefreshBlueToothPortInfos();
    // The pairing pass: asks each new USB modem to find its own Bluetooth module on the candidate Bluetooth
    // modem ports, one search after the other, driven by the pair-search port's find-end event. Returns at
    // once; true when a pass started (the update bracket then stays open until it ends).
    bool RefreshBlueToothComportPairList();
    bool IsPairSearchProgress() const { return FRefreshBTPortOsszerendelesProgress; }
    // Status tests of the classic Bluetooth modem ports are still running (driven by the pair-search port's
    // events; the update bracket stays open until they end).
    bool IsModemTestProgress() const { return FModemTestWaiting || !FModemTestQueue.isEmpty(); }
    TMUT847ComPort* PairSearchPort() const { return FtempComportBTPairSearch; }

    // Who holds the port now, read from the lock files and the processes' descriptors (the port is not opened).
    TPortHolding PortHolding(const QString& aPortName) const;
    // Another running program holds the port now (this program's own lock or descriptor is not another's).
    bool ComportIsUsedByOther(const QString& aPortName) const;

    // Safety timer of the modem tests (seconds; id of the procedure that arms it).
    void StartSafetyTimer(Integer aSeconds, Word aID);
    void StopSafetyTimer(Word aID);
    bool SafetyTimerTimeOut() const { return FSafetyTimerTimeOut; }
    TMyTimer* SafetyTimer() const { return FSafetyTimer; }
    TBLE_DiscoveryState DiscoveryTimerState() const { return FDiscoveryTimerState; }
    // Reports prst_Wait (the last step's message again) every WaitProgressIntervalMs while a modem status
    // test or a pairing search waits for its modem, so that the windows showing the progress stay alive.
    TMyTimer* WaitProgressTimer() const { return FWaitProgressTimer; }
    static constexpr Cardinal WaitProgressIntervalMs = 200;

    TCommunicationPortListItems* ComportListItems() const { return FCommPortListItems; }
    void SetComportListItems(TCommunicationPortListItems* Value);
    TCommunicationPortListItems* BLECommPortListItems() const { return FBLECommPortListItems; }
    TMUT847BTPortListItems* MUT847BTPortListItems() const { return FMUT847BTPortListItems; }
    TFTDIChipClass* FTDI_Chipek() const { return FFTDI_Chipek; }
    TDeviceNotifier* DeviceNotifier() const { return FDeviceNotifier.get(); }
    TCPLThread* MyBackSzal() const { return FMyBackSzal; }

    bool IsRefreshUpdateProgress() const { return FRefreshUpdateProgress.load(); }
    bool ListCreateOk() const { return FListCreateOk; }
    TCommUpdateProgressStates ProgressState() const { return FProgressState; }
    const QString& LastProgressMessage() const { return FLastProgressMessage; }
    const QString& LastArrivedDevPortName() const { return FLastArrivedDevPortName; }
    const QString& LastRemovedDevPortName() const { return FLastRemovedDevPortName; }

    bool AutoSelectQelmaroModem() const { return FAutoSelectQelModem; }
    void SetAutoSelectQelmaroModem(bool Value) { FAutoSelectQelModem = Value; }
    bool ShowUsedStateATCaption() const { return FShowUsedStateATCaption; }
    void SetShowUsedStateATCaption(bool Value) { FShowUsedStateATCaption = Value; }
    const QString& DefaultCommPortName() const { return FDefaultComportNev; }
    void SetDefaultCommPortName(const QString& Value) { FDefaultComportNev = Value; }
    bool AutoBTPairSearchEnabled() const { return FAutoBTPairSearchEnabled; }
    void SetAutoBTPairSearchEnabled(bool Value) { FAutoBTPairSearchEnabled = Value; }
    bool AutoCheckDeviceArriveOrRemove() const { return FDeviceNotifier != nullptr; }
    void SetAutoCheckDeviceArriveOrRemove(bool Value);
    bool EventOnDeviceArriveOrRemove() const { return FEventOnDeviceArriveOrRemove; }
    void SetEventOnDeviceArriveOrRemove(bool Value) { FEventOnDeviceArriveOrRemove = Value; }
    bool AutoRefreshComportListDeviceArriveOrRemove() const { return FAutoRefreshComportListDeviceArriveOrRemove; }
    void SetAutoRefreshComportListDeviceArriveOrRemove(bool Value)
    {
        FAutoRefreshComportListDeviceArriveOrRemove = Value;
    }
    bool EnabledAutoRefreshBLEList() const { return FEnabledRefreshBLEListATCompList; }
    void SetEnabledAutoRefreshBLEList(bool Value) { FEnabledRefreshBLEListATCompList = Value; }

    TNotifyEvent OnStartUpdateCommList;
    TNotifyEvent OnEndUpdateCommList;
    TCommListUpdateProgressEvent OnUpdateProgressCommList;
    TNotifyEvent OnDevicesArrived;
    TNotifyEvent OnDevicesRemoved;
    TCommListPortArriveRemoveEvent OnDevicesPortArrived;
    TCommListPortArriveRemoveEvent OnDevicesPortRemoved;

    // The message that goes with a progress step (aFoundCount for prst_FoundBluetoothBLEDevice).
    static QString ProgressMessage(TCommUpdateProgressStates aState, Integer aFoundCount = 0);

    // Hot-plug handlers of the device notifier. Each sends the devices notification (after a refresh when
    // automatic refresh is on; not at all when that is on and an update runs), then the port's own.
    void DevicePortArrived(const QString& aPortName);
    void DevicePortRemoved(const QString& aPortName);

private:
    friend class TCPLThread;

    // Runs on the list's thread: what may block.
    TCPLSnapshot TakeSnapshot() const;
    // On the user-interface thread.
    void BeginRun();
    void ApplyCreate(const TCPLSnapshot& aSnapshot);
    void ApplyRefresh(const TCPLSnapshot& aSnapshot, bool aCheckUsedState, bool aNotListCreateList,
                      bool aRefreshPortSiblingsIfNeed, bool aRefreshBTInfoAndModemStates, bool aRefreshBLEDevicesList);
    void EndRun();

    // The held test of a port of the run: the snapshot's reading, or a fresh one for a port it did not read.
    bool HeldByOther(const TCPLSnapshot& aSnapshot, const QString& aPortName) const;
    // A port that the list's passes may open for their tests and searches: listed, used by no network of this
    // program, and held by no process (this one's own networks included) now. A port another program holds is
    // marked out-used on the way.
    bool PortFreeToOpen(const QString& aPortName);
    // A port name that now leads to another USB device: the entry goes with every mark, told as a removal, and
    // the port is added afresh. False when the device is the same (or unknown before).
    bool RenewIfAnotherDevice(TCommunicationPortListItem* aItem, const TPortIdentity& aNow);
    void BuildComportList(const TCPLSnapshot& aSnapshot, bool aCheckUsedState);
    void RefreshComportList(const TCPLSnapshot& aSnapshot, bool aCheckUsedState, bool aNotListCreateList);
    void RefreshUSBModems(const TCPLSnapshot& aSnapshot);
    void RefreshBlueToothPortInfos(const TCPLSnapshot& aSnapshot);
    // Logs why the paired devices' names are missing, and each paired modem that has no serial port.
    void ReportBluetoothGaps(const TCPLSnapshot& aSnapshot);
    // The paired Bluetooth LE devices join the port list (the modems among them as modems); the port list's
    // Bluetooth LE entries that are gone stay marked for the next clean-up.
    void MergeBLEDevicesToList();
    // After a discovery that waited: the Bluetooth LE devices whose name equals (aExactName) or holds the
    // text, added to the list as Bluetooth LE modules without a port; -1 without a list, -4 when no discovery
    // could be started, else the number added.
    Integer FindBLEDevicesByName(const QString& aSearchText, TMUT847BTPortListItems* aList, bool aExactName,
                                 bool aClearList);

    // Closes the pair-search port and turns it to another modem's port (a Bluetooth modem port for sub-type
    // 2000, else a USB port); false when the port is still busy and cannot be turned.
    bool PrepareHelperPort(const QString& aPortName, Integer aSubTypeID);
    void ModemTestNextStep();
    void ModemTestCheck();
    void PairNextStep();
    void PairFindEnd(bool aFound);
    void PairFinish();
    void SafetyTimeOut();
    void StartWaitProgress();
    void StopWaitProgress();
    void WaitProgressTick();

    bool StartBLEDiscovery();
    void BLEDiscoveryTimerTick();
    void BLEEndDiscoverDevices(const QList<TBLEDeviceInfo>& aDevices);
    // The discovery is over: not running, the end reported, the bracket of RefreshBLEDevices closed.
    void EndBLEDiscovery();
    // Fills a Bluetooth LE list entry from a device; a name that contains the modem's pattern makes it a modem.
    void FillBLEItem(TCommunicationPortListItem* aItem, const TBLEDeviceInfo& aDevice);

    void BeginUpdate();
    void EndUpdate();
    void EndUpdateOnError();
    // aFoundCount goes into the message of prst_FoundBluetoothBLEDevice.
    void DoProgress(TCommUpdateProgressStates aState, Integer aFoundCount = 0);
    // The devices notification (when aTellDevices), then the port's own.
    void DoDevicesChange(bool aArrived, const QString& aPortName, bool aTellDevices);
    // With automatic refresh, refreshes after a port came or went; false when an update runs, and the
    // devices notification is then left out.
    bool RefreshAfterDeviceChange();
    bool EnsureThread();
    void FreeFinishedThread();

    TCommPortListSources FSources;
    TCPLThread* FMyBackSzal = nullptr;
    bool FDestroyProgress = false;
    TEventLinkList FEventLinksList;
    TCommUpdateProgressStates FProgressState = prst_IDLE;
    QString FLastProgressMessage;
    TMUT847ComPort* FtempComportDTRBlink = nullptr;
    TMUT847ComPort* FtempComportBTPairSearch = nullptr;
    TMyTimer* FSafetyTimer = nullptr;
    bool FSafetyTimerTimeOut = false;
    Word FSafetryTimerPrcID = 0;
    TMyTimer* FWaitProgressTimer = nullptr;
    TCommunicationPortListItems* FCommPortListItems = nullptr;
    bool FListCreateOk = false;
    std::atomic<bool> FRefreshUpdateProgress{false};
    Integer FUpdateCount = 0;
    bool FAutoSelectQelModem = true;
    bool FShowUsedStateATCaption = true;
    QString FDefaultComportNev;
    TFTDIChipClass* FFTDI_Chipek = nullptr;
    TMUT847BTPortListItems* FMUT847BTPortListItems = nullptr;
    bool FKenyszeritettPortOsszerendelesBe = false;
    bool FRefreshBTPortOsszerendelesProgress = false;
    // The run's end waits for the pairing pass.
    bool FEndRunPending = false;
    // The Bluetooth modem ports whose status test is still to run, and the one being tested.
    QStringList FModemTestQueue;
    QString FModemTestPort;
    bool FModemTestWaiting = false;
    bool FModemTestAnswered = false;
    bool FPairAfterModemTests = false;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
    struct TPairSearch;
    std::unique_ptr<TPairSearch> FPairSearch;
    bool FAutoBTPairSearchEnabled = true;
    std::unique_ptr<TDeviceNotifier> FDeviceNotifier;
    bool FEventOnDeviceArriveOrRemove = true;
    bool FAutoRefreshComportListDeviceArriveOrRemove = false;
    QString FLoggedBTNamesReason;
    // The addresses of the paired modems without a serial port named in the log, as last seen.
    QSet<QString> FLoggedUnboundBTModems;
    QString FLastArrivedDevPortName;
    QString FLastRemovedDevPortName;
    bool FEnabledRefreshBLEListATCompList = true;
    TCommunicationPortListItems* FBLECommPortListItems = nullptr;
    // A window timer (tests drive it by hand through the transport's timer factory, "FListDiscoveryTimer").
    std::unique_ptr<TComEngineTimer> FDiscoveryTimer;
    TBLE_DiscoveryState FDiscoveryTimerState = tBLEDisSt_Idle;
    TMyBluetoothBLSettings* FBluetoothBLSettings = nullptr;
    std::unique_ptr<IBLECentral> FBluetoothLE;
    bool FBluetoothLETried = false;
    bool FDiscoveringIsProgress = false;
    Integer FFoundedDeviceCount = 0;
    QString FBLEDiscoveryError;
};
