/*
 * Shows a device's parameters as rows of a tree, lets the user tick and edit them, and hands
 * reading, sending and resetting to handlers set from outside. Build makes the rows from the
 * parameter holder's list; afterwards ListItemChanged, UpdateParameterItem and
 * RefreshAllParameterItemFromParametersHolder keep the cells in step with the list and the
 * device's answers. Two guards are shared: FFilling silences the tree's itemChanged while code
 * writes cells, and FUpdatingProgress keeps Build from being started again by the list it is
 * changing. A tick on a row, the parameter's Checked mark and its transfer mark are three separate
 * states, and the button and menu code moves between them.
 */
#include "progwindows/parameters_frameU.h"

#include "ui_parameters_frameU.h"

#include "drivers/HARTQelGeneric.h"
#include "foundation/DeviceIdentData.h"
#include "foundation/SaveAndLoaders.h"
#include "hart/HARTProtocolTypes.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "progwindows/EditParameterForms.h"
#include "progwindows/ParameterRowGroups.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

// Object names of the actions, looked up through MenuItem when the popup opens. Each must match an
// action of the form exactly, because ParameterPopupMenuPopup uses the result without testing it.
const char* const SelectMenuItems[] = {"SelectAll1", "DeSelectAll1", "Selectinvert1", "SelectAllParam1",
                                       "SelectAllInfoParam1"};
// These need a selected row that does not carry the read only mark; the selection items above need
// only that the list has rows.
const char* const EditMenuItems[] = {"Edit1", "Setdefaultvalue1", "Setlastvalue1"};

// The group rows' names, translated where they are shown.
const char* const GroupNames[] = {QT_TRANSLATE_NOOP("TParameters_Frame", "Parameters"),
                                  QT_TRANSLATE_NOOP("TParameters_Frame", "Info parameters (Read only!)"),
                                  QT_TRANSLATE_NOOP("TParameters_Frame", "Calibration parameters"),
                                  QT_TRANSLATE_NOOP("TParameters_Frame", "Service parameters"),
                                  QT_TRANSLATE_NOOP("TParameters_Frame", "Other...")};

// The status of a successful transfer. It is compared with both a parameter's status and the text
// in a row's status cell, so it is not translated; a text that differs is painted as an error.
const QString OkAnswer = QStringLiteral("OK!");
// Kept as data in column 0 under rrAccessMark and not as cell text; the popup menu reads it to
// decide whether editing is offered.
const QString ReadOnlyMark = QStringLiteral("RDO");
const QString ChangeMark = QStringLiteral("*");

// C's "% 0.2d": a blank in place of the plus sign, at least two digits.
QString SpaceFlagNumber(int Value)
{
    // With the blank flag and a precision of two, 5 gives " 05", 12 gives " 12" and 123 gives "
    // 123". A message built with it therefore reads "(P 05)".
    return QString::asprintf("% .2d", Value);
}

} // namespace

void TParameters_Frame::changeEvent(QEvent* Event)
{
    TFrame::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        Retranslate();
}

// Reached when the language changes. Group headers are set again from their untranslated names,
// and the out-of-limits messages are put together anew from the numbers in FBeyondLimits, since a
// finished sentence with a number in it cannot be translated afterwards. Parameters whose status
// has been cleared meanwhile are skipped.
void TParameters_Frame::Retranslate()
{
    FDesignedTexts.Retranslate(this, [this] { ui->retranslateUi(this); });
    for (int g = 0; g < GroupCount; ++g) {
        FGroupHeaders[g]->setText(0, tr(GroupNames[g]));
        FGroupHeaders[g]->setToolTip(0, tr(GroupNames[g]));
    }
    // A status put together with the device's number stays in the language of its read unless it is put
    // together again.
    if (!FParameterHolder)
        return;
    TParameterItems* items = FParameterHolder->Parameters();
    for (const auto& [number, value] : FBeyondLimits) {
        TParameterItem* item = items->GetItemByPID(number);
        if (!item || item->Status().isEmpty())
            continue;
        const QString status = BeyondLimitsStatus(value);
        QTreeWidgetItem* row = RowOf(item);
        if (row && !row->text(3).isEmpty())
            SetCell(row, 3, status);
        item->SetStatus(status);
    }
}

QString TParameters_Frame::BeyondLimitsStatus(double Value)
{
    // The number is written with three decimals and a decimal point whatever the locale, so 12.5
    // appears as 12.500.
    return tr("The device holds %1, outside the parameter's limits!").arg(QString::number(Value, 'f', 3));
}

QString TParameters_Frame::StatusOf(const TParameterItem* Item) const
{
    // A remembered out-of-limits number counts only while the parameter still has a status. Once
    // the status is cleared the entry is ignored, and the row falls back to what RowStatus says
    // for an empty one.
    const auto beyond = FBeyondLimits.find(Item->ParameterNumberID());
    return beyond != FBeyondLimits.end() && !Item->Status().isEmpty() ? BeyondLimitsStatus(beyond->second)
                                                                      : RowStatus(Item, Item->Status());
}

