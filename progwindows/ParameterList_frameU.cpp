/*
 * Shows the parameters of a TParameterHolder as checkable rows, optionally under group headings,
 * and lets the user tick, edit or reset them. Each row in FRows keeps a pointer to its parameter
 * and the marks derived from it, written by UpdateRow. Changes travel both ways: the holder's
 * events add, refresh or resynchronise rows, while ticks go from the row to the parameter through
 * RowChecked. FFilling is a nesting counter, above zero while the code itself writes rows, so that
 * those writes are not taken for the user's. The event link has to be unregistered from the holder
 * before it is freed.
 */
#include "progwindows/ParameterList_frameU.h"

#include "ui_ParameterList_frameU.h"

#include "parameters/parametercontener.h"
#include "platform/SysUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "progwindows/ParameterRowGroups.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

// Each name has to be the object name of an action in the form: SetSelectMode and SetEditMode look
// it up with Action and use the result without a null test.
const char* const SelectActions[] = {"Action_SelectAll",      "Action_DeselectAll",        "Action_SelectInvert",
                                     "Action_SelectAllParam", "Action_SelectAllInfoParam", "Action_GroupViewModeOn"};
const char* const EditActions[] = {"Action_EditParameters", "Action_SetDefaultValue", "Action_SetLastValue"};

QString OkText()
{
    return TParameterList_Frame::tr("Ok");
}
QString OkSavedText()
{
    return TParameterList_Frame::tr("Ok - saved");
}

// C's "% 0.2d": a blank in place of the plus sign, at least two digits.
QString SpaceFlagNumber(int Value)
{
    // The space flag fills the sign's place and the precision pads with zeros: 7 gives " 07", -7
    // gives "-07" and 123 gives " 123".
    return QString::asprintf("% .2d", Value);
}

} // namespace

TParameterList_Frame::TParameterList_Frame(TComponent* AOwner, QWidget* Parent)
    : TFrame(AOwner, Parent), ui(std::make_unique<Ui::TParameterList_Frame>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("ParameterList_Frame"));
    QTreeWidget* view = ui->ParameterListView;
    view->header()->setMinimumSectionSize(40);
    view->setColumnWidth(0, 150);
    view->setColumnWidth(1, 60);
    view->setColumnWidth(2, 80);
    view->header()->setSectionsClickable(false);
    // A value read later shows whole, also with the locale's digit grouping ("2.000,000"), and so does a name
    // after a switch of the language (German and Hungarian names are often longer), and a status that gives a
    // reason ("The parameter is outside the allowable range, ..."): the list scrolls sideways to it.
    KeepColumnsWidenedToContents(view, {0, 1, 3});
    view->installEventFilter(this);

    const QString groupNames[GroupCount] = {tr("Parameters"), tr("Info parameters (Read only!)"),
                                            tr("Calibration parameters"), tr("Service parameters"), tr("Other...")};
    for (int g = 0; g < GroupCount; ++g) {
        // The headings are created without a parent, so the frame owns them until they are put
        // into the view. Being enabled only, they can be neither selected nor ticked.
        FGroupHeaders[g] = new QTreeWidgetItem(QStringList{groupNames[g]});
        FGroupHeaders[g]->setFlags(Qt::ItemIsEnabled);
        FGroupHeaders[g]->setFirstColumnSpanned(false);
        QFont font = FGroupHeaders[g]->font(0);
        font.setBold(true);
        FGroupHeaders[g]->setFont(0, font);
    }

    // Nothing but loading makes sense without rows. SetSelectMode and SetEditMode switch their
    // actions on later, and RowChecked does so for saving.
    for (QAction* action : findChildren<QAction*>())
        action->setEnabled(action == ui->Action_LoadFromFile);

    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("ParameterPopupMenu"));
    FPopupMenu->addActions({ui->Action_SelectAll, ui->Action_DeselectAll, ui->Action_SelectInvert});
    FPopupMenu->addSeparator();
    FPopupMenu->addActions({ui->Action_SelectAllParam, ui->Action_SelectAllInfoParam});
    FPopupMenu->addSeparator();
    FPopupMenu->addActions({ui->Action_EditParameters, ui->Action_SetDefaultValue, ui->Action_SetLastValue});
    FPopupMenu->addSeparator();
    FPopupMenu->addAction(ui->Action_GroupViewModeOn);
    QObject::connect(view, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The popup opens only while the list has rows to work on.
        if (FSelectPossibleModeOn)
            FPopupMenu->popup(ui->ParameterListView->viewport()->mapToGlobal(pos));
    });

    QObject::connect(ui->Action_SelectAll, &QAction::triggered, this, [this] { SelectAll(); });
    QObject::connect(ui->Action_DeselectAll, &QAction::triggered, this, [this] { DeselectAll(); });
    QObject::connect(ui->Action_SelectInvert, &QAction::triggered, this, [this] { SelectInvert(); });
    QObject::connect(ui->Action_SelectAllParam, &QAction::triggered, this, [this] { SelectAllParam(); });
    QObject::connect(ui->Action_SelectAllInfoParam, &QAction::triggered, this, [this] { SelectAllInfoParam(); });
    QObject::connect(ui->Action_EditParameters, &QAction::triggered, this, [this] { EditParameters(); });
    QObject::connect(ui->Action_SetDefaultValue, &QAction::triggered, this, [this] { SetDefaultValue(); });
    QObject::connect(ui->Action_SetLastValue, &QAction::triggered, this, [this] { SetLastValue(); });
    QObject::connect(ui->Action_GroupViewModeOn, &QAction::triggered, this,
                     [this](bool checked) { SetGroupViewMode(checked); });
    // itemChanged comes for every change of a cell, such as an icon or stored data, not just for a
    // tick. Writes made while FFilling is above zero are dropped here, and so are group headings,
    // which carry no parameter.
    QObject::connect(view, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int column) {
        if (column == 0 && !FFilling && ItemOf(row))
            RowChecked(row);
    });
    QObject::connect(view, &QTreeWidget::itemSelectionChanged, this, [this] { RowSelected(); });
    QObject::connect(view, &QTreeWidget::itemDoubleClicked, this, [this] { EditParameters(); });

    // Created without an owner, so the destructor frees it. The same link moves from holder to
    // holder in SetParameterHolder.
    FParamHolderEventsLink = Create<TParameterHolderEventLinks>(nullptr);
    FParamHolderEventsLink->OnAddItem = [this](TObject*, int, TParameterItem* item) { AddRow(item); };
    FParamHolderEventsLink->OnItemChanged = [this](TObject*, int, TParameterItem* item) { ItemChanged(item); };
    // The reported value is the deleted parameter's former position, which need not be any row's number:
    // the rows are matched against the list as it now stands instead.
    FParamHolderEventsLink->OnDelItem = [this](TObject*, int) { Resynchronise(); };
    FParamHolderEventsLink->OnChanged = [this](TObject*) { Resynchronise(); };
}

