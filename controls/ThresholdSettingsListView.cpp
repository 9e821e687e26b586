/*
 * Shows the points of a threshold settings holder as list rows and turns the user's edit commands
 * into changes of those points. Setting a holder binds its items and registers one event link with
 * them; model changes come back through that link and update rows, column widths or the selection.
 * Row texts are not stored here: OwnerDataFetch builds them from the point on request. Adding,
 * inserting and offline editing give the owner's handler a separate point and touch the model only
 * on success. The link is made in AfterConstruction, so a holder must be set after that to be
 * followed.
 */
#include "controls/ThresholdSettingsListView.h"

#include "echo/ThresholdSettingsItems.h"
#include "platform/SysUtils.h"

#include <QCoreApplication>

namespace {

// One group of columns that come and go together. Count tells how many of the two slots are used;
// a group of one fills the second with 0 and nullptr.
struct TOptionalColumns
{
    int Tags[2];
    int Count;
    const char* Captions[2];
    int Widths[2];
};

// The optional columns in their fixed order, with the columns each may follow.
const TOptionalColumns OptionalColumns[] = {
    {{1003, 0}, 1, {"ADCValue", nullptr}, {60, 0}},     {{1004, 1005}, 2, {"Amplitude", "Unit"}, {60, 60}},
    {{1006, 0}, 1, {"Dist. coarse", nullptr}, {70, 0}}, {{1007, 0}, 1, {"Width coarse", nullptr}, {75, 0}},
    {{1008, 1009}, 2, {"Distance", "Unit"}, {60, 60}},  {{1010, 0}, 1, {"Distance width", nullptr}, {60, 0}},
};
// Anchors[g] is the column directly before group g when all columns are shown, such as 1005, the
// amplitude's unit, before 1006. OptionalColumns, this table and the wanted array in
// SetShowColumnsSettings share the index g, so a new group needs an entry at the same place in all
// three, and the loop there a higher bound.
const int Anchors[] = {1002, 1003, 1005, 1006, 1007, 1009};

} // namespace

TCustomBaseThresholdSettingsListView::TCustomBaseThresholdSettingsListView(TComponent* AOwner, QWidget* Parent)
    : TCustomModelListViewV2(AOwner, Parent)
{
    FEditModeOnAccessSettings = TEditModeOnAccessSettings{emas_EditItem};
}

TCustomBaseThresholdSettingsListView::~TCustomBaseThresholdSettingsListView()
{
    UnBindItems();
    Free(FLink);
}

void TCustomBaseThresholdSettingsListView::AfterConstruction()
{
    TCustomModelListViewV2::AfterConstruction();
    FLink = Create<TThresholdSettingsItemsEventLink>(this);
    FLink->OnEnabledStateChanged = [this](TObject*) { ModelEnabledStateChanged(); };
    // The columns follow the rows' texts, which are as long as the language makes them.
    FLink->OnChanged = [this](TObject*) {
        ModelChangedRows(true);
        FitColumnsToRows();
    };
    FLink->OnItemChanged = [this](TObject*, TThresholdSettingsItem*) {
        Invalidate();
        FitColumnsToRows();
    };
    FLink->OnSelectedItem = [this](TObject*, TThresholdSettingsItem* Item) {
        // While DelItems copies the list's selection into the points, their selection events must
        // not come back and change the selection being read.
        if (Item && FItems && !FCopyingSelection)
            ModelItemSelected(Item->Index(), Item->Selected());
    };
    CreateDefaultColumns();
}

void TCustomBaseThresholdSettingsListView::BeforeDestruction()
{
    // Unbinds while the view is still whole, because letting the holder go also resets the row
    // count and the edit menu.
    SetThresholdSettingsHolder(nullptr);
    TCustomModelListViewV2::BeforeDestruction();
}

void TCustomBaseThresholdSettingsListView::SetThresholdSettingsHolder(TThresholdSettings* Value)
{
    if (FHolder == Value)
        return;
    if (FHolder) {
        FHolder->RemoveFreeNotification(this);
        UnBindItems();
    }
    FHolder = Value;
    if (FHolder) {
        // The view does not own the holder. This request makes Notification run when the holder is
        // freed, which drops both pointers before they dangle.
        FHolder->FreeNotification(this);
        BindItems(FHolder->ThresholdSettingsItems());
    } else {
        SetItemsCount(0);
        UpdateEditModeMenuItems();
    }
}

