/*
 * Builds the TM450's optimising controls and passes each change made in them to the base's
 * DoChangeParamValue under a fixed parameter number. The threshold and pulse fields live in an
 * embedded frame; this one borrows pointers to them and handles their events itself. Values come
 * in through setters that take a THold first, so that filling the frame is not reported as an
 * edit. The threshold amplitude has an edit cycle of its own, run by one button, in which the
 * enabled state of the field is the only record of whether editing is under way.
 */
#include "progwindows/measureoptimalizeframeU_TM450.h"

#include "controls/MySpinEdit.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/thresholdfrmU_TM450.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace FrameLayout;

// The handlers are assigned last, after the controls exist and have their first values, so nothing
// set up here is reported.
TMeasureOptimalizeFrame_TM450::TMeasureOptimalizeFrame_TM450(TComponent* AOwner, QWidget* Parent)
    : TMeasureOptimalizeFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("MeasureOptimalizeFrame_TM450"));
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    auto* layout = new QVBoxLayout(this);
    QGroupBox* damping = Group(layout, QStringLiteral("DampingGroupBox"), texts, QT_TR_NOOP("Damping time"));
    FDamping = Limited(Spin(this, damping, QStringLiteral("Damping_SpinEdit"), -1), 1, 100);
    FDamping->SetValue(1);
    Row(GridOf(damping), 0, Label(damping, texts, QT_TR_NOOP("Damping time:")), FDamping,
        Label(damping, texts, QT_TR_NOOP("sec")));

    // The pointers taken from the embedded frame must be filled before the handlers below use
    // them. Its two pulse fields get no handler here: they are only shown and filled through the
    // setters.
    FThresholdFrm = Create<TThresholdFrm_TM450>(this, this);
    layout->addWidget(FThresholdFrm);
    FThresholdDistance = FThresholdFrm->ThresholdDistance_SpinEdit();
    FPulseAmplitude = FThresholdFrm->PulseAmplitude_SpinEdit();
    FPulseGain = FThresholdFrm->PulseGain_SpinEdit();
    FThresholdAmplitude = FThresholdFrm->ThresholdAmplitude_SpinEdit();
    FThresholdGomb = FThresholdFrm->ThresholdModifyAmplitudeGomb();
    FThresholdDistanceUnit = FThresholdFrm->ThresholdDistanceUnitLabel();
    // The button names what it does next ("Modify", then "Save"); this frame switches it, so it keeps its text.
    texts.Set(FThresholdGomb, &QAbstractButton::setText, QT_TR_NOOP("Modify"));

    QGroupBox* input = Group(layout, QStringLiteral("InputDistanceGroupBox"), texts, QT_TR_NOOP("Input Distance"));
    // 0 to 60000 is only the starting range; SetInputDistanceMin and SetInputDistanceMax replace
    // it.
    FInputDistance = Limited(Spin(this, input, QStringLiteral("InputDistance_SpinEdit"), 3), 0, 60000);
    FInputDistanceUnit = Label(input, QStringLiteral("mm"), QStringLiteral("InputDistance_UnitLabel"));
    FSearchGomb = new QPushButton(input);
    texts.Set(FSearchGomb, &QAbstractButton::setText, QT_TR_NOOP("Search"));
    FSearchGomb->setObjectName(QStringLiteral("InputDistanceSearchGomb"));
    Row(GridOf(input), 0, Label(input, texts, QT_TR_NOOP("Distance:")), FInputDistance, FInputDistanceUnit);
    GridOf(input)->addWidget(FSearchGomb, 0, 3);
    layout->addStretch(1);

    FDamping->OnChange = [this](TObject*) {
        // The fraction is cut off, not rounded, and the stored whole number is what gets reported:
        // 12.9 would be stored and reported as 12.
        FDampingTime = Integer(std::trunc(FDamping->Value()));
        DoChangeParamValue(18, 0, Single(FDampingTime));
    };
    FThresholdAmplitude->OnChange = [this](TObject*) {
        DoChangeParamValue(9, 0, Single(FThresholdAmplitude->Value()));
    };
    FThresholdDistance->OnChange = [this](TObject*) { DoChangeParamValue(10, 0, Single(FThresholdDistance->Value())); };
    FInputDistance->OnChange = [this](TObject*) { DoChangeParamValue(24, 0, Single(FInputDistance->Value())); };
    connect(FThresholdGomb, &QPushButton::clicked, this, [this] { ThresholdModifyAmplitudeGombClick(); });
    // Text that the field refuses stops the search before the event is raised, so the handler does
    // not start from a distance that differs from what is on screen.
    connect(FSearchGomb, &QPushButton::clicked, this, [this] {
        if (!FInputDistance->CheckTypedValue())
            return;
        if (OnInputDistanceSearchGomb)
            OnInputDistanceSearchGomb(this);
    });
}