TParameterList_Frame::~TParameterList_Frame()
{
    // Goes first: it unregisters the link from the holder and deletes the rows, so no event can
    // reach the frame once the link is freed.
    SetParameterHolder(nullptr);
    FreeAndNil(FParamHolderEventsLink);
    // The headers not in the view are not the view's to free.
    for (QTreeWidgetItem* header : FGroupHeaders)
        if (!header->treeWidget())
            delete header;
}

QTreeWidget* TParameterList_Frame::ParameterListView() const
{
    return ui->ParameterListView;
}

QAction* TParameterList_Frame::Action(const char* Name) const
{
    return findChild<QAction*>(QString::fromLatin1(Name));
}

void TParameterList_Frame::SetParametersEditable(bool Value)
{
    if (FEditableParameters != Value) {
        FEditableParameters = Value;
        ParametersEditableChanged(Value);
    }
}

void TParameterList_Frame::ParametersEditableChanged(bool) {}

void TParameterList_Frame::SetParameterHolder(TParameterHolder* Value)
{
    if (FParameterHolder == Value)
        return;
    if (FParameterHolder) {
        // The old holder has to let go of the link while FParameterHolder still points to it;
        // after the assignment below there would be no way back to it.
        FParameterHolder->Parameters()->UnRegisterLink(FParamHolderEventsLink);
        FParameterHolder->RemoveFreeNotification(this);
    }
    FParameterHolder = Value;
    if (FParameterHolder) {
        // The rows are built from the list before the link is registered, so the link only has to
        // bring later changes and no parameter is added twice.
        Refill();
        FParameterHolder->FreeNotification(this);
        FParameterHolder->Parameters()->RegisterLink(FParamHolderEventsLink);
    } else {
        ClearRows();
        SetSelectMode(false);
    }
}

