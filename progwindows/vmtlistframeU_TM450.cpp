/*
 * Extends the linearisation table page with an on/off choice and with tick boxes that narrow Get
 * and Send to chosen pairs. A click on either button asks OnlyCheckedMode, then runs the base's
 * own transfer or the ticked one. The ticked path copies the ticks from the colNo cells into the
 * pairs' Selected flags before it calls the window's callback, so the receiver can read the
 * selection from the table. The callbacks are optional and are tested before they are called.
 */
#include "progwindows/vmtlistframeU_TM450.h"

#include "service/VMTContainer.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Ctrl+Shift+F10 on the list.
class TCheckBoxKeyFilter : public QObject
{
public:
    TCheckBoxKeyFilter(QObject* Parent, std::function<void()> Toggle) : QObject(Parent), FToggle(std::move(Toggle)) {}

protected:
    // Returning true swallows the key press, so the list does not handle it as well; other events
    // go on to the base filter.
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(Event);
            // The mask drops modifiers such as the keypad flag but keeps Alt, so
            // Ctrl+Shift+Alt+F10 does not match.
            const Qt::KeyboardModifiers mods =
                key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            if (key->key() == Qt::Key_F10 && mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
                FToggle();
                return true;
            }
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> FToggle;
};

} // namespace

TVMTList_Frame_TM450::TVMTList_Frame_TM450(TComponent* AOwner, QWidget* Parent) : TVMT_Frame(AOwner, Parent)
{
    setObjectName(QStringLiteral("VMTList_Frame_TM450"));
    FSwitch = InsertLinearizationSwitch();
    // The activated signal comes from a user's choice and not from setCurrentIndex, so selecting
    // by code does not run this handler.
    connect(FSwitch, &QComboBox::activated, this, [this] { LinearizalasEnabled_ComboboxChange(); });

    FSendOnlyChecked = new QAction(this);
    FTM450Texts.Set(FSendOnlyChecked, &QAction::setText, QT_TR_NOOP("Send Only Checked VMT items to device..."));
    FSendOnlyChecked->setObjectName(QStringLiteral("SendOnlyCheckedItems"));
    FGetOnlyChecked = new QAction(this);
    FTM450Texts.Set(FGetOnlyChecked, &QAction::setText, QT_TR_NOOP("Get Only Checked VMT items from device..."));
    FGetOnlyChecked->setObjectName(QStringLiteral("GetOnlyCheckedItems"));
    for (QAction* action : {FSendOnlyChecked, FGetOnlyChecked}) {
        action->setVisible(false);
        VMTPopupMenu()->addAction(action);
    }
    connect(FSendOnlyChecked, &QAction::triggered, this, [this] { StartSendOnlyChecked(); });
    connect(FGetOnlyChecked, &QAction::triggered, this, [this] { StartGetOnlyChecked(); });

    // Get and Send decide between all pairs and the ticked ones.
    for (QPushButton* button : {VMT_LekerGomb(), VMT_ElkuldGomb()})
        disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    // The loop above cuts the buttons' clicked signals first; a receiver still attached would act
    // on the same click too.
    connect(VMT_LekerGomb(), &QPushButton::clicked, this, [this] { GetButtonClick(); });
    connect(VMT_ElkuldGomb(), &QPushButton::clicked, this, [this] { SendButtonClick(); });

    QTableWidget* list = VMT_TableListView();
    // The list owns the filter as its parent, so the two are destroyed together.
    list->installEventFilter(new TCheckBoxKeyFilter(list, [this] { SetCheckBoxesShown(!FCheckBoxesShown); }));
    // Rows the table brings while the check boxes show get one as well.
    connect(list->model(), &QAbstractItemModel::dataChanged, this, [this] {
        // Changing a cell's flags raises this signal again from inside ApplyCheckBoxes; the nested
        // calls end because cells that already have the flag are skipped.
        if (FCheckBoxesShown)
            ApplyCheckBoxes();
    });
}

void TVMTList_Frame_TM450::Retranslate()
{
    TVMT_Frame::Retranslate();
    FTM450Texts.Retranslate();
}

Integer TVMTList_Frame_TM450::Linearizalas_ItemIndex() const
{
    return FSwitch->currentIndex();
}

void TVMTList_Frame_TM450::SetLinearizalas_ItemIndex(Integer Value)
{
    FEventChangeDisabled = true;
    // An index outside the list clears the selection, while the callback below still gets the
    // value as passed.
    FSwitch->setCurrentIndex(Value >= 0 && Value < FSwitch->count() ? Value : -1);
    FEventChangeDisabled = false;
    DoLinItemChange(Value);
}

bool TVMTList_Frame_TM450::Linearizalas_Enabled() const
{
    return FSwitch->isEnabled();
}

void TVMTList_Frame_TM450::SetLinearizalas_Enabled(bool Value)
{
    FSwitch->setEnabled(Value);
}

void TVMTList_Frame_TM450::LinearizalasEnabled_ComboboxChange()
{
    const Integer index = FSwitch->currentIndex();
    DoLinItemChange(index);
    // Choosing the second entry reports parameter 20, digit 0, value 1.
    DoChangeParamValue(20, 0, Single(index));
}

void TVMTList_Frame_TM450::DoChangeParamValue(Byte pszam, Word digit_num, Single pvalue)
{
    if (!FEventChangeDisabled && OnChangeParamValue)
        OnChangeParamValue(this, pszam, digit_num, pvalue);
}

