/*
 * Shows two words of bits as two lists of ticked and coloured rows, and keeps a check box in step
 * with the roll-outs around them. InitStatusWindow() sets the colour tables;
 * UpdateDeviceErrorAndStatusFields() then takes both words, has FillList() tick the rows and
 * derives each roll-out's button colour from those ticks. Opening or closing a roll-out works the
 * button colours out again from the rows as they stand, without taking the words anew. Row number
 * and bit number are the same throughout.
 */
#include "progwindows/QelGenStatusAndErrorForms.h"

#include "ui_QelGenStatusAndErrorForms.h"

#include "controls/RollOut.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>

namespace {

// The colour a row keeps as its data, so the window can tell what it painted.
constexpr int RowColorRole = Qt::UserRole + 1;

void PrepareList(QListWidget* List)
{
    // Read-only lists whose text stays black although they are disabled.
    QPalette palette = List->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    palette.setColor(QPalette::Active, QPalette::Text, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
    List->setPalette(palette);
    for (int i = 0; i < List->count(); ++i) {
        QListWidgetItem* item = List->item(i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // Gives RowColor() a defined answer, clNone, before the first FillList().
        item->setData(RowColorRole, int(clNone));
    }
}

} // namespace

TQelGenDeviceStatusANDErrorForm::TQelGenDeviceStatusANDErrorForm(TComponent* AOwner, Integer aNodeID, Integer aDeviceID)
    : TGenDeviceStatusANDErrorForm(AOwner, aNodeID, aDeviceID),
      ui(std::make_unique<Ui::TQelGenDeviceStatusANDErrorForm>())
{
    ui->setupUi(this);
    ui->DeviceErrors_Roll->SetCaption(tr("Errors"));
    ui->DeviceStatus_Roll->SetCaption(tr("Status"));
    PrepareList(ui->Errors_CheckListBox);
    PrepareList(ui->Status_CheckListBox);
    ui->DeviceErrors_Roll->SetCollapsed(true);
    ui->DeviceStatus_Roll->SetCollapsed(false);
    // The handlers are set after the initial SetCollapsed() calls, so those cannot reach them
    // while the window is still being built.
    for (TRollOut* rollOut : {ui->DeviceErrors_Roll, ui->DeviceStatus_Roll}) {
        rollOut->OnCollapse = [this](TObject*) { RollOutCollapsed(); };
        rollOut->OnExpand = [this](TObject*) { RollOutExpanded(); };
    }
    // Qt emits clicked for a user's click but not for setChecked(), so moving the box from code
    // does not come back here. With toggled instead, FCollapseClickSuppressed would be the sole
    // guard.
    QObject::connect(ui->Collapse_CheckBox, &QCheckBox::clicked, this, [this](bool checked) {
        if (!FCollapseClickSuppressed)
            ApplyCollapsedState(checked);
    });
    QObject::connect(ui->RefreshGomb, &QPushButton::clicked, this, [this] { DoRefreshEvent(); });
}

TQelGenDeviceStatusANDErrorForm::~TQelGenDeviceStatusANDErrorForm()
{
    // The roll-outs go with the widgets; nothing of them may call back into a window being destroyed.
    if (ui && ui->DeviceErrors_Roll) {
        // The widgets are children of the window and are destroyed by its base class, after the ui
        // member has gone; a handler called then would read ui.
        ui->DeviceErrors_Roll->OnCollapse = nullptr;
        ui->DeviceErrors_Roll->OnExpand = nullptr;
        ui->DeviceStatus_Roll->OnCollapse = nullptr;
        ui->DeviceStatus_Roll->OnExpand = nullptr;
    }
}

QCheckBox* TQelGenDeviceStatusANDErrorForm::Collapse_CheckBox() const
{
    return ui->Collapse_CheckBox;
}
QPushButton* TQelGenDeviceStatusANDErrorForm::RefreshGomb() const
{
    return ui->RefreshGomb;
}
TRollOut* TQelGenDeviceStatusANDErrorForm::DeviceErrors_Roll() const
{
    return ui->DeviceErrors_Roll;
}
TRollOut* TQelGenDeviceStatusANDErrorForm::DeviceStatus_Roll() const
{
    return ui->DeviceStatus_Roll;
}
QListWidget* TQelGenDeviceStatusANDErrorForm::Errors_CheckListBox() const
{
    return ui->Errors_CheckListBox;
}
QListWidget* TQelGenDeviceStatusANDErrorForm::Status_CheckListBox() const
{
    return ui->Status_CheckListBox;
}

void TQelGenDeviceStatusANDErrorForm::RefreshEnabledChanged(bool Value)
{
    ui->RefreshGomb->setEnabled(Value);
}

// The family windows replace this method as a whole. The constructor does not call it, so the
// colour tables hold zeros until it or an override has run.
void TQelGenDeviceStatusANDErrorForm::InitStatusWindow()
{
    FDeviceStatusArrayColor.fill(clLime);
    for (int i = 0; i < 16; ++i)
        FDeviceErrorArrayColor[i] = i < 8 ? clRed : clYellow;
    UpdateDeviceErrorAndStatusFields();
}

// Stores the tables and repaints nothing: rows already filled keep their old colours until the
// next UpdateDeviceErrorAndStatusFields().
void TQelGenDeviceStatusANDErrorForm::SetBitColors(const TDevErrorStatusColorArrayTypes& Status,
                                                   const TDevErrorStatusColorArrayTypes& Errors)
{
    FDeviceStatusArrayColor = Status;
    FDeviceErrorArrayColor = Errors;
}

// Takes effect at once, unlike the colours. A shorter list leaves the remaining rows as they are:
// twelve texts would change rows 0 to 11 and keep 12 to 15. Texts beyond the existing rows are
// dropped, as no row is added.
void TQelGenDeviceStatusANDErrorForm::SetBitTexts(const QStringList& Status, const QStringList& Errors)
{
    const auto apply = [](QListWidget* List, const QStringList& Texts) {
        for (int i = 0; i < List->count() && i < Texts.size() && i < 16; ++i)
            List->item(i)->setText(Texts[i]);
    };
    apply(ui->Status_CheckListBox, Status);
    apply(ui->Errors_CheckListBox, Errors);
}

void TQelGenDeviceStatusANDErrorForm::UpdateDeviceErrorAndStatusFields()
{
    const THART_ERRSTAT& words = DeviceErrorAndStatus();
    // Each list is filled before its button is coloured, since the button looks at the ticks and
    // not at the word.
    FillList(ui->Status_CheckListBox, words.status, FDeviceStatusArrayColor);
    UpdateRollOutButtonColor(ui->DeviceStatus_Roll, ui->Status_CheckListBox, clLime);
    FillList(ui->Errors_CheckListBox, words.error, FDeviceErrorArrayColor);
    UpdateRollOutButtonColor(ui->DeviceErrors_Roll, ui->Errors_CheckListBox, clRed);
}

void TQelGenDeviceStatusANDErrorForm::FillList(QListWidget* List, Word Bits,
                                               const TDevErrorStatusColorArrayTypes& Colors)
{
    // The limit of 16 is the size of Colors; a longer list keeps its further rows unticked.
    for (int i = 0; i < List->count() && i < 16; ++i) {
        QListWidgetItem* item = List->item(i);
        // Row i tests bit i, counted from the lowest: 0x0401 ticks rows 0 and 10. With the default
        // error colours row 0 turns red and row 10 yellow.
        const bool checked = (Bits & (1u << i)) != 0;
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        // A ticked row takes its colour unless that is "no colour"; other rows show the list's own.
        const TColor color = checked && Colors[i] != clNone ? Colors[i] : clNone;
        item->setData(RowColorRole, int(color));
        // An empty brush takes the earlier fill away, so a bit that has been cleared leaves no
        // colour behind.
        item->setBackground(color == clNone ? QBrush() : QBrush(ColorToQColor(color)));
        item->setForeground(QBrush(Qt::black));
    }
    // The rows are painted on the viewport, not on the list widget itself.
    List->viewport()->update();
}

// Any ticked row counts, even one without a colour, and OnColor does not follow the row: with
// error bit 9 alone set, the row is yellow by default while the closed roll-out's button is red.
// An open roll-out has the plain button colour, as its rows can be seen.
void TQelGenDeviceStatusANDErrorForm::UpdateRollOutButtonColor(TRollOut* RollOut, QListWidget* List, TColor OnColor)
{
    bool anyChecked = false;
    for (int i = 0; i < List->count(); ++i)
        anyChecked = anyChecked || List->item(i)->checkState() == Qt::Checked;
    RollOut->SetButtonColor(RollOut->Collapsed() && anyChecked ? OnColor : clBtnFace);
}

TColor TQelGenDeviceStatusANDErrorForm::RowColor(const QListWidget* List, int Index)
{
    // An index outside the list gives clNone, the same answer as for an unfilled row.
    const QListWidgetItem* item = Index >= 0 && Index < List->count() ? List->item(Index) : nullptr;
    return item ? TColor(item->data(RowColorRole).toInt()) : clNone;
}

TColor TQelGenDeviceStatusANDErrorForm::StatusRowColor(int Index) const
{
    return RowColor(ui->Status_CheckListBox, Index);
}

TColor TQelGenDeviceStatusANDErrorForm::ErrorRowColor(int Index) const
{
    return RowColor(ui->Errors_CheckListBox, Index);
}

void TQelGenDeviceStatusANDErrorForm::SetStatusFieldsCollapsedState(bool Value)
{
    ui->DeviceStatus_Roll->SetCollapsed(Value);
}

void TQelGenDeviceStatusANDErrorForm::SetErrorFieldsCollapsedState(bool Value)
{
    ui->DeviceErrors_Roll->SetCollapsed(Value);
}

// Between the two calls one roll-out is already moved and the other is not, so a handler run by
// the first call meets a mixed state.
void TQelGenDeviceStatusANDErrorForm::ApplyCollapsedState(bool Value)
{
    SetErrorFieldsCollapsedState(Value);
    SetStatusFieldsCollapsedState(Value);
}

bool TQelGenDeviceStatusANDErrorForm::AllFieldsCollapsed() const
{
    return ui->DeviceErrors_Roll->Collapsed() && ui->DeviceStatus_Roll->Collapsed();
}

// Not the opposite of AllFieldsCollapsed(): with one roll-out open and one closed, both return
// false.
bool TQelGenDeviceStatusANDErrorForm::AllFieldsExpanded() const
{
    return !ui->DeviceErrors_Roll->Collapsed() && !ui->DeviceStatus_Roll->Collapsed();
}

void TQelGenDeviceStatusANDErrorForm::SetCollapseCheckBox(bool Value)
{
    // Stops the click handler from moving the roll-outs while the box merely follows them;
    // otherwise closing the second one could set off another collapse of both.
    FCollapseClickSuppressed = true;
    ui->Collapse_CheckBox->setChecked(Value);
    FCollapseClickSuppressed = false;
}

void TQelGenDeviceStatusANDErrorForm::RollOutCollapsed()
{
    UpdateRollOutButtonColor(ui->DeviceStatus_Roll, ui->Status_CheckListBox, clLime);
    UpdateRollOutButtonColor(ui->DeviceErrors_Roll, ui->Errors_CheckListBox, clRed);
    // With one roll-out still open the box is left as it is; it is ticked when the second one
    // closes.
    if (AllFieldsCollapsed())
        SetCollapseCheckBox(true);
}

void TQelGenDeviceStatusANDErrorForm::RollOutExpanded()
{
    UpdateRollOutButtonColor(ui->DeviceStatus_Roll, ui->Status_CheckListBox, clLime);
    UpdateRollOutButtonColor(ui->DeviceErrors_Roll, ui->Errors_CheckListBox, clRed);
    // One open roll-out is enough to clear the box: from both closed, opening the errors alone
    // already unticks it.
    if (AllFieldsExpanded() || !AllFieldsCollapsed())
        SetCollapseCheckBox(false);
}