void TCustomBaseThresholdSettingsListView::Notification(TComponent* AComponent, TOperation Operation)
{
    TCustomModelListViewV2::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FHolder) {
        UnBindItems();
        FHolder = nullptr;
        SetItemsCount(0);
    }
}

void TCustomBaseThresholdSettingsListView::BindItems(TThresholdSettingsItems* Items)
{
    // Leaving the old items first keeps the link registered with one item list at a time.
    UnBindItems();
    FItems = Items;
    if (FItems && FLink)
        FItems->RegisterLink(FLink);
    ModelBound_ShowRows();
    FitColumnsToRows();
}

void TCustomBaseThresholdSettingsListView::UnBindItems()
{
    if (FItems && FLink)
        FItems->UnRegisterLink(FLink);
    FItems = nullptr;
}

int TCustomBaseThresholdSettingsListView::ModelCount() const
{
    return FItems ? FItems->Count() : 0;
}

bool TCustomBaseThresholdSettingsListView::ModelEnabled() const
{
    return FHolder && FHolder->Enabled();
}

QString TCustomBaseThresholdSettingsListView::RowKey(int Row) const
{
    const TThresholdSettingsItem* item = FItems ? FItems->GetItem(Row) : nullptr;
    return item ? QString::number(item->TSItemID()) : QString();
}

void TCustomBaseThresholdSettingsListView::CreateDefaultColumns()
{
    // The order, tags and widths here must agree with OptionalColumns, or a column switched on
    // later would differ from one created at the start. The captions must agree too: the literals
    // in that table carry no translation mark, while the ones here do.
    ClearColumns();
    FDesignedWidths.clear();
    AddColumn(colName, QObject::tr("Name"), -1, false, 60, 150);
    AddColumn(colEnabled, QObject::tr("Enabled"), -1, false, 60, 60);
    const TShowColumnsSettings s = FShowColumns;
    if (s.Contains(SColSet_ADCValue))
        AddColumn(colADCValue, QObject::tr("ADCValue"), -1, false, 60, 60);
    if (s.Contains(SColSet_AmplitudeValue)) {
        AddColumn(colAmplitude, QObject::tr("Amplitude"), -1, false, 60, 60);
        AddTranslatedColumn(colAmplitudeUnit, QT_TRANSLATE_NOOP("QObject", "Unit"), -1, false, 60, 60);
    }
    if (s.Contains(SColSet_DistCoarseValue))
        AddColumn(colDistCoarse, QObject::tr("Dist. coarse"), -1, false, 60, 70);
    if (s.Contains(SColSet_WidthCoarse) || s.Contains(SColSet_WidthCoarseIfTypeIsMaskThItem))
        AddColumn(colWidthCoarse, QObject::tr("Width coarse"), -1, false, 60, 75);
    if (s.Contains(SColSet_Distance)) {
        AddColumn(colDistance, QObject::tr("Distance"), -1, false, 60, 60);
        AddTranslatedColumn(colDistanceUnit, QT_TRANSLATE_NOOP("QObject", "Unit"), -1, false, 60, 60);
    }
    if (s.Contains(SColSet_DistanceWidth) || s.Contains(SColSet_DistanceWidthIfTypeIsMaskThItem))
        AddColumn(colDistanceWidth, QObject::tr("Distance width"), -1, false, 60, 60);
}

