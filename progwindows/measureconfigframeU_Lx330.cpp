/*
 * Runs the basic measurement settings in two layers. TMeasureConfigFrameModes makes the mode,
 * unit, time, temperature, P4 and P5 controls and their logic but does not lay them out;
 * TMeasureConfigFrame_Lx330 adds bargraph, rounding and P6 and places them all. The unit list
 * depends on the mode and the unit system, so it is refilled whenever one of them changes, and a
 * new mode reports its unit before itself. Setters fill the controls under a THold. The last two
 * methods turn the selected unit into a code or a text.
 */
#include "progwindows/measureconfigframeU_Lx330.h"

#include "controls/MySpinEdit.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/QelEchoMapFamilyTables.h"
#include "progwindows/StringHolder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace FrameLayout;

namespace {

// Does not move a value to the nearest limit: anything outside the list becomes -1, no selection.
// With the four time units, 3 stays 3 and 4 becomes -1.
int Clamp(QComboBox* Box, int Value)
{
    return Value >= 0 && Value < Box->count() ? Value : -1;
}

} // namespace

// The controls are only children of the frame here; a derived frame puts them into its own layout.
// The mode and unit lists start empty and are filled by RefreshMeresiModAndMeasureUnitItems.
TMeasureConfigFrameModes::TMeasureConfigFrameModes(TComponent* AOwner, QWidget* Parent)
    : TMeasureConfigFrame(AOwner, Parent)
{
    FMode = Combo(this, QStringLiteral("MeasurementMode_ComboBox"));
    FUnit = Combo(this, QStringLiteral("MeasurementUnit_Combobox"));
    // The position is what counts: it is sent as digit 3 of parameter 2 and is passed on by
    // GetVolumeMassUnitCode, so the order must stay.
    FTime = Combo(this, QStringLiteral("TimeMode_Combobox"), {tr("sec"), tr("min"), tr("hour"), tr("day")});
    // The texts are looked up under this base class's name, also when the frame made is a derived
    // one.
    FTemperature = Combo(this, QStringLiteral("TemperatureMod_Combobox"), Texts(staticMetaObject.className()),
                         {QT_TR_NOOP("Celsius"), QT_TR_NOOP("Fahrenheit")});
    FP4 = Spin(this, this, QStringLiteral("MaximalisMeresiTavolsagSpinEdit"), 3);
    FP5 = Spin(this, this, QStringLiteral("MinimalisMeresiTavolsagSpinEdit"), 3);
    connect(FMode, &QComboBox::activated, this, [this] { MeasurementMode_ComboBoxChange(); });
    connect(FUnit, &QComboBox::activated, this, [this] { MeasurementUnit_ComboboxChange(); });
    connect(FTime, &QComboBox::activated, this, [this] { TimeMode_ComboboxChange(); });
    connect(FTemperature, &QComboBox::activated, this, [this] { TemperatureMod_ComboboxChange(); });
    FP4->OnChange = [this](TObject*) { DoChangeParamValue(4, 0, Single(FP4->Value())); };
    FP5->OnChange = [this](TObject*) { DoChangeParamValue(5, 0, Single(FP5->Value())); };
    ReportsParameter(FP4, 4);
    ReportsParameter(FP5, 5);
}

// Fills the lists again for the mode already selected, with -1 in the place where
// SetMeasureUnitIndex passes a wanted unit. The callers hold the events around it.
void TMeasureConfigFrameModes::RefillForSelectedMode()
{
    FillModeAndUnitComboBoxes(FMode->currentIndex(), FMERModAndME, FMode, FUnit, FMertekEgysegRendszerTyp,
                              FMertekEgysegUnit, FMeresModNum, -1);
}

// Starts the lists afresh from the first mode. Without a mode table both are emptied and closed,
// so that no choice from an earlier table remains.
void TMeasureConfigFrameModes::RefreshMeresiModAndMeasureUnitItems()
{
    THold hold(this);
    if (!FMERModAndME) {
        for (QComboBox* box : {FMode, FUnit}) {
            box->clear();
            box->setCurrentIndex(-1);
            box->setEnabled(false);
        }
        return;
    }
    // -1 means that no unit system is set yet. It has to become 0 before the filling below, which
    // takes the unit system as an argument.
    if (FMertekEgysegRendszerTyp == -1)
        SetMertekEgysegRendszerType(0);
    FillModeAndUnitComboBoxes(0, FMERModAndME, FMode, FUnit, FMertekEgysegRendszerTyp, FMertekEgysegUnit,
                              FMeresModNum, -1);
    // Read back from the box, so the stored mode is the one the list really shows, or -1 if it
    // stayed empty.
    SetMeasureModeIndex(FMode->currentIndex());
}

