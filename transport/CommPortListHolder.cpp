/*
 * Holds the list of communication ports with what is known of each, and keeps it in step with the
 * system. A run reads the ports, USB modems, Bluetooth devices and port holders into a snapshot,
 * on a worker thread or the caller's, and merges it on the user-interface thread. Modem status
 * tests, USB-Bluetooth pairing and Bluetooth LE discovery then go on in later event-loop turns and
 * hold the update bracket open until they end. Tests and pairing share one helper port and one
 * safety timer, so they run one at a time, and both look entries up by port name.
 */
#include "transport/CommPortListHolder.h"

#include "platform/Application.h"
#include "platform/PortSources.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {

const QLatin1String ComportNamePlaceholder("%ComportName%");
const QLatin1String BTNamePlaceholder("%BTName%");
// A description pattern holding this mark matches as a prefix, the mark and what follows it being
// cut off; one without it must match whole.
const QLatin1String PrefixMark("\\!");
const QLatin1String ModemBTNameMark("MUT847-BT");

// The text with the first occurrence of What removed.
QString RemoveFirst(QString Text, QLatin1String What)
{
    const qsizetype at = Text.indexOf(What);
    if (at >= 0)
        Text.remove(at, What.size());
    return Text;
}

bool IsFree(const TCommunicationPortListItem* Item)
{
    // Visibility counts too, so a filter set through the SetVisible... methods also narrows what
    // the GetFirstUnUsed... methods can return.
    return !Item->Used() && !Item->OutUsed() && !Item->Disabled() && Item->Visible();
}