// Builds everything that does not depend on a device: columns, group headers, menu, button
// handlers, dialogs and the file loader. No parameter holder is attached yet, so rows come later
// through SetParameterHolder.
TParameters_Frame::TParameters_Frame(TComponent* AOwner, QWidget* Parent)
    : TFrame(AOwner, Parent), ui(std::make_unique<Ui::TParameters_Frame>())
{
    ui->setupUi(this);
    FDesignedTexts.Keep(this);
    setObjectName(QStringLiteral("Parameters_Frame"));
    QTreeWidget* view = ui->ParameterListView;
    view->header()->setMinimumSectionSize(40);
    view->setColumnWidth(0, 150);
    view->setColumnWidth(1, 60);
    view->setColumnWidth(2, 40);
    view->header()->setSectionsClickable(false);
    // A value read later shows whole, also with the locale's digit grouping ("2.000,000"), and so does a name
    // after a switch of the language (German and Hungarian names are often longer); a status that names the
    // device's number outside the limits shows whole too, and a unit the device names with a value it answers.
    // The status column does not stretch to the list's width: a stretched last column keeps the width the list
    // leaves it, and a status wider than that would be cut ("Not writ..."); the list scrolls sideways instead.
    KeepColumnsWidenedToContents(view, {0, 1, 2, 3});
    // A row's value and unit stand beside its name without scrolling: a name longer than the room the other
    // columns leave (German names are) is cut short, and its row's tooltip names it whole.
    KeepColumnWithinView(view, 0, NameColumnMinShare);
    KeepCaptionsWhole(view->header());
    // Lets eventFilter see the list's key presses, so that Enter opens the editor.
    view->installEventFilter(this);

    // The headers are made without a parent, so the frame owns them until they are put into the
    // view. With ItemIsEnabled as their sole flag they can be neither selected nor ticked by the
    // user, and they hold no parameter, so ItemOf gives null for them.
    for (int g = 0; g < GroupCount; ++g) {
        FGroupHeaders[g] = new QTreeWidgetItem(QStringList{tr(GroupNames[g])});
        FGroupHeaders[g]->setToolTip(0, tr(GroupNames[g]));
        FGroupHeaders[g]->setFlags(Qt::ItemIsEnabled);
        QFont font = FGroupHeaders[g]->font(0);
        font.setBold(true);
        FGroupHeaders[g]->setFont(0, font);
    }

    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("ParameterPopupMenu"));
    FPopupMenu->addActions({ui->SelectAll1, ui->DeSelectAll1, ui->Selectinvert1});
    FPopupMenu->addSeparator();
    FPopupMenu->addActions({ui->SelectAllParam1, ui->SelectAllInfoParam1});
    FPopupMenu->addSeparator();
    FPopupMenu->addActions({ui->Edit1, ui->Setdefaultvalue1, ui->Setlastvalue1});
    // The enabled states are worked out just before the menu opens, because they depend on the row
    // selected at that moment.
    QObject::connect(view, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        ParameterPopupMenuPopup();
        FPopupMenu->popup(ui->ParameterListView->viewport()->mapToGlobal(pos));
    });
    QObject::connect(ui->SelectAll1, &QAction::triggered, this, [this] { SelectAll1Click(); });
    QObject::connect(ui->DeSelectAll1, &QAction::triggered, this, [this] { DeSelectAll1Click(); });
    QObject::connect(ui->Selectinvert1, &QAction::triggered, this, [this] { Selectinvert1Click(); });
    QObject::connect(ui->SelectAllParam1, &QAction::triggered, this, [this] { SelectAllParam1Click(); });
    QObject::connect(ui->SelectAllInfoParam1, &QAction::triggered, this, [this] { SelectAllInfoParam1Click(); });
    QObject::connect(ui->Edit1, &QAction::triggered, this, [this] { Edit1Click(); });
    QObject::connect(ui->Setdefaultvalue1, &QAction::triggered, this, [this] { Setdefaultvalue1Click(); });
    QObject::connect(ui->Setlastvalue1, &QAction::triggered, this, [this] { Setlastvalue1Click(); });

    // The buttons do not call the click methods directly but go through these fields, so a window
    // using the frame can put its own handler in place of the default one.
    ParameterekLekerGombOnClick = [this](TObject*) { ParameterekLekerGombClick(); };
    ParameterekKuldesGombOnClick = [this](TObject*) { ParameterekKuldesGombClick(); };
    ParameterekDefaultraGombOnClick = [this](TObject*) { ParameterekDefaultraGombClick(); };
    LoadParameterersFromFileGombOnClick = [this](TObject*) { LoadParameterersFromFileGombClick(); };
    SaveParamterersToFileGombOnClick = [this](TObject*) { SaveParamterersToFileGombClick(); };
    const std::pair<QPushButton*, TNotifyEvent TParameters_Frame::*> buttons[] = {
        {ui->ParameterekLekerGomb, &TParameters_Frame::ParameterekLekerGombOnClick},
        {ui->ParameterekKuldesGomb, &TParameters_Frame::ParameterekKuldesGombOnClick},
        {ui->ParameterekDefaultraGomb, &TParameters_Frame::ParameterekDefaultraGombOnClick},
        {ui->LoadParameterersFromFileGomb, &TParameters_Frame::LoadParameterersFromFileGombOnClick},
        {ui->SaveParamterersToFileGomb, &TParameters_Frame::SaveParamterersToFileGombOnClick},
    };
    // The member pointer is looked up at the time of the click, so a handler replaced after
    // construction takes effect. The capture is written as handler = handler because a structured
    // binding cannot be captured by its plain name in C++17.
    for (const auto& [button, handler] : buttons)
        QObject::connect(button, &QPushButton::clicked, this, [this, handler = handler] {
            // A copy: the handler may be replaced while it runs.
            const TNotifyEvent event = this->*handler;
            if (event)
                event(this);
        });

    // itemChanged comes for a change of text, font or data as well as for a tick. The last known
    // tick is kept under rrTicked, so only a real flip passes: a click that turns the box to
    // checked while rrTicked is still false is stored and reported once. Storing it would raise
    // the signal again, hence the FFilling guard around it.
    QObject::connect(view, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int column) {
        if (FFilling || column != 0 || !ItemOf(row))
            return;
        const bool ticked = RowTicked(row);
        if (ticked == row->data(0, rrTicked).toBool())
            return;
        ++FFilling;
        row->setData(0, rrTicked, ticked);
        --FFilling;
        ParameterListViewItemChecked(row);
    });
    // A double click on a group header is ignored. For a parameter row, EditParameter works on the
    // selected row, not on the one passed here.
    QObject::connect(view, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) {
        if (ItemOf(row))
            EditParameter();
    });

    FParameterSaveDialog = Create<TSaveDialog>(this);
    FParameterSaveDialog->SetDefaultExt(QStringLiteral("par"));
    // The order of the entries matters: ShowSaveDialogAndGetSaveFileName picks the extension by
    // the filter's position, 2 for .txt, 3 for .csv and .par for the rest. A filter added or moved
    // here needs the same change there.
    FParameterSaveDialog->SetFilter(
        staticMetaObject.className(),
        QT_TR_NOOP("Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv"));
    FParameterOpenDialog = Create<TOpenDialog>(this);
    FParameterOpenDialog->SetDefaultExt(QStringLiteral("par"));
    FParameterOpenDialog->SetFilter(
        staticMetaObject.className(),
        QT_TR_NOOP("Parameters list file|*.par|Parameters text list file|*.txt|*.csv file|*.csv|Any file|*.*"));

    FParameterSaveAndLoader = Create<TParameterSaveAndLoader>(this);
    FParameterSaveAndLoader->SaveAndLoadSettings()->SetTitle(QStringLiteral("parameter list"));
    FParameterSaveAndLoader->SaveAndLoadSettings()->SetDefaultFileExt(QStringLiteral(".par"));
    // A save takes the parameters marked for transfer.
    FParameterSaveAndLoader->SaveAndLoadSettings()->SetSavedModeSettings(SL_DownloadUploadSelected_param);
    // The loader asks here when the file's device differs from the current one; the user's answer
    // goes back through the reference parameter.
    FParameterSaveAndLoader->OnLoadedDeviceInfoMismatch = [this](TObject*, TDeviceIdentData*, TDeviceIdentData*,
                                                                 bool& LoadingContinue) {
        LoadedDeviceInfoMismatch(LoadingContinue);
    };

    // Created without an owner, so the destructor has to free it, and only after
    // SetParameterHolder(nullptr) has unregistered it from the list.
    FParameterHolderEventLink = Create<TParameterHolderEventLinks>(nullptr);
    // Rebuilds the rows after a batch of changes to the list, keeping statuses and change marks.
    // The flag filters out the end of update that Build itself causes, which would otherwise start
    // Build from within Build.
    FParameterHolderEventLink->OnEndUpdate = [this](TObject*) {
        if (!FUpdatingProgress)
            Build(true);
    };
    // A parameter deleted on its own ends no update: its row must not outlive it.
    FParameterHolderEventLink->OnDelItem = [this](TObject*, int) {
        if (!FUpdatingProgress)
            Build(true);
    };

    // Both stay off until Build has produced at least one row.
    ui->ParameterekDefaultraGomb->setEnabled(false);
    ui->LoadParameterersFromFileGomb->setEnabled(false);
}

