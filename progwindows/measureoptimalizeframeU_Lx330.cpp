/*
 * Builds six rows of measurement-tuning controls and reports the user's changes as parameters 20
 * and 22 to 33 (damping first, manual echo last). Lists report their selected index and number
 * fields their value, both through DoChangeParamValue. The other way, the window's setters write
 * into the controls under a THold. Density and damping are kept in base-class fields and reach
 * their controls through the change methods here. The sound velocity can also come from a modal
 * material table, whose result is written to the same field the user types into.
 */
#include "progwindows/measureoptimalizeframeU_Lx330.h"

#include "controls/MySpinEdit.h"
#include "platform/ui/Dialogs.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/HangTerjedeseSelectForms.h"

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

// An index outside the list clears the selection instead of leaving the old one standing: the
// damping list has ten entries, so 0 to 9 select and -1 or 10 show nothing. Setting the index in
// code does not emit activated, so nothing is reported from here.
void Select(QComboBox* Box, int Value)
{
    Box->setCurrentIndex(Value >= 0 && Value < Box->count() ? Value : -1);
}

} // namespace

TMeasureOptimalizeFrame_Lx330::TMeasureOptimalizeFrame_Lx330(TComponent* AOwner, QWidget* Parent)
    : TMeasureOptimalizeFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("MeasureOptimalizeFrm"));
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    auto* layout = new QVBoxLayout(this);
    // Each call appends a row, so the order of the calls is the order on screen from top to
    // bottom.
    const auto panel = [&layout] {
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        return row;
    };

    QHBoxLayout* row1 = panel();
    FRezsuSzogBox = Group(row1, QStringLiteral("RezsuSzogGroupBox"), texts, QT_TR_NOOP("Angle of repose"));
    FRezsuSzog = Combo(FRezsuSzogBox, QStringLiteral("RezsuSzog_Combobox"), texts,
                       {QT_TR_NOOP("No angle of repose"), QT_TR_NOOP("Below 15°"), QT_TR_NOOP("Over 15°")});
    GridOf(FRezsuSzogBox)->addWidget(FRezsuSzog, 0, 0);
    QGroupBox* dome =
        Group(row1, QStringLiteral("DomeTopTankCompensationGroupBox"), texts, QT_TR_NOOP("Dome Top Tank Compensation"));
    FDomeTop =
        Combo(dome, QStringLiteral("DomeTopTankCompensation_Combobox"), texts, {QT_TR_NOOP("Off"), QT_TR_NOOP("On")});
    Row(GridOf(dome), 0, Label(dome, texts, QT_TR_NOOP("State:")), FDomeTop);
    QGroupBox* damping = Group(row1, QStringLiteral("DampingGroupBox"), texts, QT_TR_NOOP("Damping"));
    // The position in the list is the value reported and loaded, so entries must not be reordered
    // or inserted in between. Choosing "10 sec" reports parameter 20 with 3, not with 10. The same
    // holds for the other lists of this frame.
    FDamping = Combo(damping, QStringLiteral("Damping_Combobox"), texts,
                     {QT_TR_NOOP("No damping"), QT_TR_NOOP("3 sec"), QT_TR_NOOP("6 sec"), QT_TR_NOOP("10 sec"),
                      QT_TR_NOOP("30 sec"), QT_TR_NOOP("60 sec"), QT_TR_NOOP("100 sec"), QT_TR_NOOP("300 sec"),
                      QT_TR_NOOP("600 sec"), QT_TR_NOOP("1000 sec")});
    GridOf(damping)->addWidget(FDamping, 0, 0);

    QHBoxLayout* row2 = panel();
    QGroupBox* tracking =
        Group(row2, QStringLiteral("TargetTrackingSpeedGroupBox"), texts, QT_TR_NOOP("Target tracking speed"));
    FTargetTracking = Combo(tracking, QStringLiteral("TargetTrackingSpeed_Combobox"), texts,
                            {QT_TR_NOOP("Standard"), QT_TR_NOOP("Fast"), QT_TR_NOOP("Special")});
    GridOf(tracking)->addWidget(FTargetTracking, 0, 0);
    QGroupBox* selection = Group(row2, QStringLiteral("EchoExceptionGroupBox"), texts,
                                 QT_TR_NOOP("Selection of Echo within the measuring window"));
    FEchoException =
        Combo(selection, QStringLiteral("EchoException_Combobox"), texts,
              {QT_TR_NOOP("With the highest amplitude"), QT_TR_NOOP("First one"), QT_TR_NOOP("Largest one")});
    GridOf(selection)->addWidget(FEchoException, 0, 0);

    QHBoxLayout* row3 = panel();
    QGroupBox* loss = Group(row3, QStringLiteral("EchoLossHandlingGroupBox"), texts, QT_TR_NOOP("Echo-loss handling"));
    FEchoLoss = Combo(loss, QStringLiteral("EchoLossHandling_Combobox"), texts,
                      {QT_TR_NOOP("Delayed"), QT_TR_NOOP("None"), QT_TR_NOOP("Advance to full"),
                       QT_TR_NOOP("Immediate"), QT_TR_NOOP("No echo-loss indication in case of empty tank/silo")});
    GridOf(loss)->addWidget(FEchoLoss, 0, 0);
    QGroupBox* level = Group(row3, QStringLiteral("LevelGroupBox"), texts, QT_TR_NOOP("Level"));
    FElevation = Spin(this, level, QStringLiteral("LevelElevationRate_SpinEdit"), 3);
    FDescent = Spin(this, level, QStringLiteral("LevelDescentRate_SpinEdit"), 3);
    // The rates follow the calculation system; a number without its unit would leave m/h and ft/h to guess.
    FElevationUnit = Label(level, QStringLiteral("m/h"), QStringLiteral("LevelElevationRateUnitLabel"));
    FDescentUnit = Label(level, QStringLiteral("m/h"), QStringLiteral("LevelDescentRateUnitLabel"));
    Row(GridOf(level), 0, Label(level, texts, QT_TR_NOOP("Level elevation rate (filling speed):")), FElevation,
        FElevationUnit);
    Row(GridOf(level), 1, Label(level, texts, QT_TR_NOOP("Level descent rate (emptying speed):")), FDescent,
        FDescentUnit);

    QHBoxLayout* row4 = panel();
    QGroupBox* blocking =
        Group(row4, QStringLiteral("BlockingOutGroupBox"), texts, QT_TR_NOOP("Blocking out of disturbing objects"));
    FObject1 = Spin(this, blocking, QStringLiteral("DistanceObject1_SpinEdit"), 3);
    FObject2 = Spin(this, blocking, QStringLiteral("DistanceObject2_SpinEdit"), 3);
    // The caption and unit of the second object are kept in fields because
    // SetDistanceObject2Visible hides them along with the number; those of the first object are
    // not needed again.
    FObject2Caption = Label(blocking, texts, QT_TR_NOOP("Blocking out of object #2:"));
    FObject2Unit = UnitLabel(blocking, QStringLiteral("DistanceObject2_UnitLabel"));
    Row(GridOf(blocking), 0, Label(blocking, texts, QT_TR_NOOP("Blocking out of object #1:")), FObject1,
        UnitLabel(blocking, QStringLiteral("DistanceObject1_UnitLabel")));
    Row(GridOf(blocking), 1, FObject2Caption, FObject2, FObject2Unit);
    QGroupBox* sound =
        Group(row4, QStringLiteral("SoundVelocityGroupBox"), texts, QT_TR_NOOP("Sound velocity at 20°C"));
    FSoundVelocity = Spin(this, sound, QStringLiteral("SoundVelocityAt20C_SpinEdit"), 3);
    // Only the length part of the unit depends on the calculation system, so "/s" is a label of
    // its own that never changes.
    FSoundVelocityUnit = Label(sound, QStringLiteral("m"), QStringLiteral("SoundVelocityUnitLabel"));
    FSoundVelocityButton = new QPushButton(QStringLiteral("..."), sound);
    FSoundVelocityButton->setObjectName(QStringLiteral("HangTerjedesSpeedGomb"));
    texts.Set(FSoundVelocityButton, &QWidget::setToolTip, QT_TR_NOOP("Sound velocity - material selection table"));
    GridOf(sound)->addWidget(FSoundVelocity, 0, 0);
    GridOf(sound)->addWidget(FSoundVelocityUnit, 0, 1);
    GridOf(sound)->addWidget(Label(sound, QStringLiteral("/s")), 0, 2);
    GridOf(sound)->addWidget(FSoundVelocityButton, 0, 3);

    QHBoxLayout* row5 = panel();
    FManualEchoBox =
        Group(row5, QStringLiteral("ManualEchoSelectionGroupBox"), texts, QT_TR_NOOP("Manual echo selection"));
    FManualEcho = Spin(this, FManualEchoBox, QStringLiteral("ManualEechoSelection_SpinEdit"), 3);
    GridOf(FManualEchoBox)->addWidget(FManualEcho, 0, 0);
    // The echo's distance, in the length unit every length of the window shows.
    GridOf(FManualEchoBox)->addWidget(UnitLabel(FManualEchoBox, QStringLiteral("ManualEechoSelection_UnitLabel")), 0, 1);

    QHBoxLayout* row6 = panel();
    QGroupBox* density = Group(row6, QStringLiteral("DensityGroupBox"), texts, QT_TR_NOOP("Density"));
    FDensity = Spin(this, density, QStringLiteral("SpecificGravity_SpinEdit"), 3);
    // The starting text; SetSpecificGravityUnit replaces it.
    FDensityUnit = Label(density, QStringLiteral("kg/dm3"), QStringLiteral("SpecificGravity_Label"));
    Row(GridOf(density), 0, Label(density, texts, QT_TR_NOOP("Medium desinty")), FDensity, FDensityUnit);
    layout->addStretch(1);

    // Uses activated, which Qt emits for a choice by the user only, so loading a list from the
    // window does not send its value back. The second argument is 1 for a list index and 0 for a
    // number. Box and Param are copied because the connection outlives this lambda.
    const auto report = [this](QComboBox* Box, Byte Param) {
        connect(Box, &QComboBox::activated, this, [this, Box, Param] {
            DoChangeParamValue(Param, 1, Single(Box->currentIndex()));
        });
    };
    report(FDamping, 20);
    report(FDomeTop, 22);
    report(FRezsuSzog, 23);
    report(FTargetTracking, 24);
    report(FEchoException, 25);
    report(FEchoLoss, 28);
    // For fields whose change needs nothing but the report. Density is wired separately below
    // because it also has to update the shared value.
    const auto value = [this](TMySpinEdit* Edit, Byte Param) {
        Edit->OnChange = [this, Edit, Param](TObject*) { DoChangeParamValue(Param, 0, Single(Edit->Value())); };
        ReportsParameter(Edit, Param);
    };
    value(FElevation, 26);
    value(FDescent, 27);
    value(FObject1, 29);
    value(FObject2, 30);
    value(FSoundVelocity, 31);
    value(FManualEcho, 33);
    FDensity->OnChange = [this](TObject*) {
        if (FEventChangeDisabled)
            return;
        // Narrowed before the comparison: 0.1 as a double differs from 0.1 as a Single and would
        // pass for a change.
        const Single density = Single(FDensity->Value());
        // NaN differs from everything, itself included, so a NaN on either side counts as a
        // change. If the density is equal to the stored one, the event is skipped, but parameter
        // 32 is still reported.
        if (density != FSpecificGravity || std::isnan(density) || std::isnan(FSpecificGravity)) {
            // Stored before the event, so a listener reading it back finds the new density. The
            // direct assignment does not itself run SpecificGravityChanged, which would write the
            // number into the field being edited.
            FSpecificGravity = density;
            if (OnChangeSpecificGravity)
                OnChangeSpecificGravity(this, density);
        }
        DoChangeParamValue(32, 0, density);
    };
    ReportsParameter(FDensity, 32);
    connect(FSoundVelocityButton, &QPushButton::clicked, this, [this] { HangTerjedesSpeedGombClick(); });
}

