// The series layout of a markers window: one item per shown bit of the record, each with the settings of
// its axis (band) and of its stair line, and the byte and bit of the record it shows. A family's markers
// window fills the holder and builds its chart from it.
#pragma once

#include "platform/Classes.h"
#include "platform/ui/Graphics.h"

#include <QString>

// The axis (band) of one bit.
class TAxisSettings : public TPersistent
{
public:
    // Only from another TAxisSettings; any other source is refused.
    void Assign(TPersistent* Source) override;

    QString Name;
    QString Caption;
    TColor Color = clBlack;
    Integer AxisID = 0;
};

// The stair line of one bit.
class TSeriesSettings : public TPersistent
{
public:
    // Only from another TSeriesSettings; any other source is refused.
    void Assign(TPersistent* Source) override;

    QString Name;
    QString Title;
    TColor Color = TColor(255);
    Integer Width = 1;
    Integer SeriesID = 0;
};

class TSeriesAndAxisSettingsItem : public TCollectionItem
{
public:
    explicit TSeriesAndAxisSettingsItem(TCollection* Collection);
    ~TSeriesAndAxisSettingsItem() override;

    // Names the axis "Axis_<index>" and the series "Series_<index>" once the item stands in its collection.
    void AfterConstruction() override;
    // From another item: both settings, the byte and the bit.
    void Assign(TPersistent* Source) override;
    // "SeriesAndAxisSettingsItem_" and the index in two digits.
    QString GetDisplayName() const override;

    TAxisSettings* AxisSettings() const { return FAxisSettings.get(); }
    // Copies Value.
    void SetAxisSettings(TAxisSettings* Value) { FAxisSettings->Assign(Value); }
    TSeriesSettings* SeriesSettings() const { return FSeriesSettings.get(); }
    // Copies Value.
    void SetSeriesSettings(TSeriesSettings* Value) { FSeriesSettings->Assign(Value); }

    // The byte of the record.
    Byte ByteID() const { return FByteID; }
    void SetByteID(Byte Value) { FByteID = Value; }
    // The bit in that byte, 0 the least significant; a value above 7 is ignored.
    Byte BitID() const { return FBitID; }
    void SetBitID(Byte Value);

private:
    TOwnedPtr<TAxisSettings> FAxisSettings;
    TOwnedPtr<TSeriesSettings> FSeriesSettings;
    Byte FByteID = 0;
    Byte FBitID = 0;
};

class TSeriesAndAxisSettingsItems : public TCollection
{
public:
    explicit TSeriesAndAxisSettingsItems(TPersistent* AOwner);
    ~TSeriesAndAxisSettingsItems() override;

    TPersistent* GetOwner() override { return FOwner; }

    // Null outside 0 .. Count-1.
    TSeriesAndAxisSettingsItem* GetItem(int Index) const;
    TSeriesAndAxisSettingsItem* Items(int Index) const { return GetItem(Index); }
    // Copies Value into the item; nothing outside the range.
    void SetItem(int Index, TSeriesAndAxisSettingsItem* Value);
    TSeriesAndAxisSettingsItem* Add();
    // Adds, then moves the new item to Index; null (and nothing added) outside 0 .. Count.
    TSeriesAndAxisSettingsItem* Insert(int Index);
    // Nothing outside the range.
    void Delete(int Index);

private:
    TPersistent* FOwner = nullptr;
};

class TSeriesAndAxisSettingsHolder : public TComponent
{
public:
    explicit TSeriesAndAxisSettingsHolder(TComponent* AOwner);
    ~TSeriesAndAxisSettingsHolder() override;

    // From another holder: its items.
    void Assign(TPersistent* Source) override;

    TSeriesAndAxisSettingsItems* SeriesAndAxisSettings() const { return FItems.get(); }
    // Copies the items.
    void SetSeriesAndAxisSettings(TSeriesAndAxisSettingsItems* Value) { FItems->Assign(Value); }

private:
    TOwnedPtr<TSeriesAndAxisSettingsItems> FItems;
};
