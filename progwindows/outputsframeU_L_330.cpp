/*
 * Builds a settings panel for the current output and the relay, and carries values between its
 * controls and numbered parameters. Program values enter through the setters, or through the
 * Changed overrides, which copy a base class field into a control. A user's change runs the other
 * way: the control's handler passes a parameter number, a second number and the value as Single to
 * DoChangeParamValue. The selected relay function decides through UpdateRelayView which relay
 * controls are usable, and that must run before the pulse rate is read for sending. The derived
 * frame adds one row and one parameter to the same grid.
 */
#include "progwindows/outputsframeU_L_330.h"

#include "controls/MySpinEdit.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/StringHolder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace FrameLayout;

TOutputsFrame_Lx330::TOutputsFrame_Lx330(TComponent* AOwner, QWidget* Parent) : TOutputsFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("OutputsFrm"));
    // staticMetaObject is resolved at compile time, so the name is this class's even while a
    // derived frame is being built. That matches the translation context in which QT_TR_NOOP marks
    // the strings below.
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    auto* layout = new QVBoxLayout(this);
    FCurrentOutput = Group(layout, QStringLiteral("CurrentOutputGroupBox"), texts, QT_TR_NOOP("Current output"));
    QGridLayout* grid = GridOf(FCurrentOutput);
    F4mA = Spin(this, FCurrentOutput, QStringLiteral("OutputValueFor4mA_SpinEdit"), 3);
    F20mA = Spin(this, FCurrentOutput, QStringLiteral("OutputValueFor20mA_SpinEdit"), 3);
    F4mAUnit = Label(FCurrentOutput, QStringLiteral("m"), QStringLiteral("OutputValueFor4mA_UnitLabel"));
    F20mAUnit = Label(FCurrentOutput, QStringLiteral("m"), QStringLiteral("OutputValueFor20mA_UnitLabel"));
    FErrorIndication = Combo(FCurrentOutput, QStringLiteral("ErrorIndication_Combobox"), texts,
                             {QT_TR_NOOP("Hold-last value"), QT_TR_NOOP("3.6mA"), QT_TR_NOOP("22mA")});
    Row(grid, 0, Label(FCurrentOutput, texts, QT_TR_NOOP("Assignment of 4 mA:")), F4mA, F4mAUnit);
    Row(grid, 1, Label(FCurrentOutput, texts, QT_TR_NOOP("Assignment of 20 mA:")), F20mA, F20mAUnit);
    Row(grid, 2, Label(FCurrentOutput, texts, QT_TR_NOOP("Error indication by the current output:")), FErrorIndication);

    FRelayBox = Group(layout, QStringLiteral("RelayBox"), QString());
    auto* relayLayout = new QVBoxLayout;
    GridOf(FRelayBox)->addLayout(relayLayout, 0, 0);
    QGroupBox* output = Group(relayLayout, QStringLiteral("RelayOutputGroupBox"), texts, QT_TR_NOOP("Relay output"));
    FRelayFunction =
        Combo(output, QStringLiteral("RelayFunction_Combobox"), texts,
              {QT_TR_NOOP("Differential Level Control"), QT_TR_NOOP("Relay is energised in case of Echo Loss"),
               QT_TR_NOOP("Relay is de-energised in case of Echo Loss"), QT_TR_NOOP("Counter")});
    Row(GridOf(output), 0, Label(output, texts, QT_TR_NOOP("Relay function:")), FRelayFunction);
    QGroupBox* params =
        Group(relayLayout, QStringLiteral("RelayParametersGroupBox"), texts, QT_TR_NOOP("Relay parameters"));
    FEN = Spin(this, params, QStringLiteral("ReleParameter_MeghuzasiErtek_SpinEdit"), 3);
    FEN->setToolTip(QStringLiteral("P14"));
    FDEN = Spin(this, params, QStringLiteral("ReleParameter_ElengedesiErtek_SpinEdit"), 3);
    FDEN->setToolTip(QStringLiteral("P15"));
    FPulseRate = Combo(params, QStringLiteral("ReleImpulzusArany_Combobox"),
                       {QStringLiteral("1:1"), QStringLiteral("1:10"), QStringLiteral("1:100"), QStringLiteral("1:1000"),
                        QStringLiteral("1:10000")});
    // No relay function has been applied yet, so the three parameters stay locked until
    // UpdateRelayView gets a function that uses them.
    for (QWidget* w : {static_cast<QWidget*>(FEN), static_cast<QWidget*>(FDEN), static_cast<QWidget*>(FPulseRate)})
        w->setEnabled(false);
    Row(GridOf(params), 0, Label(params, texts, QT_TR_NOOP("Energised value (EN):")), FEN);
    Row(GridOf(params), 1, Label(params, texts, QT_TR_NOOP("De-Energised value (DEN):")), FDEN);
    Row(GridOf(params), 2, Label(params, texts, QT_TR_NOOP("Pulse rate:")), FPulseRate);
    QGroupBox* diagram = Group(relayLayout, QStringLiteral("RelayDiagramGroupBox"), texts, QT_TR_NOOP("Diagram"));
    FRelayImage = Label(diagram, QString(), QStringLiteral("ReleyOutputImage"));
    FRelayImage->setAlignment(Qt::AlignCenter);
    GridOf(diagram)->addWidget(FRelayImage, 0, 0);
    layout->addStretch(1);

    // The guard comes before the store: while events are held, the edit is being filled from
    // FOutputValue4mA, and reading it back would overwrite the field with the edit's own version
    // of the number. The field is updated before the report, so whoever reacts to the parameter
    // already finds the new value.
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
    // The two relay thresholds have no field of their own; the edit is the store and the getters
    // read it directly. With nothing to overwrite, these handlers do not test FEventChangeDisabled
    // themselves, unlike the two above.
    FEN->OnChange = [this](TObject*) { DoChangeParamValue(14, 0, Single(FEN->Value())); };
    FDEN->OnChange = [this](TObject*) { DoChangeParamValue(15, 0, Single(FDEN->Value())); };
    // Each edit is listed under the number its handler sends (10, 11, 14, 15), so a renumbering
    // has to touch both places.
    ReportsParameter(F4mA, 10);
    ReportsParameter(F20mA, 11);
    ReportsParameter(FEN, 14);
    ReportsParameter(FDEN, 15);
    // QComboBox emits activated only when the user picks an entry, not on setCurrentIndex, so the
    // setters below can select entries without running these handlers.
    connect(FErrorIndication, &QComboBox::activated, this, [this] { ErrorIndication_ComboboxChange(); });
    connect(FRelayFunction, &QComboBox::activated, this, [this] { RelayFunction_ComboboxChange(); });
    connect(FPulseRate, &QComboBox::activated, this, [this] { ReleImpulzusArany_ComboboxChange(); });
}

