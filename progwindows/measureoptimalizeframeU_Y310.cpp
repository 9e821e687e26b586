/*
 * Builds the Y310's optimising controls row by row and reports what the user changes through
 * DoChangeParamValue, each control under its own number. Setters fill the controls under a THold,
 * so loaded values are not reported back. The echo-loss delay is kept in two controls, a tick box
 * and a number, which have to be read together: an unticked box counts as 0 whatever the field
 * held. The background image is only displayed and switched here; saving and clearing are passed
 * on as events, and the owner reports the outcome through the SetBackGround setters.
 */
#include "progwindows/measureoptimalizeframeU_Y310.h"

#include "controls/MySpinEdit.h"
#include "platform/ui/Graphics.h"
#include "progwindows/ConfigFrameLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace FrameLayout;

namespace {

// A value outside the list clears the selection instead of leaving the previous entry showing.
// With four entries, 3 selects the last one, while 4 or -1 leaves nothing selected.
void Select(QComboBox* Box, int Value)
{
    Box->setCurrentIndex(Value >= 0 && Value < Box->count() ? Value : -1);
}

// The bounds and the checking of them are separate settings of the field, so all four are set
// together.
void Limit(TMySpinEdit* Edit, double Min, double Max)
{
    Edit->SetMinValue(Min);
    Edit->SetMaxValue(Max);
    Edit->SetCheckMinValue(true);
    Edit->SetCheckMaxValue(true);
}

} // namespace