// The five list properties from here on work alike: the getter gives the selected position, or -1
// when nothing is selected, and the setter clears the list for a position it does not have.
// Damping has no such pair here, as it arrives through DampingTimeChanged.
Integer TMeasureOptimalizeFrame_Lx330::DomeTopTankCompensation_ItemIndex() const { return FDomeTop->currentIndex(); }
void TMeasureOptimalizeFrame_Lx330::SetDomeTopTankCompensation_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FDomeTop, Value);
}
Integer TMeasureOptimalizeFrame_Lx330::RezsuSzog_ItemIndex() const { return FRezsuSzog->currentIndex(); }
void TMeasureOptimalizeFrame_Lx330::SetRezsuSzog_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FRezsuSzog, Value);
}
Integer TMeasureOptimalizeFrame_Lx330::TartgetTrackingSpeed_ItemIndex() const { return FTargetTracking->currentIndex(); }
void TMeasureOptimalizeFrame_Lx330::SetTartgetTrackingSpeed_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FTargetTracking, Value);
}
Integer TMeasureOptimalizeFrame_Lx330::EchoException_ItemIndex() const { return FEchoException->currentIndex(); }
void TMeasureOptimalizeFrame_Lx330::SetEchoException_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FEchoException, Value);
}
Integer TMeasureOptimalizeFrame_Lx330::EchoLossHandling_ItemIndex() const { return FEchoLoss->currentIndex(); }
void TMeasureOptimalizeFrame_Lx330::SetEchoLossHandling_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FEchoLoss, Value);
}