void TOutputsFrame_Lx330::MertekegysegChanged(const QString& Value)
{
    F4mAUnit->setText(Value);
    F20mAUnit->setText(Value);
}

void TOutputsFrame_Lx330::OutputValueFor4mAChanged()
{
    F4mA->SetValue(FOutputValue4mA);
}

void TOutputsFrame_Lx330::OutputValueFor20mAChanged()
{
    F20mA->SetValue(FOutputValue20mA);
}

void TOutputsFrame_Lx330::ErrorIndicationChanged()
{
    // An index outside the list shows as no selection instead of a wrong entry;
    // FErrorIndicationMod itself keeps the value it was given. With three entries, 2 selects
    // "22mA" and 3 gives -1.
    FErrorIndication->setCurrentIndex(FErrorIndicationMod >= 0 && FErrorIndicationMod < FErrorIndication->count()
                                          ? FErrorIndicationMod
                                          : -1);
}

void TOutputsFrame_Lx330::ErrorIndication_ComboboxChange()
{
    FErrorIndicationMod = FErrorIndication->currentIndex();
    DoChangeParamValue(12, 1, Single(FErrorIndicationMod));
}

Integer TOutputsFrame_Lx330::RelayFunction_ItemIndex() const
{
    return FRelayFunction->currentIndex();
}

void TOutputsFrame_Lx330::SetRelayFunction_ItemIndex(Integer Value)
{
    // The hold lasts to the end of the method, so it covers the changes UpdateRelayView makes to
    // the other controls as well as the selection.
    THold hold(this);
    FRelayFunction->setCurrentIndex(Value >= 0 && Value < FRelayFunction->count() ? Value : -1);
    // Uses the index the box really took, not Value: an out-of-range Value arrives as -1, which
    // leaves the enabled states as they were and asks for no picture.
    UpdateRelayView(FRelayFunction->currentIndex());
}

Single TOutputsFrame_Lx330::RelayMeghuzasiErtek() const
{
    return Single(FEN->Value());
}

void TOutputsFrame_Lx330::SetRelayMeghuzasiErtek(Single Value)
{
    THold hold(this);
    FEN->SetValue(Value);
}

Single TOutputsFrame_Lx330::RelayElengedesiErtek() const
{
    return Single(FDEN->Value());
}