void TParameterList_Frame::Notification(TComponent* AComponent, TOperation Operation)
{
    TFrame::Notification(AComponent, Operation);
    // The holder is being destroyed elsewhere. Dropping it here also removes the rows, whose
    // parameter pointers would otherwise outlive it.
    if (Operation == opRemove && AComponent == FParameterHolder)
        SetParameterHolder(nullptr);
}

void TParameterList_Frame::SetUserSecurityLevel(Byte Value)
{
    // The level decides which parameters are visible and which get the "RDO" mark, so a change
    // needs every row rebuilt.
    if (FUserSecurityLevel != Value) {
        FUserSecurityLevel = Value;
        Refill();
    }
}

void TParameterList_Frame::SetGroupViewMode(bool Value)
{
    if (FGroupViewModeOn != Value) {
        FGroupViewModeOn = Value;
        ApplyGroupView();
    }
    // Also run when the mode did not change, to keep the menu's tick in line with it. setChecked
    // does not emit triggered, so this does not call itself again.
    ui->Action_GroupViewModeOn->setChecked(FGroupViewModeOn);
}

void TParameterList_Frame::SetShowStatesImages(bool Value)
{
    if (FVisibleStatesImages == Value)
        return;
    FVisibleStatesImages = Value;
    // The image index was stored in the row by UpdateRow, so the icon can return without asking
    // the parameter. setIcon raises itemChanged for column 0 as well; RowChecked then finds the
    // tick unchanged and does nothing.
    for (QTreeWidgetItem* row : FRows)
        row->setIcon(0, FVisibleStatesImages ? StateImage(row->data(0, rrImageIndex).toInt()) : QIcon());
}

Integer TParameterList_Frame::AktParameterNum() const
{
    return FParameterHolder ? RowCount() : 0;
}

void TParameterList_Frame::SetFocusParameterListView()
{
    if (isVisible() && isEnabled())
        ui->ParameterListView->setFocus();
}

QTreeWidgetItem* TParameterList_Frame::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = ui->ParameterListView->selectedItems();
    // Only a row listed in FRows counts, so a caller can rely on getting a parameter's row or
    // null.
    for (QTreeWidgetItem* row : selected)
        if (std::find(FRows.begin(), FRows.end(), row) != FRows.end())
            return row;
    return nullptr;
}

QString TParameterList_Frame::StatusText(int StatusIndex, const QString& OwnStatus)
{
    switch (StatusIndex) {
    case 0: return OkText();
    case 1: return tr("This type of device does not have this parameter");
    case 2: return tr("The parameter is outside the allowable range, the value is too small");
    case 3: return tr("The parameter is outside the allowable range, the value is too large");
    case 4: return tr("The parameter is incorrect");
    case 5: return tr("The parameter type is not correct");
    case 6: return tr("The parameter class classification is incorrect");
    case 7: return tr("The parameter is read only");
    // Every other index, including the -1 set after a reset, shows the parameter's own status
    // text.
    default: return OwnStatus;
    }
}

int TParameterList_Frame::StatusImageIndex(int StatusIndex)
{
    // The result is an index for StateImage: status 0 gives image 2, the light green tick, and the
    // range and type errors 2 to 6 share image 5, the red cross. An unlisted status such as -1
    // gives 0, the blank image.
    switch (StatusIndex) {
    case 0: return 2;
    case 1: return 3;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: return 5;
    case 7: return 7;
    case 8: return 1;
    case 9: return 8;
    default: return 0;
    }
}

int TParameterList_Frame::GroupIDOf(int ParamGroup)
{
    switch (ParamGroup) {
    case pt_Normal: return grpParameters;
    case pt_Info: return grpInfo;
    case pt_Calibrate: return grpCalibration;
    case pt_Service: return grpService;
    default: return grpOther;
    }
}

