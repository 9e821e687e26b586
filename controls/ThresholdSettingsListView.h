// The list of the points of a threshold curve or mask: name, enabled state and the value columns the column
// choice asks for. The owning window edits a point in its own editor through the view's events; the view
// writes the accepted copy back into the model.
#pragma once

#include "controls/MyListViewV2.h"

class TThresholdSettings;
class TThresholdSettingsItem;
class TThresholdSettingsItems;
class TThresholdSettingsItemsEventLink;

enum TShowColumnsSetting {
    SColSet_ADCValue,
    SColSet_AmplitudeValue,
    SColSet_DistCoarseValue,
    SColSet_WidthCoarse,
    SColSet_WidthCoarseIfTypeIsMaskThItem,
    SColSet_Distance,
    SColSet_DistanceWidth,
    SColSet_DistanceWidthIfTypeIsMaskThItem,
};
using TShowColumnsSettings = TFlagSet<TShowColumnsSetting>;

// ModifySuccess starts false; the handler sets it to accept the edit.
using TThresholdSettingsLVItemModifyEvent = std::function<void(
    TObject* Sender, TThresholdSettingsItem* Item, bool& ModifySuccess, TShowColumnsSettings aAktShowColumnsSettings)>;

class TCustomBaseThresholdSettingsListView : public TCustomModelListViewV2
{
public:
    // Column tags.
    enum {
        colName = 1001,
        colEnabled = 1002,
        colADCValue = 1003,
        colAmplitude = 1004,
        colAmplitudeUnit = 1005,
        colDistCoarse = 1006,
        colWidthCoarse = 1007,
        colDistance = 1008,
        colDistanceUnit = 1009,
        colDistanceWidth = 1010,
    };

    TCustomBaseThresholdSettingsListView(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TCustomBaseThresholdSettingsListView() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    TThresholdSettings* ThresholdSettingsHolder() const { return FHolder; }
    void SetThresholdSettingsHolder(TThresholdSettings* Value);
    TThresholdSettingsItems* Items() const { return FItems; }

    TShowColumnsSettings ShowColumnsSettings() const { return FShowColumns; }
    // Deletes the columns whose choice went and inserts the new ones after their fixed neighbours.
    void SetShowColumnsSettings(TShowColumnsSettings Value);
    bool ShowNotValid() const { return FShowNotValid; }
    void SetShowNotValid(bool Value);
    // What the enabled column says; unset (empty): "true" and "false" in the language chosen.
    QString EnabledValueStr() const;
    void SetEnabledValueStr(const QString& Value);
    QString DisabledValueStr() const;
    void SetDisabledValueStr(const QString& Value);
    // The editor gets the live point, and its answer is not needed.
    bool OnlineValueEditModeOn() const { return FOnlineValueEditModeOn; }
    void SetOnlineValueEditModeOn(bool Value) { FOnlineValueEditModeOn = Value; }

    int ImageIndex_ItemValueChanged = 3;
    int ImageIndex_ItemOk = 1;
    int ImageIndex_ItemOkDownloaded = 0;
    int ImageIndex_ItemValueWrong = 2;

    // The columns the column choice asks for, in their fixed order.
    void CreateDefaultColumns();

    TThresholdSettingsLVItemModifyEvent OnUserEditItem;
    TThresholdSettingsLVItemModifyEvent OnUserAddItem;
    TThresholdSettingsLVItemModifyEvent OnUserInsertItem;

protected:
    void OwnerDataFetch(int Row, TListRow& Out) const override;
    bool ModelBound() const override { return FItems != nullptr; }
    int ModelCount() const override;
    bool ModelEnabled() const override;
    QString RowKey(int Row) const override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    void EditItem() override;
    void AddNewItem() override;
    void InsertNewItem() override;
    void DelItems() override;
    void DelItemsContents() override {}
    void DelEmptyItems() override {}
    void ReNumberingItems() override {}
    void LoadFromFile() override {}
    void SaveToFile() override {}

private:
    void BindItems(TThresholdSettingsItems* Items);
    void UnBindItems();
    void InsertOptionalColumn(int Tag, const QString& Caption, int Width);

    TThresholdSettings* FHolder = nullptr;
    TThresholdSettingsItems* FItems = nullptr;
    TThresholdSettingsItemsEventLink* FLink = nullptr;
    TShowColumnsSettings FShowColumns{SColSet_ADCValue, SColSet_DistCoarseValue, SColSet_WidthCoarseIfTypeIsMaskThItem};
    bool FShowNotValid = true;
    QString FEnabledValueStr;
    QString FDisabledValueStr;
    bool FOnlineValueEditModeOn = false;
};

class TThresholdSettingsListView : public TCustomBaseThresholdSettingsListView
{
public:
    using TCustomBaseThresholdSettingsListView::TCustomBaseThresholdSettingsListView;
};