void TCustomBaseThresholdSettingsListView::SetShowColumnsSettings(TShowColumnsSettings Value)
{
    if (FShowColumns == Value)
        return;
    FShowColumns = Value;
    const bool wanted[] = {
        Value.Contains(SColSet_ADCValue),
        Value.Contains(SColSet_AmplitudeValue),
        Value.Contains(SColSet_DistCoarseValue),
        Value.Contains(SColSet_WidthCoarse) || Value.Contains(SColSet_WidthCoarseIfTypeIsMaskThItem),
        Value.Contains(SColSet_Distance),
        Value.Contains(SColSet_DistanceWidth) || Value.Contains(SColSet_DistanceWidthIfTypeIsMaskThItem),
    };
    for (int g = 0; g < 6; ++g) {
        const TOptionalColumns& group = OptionalColumns[g];
        if (!wanted[g]) {
            for (int k = 0; k < group.Count; ++k)
                DeleteColumn(FindColumnByTag(group.Tags[k]));
            continue;
        }
        // The first tag stands for the whole group, since its columns are inserted and deleted
        // together.
        if (FindColumnByTag(group.Tags[0]) >= 0)
            continue;
        // The nearest anchor before the group in the fixed order.
        int after = -1;
        // With Name, Enabled, ADCValue, Dist. coarse and Width coarse at 0 to 4, adding Distance
        // (g = 4) finds 1007 at 4 and inserts its two columns at 5 and 6. Without Width coarse the
        // search goes on to 1006. Groups are handled in ascending order, so one inserted a moment
        // ago can already be the anchor.
        for (int a = g; a >= 0 && after < 0; --a)
            after = FindColumnByTag(Anchors[a]);
        if (after < 0)
            continue;
        for (int k = 0; k < group.Count; ++k)
            AddTranslatedColumn(group.Tags[k], group.Captions[k], after + 1 + k, false, 60, group.Widths[k]);
    }
    // Needed even when no column came or went: changing from a width setting to its mask-only
    // variant keeps the column but changes its cell texts.
    Invalidate();
    FitColumnsToRows();
}

void TCustomBaseThresholdSettingsListView::SetShowNotValid(bool Value)
{
    if (FShowNotValid == Value)
        return;
    FShowNotValid = Value;
    Invalidate();
}

QString TCustomBaseThresholdSettingsListView::EnabledValueStr() const
{
    return FEnabledValueStr.isEmpty() ? QObject::tr("true") : FEnabledValueStr;
}

QString TCustomBaseThresholdSettingsListView::DisabledValueStr() const
{
    return FDisabledValueStr.isEmpty() ? QObject::tr("false") : FDisabledValueStr;
}

void TCustomBaseThresholdSettingsListView::SetEnabledValueStr(const QString& Value)
{
    if (FEnabledValueStr == Value)
        return;
    FEnabledValueStr = Value;
    Invalidate();
}

void TCustomBaseThresholdSettingsListView::SetDisabledValueStr(const QString& Value)
{
    if (FDisabledValueStr == Value)
        return;
    FDisabledValueStr = Value;
    Invalidate();
}

void TCustomBaseThresholdSettingsListView::OwnerDataFetch(int Row, TListRow& Out) const
{
    if (!FItems || Row >= FItems->Count())
        return;
    if (!FShowNotValid && !(FHolder && FHolder->Valid()))
        return;
    TThresholdSettingsItem* item = FItems->GetItem(Row);
    if (!item)
        return;
    Out.Filled = true;
    Out.Caption = Format(QCoreApplication::translate("TCustomBaseThresholdSettingsListView", "No.: %0.2d - %s"),
                         {Row + 1, item->ShownCaptionName()});
    // Settings that hold no device data yet (nothing read or loaded) have points with the values they were
    // made with, which are nobody's: the row says so as a point without a valid value does, its enabled state
    // included.
    const bool read = FHolder && FHolder->Valid();
    const bool valid = read && item->ValueOkValid();
    // Three cases follow: without valid settings all values are replaced; with valid settings an
    // invalid point shows its values only if ShowNotValidValue asks for it; a valid point always
    // shows them. Units depend on the settings alone, so an invalid point in valid settings keeps
    // its unit.
    const bool showValues = valid || (read && FValueVisibility->ShowNotValidValue());
    const QString& rep = FValueVisibility->NotValidValueReplacmentText();
    const bool mask = item->ThGroupID() == 2;
    auto value = [&](const QString& Text) { return showValues ? Text : rep; };
    // A unit belongs to values read in it: a point never read names none.
    auto unit = [&](const QString& Text) { return read ? Text : QString(); };
    // Column 0 is the row's Caption, so sub-items start at column 1. Every pass appends exactly
    // one text, an empty one for an unknown tag, which keeps the later texts under their columns.
    for (int i = 1; i < ColumnCount(); ++i) {
        QString text;
        switch (Columns()[i].Tag) {
        case colEnabled: text = !read ? rep : item->Enabled() ? EnabledValueStr() : DisabledValueStr(); break;
        case colADCValue: text = value(QString::number(item->ADCValue())); break;
        case colAmplitude: text = value(FormatNumber(item->AmplValue())); break;
        case colAmplitudeUnit: text = unit(item->AmplValueUnitStr()); break;
        case colDistCoarse: text = value(QString::number(item->DistCoarse())); break;
        case colWidthCoarse:
            // The mask-only setting wins when both width settings are on, and its dash appears for
            // other points whether or not their values are valid.
            text = FShowColumns.Contains(SColSet_WidthCoarseIfTypeIsMaskThItem) && !mask
                       ? QStringLiteral("-")
                       : value(QString::number(item->WidthCoarse()));
            break;
        case colDistance: text = value(FormatNumber(item->DistValue())); break;
        case colDistanceUnit: text = unit(item->DistValueUnitStr()); break;
        case colDistanceWidth:
            text = FShowColumns.Contains(SColSet_DistanceWidthIfTypeIsMaskThItem) && !mask
                       ? QStringLiteral("-")
                       : value(FormatNumber(item->DistWidthValue()));
            break;
        default: break;
        }
        Out.SubItems.append(text);
    }
    // The first match wins: an invalid point shows as wrong even if modified, and a modified one
    // as changed even if it was downloaded.
    Out.ImageIndex = !valid                 ? ImageIndex_ItemValueWrong
                     : item->Modified()     ? ImageIndex_ItemValueChanged
                     : item->DownloadedOk() ? ImageIndex_ItemOkDownloaded
                                            : ImageIndex_ItemOk;
    Out.Data = item;
}