QIcon TParameterList_Frame::StateImage(int Index)
{
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    // An index without a drawing gives a transparent icon of full size instead of none, so the
    // names stay aligned with those of the other rows.
    if (Index <= 0 || Index > 8)
        return QIcon(pixmap);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const bool light = Index == 2 || Index == 4 || Index == 6;
    const QColor green = light ? QColor(150, 210, 150) : QColor(0, 150, 0);
    const QColor red = light ? QColor(240, 150, 150) : QColor(210, 0, 0);
    switch (Index) {
    case 1:
    case 2:
    case 8:
        p.setPen(QPen(green, 3));
        p.drawPolyline(QPolygon({QPoint(3, 9), QPoint(7, 14), QPoint(15, 4)}));
        if (Index == 8) {
            p.setPen(QPen(QColor(0, 90, 0), 2));
            p.drawPoint(15, 15);
        }
        break;
    case 3:
    case 4:
    case 7:
        p.setPen(QPen(red, 2));
        p.drawEllipse(QRect(2, 2, 14, 14));
        p.drawLine(5, 9, 13, 9);
        if (Index == 7)
            p.drawLine(3, 15, 15, 3);
        break;
    case 5:
    case 6:
        p.setPen(QPen(red, 3));
        p.drawLine(4, 4, 14, 14);
        p.drawLine(14, 4, 4, 14);
        break;
    }
    return QIcon(pixmap);
}

TParameterItem* TParameterList_Frame::ItemOf(const QTreeWidgetItem* Row)
{
    return Row ? static_cast<TParameterItem*>(Row->data(0, rrItem).value<void*>()) : nullptr;
}

bool TParameterList_Frame::Selectable(const QTreeWidgetItem* Row)
{
    TParameterItem* item = ItemOf(Row);
    // Status 1 means that the device does not have the parameter, so it can be neither ticked nor
    // edited.
    return item && item->StatusIndex() != 1;
}

void TParameterList_Frame::ClearRows()
{
    // Deleting a QTreeWidgetItem also takes it out of its tree. The raised counter keeps any
    // change reported meanwhile away from RowChecked.
    ++FFilling;
    for (QTreeWidgetItem* row : FRows)
        delete row;
    FRows.clear();
    --FFilling;
}

void TParameterList_Frame::Refill()
{
    ClearRows();
    // The selection actions go off first, and AddRow switches them on again with the first
    // parameter that gets a row. They stay off for an empty list or one with nothing visible.
    SetSelectMode(false);
    if (!FParameterHolder)
        return;
    TParameterItems* items = FParameterHolder->Parameters();
    for (int i = 0; i < items->Count(); ++i)
        AddRow(items->GetItem(i));
    // The names and units stand whole; the list scrolls sideways when the frame is narrower.
    WidenColumnsToContents(ui->ParameterListView, {0, 2});
}

void TParameterList_Frame::AddRow(TParameterItem* Item)
{
    // A parameter that is unused, hidden or above the user's level gets no row, so positions in
    // FRows can differ from positions in the parameter list.
    if (Item && Item->Used() && Item->IsVisibleMe(FUserSecurityLevel) && Item->ParamGroup() != pt_Hidden) {
        auto* row = new QTreeWidgetItem;
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Has to come before UpdateRow, which looks the row up in FRows to number the parameter.
        FRows.push_back(row);
        UpdateRow(row, Item);
    }
    ApplyGroupView();
    SetSelectMode(!FRows.empty());
}