TMeasureOptimalizeFrame_Y310::TMeasureOptimalizeFrame_Y310(TComponent* AOwner, QWidget* Parent)
    : TMeasureOptimalizeFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("MeasureOptimalizeFrm"));
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    auto* layout = new QVBoxLayout(this);
    // Each call appends one more horizontal row to the frame, so the order of the calls is the
    // order on screen.
    const auto panel = [&layout] {
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        return row;
    };
    QHBoxLayout* row1 = panel();
    QGroupBox* damping = Group(row1, QStringLiteral("DampingGroupBox"), texts, QT_TR_NOOP("Damping time"));
    FDamping = Spin(this, damping, QStringLiteral("Damping_SpinEdit"), -1);
    Limit(FDamping, 0, 999);
    Row(GridOf(damping), 0, nullptr, FDamping, Label(damping, texts, QT_TR_NOOP("sec")));
    QGroupBox* density = Group(row1, QStringLiteral("DensityGroupBox"), texts, QT_TR_NOOP("Density of the medium"));
    FDensity = Spin(this, density, QStringLiteral("SpecificGravity_SpinEdit"), 3);
    FDensityUnit = Label(density, QStringLiteral("kg/dm3"), QStringLiteral("SpecificGravity_Label"));
    Row(GridOf(density), 0, Label(density, texts, QT_TR_NOOP("Specific gravity:")), FDensity, FDensityUnit);

    QHBoxLayout* row2 = panel();
    QGroupBox* selection = Group(row2, QStringLiteral("EchoExceptionGroupBox"), texts,
                                 QT_TR_NOOP("Selection of Echo within the measuring window"));
    // The position in this list is the value reported as 25 and taken by SetEchoSelection: Auto is
    // 0, First 1, Highest Amplitude 2 and Last 3. Reordering or inserting entries would change
    // what those numbers mean.
    FEchoSelection =
        Combo(selection, QStringLiteral("EchoException_Combobox"), texts,
              {QT_TR_NOOP("Auto"), QT_TR_NOOP("First"), QT_TR_NOOP("Highest Amplitude"), QT_TR_NOOP("Last")});
    GridOf(selection)->addWidget(FEchoSelection, 0, 0);
    QGroupBox* threshold = Group(row2, QStringLiteral("ThresholdGroupBox"), texts, QT_TR_NOOP("Threshold Value"));
    FThreshold = Spin(this, threshold, QStringLiteral("ThresholdValue_SpinEdit"), 1);
    Limit(FThreshold, 0, 6);
    FThreshold->SetIncrement(0.1);
    Row(GridOf(threshold), 0, nullptr, FThreshold, Label(threshold, QStringLiteral("dB")));

    QHBoxLayout* row3 = panel();
    QGroupBox* level = Group(row3, QStringLiteral("LevelGroupBox"), texts, QT_TR_NOOP("Level"));
    FElevation = Spin(this, level, QStringLiteral("LevelElevationRate_SpinEdit"), 3);
    FDescent = Spin(this, level, QStringLiteral("LevelDescentRate_SpinEdit"), 3);
    FElevationUnit = Label(level, QStringLiteral("m/h"), QStringLiteral("LevelElevationRateUnitLabel"));
    FDescentUnit = Label(level, QStringLiteral("m/h"), QStringLiteral("LevelDescentRateUnitLabel"));
    Row(GridOf(level), 0, Label(level, texts, QT_TR_NOOP("Level elevation rate (filling speed):")), FElevation,
        FElevationUnit);
    Row(GridOf(level), 1, Label(level, texts, QT_TR_NOOP("Level descent rate (emptying speed):")), FDescent,
        FDescentUnit);

    QHBoxLayout* row4 = panel();
    QGroupBox* background =
        Group(row4, QStringLiteral("BackgroundGroupBox"), texts, QT_TR_NOOP("Background Echo Image"));
    FBackgroundState = Label(background, QStringLiteral("-"), QStringLiteral("BackgroundStateValueLabel"));
    // Without this the label would not paint the background colour that UpdateBackgroundView puts
    // into its palette.
    FBackgroundState->setAutoFillBackground(true);
    FBackgroundState->setMinimumWidth(90);
    FBackgroundState->setAlignment(Qt::AlignCenter);
    FClear = new QPushButton(background);
    texts.Set(FClear, &QAbstractButton::setText, QT_TR_NOOP("Clear"));
    FClear->setObjectName(QStringLiteral("BackgoundClear_Gomb"));
    texts.Set(FClear, &QWidget::setToolTip, QT_TR_NOOP("Clear saved background image"));
    FClear->setEnabled(false);
    FSave = new QPushButton(background);
    texts.Set(FSave, &QAbstractButton::setText, QT_TR_NOOP("Save"));
    FSave->setObjectName(QStringLiteral("BackgroundSave_Gomb"));
    texts.Set(FSave, &QWidget::setToolTip, QT_TR_NOOP("Save background image"));
    FSave->setEnabled(false);
    FUseSaved = new QCheckBox(background);
    texts.Set(FUseSaved, &QAbstractButton::setText, QT_TR_NOOP("Using saved background image"));
    FUseSaved->setObjectName(QStringLiteral("UsingSavedBkGImg_CheckBox"));
    QGridLayout* bg = GridOf(background);
    bg->addWidget(Label(background, texts, QT_TR_NOOP("Background image:")), 0, 0);
    bg->addWidget(FBackgroundState, 0, 1);
    bg->addWidget(FClear, 0, 2);
    bg->addWidget(FSave, 0, 3);
    bg->addWidget(FUseSaved, 1, 0, 1, 4);

    QHBoxLayout* row5 = panel();
    QGroupBox* delay =
        Group(row5, QStringLiteral("EchoLossDelayGroupBox"), texts, QT_TR_NOOP("EchoLoss Delay time Settings"));
    FDelay = Spin(this, delay, QStringLiteral("EchoLossDelayTimeValueSP"), -1);
    // The lower bound of 20 is the same threshold SetEchoLossDelayTime uses to tell a delay from
    // "off", so the two have to change together.
    Limit(FDelay, 20, 999);
    FDelay->SetCheckOptions(coCheckOnExit | coCropBeyondLimit);
    FDelay->SetValue(20);
    FDelay->setEnabled(false);
    FDelayOn = new QCheckBox(delay);
    texts.Set(FDelayOn, &QAbstractButton::setText, QT_TR_NOOP("Using EchoLoss Delay time"));
    FDelayOn->setObjectName(QStringLiteral("EchoLossDelayTimeOnOffCheckBox"));
    // An explicit disable, which is what EnabledEchoLossDelayTime() looks for: the setting
    // therefore counts as switched off until SetEnabledEchoLossDelayTime(true).
    FDelayOn->setEnabled(false);
    Row(GridOf(delay), 0, Label(delay, texts, QT_TR_NOOP("EchoLoss Delay time:")), FDelay,
        Label(delay, texts, QT_TR_NOOP("sec")));
    GridOf(delay)->addWidget(FDelayOn, 1, 0, 1, 3);
    layout->addStretch(1);

    // The flag is tested here because the handler also writes FDampingTime. Returning early keeps
    // a change made by the program from overwriting the stored value with the field's truncated
    // one.
    FDamping->OnChange = [this](TObject*) {
        if (FEventChangeDisabled)
            return;
        FDampingTime = Integer(std::trunc(FDamping->Value()));
        DoChangeParamValue(20, 0, Single(FDamping->Value()));
    };
    FDensity->OnChange = [this](TObject*) {
        if (FEventChangeDisabled)
            return;
        // Stored before it is reported, so code that reacts to the report and reads the stored
        // density finds the new one.
        FSpecificGravity = Single(FDensity->Value());
        DoChangeParamValue(32, 0, FSpecificGravity);
    };
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
    // SetEchoSelection does not end up here.
    connect(FEchoSelection, &QComboBox::activated, this,
            [this] { DoChangeParamValue(25, 1, Single(FEchoSelection->currentIndex())); });
    FThreshold->OnChange = [this](TObject*) { DoChangeParamValue(29, 0, Single(FThreshold->Value())); };
    FElevation->OnChange = [this](TObject*) { DoChangeParamValue(26, 0, Single(FElevation->Value())); };
    FDescent->OnChange = [this](TObject*) { DoChangeParamValue(27, 0, Single(FDescent->Value())); };
    // These numbers repeat the ones in the handlers above and must be kept equal to them.
    ReportsParameter(FDamping, 20);
    ReportsParameter(FDensity, 32);
    ReportsParameter(FThreshold, 29);
    ReportsParameter(FElevation, 26);
    ReportsParameter(FDescent, 27);
    // As clicked is not emitted by setChecked, SetBackGroundUsedOn does not trigger this report.
    connect(FUseSaved, &QCheckBox::clicked, this,
            [this] { DoChangeParamValue(35, 1, FUseSaved->isChecked() ? 1.0f : 0.0f); });
    // With 45 in the field, clearing the box empties the field, keeps 45 aside and reports 0;
    // ticking it again brings 45 back and reports 45.
    connect(FDelayOn, &QCheckBox::clicked, this, [this] {
        {
            // Ticked over an empty field, the delay it held comes back (the least the device takes, at first),
            // shown before it is reported; cleared, the field shows no number, as the device's 0 ("not used")
            // shows none.
            THold hold(this);
            if (!FDelayOn->isChecked())
                HideDelay();
            else if (FDelay->ShowsNoValue())
                FDelay->SetValue(FDelayHidden);
        }
        // The hold ended with the block above. Were it still in force, the report that follows
        // would be held back as well.
        FDelay->setEnabled(EnabledEchoLossDelayTime() && FDelayOn->isChecked());
        ReportDelay();
    });
    FDelay->OnChange = [this](TObject*) { ReportDelay(); };
    // Only the event is raised; the state label and the buttons stay as they are until the owner
    // calls SetBackGroundPresent or SetBackGroundSavePossible.
    connect(FSave, &QPushButton::clicked, this, [this] {
        if (OnSaveBackGroundEchoImg)
            OnSaveBackGroundEchoImg(this);
    });
    connect(FClear, &QPushButton::clicked, this, [this] {
        if (OnClearBackGroundEchoImg)
            OnClearBackGroundEchoImg(this);
    });
    // Brings the label and buttons in line with the starting flags, both false: "Not Present",
    // with Save and Clear disabled.
    UpdateBackgroundView();
}