// A USB modem's details name the stable link of its device, by which the system knows it whatever number its
// port has now.
void AddByIdNameToAlias(TCommunicationPortListItem* Item)
{
    // The contains test keeps the link name from being appended again when an entry whose alias
    // already has it is refreshed.
    const QString& byId = Item->UsbByIdName();
    if (!byId.isEmpty() && !Item->AliasName().contains(byId))
        Item->SetAliasName(Item->AliasName() + QStringLiteral(" (") + byId + QLatin1Char(')'));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
void TCommunicationPortListItem::InitValues()
{
    // A fresh entry counts as new, so the next pairing pass considers it, and as not yet tested.
    // Type and sub-type -1 mean that no row of the modem table has been applied.
    TBaseItem::InitValues();
    FCaption.clear();
    FKindCaption = nullptr;
    FComportNev.clear();
    FAliasName.clear();
    FDisabled = false;
    FUsed = false;
    FOutUsed = false;
    FTorlendo = false;
    FNewAddItem = true;
    FUsbQelModem = false;
    FBTQelModem = false;
    FBLEQelModem = false;
    FBLEIdentifier.clear();
    FBLEPaired = false;
    FBLEName.clear();
    FSiblingComportNev.clear();
    FDisabledDTRChanged = false;
    FHasMoreModemSettings = false;
    FEnabledMoreModemSettings = false;
    FBluetoothModem = false;
    FBLEBluetoothModem = false;
    FTypeID = -1;
    FSubTypeID = -1;
    FGoupID = 0;
    FDescriptionAndCaptionName.clear();
    FVisible = true;
    FTestRefreshCompleted = false;
    FRealComport = false;
    FShortCaption.clear();
    FPortIdentity = TPortIdentity();
    FPortIdentityRead = false;
}

QString TCommunicationPortListItem::Caption() const
{
    // With a kind set, the text is put together on each call, so a change of the program's
    // language shows without touching the entry. FCaption then holds only the untranslated form.
    if (!FKindCaption)
        return FCaption;
    return FComportNev + QStringLiteral(" [") + QCoreApplication::translate("TCommunicationPortListItems", FKindCaption)
           + QLatin1Char(']');
}

void TCommunicationPortListItem::SetKindCaption(const char* Kind)
{
    // Only the pointer is kept, so Kind must outlive the entry, as the string literals passed in
    // this file do. Caption() is compared before and after, so that setting the same kind again
    // raises no change.
    const QString before = Caption();
    FKindCaption = Kind;
    FCaption = FComportNev + QStringLiteral(" [") + QString::fromLatin1(Kind) + QLatin1Char(']');
    if (Caption() != before)
        Changed(false);
}

TCommunicationPortListItem* TCommunicationPortListItem::SiblingItem() const
{
    // The partner is stored by port name and looked up on each call, because a refresh may delete
    // and recreate entries. Null means no partner, a partner no longer listed, or an entry outside
    // a port list.
    if (FSiblingComportNev.isEmpty())
        return nullptr;
    auto* items = dynamic_cast<TCommunicationPortListItems*>(Collection());
    return items ? items->FoundItemByComportNev(FSiblingComportNev) : nullptr;
}

void TCommunicationPortListItem::Assign(TPersistent* Source)
{
    // The code below relies on AssignError not returning, as s is null in that case.
    auto* s = dynamic_cast<TCommunicationPortListItem*>(Source);
    if (!s)
        AssignError(Source);
    if (s == this)
        return;
    // Every field is copied directly, without the setters, so no change is raised here for each
    // field. A new field must be added both here and in InitValues, or copies and reused entries
    // keep stale values. The Torlendo mark is copied like the rest, so a caller that wants to keep
    // the entry has to clear it afterwards.
    FCaption = s->FCaption;
    FKindCaption = s->FKindCaption;
    FComportNev = s->FComportNev;
    FAliasName = s->FAliasName;
    FDisabled = s->FDisabled;
    FUsed = s->FUsed;
    FOutUsed = s->FOutUsed;
    FTorlendo = s->FTorlendo;
    FNewAddItem = s->FNewAddItem;
    FUsbQelModem = s->FUsbQelModem;
    FBTQelModem = s->FBTQelModem;
    FBLEQelModem = s->FBLEQelModem;
    FBLEIdentifier = s->FBLEIdentifier;
    FBLEPaired = s->FBLEPaired;
    FBLEName = s->FBLEName;
    FSiblingComportNev = s->FSiblingComportNev;
    FDisabledDTRChanged = s->FDisabledDTRChanged;
    FHasMoreModemSettings = s->FHasMoreModemSettings;
    FEnabledMoreModemSettings = s->FEnabledMoreModemSettings;
    FBluetoothModem = s->FBluetoothModem;
    FBLEBluetoothModem = s->FBLEBluetoothModem;
    FTypeID = s->FTypeID;
    FSubTypeID = s->FSubTypeID;
    FGoupID = s->FGoupID;
    FDescriptionAndCaptionName = s->FDescriptionAndCaptionName;
    FVisible = s->FVisible;
    FTestRefreshCompleted = s->FTestRefreshCompleted;
    FRealComport = s->FRealComport;
    FShortCaption = s->FShortCaption;
    FPortIdentity = s->FPortIdentity;
    FPortIdentityRead = s->FPortIdentityRead;
}

void TCommunicationPortListItem::SetPortIdentity(const TPortIdentity& Value)
{
    // The read flag tells "never read" from "read, and equal to an empty identity". The first
    // reading therefore counts as a change even if it brings only default values, and
    // RenewIfAnotherDevice compares nothing before it.
    if (FPortIdentityRead && FPortIdentity == Value)
        return;
    FPortIdentity = Value;
    FPortIdentityRead = true;
    Changed(false);
}

// ---------------------------------------------------------------------------------------------------------
TCommunicationPortListItems::TCommunicationPortListItems(TPersistent* AOwner)
    : TBaseItems(AOwner, TMyCollectionItemClass::Of<TCommunicationPortListItem>())
{
}

TCommunicationPortListItem* TCommunicationPortListItems::GetItem(Integer Index) const
{
    return static_cast<TCommunicationPortListItem*>(TBaseItems::GetItem(Index));
}

void TCommunicationPortListItems::DoChanged()
{
    // Changes inside BeginUpdate and EndUpdate are not passed on one by one.
    if (!UpdateInProgress() && OnChanged)
        OnChanged(this);
}

template <class Pred>
TCommunicationPortListItem* TCommunicationPortListItems::FirstWhere(Pred Predicate) const
{
    // "First" means list order. After Sort that is the order of CompareItems, so the automatic
    // choice of a port depends on the port names.
    for (Integer i = 0; i < Count(); ++i) {
        TCommunicationPortListItem* item = GetItem(i);
        if (Predicate(item))
            return item;
    }
    return nullptr;
}

template <class Pred>
void TCommunicationPortListItems::SetVisibleWhere(Integer aGroupID, Pred Predicate)
{
    // Entries outside the group are hidden, not left as they were; -1 takes in every group. Two
    // calls for two groups therefore do not add up: the second hides what the first showed.
    BeginUpdate();
    for (Integer i = 0; i < Count(); ++i) {
        TCommunicationPortListItem* item = GetItem(i);
        const bool inGroup = aGroupID == -1 || item->GroupID() == aGroupID;
        item->SetVisible(inGroup && Predicate(item));
    }
    EndUpdate();
}

TCommunicationPortListItem* TCommunicationPortListItems::AddNewItem(const QString& aComportNev,
                                                                    const QString& aCaptionStr,
                                                                    const QString& aShortCaptionStr)
{
    // The port name is the key of the list, so an empty or already listed name is refused with
    // null. Callers have to test the result before using it.
    if (aComportNev.isEmpty() || aCaptionStr.isEmpty() || FoundItemByComportNev(aComportNev))
        return nullptr;
    TCommunicationPortListItem* item = Add();
    try {
        item->SetComportNev(aComportNev);
        // The text may be a device path instead of a caption: a name with "\Device\Serial0" is
        // shown as "name [serial port]" and marked as a real port, while any other text goes
        // between the brackets as it is.
        if (aCaptionStr.contains(QLatin1String("\\Device\\Serial"))) {
            item->SetKindCaption(QT_TRANSLATE_NOOP("TCommunicationPortListItems", "serial port"));
            item->SetRealComport(true);
        } else {
            item->SetCaption(aComportNev + QStringLiteral(" [") + aCaptionStr + QLatin1Char(']'));
        }
        if (aCaptionStr.contains(QLatin1String("\\Device\\BthModem")))
            item->SetBluetoothModem(true);
        item->SetShortCaption(aShortCaptionStr);
    } catch (...) {
        // An entry that could not be filled is taken out again, so the list never keeps one with
        // half its fields set by this method.
        LogSwallowedException("Port list: adding a port item");
        Delete(item->Index());
        return nullptr;
    }
    return item;
}

TCommunicationPortListItem* TCommunicationPortListItems::AddNewItem(const TPortInfo& aPort,
                                                                    const QString& aShortCaptionStr)
{
    // A port the system describes is named by its description, the others by their kind, in the language
    // chosen.
    const char* kind = nullptr;
    // A null kind means that the port's own description is shown. For ttyUSB0 with the description
    // "HART-USB MODEM" the caption becomes "ttyUSB0 [HART-USB MODEM]"; without a description the
    // kind gives "ttyUSB0 [USB serial port]".
    switch (aPort.Kind) {
    case pkSerial: kind = QT_TRANSLATE_NOOP("TCommunicationPortListItems", "serial port"); break;
    case pkUsbSerial:
    case pkUsbAcm:
        if (aPort.Description.isEmpty())
            kind = QT_TRANSLATE_NOOP("TCommunicationPortListItems", "USB serial port");
        break;
    case pkBluetooth: kind = QT_TRANSLATE_NOOP("TCommunicationPortListItems", "Bluetooth serial port"); break;
    case pkExtra: kind = QT_TRANSLATE_NOOP("TCommunicationPortListItems", "extra port"); break;
    }
    TCommunicationPortListItem* item =
        AddNewItem(aPort.Name, kind ? QString::fromLatin1(kind) : aPort.Description, aShortCaptionStr);
    if (!item)
        return nullptr;
    // The entry was added with the kind as plain text; this makes it a translatable kind, which
    // Caption() renders in the current language.
    if (kind)
        item->SetKindCaption(kind);
    // Set from the port's kind, whatever the text overload has derived from the caption.
    item->SetRealComport(aPort.Kind == pkSerial || aPort.Kind == pkExtra);
    item->SetBluetoothModem(aPort.Kind == pkBluetooth);
    return item;
}

bool TCommunicationPortListItems::DelItemByComportNev(const QString& aComportNev)
{
    TCommunicationPortListItem* item = FoundItemByComportNev(aComportNev);
    if (!item)
        return false;
    return Delete(item->Index());
}

void TCommunicationPortListItems::SetAllItemTorlendoState(bool aValue)
{
    // First half of a mark and sweep: a scan marks every entry, clears the mark on those it finds
    // again, and DelAllTorlendoItem removes the rest. Entries still marked are passed over by the
    // Bluetooth and USB steps in between.
    BeginUpdate();
    for (Integer i = 0; i < Count(); ++i)
        GetItem(i)->SetTorlendo(aValue);
    EndUpdate();
}

void TCommunicationPortListItems::SetAllItemTestRefreshCompletedState(bool aValue)
{
    BeginUpdate();
    for (Integer i = 0; i < Count(); ++i)
        GetItem(i)->SetTestRefreshCompleted(aValue);
    EndUpdate();
}

void TCommunicationPortListItems::SetAllBLEItemTorlendoState(bool aSetTorlendoValue)
{
    BeginUpdate();
    for (Integer i = 0; i < Count(); ++i)
        if (GetItem(i)->QelBLEModem())
            GetItem(i)->SetTorlendo(aSetTorlendoValue);
    EndUpdate();
}

void TCommunicationPortListItems::SetAllItemNewAddState(bool aValue)
{
    for (Integer i = 0; i < Count(); ++i)
        GetItem(i)->SetItemIsNew(aValue);
}

void TCommunicationPortListItems::DelAllTorlendoItem()
{
    // Walks from the end, so that a deletion does not shift the entries still to be visited.
    for (Integer i = Count() - 1; i >= 0; --i)
        if (GetItem(i)->Torlendo())
            Delete(i);
}

void TCommunicationPortListItems::DelAllBLEItem()
{
    for (Integer i = Count() - 1; i >= 0; --i)
        if (GetItem(i)->QelBLEModem())
            Delete(i);
}

void TCommunicationPortListItems::SetAllItemVisibleState(bool aValue, Integer aGroupID)
{
    SetVisibleWhere(aGroupID, [aValue](const TCommunicationPortListItem*) { return aValue; });
}

void TCommunicationPortListItems::SetVisibleOnAll(Integer aGroupID)
{
    SetAllItemVisibleState(true, aGroupID);
}

void TCommunicationPortListItems::SetVisibleOnOnlyQelCompatible(Integer aGroupID)
{
    SetVisibleWhere(aGroupID, [](const TCommunicationPortListItem* item) { return item->IsQelCompatible(); });
}

void TCommunicationPortListItems::SetVisibleOnOnlyCompatible(Integer aGroupID)
{
    SetVisibleWhere(aGroupID, [](const TCommunicationPortListItem* item) {
        return item->IsQelCompatible() || item->RealComport();
    });
}

void TCommunicationPortListItems::SetVisibleOnOnlyNotCompatible(Integer aGroupID)
{
    // Real serial ports pass this filter as well as the one for compatible entries, so they appear
    // in both views.
    SetVisibleWhere(aGroupID, [](const TCommunicationPortListItem* item) {
        return !item->IsQelCompatible() || item->RealComport();
    });
}

TCommunicationPortListItem* TCommunicationPortListItems::GetFirstUnUsedModemItem() const
{
    return FirstWhere([](const TCommunicationPortListItem* item) { return IsFree(item); });
}

TCommunicationPortListItem* TCommunicationPortListItems::GetFirstUnUsedQelmaroModemItem() const
{
    // USB and Bluetooth LE modems are taken in list order and come before any classic Bluetooth
    // modem, which is used only when neither of the others is free.
    TCommunicationPortListItem* usbOrBle = FirstWhere([](const TCommunicationPortListItem* item) {
        return IsFree(item) && (item->QelUSBModem() || item->QelBLEModem());
    });
    return usbOrBle ? usbOrBle : GetFirstUnUsedQelmaroBTModemItem();
}

TCommunicationPortListItem* TCommunicationPortListItems::GetFirstUnUsedQelmaroBTModemItem() const
{
    return FirstWhere([](const TCommunicationPortListItem* item) { return IsFree(item) && item->QelBTModem(); });
}

TCommunicationPortListItem* TCommunicationPortListItems::GetFirstUnUsedQelmaroBLEModemItem() const
{
    return FirstWhere([](const TCommunicationPortListItem* item) { return IsFree(item) && item->QelBLEModem(); });
}

TCommunicationPortListItem* TCommunicationPortListItems::GetFirstUnUsedModemItemBySubTypeID(Integer aSubTypeID) const
{
    return FirstWhere([aSubTypeID](const TCommunicationPortListItem* item) {
        return IsFree(item) && item->SubTypeID() == aSubTypeID;
    });
}

TCommunicationPortListItem* TCommunicationPortListItems::FoundItemByComportNev(const QString& aComportNev) const
{
    return FirstWhere([&](const TCommunicationPortListItem* item) { return item->ComportNev() == aComportNev; });
}

TCommunicationPortListItem* TCommunicationPortListItems::FoundItemBySiblingComportNev(const QString& aComportNev) const
{
    // Unpaired entries have an empty partner name, so searching for an empty name would return the
    // first unpaired port as if it were a partner.
    if (aComportNev.isEmpty())
        return nullptr;
    return FirstWhere([&](const TCommunicationPortListItem* item) { return item->SiblingComportNev() == aComportNev; });
}

TCommunicationPortListItem* TCommunicationPortListItems::FoundUsedItemByComportNev(const QString& aComportNev) const
{
    return FirstWhere(
        [&](const TCommunicationPortListItem* item) { return item->Used() && item->ComportNev() == aComportNev; });
}

TCommunicationPortListItem* TCommunicationPortListItems::FoundItemByBLEIdentifier(const QString& aIDValue) const
{
    // Serial ports carry an empty identifier, so aIDValue must not be empty: it would match the
    // first of them.
    return FirstWhere([&](const TCommunicationPortListItem* item) { return item->BLEIdentifier() == aIDValue; });
}

TCommunicationPortListItem* TCommunicationPortListItems::FoundItemByBLEName(const QString& aBLEName) const
{
    return FirstWhere([&](const TCommunicationPortListItem* item) { return item->BLEName() == aBLEName; });
}

Integer TCommunicationPortListItems::BLEPairedCount() const
{
    Integer count = 0;
    for (Integer i = 0; i < Count(); ++i)
        if (GetItem(i)->BLEPaired())
            ++count;
    return count;
}

int TCommunicationPortListItems::CompareItems(TMyCollectionItem* Item1, TMyCollectionItem* Item2)
{
    const auto* a = static_cast<TCommunicationPortListItem*>(Item1);
    const auto* b = static_cast<TCommunicationPortListItem*>(Item2);
    // Names are compared as text without regard to case, not by their number: ttyUSB10 stands
    // before ttyUSB2.
    return a->ComportNev().compare(b->ComportNev(), Qt::CaseInsensitive);
}

// ---------------------------------------------------------------------------------------------------------
void TMUT847BTPortListItem::InitValues()
{
    TBaseItem::InitValues();
    FBTName.clear();
    FBTAssocBdAddr.clear();
    FBTComPortName.clear();
    FSelDel = false;
    FBLEModulType = false;
}

QString TMUT847BTPortListItem::BTNameByUser() const
{
    // What follows the mark is returned unchanged, a leading blank included: "MUT847-BT Lab 3"
    // gives " Lab 3". A name without the mark gives an empty text.
    const qsizetype at = FBTName.indexOf(ModemBTNameMark);
    if (at < 0)
        return {};
    return FBTName.mid(at + ModemBTNameMark.size());
}

void TMUT847BTPortListItem::Assign(TPersistent* Source)
{
    auto* s = dynamic_cast<TMUT847BTPortListItem*>(Source);
    if (!s)
        AssignError(Source);
    // Unlike the port entry's Assign this goes through the setters, so the bracket is needed to
    // gather their changes.
    BeginUpdate();
    SetBTName(s->FBTName);
    SetBTAssocBdAddr(s->FBTAssocBdAddr);
    SetBTComPortName(s->FBTComPortName);
    SetSelDel(s->FSelDel);
    SetBLEModulType(s->FBLEModulType);
    EndUpdate();
}

TMUT847BTPortListItems::TMUT847BTPortListItems(TPersistent* AOwner)
    : TBaseItems(AOwner, TMyCollectionItemClass::Of<TMUT847BTPortListItem>())
{
}

TMUT847BTPortListItem* TMUT847BTPortListItems::GetItem(Integer Index) const
{
    return static_cast<TMUT847BTPortListItem*>(TBaseItems::GetItem(Index));
}

TMUT847BTPortListItem* TMUT847BTPortListItems::AddNewItem(const QString& aBTName, const QString& aBTAssocBdAddr,
                                                          const QString& aBTComportName)
{
    // No test for duplicates: a device with several serial ports gets one entry for each port,
    // with the same name and address. The new entry is not marked for deletion, which
    // ScanBluetoothServicePorts relies on.
    TMUT847BTPortListItem* item = Add();
    item->BeginUpdate();
    item->SetBTName(aBTName);
    item->SetBTAssocBdAddr(aBTAssocBdAddr);
    item->SetBTComPortName(aBTComportName);
    item->SetSelDel(false);
    item->EndUpdate();
    return item;
}

TMUT847BTPortListItem* TMUT847BTPortListItems::FindItemByBTName(const QString& aBTName) const
{
    // The comparison is exact, case included, and the first hit wins.
    for (Integer i = 0; i < Count(); ++i)
        if (GetItem(i)->BTName() == aBTName)
            return GetItem(i);
    return nullptr;
}

TMUT847BTPortListItem* TMUT847BTPortListItems::FindItemByBTAssocBdAddr(const QString& aBTAssocBdAddr) const
{
    // Addresses must come in the form in which they were stored: the Bluetooth scans of this list
    // store the result of BluetoothAddressToHex, while Bluetooth LE entries hold the device
    // identifier here.
    for (Integer i = 0; i < Count(); ++i)
        if (GetItem(i)->BTAssocBdAddr() == aBTAssocBdAddr)
            return GetItem(i);
    return nullptr;
}

TMUT847BTPortListItem* TMUT847BTPortListItems::FindItemByBTComportName(const QString& aBTComportName) const
{
    for (Integer i = 0; i < Count(); ++i)
        if (GetItem(i)->BTComPortName() == aBTComportName)
            return GetItem(i);
    return nullptr;
}

void TMUT847BTPortListItems::SetAllItemSelDelState(bool aSelDelState)
{
    // Marks or unmarks all entries ahead of a scan that ends in DelAllSelDelItem.
    BeginUpdate();
    for (Integer i = 0; i < Count(); ++i)
        GetItem(i)->SetSelDel(aSelDelState);
    EndUpdate();
}

void TMUT847BTPortListItems::DelAllSelDelItem()
{
    BeginUpdate();
    for (Integer i = Count() - 1; i >= 0; --i)
        if (GetItem(i)->SelDel())
            Delete(i);
    EndUpdate();
}

// ---------------------------------------------------------------------------------------------------------
namespace KnownModems {

// USB devices are found by vendor, product, chip type and description. The two rows with zero
// vendor and product stand for Bluetooth modems and are found by their group number through
// RowOfGroup. The type numbers are used elsewhere in this file: pairing joins type 100 with type
// 101, and DTR blinking is limited to type 100, so they cannot be changed here alone.
const TKnownModemRow Rows[RowCount] = {
    {0x0403, 0x6001, 0, "USB <-> Serial", "HART-USB MODEM", "%ComportName%HART-USB MODEM", false, false, 0, -1},
    {0x0403, 0x6001, 5, "HART-USB/RS485 MODEM", "Qelmaro MUV-926 HART-USB/RS485 MODEM", "%ComportName%MUV-926", false,
     false, 1, -1},
    {0x0403, 0x6001, 5, "HART-USB/RS485 MODEM Ex", "Qelmaro MUV-926 Ex HART-USB/RS485 MODEM", "%ComportName%MUV-926 Ex",
     false, false, 1, -1},
    {0x0403, 0x6001, 5, "MUT847-0\\!", "Qelmaro MUT-847-0 HART-USB MODEM", "%ComportName%MUT-847", true, false, 100, 0},
    {0x0403, 0x6001, 5, "MUT847-1\\!", "Qelmaro MUT-847-1 HART-USB MODEM With PS", "%ComportName%MUT-847", true, true,
     100, 1},
    {0x0403, 0x6001, 5, "MUT847-2\\!", "Qelmaro MUT-847-2 HART-USB/Bluetooth MODEM With PS", "%ComportName%MUT-847",
     true, true, 100, 2},
    {0x0403, 0x6001, 5, "MUT847-3\\!", "Qelmaro MUT-847-3 HART-USB MODEM With PS & Prog. Intf.", "%ComportName%MUT-847",
     true, true, 100, 3},
    {0x0403, 0x6001, 5, "MUT847-4\\!", "Qelmaro MUT-847-4 HART-USB/Bluetooth MODEM With PS & Prog. Intf.",
     "%ComportName%MUT-847", true, true, 100, 4},
    {0x0000, 0x0000, 1000, "MUT847-BT\\!", "Qelmaro MUT-847-BT %BTName%HART-Bluetooth MODEM", "%ComportName%MUT-847-BT",
     true, true, 101, 2000},
    {0x0000, 0x0000, 2000, "MUT847\\!", "Qelmaro MUT-847-BT %BTName%HART-Bluetooth MODEM", "%ComportName%MUT-847-BT",
     true, true, 200, 2001},
    {0x0403, 0x6001, 5, "HART-USB/RS485 MODEM QJ", "HART-USB/RS485 MODEM", "%ComportName%HART-USB/RS485 MODEM", false,
     false, 1, -1},
    {0x0403, 0x6001, 5, "HART-USB/RS485 MODEM Ex QJ", "HART-USB/RS485 MODEM Ex", "%ComportName%HART-USB/RS485 MODEM Ex",
     false, false, 1, -1},
    {0x0403, 0x6001, 5, "ZQM-70-0\\!", "Pelmor ZQM-7 USB HART MODEM", "%ComportName%ZQM-70", true, false, 100, 0},
    {0x0403, 0x6001, 5, "ZQM-77-1\\!", "Pelmor ZQM-7 USB HART MODEM With PS", "%ComportName%ZQM-77", true, true, 100,
     1},
};

Integer RowOfGroup(Word aGroup)
{
    // Only rows with both USB numbers zero are looked at, because in the others the same field
    // holds a chip type.
    for (Integer i = 0; i < RowCount; ++i)
        if (Rows[i].VID == 0 && Rows[i].PID == 0 && Rows[i].ChipTypeOrGroup == aGroup)
            return i;
    return -1;
}

const TKnownModemRow* Row(Integer aIndex)
{
    // Null for any index outside the table, so that the -1 of RowOfGroup or FindKnownModem can be
    // passed straight in and the caller tests only the pointer.
    return aIndex >= 0 && aIndex < RowCount ? &Rows[aIndex] : nullptr;
}

bool FindKnownModem(Word aVID, Word aPID, const QString& aDescription, Integer aChipType, QString& aCaption,
                    Integer& aIndex)
{
    // The first matching row wins, so a row with a shorter prefix placed before a longer one with
    // the same numbers would hide it. If none matches, aIndex becomes -1 and aCaption keeps its
    // old value.
    for (Integer i = 0; i < RowCount; ++i) {
        const TKnownModemRow& row = Rows[i];
        if (row.VID == aVID && row.PID == aPID
            && DescriptionMatches(QString::fromUtf8(row.DescriptionPattern), aDescription)
            && Integer(row.ChipTypeOrGroup) == aChipType) {
            aCaption = QString::fromUtf8(row.Caption);
            aIndex = i;
            return true;
        }
    }
    aIndex = -1;
    return false;
}

bool DescriptionMatches(const QString& aPattern, const QString& aDescription)
{
    // "MUT847-1\!" accepts "MUT847-1 A" and anything else that begins with MUT847-1.
    // "HART-USB/RS485 MODEM" accepts only itself, so the row for "HART-USB/RS485 MODEM Ex" is
    // still reached.
    if (aPattern.contains(PrefixMark))
        return aDescription.startsWith(PatternPrefix(aPattern), Qt::CaseSensitive);
    return aDescription == aPattern;
}

QString PatternPrefix(const QString& aPattern)
{
    const qsizetype at = aPattern.indexOf(PrefixMark);
    return at >= 0 ? aPattern.left(at) : aPattern;
}

QString StripCaptionPlaceholders(const QString& aTemplate)
{
    // Drops the first of each placeholder and nothing else: "Qelmaro MUT-847-BT
    // %BTName%HART-Bluetooth MODEM" becomes "Qelmaro MUT-847-BT HART-Bluetooth MODEM". The
    // templates have no blank after a placeholder, so none is left over.
    return RemoveFirst(RemoveFirst(aTemplate, ComportNamePlaceholder), BTNamePlaceholder);
}

QString BuildShortCaption(const QString& aTemplate, const QString& aPort, const QString& aExtra)
{
    // "%ComportName%MUT-847" for ttyUSB0 gives "ttyUSB0 [MUT-847]", and with the extra text Lab
    // "ttyUSB0 [MUT-847 (Lab)]". A template without the port placeholder is returned without port
    // and brackets, with only the extra text added.
    const QString extra = aExtra.isEmpty() ? QString() : QStringLiteral(" (") + aExtra + QLatin1Char(')');
    if (!aTemplate.contains(ComportNamePlaceholder))
        return aTemplate + extra;
    return aPort + QStringLiteral(" [") + RemoveFirst(aTemplate, ComportNamePlaceholder) + extra + QLatin1Char(']');
}

QString BuildCaption(const QString& aTemplate, const QString& aPort, const QString& aBTName)
{
    QString text = aTemplate;
    // The device name brings its own parentheses and trailing blank, so the template reads right
    // with or without it: rfcomm0 and Lab give "rfcomm0 [Qelmaro MUT-847-BT (Lab) HART-Bluetooth
    // MODEM]".
    const qsizetype at = text.indexOf(BTNamePlaceholder);
    if (at >= 0)
        text.replace(at, BTNamePlaceholder.size(),
                     aBTName.isEmpty() ? QString() : QStringLiteral("(") + aBTName + QStringLiteral(") "));
    return aPort + QStringLiteral(" [") + text + QLatin1Char(']');
}

QString BuildCaptionForPort(const QString& aTemplate, const QString& aPort, const TMUT847BTPortListItems* aBTPorts)
{
    // Without a list of Bluetooth ports, or without an entry for this port, the caption is built
    // with no device name.
    const TMUT847BTPortListItem* btPort = aBTPorts ? aBTPorts->FindItemByBTComportName(aPort) : nullptr;
    return BuildCaption(aTemplate, aPort, btPort ? btPort->BTName() : QString());
}

void WriteModemFields(TCommunicationPortListItem* aItem, Integer aRowIndex, const QString& aPort,
                      const TMUT847BTPortListItems* aBTPorts)
{
    // Does nothing for a null entry or an index outside the table, so a failed lookup leaves the
    // entry as it was.
    const TKnownModemRow* row = Row(aRowIndex);
    if (!aItem || !row)
        return;
    const QString caption = QString::fromUtf8(row->Caption);
    aItem->BeginUpdate();
    aItem->SetQelUSBModem(true);
    aItem->SetDisabledModemDTRChanged(row->DisabledModemDTRChanged);
    aItem->SetHasMoreModemSettings(row->HasMoreModemSettings);
    aItem->SetDescriptionAndCaptionName(StripCaptionPlaceholders(caption));
    // A provisional value: RefreshUSBModems narrows it right afterwards to modems that have such
    // settings and whose port is not held by another program.
    aItem->SetEnabledMoreModemSettings(true);
    aItem->SetTypeID(row->TypeID);
    aItem->SetSubTypeID(row->SubTypeID);
    aItem->SetShortCaption(BuildShortCaption(QString::fromUtf8(row->ShortCaption), aPort, QString()));
    if (!caption.isEmpty()) {
        aItem->SetCaption(BuildCaptionForPort(caption, aPort, aBTPorts));
        // Replaces the alias, and with it any link name added before; that is why
        // AddByIdNameToAlias has to run after this method.
        aItem->SetAliasName(StripCaptionPlaceholders(caption));
    }
    aItem->EndUpdate();
}

} // namespace KnownModems

// ---------------------------------------------------------------------------------------------------------
// The port list.

#include "foundation/MyTimers.h"
#include "platform/BluetoothDevices.h"
#include "platform/BluetoothLE.h"
#include "platform/DeviceChangeNotifier.h"
#include "platform/PortHolders.h"
#include "transport/DeviceNotifier.h"
#include "transport/FTDI_ChipClass.h"
#include "transport/ComEngine.h"
#include "transport/MUT847TComPort.h"
#include "transport/MyBluetoothBLSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>
#include <QTimer>

// The state of a running pairing pass.
struct TCommunicationPortList::TPairSearch
{
    // The candidate Bluetooth modem ports and the sibling each had when the pass began (copies, so that the
    // pass does not depend on entries that a refresh may replace).
    QStringList Candidates;
    // Runs parallel to Candidates. An empty text means that the candidate is still to be had; it
    // is filled in when a search succeeds, so that later USB modems pass this candidate over.
    QStringList CandidateSiblings;
    // The USB modem ports to search for, in list order.
    QStringList UsbPorts;
    // Stays on the modem being searched for and moves on once it is paired, unusable or out of
    // candidates.
    qsizetype UsbIndex = 0;
    // The next candidate to try. While a search is out it already points one past the candidate
    // being asked, so PairFindEnd subtracts one.
    qsizetype CandidateIndex = 0;
    // A search is out and its end (or the safety time-out) is awaited.
    bool Waiting = false;
};

// Everything a run reads from the system, gathered before the list is touched. The reading can
// then take place on the worker thread, and the merge on the user-interface thread works on one
// fixed state.
struct TCPLSnapshot
{
    QList<TPortInfo> Ports;
    // The FTDI device list as read now; null when it could not be read.
    TOwnedPtr<TFTDI_DeviceNodeItems> FTDI;
    // Kept apart from the null test of FTDI: if this is false the USB modem step is skipped
    // altogether, while a missing device list reports that no modem was found.
    bool FTDIAvailable = false;
    QList<TBluetoothSerialPortInfo> BTPorts;
    QList<TBluetoothDeviceInfo> BTPaired;
    // Why the paired devices' names are missing; empty when they could be read.
    QString BTNamesReason;
    // Who held each port (by its name) and which device stood behind it, read with the ports.
    QHash<QString, TPortHolding> Holdings;
    QHash<QString, TPortIdentity> Identities;

    // Used by the full snapshot and by the refresh of Bluetooth alone, which leaves the other
    // members empty.
    void ReadBluetooth(const IBluetoothDevices& aBluetooth)
    {
        BTNamesReason = aBluetooth.NamesUnavailableReason();
        BTPaired = aBluetooth.PairedDevices();
        BTPorts = aBluetooth.SerialPorts();
    }
};

void TCommPortListEventLink::AssignTo(TPersistent* Dest)
{
    // Copies the handlers only to a link of the same kind; the base class gets its turn in either
    // case.
    if (auto* other = dynamic_cast<TCommPortListEventLink*>(Dest)) {
        other->OnStartUpdateCommList = OnStartUpdateCommList;
        other->OnEndUpdateCommList = OnEndUpdateCommList;
        other->OnUpdateProgressCommList = OnUpdateProgressCommList;
        other->OnDevicesArrived = OnDevicesArrived;
        other->OnDevicesRemoved = OnDevicesRemoved;
        other->OnDevicesPortArrived = OnDevicesPortArrived;
        other->OnDevicesPortRemove = OnDevicesPortRemove;
    }
    TBaseEventLink::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
TCPLThread::TCPLThread(TCommunicationPortList* aCommunicationPortList)
    : TThread(true), FMyCommunicationPortList(aCommunicationPortList)
{
}

bool TCPLThread::StartMode(TCPLThreadModeState aMode)
{
    // A start is accepted only by an idle thread object that is still suspended. The mode is
    // stored before Start, because Execute reads it to choose between creating and refreshing.
    if (!FMyCommunicationPortList || FThreadModeState.load() != tCPLMode_Idle || !Suspended())
        return false;
    FThreadModeState.store(aMode);
    Start();
    return true;
}

bool TCPLThread::StartCreateList()
{
    return StartMode(tCPLMode_CreateList);
}

bool TCPLThread::StartRefreshList(bool aCheckUsedState, bool aNotListCreateList, bool aRefreshPortSiblingsIfNeed,
                                  bool aRefreshBTInfoAndModemStates, bool aRefreshBLEDevicesList)
{
    // The same conditions as in StartMode, tested before the options are written, so that a
    // refused start does not alter the options of a run in progress.
    if (!FMyCommunicationPortList || FThreadModeState.load() != tCPLMode_Idle || !Suspended())
        return false;
    FCheckUsedState = aCheckUsedState;
    FNotListCreateList = aNotListCreateList;
    FRefreshPortSiblingsIfNeed = aRefreshPortSiblingsIfNeed;
    FRefreshBTInfoAndModemStates = aRefreshBTInfoAndModemStates;
    FRefreshBLEDevicesList = aRefreshBLEDevicesList;
    return StartMode(tCPLMode_RefreshList);
}

void TCPLThread::Execute()
{
    TCommunicationPortList* list = FMyCommunicationPortList;
    try {
        // The update bracket is opened on the user-interface thread first, then the slow system
        // reading runs here on the worker, outside Synchronize, so the interface stays responsive.
        Synchronize([list] { list->BeginRun(); });
        TCPLSnapshot snapshot = list->TakeSnapshot();
        // The whole merge is one step on the user-interface thread; a list that is going away skips it.
        Synchronize([&] {
            if (list->FDestroyProgress || Terminated())
                return;
            if (FThreadModeState.load() == tCPLMode_CreateList)
                list->ApplyCreate(snapshot);
            else
                list->ApplyRefresh(snapshot, FCheckUsedState, FNotListCreateList, FRefreshPortSiblingsIfNeed,
                                   FRefreshBTInfoAndModemStates, FRefreshBLEDevicesList);
        });
    } catch (...) {
        LogSwallowedException("Port list thread: applying the scanned ports");
    }
    // Kept in a try block of its own, so that the run is ended even if reading or merging threw.
    // Without EndRun the refresh flag would stay set and every later run would be turned away.
    try {
        Synchronize([list] { list->EndRun(); });
    } catch (...) {
        LogSwallowedException("Port list thread: ending the run");
    }
    FThreadModeState.store(tCPLMode_Idle);
}

// ---------------------------------------------------------------------------------------------------------
namespace {

const TCommandSendSettings AuxPortSendSettings{CmdSendSet_OpenPortAutoIfNotOpen,
                                               CmdSendSet_ClosePortAutoAfterSendFinish,
                                               CmdSendSet_BTClosePortAutoAfterSendFinish};

TMUT847ComPort* CreateAuxPort()
{
    TMUT847ComPort* port = Create<TMUT847ComPort>(nullptr);
    port->SetCommandSendSettings(AuxPortSendSettings);
    port->SetDTRChangeDisabled(false);
    // The empty handler keeps a helper port's errors from being reported; the passes learn of a
    // failure from the command events, the port's state or an exception they catch.
    port->OnException = [](TObject*, TComExceptionKind, const QString&, Int64, const QString&) {};
    return port;
}

TMyTimer* CreateThreadedTimer(Cardinal aInterval)
{
    TMyTimer* timer = Create<TMyTimer>(nullptr);
    // Switched off before the interval is set, so that it cannot fire before the owner has
    // attached its handler.
    timer->SetEnabled(false);
    timer->SetThreaded(true);
    timer->SetInterval(aInterval);
    return timer;
}

} // namespace

// Half period of the DTR blinking that identifies a modem.
constexpr Integer DTRBlinkIntervalMs = 150;

TCommunicationPortList::TCommunicationPortList(TComponent* AOwner, TCommPortListSources aSources)
    : TComponent(AOwner), FSources(std::move(aSources))
{
    // Each source may be supplied by the caller; only the ones left empty are filled with the
    // system's own.
    if (!FSources.PortSource)
        FSources.PortSource = std::make_shared<TSysfsPortSource>(
            QStringLiteral("/sys"), TSysfsPortSource::ExtraPortsFromEnvironment(), PortRegistryFolder());
    if (!FSources.Bluetooth)
        FSources.Bluetooth =
            std::make_shared<TSystemBluetoothDevices>(QStringLiteral("/sys"), nullptr, PortRegistryFolder());
    if (!FSources.PortHolders)
        FSources.PortHolders = std::make_shared<TSystemPortHolders>();
    FtempComportDTRBlink = CreateAuxPort();
    FtempComportBTPairSearch = CreateAuxPort();
    FtempComportBTPairSearch->OnFindBTModemEnd = [this](TObject*, bool found, const QString&) { PairFindEnd(found); };
    // The status test ends when the port is idle after its command; the check runs on a later turn so that
    // the port has finished its own bookkeeping.
    auto scheduleCheck = [this] {
        // The queued call may come after the list has gone. It holds only a weak reference to
        // FAlive, which BeforeDestruction releases, and touches the list only if that reference
        // can still be locked.
        std::weak_ptr<bool> alive = FAlive;
        QTimer::singleShot(0, QCoreApplication::instance(), [this, alive] {
            if (alive.lock())
                ModemTestCheck();
        });
    };
    // An answer and an idle port can come in either order, so success, error and the change to
    // idle each schedule a check. ModemTestCheck goes on only when both conditions hold.
    FtempComportBTPairSearch->OnCommandSuccessfull = [this, scheduleCheck](TObject*, Word) {
        FModemTestAnswered = true;
        scheduleCheck();
    };
    FtempComportBTPairSearch->OnCommandEngineError = [this, scheduleCheck](TObject*, TCommandSendError) {
        FModemTestAnswered = true;
        scheduleCheck();
    };
    FtempComportBTPairSearch->OnCommandEngineStateChanged = [scheduleCheck](TObject*, TCommandEngineState state) {
        if (state == cmest_Idle)
            scheduleCheck();
    };
    // The interval is only a starting value; StartSafetyTimer sets the one that fits the step
    // being watched.
    FSafetyTimer = CreateThreadedTimer(60000);
    FSafetyTimer->OnTimer = [this](TObject*) { SafetyTimeOut(); };
    FWaitProgressTimer = Create<TMyTimer>(nullptr);
    FWaitProgressTimer->SetThreaded(false);
    FWaitProgressTimer->SetEnabled(false);
    FWaitProgressTimer->SetInterval(WaitProgressIntervalMs);
    FWaitProgressTimer->OnTimer = [this](TObject*) { WaitProgressTick(); };
    FCommPortListItems = Create<TCommunicationPortListItems>(nullptr);
    // Reads through the same port source as the list, so a source supplied by the caller also
    // serves the USB modem step.
    FFTDI_Chipek = Create<TFTDIChipClass>(nullptr, FSources.PortSource);
    FMUT847BTPortListItems = Create<TMUT847BTPortListItems>(nullptr);
    FBLECommPortListItems = Create<TCommunicationPortListItems>(nullptr);
    FDiscoveryTimer = CreateComEngineTimer(QStringLiteral("FListDiscoveryTimer"));
    FDiscoveryTimer->OnTimer = [this] { BLEDiscoveryTimerTick(); };
    FBluetoothBLSettings = Create<TMyBluetoothBLSettings>(nullptr);
    FBluetoothBLSettings->SetMaxDiscoveryTimeInMiliSec(2500);
    // The preset discovery time should not count as a change to the settings.
    FBluetoothBLSettings->SetModified(false);
    // Comes last, because an arriving port may start a refresh, which needs all the members
    // created above.
    SetAutoCheckDeviceArriveOrRemove(true);
}

void TCommunicationPortList::BeforeDestruction()
{
    // The flag is set before the observers are told, so that runs and discoveries refuse to start
    // from their handlers, and a second call does not tell them again.
    if (!FDestroyProgress) {
        FDestroyProgress = true;
        FEventLinksList.Notify(&TCommPortListEventLink::OnBeforeDestroy, this);
    }
    // Hot-plug goes first, so that no arriving port can start a refresh during the teardown. Then
    // FAlive is set to false for a waiting discovery loop, which holds its own copy, and released
    // for the queued calls, which hold weak ones.
    FDeviceNotifier.reset();
    *FAlive = false;
    FAlive.reset();
    // The helper port and the timers live until the destructor, so their handlers are detached
    // here, while the members they use still exist.
    FtempComportBTPairSearch->OnFindBTModemEnd = nullptr;
    FtempComportBTPairSearch->OnCommandSuccessfull = nullptr;
    FtempComportBTPairSearch->OnCommandEngineError = nullptr;
    FtempComportBTPairSearch->OnCommandEngineStateChanged = nullptr;
    FSafetyTimer->OnTimer = nullptr;
    FWaitProgressTimer->OnTimer = nullptr;
    FDiscoveryTimer->OnTimer = nullptr;
    FDiscoveryTimer->Stop();
    if (FBluetoothLE)
        FBluetoothLE->OnEndDiscoverDevices = nullptr;
    // The run's steps that reach the user-interface thread see FDestroyProgress and do nothing; the thread
    // is joined before anything it might touch goes.
    if (FMyBackSzal) {
        // Terminate makes the merge step return at once if it is reached. The thread object is
        // freed only after it has been joined.
        FMyBackSzal->Terminate();
        FMyBackSzal->WaitFor();
        Free(FMyBackSzal);
        FMyBackSzal = nullptr;
    }
    TComponent::BeforeDestruction();
}

TCommunicationPortList::~TCommunicationPortList()
{
    Free(FtempComportDTRBlink);
    Free(FtempComportBTPairSearch);
    Free(FFTDI_Chipek);
    Free(FCommPortListItems);
    Free(FMUT847BTPortListItems);
    Free(FSafetyTimer);
    Free(FWaitProgressTimer);
    FBluetoothLE.reset();
    Free(FBluetoothBLSettings);
    Free(FBLECommPortListItems);
}

void TCommunicationPortList::SetAutoCheckDeviceArriveOrRemove(bool Value)
{
    if (Value == AutoCheckDeviceArriveOrRemove())
        return;
    // Dropping the notifier ends the watch; switching it on again builds a new one.
    if (!Value) {
        FDeviceNotifier.reset();
        return;
    }
    if (FSources.HotPlugBackends)
        FDeviceNotifier = std::make_unique<TDeviceNotifier>(SerialPortsDeviceInterfaceGUID, FSources.HotPlugBackends());
    else
        FDeviceNotifier = std::make_unique<TDeviceNotifier>(SerialPortsDeviceInterfaceGUID);
    // Events for whole devices are deliberately given empty handlers; the list acts on the port
    // events below, which carry the port's name.
    FDeviceNotifier->OnDeviceArrive = [](TObject*, const QString&) {};
    FDeviceNotifier->OnDeviceRemove = [](TObject*, const QString&) {};
    FDeviceNotifier->OnDevicePortArrive = [this](TObject*, const QString& name) { DevicePortArrived(name); };
    FDeviceNotifier->OnDevicePortRemove = [this](TObject*, const QString& name) { DevicePortRemoved(name); };
}

void TCommunicationPortList::SetComportListItems(TCommunicationPortListItems* Value)
{
    // The contents are copied into the list's own collection, so Value stays with the caller, and
    // pointers to the collection itself remain valid.
    FCommPortListItems->Assign(Value);
}

QString TCommunicationPortList::ProgressMessage(TCommUpdateProgressStates aState, Integer aFoundCount)
{
    // Idle and wait have no text of their own. DoProgress repeats the last message for a wait, and
    // the found count is used only by the Bluetooth LE message.
    switch (aState) {
    case prst_IDLE: return QString();
    case prst_Wait: return QString();
    case prst_END:
        return QCoreApplication::translate("TCommunicationPortList", "End Search/Update Communication port list.");
    case prst_StartSearchPort:
        return QCoreApplication::translate("TCommunicationPortList", "Start Search Communication ports...");
    case prst_SearchPortNext:
        return QCoreApplication::translate("TCommunicationPortList", "Ok, Search Next port item...");
    case prst_OKFoundPort: return QCoreApplication::translate("TCommunicationPortList", "Ok, Found port...");
    case prst_OKFoundPortAndAdd:
        return QCoreApplication::translate("TCommunicationPortList", "Ok, Found port and add to list...");
    case prst_OkPortIsHere: return QCoreApplication::translate("TCommunicationPortList", "Ok, port is Here...");
    case prst_TestPortUsedOther:
        return QCoreApplication::translate("TCommunicationPortList", "Ok, test port used other program...");
    case prst_PortUsedOther:
        return QCoreApplication::translate("TCommunicationPortList", "Yes, port used other programs");
    case prst_PortOKFree: return QCoreApplication::translate("TCommunicationPortList", "No, port is free...");
    case prst_PortDisappeared: return QCoreApplication::translate("TCommunicationPortList", "Port disappeared");
    case prst_StartUpdateItem: return QCoreApplication::translate("TCommunicationPortList", "Start update");
    case prst_EndUpdateItem: return QCoreApplication::translate("TCommunicationPortList", "End update");
    case prst_USBMODEMSearch:
        return QCoreApplication::translate("TCommunicationPortList", "Start Search USB Modems...");
    case prst_USBMODEMUpdateSearch:
        return QCoreApplication::translate("TCommunicationPortList", "Start Update USB Modems list...");
    case prst_USBMODEMFound: return QCoreApplication::translate("TCommunicationPortList", "Ok, Found USB Modems");
    case prst_USBMODEMNotFound: return QCoreApplication::translate("TCommunicationPortList", "Not Found USB Modem");
    case prst_USBMODEMStartUpdateItem:
        return QCoreApplication::translate("TCommunicationPortList", "Start update item");
    case prst_USBMODEMEndUpdateItem: return QCoreApplication::translate("TCommunicationPortList", "End update item");
    case prst_TestUSBModemIsQelmaroModem:
        return QCoreApplication::translate("TCommunicationPortList", "Test, modem is compatible Modem...");
    case prst_QelmaroModemFound:
        return QCoreApplication::translate("TCommunicationPortList", "Yes, this USB modem is compatible Modem");
    case prst_QelmaroModemNotFound:
        return QCoreApplication::translate("TCommunicationPortList", "No, this USB modem is not compatible Modem");
    case prst_USBMODEMFoundAndAddNewItem: return QCoreApplication::translate("TCommunicationPortList", "New added...");
    case prst_USBMODEMTestPortUsedOther:
        return QCoreApplication::translate("TCommunicationPortList", "Test port used other...");
    case prst_USBMODEMPortUsedOther: return QCoreApplication::translate("TCommunicationPortList", "Port used other.");
    case prst_USBMODEMPortOKFree: return QCoreApplication::translate("TCommunicationPortList", "Port OK, free");
    case prst_USBMODEMPortDisappeared: return QCoreApplication::translate("TCommunicationPortList", "Port disappeared");
    case prst_SearchUSBAndBTPair:
        return QCoreApplication::translate("TCommunicationPortList", "Start search USB-BT modem pair...");
    case prst_SearchEndUSBAndBTPair: return QCoreApplication::translate("TCommunicationPortList", "End search");
    case prst_TestUSBAndBTPairIsOk: return QCoreApplication::translate("TCommunicationPortList", "Test USB-BT pair...");
    case prst_USBAndBTPairOkFound: return QCoreApplication::translate("TCommunicationPortList", "USB-BT pair ok");
    case prst_USBAndBTPairNotOkNotFound:
        return QCoreApplication::translate("TCommunicationPortList", "USB-BT pair not found");
    case prst_SearchBluetoothBLEDevices:
        return QCoreApplication::translate("TCommunicationPortList", "Start search BLE bluetooth devices...");
    case prst_WaitSearchBluetoothBLEDevices:
        return QCoreApplication::translate("TCommunicationPortList", "Wait search BLE bluetooth devices...");
    case prst_SearchEndBluetoothBLEDevices:
        return QCoreApplication::translate("TCommunicationPortList", "End search (BLE devices)");
    case prst_FoundBluetoothBLEDevice:
        return QCoreApplication::translate("TCommunicationPortList", "Found Bluetooth BLEDevice (Count: %1)")
            .arg(aFoundCount);
    }
    return QString();
}

// ----- update bracket and notifications (always on the user-interface thread) -----
void TCommunicationPortList::BeginUpdate()
{
    // Only the outermost bracket is announced. Runs, tests, pairing and discovery each open their
    // own, so observers see one start however many steps overlap.
    if (FUpdateCount == 0) {
        FEventLinksList.Notify(&TCommPortListEventLink::OnStartUpdateCommList, this);
        if (OnStartUpdateCommList)
            OnStartUpdateCommList(this);
    }
    ++FUpdateCount;
}

void TCommunicationPortList::EndUpdate()
{
    // A surplus call is ignored and cannot drive the count below zero. The count is already zero
    // when the observers are called, so a handler may begin a new update.
    if (FUpdateCount > 0)
        --FUpdateCount;
    else
        return;
    if (FUpdateCount == 0) {
        FEventLinksList.Notify(&TCommPortListEventLink::OnEndUpdateCommList, this);
        if (OnEndUpdateCommList)
            OnEndUpdateCommList(this);
    }
}

void TCommunicationPortList::EndUpdateOnError()
{
    FListCreateOk = FCommPortListItems->Count() > 0;
    if (FUpdateCount == 0)
        return;
    // Folds whatever brackets are open into one. With entries in the list, EndUpdate then
    // announces the end as usual; with an empty list the count is reset without any announcement.
    FUpdateCount = 1;
    if (FListCreateOk)
        EndUpdate();
    else
        FUpdateCount = 0;
}

void TCommunicationPortList::DoProgress(TCommUpdateProgressStates aState, Integer aFoundCount)
{
    // The state is recorded even outside an update, but observers hear of it only inside one.
    // Callers therefore report their final state before they close their bracket.
    FProgressState = aState;
    if (FUpdateCount == 0)
        return;
    if (aState != prst_Wait)
        FLastProgressMessage = ProgressMessage(aState, aFoundCount);
    const QString message = FLastProgressMessage;
    FEventLinksList.ForEach<TCommPortListEventLink>([&](TCommPortListEventLink* link) {
        // The handler and the message are copies, so an observer may replace its handler or cause
        // further progress while it is being called.
        const TCommListUpdateProgressEvent handler = link->OnUpdateProgressCommList;
        if (handler)
            handler(this, message, aState);
    });
    if (OnUpdateProgressCommList)
        OnUpdateProgressCommList(this, message, aState);
}

void TCommunicationPortList::RegisterEventLink(TCommPortListEventLink* aEventLink)
{
    FEventLinksList.Register(aEventLink);
}

void TCommunicationPortList::UnRegisterEventLink(TCommPortListEventLink* aEventLink)
{
    FEventLinksList.UnRegister(aEventLink);
}

// ----- runs -----
TCPLSnapshot TCommunicationPortList::TakeSnapshot() const
{
    TCPLSnapshot snapshot;
    snapshot.Ports = FSources.PortSource->Ports();
    // A private reader over the same source: the list's own FTDI wrapper belongs to the user-interface thread.
    TOwnedPtr<TFTDIChipClass> reader = CreateOwned<TFTDIChipClass>(nullptr, FSources.PortSource);
    // If the library is there but its list cannot be read, FTDI stays null, and the USB modem step
    // can tell the two cases apart.
    snapshot.FTDIAvailable = reader->CheckDllFileExists();
    if (snapshot.FTDIAvailable && reader->RefreshDeviceInfoList()) {
        snapshot.FTDI = CreateOwned<TFTDI_DeviceNodeItems>(nullptr);
        snapshot.FTDI->Assign(reader->FTDI_DeviceInfoList());
    }
    snapshot.ReadBluetooth(*FSources.Bluetooth);

    // Who holds the ports, for the held tests of the run: one reading of the processes for all of them.
    const QString devices = TCustomComPort::DeviceFolder();
    // The two lists run in parallel: paths[i] is the device of names[i], and the holdings come
    // back in the same order. An entry must be appended to both or to neither.
    QStringList names;
    QStringList paths;
    for (const TPortInfo& port : snapshot.Ports) {
        snapshot.Identities.insert(port.Name, PortIdentityOf(port, devices));
        names.append(port.Name);
        paths.append(port.DevicePath.isEmpty() ? TCustomComPort::DevicePathFor(port.Name) : port.DevicePath);
    }
    // A USB modem may have come in after the port scan. Its port is added to the question, so that
    // RefreshUSBModems finds a holding for it as well.
    if (snapshot.FTDI)
        for (Integer i = 0; i < snapshot.FTDI->Count(); ++i) {
            const QString name = snapshot.FTDI->GetItem(i)->ComportName();
            if (!name.isEmpty() && !names.contains(name)) {
                names.append(name);
                paths.append(TCustomComPort::DevicePathFor(name));
            }
        }
    const QList<TPortHolding> holdings = FSources.PortHolders->Holdings(paths);
    // Bounded by the shorter list. A port left without a holding is read afresh by HeldByOther.
    for (qsizetype i = 0; i < names.size() && i < holdings.size(); ++i)
        snapshot.Holdings.insert(names[i], holdings[i]);
    return snapshot;
}

void TCommunicationPortList::BeginRun()
{
    BeginUpdate();
}

void TCommunicationPortList::EndRun()
{
    // The run cannot end while tests or pairing go on, or while pairing still waits for the tests.
    // It is noted as pending, and the last of those steps calls EndRun again. During destruction
    // nothing is awaited.
    if ((FRefreshBTPortOsszerendelesProgress || IsModemTestProgress() || FPairAfterModemTests) && !FDestroyProgress) {
        FEndRunPending = true;
        return;
    }
    FEndRunPending = false;
    if (!FDestroyProgress)
        EndUpdate();
    else
        FUpdateCount = 0;
    // Last, so that a new run is let in only after the observers have heard the end of this one.
    FRefreshUpdateProgress.store(false);
}

void TCommunicationPortList::ApplyCreate(const TCPLSnapshot& aSnapshot)
{
    // The ports come first, because the USB modem step looks up its entries by port name and fills
    // in what it knows of the modem.
    BuildComportList(aSnapshot, true);
    RefreshUSBModems(aSnapshot);
}

void TCommunicationPortList::ApplyRefresh(const TCPLSnapshot& aSnapshot, bool aCheckUsedState, bool aNotListCreateList,
                                          bool aRefreshPortSiblingsIfNeed, bool aRefreshBTInfoAndModemStates,
                                          bool aRefreshBLEDevicesList)
{
    // Remembered for the pairing pass, which may start only after the status tests. When set, USB
    // modems without a partner are searched for again even if they are not new.
    FKenyszeritettPortOsszerendelesBe = aRefreshPortSiblingsIfNeed;
    // Forgets earlier test results, so that Bluetooth modems are queued for a status test again.
    if (aRefreshBTInfoAndModemStates)
        FCommPortListItems->SetAllItemTestRefreshCompletedState(false);
    RefreshComportList(aSnapshot, aCheckUsedState, aNotListCreateList);
    RefreshUSBModems(aSnapshot);
    // The discovery's own update bracket keeps the run open until the discovery has ended; the event loop is
    // not held up meanwhile.
    if (FEnabledRefreshBLEListATCompList && aRefreshBLEDevicesList)
        RefreshBLEDevices(false);
}

void TCommunicationPortList::CreateComportListAndRefreshUSBModemToList()
{
    // Claims the run in one atomic step: the exchange succeeds only if no run is in progress.
    // EndRun gives the claim back, possibly later, when tests or pairing have held the end open.
    bool idle = false;
    if (!FRefreshUpdateProgress.compare_exchange_strong(idle, true))
        return;
    BeginRun();
    // The snapshot is taken on the calling thread, which is blocked meanwhile; the ...WithThread
    // variant avoids that.
    ApplyCreate(TakeSnapshot());
    EndRun();
}

void TCommunicationPortList::RefreshComportListAndUSBModemToList(bool aCheckUsedState, bool aNotListCreateList,
                                                                 bool aRefreshPortSiblingsIfNeed,
                                                                 bool aRefreshBTInfoAndModemStates,
                                                                 bool aRefreshBLEDevicesList)
{
    bool idle = false;
    if (!FRefreshUpdateProgress.compare_exchange_strong(idle, true))
        return;
    BeginRun();
    ApplyRefresh(TakeSnapshot(), aCheckUsedState, aNotListCreateList, aRefreshPortSiblingsIfNeed,
                 aRefreshBTInfoAndModemStates, aRefreshBLEDevicesList);
    EndRun();
}

void TCommunicationPortList::FreeFinishedThread()
{
    // WaitFor joins a thread that has already finished, so it does not block here.
    if (FMyBackSzal && FMyBackSzal->Finished()) {
        FMyBackSzal->WaitFor();
        Free(FMyBackSzal);
        FMyBackSzal = nullptr;
    }
}

bool TCommunicationPortList::EnsureThread()
{
    // A finished run's thread object goes before a new one is made; one that is still winding down after
    // its last step is awaited (its remaining work does not touch the list).
    if (FMyBackSzal && !FMyBackSzal->Suspended() && !FMyBackSzal->Finished())
        FMyBackSzal->WaitFor();
    // A thread object serves one run only, since StartMode accepts only one that is still
    // suspended. A finished one is replaced, and one created but not yet started is used again.
    FreeFinishedThread();
    if (!FMyBackSzal)
        FMyBackSzal = Create<TCPLThread>(this);
    return FMyBackSzal != nullptr;
}

bool TCommunicationPortList::CreateComportListAndRefreshUSBModemToListWithThread()
{
    bool idle = false;
    if (!FRefreshUpdateProgress.compare_exchange_strong(idle, true))
        return false;
    EnsureThread();
    // If the thread does not start, no EndRun will follow, so the claim has to be given back here.
    // Otherwise the worker's last step does it.
    if (!FMyBackSzal->StartCreateList()) {
        FRefreshUpdateProgress.store(false);
        return false;
    }
    return true;
}

bool TCommunicationPortList::RefreshComportListAndUSBModemToListWithThread(bool aCheckUsedState,
                                                                           bool aNotListCreateList,
                                                                           bool aRefreshPortSiblingsIfNeed,
                                                                           bool aRefreshBTInfoAndModemStates,
                                                                           bool aRefreshBLEDevicesList)
{
    bool idle = false;
    if (!FRefreshUpdateProgress.compare_exchange_strong(idle, true))
        return false;
    EnsureThread();
    if (!FMyBackSzal->StartRefreshList(aCheckUsedState, aNotListCreateList, aRefreshPortSiblingsIfNeed,
                                       aRefreshBTInfoAndModemStates, aRefreshBLEDevicesList)) {
        FRefreshUpdateProgress.store(false);
        return false;
    }
    return true;
}

void TCommunicationPortList::RefreshBLEListToList()
{
    if (FUpdateCount > 0)
        return;
    // RefreshBLEDevices opens a bracket of its own and returns while the discovery is running.
    // Closing this one therefore does not end the update: observers hear the end when the
    // discovery is over, or at once if it could not start.
    BeginUpdate();
    RefreshBLEDevices(false);
    EndUpdate();
}

void TCommunicationPortList::SetBluetoothBLSettings(TMyBluetoothBLSettings* Value)
{
    // Copies the values into the list's own settings object; null and the object itself are
    // ignored.
    if (Value && Value != FBluetoothBLSettings)
        FBluetoothBLSettings->Assign(Value);
}

IBLECentral* TCommunicationPortList::BluetoothLE()
{
    // Created on first use and tried once. A failure is remembered as a null pointer, so that a
    // machine without Bluetooth LE is not asked at every refresh.
    if (!FBluetoothLETried) {
        FBluetoothLETried = true;
        FBluetoothLE = CreateBLECentral();
        if (FBluetoothLE)
            FBluetoothLE->OnEndDiscoverDevices = [this](const QList<TBLEDeviceInfo>& d) { BLEEndDiscoverDevices(d); };
    }
    return FBluetoothLE.get();
}

bool TCommunicationPortList::RefreshBLEDevices(bool aWait)
{
    if (!BluetoothLE() || FDiscoveringIsProgress || FDestroyProgress)
        return false;
    // Once the discovery has started, EndBLEDiscovery closes this bracket; if it could not start,
    // it is closed below. Each path must close it exactly once.
    BeginUpdate();
    if (!StartBLEDiscovery()) {
        // Said once per reason: a machine without an adapter would say it at every refresh.
        const QString reason = FBluetoothLE->LastError();
        if (reason != FBLEDiscoveryError && !reason.isEmpty())
            qWarning().noquote() << QStringLiteral("Port list: could not start discovery of Bluetooth LE devices: ")
                                        + reason;
        // An empty text stands for "no failure", so a failure without a reason gets a substitute.
        FBLEDiscoveryError = reason.isEmpty() ? QStringLiteral("unknown reason") : reason;
        EndUpdate();
        return false;
    }
    FBLEDiscoveryError.clear();
    DoProgress(prst_SearchBluetoothBLEDevices);
    if (aWait) {
        // The loop holds its own copy of the flag. If the list goes away during processEvents,
        // *alive is false, and the condition ends before it reads a member.
        const std::shared_ptr<bool> alive = FAlive;
        while (alive && *alive && FDiscoveringIsProgress) {
            DoProgress(prst_WaitSearchBluetoothBLEDevices);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    return true;
}

bool TCommunicationPortList::StartBLEDiscovery()
{
    if (FDiscoveringIsProgress || !FBluetoothLE || !FBluetoothBLSettings)
        return false;
    FDiscoveryTimer->Stop();
    FDiscoveryTimerState = tBLEDisSt_Idle;
    FFoundedDeviceCount = 0;
    // At least 1 ms, so that a setting of zero or less still gives a valid timer interval.
    const Integer time = std::max<Integer>(FBluetoothBLSettings->MaxDiscoveryTimeInMiliSec(), 1);
    FDiscoveryTimerState = tBLEDisSt_WaitDiscoveryEnd;
    FDiscoveryTimer->Start(static_cast<Cardinal>(time));
    // A null QUuid stands for no filter on the service.
    const QUuid filter =
        FBluetoothBLSettings->IsServiceUUIDEmpty() ? QUuid() : FBluetoothBLSettings->SelectedServiceUUID();
    if (!FBluetoothLE->DiscoverDevices(time, filter)) {
        FDiscoveryTimer->Stop();
        FDiscoveryTimerState = tBLEDisSt_Idle;
        return false;
    }
    FDiscoveringIsProgress = true;
    return true;
}

void TCommunicationPortList::BLEDiscoveryTimerTick()
{
    // Stopped at each tick, so every stage has to start its own wait. With 2500 ms, the cancel
    // goes out after 2.5 seconds, and after about 5 seconds the discovery is ended whatever the
    // system has answered.
    FDiscoveryTimer->Stop();
    switch (FDiscoveryTimerState) {
    case tBLEDisSt_WaitDiscoveryEnd:
        // State and timer are set before the cancel. If the end event comes from within
        // CancelDiscovery, it can then stop the timer and return to idle without being
        // overwritten.
        FDiscoveryTimerState = tBLEDisSt_WaitCancelEnd;
        FDiscoveryTimer->Start(static_cast<Cardinal>(std::max<Integer>(FBluetoothBLSettings->MaxDiscoveryTimeInMiliSec(), 1)));
        if (FBluetoothLE)
            FBluetoothLE->CancelDiscovery();
        break;
    case tBLEDisSt_WaitCancelEnd:
        // The cancel did not end either: the discovery ends without devices.
        FDiscoveryTimerState = tBLEDisSt_Idle;
        if (FDiscoveringIsProgress)
            EndBLEDiscovery();
        break;
    default: break;
    }
}

void TCommunicationPortList::EndBLEDiscovery()
{
    // The flag goes first, which ends a waiting loop and makes a late end event fall through. The
    // progress is reported before the bracket closes, since it would not reach the observers
    // afterwards.
    FDiscoveringIsProgress = false;
    DoProgress(prst_SearchEndBluetoothBLEDevices);
    EndUpdate();
}

void TCommunicationPortList::FillBLEItem(TCommunicationPortListItem* aItem, const TBLEDeviceInfo& aDevice)
{
    const QString name = aDevice.Name.isEmpty() ? QStringLiteral("Unknown") : aDevice.Name;
    // Clearing the mark shows that the device was found again and keeps it from being swept out.
    aItem->SetTorlendo(false);
    aItem->SetGroupID(KnownModems::GroupBluetoothLE);
    aItem->SetBLEName(name);
    // Each device starts as an ordinary one; the comparison by name after the fill decides whether
    // it is a known modem.
    aItem->SetQelBLEModem(false);
    aItem->SetBLEBluetoothModem(true);
    aItem->SetBLEIdentifier(aDevice.Identifier);
    aItem->SetBLEPaired(aDevice.Paired);
    aItem->SetHasMoreModemSettings(false);
    aItem->SetCaption(aDevice.Identifier + QStringLiteral(" (Name: ") + name + QLatin1Char(')'));
    // The identifier also serves as the port name, so the lookups by port name work for Bluetooth
    // LE entries too.
    aItem->SetComportNev(aDevice.Identifier);
    aItem->SetAliasName(KnownModems::StripCaptionPlaceholders(aItem->Caption()));
}

void TCommunicationPortList::BLEEndDiscoverDevices(const QList<TBLEDeviceInfo>& aDevices)
{
    FDiscoveryTimer->Stop();
    FDiscoveryTimerState = tBLEDisSt_Idle;
    // An end that arrives after the time-out has already closed the bracket is dropped, or the
    // bracket would be closed twice.
    if (!FDiscoveringIsProgress || FDestroyProgress)
        return;
    FBLECommPortListItems->SetAllItemTorlendoState(true);
    // A discovery that failed on the way ends empty; its reason is kept like that of one that could not start.
    if (aDevices.isEmpty() && FBluetoothLE)
        FBLEDiscoveryError = FBluetoothLE->LastError();
    DoProgress(prst_SearchEndBluetoothBLEDevices);
    // A discovery without any device leaves the earlier entries in place: neither the sweep nor
    // the merge below is reached.
    if (!aDevices.isEmpty()) {
        FFoundedDeviceCount = static_cast<Integer>(aDevices.size());
        DoProgress(prst_FoundBluetoothBLEDevice, FFoundedDeviceCount);
        FBLECommPortListItems->BeginUpdate();
        auto fill = [this](const TBLEDeviceInfo& device) {
            TCommunicationPortListItem* item = FBLECommPortListItems->FoundItemByBLEIdentifier(device.Identifier);
            if (!item)
                item = FBLECommPortListItems->Add();
            FillBLEItem(item, device);
        };
        for (const TBLEDeviceInfo& device : aDevices)
            fill(device);
        // Devices the central knows of but did not hand over in aDevices are kept as well: an
        // entry that exists loses its mark, a missing one is added.
        for (const TBLEDeviceInfo& device : FBluetoothLE->DiscoveredDevices()) {
            if (TCommunicationPortListItem* item = FBLECommPortListItems->FoundItemByBLEIdentifier(device.Identifier))
                item->SetTorlendo(false);
            else
                fill(device);
        }
        // Has to follow the fill, which resets each entry to an ordinary device. The pattern may
        // stand anywhere in the name, not only at its start.
        const Integer rowIndex = KnownModems::RowOfGroup(KnownModems::GroupBluetoothLE);
        if (const KnownModems::TKnownModemRow* row = KnownModems::Row(rowIndex)) {
            const QString pattern = KnownModems::PatternPrefix(QString::fromLatin1(row->DescriptionPattern));
            const QString caption = QString::fromLatin1(row->Caption);
            for (Integer i = 0; i < FBLECommPortListItems->Count(); ++i) {
                TCommunicationPortListItem* item = FBLECommPortListItems->GetItem(i);
                if (item->Torlendo() || !item->BLEName().contains(pattern))
                    continue;
                item->SetQelBLEModem(true);
                item->SetTypeID(row->TypeID);
                item->SetSubTypeID(row->SubTypeID);
                item->SetHasMoreModemSettings(row->HasMoreModemSettings);
                item->SetDisabledModemDTRChanged(row->DisabledModemDTRChanged);
                item->SetDescriptionAndCaptionName(KnownModems::StripCaptionPlaceholders(caption));
                // The extended settings are offered only if the modem has them and no other
                // program holds it.
                item->SetEnabledMoreModemSettings(row->HasMoreModemSettings && !item->OutUsed());
                item->SetCaption(KnownModems::BuildCaption(caption, item->BLEIdentifier(), item->BLEName()));
                item->SetAliasName(KnownModems::StripCaptionPlaceholders(caption) + QStringLiteral(" (")
                                   + item->BLEName() + QLatin1Char(')'));
                item->SetShortCaption(KnownModems::BuildShortCaption(QString::fromLatin1(row->ShortCaption),
                                                                     item->BLEIdentifier(), item->BLEName()));
            }
        }
        FBLECommPortListItems->DelAllTorlendoItem();
        FBLECommPortListItems->EndUpdate();
        MergeBLEDevicesToList();
    }
    EndBLEDiscovery();
}

void TCommunicationPortList::MergeBLEDevicesToList()
{
    FCommPortListItems->BeginUpdate();
    // Marks the Bluetooth LE modems for removal and clears the mark on those met again below. The
    // sweep is not done here: RefreshComportList does it after this merge.
    FCommPortListItems->SetAllBLEItemTorlendoState(true);
    for (Integer i = 0; i < FBLECommPortListItems->Count(); ++i) {
        TCommunicationPortListItem* ble = FBLECommPortListItems->GetItem(i);
        // Devices that are not paired stay in the separate Bluetooth LE list and do not enter the
        // port list.
        if (!ble->BLEPaired())
            continue;
        TCommunicationPortListItem* item = FCommPortListItems->FoundItemByBLEIdentifier(ble->BLEIdentifier());
        if (!item)
            item = FCommPortListItems->Add();
        item->Assign(ble);
        // Assign has copied the mark as well, and it can still be set on the source after a
        // discovery that found nothing.
        item->SetTorlendo(false);
    }
    FCommPortListItems->EndUpdate();
}

// ----- the serial ports -----
TPortHolding TCommunicationPortList::PortHolding(const QString& aPortName) const
{
    if (aPortName.isEmpty())
        return {};
    // Reads the current state on each call, unlike the snapshot's holdings, which are as old as
    // the run.
    return FSources.PortHolders->Holding(TCustomComPort::DevicePathFor(aPortName));
}

bool TCommunicationPortList::ComportIsUsedByOther(const QString& aPortName) const
{
    return PortHolding(aPortName).HeldByOther();
}

bool TCommunicationPortList::HeldByOther(const TCPLSnapshot& aSnapshot, const QString& aPortName) const
{
    // Prefers the reading taken with the snapshot, so a run does not go through the processes
    // again for each port. Only a port missing from it costs a fresh reading.
    const auto found = aSnapshot.Holdings.constFind(aPortName);
    return found != aSnapshot.Holdings.cend() ? found->HeldByOther() : ComportIsUsedByOther(aPortName);
}

bool TCommunicationPortList::PortFreeToOpen(const QString& aPortName)
{
    TCommunicationPortListItem* item = FCommPortListItems->FoundItemByComportNev(aPortName);
    if (!item || item->Used() || item->OutUsed())
        return false;
    // Read now: the passes run on later turns of the event loop, and a network of this program may have opened
    // the port meanwhile under a name the list does not mark.
    const TPortHolding holding = PortHolding(aPortName);
    // Only a foreign holder is marked in the list. If this program itself holds the port, the
    // entry stays unmarked but the result is still false, because Free() decides it.
    if (holding.HeldByOther())
        item->SetOutUsed(true);
    return holding.Free();
}

bool TCommunicationPortList::RenewIfAnotherDevice(TCommunicationPortListItem* aItem, const TPortIdentity& aNow)
{
    // Without an earlier reading there is nothing to compare with, so the entry is kept and the
    // caller stores the first identity.
    if (!aItem->PortIdentityRead())
        return false;
    const TPortIdentity& before = aItem->PortIdentity();
    // Two readings without a USB device count as the same port. If a USB device has appeared, gone
    // or changed behind the name, the entry is replaced, so that modem type, partner and test
    // result of the old device do not pass to the new one.
    if ((!before.HasUsbDevice && !aNow.HasUsbDevice) || SameUsbDevice(before, aNow))
        return false;
    // Copied before the deletion. When the method returns true, aItem is gone, and the caller must
    // not use its pointer again.
    const QString name = aItem->ComportNev();
    // A pairing found with the old device is not the new one's.
    for (Integer i = 0; i < FCommPortListItems->Count(); ++i)
        if (FCommPortListItems->GetItem(i)->SiblingComportNev() == name)
            FCommPortListItems->GetItem(i)->SetSiblingComportNev(QString());
    FCommPortListItems->Delete(aItem->Index());
    DoDevicesChange(false, name, true);
    return true;
}

void TCommunicationPortList::BuildComportList(const TCPLSnapshot& aSnapshot, bool aCheckUsedState)
{
    BeginUpdate();
    FCommPortListItems->Clear();
    DoProgress(prst_IDLE);
    DoProgress(prst_StartSearchPort);
    for (qsizetype i = 0; i < aSnapshot.Ports.size(); ++i) {
        const TPortInfo& port = aSnapshot.Ports[i];
        if (i > 0)
            DoProgress(prst_SearchPortNext);
        DoProgress(prst_OKFoundPortAndAdd);
        // Null for a name that is empty or already listed; such a port is left out.
        TCommunicationPortListItem* item = FCommPortListItems->AddNewItem(port);
        if (!item)
            continue;
        item->SetGroupID(1000);
        item->SetPortIdentity(aSnapshot.Identities.value(port.Name));
        if (aCheckUsedState) {
            DoProgress(prst_TestPortUsedOther);
            // Bluetooth ports are not tested for a foreign holder here or in the refresh.
            if (!item->BluetoothModem() && HeldByOther(aSnapshot, item->ComportNev())) {
                item->SetOutUsed(true);
                DoProgress(prst_PortUsedOther);
            } else {
                DoProgress(prst_PortOKFree);
            }
        }
    }
    RefreshBlueToothPortInfos(aSnapshot);
    MergeBLEDevicesToList();
    DoProgress(prst_END);
    // Sorted only when the serial, classic Bluetooth and Bluetooth LE entries are all in, so that
    // they form one sequence.
    FCommPortListItems->Sort();
    FListCreateOk = FCommPortListItems->Count() > 0;
    EndUpdate();
}

void TCommunicationPortList::RefreshComportList(const TCPLSnapshot& aSnapshot, bool aCheckUsedState,
                                                bool aNotListCreateList)
{
    // Until a list has been created, a refresh either builds it, when aNotListCreateList is set,
    // or does nothing. Refreshes after a device change pass false, so hot-plug alone never creates
    // the list.
    if (!FListCreateOk) {
        if (aNotListCreateList)
            BuildComportList(aSnapshot, aCheckUsedState);
        return;
    }
    BeginUpdate();
    // All entries are marked and lose their "new" state. Ports found again are unmarked in the
    // loop, and only those added in this run count as new, which limits the pairing pass to them
    // unless it is forced.
    FCommPortListItems->SetAllItemTorlendoState(true);
    FCommPortListItems->SetAllItemNewAddState(false);
    DoProgress(prst_IDLE);
    DoProgress(prst_StartSearchPort);
    for (qsizetype i = 0; i < aSnapshot.Ports.size(); ++i) {
        const TPortInfo& port = aSnapshot.Ports[i];
        if (i > 0)
            DoProgress(prst_SearchPortNext);
        DoProgress(prst_OKFoundPort);
        const TPortIdentity identity = aSnapshot.Identities.value(port.Name);
        TCommunicationPortListItem* item = FCommPortListItems->FoundItemByComportNev(port.Name);
        // When this is true the old entry has been deleted and item dangles; it is overwritten by
        // AddNewItem below before its next use.
        const bool renewed = item && RenewIfAnotherDevice(item, identity);
        if (item && !renewed) {
            item->SetGroupID(1000);
            item->SetTorlendo(false);
            item->SetPortIdentity(identity);
            DoProgress(prst_OkPortIsHere);
            // Only a port already marked as held is looked at again, to see whether it has been
            // released. An entry without the mark does not gain it in this branch.
            if (aCheckUsedState && item->OutUsed() && !item->BluetoothModem()) {
                DoProgress(prst_TestPortUsedOther);
                if (HeldByOther(aSnapshot, item->ComportNev())) {
                    DoProgress(prst_PortUsedOther);
                } else {
                    item->SetOutUsed(false);
                    DoProgress(prst_PortOKFree);
                }
            }
            continue;
        }
        DoProgress(prst_OKFoundPortAndAdd);
        item = FCommPortListItems->AddNewItem(port);
        if (!item)
            continue;
        item->SetGroupID(1000);
        item->SetPortIdentity(identity);
        DoProgress(prst_TestPortUsedOther);
        if (!item->BluetoothModem() && HeldByOther(aSnapshot, item->ComportNev())) {
            item->SetOutUsed(true);
            DoProgress(prst_PortUsedOther);
        } else {
            DoProgress(prst_PortOKFree);
        }
        // The counterpart of the removal announced by RenewIfAnotherDevice, sent once the new
        // entry is in the list.
        if (renewed)
            DoDevicesChange(true, port.Name, true);
    }
    RefreshBlueToothPortInfos(aSnapshot);
    MergeBLEDevicesToList();
    DoProgress(prst_END);
    // Must follow the Bluetooth LE merge, which clears the mark on modems that are still known;
    // swept earlier, they would be dropped.
    FCommPortListItems->DelAllTorlendoItem();
    FCommPortListItems->Sort();
    EndUpdate();
}

// ----- the USB modems -----
void TCommunicationPortList::RefreshUSBModems(const TCPLSnapshot& aSnapshot)
{
    // Without the FTDI library the entries keep what the port scan gave them.
    if (!aSnapshot.FTDIAvailable)
        return;
    BeginUpdate();
    DoProgress(prst_USBMODEMUpdateSearch);
    if (aSnapshot.FTDI) {
        // The list's own FTDI wrapper gets the new state here, on the user-interface thread,
        // because the snapshot was read through a separate reader.
        FFTDI_Chipek->FTDI_DeviceInfoList()->Assign(aSnapshot.FTDI.get());
        DoProgress(prst_USBMODEMFound);
        const TFTDI_DeviceNodeItems* devices = aSnapshot.FTDI.get();
        FCommPortListItems->BeginUpdate();
        for (Integer i = 0; i < devices->Count(); ++i) {
            const TFTDI_DeviceNodeItem* device = devices->GetItem(i);
            const QString portName = device->ComportName();
            // A device without a port name cannot be tied to any entry.
            if (portName.isEmpty())
                continue;
            QString caption;
            Integer row = -1;
            const bool known = KnownModems::FindKnownModem(device->VID(), device->PID(), device->Description(),
                                                           Integer(device->DeviceType()), caption, row);
            // The device's own port names its entry; positions in the two lists mean nothing.
            TCommunicationPortListItem* item = FCommPortListItems->FoundItemByComportNev(portName);
            if (item) {
                if (item->Torlendo())
                    continue;
                DoProgress(prst_USBMODEMStartUpdateItem);
                DoProgress(prst_TestUSBModemIsQelmaroModem);
                if (known) {
                    // WriteModemFields rewrites the alias and switches the extended settings on,
                    // so the link name and the real state of the settings have to be set after it.
                    KnownModems::WriteModemFields(item, row, item->ComportNev(), FMUT847BTPortListItems);
                    AddByIdNameToAlias(item);
                    item->SetEnabledMoreModemSettings(item->HasMoreModemSettings() && !item->OutUsed());
                    DoProgress(prst_QelmaroModemFound);
                } else {
                    DoProgress(prst_USBMODEMNotFound);
                }
                DoProgress(prst_USBMODEMEndUpdateItem);
                continue;
            }
            // A device whose port the port scan did not see (it came in meanwhile) joins the list here.
            DoProgress(prst_USBMODEMFoundAndAddNewItem);
            // The port name stands in for the caption, which must not be empty. For a known modem
            // WriteModemFields replaces it at once.
            item = FCommPortListItems->AddNewItem(portName, portName, QString());
            if (item) {
                item->SetGroupID(1000);
                if (known) {
                    KnownModems::WriteModemFields(item, row, portName, FMUT847BTPortListItems);
                    item->SetEnabledMoreModemSettings(item->HasMoreModemSettings());
                    DoProgress(prst_QelmaroModemFound);
                }
            }
            DoProgress(prst_USBMODEMTestPortUsedOther);
            if (item && !item->BluetoothModem() && !item->Used() && HeldByOther(aSnapshot, portName)) {
                item->SetOutUsed(true);
                // The entry was added a moment ago with its settings enabled; a foreign holder
                // found only now takes that back.
                item->SetEnabledMoreModemSettings(false);
                DoProgress(prst_USBMODEMPortUsedOther);
            } else {
                DoProgress(prst_USBMODEMPortOKFree);
            }
        }
        FCommPortListItems->Sort();
        FCommPortListItems->EndUpdate();
        // Pairing needs the modem types written above and therefore comes last. If status tests
        // are running, it is put off until they are done.
        if (FAutoBTPairSearchEnabled)
            RefreshBlueToothComportPairList();
    } else {
        DoProgress(prst_USBMODEMNotFound);
    }
    DoProgress(prst_END);
    EndUpdate();
}

// ----- the classic Bluetooth modems -----
Integer TCommunicationPortList::ScanBluetoothServicePorts(const QString& aSearchBTName,
                                                          TMUT847BTPortListItems* aFoundDevicesList, bool aClearList)
{
    if (!aFoundDevicesList)
        return -1;
    const QList<TBluetoothSerialPortInfo> ports = FSources.Bluetooth->SerialPorts();
    // The devices of that name: the paired ones, then those known only through a port of theirs.
    QList<TBluetoothDeviceInfo> devices = FSources.Bluetooth->PairedDevices();
    // A device that is missing from the paired list but has a bound port is added once, because
    // each appended device is seen by the next comparison. Addresses are compared without regard
    // to case.
    for (const TBluetoothSerialPortInfo& port : ports) {
        const bool known = std::any_of(devices.cbegin(), devices.cend(), [&](const TBluetoothDeviceInfo& d) {
            return d.Address.compare(port.Address, Qt::CaseInsensitive) == 0;
        });
        if (!known && !port.Address.isEmpty())
            devices.append({port.Address, port.DeviceName});
    }
    bool first = true;
    for (const TBluetoothDeviceInfo& device : devices) {
        const QString address = BluetoothAddressToHex(device.Address);
        if (address.isEmpty() || !device.Name.contains(aSearchBTName))
            continue;
        // std::exchange yields true only for the first matching device, so the list is cleared
        // once, before that device is added, and the later ones stay.
        if (std::exchange(first, false) && aClearList)
            aFoundDevicesList->Clear();
        aFoundDevicesList->AddNewItem(device.Name, address, QString());
    }

    // Each port goes to the first entry of its device that has none yet, or to a copy of that entry.
    aFoundDevicesList->SetAllItemSelDelState(true);
    for (const TBluetoothSerialPortInfo& port : ports) {
        const QString address = BluetoothAddressToHex(port.Address);
        if (address.isEmpty())
            continue;
        // The count is fixed before the walk, so copies appended for this port are not visited.
        // With rfcomm0 and rfcomm1 bound to one modem, the first port fills the entry and the
        // second gets a copy of it.
        const Integer existing = aFoundDevicesList->Count();
        for (Integer i = 0; i < existing; ++i) {
            TMUT847BTPortListItem* entry = aFoundDevicesList->GetItem(i);
            if (entry->BTAssocBdAddr() != address)
                continue;
            if (entry->BTComPortName().isEmpty()) {
                entry->SetBTComPortName(port.PortName);
                // Entries that receive a port are kept. The ones still marked afterwards, devices
                // without any serial port among them, are removed below.
                entry->SetSelDel(false);
            } else {
                aFoundDevicesList->AddNewItem(entry->BTName(), address, port.PortName);
            }
            break;
        }
    }
    aFoundDevicesList->DelAllSelDelItem();
    return aFoundDevicesList->Count();
}

Integer TCommunicationPortList::FindBlueToothDevices(const QString& aSearchBTName,
                                                     TMUT847BTPortListItems* aFoundDevicesList, bool aClearList,
                                                     bool aSearchBLEDevicesEnabled)
{
    const Integer found = ScanBluetoothServicePorts(aSearchBTName, aFoundDevicesList, aClearList);
    if (found < 0 || !aSearchBLEDevicesEnabled)
        return found;
    // The Bluetooth LE search may clear the list only if the classic scan found nothing; otherwise
    // it would throw away the entries just found.
    const Integer bleFound = FindBLEDevicesByName(aSearchBTName, aFoundDevicesList, false, found == 0 && aClearList);
    if (bleFound > 0)
        return found + bleFound;
    // The failure code is passed on only if there is nothing else to show. Two classic modems with
    // a failed LE search give 2, none with a failed search gives -4, and two with one LE modem
    // give 3.
    if (bleFound < 0 && found == 0)
        return bleFound;
    return found;
}

Integer TCommunicationPortList::FindBLEDevicesByName(const QString& aSearchText, TMUT847BTPortListItems* aList,
                                                     bool aExactName, bool aClearList)
{
    if (!aList)
        return -1;
    aList->BeginUpdate();
    if (aClearList)
        aList->Clear();
    // -4 is returned if no discovery could be started, 0 or more is the number of matches. The
    // call waits for the end of the discovery while processing events.
    Integer result = -4;
    if (RefreshBLEDevices(true)) {
        result = 0;
        for (Integer i = 0; i < FBLECommPortListItems->Count(); ++i) {
            const TCommunicationPortListItem* ble = FBLECommPortListItems->GetItem(i);
            if (aExactName ? ble->BLEName() != aSearchText : !ble->BLEName().contains(aSearchText))
                continue;
            TMUT847BTPortListItem* entry = aList->Add();
            entry->SetBTName(ble->BLEName());
            // For Bluetooth LE entries the address field holds the device identifier; the module
            // type flag set below tells the two forms apart.
            entry->SetBTAssocBdAddr(ble->BLEIdentifier());
            entry->SetBLEModulType(true);
            ++result;
        }
    }
    aList->EndUpdate();
    return result;
}

void TCommunicationPortList::RefreshBlueToothPortInfos()
{
    // A snapshot with the Bluetooth part only, enough for the step it is passed to.
    TCPLSnapshot snapshot;
    snapshot.ReadBluetooth(*FSources.Bluetooth);
    BeginUpdate();
    RefreshBlueToothPortInfos(snapshot);
    EndUpdate();
}

void TCommunicationPortList::ReportBluetoothGaps(const TCPLSnapshot& aSnapshot)
{
    // Why the modems cannot be told by name: once, until the reason changes.
    if (aSnapshot.BTNamesReason != FLoggedBTNamesReason) {
        // Stored even when empty, so a reason that goes away and comes back is logged again.
        FLoggedBTNamesReason = aSnapshot.BTNamesReason;
        if (!FLoggedBTNamesReason.isEmpty())
            qWarning().noquote() << QStringLiteral("Port list: ") + FLoggedBTNamesReason
                                        + QStringLiteral(" Classic Bluetooth modems are not recognised.");
    }
    // A paired modem is reached only through a serial port bound to it, which takes the administrator here:
    // each modem without one is named once (again after it had one).
    const KnownModems::TKnownModemRow* row =
        KnownModems::Row(KnownModems::RowOfGroup(KnownModems::GroupClassicBluetooth));
    if (!row)
        return;
    const QString prefix = KnownModems::PatternPrefix(QString::fromUtf8(row->DescriptionPattern));
    QSet<QString> unbound;
    for (const TBluetoothDeviceInfo& device : aSnapshot.BTPaired) {
        if (!device.Name.contains(prefix))
            continue;
        // Matched by address, since the port list and the list of paired devices are separate
        // readings.
        const bool hasPort =
            std::any_of(aSnapshot.BTPorts.cbegin(), aSnapshot.BTPorts.cend(), [&](const TBluetoothSerialPortInfo& p) {
                return p.Address.compare(device.Address, Qt::CaseInsensitive) == 0;
            });
        if (hasPort)
            continue;
        unbound.insert(device.Address);
        if (FLoggedUnboundBTModems.contains(device.Address))
            continue;
        qWarning().noquote() << QStringLiteral("Port list: the Bluetooth modem \"%1\" (%2) is paired but has no serial "
                                               "port, so it is not offered. Bind one as administrator: rfcomm bind <n> "
                                               "%2 (n: a free number; the port is then rfcomm<n>).")
                                    .arg(device.Name, device.Address);
    }
    // The set is replaced, not added to. A modem that has a port now drops out of it and is
    // reported again if it loses that port later.
    FLoggedUnboundBTModems = unbound;
}

void TCommunicationPortList::RefreshBlueToothPortInfos(const TCPLSnapshot& aSnapshot)
{
    ReportBluetoothGaps(aSnapshot);
    // The helper port, a status test or a pairing pass still works with the present entries, so
    // they are not rebuilt under it; a later refresh catches up.
    if (!FtempComportBTPairSearch->IsCommandEngineIdle() || FSafetyTimer->Enabled() || IsModemTestProgress()
        || FRefreshBTPortOsszerendelesProgress)
        return;
    FMUT847BTPortListItems->Clear();
    const Integer rowIndex = KnownModems::RowOfGroup(KnownModems::GroupClassicBluetooth);
    const KnownModems::TKnownModemRow* row = KnownModems::Row(rowIndex);
    if (!row)
        return;
    const QString prefix = KnownModems::PatternPrefix(QString::fromUtf8(row->DescriptionPattern));
    const QString caption = QString::fromUtf8(row->Caption);
    const QString shortCaption = QString::fromUtf8(row->ShortCaption);
    // Only ports whose device name contains the modem's pattern are taken, so other Bluetooth
    // devices with a serial port stay plain entries.
    for (const TBluetoothSerialPortInfo& port : aSnapshot.BTPorts)
        if (port.DeviceName.contains(prefix))
            FMUT847BTPortListItems->AddNewItem(port.DeviceName, BluetoothAddressToHex(port.Address), port.PortName);

    FCommPortListItems->BeginUpdate();
    for (Integer i = 0; i < FMUT847BTPortListItems->Count(); ++i) {
        const TMUT847BTPortListItem* btPort = FMUT847BTPortListItems->GetItem(i);
        TCommunicationPortListItem* item = FCommPortListItems->FoundItemByComportNev(btPort->BTComPortName());
        // A port marked for removal is skipped: it was not found in this scan and is swept out
        // shortly.
        if (!item || item->Torlendo())
            continue;
        item->SetBluetoothModem(true);
        item->SetQelBTModem(true);
        item->SetTypeID(row->TypeID);
        item->SetSubTypeID(row->SubTypeID);
        item->SetHasMoreModemSettings(row->HasMoreModemSettings);
        item->SetDescriptionAndCaptionName(KnownModems::StripCaptionPlaceholders(caption));
        // The modem's status test runs after the pass, one port after the other, without blocking: a
        // Bluetooth link may take many seconds to come up.
        if (item->HasMoreModemSettings()) {
            // A held port gets no settings. A free one is queued by name for a test unless it has
            // been tested, is already queued, or automatic searching is off. The settings are
            // enabled only when that test succeeds.
            if (item->OutUsed())
                item->SetEnabledMoreModemSettings(false);
            else if (!item->Used() && !item->TestRefreshCompleted() && FAutoBTPairSearchEnabled
                     && !FModemTestQueue.contains(item->ComportNev()))
                FModemTestQueue.append(item->ComportNev());
        } else {
            item->SetEnabledMoreModemSettings(false);
        }
        item->SetDisabledModemDTRChanged(row->DisabledModemDTRChanged);
        item->SetCaption(KnownModems::BuildCaption(caption, item->ComportNev(), btPort->BTName()));
        item->SetAliasName(KnownModems::StripCaptionPlaceholders(caption) + QStringLiteral(" (") + btPort->BTName()
                           + QLatin1Char(')'));
        item->SetShortCaption(KnownModems::BuildShortCaption(shortCaption, item->ComportNev(), btPort->BTName()));
    }
    FCommPortListItems->EndUpdate();
    if (!FModemTestQueue.isEmpty() && !FModemTestWaiting) {
        BeginUpdate(); // closed when the last test has ended
        ModemTestNextStep();
    }
}

bool TCommunicationPortList::PrepareHelperPort(const QString& aPortName, Integer aSubTypeID)
{
    TMUT847ComPort* port = FtempComportBTPairSearch;
    // Closed first, because mode, port name and sub-type are set below for the next modem. A false
    // result tells the caller to leave the port unopened.
    if (port->Connected())
        port->Close();
    // Still busy with a command or search that the safety time-out gave up on: turned now, its late answer
    // would be taken for the next modem's.
    if (port->IsDeviceBusy() || port->FindBTModulProgressing())
        return false;
    // The port has talked to other modems before: a Bluetooth LE module's firmware read from one of them
    // would make it refuse the next modem's search, or send a classic modem's status command to a Bluetooth
    // LE link that does not exist.
    port->ForgetModemIdentity();
    // No sub-type brings a port in Bluetooth-serial mode back to USB-serial mode, so the mode goes first.
    const bool bluetoothPort = aSubTypeID == TMUT847ComPort::SubTypeBTSerial;
    port->CommandEngine()->SetCommunicationModeState(bluetoothPort ? muqCommMode_BTSerialPort
                                                                   : muqCommMode_USBSerialPort);
    // The name has to be set twice: on the port itself and in the settings of the command channel
    // chosen by the sub-type.
    port->SetPort(aPortName);
    port->SetDevSubTypeID(aSubTypeID);
    // The command set of the channel names the port itself, so that the command goes out on it.
    (bluetoothPort ? port->CommandEngineBTComPortSettings() : port->CommandEngineComPortSettings())->SetPort(aPortName);
    return true;
}

void TCommunicationPortList::ModemTestNextStep()
{
    TMUT847ComPort* port = FtempComportBTPairSearch;
    // Goes through the queue until one test has been sent and returns then; ModemTestCheck calls
    // this again when it has ended. Ports that cannot be tested are dealt with in the loop,
    // without waiting.
    while (!FModemTestQueue.isEmpty()) {
        FModemTestPort = FModemTestQueue.takeFirst();
        TCommunicationPortListItem* item = FCommPortListItems->FoundItemByComportNev(FModemTestPort);
        // The tests run one after the other on later turns of the event loop: a port that a network took
        // meanwhile, or that went, is not opened.
        if (!item || item->Used() || item->OutUsed())
            continue;
        DoProgress(prst_TestUSBModemIsQelmaroModem);
        try {
            const bool prepared = PrepareHelperPort(FModemTestPort, item->SubTypeID());
            // Read once the helper port has let go of its last modem (its own lock is no holder then): a port
            // held now is not tested, as one marked held.
            if (prepared && !PortFreeToOpen(FModemTestPort))
                continue;
            if (prepared)
                port->Open();
            if (port->Connected()) {
                // Set before the command is sent, so that an answer raised during the send is
                // already taken as this test's answer.
                FModemTestWaiting = true;
                FModemTestAnswered = false;
                // The second value names the owner of the shared timer: 1 for status tests, 2 for
                // pairing. A modem has 60 seconds to answer.
                StartSafetyTimer(60, 1);
                StartWaitProgress();
                port->SendReadStatusCmdToModem();
                return;
            }
        } catch (...) {
            LogSwallowedException("Port list: asking a port for the modem's status");
        }
        try {
            port->Close();
        } catch (...) {
            LogSwallowedException("Port list: closing the modem test port");
        }
        DoProgress(prst_QelmaroModemNotFound);
        // A port that could not be asked counts as tested, so it is not queued again at each
        // refresh but only after the test states have been reset.
        item->SetTestRefreshCompleted(true);
    }
    FModemTestPort.clear();
    // Closes the bracket that was opened when the queue was started.
    EndUpdate();
    if (FPairAfterModemTests) {
        // Cleared before the call, because EndRun takes this flag as a reason to keep the run
        // open.
        FPairAfterModemTests = false;
        RefreshBlueToothComportPairList();
    }
    // The run may have ended while the tests were going on. It is finished here, unless the
    // pairing just started has taken over that duty.
    if (FEndRunPending && !FRefreshBTPortOsszerendelesProgress)
        EndRun();
}

void TCommunicationPortList::ModemTestCheck()
{
    TMUT847ComPort* port = FtempComportBTPairSearch;
    // The command's own end (its success or error event) and then an idle port; the time-out ends the wait
    // whatever the port does.
    if (!FModemTestWaiting || !((FModemTestAnswered && !port->IsDeviceBusy()) || FSafetyTimerTimeOut))
        return;
    // Reset at once, so that further events of the same command, or a late time-out, find nothing
    // to do.
    FModemTestWaiting = false;
    StopWaitProgress();
    const bool timedOut = FSafetyTimerTimeOut;
    StopSafetyTimer(1);
    // Success needs three things: no time-out, a command sent without error, and a zero error in
    // the status that the modem returned.
    const bool ok =
        !timedOut && port->LastCommandSendError() == csErr_NoErrorCmdSuccessfull && port->ErrorAndStatus().Error == 0;
    try {
        port->Close();
    } catch (...) {
        LogSwallowedException("Port list: closing the modem test port after its answer");
    }
    // Looked up by name again, since the entry may have been removed or replaced while the modem
    // was being asked.
    if (TCommunicationPortListItem* item = FCommPortListItems->FoundItemByComportNev(FModemTestPort)) {
        if (ok)
            item->SetEnabledMoreModemSettings(true);
        item->SetTestRefreshCompleted(true);
    }
    DoProgress(ok ? prst_QelmaroModemFound : prst_QelmaroModemNotFound);
    ModemTestNextStep();
}

// ----- queries -----
namespace {
QString PortOf(const TCommunicationPortListItem* aItem)
{
    return aItem ? aItem->ComportNev() : QString();
}
} // namespace

QString TCommunicationPortList::GetFirstUnUsedComportName() const
{
    // The preferred port comes first, then a free modem if automatic selection is on, then the
    // first free port of any kind. The preferred port is taken even if a filter hides it, which
    // IsFree would refuse. An empty result means that nothing is free.
    if (!FDefaultComportNev.isEmpty()) {
        const TCommunicationPortListItem* item = FCommPortListItems->FoundItemByComportNev(FDefaultComportNev);
        if (item && !item->Used() && !item->OutUsed() && !item->Disabled())
            return item->ComportNev();
    }
    if (FAutoSelectQelModem)
        if (const TCommunicationPortListItem* item = FCommPortListItems->GetFirstUnUsedQelmaroModemItem())
            return item->ComportNev();
    return PortOf(FCommPortListItems->GetFirstUnUsedModemItem());
}

QString TCommunicationPortList::GetFirstUnUsedQelmaroModemComportName() const
{
    return PortOf(FCommPortListItems->GetFirstUnUsedQelmaroModemItem());
}

QString TCommunicationPortList::GetFirstUnUsedQelmaroBTModemComportName() const
{
    return PortOf(FCommPortListItems->GetFirstUnUsedQelmaroBTModemItem());
}

QString TCommunicationPortList::GetFirstUnUsedQelmaroBLEModemComportName() const
{
    return PortOf(FCommPortListItems->GetFirstUnUsedQelmaroBLEModemItem());
}

QString TCommunicationPortList::GetFirstUnUsedComportNameBySubTypeID(Integer aSubTypeID) const
{
    return PortOf(FCommPortListItems->GetFirstUnUsedModemItemBySubTypeID(aSubTypeID));
}

bool TCommunicationPortList::ComportNameIsUsed(const QString& aComportName) const
{
    const TCommunicationPortListItem* item = FCommPortListItems->FoundItemByComportNev(aComportName);
    return item && item->Used();
}

bool TCommunicationPortList::SetComportNameUsedState(const QString& aComportName, bool aUsedState)
{
    TCommunicationPortListItem* item = FCommPortListItems->FoundItemByComportNev(aComportName);
    if (!item)
        return false;
    // Sets the mark that the other methods read as "taken by this program"; the port itself is not
    // opened or closed. False means that no such entry exists.
    item->SetUsed(aUsedState);
    return true;
}

Integer TCommunicationPortList::GetSubTypeIDByComportName(const QString& aComportName) const
{
    const TCommunicationPortListItem* item = FCommPortListItems->FoundItemByComportNev(aComportName);
    // -2 says that the port is not in the list, while -1 comes from an entry without a known modem
    // sub-type.
    return item ? item->SubTypeID() : -2;
}

void TCommunicationPortList::SetDTRBlinking(const QString& aPortName, bool aBlinkDTROnOffState)
{
    TMUT847ComPort* port = FtempComportDTRBlink;
    // A port that cannot be opened or set just does not blink.
    try {
        // Stops any earlier blinking first. There is one port for this, so at most one modem
        // blinks, and switching off needs no port name.
        port->FlashingDTROff();
        if (!aBlinkDTROnOffState || aPortName.isEmpty())
            return;
        const TCommunicationPortListItem* item = FCommPortListItems->FoundItemByComportNev(aPortName);
        // Only USB modems of type 100 blink, and only while nobody holds the port, because
        // blinking has to open it.
        if (!item || !item->QelUSBModem() || item->TypeID() != 100 || !PortFreeToOpen(aPortName))
            return;
        port->FlashingDTROn(aPortName, DTRBlinkIntervalMs);
    } catch (...) {
        LogSwallowedException("Port list: blinking a modem's DTR");
    }
}

// ----- hot-plug -----
void TCommunicationPortList::DoDevicesChange(bool aArrived, const QString& aPortName, bool aTellDevices)
{
    if (FEventOnDeviceArriveOrRemove && aTellDevices) {
        FEventLinksList.Notify(
            aArrived ? &TCommPortListEventLink::OnDevicesArrived : &TCommPortListEventLink::OnDevicesRemoved, this);
        const TNotifyEvent& own = aArrived ? OnDevicesArrived : OnDevicesRemoved;
        if (own)
            own(this);
    }
    // The name is remembered even if the events are switched off, so it can still be asked for.
    if (aArrived)
        FLastArrivedDevPortName = aPortName;
    else
        FLastRemovedDevPortName = aPortName;
    if (!FEventOnDeviceArriveOrRemove)
        return;
    FEventLinksList.ForEach<TCommPortListEventLink>([&](TCommPortListEventLink* link) {
        const TCommListPortArriveRemoveEvent handler =
            aArrived ? link->OnDevicesPortArrived : link->OnDevicesPortRemove;
        if (handler)
            handler(this, aPortName);
    });
    const TCommListPortArriveRemoveEvent& own = aArrived ? OnDevicesPortArrived : OnDevicesPortRemoved;
    if (own)
        own(this, aPortName);
}

bool TCommunicationPortList::RefreshAfterDeviceChange()
{
    // The result says whether the general devices event may be sent. Without automatic refresh no
    // update is started and the event goes out as usual.
    if (!FAutoRefreshComportListDeviceArriveOrRemove)
        return true;
    // The update that runs holds the list: no refresh, and no devices notification either (the observers
    // hear the update's end).
    if (IsRefreshUpdateProgress())
        return false;
    // All options are off: holders of known ports are not tested again, a list not yet created is
    // not built, and no discovery starts. The call returns after the merge, so the observers told
    // next see the new list.
    RefreshComportListAndUSBModemToList(false, false, false, false, false);
    return true;
}

void TCommunicationPortList::DevicePortArrived(const QString& aPortName)
{
    const bool tellDevices = RefreshAfterDeviceChange();
    DoDevicesChange(true, aPortName, tellDevices);
}

void TCommunicationPortList::DevicePortRemoved(const QString& aPortName)
{
    // Removed directly, so the entry goes even if automatic refresh is off. A run in progress is
    // left alone, since it may be working on the same entries.
    if (!IsRefreshUpdateProgress())
        FCommPortListItems->DelItemByComportNev(aPortName);
    const bool tellDevices = RefreshAfterDeviceChange();
    DoDevicesChange(false, aPortName, tellDevices);
}

// ----- safety timer -----
void TCommunicationPortList::StartSafetyTimer(Integer aSeconds, Word aID)
{
    // A timer that is already running is left to its present owner, with its interval and number
    // unchanged.
    if (FSafetyTimer->Enabled())
        return;
    FSafetyTimer->SetInterval(Cardinal(aSeconds) * 1000);
    FSafetyTimerTimeOut = false;
    FSafetyTimer->SetEnabled(true);
    FSafetryTimerPrcID = aID;
}

void TCommunicationPortList::SafetyTimeOut()
{
    FSafetyTimer->SetEnabled(false);
    // Has to be set before the handlers are called: both of them read it to count the step as
    // failed, and ModemTestCheck would otherwise go on waiting.
    FSafetyTimerTimeOut = true;
    // A search or test that never ended counts as failed; its late end is ignored.
    if (FSafetryTimerPrcID == 2 && FPairSearch && FPairSearch->Waiting)
        PairFindEnd(false);
    else if (FSafetryTimerPrcID == 1)
        ModemTestCheck();
}

void TCommunicationPortList::StopSafetyTimer(Word aID)
{
    // A step can stop only the timer it started itself. The time-out flag is not reset here but at
    // the next start.
    if (aID == FSafetryTimerPrcID)
        FSafetyTimer->SetEnabled(false);
}

void TCommunicationPortList::StartWaitProgress()
{
    FWaitProgressTimer->SetEnabled(true);
}

void TCommunicationPortList::StopWaitProgress()
{
    FWaitProgressTimer->SetEnabled(false);
}

void TCommunicationPortList::WaitProgressTick()
{
    // prst_Wait repeats the last message, which shows that a long step is still alive. The timer
    // switches itself off once neither a test nor a search is waiting.
    if (FModemTestWaiting || (FPairSearch && FPairSearch->Waiting))
        DoProgress(prst_Wait);
    else
        StopWaitProgress();
}

// ----- the pairing pass -----
bool TCommunicationPortList::RefreshBlueToothComportPairList()
{
    // Tests and pairing share the helper port, so the request is noted and ModemTestNextStep takes
    // it up after the last test.
    if (IsModemTestProgress()) {
        FPairAfterModemTests = true;
        return false;
    }
    if (!FtempComportBTPairSearch->IsCommandEngineIdle() || FSafetyTimer->Enabled()
        || FRefreshBTPortOsszerendelesProgress)
        return false;
    BeginUpdate();
    // Both brackets stay open across event-loop turns until PairFinish closes them.
    FCommPortListItems->BeginUpdate();
    FRefreshBTPortOsszerendelesProgress = true;
    DoProgress(prst_SearchUSBAndBTPair);
    FPairSearch = std::make_unique<TPairSearch>();
    TCommunicationPortListItems* items = FCommPortListItems;
    for (Integer i = 0; i < items->Count(); ++i) {
        const TCommunicationPortListItem* item = items->GetItem(i);
        if (item->QelBTModem() && item->TypeID() == 101) {
            FPairSearch->Candidates.append(item->ComportNev());
            FPairSearch->CandidateSiblings.append(item->SiblingComportNev());
        }
    }
    if (!FPairSearch->Candidates.isEmpty()) {
        // A forced pass treats USB modems without a partner as new, because the loop below looks
        // only at new entries.
        if (FKenyszeritettPortOsszerendelesBe)
            for (Integer i = 0; i < items->Count(); ++i) {
                TCommunicationPortListItem* item = items->GetItem(i);
                if (!item->Torlendo() && !item->OutUsed() && item->QelUSBModem() && item->TypeID() == 100
                    && item->SiblingComportNev().isEmpty())
                    item->SetItemIsNew(true);
            }
        for (Integer i = 0; i < items->Count(); ++i) {
            TCommunicationPortListItem* item = items->GetItem(i);
            if (item->Torlendo() || item->OutUsed() || !item->ItemIsNew() || !item->SiblingComportNev().isEmpty())
                continue;
            // Looks for an entry that already names this port as its partner. When a port comes
            // back, a one-sided link with the right modem types is completed in both directions
            // without a search; a link from an entry of the wrong type is cleared.
            TCommunicationPortListItem* other = items->FoundItemBySiblingComportNev(item->ComportNev());
            if (item->QelBTModem() && item->TypeID() == 101) {
                if (other && !other->OutUsed()) {
                    if (other->QelUSBModem() && other->TypeID() == 100)
                        item->SetSiblingComportNev(other->ComportNev());
                    else
                        other->SetSiblingComportNev(QString());
                }
            } else if (item->QelUSBModem() && item->TypeID() == 100) {
                if (other && other->QelBTModem() && other->TypeID() == 101 && !other->OutUsed()) {
                    item->SetSiblingComportNev(other->ComportNev());
                    continue;
                }
                if (other && !other->OutUsed())
                    other->SetSiblingComportNev(QString());
                // The candidate's copied partner still names this USB port although no valid link
                // was found. It is cleared so that the search does not skip that candidate.
                for (QString& sibling : FPairSearch->CandidateSiblings)
                    if (sibling == item->ComportNev())
                        sibling.clear();
                FPairSearch->UsbPorts.append(item->ComportNev());
            }
        }
    }
    PairNextStep();
    // PairNextStep may already have finished the pass, for instance with no candidates or no USB
    // modem to search for, so the flag is read afterwards.
    return FRefreshBTPortOsszerendelesProgress;
}

// Starts the next search, or ends the pass when no search is left. Searches that cannot start are
// reported at once and the walk goes on.
void TCommunicationPortList::PairNextStep()
{
    TPairSearch& pass = *FPairSearch;
    TMUT847ComPort* port = FtempComportBTPairSearch;
    // Tries each USB modem against the candidates, one search at a time. With two modems and three
    // candidates that is six searches at most, and fewer once a pair is found, because a paired
    // candidate is skipped for the next modem.
    while (pass.UsbIndex < pass.UsbPorts.size()) {
        const QString usbPort = pass.UsbPorts[pass.UsbIndex];
        const TCommunicationPortListItem* usb = FCommPortListItems->FoundItemByComportNev(usbPort);
        if (!usb || usb->OutUsed() || pass.CandidateIndex >= pass.Candidates.size()) {
            ++pass.UsbIndex;
            pass.CandidateIndex = 0;
            continue;
        }
        const qsizetype candidate = pass.CandidateIndex++;
        DoProgress(prst_TestUSBAndBTPairIsOk);
        if (!pass.CandidateSiblings[candidate].isEmpty())
            continue;
        try {
            // The search opens the modem's USB port and, for the greeting, the candidate Bluetooth port: neither
            // while a network or another program holds it.
            const bool prepared = PrepareHelperPort(usbPort, usb->SubTypeID());
            // If the USB port itself is taken, the index jumps to the end, and the next turn of
            // the loop moves on to the next modem. If only the candidate's port is taken, just
            // that candidate is passed over.
            if (prepared && !PortFreeToOpen(usbPort))
                pass.CandidateIndex = pass.Candidates.size();
            else if (prepared && PortFreeToOpen(pass.Candidates[candidate]))
                port->Open();
            if (port->Connected() && port->SendFindBTModulCmdToModem(pass.Candidates[candidate])) {
                pass.Waiting = true;
                // Each search has 120 seconds; the number 2 marks the timer as belonging to
                // pairing.
                StartSafetyTimer(120, 2);
                StartWaitProgress();
                return;
            }
            port->Close();
        } catch (...) {
            LogSwallowedException("Port list: asking a modem for a Bluetooth pair");
            try {
                port->Close();
            } catch (...) {
                LogSwallowedException("Port list: closing the pair search port after its failure");
            }
            // The port failed: no further candidates for this modem.
            pass.CandidateIndex = pass.Candidates.size();
        }
        DoProgress(prst_USBAndBTPairNotOkNotFound);
    }
    PairFinish();
}

void TCommunicationPortList::PairFindEnd(bool aFound)
{
    // Both the port's event and the time-out lead here, and the first one wins. The second finds
    // no search waiting and is ignored.
    if (!FPairSearch || !FPairSearch->Waiting)
        return;
    TPairSearch& pass = *FPairSearch;
    pass.Waiting = false;
    StopWaitProgress();
    const bool timedOut = FSafetyTimerTimeOut;
    StopSafetyTimer(2);
    try {
        FtempComportBTPairSearch->Close();
    } catch (...) {
        LogSwallowedException("Port list: closing the pair search port");
    }
    const QString usbPort = pass.UsbPorts[pass.UsbIndex];
    // PairNextStep had already advanced the index when it sent this search.
    const qsizetype candidate = pass.CandidateIndex - 1;
    if (aFound && !timedOut) {
        const QString btPort = pass.Candidates[candidate];
        // The pair is recorded in the pass as well as in both entries. The entries may be gone by
        // now, so each is looked up and written on its own.
        pass.CandidateSiblings[candidate] = usbPort;
        if (TCommunicationPortListItem* usb = FCommPortListItems->FoundItemByComportNev(usbPort))
            usb->SetSiblingComportNev(btPort);
        if (TCommunicationPortListItem* bt = FCommPortListItems->FoundItemByComportNev(btPort))
            bt->SetSiblingComportNev(usbPort);
        DoProgress(prst_USBAndBTPairOkFound);
        ++pass.UsbIndex;
        pass.CandidateIndex = 0;
    } else {
        // The modem index stays, so the next step goes on with the next candidate for the same
        // modem.
        DoProgress(prst_USBAndBTPairNotOkNotFound);
    }
    PairNextStep();
}

void TCommunicationPortList::PairFinish()
{
    // The list's own bracket closes first, so its changes are out before the observers hear the
    // end of the update. The progress is reported while the outer bracket is still open.
    FCommPortListItems->EndUpdate();
    DoProgress(prst_SearchEndUSBAndBTPair);
    EndUpdate();
    // Destroys the state that PairNextStep and PairFindEnd refer to as pass, so this call has to
    // remain their last action on it.
    FPairSearch.reset();
    // Cleared before EndRun, which would otherwise see a pairing in progress and put itself off
    // again.
    FRefreshBTPortOsszerendelesProgress = false;
    if (FEndRunPending)
        EndRun();
}
