#include "transport/CommPortListHolder.h"

#include "platform/PortSources.h"

namespace {

const QLatin1String ComportNamePlaceholder("%ComportName%");
const QLatin1String BTNamePlaceholder("%BTName%");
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
    return !Item->Used() && !Item->OutUsed() && !Item->Disabled() && Item->Visible();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
void TCommunicationPortListItem::InitValues()
{
    TBaseItem::InitValues();
    FCaption.clear();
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
}

TCommunicationPortListItem* TCommunicationPortListItem::SiblingItem() const
{
    if (FSiblingComportNev.isEmpty())
        return nullptr;
    auto* items = dynamic_cast<TCommunicationPortListItems*>(Collection());
    return items ? items->FoundItemByComportNev(FSiblingComportNev) : nullptr;
}

void TCommunicationPortListItem::Assign(TPersistent* Source)
{
    auto* s = dynamic_cast<TCommunicationPortListItem*>(Source);
    if (!s)
        AssignError(Source);
    if (s == this)
        return;
    FCaption = s->FCaption;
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
    if (!UpdateInProgress() && OnChanged)
        OnChanged(this);
}

template <class Pred>
TCommunicationPortListItem* TCommunicationPortListItems::FirstWhere(Pred Predicate) const
{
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
    if (aComportNev.isEmpty() || aCaptionStr.isEmpty() || FoundItemByComportNev(aComportNev))
        return nullptr;
    TCommunicationPortListItem* item = Add();
    try {
        item->SetComportNev(aComportNev);
        if (aCaptionStr.contains(QLatin1String("\\Device\\Serial"))) {
            item->SetCaption(aComportNev + QStringLiteral(" [serial port]"));
            item->SetRealComport(true);
        } else {
            item->SetCaption(aComportNev + QStringLiteral(" [") + aCaptionStr + QLatin1Char(']'));
        }
        if (aCaptionStr.contains(QLatin1String("\\Device\\BthModem")))
            item->SetBluetoothModem(true);
        item->SetShortCaption(aShortCaptionStr);
    } catch (...) {
        Delete(item->Index());
        return nullptr;
    }
    return item;
}

TCommunicationPortListItem* TCommunicationPortListItems::AddNewItem(const TPortInfo& aPort,
                                                                    const QString& aShortCaptionStr)
{
    QString captionText;
    switch (aPort.Kind) {
    case pkSerial:
        captionText = QStringLiteral("serial port");
        break;
    case pkUsbSerial:
    case pkUsbAcm:
        captionText = aPort.Description.isEmpty() ? QStringLiteral("USB serial port") : aPort.Description;
        break;
    case pkBluetooth:
        captionText = QStringLiteral("Bluetooth serial port");
        break;
    case pkExtra:
        captionText = QStringLiteral("extra port");
        break;
    }
    TCommunicationPortListItem* item = AddNewItem(aPort.Name, captionText, aShortCaptionStr);
    if (!item)
        return nullptr;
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
    if (aComportNev.isEmpty())
        return nullptr;
    return FirstWhere([&](const TCommunicationPortListItem* item) { return item->SiblingComportNev() == aComportNev; });
}

TCommunicationPortListItem* TCommunicationPortListItems::FoundUsedItemByComportNev(const QString& aComportNev) const
{
    return FirstWhere([&](const TCommunicationPortListItem* item) {
        return item->Used() && item->ComportNev() == aComportNev;
    });
}

TCommunicationPortListItem* TCommunicationPortListItems::FoundItemByBLEIdentifier(const QString& aIDValue) const
{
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
    for (Integer i = 0; i < Count(); ++i)
        if (GetItem(i)->BTName() == aBTName)
            return GetItem(i);
    return nullptr;
}

TMUT847BTPortListItem* TMUT847BTPortListItems::FindItemByBTAssocBdAddr(const QString& aBTAssocBdAddr) const
{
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

const TKnownModemRow Rows[RowCount] = {
    {0x0403, 0x6001, 0, "USB <-> Serial", "HART-USB MODEM", "%ComportName%HART-USB MODEM", false, false, 0, -1},
    {0x0403, 0x6001, 5, "HART-USB/RS485 MODEM", "Qelmaro MUV-926 HART-USB/RS485 MODEM", "%ComportName%MUV-926",
     false, false, 1, -1},
    {0x0403, 0x6001, 5, "HART-USB/RS485 MODEM Ex", "Qelmaro MUV-926 Ex HART-USB/RS485 MODEM",
     "%ComportName%MUV-926 Ex", false, false, 1, -1},
    {0x0403, 0x6001, 5, "MUT847-0\\!", "Qelmaro MUT-847-0 HART-USB MODEM", "%ComportName%MUT-847", true, false, 100,
     0},
    {0x0403, 0x6001, 5, "MUT847-1\\!", "Qelmaro MUT-847-1 HART-USB MODEM With PS", "%ComportName%MUT-847", true, true,
     100, 1},
    {0x0403, 0x6001, 5, "MUT847-2\\!", "Qelmaro MUT-847-2 HART-USB/Bluetooth MODEM With PS", "%ComportName%MUT-847",
     true, true, 100, 2},
    {0x0403, 0x6001, 5, "MUT847-3\\!", "Qelmaro MUT-847-3 HART-USB MODEM With PS & Prog. Intf.",
     "%ComportName%MUT-847", true, true, 100, 3},
    {0x0403, 0x6001, 5, "MUT847-4\\!", "Qelmaro MUT-847-4 HART-USB/Bluetooth MODEM With PS & Prog. Intf.",
     "%ComportName%MUT-847", true, true, 100, 4},
    {0x0000, 0x0000, 1000, "MUT847-BT\\!", "Qelmaro MUT-847-BT %BTName%HART-Bluetooth MODEM",
     "%ComportName%MUT-847-BT", true, true, 101, 2000},
    {0x0000, 0x0000, 2000, "MUT847\\!", "Qelmaro MUT-847-BT %BTName%HART-Bluetooth MODEM", "%ComportName%MUT-847-BT",
     true, true, 200, 2001},
    {0x0403, 0x6001, 5, "HART-USB/RS485 MODEM QJ", "HART-USB/RS485 MODEM", "%ComportName%HART-USB/RS485 MODEM", false,
     false, 1, -1},
    {0x0403, 0x6001, 5, "HART-USB/RS485 MODEM Ex QJ", "HART-USB/RS485 MODEM Ex",
     "%ComportName%HART-USB/RS485 MODEM Ex", false, false, 1, -1},
    {0x0403, 0x6001, 5, "ZQM-70-0\\!", "Pelmor ZQM-7 USB HART MODEM", "%ComportName%ZQM-70", true, false, 100, 0},
    {0x0403, 0x6001, 5, "ZQM-77-1\\!", "Pelmor ZQM-7 USB HART MODEM With PS", "%ComportName%ZQM-77", true, true, 100,
     1},
};

Integer RowOfGroup(Word aGroup)
{
    for (Integer i = 0; i < RowCount; ++i)
        if (Rows[i].VID == 0 && Rows[i].PID == 0 && Rows[i].ChipTypeOrGroup == aGroup)
            return i;
    return -1;
}

const TKnownModemRow* Row(Integer aIndex)
{
    return aIndex >= 0 && aIndex < RowCount ? &Rows[aIndex] : nullptr;
}

bool FindKnownModem(Word aVID, Word aPID, const QString& aDescription, Integer aChipType, QString& aCaption,
                    Integer& aIndex)
{
    for (Integer i = 0; i < RowCount; ++i) {
        const TKnownModemRow& row = Rows[i];
        if (row.VID == aVID && row.PID == aPID && DescriptionMatches(QString::fromUtf8(row.DescriptionPattern), aDescription)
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
    return RemoveFirst(RemoveFirst(aTemplate, ComportNamePlaceholder), BTNamePlaceholder);
}

QString BuildShortCaption(const QString& aTemplate, const QString& aPort, const QString& aExtra)
{
    const QString extra = aExtra.isEmpty() ? QString() : QStringLiteral(" (") + aExtra + QLatin1Char(')');
    if (!aTemplate.contains(ComportNamePlaceholder))
        return aTemplate + extra;
    return aPort + QStringLiteral(" [") + RemoveFirst(aTemplate, ComportNamePlaceholder) + extra + QLatin1Char(']');
}

QString BuildCaption(const QString& aTemplate, const QString& aPort, const QString& aBTName)
{
    QString text = aTemplate;
    const qsizetype at = text.indexOf(BTNamePlaceholder);
    if (at >= 0)
        text.replace(at, BTNamePlaceholder.size(),
                     aBTName.isEmpty() ? QString() : QStringLiteral("(") + aBTName + QStringLiteral(") "));
    return aPort + QStringLiteral(" [") + text + QLatin1Char(']');
}

QString BuildCaptionForPort(const QString& aTemplate, const QString& aPort, const TMUT847BTPortListItems* aBTPorts)
{
    const TMUT847BTPortListItem* btPort = aBTPorts ? aBTPorts->FindItemByBTComportName(aPort) : nullptr;
    return BuildCaption(aTemplate, aPort, btPort ? btPort->BTName() : QString());
}

void WriteModemFields(TCommunicationPortListItem* aItem, Integer aRowIndex, const QString& aPort,
                      const TMUT847BTPortListItems* aBTPorts)
{
    const TKnownModemRow* row = Row(aRowIndex);
    if (!aItem || !row)
        return;
    const QString caption = QString::fromUtf8(row->Caption);
    aItem->BeginUpdate();
    aItem->SetQelUSBModem(true);
    aItem->SetDisabledModemDTRChanged(row->DisabledModemDTRChanged);
    aItem->SetHasMoreModemSettings(row->HasMoreModemSettings);
    aItem->SetDescriptionAndCaptionName(StripCaptionPlaceholders(caption));
    aItem->SetEnabledMoreModemSettings(true);
    aItem->SetTypeID(row->TypeID);
    aItem->SetSubTypeID(row->SubTypeID);
    aItem->SetShortCaption(BuildShortCaption(QString::fromUtf8(row->ShortCaption), aPort, QString()));
    if (!caption.isEmpty()) {
        aItem->SetCaption(BuildCaptionForPort(caption, aPort, aBTPorts));
        aItem->SetAliasName(StripCaptionPlaceholders(caption));
    }
    aItem->EndUpdate();
}

} // namespace KnownModems
