/*
 * Lays out a group box of four numeric editors, one grid row each, with unit labels beside three
 * of them and a push button at the end of the last row. The constructor builds everything once,
 * and the captions taken through FTexts are set again when the language changes.
 */
#include "progwindows/thresholdfrmU_TM450.h"

#include "controls/MySpinEdit.h"
#include "progwindows/ConfigFrameLayout.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace FrameLayout;

TThresholdFrm_TM450::TThresholdFrm_TM450(TComponent* AOwner, QWidget* Parent) : TFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("ThresholdFrm_TM450"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGroup = Group(layout, QStringLiteral("ThresholdGroupBox"), FTexts, QT_TR_NOOP("Threshold"));
    QGridLayout* grid = GridOf(FGroup);
    FThresholdDistance = Spin(this, FGroup, QStringLiteral("ThresholdDistance_SpinEdit"), 3);
    // Volts, to three decimals.
    FPulseAmplitude = Limited(Spin(this, FGroup, QStringLiteral("PulseAmplitude_SpinEdit"), 3), 0, 25000);
    FPulseGain = Limited(Spin(this, FGroup, QStringLiteral("PulseGain_SpinEdit"), -1), 0, 100);
    FThresholdAmplitude = Limited(Spin(this, FGroup, QStringLiteral("ThresholdAmplitude_SpinEdit"), 0), 50, 25000);
    // The starting value equals the lower limit just set, so the editor holds a value inside 50 to
    // 25000 before a real one arrives.
    FThresholdAmplitude->SetValue(50);
    FThresholdDistanceUnit = Label(FGroup, QStringLiteral("mm"), QStringLiteral("ThresholdDistance_UnitLabel"));
    // The lock stops typing only; code can still put values into the editors through SetValue.
    for (TMySpinEdit* edit : {FThresholdDistance, FPulseAmplitude, FPulseGain, FThresholdAmplitude})
        edit->setEnabled(false);
    // The embedding frame names the button, as it switches the text with the button's state.
    FThresholdGomb = new QPushButton(FGroup);
    FThresholdGomb->setObjectName(QStringLiteral("ThresholdModifyAmplitudeGomb"));
    Row(grid, 0, Label(FGroup, FTexts, QT_TR_NOOP("Distance:")), FThresholdDistance, FThresholdDistanceUnit);
    Row(grid, 1, Label(FGroup, FTexts, QT_TR_NOOP("Pulse Echo Amplitude:")), FPulseAmplitude,
        Label(FGroup, QStringLiteral("V")));
    Row(grid, 2, Label(FGroup, FTexts, QT_TR_NOOP("Gain:")), FPulseGain);
    Row(grid, 3, Label(FGroup, FTexts, QT_TR_NOOP("Threshold value:")), FThresholdAmplitude,
        Label(FGroup, QStringLiteral("mV")));
    // Row 3 is the threshold value's row, so the button stands beside that editor and its mV
    // label.
    grid->addWidget(FThresholdGomb, 3, 3);
}

void TThresholdFrm_TM450::changeEvent(QEvent* Event)
{
    TFrame::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        FTexts.Retranslate();
}