// Another unit system changes the units on offer but not the mode, so the selected mode is kept.
void TMeasureConfigFrameModes::MertekEgysegRendszerTypeChanged()
{
    THold hold(this);
    RefillForSelectedMode();
}

// The new text is not needed as an argument, since the refill takes the unit from
// FMertekEgysegUnit.
void TMeasureConfigFrameModes::MertekegysegChanged(const QString&)
{
    THold hold(this);
    RefillForSelectedMode();
}

// The box gets the checked value, while SetMeasureModeIndex gets the value as it came. Set the
// mode before the unit: SetMeasureUnitIndex fills its list for the mode selected at that time.
void TMeasureConfigFrameModes::SetMeasurementModeIndex(Integer Value)
{
    THold hold(this);
    FMode->setCurrentIndex(Clamp(FMode, Value));
    SetMeasureModeIndex(Value);
}

// Refills the units for the selected mode and asks for the wanted one in the same step.
void TMeasureConfigFrameModes::SetMeasureUnitIndex(Integer Value)
{
    THold hold(this);
    FillModeAndUnitComboBoxes(FMode->currentIndex(), FMERModAndME, FMode, FUnit, FMertekEgysegRendszerTyp,
                              FMertekEgysegUnit, FMeresModNum, Value);
    // Taken from the box and not from Value, so it matches what is selected after the filling.
    FMertekEgysegUnitIndex = FUnit->currentIndex();
}

Integer TMeasureConfigFrameModes::TimeMode_ItemIndex() const
{
    return FTime->currentIndex();
}

// A value outside the list leaves no time unit selected, and the getter then gives -1.
void TMeasureConfigFrameModes::SetTimeMode_ItemIndex(Integer Value)
{
    THold hold(this);
    FTime->setCurrentIndex(Clamp(FTime, Value));
}

Integer TMeasureConfigFrameModes::TemperatureMode_ItemIndex() const
{
    return FTemperature->currentIndex();
}

void TMeasureConfigFrameModes::SetTemperatureMode_ItemIndex(Integer Value)
{
    THold hold(this);
    FTemperature->setCurrentIndex(Clamp(FTemperature, Value));
}

Single TMeasureConfigFrameModes::P4_Value() const
{
    return Single(FP4->Value());
}

void TMeasureConfigFrameModes::SetP4_Value(Single Value)
{
    THold hold(this);
    FP4->SetValue(Value);
}

Single TMeasureConfigFrameModes::P5_Value() const
{
    return Single(FP5->Value());
}

void TMeasureConfigFrameModes::SetP5_Value(Single Value)
{
    THold hold(this);
    FP5->SetValue(Value);
}

// The new mode is stored first, even when it is -1; only then does an empty selection end the work
// without a report.
void TMeasureConfigFrameModes::MeasurementMode_ComboBoxChange()
{
    const int mode = FMode->currentIndex();
    SetMeasureModeIndex(mode);
    if (mode == -1)
        return;
    {
        // The block ends the hold before the reports below, so only the refilling is covered by
        // it.
        THold hold(this);
        FillModeAndUnitComboBoxes(mode, FMERModAndME, FMode, FUnit, FMertekEgysegRendszerTyp, FMertekEgysegUnit,
                                  FMeresModNum, -1);
    }
    // The mode's unit goes out before the mode, also while a setter holds the events.
    if (FUnit->currentIndex() != -1) {
        // Lasts for this one call. The mode's own report further down comes after it and is again
        // subject to any hold a caller has set.
        TRelease release(this);
        MeasurementUnit_ComboboxChange();
    }
    DoChangeParamValue(1, 1, Single(mode));
}

// Also called when the mode or the specific gravity changes, so it reads the unit from the box
// each time. The index goes out as digit 2 of parameter 2, between temperature in digit 1 and time
// in digit 3.
void TMeasureConfigFrameModes::MeasurementUnit_ComboboxChange()
{
    FMertekEgysegUnitIndex = FUnit->currentIndex();
    DoChangeParamValue(2, 2, Single(FMertekEgysegUnitIndex));
}