// Rewrites the whole row from the parameter. If the parameter is no longer visible at the user's
// level the row is deleted instead, so a caller must not touch Row afterwards, nor go on iterating
// over FRows.
void TParameterList_Frame::UpdateRow(QTreeWidgetItem* Row, TParameterItem* Item)
{
    ++FFilling;
    if (Item->IsVisibleMe(FUserSecurityLevel)) {
        Row->setData(0, rrItem, QVariant::fromValue(static_cast<void*>(Item)));
        Row->setCheckState(0, Item->Checked() ? Qt::Checked : Qt::Unchecked);
        // A parameter the list names by its number alone ("P16") is not named twice.
        Row->setText(0, Item->Name().isEmpty() || Item->Name() == Item->NumStr()
                            ? Item->NumStr()
                            : Item->NumStr() + QLatin1Char(' ') + Item->Name());
        ShowValue(Row, Item);
        QString changeMark = Item->ValueChanged() ? QStringLiteral("*") : QString();
        const QString status = StatusText(Item->StatusIndex(), Item->Status());
        Row->setText(3, status);
        // Also in its tooltip, for a reason the view is too narrow to show beside the others.
        Row->setToolTip(3, status);
        const int image = StatusImageIndex(Item->StatusIndex());
        Row->setData(0, rrImageIndex, image);
        Row->setIcon(0, FVisibleStatesImages ? StateImage(image) : QIcon());
        QString access;
        // Security level 0 leaves the mark empty even for a read-only parameter. Above 0, "RDO"
        // stands when the parameter is read only or this user may not edit it.
        if (Item->SecurityLevel() != 0)
            access = Item->ReadOnlyParameter() || !Item->IsEditableMe(FUserSecurityLevel) ? QStringLiteral("RDO")
                                                                                          : QString();
        Row->setData(0, rrAccessMark, access);
        // The parameter's own text "OK!" counts as settled, so no pending change is marked even if
        // ValueChanged still says so.
        if (Item->Status() == QLatin1String("OK!"))
            changeMark.clear();
        Row->setData(0, rrChangeMark, changeMark);
        // Resynchronise finds the row again by this number when the parameter pointers can no
        // longer be relied on.
        Row->setData(0, rrParamNum, QString::number(Item->ParameterNumberID()));
        Row->setData(0, rrGroupID, GroupIDOf(Item->ParamGroup()));

        // Drawing: an error status in bold red, a pending change in bold, service parameters in blue.
        bool bold = false;
        // An empty brush gives the row back its normal colour once an earlier error is gone.
        QBrush colour;
        if (!status.isEmpty() && status != QLatin1String("OK!") && status != OkText() && status != OkSavedText()) {
            bold = true;
            colour = QBrush(Qt::red);
        } else if (changeMark == QLatin1String("*")) {
            bold = true;
        }
        // Blue replaces the red of an error, but the bold type stays: a service parameter with an
        // error stands in bold blue.
        if (Item->ParamGroup() == pt_Service)
            colour = QBrush(Qt::blue);
        for (int c = 0; c < 4; ++c) {
            QFont font = Row->font(c);
            font.setBold(bold);
            Row->setFont(c, font);
            Row->setForeground(c, colour);
        }
        const auto pos = std::find(FRows.begin(), FRows.end(), Row) - FRows.begin();
        // The number given to the parameter is its row's position in FRows, counted from 0 and
        // without the group headings.
        Item->SetIndexID_SetByUser(static_cast<Integer>(pos));
        PlaceRow(Row);
    } else {
        DeleteRow(Row);
        SetSelectMode(!FRows.empty());
    }
    --FFilling;
    ApplyGroupView();
}

void TParameterList_Frame::ShowValue(QTreeWidgetItem* Row, const TParameterItem* Item)
{
    ++FFilling;
    // ValueAbsent is an optional callback. When it says there is no value, a dash stands in place
    // of a number and the unit is left empty.
    if (ValueAbsent && ValueAbsent(Item)) {
        Row->setText(1, QStringLiteral("-"));
        Row->setText(2, QString());
    } else {
        // An integer parameter is cut towards zero and padded to four digits: 12.9 shows as 0012,
        // and 12345 keeps its five digits.
        if (Item->ValueType() == t_pvalue_integer)
            Row->setText(1, Format(QStringLiteral("%0.4d"), {static_cast<int>(std::trunc(Item->Value()))}));
        else if (Item->ValueType() == t_pvalue_single)
            // As the page's number field shows it, so that the user may copy it there: rounded once from the
            // device's value to the parameter's decimals, without thousands separators (which no field takes).
            Row->setText(1, FloatToStrF(static_cast<double>(Item->Value()), ffFixed, 15, Item->ValueDecimalNum(),
                                        UserFormatSettings()));
        else
            Row->setText(1, Item->ValueInStr());
        Row->setText(2, Item->ValueUnitDim());
    }
    --FFilling;
}

// Rewrites only values and units, for instance after ValueAbsent would answer differently. Status,
// ticks and the order of the rows stay as they are.
void TParameterList_Frame::RefreshValues()
{
    for (QTreeWidgetItem* row : FRows)
        if (const TParameterItem* item = ItemOf(row))
            ShowValue(row, item);
}

void TParameterList_Frame::ValueSetByUser(TParameterItem* Item)
{
    if (OnValueSetByUser)
        OnValueSetByUser(Item);
}

void TParameterList_Frame::DeleteRow(QTreeWidgetItem* Row)
{
    ++FFilling;
    // The row leaves FRows before it is deleted, so nothing that runs during the deletion can find
    // it there.
    FRows.erase(std::remove(FRows.begin(), FRows.end(), Row), FRows.end());
    delete Row;
    --FFilling;
}

