/*
 * Shows one parameter's value in an editor field and takes the user's entry back.
 * TEditParameterForm works on the item itself: SetParameterItem runs LoadItem, and OkGombClick
 * checks the entry and writes it back if it changed. TParameterEditForm holds only copies: its
 * caller sets name, type, limits and value, then reads the modal result and ParameterValue. The
 * number editors of both are set up by PrepareSpinEdit and ApplyItemLimits, so limits work alike
 * in the two dialogs. The third form only asks a question and leans towards No.
 */
#include "progwindows/EditParameterForms.h"

#include "ui_EditParameterForms.h"
#include "ui_ParameterEditForms.h"
#include "ui_UserFigyKritikusParamChangeForms.h"

#include "controls/MySpinEdit.h"
#include "parameters/parametercontener.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

void PrepareSpinEdit(TMySpinEdit* Edit, TValueType Type)
{
    Edit->SetAlignment(taRightJustify);
    Edit->SetValueType(Type);
    // A parameter keeps its value in a single-precision float, also a whole one: a number it would keep as
    // another is refused.
    Edit->SetKeptInSingle(true);
}

// The item's checked limits on the editor: a typed number beyond them is refused naming the field and the
// limits, never cut to them; the value the item holds is shown as it is. A limit not checked is none (a non-zero
// limit would switch its check on).
void ApplyItemLimits(TMySpinEdit* Edit, const TParameterItem* Item)
{
    // Without an item both checks are off, which also lifts the limits of an item set before.
    const bool checkMin = Item && Item->MinValueCheck();
    const bool checkMax = Item && Item->MaxValueCheck();
    // The limits go in before the check flags, so that the flags have the last word. A checked
    // minimum of 0 shows why they are set at all: the number 0 alone would not switch its check
    // on.
    Edit->SetMinValue(checkMin ? Item->MinValue() : 0);
    Edit->SetMaxValue(checkMax ? Item->MaxValue() : 0);
    Edit->SetCheckMinValue(checkMin);
    Edit->SetCheckMaxValue(checkMax);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
TEditParameterForm::TEditParameterForm(TComponent* AOwner, QWidget* Parent)
    : TForm(AOwner, Parent), ui(std::make_unique<Ui::TEditParameterForm>())
{
    ui->setupUi(this);
    SetPosition(poOwnerFormCenter);
    SetKeyPreview(true);
    SetCancelButton(ui->CancelGomb);
    PrepareSpinEdit(ui->ParameterValueSingle_SpinEdit, vtFloat);
    ui->ParameterValueSingle_SpinEdit->SetDecimal(3);
    PrepareSpinEdit(ui->ParameterValueInteger_SpinEdit, vtInteger);
    ui->ParameterItemDigitType_PageList->setCurrentIndex(0);

    // The reset actions exist for the editors' menu but stay disabled: nothing here enables them.
    FActionSetDefault = new QAction(tr("Set to default value"), this);
    FActionSetDefault->setObjectName(QStringLiteral("Action_SetDefaultValue"));
    FActionSetDefault->setEnabled(false);
    FActionSetLast = new QAction(tr("Set to last value"), this);
    FActionSetLast->setObjectName(QStringLiteral("Action_SetLastValue"));
    FActionSetLast->setEnabled(false);
    connect(FActionSetDefault, &QAction::triggered, this, [this] { Action_SetDefaultValueExecute(); });
    connect(FActionSetLast, &QAction::triggered, this, [this] { Action_SetLastValueExecute(); });
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("EditParameterPopupMenu"));
    menu->addAction(FActionSetDefault);
    menu->addAction(FActionSetLast);
    // Both number editors share the one menu, so each handler captures its own editor to turn the
    // click position into a screen position.
    for (TMySpinEdit* edit : {ui->ParameterValueSingle_SpinEdit, ui->ParameterValueInteger_SpinEdit}) {
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QWidget::customContextMenuRequested, this,
                [edit, menu](const QPoint& Pos) { menu->popup(edit->mapToGlobal(Pos)); });
    }

    // OkGombClick reports by its return value and sets no modal result itself; on false the dialog
    // stays open with the entry still in the field.
    connect(ui->OkGomb, &QPushButton::clicked, this, [this] {
        if (OkGombClick())
            SetModalResult(mrOk);
    });
    connect(ui->CancelGomb, &QPushButton::clicked, this, [this] { CancelGombClick(); });
    OnKeyDown = [this](TObject*, int& Key, TShiftState) { FormKeyDown(Key); };
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
TEditParameterForm::~TEditParameterForm() = default;