void TMeasureConfigFrameModes::TimeMode_ComboboxChange()
{
    DoChangeParamValue(2, 3, Single(FTime->currentIndex()));
}

void TMeasureConfigFrameModes::TemperatureMod_ComboboxChange()
{
    DoChangeParamValue(2, 1, Single(FTemperature->currentIndex()));
}

// =========================================================================================================
TMeasureConfigFrame_Lx330::TMeasureConfigFrame_Lx330(TComponent* AOwner, QWidget* Parent)
    : TMeasureConfigFrameModes(AOwner, Parent)
{
    setObjectName(QStringLiteral("MeasureConfigFrm"));
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    FBargraph = Combo(this, QStringLiteral("BargraphMode_Combobox"), texts,
                      {QT_TR_NOOP("Echo strength"), QT_TR_NOOP("Current output")});
    // The plain numbers need no translation but stand in the same list. The position is what gets
    // reported, so 20 is entry 4.
    FRounding = Combo(this, QStringLiteral("Rounding_Combobox"), texts,
                      {QT_TR_NOOP("No rounding"), "2", "5", "10", "20", "50"});
    FP6 = Spin(this, this, QStringLiteral("TavoliBlokkolasSpinEdit"), 3);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    // Adding a control to the group's grid also makes the group its parent, which is how the base
    // class's controls get from the bare frame into their boxes.
    const auto put = [&top, &texts](const QString& Name, const char* Title, QComboBox* Box) {
        QGroupBox* box = Group(top, Name, texts, Title);
        GridOf(box)->addWidget(Box, 0, 0);
    };
    put(QStringLiteral("BargraphModeGroupBox"), QT_TR_NOOP("Bargraph mode"), FBargraph);
    put(QStringLiteral("MeasurementModeGroupBox"), QT_TR_NOOP("Measurement mode"), FMode);
    put(QStringLiteral("MeasurementUnitGroupBox"), QT_TR_NOOP("Engineering units"), FUnit);
    put(QStringLiteral("TimeGroupBox"), QT_TR_NOOP("Time"), FTime);
    put(QStringLiteral("TemperatureGroupBox"), QT_TR_NOOP("Temperature"), FTemperature);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    QGroupBox* diagram = Group(body, QStringLiteral("DiagramGroupBox"), texts, QT_TR_NOOP("Diagram"));
    QLabel* picture = MeasuringRangePicture(diagram, QStringLiteral("DiagramImage"));
    GridOf(diagram)->addWidget(picture, 0, 0, 1, 2);
    // The picture fills row 0 across both columns; the six captions take rows 1 to 6.
    int row = 1;
    for (const char* text : {"P4", QT_TR_NOOP("Programmed measuring range of the applications"), "P5", "P6",
                             QT_TR_NOOP("Measured distance"), QT_TR_NOOP("Level")})
        GridOf(diagram)->addWidget(Label(diagram, texts, text), row++, 0);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    QGroupBox* rounding = Group(right, QStringLiteral("RoundingGroupBox"), texts, QT_TR_NOOP("Rounding"));
    GridOf(rounding)->addWidget(FRounding, 0, 0);
    QGroupBox* distances =
        Group(right, QStringLiteral("MeasuringDistancesGroupBox"), texts, QT_TR_NOOP("Measuring distances"));
    // FP4 and FP5 come from the base class, which already attached their handlers; only FP6 is
    // connected here.
    Row(GridOf(distances), 0, Label(distances, texts, QT_TR_NOOP("Maximum (P4):")), FP4,
        UnitLabel(distances, QStringLiteral("P4_UnitLabel")));
    Row(GridOf(distances), 1, Label(distances, texts, QT_TR_NOOP("Minimum (P5):")), FP5,
        UnitLabel(distances, QStringLiteral("P5_UnitLabel")));
    QGroupBox* blocking = Group(right, QStringLiteral("BlockingGroupBox"), texts, QT_TR_NOOP("Blocking"));
    Row(GridOf(blocking), 0, Label(blocking, texts, QT_TR_NOOP("Far end (P6):")), FP6,
        UnitLabel(blocking, QStringLiteral("P6_UnitLabel")));
    QLabel* note = Label(blocking, texts, QT_TR_NOOP("If the value is zero, does not active the far end blocking."));
    note->setWordWrap(true);
    GridOf(blocking)->addWidget(note, 1, 0, 1, 3);
    right->addStretch(1);

    connect(FBargraph, &QComboBox::activated, this, [this] { BargraphMode_ComboboxChange(); });
    connect(FRounding, &QComboBox::activated, this, [this] { Rounding_ComboboxChange(); });
    FP6->OnChange = [this](TObject*) { DoChangeParamValue(6, 0, Single(FP6->Value())); };
    ReportsParameter(FP6, 6);
}