// One button serves both steps, and the field's enabled state tells which one a click means.
// Enabled means the click saves; disabled means it asks to start editing.
void TMeasureOptimalizeFrame_TM450::ThresholdModifyAmplitudeGombClick()
{
    if (FThresholdAmplitude->isEnabled()) {
        // A value typed beyond the field's limits is refused in the field, never saved.
        if (!FThresholdAmplitude->CheckTypedValue())
            return;
        // The field is closed and the button renamed before the event, so a handler that asks
        // ThresholdEditing() already gets false. The state it leaves in the argument is not looked
        // at after a save.
        FThresholdAmplitude->setEnabled(false);
        Texts(staticMetaObject.className()).Set(FThresholdGomb, &QAbstractButton::setText, QT_TR_NOOP("Modify"));
        TThreholdGombType state = th_b_status_save;
        if (OnThresholdSaveGomb)
            OnThresholdSaveGomb(this, state);
        return;
    }
    // With no handler attached the state stays as set here, and editing opens without being asked
    // about.
    TThreholdGombType state = th_b_status_modify;
    if (OnThresholdSaveGomb)
        OnThresholdSaveGomb(this, state);
    // A handler that refuses editing (a write-protected device) sets another state.
    if (state != th_b_status_modify)
        return;
    // Taken before the field opens, because CancelThresholdEditing has no other source for the old
    // value.
    FThresholdBeforeModify = ThresholdAmpl();
    FThresholdAmplitude->setEnabled(true);
    FThresholdAmplitude->setFocus();
    Texts(staticMetaObject.className()).Set(FThresholdGomb, &QAbstractButton::setText, QT_TR_NOOP("Save"));
}

bool TMeasureOptimalizeFrame_TM450::ThresholdEditing() const
{
    return FThresholdAmplitude->isEnabled();
}

// With 40 shown at "Modify" and 55 typed since, this drops the 55, shows 40 again and closes the
// field. The event comes last, so its handler finds the editing over and ThresholdAmpl() back at
// the old value.
void TMeasureOptimalizeFrame_TM450::CancelThresholdEditing()
{
    if (!ThresholdEditing())
        return;
    // Dropped before the field closes: a field that loses the focus takes what was typed into it.
    FThresholdAmplitude->DropTypedValue();
    SetThresholdAmpl(FThresholdBeforeModify);
    FThresholdAmplitude->setEnabled(false);
    Texts(staticMetaObject.className()).Set(FThresholdGomb, &QAbstractButton::setText, QT_TR_NOOP("Modify"));
    if (OnThresholdEditCancelled)
        OnThresholdEditCancelled(this);
}

// Shows a damping time set through the base. Without the hold, the field's own handler would
// report it as parameter 18, as if it had been typed.
void TMeasureOptimalizeFrame_TM450::DampingTimeChanged()
{
    THold hold(this);
    FDamping->SetValue(FDampingTime);
}

// Both distances share one unit. Only the labels change; the numbers and the limits are not
// converted, so the caller has to supply them in the new unit.
void TMeasureOptimalizeFrame_TM450::MertekegysegChanged(const QString& Value)
{
    FThresholdDistanceUnit->setText(Value);
    FInputDistanceUnit->setText(Value);
}

Single TMeasureOptimalizeFrame_TM450::PulseAmpl() const
{
    return Single(FPulseAmplitude->Value());
}

void TMeasureOptimalizeFrame_TM450::SetPulseAmpl(Single Value)
{
    THold hold(this);
    FPulseAmplitude->SetValue(Value);
}

// Rounds to the nearest whole number, unlike the damping time, which is cut: 12.6 gives 13 here.
Integer TMeasureOptimalizeFrame_TM450::PulseGain() const
{
    return Integer(std::lround(FPulseGain->Value()));
}

void TMeasureOptimalizeFrame_TM450::SetPulseGain(Integer Value)
{
    THold hold(this);
    FPulseGain->SetValue(Value);
}

// The fields stay without a number until SetPulseAmpl and SetPulseGain fill them, each its own.
void TMeasureOptimalizeFrame_TM450::ShowPulseNotRead()
{
    THold hold(this);
    FPulseAmplitude->ShowNoValue();
    FPulseGain->ShowNoValue();
}

Single TMeasureOptimalizeFrame_TM450::ThresholdAmpl() const
{
    return Single(FThresholdAmplitude->Value());
}

// Also the way back to the old value when editing is cancelled, which is why it must stay silent:
// a report here would pass the restored number on as a new edit.
void TMeasureOptimalizeFrame_TM450::SetThresholdAmpl(Single Value)
{
    THold hold(this);
    FThresholdAmplitude->SetValue(Value);
}

Single TMeasureOptimalizeFrame_TM450::ThresholdDistance() const
{
    return Single(FThresholdDistance->Value());
}

void TMeasureOptimalizeFrame_TM450::SetThresholdDistance(Single Value)
{
    THold hold(this);
    FThresholdDistance->SetValue(Value);
}

Single TMeasureOptimalizeFrame_TM450::InputDistance() const
{
    return Single(FInputDistance->Value());
}

void TMeasureOptimalizeFrame_TM450::SetInputDistance(Single Value)
{
    THold hold(this);
    FInputDistance->SetValue(Value);
}

Single TMeasureOptimalizeFrame_TM450::InputDistanceMax() const
{
    return Single(FInputDistance->MaxValue());
}

// The limit is in whatever unit the field currently shows. The hold covers the case that a new
// limit makes the field change its value.
void TMeasureOptimalizeFrame_TM450::SetInputDistanceMax(Single Value)
{
    THold hold(this);
    FInputDistance->SetMaxValue(Value);
}

Single TMeasureOptimalizeFrame_TM450::InputDistanceMin() const
{
    return Single(FInputDistance->MinValue());
}

void TMeasureOptimalizeFrame_TM450::SetInputDistanceMin(Single Value)
{
    THold hold(this);
    FInputDistance->SetMinValue(Value);
}
