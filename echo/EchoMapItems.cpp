/*
 * Holds a table of echo curve points, each with a distance, an amplitude, an AD value and a flag,
 * on top of a shared point map template. The shorter add and insert forms supply default units and
 * AD value, then end in one full form that fills the new row inside an update scope. A map can
 * also point at one sibling map, and the target lists the maps that point at it, so a map being
 * destroyed can clear those pointers. Changes in the owned window info are reported as changes of
 * the map itself.
 */
#include "echo/EchoMapItems.h"

#include "echo/EchoPointMapImpl.h"

// The template is instantiated explicitly for this row type, which needs its member bodies from
// the Impl header included above.
template class TEchoPointMap<TEchoMapItem, TEchoMapItemsEventLinks>;

// ---------------------------------------------------------------------------------------------------------
// TEchoMapItem

void TEchoMapItem::InitValues()
{
    TEchoMapPointItem::InitValues();
    FNegativ = false;
}

void TEchoMapItem::SetNegativ(bool Value)
{
    if (Value == FNegativ)
        return;
    FNegativ = Value;
    Changed(false);
}

void TEchoMapItem::AssignTo(TPersistent* Dest)
{
    // The flag is copied only into a row of this type and written straight to the field; the base
    // call below runs for whatever destination was given.
    if (auto* dest = dynamic_cast<TEchoMapItem*>(Dest))
        dest->FNegativ = FNegativ;
    TEchoMapPointItem::AssignTo(Dest);
}

// ---------------------------------------------------------------------------------------------------------
// TEchoMapItems

TEchoMapItems::TEchoMapItems(TPersistent* AOwner) : TEchoPointMap(AOwner)
{
    FEchoMapWinInfo = CreateOwned<TEchoMapWinInfo>(this);
    FEchoMapWinInfo->OnChanged = [this](TObject*) { ReportChanged(); };
}

TEchoMapItems::~TEchoMapItems()
{
    // After BeforeDestruction has run the sibling is already null, so this returns at once.
    SetSiblingEchoMapItems(nullptr);
    for (TEchoMapItems* referrer : std::vector<TEchoMapItems*>(FReferrers))
        referrer->Forget(this);
}

void TEchoMapItems::BeforeDestruction()
{
    // Must be set before unlinking, or SetSiblingEchoMapItems would report a change from a map
    // that is being torn down.
    FDestroying = true;
    SetSiblingEchoMapItems(nullptr);
    for (TEchoMapItems* referrer : std::vector<TEchoMapItems*>(FReferrers))
        referrer->Forget(this);
    TEchoPointMap::BeforeDestruction();
}

void TEchoMapItems::Forget(TEchoMapItems* aMap)
{
    // The pointer is cleared only if it still names the given map, so a repeated call does
    // nothing. No change is reported.
    if (FSiblingEchoMapItems == aMap)
        FSiblingEchoMapItems = nullptr;
}