// Both the tick box and the field report through here, so parameter 37 is 0 whenever the box is
// clear, regardless of the number kept for later.
void TMeasureOptimalizeFrame_Y310::ReportDelay()
{
    DoChangeParamValue(37, 0, FDelayOn->isChecked() ? Single(FDelay->Value()) : 0.0f);
}

// Gives -1 while nothing is selected, for instance after SetEchoSelection was handed a value
// outside the list.
Integer TMeasureOptimalizeFrame_Y310::EchoSelection() const
{
    return FEchoSelection->currentIndex();
}

void TMeasureOptimalizeFrame_Y310::SetEchoSelection(Integer Value)
{
    THold hold(this);
    Select(FEchoSelection, Value);
}

// Generates a getter and a silent setter for one spin field. The setter's name is Set plus the
// given name, so a search for SetThresholdValue does not find its definition here.
#define Y310_SPIN_PROPERTY(Name, Field)                                                                               \
    Single TMeasureOptimalizeFrame_Y310::Name() const { return Single(Field->Value()); }                              \
    void TMeasureOptimalizeFrame_Y310::Set##Name(Single Value)                                                        \
    {                                                                                                                 \
        THold hold(this);                                                                                             \
        Field->SetValue(Value);                                                                                       \
    }
Y310_SPIN_PROPERTY(LevelElevationRate, FElevation)
Y310_SPIN_PROPERTY(LevelDescentRate, FDescent)
Y310_SPIN_PROPERTY(ThresholdValue, FThreshold)
#undef Y310_SPIN_PROPERTY

Integer TMeasureOptimalizeFrame_Y310::BackGroundUsedOn() const
{
    return FUseSaved->isChecked() ? 1 : 0;
}

// Only 1 ticks the box; any other number clears it.
void TMeasureOptimalizeFrame_Y310::SetBackGroundUsedOn(Integer Value)
{
    THold hold(this);
    FUseSaved->setChecked(Value == 1);
    UpdateBackgroundView();
}