// Writes a getter and a setter for one number field, the setter's name made by joining Set and
// Name: DistanceObject1 with FObject1 gives DistanceObject1() and SetDistanceObject1(). The hold
// lasts until the setter returns and so covers the whole write.
#define LX330_SPIN_PROPERTY(Name, Field)                                                                              \
    Single TMeasureOptimalizeFrame_Lx330::Name() const { return Single(Field->Value()); }                             \
    void TMeasureOptimalizeFrame_Lx330::Set##Name(Single Value)                                                       \
    {                                                                                                                 \
        THold hold(this);                                                                                             \
        Field->SetValue(Value);                                                                                       \
    }
// Density is left out because its value lives in FSpecificGravity as well as in its field.
LX330_SPIN_PROPERTY(LevelElevationRate, FElevation)
LX330_SPIN_PROPERTY(LevelDescentRate, FDescent)
LX330_SPIN_PROPERTY(DistanceObject1, FObject1)
LX330_SPIN_PROPERTY(DistanceObject2, FObject2)
LX330_SPIN_PROPERTY(SoundVelocityAt20C, FSoundVelocity)
LX330_SPIN_PROPERTY(ManualEchoSelection, FManualEcho)
#undef LX330_SPIN_PROPERTY

void TMeasureOptimalizeFrame_Lx330::SetDistanceObject2Visible(bool Value)
{
    // Caption, number and unit go together; hiding the number alone would leave a caption with
    // nothing beside it. The value itself is kept while hidden.
    FObject2->setVisible(Value);
    FObject2Caption->setVisible(Value);
    FObject2Unit->setVisible(Value);
}

