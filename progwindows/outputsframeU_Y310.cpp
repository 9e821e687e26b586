/*
 * Builds a current output panel that works in two modes: automatic, where the 4 mA and 20 mA
 * values apply, and manual, where a fixed current does. UpdateGeneratorModeView keeps these two
 * groups of edits mutually exclusive, and both the user's choice and the program's setter go
 * through it. Values from the program reach the controls through the Changed overrides and the
 * setters; the user's changes leave through DoChangeParamValue.
 */
#include "progwindows/outputsframeU_Y310.h"

#include "controls/MySpinEdit.h"
#include "progwindows/ConfigFrameLayout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace FrameLayout;

namespace {

// An index outside the list clears the selection, so an unexpected value never appears as a valid
// entry. With two entries, 1 selects the second and 2 gives -1.
void Select(QComboBox* Box, int Value)
{
    Box->setCurrentIndex(Value >= 0 && Value < Box->count() ? Value : -1);
}

// Both bounds are set before checking is switched on, so the edit is not checked against limits it
// had before.
void Limit(TMySpinEdit* Edit, double Min, double Max)
{
    Edit->SetMinValue(Min);
    Edit->SetMaxValue(Max);
    Edit->SetCheckMinValue(true);
    Edit->SetCheckMaxValue(true);
}

} // namespace

TOutputsFrame_Y310::TOutputsFrame_Y310(TComponent* AOwner, QWidget* Parent) : TOutputsFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("OutputsFrm"));
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    auto* layout = new QVBoxLayout(this);
    QGroupBox* box = Group(layout, QStringLiteral("CurrentOutputGroupBox"), texts, QT_TR_NOOP("Current output"));
    QGridLayout* grid = GridOf(box);
    F4mA = Spin(this, box, QStringLiteral("OutputValueFor4mA_SpinEdit"), 3);
    texts.Set(F4mA, &QWidget::setToolTip, QT_TR_NOOP("4mA-assigned value"));
    F20mA = Spin(this, box, QStringLiteral("OutputValueFor20mA_SpinEdit"), 3);
    texts.Set(F20mA, &QWidget::setToolTip, QT_TR_NOOP("20mA-assigned value"));
    F4mAUnit = Label(box, QStringLiteral("m"), QStringLiteral("OutputValueFor4mA_UnitLabel"));
    F20mAUnit = Label(box, QStringLiteral("m"), QStringLiteral("OutputValueFor20mA_UnitLabel"));
    FErrorIndication = Combo(box, QStringLiteral("ErrorIndication_Combobox"), texts,
                             {QT_TR_NOOP("Hold - last measured value"), QT_TR_NOOP("3.8mA"), QT_TR_NOOP("22mA")});
    FFixCurrent = Spin(this, box, QStringLiteral("FixOutputCurrentValue_SpinEdit"), 1);
    // The fixed current runs from 0 to 22 mA in steps of 0.1, in line with the single decimal the
    // edit is created with. It stays locked until manual mode is selected.
    Limit(FFixCurrent, 0, 22);
    FFixCurrent->SetIncrement(0.1);
    FFixCurrent->setEnabled(false);
    FGeneratorMode = Combo(box, QStringLiteral("CurrenGeneratorMode_ComboBox"), texts,
                           {QT_TR_NOOP("Automatic"), QT_TR_NOOP("Manual")});
    Row(grid, 0, Label(box, texts, QT_TR_NOOP("Assignment of 4 mA (P10):")), F4mA, F4mAUnit);
    Row(grid, 1, Label(box, texts, QT_TR_NOOP("Assignment of 20 mA (P11):")), F20mA, F20mAUnit);
    Row(grid, 2, Label(box, texts, QT_TR_NOOP("Error indication by the current output:")), FErrorIndication);
    Row(grid, 3, Label(box, texts, QT_TR_NOOP("Fix output current (P8):")), FFixCurrent,
        Label(box, QStringLiteral("mA")));
    Row(grid, 4, Label(box, texts, QT_TR_NOOP("Current generator mode:")), FGeneratorMode);
    layout->addStretch(1);

    // During a hold the edit is being filled from FOutputValue4mA, so nothing is read back or
    // reported. Otherwise the field is updated first, so that it already agrees with the parameter
    // when the report goes out.
    F4mA->OnChange = [this](TObject*) {
        if (FEventChangeDisabled)
            return;
        FOutputValue4mA = Single(F4mA->Value());
        DoChangeParamValue(10, 0, FOutputValue4mA);
    };
    F20mA->OnChange = [this](TObject*) {
        if (FEventChangeDisabled)
            return;
        FOutputValue20mA = Single(F20mA->Value());
        DoChangeParamValue(11, 0, FOutputValue20mA);
    };
    FFixCurrent->OnChange = [this](TObject*) { DoChangeParamValue(8, 0, Single(FFixCurrent->Value())); };
    ReportsParameter(F4mA, 10);
    ReportsParameter(F20mA, 11);
    ReportsParameter(FFixCurrent, 8);
    // The error indication and the generator mode share parameter 12; the second argument, 1 here
    // and 2 below, tells them apart and must stay distinct. As activated comes only from the user,
    // setting either box from the program does not run these handlers.
    connect(FErrorIndication, &QComboBox::activated, this, [this] {
        FErrorIndicationMod = FErrorIndication->currentIndex();
        DoChangeParamValue(12, 1, Single(FErrorIndicationMod));
    });
    connect(FGeneratorMode, &QComboBox::activated, this, [this] {
        UpdateGeneratorModeView(FGeneratorMode->currentIndex());
        DoChangeParamValue(12, 2, Single(FGeneratorMode->currentIndex()));
    });
}

void TOutputsFrame_Y310::MertekegysegChanged(const QString& Value)
{
    F4mAUnit->setText(Value);
    F20mAUnit->setText(Value);
}

void TOutputsFrame_Y310::OutputValueFor4mAChanged()
{
    F4mA->SetValue(FOutputValue4mA);
}

void TOutputsFrame_Y310::OutputValueFor20mAChanged()
{
    F20mA->SetValue(FOutputValue20mA);
}

void TOutputsFrame_Y310::ErrorIndicationChanged()
{
    Select(FErrorIndication, FErrorIndicationMod);
}

Single TOutputsFrame_Y310::FixOutputCurrent() const
{
    return Single(FFixCurrent->Value());
}

void TOutputsFrame_Y310::SetFixOutputCurrent(Single Value)
{
    THold hold(this);
    FFixCurrent->SetValue(Value);
}

Integer TOutputsFrame_Y310::CurrentGeneratorMode_ItemIndex() const
{
    return FGeneratorMode->currentIndex();
}

void TOutputsFrame_Y310::SetCurrentGeneratorMode_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FGeneratorMode, Value);
    // Passes Value itself, so an unknown mode shows no selection while the edits keep the enabled
    // states of the last valid mode.
    UpdateGeneratorModeView(Value);
}

void TOutputsFrame_Y310::UpdateGeneratorModeView(Integer Mode)
{
    // Anything but 0 or 1 says nothing about which edits apply, so they are left as they are;
    // treating it as "not manual" would unlock the 4 mA and 20 mA values.
    if (Mode != 0 && Mode != 1)
        return;
    const bool manual = Mode == 1;
    FFixCurrent->setEnabled(manual);
    F4mA->setEnabled(!manual);
    F20mA->setEnabled(!manual);
}