void TEchoMapItems::SetSiblingEchoMapItems(TEchoMapItems* Value)
{
    if (Value == FSiblingEchoMapItems)
        return;
    // Both sides of the link move together: when A switches from B to C, A leaves B's referrers
    // before its pointer is overwritten, then joins C's. A stale entry would make B call Forget on
    // a map that may be gone.
    if (FSiblingEchoMapItems) {
        auto& list = FSiblingEchoMapItems->FReferrers;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    FSiblingEchoMapItems = Value;
    if (Value)
        Value->FReferrers.push_back(this);
    if (!FDestroying)
        ReportChanged();
}

void TEchoMapItems::SetEchoMapWinInfo(TEchoMapWinInfo* Value)
{
    // The settings are copied into the owned object and the caller's object is not adopted; null
    // is ignored.
    if (Value && Value != FEchoMapWinInfo.get())
        FEchoMapWinInfo->Assign(Value);
}

TEchoMapItem* TEchoMapItems::AddNewItem(double aDistValue, Byte aDistValueUnitCode, double aAmplValue,
                                        Byte aAmplValueUnitCode)
{
    return AddNewItem(aDistValue, QString(), aDistValueUnitCode, aAmplValue, QString(), aAmplValueUnitCode, 0);
}

TEchoMapItem* TEchoMapItems::AddNewItem(double aDistValue, const QString& aDistValueUnitStr, double aAmplValue,
                                        const QString& aAmplValueUnitStr)
{
    return AddNewItem(aDistValue, aDistValueUnitStr, 0, aAmplValue, aAmplValueUnitStr, 0, 0);
}

TEchoMapItem* TEchoMapItems::AddNewItem(double aDistValue, const QString& aDistValueUnitStr, Byte aDistValueUnitCode,
                                        double aAmplValue, const QString& aAmplValueUnitStr, Byte aAmplValueUnitCode,
                                        Word aADValue)
{
    TEchoMapItem* item = Add();
    // The scope lasts until the return, so all the values filled in belong to one update of the
    // row.
    TUpdateScope<TEchoMapItem> scope(item);
    FillPoint(item, aDistValue, aDistValueUnitStr, aDistValueUnitCode, aAmplValue, aAmplValueUnitStr,
              aAmplValueUnitCode, aADValue);
    return item;
}

TEchoMapItem* TEchoMapItems::AddNewItem(double aDistValue, double aAmplValue)
{
    // The list-wide units are read as arguments, before the new row exists.
    return AddNewItem(aDistValue, DistUnitStr(), DistUnitCode(), aAmplValue, AmplUnitStr(), AmplUnitCode(), 0);
}

TEchoMapItem* TEchoMapItems::AddNewItem(Word aADValue, double aDistValue, double aAmplValue)
{
    return AddNewItem(aDistValue, DistUnitStr(), DistUnitCode(), aAmplValue, AmplUnitStr(), AmplUnitCode(), aADValue);
}

TEchoMapItem* TEchoMapItems::InsertNewItem(int aIndex, double aDistValue, const QString& aDistValueUnitStr,
                                           Byte aDistValueUnitCode, double aAmplValue, const QString& aAmplValueUnitStr,
                                           Byte aAmplValueUnitCode, Word aADValue)
{
    TEchoMapItem* item = Insert(aIndex);
    TUpdateScope<TEchoMapItem> scope(item);
    FillPoint(item, aDistValue, aDistValueUnitStr, aDistValueUnitCode, aAmplValue, aAmplValueUnitStr,
              aAmplValueUnitCode, aADValue);
    return item;
}

TEchoMapItem* TEchoMapItems::InsertNewItem(int aIndex, double aDistValue, double aAmplValue)
{
    return InsertNewItem(aIndex, aDistValue, DistUnitStr(), DistUnitCode(), aAmplValue, AmplUnitStr(), AmplUnitCode(),
                         0);
}

TEchoMapItem* TEchoMapItems::InsertNewItem(int aIndex, Word aADValue, double aDistValue, double aAmplValue)
{
    return InsertNewItem(aIndex, aDistValue, DistUnitStr(), DistUnitCode(), aAmplValue, AmplUnitStr(), AmplUnitCode(),
                         aADValue);
}

void TEchoMapItems::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TEchoMapItems*>(Source);
    if (!source) {
        TEchoPointMap::Assign(Source);
        return;
    }
    // Without this exit, Clear would empty the source before its rows were copied.
    if (source == this)
        return;
    TUpdateScope<TBaseItems> scope(this);
    Clear();
    AssignMapSettings(*source);
    // A source whose sibling is this map would make the map its own sibling, so the link becomes
    // null in that case.
    SetSiblingEchoMapItems(source->FSiblingEchoMapItems == this ? nullptr : source->FSiblingEchoMapItems);
    FEchoMapWinInfo->Assign(source->FEchoMapWinInfo.get());
    for (int i = 0; i < source->Count(); ++i)
        AddFromOtherItem(source->GetItem(i));
    // Set even when the source has no rows.
    FModified = true;
}