void TMeasureOptimalizeFrame_Lx330::CalcSystemTypeChanged()
{
    // System 0 is shown in metres and any other value in feet. Only the unit texts change; the
    // velocity and rate numbers are not converted here.
    FSoundVelocityUnit->setText(FCalcSystemTyp == 0 ? QStringLiteral("m") : QStringLiteral("ft"));
    const QString rate = FCalcSystemTyp == 0 ? QStringLiteral("m/h") : QStringLiteral("ft/h");
    FElevationUnit->setText(rate);
    FDescentUnit->setText(rate);
}

void TMeasureOptimalizeFrame_Lx330::SpecificGravityChanged(Single Value)
{
    // Unlike the setters above, this takes no hold of its own. If the field's handler runs, its
    // comparison with FSpecificGravity decides whether the density is announced again.
    FDensity->SetValue(Value);
}

void TMeasureOptimalizeFrame_Lx330::SetSpecificGravityUnit(const QString& Value)
{
    FDensityUnit->setText(Value);
}

void TMeasureOptimalizeFrame_Lx330::DampingTimeChanged()
{
    // FDampingTime is a position in the list, not a number of seconds: 3 shows "10 sec", and a
    // value of 10 or more shows nothing.
    Select(FDamping, FDampingTime);
}

void TMeasureOptimalizeFrame_Lx330::HangTerjedesSpeedGombClick()
{
    // The field points to the dialog only while it is open; the local pointer is what the rest of
    // the method works with and frees.
    FHangTerjedeseSelectForm = Create<THangTerjedeseSelectForm>(Owner());
    THangTerjedeseSelectForm* dialog = FHangTerjedeseSelectForm;
    // The programming window knows the device's calculation system; a frame on its own goes by its own.
    const auto* window = dynamic_cast<const THARTGenericProfilePrgWForm*>(Owner());
    // The cast gives null when the owner is absent or of another type, and then system 0 stands
    // for the metre display.
    dialog->SetDisplayMeterMode(window ? window->SystemCalculationMode() : FCalcSystemTyp == 0);
    dialog->SetSelectedValue(SoundVelocityAt20C());
    if (dialog->ShowModal() == mrOk) {
        // "Ok" needs a chosen gas; a velocity of -1 never reaches the device.
        const Single chosen = dialog->GetSelectedValue();
        // Zero passes, while a negative number or NaN leaves the old velocity in place. The value
        // goes straight to the field without a hold, as if typed, so that its handler can report
        // parameter 31.
        if (chosen >= 0)
            FSoundVelocity->SetValue(chosen);
    }
    // Cleared before the dialog is freed, so the field never points to a destroyed form. This runs
    // after "Ok" and after a cancel alike.
    FHangTerjedeseSelectForm = nullptr;
    Free(dialog);
}