void TEditParameterForm::SetParameterItem(TParameterItem* Value)
{
    // Setting the same item again keeps what the user has typed so far. A null item is stored, but
    // LoadItem then leaves the old texts in place and OkGombClick returns false.
    if (Value == FParamItem)
        return;
    FParamItem = Value;
    LoadItem();
}

void TEditParameterForm::LoadItem()
{
    if (!FParamItem)
        return;
    TParameterItem* item = FParamItem;
    ui->ParameterNevLabel->setText(item->NumStr() + QStringLiteral(" ="));
    ui->ParameterValueUnit_Label->setText(item->ValueUnitDim());
    ui->ParameterValueUnit_Label2->setText(item->ValueUnitDim());
    FParamOldVal = item->Value();
    switch (item->ValueType()) {
    case t_pvalue_single:
    case t_pvalue_integer: {
        const bool single = item->ValueType() == t_pvalue_single;
        ui->ParameterItemDigitType_PageList->setCurrentWidget(single ? ui->SingleValue_SPage
                                                                     : ui->IntegerValue_SPage);
        TMySpinEdit* edit = single ? ui->ParameterValueSingle_SpinEdit : ui->ParameterValueInteger_SpinEdit;
        edit->setToolTip(item->Name());
        // A value the field refuses is refused naming the parameter.
        edit->setProperty("FieldCaption",
                          item->Name().isEmpty() ? item->NumStr() : item->NumStr() + QLatin1Char(' ') + item->Name());
        // The editor still carries the digits and limits of the item loaded before, so they are
        // replaced before the new value goes in.
        edit->SetDecimal(item->ValueDecimalNum());
        ApplyItemLimits(edit, item);
        edit->SetValue(item->Value());
        // A value never read has no number to show: the 0 the list holds for it is none the device gave.
        if (item->ValueNotRead())
            edit->ShowNoValue();
        break;
    }
    case t_pvalue_string4:
    case t_pvalue_string:
        ui->ParameterItemDigitType_PageList->setCurrentWidget(ui->StringValue_SPage);
        ui->StringValue_Edit->setToolTip(item->Name());
        // The length comes before the text because a line edit cuts what it is given: with a limit
        // of 4 left from the item before, a text of 8 characters would lose its second half.
        ui->StringValue_Edit->setMaxLength(item->ValueInStrMaxLength());
        ui->StringValue_Edit->setText(item->ValueNotRead() ? QString() : item->ValueInStr());
        break;
    }
}

// The value goes through three gates before it reaches the item: the editor's own check of the
// typed text, the item's check of the number, and the test whether anything changed. A failure at
// either of the first two returns false with the item untouched.
bool TEditParameterForm::OkGombClick()
{
    if (!FParamItem)
        return false;
    bool changed = false;
    switch (FParamItem->ValueType()) {
    case t_pvalue_single:
    case t_pvalue_integer: {
        TMySpinEdit* edit = FParamItem->ValueType() == t_pvalue_single ? ui->ParameterValueSingle_SpinEdit
                                                                        : ui->ParameterValueInteger_SpinEdit;
        // A typed text the field refuses (it tells the user why) is never taken as another number.
        if (!edit->CheckTypedValue())
            return false;
        // The number is narrowed to the precision the item keeps before the two are compared. In a
        // wider type 0.1 is not equal to 0.1 as a Single, and an untouched field would count as
        // changed.
        const auto value = static_cast<Single>(edit->Value());
        if (!FParamItem->ThisValueIsPossibleAssignIn(value)) {
            // The value shown came from the item beyond its limits and was not typed over: the limits say why.
            MessageDlg(FieldMessage(FieldCaption(edit),
                                    tr("The entered parameter value is not correct!") + QLatin1Char(' ')
                                        + edit->LimitsText()),
                       mtWarning, {mbOK}, 0);
            return false;
        }
        // A field still showing "-" gives nothing; a number typed over it is given, also the one held under it.
        if (edit->ShowsNoValue())
            break;
        // The second test is for an item never read: it may hold 0, and a typed 0 compares equal
        // to that, yet it is a value the user has given and must be written.
        if (value != FParamItem->Value() || FParamItem->ValueNotRead()) {
            FParamItem->SetValue(value);
            changed = true;
        }
        break;
    }
    case t_pvalue_string4:
    case t_pvalue_string:
        // For an item never read the second test catches a typed text that equals the one held; an
        // empty field does not count as typed there.
        if (ui->StringValue_Edit->text() != FParamItem->ValueInStr()
            || (FParamItem->ValueNotRead() && !ui->StringValue_Edit->text().isEmpty())) {
            FParamItem->SetValueInStr(ui->StringValue_Edit->text());
            changed = true;
        }
        break;
    }
    // The status index is touched only after a write. Ok on an unchanged value still returns true
    // and leaves the item as it was.
    if (changed)
        FParamItem->SetStatusIndex(-1);
    return true;
}