// The early return protects the remembered delay: a second call, such as two
// SetEchoLossDelayTime(0) in a row, would otherwise overwrite it with whatever an empty field
// returns. Callers already hold the reports back.
void TMeasureOptimalizeFrame_Y310::HideDelay()
{
    if (FDelay->ShowsNoValue())
        return;
    FDelayHidden = FDelay->Value();
    FDelay->ShowNoValue(QString());
}

// Tests the tick box first, as the field may be showing no number. A fraction is cut off.
Integer TMeasureOptimalizeFrame_Y310::EchoLossDelayTime() const
{
    return FDelayOn->isChecked() ? Integer(std::trunc(FDelay->Value())) : 0;
}

// 19 clears the box and reads back as 0; 20 ticks it and reads back as 20. The number shown before
// switching off is remembered, so a later tick by the user restores it.
void TMeasureOptimalizeFrame_Y310::SetEchoLossDelayTime(Integer Value)
{
    THold hold(this);
    if (Value < 20) {
        // A delay below the least the device takes means it uses none: the greyed field shows no number, where
        // it showed its own 20 seconds that the device does not hold.
        FDelayOn->setChecked(false);
        HideDelay();
    } else {
        FDelayOn->setChecked(true);
        FDelay->SetValue(Value);
    }
    FDelay->setEnabled(EnabledEchoLossDelayTime() && FDelayOn->isChecked());
}

// Qt sets this attribute only when the widget itself was disabled by a call, whereas isEnabled()
// is also false under a disabled parent.
bool TMeasureOptimalizeFrame_Y310::EnabledEchoLossDelayTime() const
{
    // Switched on or off here: a window disabled around the frame while it reads or writes the device (when the
    // frame is filled again) leaves the setting on, and the device's delay time shown.
    return !FDelayOn->testAttribute(Qt::WA_ForceDisabled);
}

// Switching the setting off greys both controls but leaves the tick and the number, so
// EchoLossDelayTime() still returns the same delay. The field opens only if the box is ticked too.
void TMeasureOptimalizeFrame_Y310::SetEnabledEchoLossDelayTime(bool Value)
{
    THold hold(this);
    if (EnabledEchoLossDelayTime() != Value)
        FDelayOn->setEnabled(Value);
    FDelay->setEnabled(EnabledEchoLossDelayTime() && FDelayOn->isChecked());
}

void TMeasureOptimalizeFrame_Y310::SetBackGroundPresent(bool Value)
{
    FBackgroundPresent = Value;
    UpdateBackgroundView();
}

void TMeasureOptimalizeFrame_Y310::SetBackGroundSavePossible(bool Value)
{
    FBackgroundSavePossible = Value;
    UpdateBackgroundView();
}

// Save depends only on whether saving is possible, while Clear also needs an image to be there.
// With saving possible and no image, Save is enabled and Clear is not. Both flags feed this one
// method, so their setters may be called in either order.
void TMeasureOptimalizeFrame_Y310::UpdateBackgroundView()
{
    // A copy of the label's palette, so the other colours survive; the change takes effect only
    // with setPalette below.
    QPalette palette = FBackgroundState->palette();
    if (FBackgroundPresent) {
        Texts(staticMetaObject.className()).Set(FBackgroundState, &QLabel::setText, QT_TR_NOOP("Present"));
        palette.setColor(QPalette::Window, ColorToQColor(clLime));
    } else {
        Texts(staticMetaObject.className()).Set(FBackgroundState, &QLabel::setText, QT_TR_NOOP("Not Present"));
        palette.setColor(QPalette::Window, ColorToQColor(clBtnFace));
    }
    FBackgroundState->setPalette(palette);
    FSave->setEnabled(FBackgroundSavePossible);
    FClear->setEnabled(FBackgroundSavePossible && FBackgroundPresent);
}

// 0 selects metres per hour and any other system feet per hour. Only the two captions change: the
// rates are not converted and have to be set again in the new unit.
void TMeasureOptimalizeFrame_Y310::CalcSystemTypeChanged()
{
    const QString unit = FCalcSystemTyp == 0 ? QStringLiteral("m/h") : QStringLiteral("ft/h");
    FElevationUnit->setText(unit);
    FDescentUnit->setText(unit);
}

void TMeasureOptimalizeFrame_Y310::SpecificGravityChanged(Single Value)
{
    FDensity->SetValue(Value);
}

// Replaces the caption only; the density number stays as it is.
void TMeasureOptimalizeFrame_Y310::SetSpecificGravityUnit(const QString& Value)
{
    FDensityUnit->setText(Value);
}

void TMeasureOptimalizeFrame_Y310::DampingTimeChanged()
{
    FDamping->SetValue(FDampingTime);
}