// The order matters. Letting the holder go removes the rows and unregisters the event link, and
// only then may the link be freed. Headers sitting in the view are deleted by the view, so
// deleting those here as well would free them twice.
TParameters_Frame::~TParameters_Frame()
{
    SetParameterHolder(nullptr);
    SetDeviceInfo(nullptr);
    FreeAndNil(FParameterHolderEventLink);
    // The headers not in the view are not the view's to free.
    for (QTreeWidgetItem* header : FGroupHeaders)
        if (!header->treeWidget())
            delete header;
}

QTreeWidget* TParameters_Frame::ParameterListView() const
{
    return ui->ParameterListView;
}
QPushButton* TParameters_Frame::ParameterekLekerGomb() const
{
    return ui->ParameterekLekerGomb;
}
QPushButton* TParameters_Frame::ParameterekKuldesGomb() const
{
    return ui->ParameterekKuldesGomb;
}
QPushButton* TParameters_Frame::ParameterekDefaultraGomb() const
{
    return ui->ParameterekDefaultraGomb;
}
QPushButton* TParameters_Frame::LoadParameterersFromFileGomb() const
{
    return ui->LoadParameterersFromFileGomb;
}
QPushButton* TParameters_Frame::SaveParamterersToFileGomb() const
{
    return ui->SaveParamterersToFileGomb;
}

// Searches the frame's children, at any depth, for an action with this object name; gives null
// when there is none.
QAction* TParameters_Frame::MenuItem(const char* Name) const
{
    return findChild<QAction*>(QString::fromLatin1(Name));
}

// ---------------------------------------------------------------------------------------------------------
// Properties

void TParameters_Frame::SetParameterHolder(TParameterHolder* Value)
{
    // Setting the same holder again changes nothing, so ticks, marks and statuses stay. To build
    // the rows anew for the same list, Build has to be called.
    if (Value == FParameterHolder)
        return;
    // All three ties to the old list are cut before the pointer changes; one left behind would let
    // the old list call into a frame that no longer shows it.
    if (FParameterHolder) {
        FParameterHolder->Parameters()->OnItemChanged = nullptr;
        FParameterHolder->Parameters()->UnRegisterLink(FParameterHolderEventLink);
        FParameterHolder->RemoveFreeNotification(this);
    }
    FParameterHolder = Value;
    // The rows of the list let go name parameters the frame no longer follows.
    ClearRows();
    ApplyGroupView();
    FParametersNum = 0;
    ui->ParameterekDefaultraGomb->setEnabled(false);
    ui->LoadParameterersFromFileGomb->setEnabled(false);
    UpdateButtons();
    if (!FParameterHolder)
        return;
    TParameterItems* items = FParameterHolder->Parameters();
    // The first build runs before the change handler and the event link are attached, so clearing
    // the old marks and statuses does not come back as changes. An empty list gets no rows here;
    // they appear through OnEndUpdate once the list has been filled.
    if (items->Count() > 0)
        Build(false);
    items->OnItemChanged = [this](TObject*, int, TParameterItem* Item) { ListItemChanged(Item); };
    FParameterHolder->FreeNotification(this);
    items->RegisterLink(FParameterHolderEventLink);
}

void TParameters_Frame::SetDeviceInfo(TDeviceIdentData* Value)
{
    // The frame does not own the device data. It asks to be told when the data is freed, and the
    // file loader is given the same pointer so that both change together.
    if (Value == FDeviceInfo)
        return;
    if (FDeviceInfo)
        FDeviceInfo->RemoveFreeNotification(this);
    FDeviceInfo = Value;
    if (FDeviceInfo)
        FDeviceInfo->FreeNotification(this);
    if (FParameterSaveAndLoader)
        FParameterSaveAndLoader->SetDeviceInfo(FDeviceInfo);
}

// Called when a component the frame has registered with is being freed. Each matching pointer is
// dropped here, which is why other methods test FParameterHolder and FParameterSaveAndLoader
// before using them.
void TParameters_Frame::Notification(TComponent* AComponent, TOperation Operation)
{
    TFrame::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FParameterHolder)
        SetParameterHolder(nullptr);
    if (AComponent == FDeviceInfo)
        FDeviceInfo = nullptr;
    if (AComponent == FParameterSaveAndLoader)
        FParameterSaveAndLoader = nullptr;
}

void TParameters_Frame::SetUserSecurityLevel(Byte Value)
{
    // The level decides which parameters are visible and which rows carry the read only mark, so a
    // changed level needs a full rebuild and not just a repaint.
    if (Value == FUserSecurityLevel)
        return;
    FUserSecurityLevel = Value;
    Build(true);
}

void TParameters_Frame::SetGroupOnParameters(bool Value)
{
    FGroupViewOn = Value;
    ApplyGroupView();
}