void TEditParameterForm::CancelGombClick()
{
    SetModalResult(mrCancel);
}

void TEditParameterForm::Action_SetDefaultValueExecute()
{
    // The method is public and can be called without the action, so the action's disabled state
    // has to be checked here as well.
    if (!FParamItem || !FActionSetDefault->isEnabled())
        return;
    FParamItem->ResetValueDefault();
    // LoadItem is called directly because SetParameterItem would return at once for the item
    // already set, and the field would keep the number from before the reset.
    LoadItem();
}

void TEditParameterForm::Action_SetLastValueExecute()
{
    if (!FParamItem || !FActionSetLast->isEnabled())
        return;
    FParamItem->ResetValueToLastOkValue();
    LoadItem();
}

void TEditParameterForm::DoShow()
{
    TForm::DoShow();
    if (!FParamItem)
        return;
    switch (FParamItem->ValueType()) {
    case t_pvalue_single: ui->ParameterValueSingle_SpinEdit->setFocus(); break;
    case t_pvalue_integer: ui->ParameterValueInteger_SpinEdit->setFocus(); break;
    default: ui->StringValue_Edit->setFocus(); break;
    }
}

// Enter in an editor moves the focus to Ok instead of accepting at once. Key is a reference, and 0
// marks the press as used up; with the focus elsewhere the key passes on unchanged.
void TEditParameterForm::FormKeyDown(int& Key)
{
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
        return;
    QWidget* focus = focusWidget();
    if (focus == ui->ParameterValueSingle_SpinEdit || focus == ui->ParameterValueInteger_SpinEdit ||
        focus == ui->StringValue_Edit) {
        ui->OkGomb->setFocus();
        Key = 0;
    }
}

// ---------------------------------------------------------------------------------------------------------
TParameterEditForm::TParameterEditForm(TComponent* AOwner, QWidget* Parent)
    : TForm(AOwner, Parent), ui(std::make_unique<Ui::TParameterEditForm>())
{
    ui->setupUi(this);
    SetPosition(poOwnerFormCenter);
    SetKeyPreview(true);
    SetCancelButton(ui->ParameterEditBitBtn_Cancel);
    SetButtonModalResult(ui->ParameterEditBitBtn_Cancel, mrCancel);
    PrepareSpinEdit(ui->ParameterValueSpinEdit, vtFloat);
    ui->ParameterValueSpinEdit->SetDecimal(3);
    ui->EditHexadecimalModeCheckBox->setVisible(false);
    connect(ui->ParameterEditBitBtn_OK, &QPushButton::clicked, this, [this] { ParameterEditBitBtn_OKClick(); });
    connect(ui->EditHexadecimalModeCheckBox, &QCheckBox::clicked, this,
            [this] { EditHexadecimalModeCheckBoxClick(); });
    OnKeyDown = [this](TObject*, int& Key, TShiftState) {
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && focusWidget() == ui->ParameterValueSpinEdit) {
            ui->ParameterEditBitBtn_OK->setFocus();
            Key = 0;
        }
    };
    // The setters run once with empty values so that the fields, the label and the stored copies
    // agree before the caller sets its own.
    SetParameterName(QString());
    SetParameterDim(QString());
    SetParameterValue(0);
}

TParameterEditForm::~TParameterEditForm() = default;

void TParameterEditForm::SetParameterName(const QString& Value)
{
    Fparameter_name = Value;
    // A name such as "P08 Offset" gives "P08 ="; a name shorter than three characters is taken
    // whole.
    ui->ParameterNevLabel->setText(Value.left(3) + QStringLiteral(" ="));
    ui->ParameterValueSpinEdit->setToolTip(Value);
    // A value the field refuses is refused naming the parameter.
    ui->ParameterValueSpinEdit->setProperty("FieldCaption", Value);
}

// The value becomes both the result and the number that Ok compares with, so ParameterValue
// returns it until the user accepts another. The not-read mark is cleared too, so
// SetParameterValueNotRead has to be called after this method.
void TParameterEditForm::SetParameterValue(Single Value)
{
    FParameterValue = Value;
    FParameterOldValue = Value;
    FParameterValueNotRead = false;
    ui->ParameterValueSpinEdit->SetValue(Value);
}

void TParameterEditForm::SetParameterDim(const QString& Value)
{
    Fparameter_dim = Value;
    ui->ParameterDim_Label->setText(Value);
}