void TVMTList_Frame_TM450::DoLinItemChange(Integer Index)
{
    if (OnChangeLinItemIndex)
        OnChangeLinItemIndex(this, Index);
}

void TVMTList_Frame_TM450::SetCheckBoxesShown(bool Value)
{
    // The flag changes before the cells do: when hiding, the model's change signal would otherwise
    // make ApplyCheckBoxes put the boxes back.
    FCheckBoxesShown = Value;
    FSendOnlyChecked->setVisible(Value);
    FGetOnlyChecked->setVisible(Value);
    QTableWidget* list = VMT_TableListView();
    for (int row = 0; row < list->rowCount(); ++row) {
        QTableWidgetItem* cell = list->item(row, colNo);
        if (!cell)
            continue;
        if (Value) {
            cell->setFlags(cell->flags() | Qt::ItemIsUserCheckable);
            // Showing the boxes starts the rows unticked, so a repeated call with true drops the
            // ticks.
            cell->setCheckState(Qt::Unchecked);
        } else {
            cell->setFlags(cell->flags() & ~Qt::ItemIsUserCheckable);
            // Qt draws a box while the cell holds a check state, so the state is removed and not
            // just set to unchecked.
            cell->setData(Qt::CheckStateRole, QVariant());
        }
    }
}

void TVMTList_Frame_TM450::ApplyCheckBoxes()
{
    QTableWidget* list = VMT_TableListView();
    for (int row = 0; row < list->rowCount(); ++row) {
        QTableWidgetItem* cell = list->item(row, colNo);
        // Rows that already have the flag are left alone and keep their tick.
        if (cell && !(cell->flags() & Qt::ItemIsUserCheckable)) {
            cell->setFlags(cell->flags() | Qt::ItemIsUserCheckable);
            cell->setCheckState(Qt::Unchecked);
        }
    }
}

void TVMTList_Frame_TM450::SetRowChecked(int Row, bool Value)
{
    if (!FCheckBoxesShown)
        return;
    // For a row outside the list item() gives null and nothing happens.
    if (QTableWidgetItem* cell = VMT_TableListView()->item(Row, colNo))
        cell->setCheckState(Value ? Qt::Checked : Qt::Unchecked);
}

int TVMTList_Frame_TM450::GetCheckedItemCount() const
{
    int count = 0;
    const QTableWidget* list = VMT_TableListView();
    for (int row = 0; row < list->rowCount(); ++row) {
        const QTableWidgetItem* cell = list->item(row, colNo);
        if (cell && (cell->flags() & Qt::ItemIsUserCheckable) && cell->checkState() == Qt::Checked)
            ++count;
    }
    return count;
}

void TVMTList_Frame_TM450::CopyTicksToPairs()
{
    // Pairs of unticked rows are deselected too, so no selection from an earlier request is left
    // over.
    const QTableWidget* list = VMT_TableListView();
    for (int row = 0; row < list->rowCount(); ++row) {
        const QTableWidgetItem* cell = list->item(row, colNo);
        if (TVMTItem* pair = RowItem(row))
            pair->SetSelected(cell && (cell->flags() & Qt::ItemIsUserCheckable) && cell->checkState() == Qt::Checked);
    }
}

void TVMTList_Frame_TM450::StartSendOnlyChecked()
{
    // The statuses are cleared even when nothing is ticked and the send is then dropped.
    ClearAllItemsStatus();
    if (VMT_TableListView()->rowCount() == 0 || GetCheckedItemCount() == 0)
        return;
    CopyTicksToPairs();
    if (OnSendOnlyChecked)
        OnSendOnlyChecked(this);
}

void TVMTList_Frame_TM450::StartGetOnlyChecked()
{
    // Here the test comes first, so a request without ticks leaves the statuses and buttons as
    // they were.
    if (GetCheckedItemCount() == 0)
        return;
    ClearAllItemsStatus();
    RefreshSendGombState();
    RefreshDelAllGombState();
    // Reading the ticks first: marking pairs not valid rewrites their rows.
    std::vector<bool> ticks;
    const QTableWidget* list = VMT_TableListView();
    for (int row = 0; row < list->rowCount(); ++row) {
        const QTableWidgetItem* cell = list->item(row, colNo);
        ticks.push_back(cell && (cell->flags() & Qt::ItemIsUserCheckable) && cell->checkState() == Qt::Checked);
    }
    if (TVMTHolder* table = VMT_Holders()) {
        table->BeginUpdate();
        for (int row = 0; row < int(ticks.size()); ++row)
            if (TVMTItem* pair = RowItem(row)) {
                // Unticked pairs are deselected but keep their validity, since they are not going
                // to be read.
                pair->SetSelected(ticks[size_t(row)]);
                if (ticks[size_t(row)])
                    pair->SetValueOkValid(false);
            }
        table->EndUpdate();
    }
    // The request goes out after EndUpdate, when the selection is complete.
    if (OnGetOnlyChecked)
        OnGetOnlyChecked(this);
}

bool TVMTList_Frame_TM450::OnlyCheckedMode() const
{
    return FCheckBoxesShown && GetCheckedItemCount() > 0;
}

void TVMTList_Frame_TM450::GetButtonClick()
{
    if (OnlyCheckedMode())
        StartGetOnlyChecked();
    else
        VMT_LekerGombClick();
}

void TVMTList_Frame_TM450::SendButtonClick()
{
    if (OnlyCheckedMode())
        StartSendOnlyChecked();
    else
        VMT_ElkuldGombClick();
}
