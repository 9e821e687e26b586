/*
 * Holds the layout settings of a markers chart as a collection of items that own their axis and
 * series settings. Copying is by value throughout: the holder's Assign goes to the collection, and
 * an item's Assign copies the two settings objects and the byte and bit numbers. The collection
 * checks indexes itself and answers a wrong one with null or with no action.
 */
#include "trends/ui/SeriesAndAxisSettingsContainer.h"

#include "platform/SysUtils.h"

void TAxisSettings::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TAxisSettings*>(Source);
    // A null source or one of another type ends here too, and the base class decides what happens
    // to it.
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    Name = source->Name;
    Caption = source->Caption;
    Color = source->Color;
    AxisID = source->AxisID;
}

void TSeriesSettings::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TSeriesSettings*>(Source);
    if (!source) {
        TPersistent::Assign(Source);
        return;
    }
    Name = source->Name;
    Title = source->Title;
    Color = source->Color;
    Width = source->Width;
    SeriesID = source->SeriesID;
}

// ---------------------------------------------------------------------------------------------------------

TSeriesAndAxisSettingsItem::TSeriesAndAxisSettingsItem(TCollection* Collection)
    : TCollectionItem(Collection), FAxisSettings(CreateOwned<TAxisSettings>()),
      FSeriesSettings(CreateOwned<TSeriesSettings>())
{
}

TSeriesAndAxisSettingsItem::~TSeriesAndAxisSettingsItem() = default;

void TSeriesAndAxisSettingsItem::AfterConstruction()
{
    TCollectionItem::AfterConstruction();
    const int index = Index();
    // The index is known once the item stands in the collection, which is why the constructor
    // cannot do this. The third item has index 2 and gets "Axis_2" and "Series_2". Nothing here
    // renames the items when they move later, so a name is no proof of a position.
    FAxisSettings->Name = QStringLiteral("Axis_%1").arg(index);
    FSeriesSettings->Name = QStringLiteral("Series_%1").arg(index);
    FSeriesSettings->Width = 1;
    FSeriesSettings->Color = TColor(255);
}

void TSeriesAndAxisSettingsItem::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TSeriesAndAxisSettingsItem*>(Source);
    if (!source) {
        TCollectionItem::Assign(Source);
        return;
    }
    // The contents are copied into this item's own objects, so pointers handed out by AxisSettings
    // and SeriesSettings stay valid. The source's names come along as well.
    FAxisSettings->Assign(source->FAxisSettings.get());
    FSeriesSettings->Assign(source->FSeriesSettings.get());
    FByteID = source->FByteID;
    FBitID = source->FBitID;
}

QString TSeriesAndAxisSettingsItem::GetDisplayName() const
{
    // This is worked out from the present index at each call, unlike the stored names: index 3
    // gives "SeriesAndAxisSettingsItem_03".
    return QStringLiteral("SeriesAndAxisSettingsItem_") + Format(QStringLiteral("%0.2d"), {Index()});
}

void TSeriesAndAxisSettingsItem::SetBitID(Byte Value)
{
    // A byte has the bits 0 to 7; for 8 and above the bit set before stays.
    if (Value <= 7)
        FBitID = Value;
}

// ---------------------------------------------------------------------------------------------------------

TSeriesAndAxisSettingsItems::TSeriesAndAxisSettingsItems(TPersistent* AOwner)
    : TCollection(TCollectionItemClass::Of<TSeriesAndAxisSettingsItem>()), FOwner(AOwner)
{
}

TSeriesAndAxisSettingsItems::~TSeriesAndAxisSettingsItems() = default;

TSeriesAndAxisSettingsItem* TSeriesAndAxisSettingsItems::GetItem(int Index) const
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    // The cast holds because the constructor gives the collection TSeriesAndAxisSettingsItem as
    // its item class.
    return static_cast<TSeriesAndAxisSettingsItem*>(TCollection::GetItem(Index));
}

void TSeriesAndAxisSettingsItems::SetItem(int Index, TSeriesAndAxisSettingsItem* Value)
{
    if (TSeriesAndAxisSettingsItem* item = GetItem(Index))
        item->Assign(Value);
}

TSeriesAndAxisSettingsItem* TSeriesAndAxisSettingsItems::Add()
{
    return static_cast<TSeriesAndAxisSettingsItem*>(TCollection::Add());
}

TSeriesAndAxisSettingsItem* TSeriesAndAxisSettingsItems::Insert(int Index)
{
    // Index equal to Count() is allowed and appends: with three items, 3 is valid and 4 gives
    // null.
    if (Index < 0 || Index > Count())
        return nullptr;
    return static_cast<TSeriesAndAxisSettingsItem*>(TCollection::Insert(Index));
}

void TSeriesAndAxisSettingsItems::Delete(int Index)
{
    if (Index >= 0 && Index < Count())
        TCollection::Delete(Index);
}

// ---------------------------------------------------------------------------------------------------------

TSeriesAndAxisSettingsHolder::TSeriesAndAxisSettingsHolder(TComponent* AOwner)
    : TComponent(AOwner), FItems(CreateOwned<TSeriesAndAxisSettingsItems>(this))
{
}

TSeriesAndAxisSettingsHolder::~TSeriesAndAxisSettingsHolder() = default;

void TSeriesAndAxisSettingsHolder::Assign(TPersistent* Source)
{
    auto* source = dynamic_cast<TSeriesAndAxisSettingsHolder*>(Source);
    if (!source) {
        TComponent::Assign(Source);
        return;
    }
    FItems->Assign(source->FItems.get());
}