// Matches the rows to the current list in three steps: unbind all rows, bind them again by
// parameter number while adding what is new, then delete those left unbound. With P1, P2 and P3
// shown and P2 deleted from the list, P1 and P3 find their rows, P2's row goes, and P3 moves from
// position 2 to 1.
void TParameterList_Frame::Resynchronise()
{
    if (!FParameterHolder)
        return;
    TParameterItems* items = FParameterHolder->Parameters();
    for (QTreeWidgetItem* row : FRows)
        row->setData(0, rrItem, QVariant());
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        QTreeWidgetItem* found = nullptr;
        for (QTreeWidgetItem* row : FRows) {
            bool ok = false;
            const int num = row->data(0, rrParamNum).toString().toInt(&ok);
            // A row already bound in this pass is skipped, so two parameters with the same number
            // do not share one row.
            if (ok && num == item->ParameterNumberID() && !ItemOf(row)) {
                found = row;
                break;
            }
        }
        if (found)
            UpdateRow(found, item);
        else
            AddRow(item);
    }
    // DeleteRow removes entries from FRows, so the loop runs over a copy.
    const std::vector<QTreeWidgetItem*> rows = FRows;
    for (QTreeWidgetItem* row : rows)
        if (!ItemOf(row))
            DeleteRow(row);
    // Every row left has a parameter by now, hence no null test. Deletions have shifted the
    // positions, so all are numbered anew.
    for (size_t i = 0; i < FRows.size(); ++i)
        ItemOf(FRows[i])->SetIndexID_SetByUser(static_cast<Integer>(i));
    SetSelectMode(!FRows.empty());
}

void TParameterList_Frame::ItemChanged(TParameterItem* Item)
{
    // A parameter without a row is passed over; it is not added here. The return straight after
    // UpdateRow matters, as that call may delete the row and so invalidate the loop over FRows.
    for (QTreeWidgetItem* row : FRows)
        if (ItemOf(row) == Item) {
            UpdateRow(row, Item);
            return;
        }
}

void TParameterList_Frame::PlaceRow(QTreeWidgetItem* Row)
{
    ++FFilling;
    // The group ID has to be in the row already, as it picks the heading; UpdateRow stores it
    // before placing the row. GroupIDOf sends unknown groups to grpOther, so the index always has
    // a heading.
    PlaceParameterRow(ui->ParameterListView, FRows, Row,
                      FGroupViewModeOn ? FGroupHeaders[Row->data(0, rrGroupID).toInt()] : nullptr);
    --FFilling;
}

void TParameterList_Frame::ApplyGroupView()
{
    ++FFilling;
    // Places every row again in both modes, so it can be called after any change to a row, as
    // AddRow and UpdateRow do.
    for (QTreeWidgetItem* row : FRows)
        PlaceRow(row);
    ShowParameterGroupHeaders(ui->ParameterListView, FGroupHeaders, GroupCount, FGroupViewModeOn);
    --FFilling;
}

void TParameterList_Frame::SetSelectMode(bool Value)
{
    if (FSelectPossibleModeOn == Value)
        return;
    FSelectPossibleModeOn = Value;
    for (const char* name : SelectActions)
        Action(name)->setEnabled(Value);
}

void TParameterList_Frame::SetEditMode(bool Value)
{
    if (FEditPossible == Value)
        return;
    FEditPossible = Value;
    for (const char* name : EditActions)
        Action(name)->setEnabled(Value);
}

void TParameterList_Frame::RowSelected()
{
    QTreeWidgetItem* row = SelectedRow();
    // Editing needs three things at once: a frame that allows it, a selected row and a parameter
    // the device has.
    SetEditMode(FEditableParameters && row && Selectable(row));
}

void TParameterList_Frame::RowChecked(QTreeWidgetItem* Row)
{
    TParameterItem* item = ItemOf(Row);
    if (!FParameterHolder || !item)
        return;
    const bool checked = Row->checkState(0) == Qt::Checked;
    // The tick already agrees with the parameter, so the signal came from something else, such as
    // a new icon. Stopping here keeps the change from going round in circles.
    if (checked == item->Checked())
        return;
    if (Selectable(Row)) {
        item->SetChecked(checked);
        // Saving is offered only while at least one parameter is ticked.
        ui->Action_SaveToFile->setEnabled(FParameterHolder->Parameters()->GetParamCheckedNum() > 0);
    } else {
        // A parameter the device does not have cannot be taken.
        ++FFilling;
        Row->setCheckState(0, Qt::Unchecked);
        --FFilling;
    }
}