void TParameters_Frame::SetDefaultGombUseable(bool Value)
{
    // Passing false disables the button at once. Passing true only gives permission: the button is
    // enabled by the next Build that finds rows.
    FDefaultGombEnabled = Value;
    if (!Value)
        ui->ParameterekDefaultraGomb->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------------------
// Rows

int TParameters_Frame::GroupIDOf(int ParamGroup)
{
    // Maps a parameter's class to the index of its header in FGroupHeaders.
    switch (ParamGroup) {
    case pt_Normal: return grpParameters;
    case pt_Info: return grpInfo;
    case pt_Calibrate: return grpCalibration;
    case pt_Service: return grpService;
    case pt_NotDefined: return grpOther;
    // A class without a header gives -1. PlaceRow relies on the sign: such a row gets no header
    // and is hidden while the group view is on.
    default: return -1;
    }
}

// The row keeps a plain pointer to its parameter and does not own it. That is why deleting a
// parameter must rebuild the rows: PaintRow follows this pointer.
TParameterItem* TParameters_Frame::ItemOf(const QTreeWidgetItem* Row)
{
    return Row ? static_cast<TParameterItem*>(Row->data(0, rrItem).value<void*>()) : nullptr;
}

bool TParameters_Frame::RowTicked(const QTreeWidgetItem* Row)
{
    return Row && Row->checkState(0) == Qt::Checked;
}

bool TParameters_Frame::ShownOtherwise(const TParameterItem* Item, QString& Value, QString& Unit) const
{
    // Without a handler the answer is false. The two output texts count only when the result is
    // true, and the callers ignore them otherwise.
    return OnValueShown && OnValueShown(Item, Value, Unit);
}

QString TParameters_Frame::ValueText(const TParameterItem* Item) const
{
    // A value never read has no number to show: the 0 the list holds for it is none the device gave.
    if (Item->ValueNotRead())
        return QString();
    QString value, unit;
    if (ShownOtherwise(Item, value, unit))
        return value;
    // Integers are cut toward zero, not rounded, and padded to at least four digits: 12.7 shows as
    // 0012 and 12345 stays as it is.
    if (Item->ValueType() == t_pvalue_integer)
        return Format(QStringLiteral("%0.4d"), {static_cast<int>(std::trunc(Item->Value()))});
    return Item->ValueInStr();
}

QString TParameters_Frame::UnitText(const TParameterItem* Item) const
{
    // The unit a value never read is in is not known either: the device names it with the value.
    if (Item->ValueNotRead())
        return QString();
    // Asks the same handler as ValueText, so a value shown in another form also gets the unit that
    // belongs to that form.
    QString value, unit;
    if (ShownOtherwise(Item, value, unit))
        return HARTUnitShown(unit);
    return HARTUnitShown(Item->ValueUnitDim());
}

QString TParameters_Frame::StatusText(const QString& Status)
{
    return THART_Generic::ErrorMessageShown(Status);
}

// The "not read" text exists only in the cell; the parameter's own status stays empty. Since the
// cell is then neither empty nor the OK answer, PaintRow shows such a row in red.
QString TParameters_Frame::RowStatus(const TParameterItem* Item, const QString& Status)
{
    return Status.isEmpty() && Item->ValueNotRead() ? tr("Not read from the device") : StatusText(Status);
}

TParameterItem* TParameters_Frame::ParameterOfRow(const QTreeWidgetItem* Row) const
{
    if (!Row || !FParameterHolder)
        return nullptr;
    bool ok = false;
    const int number = Row->data(0, rrParamNum).toString().toInt(&ok);
    // The range is checked before the cast to Word, because a larger number would wrap and find a
    // wrong parameter: 65536 would become 0.
    if (!ok || number < 0 || number > 0xFFFF)
        return nullptr;
    TParameterItems* items = FParameterHolder->Parameters();
    const int index = items->GetItemIndexByPID(static_cast<Word>(number));
    return index >= 0 ? items->GetItem(index) : nullptr;
}

// The same lookup as ParameterOfRow, for callers that have the parameter's number instead of a
// row. A number out of range or not in the list gives null.
TParameterItem* TParameters_Frame::GetParameterItemATPIndexNum(Integer PIndexNum) const
{
    if (!FParameterHolder || PIndexNum < 0 || PIndexNum > 0xFFFF)
        return nullptr;
    TParameterItems* items = FParameterHolder->Parameters();
    const int index = items->GetItemIndexByPID(static_cast<Word>(PIndexNum));
    return index >= 0 ? items->GetItem(index) : nullptr;
}

QTreeWidgetItem* TParameters_Frame::RowOf(const TParameterItem* Item) const
{
    if (!Item)
        return nullptr;
    // The parameter remembers its row; another view of the same list may have written its own position
    // there, so the row must hold the parameter.
    const Integer index = Item->IndexID_SetByUser();
    if (index >= 0 && index < RowCount() && ItemOf(Row(index)) == Item)
        return Row(index);
    // The remembered position did not fit, so every row is searched. A parameter without a row,
    // such as an unused one or one above the user's level, ends with null.
    for (QTreeWidgetItem* row : FRows)
        if (ItemOf(row) == Item)
            return row;
    return nullptr;
}

QTreeWidgetItem* TParameters_Frame::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = ui->ParameterListView->selectedItems();
    for (QTreeWidgetItem* row : selected)
        if (ItemOf(row))
            return row;
    return nullptr;
}

// Deleting an item also takes it out of the tree and from under its header. Row pointers taken
// before this call are invalid afterwards, so code that may cause a rebuild must look its rows up
// again.
void TParameters_Frame::ClearRows()
{
    ++FFilling;
    for (QTreeWidgetItem* row : FRows)
        delete row;
    FRows.clear();
    --FFilling;
}

// Throws all rows away and makes new ones for the parameters that are used and visible at the
// current security level. With KeepState false, as for a newly attached list, every parameter's
// Checked mark and status is cleared first; with true they are taken over into the new rows.
void TParameters_Frame::Build(bool KeepState)
{
    ClearRows();
    FParametersNum = 0;
    if (!FParameterHolder) {
        ApplyGroupView();
        UpdateButtons();
        return;
    }
    TParameterItems* items = FParameterHolder->Parameters();
    // A first build clears the marks and statuses, which the list reports once at the end; the frame itself
    // does not listen meanwhile.
    FUpdatingProgress = true;
    if (!KeepState)
        items->BeginUpdate();
    try {
        for (int i = 0; i < items->Count(); ++i) {
            TParameterItem* item = items->GetItem(i);
            if (!KeepState) {
                item->SetChecked(false);
                item->SetStatus(QString());
            }
            // Resets the position of every parameter, also of those that get no row. AddRow then
            // writes the real one, so no stale position from an earlier build remains.
            item->SetIndexID_SetByUser(-1);
            if (item->Used() && item->IsVisibleMe(FUserSecurityLevel))
                AddRow(item, KeepState);
        }
        FParametersNum = RowCount();
        ApplyGroupView();
        // The names and units stand whole; the list scrolls sideways when the frame is narrower.
        WidenColumnsToContents(ui->ParameterListView, {0, 2});
        if (FParametersNum > 0) {
            if (FDefaultGombEnabled)
                ui->ParameterekDefaultraGomb->setEnabled(true);
            ui->LoadParameterersFromFileGomb->setEnabled(true);
        }
    } catch (...) {
        // The batch has to be closed and the flag reset on an exception too; otherwise the list
        // would stay in its update and the frame would ignore all later changes.
        if (!KeepState)
            items->EndUpdate();
        FUpdatingProgress = false;
        throw;
    }
    // The update ends while FUpdatingProgress is still set. In the opposite order, the end of
    // update would reach OnEndUpdate and start a second Build.
    if (!KeepState)
        items->EndUpdate();
    FUpdatingProgress = false;
    UpdateButtons();
}

// Fills one row completely under the FFilling guard, then registers, paints and places it. The
// order of the last steps matters: the position is taken from the size of FRows after the push,
// and PaintRow reads the status cell and change mark just written.
void TParameters_Frame::AddRow(TParameterItem* Item, bool KeepState)
{
    auto* row = new QTreeWidgetItem;
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    ++FFilling;
    const QString caption = RowCaption(Item);
    row->setText(0, caption);
    row->setToolTip(0, caption);
    row->setText(1, ValueText(Item));
    row->setText(2, UnitText(Item));
    row->setText(3, KeepState ? StatusOf(Item) : RowStatus(Item, QString()));
    QString access;
    // The mark is set for a read only parameter and for one the current user may not edit. A
    // parameter with security level 0 gets no mark, so the menu offers editing for it, and
    // CanChangeValue makes the final decision.
    if (Item->SecurityLevel() != 0)
        access = Item->ReadOnlyParameter() || !Item->IsEditableMe(FUserSecurityLevel) ? ReadOnlyMark : QString();
    row->setData(0, rrAccessMark, access);
    row->setData(0, rrChangeMark, KeepState && Item->ValueChanged() ? ChangeMark : QString());
    row->setData(0, rrParamNum, QString::number(Item->ParameterNumberID()));
    row->setData(0, rrGroupID, GroupIDOf(Item->ParamGroup()));
    row->setData(0, rrItem, QVariant::fromValue(static_cast<void*>(Item)));
    // The tick comes from the parameter's Checked mark. Ticking a row by hand does not set that
    // mark, so such a tick does not carry over into a rebuilt row.
    row->setCheckState(0, Item->Checked() ? Qt::Checked : Qt::Unchecked);
    // Has to agree with the check state set above, or the next change in column 0 would be taken
    // for a click of the user.
    row->setData(0, rrTicked, Item->Checked());
    --FFilling;
    FRows.push_back(row);
    Item->SetIndexID_SetByUser(RowCount() - 1);
    PaintRow(row);
    PlaceRow(row);
}

