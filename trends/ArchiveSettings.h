// The settings of a trend archive: which file, in which CSV formats, and which of the trend's series are
// archived under which header texts. A trend window keeps its settings only while it exists.
//
// The archive's header and records are split at the list separator and their numbers use the decimal
// separator, so the settings keep the two separators apart and keep the list separator out of every field
// text and unit: otherwise a reader could not tell the fields of an archive apart.
#pragma once

#include "foundation/BaseEventLink.h"
#include "foundation/MyLocalSettingsInfo.h"
#include "platform/Classes.h"

#include <QString>
#include <functional>
#include <vector>

class TDataFieldsMapping;
class TMappingDataFieldsItem;
class TCSV_FileSettings;

enum TArchiveSettingsSaveFileModes { sfMode_none_def, sfMode_CSV, sfMode_EDF };

// One archived field; field i of a mapping stands for series i of the trend.
class TMappingDataFieldsItem : public TPersistent
{
public:
    explicit TMappingDataFieldsItem(TDataFieldsMapping* AMapping) : FMapping(AMapping) {}

    TDataFieldsMapping* Mapping() const { return FMapping; }

    // The series title; fields are found by it.
    const QString& FieldName() const { return FFieldName; }
    void SetFieldName(const QString& Value);
    // The text written into the header for the field. Refused (false, old text kept) when it holds the
    // archive's list separator.
    const QString& FieldValue() const { return FFieldValue; }
    bool SetFieldValue(const QString& Value);
    // The unit of the series; refused like FieldValue.
    const QString& MeasureUnit() const { return FMeasureUnit; }
    bool SetMeasureUnit(const QString& Value);
    bool Active() const { return FActive; }
    void SetActive(bool Value);
    const QString& SeriesName() const { return FSeriesName; }
    void SetSeriesName(const QString& Value);
    // 1-based position when the item was added, -1 before.
    int IndexID() const { return FIndexID; }
    void SetIndexID(int Value) { FIndexID = Value; }

private:
    void Changed();

    TDataFieldsMapping* FMapping;
    QString FFieldName;
    QString FFieldValue;
    QString FMeasureUnit;
    bool FActive = true;
    QString FSeriesName;
    int FIndexID = -1;
};

// Observer of a mapping.
class TDataFieldItemLinks : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;

    std::function<void(TDataFieldsMapping* Sender, TMappingDataFieldsItem* Item)> OnChangedItem;
    std::function<void(TDataFieldsMapping* Sender, TMappingDataFieldsItem* Item)> OnAddItem;
    std::function<void(TDataFieldsMapping* Sender, int IndexID, const QString& FieldName)> OnDelItem;
};

class TDataFieldsMapping : public TPersistent
{
public:
    TDataFieldsMapping() = default;
    ~TDataFieldsMapping() override;

    TMappingDataFieldsItem* AddItem();
    bool DelItem(int item_index);
    void DelAllItem();
    TMappingDataFieldsItem* GetItem(int item_index) const;
    int Count() const { return static_cast<int>(FItems.size()); }

    void SetAllActive();
    void SetAllInActive();
    void SetAllInvert();

    TMappingDataFieldsItem* GetItemByFieldName(const QString& FieldName) const;
    TMappingDataFieldsItem* GetItemBySeriesName(const QString& aSeriesName) const;

    void RegisterLink(TDataFieldItemLinks* ALink) { FLinks.Register(ALink); }
    void UnRegisterLink(TDataFieldItemLinks* ALink) { FLinks.UnRegister(ALink); }

    // The CSV settings whose list separator field texts and units must not contain (none: no check).
    void SetCSVSettings(const TCSV_FileSettings* Value) { FCSVSettings = Value; }
    // Whether a field text or unit can stand in the header: it must not contain the list separator.
    bool FieldTextIsOk(const QString& Text) const;
    // Whether no field text or unit contains the character.
    bool NoFieldTextContains(QChar C) const;

private:
    friend class TMappingDataFieldsItem;
    void ItemChanged(TMappingDataFieldsItem* Item);

    std::vector<TMappingDataFieldsItem*> FItems;
    TEventLinkList FLinks;
    const TCSV_FileSettings* FCSVSettings = nullptr;
};

// The CSV formats of the archive: made from the user's locale, then fixed (manual mode).
class TCSV_FileSettings : public TMyLocalSettingsInfo
{
public:
    using TMyLocalSettingsInfo::TMyLocalSettingsInfo;

    void AfterConstruction() override;

    const QString& FilePath() const { return FFilePath; }
    void SetFilePath(const QString& Value) { FFilePath = Value; }

    // The two separators must differ, and the list separator must not occur in a field text or unit.
    bool CheckDecimalSeparatorIsOk(QChar aNewSeparator) const override;
    bool CheckListItemSeparatorIsOk(QChar aNewSeparator) const override;
    // Whether the pair may be used together (each on its own and against each other).
    bool CheckSeparatorPairIsOk(QChar aDecimalSeparator, QChar aListItemSeparator) const;
    // Stores both at once when the pair passes its check (so a swap of the two is possible); false and
    // nothing changed otherwise.
    bool SetSeparators(QChar aDecimalSeparator, QChar aListItemSeparator);

    // The mapping whose texts the list separator is checked against (none: no check).
    void SetMapping(const TDataFieldsMapping* Value) { FMapping = Value; }

private:
    bool SeparatorCharIsOk(QChar C, QStringView Allowed) const;

    QString FFilePath;
    const TDataFieldsMapping* FMapping = nullptr;
    bool FSettingPair = false;
};

class TArchiveSettings : public TComponent
{
public:
    explicit TArchiveSettings(TComponent* AOwner);
    ~TArchiveSettings() override;

    void AfterConstruction() override;

    TArchiveSettingsSaveFileModes FileSaveMode() const { return FFileSaveMode; }
    void SetFileSaveMode(TArchiveSettingsSaveFileModes Value) { FFileSaveMode = Value; }
    // The CSV file path in CSV mode, empty otherwise.
    QString FilePath() const;

    TDataFieldsMapping* DataFieldsMap() const { return FDataFieldsMap; }
    TCSV_FileSettings* CSV_FileSettings() const { return FCSV_FileSettings; }

    bool IncludeDateFieldHeader() const { return FIncludeDateFieldHeader; }
    void SetIncludeDateFieldHeader(bool Value) { FIncludeDateFieldHeader = Value; }
    // True only while the header is included too.
    bool AttachUnitToDataFieldHeader() const { return FAttachUnitToDataFieldHeader && FIncludeDateFieldHeader; }
    void SetAttachUnitToDataFieldHeader(bool Value) { FAttachUnitToDataFieldHeader = Value; }

private:
    TArchiveSettingsSaveFileModes FFileSaveMode = sfMode_none_def;
    TDataFieldsMapping* FDataFieldsMap = nullptr;
    TCSV_FileSettings* FCSV_FileSettings = nullptr;
    bool FIncludeDateFieldHeader = true;
    bool FAttachUnitToDataFieldHeader = true;
};