void TParameterList_Frame::SetRowChecks(const std::function<bool(QTreeWidgetItem*)>& NewState)
{
    // Each tick goes through RowChecked to its parameter, whose change may come back through the
    // holder's events and alter FRows. The loop therefore runs over a copy and skips rows that
    // have gone from FRows meanwhile.
    const std::vector<QTreeWidgetItem*> rows = FRows;
    for (QTreeWidgetItem* row : rows)
        if (std::find(FRows.begin(), FRows.end(), row) != FRows.end())
            row->setCheckState(0, NewState(row) ? Qt::Checked : Qt::Unchecked);
}

void TParameterList_Frame::SelectAll()
{
    // A row newly ticked for a parameter the device does not have is unticked again by RowChecked.
    SetRowChecks([](QTreeWidgetItem*) { return true; });
}

void TParameterList_Frame::DeselectAll()
{
    SetRowChecks([](QTreeWidgetItem*) { return false; });
}

void TParameterList_Frame::SelectInvert()
{
    SetRowChecks([](QTreeWidgetItem* row) { return row->checkState(0) != Qt::Checked; });
}

void TParameterList_Frame::SelectAllParam()
{
    // Rows of the other groups are unticked, so this replaces the present choice and does not add
    // to it.
    SetRowChecks([](QTreeWidgetItem* row) { return ItemOf(row) && ItemOf(row)->ParamGroup() == pt_Normal; });
}

void TParameterList_Frame::SelectAllInfoParam()
{
    SetRowChecks([](QTreeWidgetItem* row) { return ItemOf(row) && ItemOf(row)->ParamGroup() == pt_Info; });
}

// Asks whether this user may edit the parameter and, if not, tells why before returning false.
// Read only is checked first, so the hint about the eligibility level appears only where the level
// is what stands in the way.
bool TParameterList_Frame::CanChangeValue(TParameterItem* Item)
{
    if (Item->IsEditableMe(FUserSecurityLevel))
        return true;
    const QString number = SpaceFlagNumber(Item->ParameterNumberID());
    if (Item->ReadOnlyParameter())
        MessageDlg(tr("The selected parameter (P%1) is read only!")
                       .arg(Format(QStringLiteral("%0.2d"), {Item->ParameterNumberID()})),
                   mtWarning, TMsgDlgButtons{mbOK});
    else
        MessageDlg(tr("The selected parameters (P%1) can not be edited!\r\nCheck your eligibility level!").arg(number),
                   mtWarning, TMsgDlgButtons{mbOK});
    SetFocusParameterListView();
    return false;
}

void TParameterList_Frame::EditParameters()
{
    QTreeWidgetItem* row = SelectedRow();
    if (!FEditableParameters || !row)
        return;
    TParameterItem* item = ItemOf(row);
    if (!item || !Selectable(row))
        return;
    if (!CanChangeValue(item))
        return;
    if (EditParameterDialog) {
        // The dialog may keep events running while it is open, and the frame can be destroyed in
        // that time. Past this point members may be used only if the guard still holds.
        const QPointer<TParameterList_Frame> alive(this);
        const bool given = EditParameterDialog(item);
        if (!alive)
            return;
        if (given)
            ValueSetByUser(item);
    }
    SetFocusParameterListView();
}

void TParameterList_Frame::SetDefaultValue()
{
    TParameterItem* item = ItemOf(SelectedRow());
    if (item && CanChangeValue(item)) {
        item->ResetValueDefault();
        // With -1 the earlier verdict on the value is dropped: StatusText falls back to the
        // parameter's own text and the image becomes blank. ValueSetByUser comes last, so its
        // listener sees the new value and status together.
        item->SetStatusIndex(-1);
        ValueSetByUser(item);
    }
}

void TParameterList_Frame::SetLastValue()
{
    TParameterItem* item = ItemOf(SelectedRow());
    if (item && CanChangeValue(item)) {
        // Works like SetDefaultValue, but returns to the last value that was accepted as good.
        item->ResetValueToLastOkValue();
        item->SetStatusIndex(-1);
        ValueSetByUser(item);
    }
}

bool TParameterList_Frame::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == ui->ParameterListView && Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        // The Enter key of the number pad carries KeypadModifier, so that one is masked out; with
        // Shift, Ctrl or Alt held the key goes on to the view. Returning true keeps the view from
        // handling the same key press too.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            EditParameters();
            return true;
        }
    }
    return TFrame::eventFilter(Watched, Event);
}