void TParameters_Frame::PlaceRow(QTreeWidgetItem* Row)
{
    const int group = Row->data(0, rrGroupID).toInt();
    ++FFilling;
    // The row goes under its group's header, or gets no header when the group view is off or the
    // class has none.
    PlaceParameterRow(ui->ParameterListView, FRows, Row, FGroupViewOn && group >= 0 ? FGroupHeaders[group] : nullptr);
    // A class without a group shows only while the group view is off.
    Row->setHidden(FGroupViewOn && group < 0);
    --FFilling;
}

void TParameters_Frame::ApplyGroupView()
{
    ++FFilling;
    for (QTreeWidgetItem* row : FRows)
        PlaceRow(row);
    ShowParameterGroupHeaders(ui->ParameterListView, FGroupHeaders, GroupCount, FGroupViewOn);
    --FFilling;
}

QString TParameters_Frame::RowCaption(const TParameterItem* Item)
{
    // A parameter the list names by its number alone ("P16") is not named twice.
    return Item->Name().isEmpty() || Item->Name() == Item->NumStr() ? Item->NumStr()
                                                                   : Item->NumStr() + QLatin1Char(' ') + Item->Name();
}

// Writes a cell without raising the tick handling. The name column repeats its text as a tooltip,
// because that column may be cut short to leave room for the others.
void TParameters_Frame::SetCell(QTreeWidgetItem* Row, int Column, const QString& Text)
{
    ++FFilling;
    Row->setText(Column, Text);
    if (Column == 0)
        Row->setToolTip(0, Text);
    --FFilling;
}

void TParameters_Frame::SetChangeMark(QTreeWidgetItem* Row, bool Value)
{
    ++FFilling;
    Row->setData(0, rrChangeMark, Value ? ChangeMark : QString());
    --FFilling;
}

// Derives the look from what the row holds, so it must be called after the status cell and change
// mark are written. A status other than OK gives bold red, and a change mark alone gives bold. The
// service class then replaces the colour but not the weight: a service parameter with an error is
// bold blue.
void TParameters_Frame::PaintRow(QTreeWidgetItem* Row)
{
    const QString status = Row->text(3);
    bool bold = false;
    QBrush colour;
    if (!status.isEmpty() && status != OkAnswer) {
        bold = true;
        colour = QBrush(Qt::red);
    } else if (Row->data(0, rrChangeMark).toString() == ChangeMark) {
        bold = true;
    }
    if (const TParameterItem* item = ItemOf(Row); item && item->ParamGroup() == pt_Service)
        colour = QBrush(Qt::blue);
    ++FFilling;
    for (int c = 0; c < 4; ++c) {
        QFont font = Row->font(c);
        font.setBold(bold);
        Row->setFont(c, font);
        Row->setForeground(c, colour);
    }
    --FFilling;
}

void TParameters_Frame::SetRowTicked(QTreeWidgetItem* Row, bool Value)
{
    // Both the visible box and the remembered tick must match before the call is skipped, so a
    // pair that got out of step is put right.
    if (RowTicked(Row) == Value && Row->data(0, rrTicked).toBool() == Value)
        return;
    ++FFilling;
    Row->setCheckState(0, Value ? Qt::Checked : Qt::Unchecked);
    Row->setData(0, rrTicked, Value);
    --FFilling;
    // The guard above kept the signal handler quiet, so the consequences of the tick are run here,
    // exactly once. During a Build they are left out, and Build updates the buttons at its end.
    if (!FUpdatingProgress)
        ParameterListViewItemChecked(Row);
}

// Counts over all rows, including ticked ones that the group view hides.
Integer TParameters_Frame::GetParamCheckedNum() const
{
    return static_cast<Integer>(std::count_if(FRows.begin(), FRows.end(), RowTicked));
}

void TParameters_Frame::UpdateButtons()
{
    // Reading, sending and saving work on ticked rows and need at least one. The default and load
    // buttons do not depend on ticks and are handled by Build.
    const bool anyTicked = GetParamCheckedNum() > 0;
    ui->ParameterekLekerGomb->setEnabled(anyTicked);
    ui->ParameterekKuldesGomb->setEnabled(anyTicked);
    ui->SaveParamterersToFileGomb->setEnabled(anyTicked);
}

void TParameters_Frame::ParameterListViewItemChecked(QTreeWidgetItem* Row)
{
    // Unticking a row drops the parameter's pending mark; ticking only chooses it for the next transfer.
    TParameterItem* item = ParameterOfRow(Row);
    if (item && !RowTicked(Row) && item->Checked())
        item->SetChecked(false);
    UpdateButtons();
}

// ---------------------------------------------------------------------------------------------------------
// Following the list and the device's answers

void TParameters_Frame::ListItemChanged(TParameterItem* Item)
{
    // Changes made by Build itself are ignored, since the rows are being made from the same data
    // at that moment.
    if (FRows.empty() || FUpdatingProgress || !Item || !Item->Used())
        return;
    QTreeWidgetItem* row = RowOf(Item);
    if (!row)
        return;
    // The name too: a language switch gives the parameters their names in the new language.
    SetCell(row, 0, RowCaption(Item));
    SetCell(row, 1, ValueText(Item));
    SetCell(row, 2, UnitText(Item));
    // Goes through StatusOf, so an out-of-limits message is built in the current language rather
    // than copied from the stored text.
    SetCell(row, 3, StatusOf(Item));
    if (Item->Status() == OkAnswer)
        SetChangeMark(row, false);
    PaintRow(row);
}

void TParameters_Frame::UpdateParameterItem(Byte index, const THART_QelGenericParamItem& ParamItem)
{
    if (!FParameterHolder)
        return;
    TParameterItems* items = FParameterHolder->Parameters();
    const Single read = static_cast<Single>(ParamItem.Value);
    // Stores the device's number in the list and gives the parameter's position there; a negative
    // result means there is nothing to update.
    const int position = items->SetPDeviceValue(index, read);
    if (position < 0)
        return;
    TParameterItem* item = items->GetItem(position);
    // The row shows what the device holds, also a number outside the list's limits; its status says so instead
    // of reporting the read as done.
    const bool beyond = item->ValueType() != t_pvalue_string && ParamItem.Status == OkAnswer
                        && !std::isnan(read) && !item->ThisValueIsPossibleAssignIn(read);
    // With limits of 0 to 100 and an answer of 120 that came with "OK!", the status becomes the
    // out-of-limits message naming 120.000, and 120 is remembered under the parameter's number.
    // Text parameters, failed reads and answers that are not a number keep the status they came
    // with.
    const QString status = beyond ? BeyondLimitsStatus(read) : ParamItem.Status;
    if (beyond)
        FBeyondLimits[item->ParameterNumberID()] = read;
    else
        FBeyondLimits.erase(item->ParameterNumberID());
    // Set after FBeyondLimits is up to date, so that StatusOf gives the right text if this change
    // comes back through ListItemChanged.
    item->SetStatus(status);
    item->SetValueUnitDim(ParamItem.Dim);
    item->SetValueUnitDimCode(ParamItem.DimCode);
    item->SetAttrib(ParamItem.Attrib);
    QTreeWidgetItem* row = RowOf(item);
    if (!row)
        return;
    SetCell(row, 1, ValueText(item));
    SetCell(row, 2, UnitText(item));
    SetCell(row, 3, StatusText(status));
    // The change mark goes only when the read was plainly successful; after an out-of-limits
    // answer or an error it stays.
    if (status == OkAnswer)
        SetChangeMark(row, false);
    PaintRow(row);
}

