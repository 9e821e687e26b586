#include "trends/ArchiveSettings.h"

namespace {

constexpr QStringView DecimalSeparatorChars = u",.;";
constexpr QStringView ListItemSeparatorChars = u",.;\\/:";

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TMappingDataFieldsItem

void TMappingDataFieldsItem::Changed()
{
    if (FMapping)
        FMapping->ItemChanged(this);
}

void TMappingDataFieldsItem::SetFieldName(const QString& Value)
{
    if (Value == FFieldName)
        return;
    FFieldName = Value;
    Changed();
}

bool TMappingDataFieldsItem::SetFieldValue(const QString& Value)
{
    if (Value == FFieldValue)
        return true;
    if (FMapping && !FMapping->FieldTextIsOk(Value))
        return false;
    FFieldValue = Value;
    Changed();
    return true;
}

bool TMappingDataFieldsItem::SetMeasureUnit(const QString& Value)
{
    if (Value == FMeasureUnit)
        return true;
    if (FMapping && !FMapping->FieldTextIsOk(Value))
        return false;
    FMeasureUnit = Value;
    Changed();
    return true;
}

void TMappingDataFieldsItem::SetActive(bool Value)
{
    if (Value == FActive)
        return;
    FActive = Value;
    Changed();
}

void TMappingDataFieldsItem::SetSeriesName(const QString& Value)
{
    if (Value == FSeriesName)
        return;
    FSeriesName = Value;
    Changed();
}

// ---------------------------------------------------------------------------------------------------------
// TDataFieldsMapping

TDataFieldsMapping::~TDataFieldsMapping()
{
    // Observers that show the fields let go of them now.
    FLinks.Notify<TBaseEventLink>(&TBaseEventLink::OnBeforeDestroy, this);
    for (TMappingDataFieldsItem* item : FItems)
        Free(item);
}

TMappingDataFieldsItem* TDataFieldsMapping::AddItem()
{
    auto* item = Create<TMappingDataFieldsItem>(this);
    FItems.push_back(item);
    item->SetIndexID(Count());
    FLinks.ForEach<TDataFieldItemLinks>([&](TDataFieldItemLinks* link) {
        const auto handler = link->OnAddItem;
        if (handler)
            handler(this, item);
    });
    return item;
}

bool TDataFieldsMapping::DelItem(int item_index)
{
    if (item_index < 0 || item_index >= Count())
        return false;
    TMappingDataFieldsItem* item = FItems[item_index];
    const int indexID = item->IndexID();
    const QString fieldName = item->FieldName();
    FItems.erase(FItems.begin() + item_index);
    Free(item);
    FLinks.ForEach<TDataFieldItemLinks>([&](TDataFieldItemLinks* link) {
        const auto handler = link->OnDelItem;
        if (handler)
            handler(this, indexID, fieldName);
    });
    return true;
}

void TDataFieldsMapping::DelAllItem()
{
    while (Count() > 0)
        DelItem(0);
}

TMappingDataFieldsItem* TDataFieldsMapping::GetItem(int item_index) const
{
    if (item_index < 0 || item_index >= Count())
        return nullptr;
    return FItems[item_index];
}

void TDataFieldsMapping::SetAllActive()
{
    for (TMappingDataFieldsItem* item : std::vector(FItems))
        item->SetActive(true);
}

void TDataFieldsMapping::SetAllInActive()
{
    for (TMappingDataFieldsItem* item : std::vector(FItems))
        item->SetActive(false);
}

void TDataFieldsMapping::SetAllInvert()
{
    for (TMappingDataFieldsItem* item : std::vector(FItems))
        item->SetActive(!item->Active());
}

TMappingDataFieldsItem* TDataFieldsMapping::GetItemByFieldName(const QString& FieldName) const
{
    if (FieldName.isEmpty())
        return nullptr;
    for (TMappingDataFieldsItem* item : FItems)
        if (item->FieldName() == FieldName)
            return item;
    return nullptr;
}

TMappingDataFieldsItem* TDataFieldsMapping::GetItemBySeriesName(const QString& aSeriesName) const
{
    for (TMappingDataFieldsItem* item : FItems)
        if (item->SeriesName() == aSeriesName)
            return item;
    return nullptr;
}

bool TDataFieldsMapping::FieldTextIsOk(const QString& Text) const
{
    return !FCSVSettings || !Text.contains(FCSVSettings->ListItemSeparator());
}

bool TDataFieldsMapping::NoFieldTextContains(QChar C) const
{
    for (const TMappingDataFieldsItem* item : FItems)
        if (item->FieldValue().contains(C) || item->MeasureUnit().contains(C))
            return false;
    return true;
}

void TDataFieldsMapping::ItemChanged(TMappingDataFieldsItem* Item)
{
    FLinks.ForEach<TDataFieldItemLinks>([&](TDataFieldItemLinks* link) {
        const auto handler = link->OnChangedItem;
        if (handler)
            handler(this, Item);
    });
}

// ---------------------------------------------------------------------------------------------------------
// TCSV_FileSettings

void TCSV_FileSettings::AfterConstruction()
{
    TMyLocalSettingsInfo::AfterConstruction(); // the user's locale values
    SetLocalSettingsMode(LSMode_Manual);
    // A locale whose list separator equals its decimal separator would make the archive unreadable; the
    // list separator then takes the other one of the two usual choices.
    if (ListItemSeparator() == DecimalSeparator()) {
        const QChar other = DecimalSeparator() == QLatin1Char(';') ? QLatin1Char(',') : QLatin1Char(';');
        SetSeparators(DecimalSeparator(), other);
    }
}

bool TCSV_FileSettings::SeparatorCharIsOk(QChar C, QStringView Allowed) const
{
    return CharInCharSet(C, Allowed);
}

bool TCSV_FileSettings::CheckDecimalSeparatorIsOk(QChar aNewSeparator) const
{
    if (FSettingPair) // the pair as a whole has been checked
        return SeparatorCharIsOk(aNewSeparator, DecimalSeparatorChars);
    return CheckSeparatorPairIsOk(aNewSeparator, ListItemSeparator());
}

bool TCSV_FileSettings::CheckListItemSeparatorIsOk(QChar aNewSeparator) const
{
    if (FSettingPair)
        return SeparatorCharIsOk(aNewSeparator, ListItemSeparatorChars);
    return CheckSeparatorPairIsOk(DecimalSeparator(), aNewSeparator);
}

bool TCSV_FileSettings::CheckSeparatorPairIsOk(QChar aDecimalSeparator, QChar aListItemSeparator) const
{
    return SeparatorCharIsOk(aDecimalSeparator, DecimalSeparatorChars)
           && SeparatorCharIsOk(aListItemSeparator, ListItemSeparatorChars) && aDecimalSeparator != aListItemSeparator
           && (!FMapping || FMapping->NoFieldTextContains(aListItemSeparator));
}

bool TCSV_FileSettings::SetSeparators(QChar aDecimalSeparator, QChar aListItemSeparator)
{
    if (LocalSettingsMode() != LSMode_Manual || !CheckSeparatorPairIsOk(aDecimalSeparator, aListItemSeparator))
        return false;
    if (aDecimalSeparator == DecimalSeparator() && aListItemSeparator == ListItemSeparator())
        return true;
    // The single setters would refuse the first half of a swap of the two; the pair was checked whole.
    FSettingPair = true;
    SetDecimalSeparator(aDecimalSeparator);
    SetListItemSeparator(aListItemSeparator);
    FSettingPair = false;
    return DecimalSeparator() == aDecimalSeparator && ListItemSeparator() == aListItemSeparator;
}

// ---------------------------------------------------------------------------------------------------------
// TArchiveSettings

TArchiveSettings::TArchiveSettings(TComponent* AOwner) : TComponent(AOwner) {}

TArchiveSettings::~TArchiveSettings()
{
    // The CSV settings are freed after this body, with the owned components.
    if (FCSV_FileSettings)
        FCSV_FileSettings->SetMapping(nullptr);
    Free(FDataFieldsMap);
    FDataFieldsMap = nullptr;
}

void TArchiveSettings::AfterConstruction()
{
    TComponent::AfterConstruction();
    FDataFieldsMap = Create<TDataFieldsMapping>();
    FCSV_FileSettings = Create<TCSV_FileSettings>(this);
    FCSV_FileSettings->SetSubComponent(true);
    FCSV_FileSettings->SetMapping(FDataFieldsMap);
    FDataFieldsMap->SetCSVSettings(FCSV_FileSettings);
}

QString TArchiveSettings::FilePath() const
{
    return FFileSaveMode == sfMode_CSV && FCSV_FileSettings ? FCSV_FileSettings->FilePath() : QString();
}