void TCustomBaseThresholdSettingsListView::EditItem()
{
    if (!EditModeOn() || !FItems)
        return;
    TThresholdSettingsItem* live = FItems->GetItem(SelectedRow());
    if (!live)
        return;
    // The handler edits this copy, so a refused edit leaves the live point untouched. In online
    // mode the handler gets the live point instead and success is not looked at. The copy has no
    // owner; the smart pointer alone frees it.
    TOwnedPtr<TThresholdSettingsItem> copy(Create<TThresholdSettingsItem>(nullptr));
    copy->Assign(live);
    bool success = false;
    if (FOnlineValueEditModeOn) {
        if (OnUserEditItem)
            OnUserEditItem(this, live, success, FShowColumns);
    } else {
        if (OnUserEditItem)
            OnUserEditItem(this, copy.get(), success, FShowColumns);
        if (success)
            live->Assign(copy.get());
    }
}

void TCustomBaseThresholdSettingsListView::AddNewItem()
{
    if (!EditModeOn() || !FItems)
        return;
    TOwnedPtr<TThresholdSettingsItem> item(Create<TThresholdSettingsItem>(nullptr));
    bool success = false;
    if (OnUserAddItem)
        OnUserAddItem(this, item.get(), success, FShowColumns);
    if (success)
        FItems->AddFromOtherItem(item.get());
}

void TCustomBaseThresholdSettingsListView::InsertNewItem()
{
    if (!EditModeOn() || !FItems)
        return;
    const int at = SelectedRow();
    if (at < 0) {
        // Without a selected row there is no place to insert, so the point is added instead and
        // OnUserAddItem fires, not OnUserInsertItem.
        AddNewItem();
        return;
    }
    TOwnedPtr<TThresholdSettingsItem> item(Create<TThresholdSettingsItem>(nullptr));
    bool success = false;
    if (OnUserInsertItem)
        OnUserInsertItem(this, item.get(), success, FShowColumns);
    if (success)
        FItems->InsertNewItem(at, item->TSItemID(), item->Enabled(), item->CaptionName(), item->ThGroupID());
}

void TCustomBaseThresholdSettingsListView::DelItems()
{
    if (!EditModeOn() || !FItems)
        return;
    // The guard lasts to the end of the method and so covers the deletion too. DelAllSelectedItems
    // works on the points' own selected flags, which is why the row selection is first copied
    // over, including the unselected state that clears old flags.
    const TGuardFlag guard(FCopyingSelection);
    FItems->BeginUpdate();
    for (int i = 0; i < FItems->Count(); ++i)
        FItems->GetItem(i)->SetSelected(RowSelected(i));
    FItems->EndUpdate();
    FItems->DelAllSelectedItems();
}