void TParameters_Frame::UpdateParameterItemATError(Byte index, const QString& ErrorStr)
{
    if (!FParameterHolder)
        return;
    TParameterItems* items = FParameterHolder->Parameters();
    const int position = items->SetPStatus(index, ErrorStr);
    if (position < 0)
        return;
    // The new error replaces an earlier out-of-limits answer. If the entry stayed, StatusOf would
    // show the old message in place of the error. The value cell keeps what it showed.
    FBeyondLimits.erase(items->GetItem(position)->ParameterNumberID());
    if (QTreeWidgetItem* row = RowOf(items->GetItem(position))) {
        SetCell(row, 3, StatusText(ErrorStr));
        PaintRow(row);
    }
}

void TParameters_Frame::RefreshAllParameterItemFromParametersHolder()
{
    if (!FParameterHolder)
        return;
    TParameterItems* items = FParameterHolder->Parameters();
    // Brings the existing rows up to date without adding or removing any. When the set of used
    // parameters has changed, UpdateAllParameterItemFromParametersHolderAtUsedState is the one to
    // call.
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        if (!item->Used() || !item->IsVisibleMe(FUserSecurityLevel))
            continue;
        QTreeWidgetItem* row = RowOf(item);
        if (!row)
            continue;
        const QString text = ValueText(item);
        if (text != row->text(1)) {
            SetCell(row, 1, text);
            // The mark is set only when the shown text really differs and the parameter counts as
            // changed; a difference too small to show in the digits leaves the row as it was.
            if (item->ValueChanged())
                SetChangeMark(row, true);
        }
        // The last transfer's result stays, a refusal of the device among them, whichever page sent it.
        SetCell(row, 3, StatusOf(item));
        SetCell(row, 2, UnitText(item));
        // Makes the tick follow the parameter's Checked mark, so a row the user ticked without
        // editing loses its tick here.
        SetRowTicked(row, item->Checked());
        PaintRow(row);
    }
}

void TParameters_Frame::UpdateAllParameterItemFromParametersHolderAtUsedState()
{
    Build(true);
}

// ---------------------------------------------------------------------------------------------------------
// Buttons

TParameterItems* TParameters_Frame::StartTransferMarks()
{
    if (!FParameterHolder)
        return nullptr;
    TParameterItems* items = FParameterHolder->Parameters();
    // Every transfer starts from a clean set of marks, or parameters chosen for an earlier one
    // would go along with the new ones.
    items->ClearAll_DownloadUploadCheckedState();
    return items;
}

void TParameters_Frame::ClearTransferStatuses()
{
    // Works by the transfer marks and not by the ticks, so it has an effect only after the marks
    // of the transfer have been set. Rows that do not take part keep their last result.
    for (QTreeWidgetItem* row : FRows) {
        TParameterItem* item = ParameterOfRow(row);
        if (!item || !item->CheckedForDownloadUpload())
            continue;
        item->SetStatus(QString());
        FBeyondLimits.erase(item->ParameterNumberID());
        SetCell(row, 3, RowStatus(item, QString()));
        PaintRow(row);
    }
}

void TParameters_Frame::ParameterekLekerGombClick()
{
    // Turns the ticked rows into transfer marks on the parameters and leaves the reading to the
    // handler. Ticks on read only rows count too, unlike when sending.
    TParameterItems* items = StartTransferMarks();
    if (items) {
        const std::vector<QTreeWidgetItem*> rows = FRows;
        for (QTreeWidgetItem* row : rows)
            if (RowTicked(row))
                if (TParameterItem* item = ParameterOfRow(row))
                    item->SetCheckedForDownloadUpload(true);
    }
    if (OnParametersGetButton)
        OnParametersGetButton(this);
}

// Goes through the list and not the rows, and settles each parameter by two questions: may the
// user edit it, and is it ticked or edited. An editable one that is ticked or has a pending edit
// is marked. One that is not editable is never marked and loses its tick.
void TParameters_Frame::ParameterekKuldesGombClick()
{
    TParameterItems* items = StartTransferMarks();
    if (items) {
        for (int i = 0; i < items->Count(); ++i) {
            TParameterItem* item = items->GetItem(i);
            if (!item->Used())
                continue;
            QTreeWidgetItem* row = RowOf(item);
            if (!row)
                continue;
            if (item->IsEditableMe(FUserSecurityLevel)) {
                // A pending edit goes with the ticked rows even when its row was not ticked.
                if (RowTicked(row)) {
                    item->SetCheckedForDownloadUpload(true);
                } else if (item->Checked()) {
                    item->SetCheckedForDownloadUpload(true);
                    // The row is ticked as well, so that the count below includes it: one pending
                    // edit on an unticked row is enough to start sending.
                    SetRowTicked(row, true);
                }
            } else if (RowTicked(row)) {
                SetRowTicked(row, false);
            }
        }
    }
    // Counted after the loop has removed the ticks of parameters that cannot be sent. If only
    // those were ticked, the count is 0 and the handler is not called.
    if (GetParamCheckedNum() > 0 && OnParametersSendButton)
        OnParametersSendButton(this);
}

// Changes no value itself; the whole reset is the handler's work.
void TParameters_Frame::ParameterekDefaultraGombClick()
{
    if (!FDefaultGombEnabled)
        return;
    bool setDefaultValue = true;
    if (OnParametersDefaultButton)
        OnParametersDefaultButton(this, setDefaultValue);
}

// ---------------------------------------------------------------------------------------------------------
// Popup menu

void TParameters_Frame::ParameterPopupMenuPopup()
{
    const bool rows = !FRows.empty();
    for (const char* name : SelectMenuItems)
        MenuItem(name)->setEnabled(rows);
    QTreeWidgetItem* row = rows ? SelectedRow() : nullptr;
    const bool edit = row && row->data(0, rrAccessMark).toString() != ReadOnlyMark;
    for (const char* name : EditMenuItems)
        MenuItem(name)->setEnabled(edit);
}