void TParameterEditForm::SetParameterIsIntNum(bool Value)
{
    FParamIsInt = Value;
    ui->EditHexadecimalModeCheckBox->setVisible(Value);
    // The handler picks the editor's type from FParamIsInt, so the flag must be stored before this
    // call. For a parameter that is not whole the check box state has no effect.
    EditHexadecimalModeCheckBoxClick();
}

void TParameterEditForm::SetParameterDecimals(Byte Value)
{
    TMySpinEdit* edit = ui->ParameterValueSpinEdit;
    const Extended value = edit->Value();
    // A count of 2 still gives 3 digits, while 5 gives 5. The number is read before the change and
    // written back after it, so its text is formed with the new count.
    edit->SetDecimal(std::max<Byte>(Value, 3));
    edit->SetValue(value);
}

// A null item takes the limits off.
void TParameterEditForm::SetParameterLimits(const TParameterItem* Item)
{
    ApplyItemLimits(ui->ParameterValueSpinEdit, Item);
}

// Runs on a click and from SetParameterIsIntNum. Carrying the number over matters because the same
// digits mean something else in another base: 255 left standing as text would be read as 597 in
// hexadecimal, while the number 255 is written back as FF.
void TParameterEditForm::EditHexadecimalModeCheckBoxClick()
{
    TMySpinEdit* edit = ui->ParameterValueSpinEdit;
    TValueType wanted = vtFloat;
    if (FParamIsInt)
        wanted = ui->EditHexadecimalModeCheckBox->isChecked() ? vtHex : vtInteger;
    // With the type unchanged the text is left alone, so a half-typed entry survives.
    if (edit->ValueType() == wanted)
        return;
    // The text is read in the old base and written back in the new one so that the number survives.
    const Extended value = edit->Value();
    // Whether the field shows no number is noted before the type changes, so that the mark can be
    // put back instead of the number held under it.
    const bool noValue = edit->ShowsNoValue();
    edit->SetValueType(wanted);
    if (noValue)
        edit->ShowNoValue();
    else if (value != 0)
        edit->SetValue(value);
}

// A refused text leaves the dialog open with no modal result. Otherwise the result tells the
// caller whether there is something to apply: mrOk for a new value, mrYes for none.
void TParameterEditForm::ParameterEditBitBtn_OKClick()
{
    if (!ui->ParameterValueSpinEdit->CheckTypedValue())
        return;
    // A field still showing "-" gives no value; a number typed over it is one, also the number held under it.
    if (ui->ParameterValueSpinEdit->ShowsNoValue()) {
        FParameterValue = FParameterOldValue;
        SetModalResult(mrYes);
        return;
    }
    FParameterValue = static_cast<Single>(ui->ParameterValueSpinEdit->Value());
    // With 5 given, a typed 5 ends in mrYes and a typed 6 in mrOk. With a value never read, a
    // typed 0 ends in mrOk even if 0 was the number given, so the caller must go by the modal
    // result and not compare the numbers itself.
    SetModalResult(FParameterValue != FParameterOldValue || FParameterValueNotRead ? mrOk : mrYes);
}

void TParameterEditForm::SetParameterValueNotRead()
{
    FParameterValueNotRead = true;
    ui->ParameterValueSpinEdit->ShowNoValue();
}

void TParameterEditForm::DoShow()
{
    TForm::DoShow();
    ui->ParameterValueSpinEdit->setFocus();
}

// ---------------------------------------------------------------------------------------------------------
TUserFigyKritikusParamChangeForm::TUserFigyKritikusParamChangeForm(TComponent* AOwner, QWidget* Parent)
    : TForm(AOwner, Parent), ui(std::make_unique<Ui::TUserFigyKritikusParamChangeForm>())
{
    ui->setupUi(this);
    SetPosition(poOwnerFormCenter);
    SetKeyPreview(true);
    SetButtonModalResult(ui->YesGomb, mrYes);
    // No and Escape both end in mrCancel, so the caller has to test for mrYes alone.
    SetButtonModalResult(ui->NoGomb, mrCancel);
    SetCancelButton(ui->NoGomb);
    // Enter answers "No" unless the user deliberately moves to "Yes".
    SetDefaultButton(ui->NoGomb);
}

TUserFigyKritikusParamChangeForm::~TUserFigyKritikusParamChangeForm() = default;

void TUserFigyKritikusParamChangeForm::DoShow()
{
    TForm::DoShow();
    // The focus is set at each show, so a form shown again does not open with the focus left on
    // Yes.
    ui->NoGomb->setFocus();
}