void TOutputsFrame_Lx330::SetRelayElengedesiErtek(Single Value)
{
    THold hold(this);
    FDEN->SetValue(Value);
}

Integer TOutputsFrame_Lx330::RelayImpulzusArany() const
{
    return FPulseRate->currentIndex();
}

void TOutputsFrame_Lx330::SetRelayImpulzusArany(Integer Value)
{
    THold hold(this);
    FPulseRate->setCurrentIndex(Value >= 0 && Value < FPulseRate->count() ? Value : -1);
}

bool TOutputsFrame_Lx330::RelayBoxVisible() const
{
    // Asks for the explicit hidden flag, because isVisible() would also be false while the window
    // or tab around the box is not shown.
    return !FRelayBox->isHidden();
}

void TOutputsFrame_Lx330::SetRelayBoxVisible(bool Value)
{
    FRelayBox->setVisible(Value);
}

void TOutputsFrame_Lx330::UpdateRelayView(Integer Function)
{
    switch (Function) {
    case 0:
        FEN->setEnabled(true);
        FDEN->setEnabled(true);
        FPulseRate->setEnabled(false);
        // Clearing the selection is what keeps the pulse rate out of the parameters sent by
        // RelayFunction_ComboboxChange, which skips parameter 16 at index -1. Coming back to
        // function 3 therefore starts with no rate selected.
        FPulseRate->setCurrentIndex(-1);
        break;
    case 1:
    case 2:
        FEN->setEnabled(false);
        FDEN->setEnabled(false);
        FPulseRate->setEnabled(false);
        FPulseRate->setCurrentIndex(-1);
        break;
    case 3:
        FEN->setEnabled(false);
        FDEN->setEnabled(false);
        FPulseRate->setEnabled(true);
        break;
    // An unknown function or -1 changes no control, but the picture below is still updated.
    default: break;
    }
    const QString picture = Function == 0   ? QStringLiteral("Lx330ReleFunkcio_00")
                            : Function == 3 ? QStringLiteral("Lx330ReleFunkcio_03")
                                            : QString();
    // Without this the label would go on showing the previous function's picture when none can be
    // loaded.
    if (!LoadBitmapResourceToImage(FRelayImage, picture))
        FRelayImage->clear();
}

// Sends the whole relay setup after a user's choice: pulse rate if one is selected, then DEN, EN
// and, last, the function itself. The view is updated first so that a rate left from function 3 is
// cleared before it is read. Choosing function 1 after 3 sends 15, 14 and 13; staying on 3 with
// "1:100" selected sends 16 with value 2 before them.
void TOutputsFrame_Lx330::RelayFunction_ComboboxChange()
{
    const int function = FRelayFunction->currentIndex();
    if (function == -1)
        return;
    UpdateRelayView(function);
    {
        // The relay's values go out with the function, disabled or not.
        TRelease release(this);
        if (FPulseRate->currentIndex() != -1)
            DoChangeParamValue(16, 1, Single(FPulseRate->currentIndex()));
        DoChangeParamValue(15, 0, Single(FDEN->Value()));
        DoChangeParamValue(14, 0, Single(FEN->Value()));
    }
    DoChangeParamValue(13, 1, Single(function));
}

void TOutputsFrame_Lx330::ReleImpulzusArany_ComboboxChange()
{
    DoChangeParamValue(16, 1, Single(FPulseRate->currentIndex()));
}

// =========================================================================================================
TOutputsFrame_LCLP::TOutputsFrame_LCLP(TComponent* AOwner, QWidget* Parent) : TOutputsFrame_Lx330(AOwner, Parent)
{
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    FFixCurrent = Spin(this, FCurrentOutput, QStringLiteral("RogzitettKimenetiAram_SpinEdit"), 3);
    // The base constructor has already run, so FCurrentOutput exists and its grid rows 0 to 2 are
    // taken; a row added there has to move this one.
    Row(GridOf(FCurrentOutput), 3, Label(FCurrentOutput, texts, QT_TR_NOOP("Fix output current:")), FFixCurrent,
        Label(FCurrentOutput, QStringLiteral("mA")));
    FFixCurrent->OnChange = [this](TObject*) { DoChangeParamValue(8, 0, Single(FFixCurrent->Value())); };
    ReportsParameter(FFixCurrent, 8);
}

Single TOutputsFrame_LCLP::FixOutputCurrent() const
{
    return Single(FFixCurrent->Value());
}

void TOutputsFrame_LCLP::SetFixOutputCurrent(Single Value)
{
    // Keeps a value set by the program from being handled as an edit by the user.
    THold hold(this);
    FFixCurrent->SetValue(Value);
}