void TParameters_Frame::SetRowChecks(const std::function<bool(QTreeWidgetItem*)>& NewState)
{
    // Unticking a row can change the parameter and lead to a rebuild, which deletes rows and
    // changes FRows. The loop therefore runs over a copy and touches a row only if its pointer is
    // still in FRows.
    const std::vector<QTreeWidgetItem*> rows = FRows;
    for (QTreeWidgetItem* row : rows)
        if (std::find(FRows.begin(), FRows.end(), row) != FRows.end())
            SetRowTicked(row, NewState(row));
}

void TParameters_Frame::SelectAll1Click()
{
    SetRowChecks([](QTreeWidgetItem*) { return true; });
}

void TParameters_Frame::DeSelectAll1Click()
{
    SetRowChecks([](QTreeWidgetItem*) { return false; });
}

// A ticked row with a pending edit is unticked by this, which also drops the edit's Checked mark,
// so Send will not take it.
void TParameters_Frame::Selectinvert1Click()
{
    SetRowChecks([](QTreeWidgetItem* row) { return !RowTicked(row); });
}

// Sets the whole selection rather than adding to it: rows of the other groups lose their ticks.
void TParameters_Frame::SelectAllParam1Click()
{
    SetRowChecks([](QTreeWidgetItem* row) { return row->data(0, rrGroupID).toInt() == grpParameters; });
}

void TParameters_Frame::SelectAllInfoParam1Click()
{
    SetRowChecks([](QTreeWidgetItem* row) { return row->data(0, rrGroupID).toInt() == grpInfo; });
}

// Besides answering, it tells the user the reason for a refusal, so callers just return. The
// number is formatted differently in the two messages: parameter 7 reads "P07" in the first and "P
// 07" in the second.
bool TParameters_Frame::CanChangeValue(TParameterItem* Item)
{
    if (Item->IsEditableMe(FUserSecurityLevel))
        return true;
    if (Item->ReadOnlyParameter())
        MessageDlg(tr("The selected parameter (P%1) is read only!")
                       .arg(Format(QStringLiteral("%0.2d"), {Item->ParameterNumberID()})),
                   mtWarning, TMsgDlgButtons{mbOK});
    else
        MessageDlg(tr("The selected parameters (P%1) can not be edited!\r\nCheck your eligibility level!")
                       .arg(SpaceFlagNumber(Item->ParameterNumberID())),
                   mtWarning, TMsgDlgButtons{mbOK});
    return false;
}

void TParameters_Frame::Setdefaultvalue1Click()
{
    QTreeWidgetItem* row = SelectedRow();
    if (!row || !ui->Setdefaultvalue1->isEnabled() || !FParameterHolder)
        return;
    TParameterItem* item = ParameterOfRow(row);
    // Only the parameter is changed here; the row's cells are not written by this method.
    if (item && CanChangeValue(item))
        item->ResetValueDefault();
}

void TParameters_Frame::Setlastvalue1Click()
{
    QTreeWidgetItem* row = SelectedRow();
    if (!row || !ui->Setdefaultvalue1->isEnabled() || !FParameterHolder)
        return;
    TParameterItem* item = ParameterOfRow(row);
    if (item && CanChangeValue(item))
        item->ResetValueToLastOkValue();
}

// ---------------------------------------------------------------------------------------------------------
// Editing

void TParameters_Frame::EditParameter()
{
    // Works on the selected row in a fixed order: permission, confirmation for calibration
    // parameters, the form, then the list and the row. Nothing is changed before the form is
    // closed with OK.
    QTreeWidgetItem* row = SelectedRow();
    if (!row || !FParameterHolder)
        return;
    TParameterItem* item = ParameterOfRow(row);
    if (!item) {
        MessageDlg(tr("ERROR: Parameter Holder empty! Err. Code: 91007"), mtError, TMsgDlgButtons{mbOK});
        return;
    }
    if (!CanChangeValue(item))
        return;
    // A service user changing a calibration parameter confirms it first.
    if (item->ParamGroup() == pt_Calibrate && FUserSecurityLevel >= ServiceUserLevel) {
        TOwnedPtr<TUserFigyKritikusParamChangeForm> question(Create<TUserFigyKritikusParamChangeForm>(Owner()));
        // Any other answer, including closing the question, ends the edit without a change.
        if (question->ShowModal() != mrYes)
            return;
    }
    TOwnedPtr<TParameterEditForm> form(Create<TParameterEditForm>(Owner()));
    form->SetParameterIsIntNum(item->ValueType() == t_pvalue_integer);
    // A number typed with the digits the row shows reaches the parameter whole.
    if (item->ValueType() != t_pvalue_integer)
        form->SetParameterDecimals(item->ValueDecimalNum());
    // A value the row shows otherwise than the list holds it (a step of a list as what it stands for) is edited
    // as the list holds it.
    QString otherValue, otherUnit;
    const bool otherwise = ShownOtherwise(item, otherValue, otherUnit);
    Single shown = 0;
    // The form normally starts from the number as the row shows it, with the row's digits. When
    // the row shows another form of the value, or its text is no number, such as the empty cell of
    // a value never read, the parameter's own value is used.
    if (otherwise || !TryStrToFloat(row->text(1), shown))
        shown = item->Value();
    form->SetParameterLimits(item);
    form->SetParameterValue(shown);
    if (item->ValueNotRead())
        form->SetParameterValueNotRead();
    form->SetParameterName(row->text(0));
    form->SetParameterDim(otherwise ? HARTUnitShown(item->ValueUnitDim()) : row->text(2));
    // Yes: the value was not changed; Cancel: cancelled.
    if (form->ShowModal() != mrOk)
        return;
    const Single entered = form->ParameterValue();
    item->SetValue(entered);
    // The value is read back to see whether the list accepted it as entered. If it differs, the
    // user is told, and the parameter is neither marked for sending nor reported as changed.
    if (item->Value() != entered) {
        MessageDlg(tr("The entered parameter value is not correct!"), mtWarning, TMsgDlgButtons{mbOK});
        return;
    }
    // The Checked mark is what makes this edit pending: ParameterekKuldesGombClick sends it even
    // if the row's tick is gone by then.
    item->SetChecked(true);
    SetCell(row, 1, ValueText(item));
    SetRowTicked(row, true);
    // The old result no longer applies to the new value. With the status cell empty and the change
    // mark set, PaintRow shows the row bold but not red, unless it is a service parameter, which
    // is blue.
    SetCell(row, 3, QString());
    SetChangeMark(row, true);
    PaintRow(row);
    if (OnParametersChange)
        OnParametersChange(this, static_cast<Byte>(item->ParameterNumberID()), item->Value());
}

bool TParameters_Frame::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == ui->ParameterListView && Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        // The keypad's Enter arrives with the keypad modifier, which is masked out so that both
        // keys work. Combinations with Shift, Ctrl or Alt are left to the tree.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            EditParameter();
            return true;
        }
    }
    return TFrame::eventFilter(Watched, Event);
}

// ---------------------------------------------------------------------------------------------------------
// Parameter files