Integer TMeasureConfigFrame_Lx330::BargraphMode_ItemIndex() const
{
    return FBargraph->currentIndex();
}

void TMeasureConfigFrame_Lx330::SetBargraphMode_ItemIndex(Integer Value)
{
    THold hold(this);
    FBargraph->setCurrentIndex(Clamp(FBargraph, Value));
}

Integer TMeasureConfigFrame_Lx330::Rounding_ItemIndex() const
{
    return FRounding->currentIndex();
}

// Takes the entry's position and not the rounding number: 5 selects 50, and 50 selects nothing.
void TMeasureConfigFrame_Lx330::SetRounding_ItemIndex(Integer Value)
{
    THold hold(this);
    FRounding->setCurrentIndex(Clamp(FRounding, Value));
}

Single TMeasureConfigFrame_Lx330::P6_Value() const
{
    return Single(FP6->Value());
}

void TMeasureConfigFrame_Lx330::SetP6_Value(Single Value)
{
    THold hold(this);
    FP6->SetValue(Value);
}

// Goes into digit 2 of parameter 1, whose digit 1 holds the measurement mode.
void TMeasureConfigFrame_Lx330::BargraphMode_ComboboxChange()
{
    DoChangeParamValue(1, 2, Single(FBargraph->currentIndex()));
}

// Choosing 10 sends 3, its place in the list, as digit 1 of parameter 3.
void TMeasureConfigFrame_Lx330::Rounding_ComboboxChange()
{
    DoChangeParamValue(3, 1, Single(FRounding->currentIndex()));
}

// The gravity itself is not needed here. It decides which half of a two-part unit counts, so the
// same list entry can now mean another unit and has to be reported again.
void TMeasureConfigFrame_Lx330::SpecificGravityChanged(Single)
{
    MeasurementUnit_ComboboxChange();
}

// Picks the part of the selected entry that counts and looks up its code. Flow entries are cut at
// the slash and two-part entries at the backslash; any other text is looked up whole.
Byte TMeasureConfigFrame_Lx330::GetVolumeMassUnitCode() const
{
    // Told by the list's own symbols and the time's place in its list: the time's text is translated.
    const QString text = FUnit->currentText();
    const int slash = static_cast<int>(text.indexOf(QLatin1Char('/')));
    // Both conditions are needed: a slash in another mode is part of an ordinary unit and goes to
    // the last line. For an entry X/Y only X is used, together with the time's index.
    if (slash >= 0 && FMeasureModeIndex == 5)
        return QelEchoMapFamilyFlowUnitCode(text.left(slash), FTime->currentIndex());
    const bool imperial = FMertekEgysegRendszerTyp == 1;
    const int back = static_cast<int>(text.indexOf(QLatin1Char('\\')));
    // For an entry X\Y, a specific gravity of 0 gives X and any other value gives Y.
    if (back >= 0 && FMeasureModeIndex == 3)
        return QelEchoMapFamilyUnitCode(FSpecificGravity != 0 ? text.mid(back + 1) : text.left(back), imperial);
    return QelEchoMapFamilyUnitCode(text, imperial);
}

// Makes the same choices as GetVolumeMassUnitCode but returns text to show, so the two must change
// together. For flow, the entry's own time part gives way to the name selected in the time list:
// X/Y with hour selected becomes X/hour.
QString TMeasureConfigFrame_Lx330::GetVolumeMassMertekegyseg() const
{
    const QString text = FUnit->currentText();
    const int slash = static_cast<int>(text.indexOf(QLatin1Char('/')));
    if (slash >= 0 && FMeasureModeIndex == 5)
        return text.left(slash) + QLatin1Char('/') + FTime->currentText();
    const int back = static_cast<int>(text.indexOf(QLatin1Char('\\')));
    if (back >= 0 && FMeasureModeIndex == 3)
        return FSpecificGravity != 0 ? text.mid(back + 1) : text.left(back);
    return text;
}