void TParameters_Frame::ShowSaveDialogAndGetSaveFileName(QString& FileName)
{
    // An empty name is the sign for a cancelled dialog, so it is set before anything can return.
    FileName.clear();
    FParameterSaveDialog->SetTitle(staticMetaObject.className(), QT_TR_NOOP("Save parameters to file..."));
    FParameterSaveDialog->SetFileName(QString());
    // Declining to overwrite an existing file opens the dialog again instead of ending the save;
    // only cancelling the dialog leaves without a name.
    for (;;) {
        if (!FParameterSaveDialog->Execute())
            return;
        QString ext;
        switch (FParameterSaveDialog->FilterIndex()) {
        case 2: ext = QStringLiteral(".txt"); break;
        case 3: ext = QStringLiteral(".csv"); break;
        default: ext = QStringLiteral(".par"); break;
        }
        // The chosen filter decides the extension, whatever was typed: "list.txt" with the first
        // filter becomes "list.par". The test for an existing file has to use this final name, not
        // the typed one.
        const QString name = ChangeFileExt(FParameterSaveDialog->FileName(), ext);
        if (FileExists(name)
            && MessageDlg(OverwriteFileQuestion(name), mtWarning, TMsgDlgButtons{mbYes, mbCancel}) != mrYes)
            continue;
        FileName = name;
        return;
    }
}

void TParameters_Frame::SaveParamterersToFileGombClick()
{
    if (!FParameterHolder || GetParamCheckedNum() == 0)
        return;
    QString name;
    ShowSaveDialogAndGetSaveFileName(name);
    if (name.isEmpty())
        return;
    // Collected after the dialog has closed, from the rows as they are then. The predicate below
    // compares pointers, so the list is used only during this one call.
    std::vector<const TParameterItem*> ticked;
    for (QTreeWidgetItem* row : FRows)
        if (RowTicked(row))
            if (const TParameterItem* item = ParameterOfRow(row))
                ticked.push_back(item);
    SaveParamToFileExecute(name, [&ticked](const TParameterItem* Item) {
        return std::find(ticked.begin(), ticked.end(), Item) != ticked.end();
    });
}

void TParameters_Frame::SaveParamToFileExecute(const QString& aFileName,
                                               const std::function<bool(const TParameterItem*)>& aSelected)
{
    if (aFileName.isEmpty() || !FParameterHolder || !FParameterSaveAndLoader || !aSelected)
        return;
    // The loader writes the parameters that carry the transfer mark, which also says what the next "Send"
    // writes: the file's choice borrows the marks for the writing alone, and every mark is back as it was
    // before anything else can run (the message below included).
    TParameterItems* items = FParameterHolder->Parameters();
    // One entry per parameter, in list order. Restoring goes by position, so the list must not be
    // reordered while the file is written.
    std::vector<bool> marks;
    marks.reserve(size_t(items->Count()));
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        marks.push_back(item->CheckedForDownloadUpload());
        item->SetCheckedForDownloadUpload(aSelected(item));
    }
    // When the predicate picks nothing, no file is written and no message appears, but the
    // borrowed marks are still put back before the return.
    const bool anySelected = items->GetDownloadUploadCheckedNum() > 0;
    Integer saved = 0;
    if (anySelected) {
        FParameterSaveAndLoader->SetSaveLoadParameterHolder(FParameterHolder);
        // The name comes from the dialog, which has asked before an existing file is overwritten.
        saved = FParameterSaveAndLoader->SaveToFile(aFileName, true);
        FParameterSaveAndLoader->SetSaveLoadParameterHolder(nullptr);
    }
    for (int i = 0; i < items->Count() && size_t(i) < marks.size(); ++i)
        items->GetItem(i)->SetCheckedForDownloadUpload(marks[size_t(i)]);
    if (!anySelected)
        return;
    // The count alone does not tell the user which file failed, nor why.
    if (FParameterSaveAndLoader->LastErrorCodeATSave() != SLE_NoError)
        MessageDlg(Format(tr("Error while save parameters! (Saved num: %0.2d)"), {saved}) + QStringLiteral("\r\n")
                       + FParameterSaveAndLoader->LastSaveFailureLine(aFileName),
                   mtError, TMsgDlgButtons{mbOK});
    else
        MessageDlg(Format(tr("The parameters saved successfully done! (Saved num: %0.2d)"), {saved}) + QStringLiteral("\r\n")
                       + FileSavedLine(aFileName) + FParameterSaveAndLoader->LeftOutNotReadNote(),
                   mtInformation, TMsgDlgButtons{mbOK});
}

bool TParameters_Frame::LoadParamFromFileExecute()
{
    if (!FParameterHolder || !FParameterSaveAndLoader)
        return false;
    FParameterOpenDialog->SetTitle(staticMetaObject.className(), QT_TR_NOOP("Load parameters from file..."));
    if (!FParameterOpenDialog->Execute())
        return false;
    FParameterSaveAndLoader->SetSaveLoadParameterHolder(FParameterHolder);
    const QString name = FParameterOpenDialog->FileName();
    const Integer loaded = FParameterSaveAndLoader->LoadFromFile(name);
    // Read together with the count, because neither is enough alone. A positive count means values
    // were taken whatever the code says. With a count of 0, only a device mismatch or a cancelled
    // load passes without a message.
    const Integer code = FParameterSaveAndLoader->LastErrorCodeATLoad();
    bool result = false;
    if (loaded > 0) {
        // A code with values taken: the file announced no count of its values.
        if (code != SLE_NoError)
            MessageDlg(Format(tr("The loading parameters are now complete! (Loaded num: %0.2d)"), {loaded}),
                       mtInformation, TMsgDlgButtons{mbOK});
        else
            MessageDlg(Format(tr("The parameters are loaded successfully! (Loaded num: %0.2d)"), {loaded}),
                       mtInformation, TMsgDlgButtons{mbOK});
        result = true;
    } else if (code != SLE_DeviceMismatch && code != SLE_LoadCancelled) {
        // Nothing was taken: whatever the code, the load failed, and the message names the file and what was
        // wrong with it. A device the user refused, or a load the user stopped, needs no word. A file too big
        // to be read is too big, whatever it holds; one of more parameters than the device has says so.
        const bool moreThanTheDevice =
            code == SLE_TooManyEntries && FParameterSaveAndLoader->LastLoadProblem() != TFileProblem::TooBig;
        const QString failed = moreThanTheDevice
                                   ? tr("The file holds more parameters than the device has!\r\nCould not load data!")
                                   : tr("The parameters failed to load!\r\nCheck the file!");
        MessageDlg(failed + QStringLiteral("\r\n") + FParameterSaveAndLoader->NothingLoadedLine(name), mtError,
                   TMsgDlgButtons{mbOK});
    }
    // Tested again because the message boxes above let other events run, and Notification may have
    // cleared the pointer meanwhile.
    if (FParameterSaveAndLoader)
        FParameterSaveAndLoader->SetSaveLoadParameterHolder(nullptr);
    return result;
}

void TParameters_Frame::LoadedDeviceInfoMismatch(bool& LoadingContinue)
{
    // Only an explicit Yes lets the load go on; closing the question counts as a refusal, and
    // LoadParamFromFileExecute then shows no further message for it.
    LoadingContinue = MessageDlg(tr("The device type does not match the current one!\r\nAre you sure you want to "
                                    "continue loading the data from the file?"),
                                 mtWarning, mbYesNo)
                      == mrYes;
}
