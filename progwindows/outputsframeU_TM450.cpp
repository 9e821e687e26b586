/*
 * Builds a current output panel whose lists of modes and units come from a table supplied by the
 * window. Setting the table fills the mode and unit boxes; a later mode change refills the units,
 * updates the labels beside both edits and tells OnVolUnitChange. User changes also go out through
 * DoChangeParamValue. FMertekegysegStr and FHeldVolumeUnit remember the unit that is not on
 * display, so switching between volume and other modes loses neither. A caller should set the
 * number of modes before the table, and the mode before the volume unit, because each later step
 * reads the earlier one.
 */
#include "progwindows/outputsframeU_TM450.h"

#include "controls/MySpinEdit.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/StringHolder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace FrameLayout;

namespace {

// These are positions in the table's list of generator modes, so they hold only as long as that
// list keeps its order.
constexpr Integer ModeOff = 0;
constexpr Integer ModeVolume = 3;
constexpr Integer ModeUllageVolume = 4;

} // namespace

TOutputsFrame_TM450::TOutputsFrame_TM450(TComponent* AOwner, QWidget* Parent) : TOutputsFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("OutputsFrame_TM450"));
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    auto* layout = new QVBoxLayout(this);
    QGroupBox* output = Group(layout, QStringLiteral("CurrentOutputGroupBox"), texts, QT_TR_NOOP("Current output"));
    QGridLayout* grid = GridOf(output);
    FGeneratorMode = Combo(output, QStringLiteral("CurrenGeneratorMode_ComboBox"));
    FVolumeUnit = Combo(output, QStringLiteral("MeasurementUnit_Combobox"));
    FErrorIndication = Combo(output, QStringLiteral("ErrorIndication_Combobox"), texts,
                             {QT_TR_NOOP("Hold - last measured value"), QT_TR_NOOP("22mA")});
    FErrorDelay =
        Combo(output, QStringLiteral("ErrorDelay_ComboBox"), texts,
              {QT_TR_NOOP("No delay"), QT_TR_NOOP("10 sec"), QT_TR_NOOP("20 sec"), QT_TR_NOOP("30 sec"),
               QT_TR_NOOP("1 minute"), QT_TR_NOOP("2 minute"), QT_TR_NOOP("5 minute"), QT_TR_NOOP("15 minute")});
    // ErrorIndicationChanged and the user's choice of an error indication unlock the delay for an
    // index other than 0.
    FErrorDelay->setEnabled(false);
    F4mA = Spin(this, output, QStringLiteral("OutputValueFor4mA_SpinEdit"), 3);
    F20mA = Spin(this, output, QStringLiteral("OutputValueFor20mA_SpinEdit"), 3);
    // Starting limits for both edits; later the maximum setters and the user's edits narrow them
    // so that the two values bound each other.
    for (TMySpinEdit* spin : {F4mA, F20mA}) {
        spin->SetMinValue(0);
        spin->SetMaxValue(60000);
        spin->SetCheckMinValue(true);
        spin->SetCheckMaxValue(true);
    }
    texts.Set(F4mA, &QWidget::setToolTip, QT_TR_NOOP("4mA-assigned value"));
    texts.Set(F20mA, &QWidget::setToolTip, QT_TR_NOOP("20mA-assigned value"));
    F4mAUnit = Label(output, QStringLiteral("m"), QStringLiteral("OutputValueFor4mA_UnitLabel"));
    F20mAUnit = Label(output, QStringLiteral("m"), QStringLiteral("OutputValueFor20mA_UnitLabel"));
    Row(grid, 0, Label(output, texts, QT_TR_NOOP("Current generator mode:")), FGeneratorMode);
    Row(grid, 1, Label(output, texts, QT_TR_NOOP("\"Displayed\" volume unit:")), FVolumeUnit);
    Row(grid, 2, Label(output, texts, QT_TR_NOOP("Error indication:")), FErrorIndication);
    Row(grid, 3, Label(output, texts, QT_TR_NOOP("Error delay:")), FErrorDelay);
    Row(grid, 4, Label(output, texts, QT_TR_NOOP("Assignment of 4 mA:")), F4mA, F4mAUnit);
    Row(grid, 5, Label(output, texts, QT_TR_NOOP("Assignment of 20 mA:")), F20mA, F20mAUnit);
    FNote = Label(output, texts,
                  QT_TR_NOOP("* Note: The \"current generator mode\" selected setting value same as \"measure "
                             "config\" tab \"measuring mode\" named!"));
    FNote->hide();
    grid->addWidget(FNote, 6, 0, 1, 3);
    layout->addStretch(1);

    connect(FGeneratorMode, &QComboBox::activated, this, [this] { CurrenGeneratorMode_ComboBoxChange(); });
    connect(FVolumeUnit, &QComboBox::activated, this, [this] { MeasurementUnit_ComboboxChange(); });
    connect(FErrorIndication, &QComboBox::activated, this, [this] { ErrorIndication_ComboboxChange(); });
    connect(FErrorDelay, &QComboBox::activated, this, [this] { ErrorDelay_ComboBoxChange(); });
    F4mA->OnChange = [this](TObject*) { OutputValueFor4mA_SpinEditChange(); };
    F20mA->OnChange = [this](TObject*) { OutputValueFor20mA_SpinEditChange(); };

    // No table has been set at this point, so this leaves the mode and unit boxes empty and
    // disabled until one arrives.
    THold hold(this);
    RefreshMeresiModAndMeasureUnitItems();
}

bool TOutputsFrame_TM450::VolumeMode() const
{
    // With nothing selected the index is -1, which counts as no volume mode, so the length unit
    // applies.
    const Integer mode = FGeneratorMode->currentIndex();
    return mode == ModeVolume || mode == ModeUllageVolume;
}

QString TOutputsFrame_TM450::GetMertekegyseg() const
{
    return VolumeMode() ? FVolumeUnit->currentText() : FMertekegysegStr;
}

void TOutputsFrame_TM450::SetMertekegyseg(const QString& Value)
{
    // The unit is stored even in a volume mode, where the labels must go on showing the volume
    // unit; ShowUnitText picks it up once a non-volume mode is selected.
    FMertekegysegStr = Value;
    if (!VolumeMode()) {
        THold hold(this);
        MertekegysegChanged(Value);
    }
}

void TOutputsFrame_TM450::MertekegysegChanged(const QString& Value)
{
    F4mAUnit->setText(Value);
    F20mAUnit->setText(Value);
}

void TOutputsFrame_TM450::CalcSystemTypeChanged()
{
    // The units depend on the calculation system, so the list is refilled for the same mode. No
    // unit is passed on, as an index from the old system's list would name a different unit in the
    // new one.
    RefreshCurrentGeneratorMode(FGeneratorMode->currentIndex());
}

void TOutputsFrame_TM450::OutputValueFor4mAChanged()
{
    F4mA->SetValue(FOutputValue4mA);
}

void TOutputsFrame_TM450::OutputMaxValueFor4mAChanged()
{
    F4mA->SetMaxValue(FOutputMaxValue4mA);
}

void TOutputsFrame_TM450::OutputValueFor20mAChanged()
{
    F20mA->SetValue(FOutputValue20mA);
}

void TOutputsFrame_TM450::OutputMaxValueFor20mAChanged()
{
    F20mA->SetMaxValue(FOutputMaxValue20mA);
}

void TOutputsFrame_TM450::ErrorIndicationChanged()
{
    FErrorIndication->setCurrentIndex(
        FErrorIndicationMod >= 0 && FErrorIndicationMod < FErrorIndication->count() ? FErrorIndicationMod : -1);
    // Index 0 holds the last value, and a delay applies only to the other indications.
    FErrorDelay->setEnabled(FErrorIndicationMod != 0);
}

void TOutputsFrame_TM450::SetMeresiModAndMeasureUnitItemsTable(const TMultiStringHolder* Value)
{
    THold hold(this);
    // Only the pointer is kept, so the table must outlive its use here; the lists are read from it
    // again at each mode or unit refresh. SetMeresModNum refreshes nothing, so a count set after
    // this call takes effect at the next refill.
    FMERModAndME = Value;
    RefreshMeresiModAndMeasureUnitItems();
}

void TOutputsFrame_TM450::RefreshMeresiModAndMeasureUnitItems()
{
    // Without a table there is nothing to choose from: both boxes are emptied and locked, which
    // also makes VolumeMode false.
    if (!FMERModAndME) {
        for (QComboBox* box : {FGeneratorMode, FVolumeUnit}) {
            box->clear();
            box->setCurrentIndex(-1);
            box->setEnabled(false);
        }
        return;
    }
    // -1 means the calculation system was never set; system 0 is taken so that the list number
    // cannot come out below the table's range. By the table's layout, mode 3 of system 1 with 5
    // modes uses list 3 + 5 * 1 + 1 = 9.
    if (FMertekEgysegRendszerTyp == -1)
        FMertekEgysegRendszerTyp = 0;
    FillModeAndUnitComboBoxes(0, FMERModAndME, FGeneratorMode, FVolumeUnit, FMertekEgysegRendszerTyp, QString(),
                              std::max<Integer>(FMeresModNum, 0), -1);
}

// Order matters here: the fill rebuilds the unit list, so Unit can only be selected afterwards,
// and the labels and OnVolUnitChange read the text of that final selection. Without a table the
// fill is skipped and the rest works on the boxes as they are.
void TOutputsFrame_TM450::RefreshCurrentGeneratorMode(Integer Mode, Integer Unit)
{
    if (FMERModAndME)
        FillModeAndUnitComboBoxes(Mode, FMERModAndME, FGeneratorMode, FVolumeUnit, FMertekEgysegRendszerTyp, QString(),
                                  std::max<Integer>(FMeresModNum, 0), -1);
    // A Unit that does not fit the new list, or a locked box, leaves the selection the fill made.
    if (Unit >= 0 && Unit < FVolumeUnit->count() && FVolumeUnit->isEnabled())
        FVolumeUnit->setCurrentIndex(Unit);
    ShowUnitText();
    DoVolUnitChange();
    const bool on = FGeneratorMode->currentIndex() != ModeOff;
    F4mA->setEnabled(on);
    F20mA->setEnabled(on);
}

void TOutputsFrame_TM450::ShowUnitText()
{
    MertekegysegChanged(VolumeMode() ? FVolumeUnit->currentText() : FMertekegysegStr);
}

void TOutputsFrame_TM450::DoVolUnitChange()
{
    // This callback is not subject to FEventChangeDisabled, so it also fires when a setter changes
    // the mode under a THold. Outside the volume modes it passes the length unit's text, together
    // with whatever index the unit box has.
    if (OnVolUnitChange)
        OnVolUnitChange(this, VolumeMode() ? FVolumeUnit->currentText() : FMertekegysegStr,
                        FVolumeUnit->currentIndex());
}

Integer TOutputsFrame_TM450::CurrentGeneratorMode_ItemIndex() const
{
    return FGeneratorMode->currentIndex();
}

void TOutputsFrame_TM450::SetCurrentGeneratorMode_ItemIndex(Integer Value)
{
    // Leaving early also skips the refill and OnVolUnitChange, so setting the same mode again
    // cannot reset the chosen volume unit.
    if (Value == FGeneratorMode->currentIndex())
        return;
    THold hold(this);
    FGeneratorMode->setCurrentIndex(Value >= 0 && Value < FGeneratorMode->count() ? Value : -1);
    RefreshCurrentGeneratorMode(Value);
}

Integer TOutputsFrame_TM450::ErrorDelay_ItemIndex() const
{
    return FErrorDelay->currentIndex();
}

void TOutputsFrame_TM450::SetErrorDelay_ItemIndex(Integer Value)
{
    THold hold(this);
    FErrorDelay->setCurrentIndex(Value >= 0 && Value < FErrorDelay->count() ? Value : -1);
}

Integer TOutputsFrame_TM450::VolumeUnit_ItemIndex() const
{
    return FVolumeUnit->currentIndex();
}

// Selects the unit without calling OnVolUnitChange. The list is first refilled for the current
// mode; -1 stops after that and leaves the held unit alone. The unit is remembered even if the
// list has no such entry: 2 set while the list is empty shows no selection, but a volume mode
// picked later by the user selects entry 2.
void TOutputsFrame_TM450::SetVolumeUnitIndex(Integer Value)
{
    THold hold(this);
    FillComboBoxFromListGroup(FGeneratorMode->currentIndex(), FMERModAndME, FVolumeUnit,
                              std::max<Integer>(FMeresModNum, 0), FMertekEgysegRendszerTyp);
    if (Value == -1)
        return;
    FHeldVolumeUnit = Value;
    FVolumeUnit->setCurrentIndex(Value < FVolumeUnit->count() ? Value : -1);
    // The output's unit is the volume unit only while the output is a volume (a mode never read is none).
    if (FVolumeUnit->currentIndex() >= 0)
        ShowUnitText();
}

void TOutputsFrame_TM450::SetVolumeUnit_ItemIndex(Integer Value)
{
    SetVolumeUnitIndex(Value);
    if (FVolumeUnit->currentIndex() >= 0)
        DoVolUnitChange();
}

void TOutputsFrame_TM450::CurrenGeneratorMode_ComboBoxChange()
{
    // Read once before the callback, so the refresh and the reported parameter use the user's
    // choice even if the callback alters the box.
    const Integer mode = FGeneratorMode->currentIndex();
    if (OnCurrentGenModeChange)
        OnCurrentGenModeChange(this, mode);
    // A mode of another quantity is no choice of a volume unit: the one held stays.
    RefreshCurrentGeneratorMode(mode, FHeldVolumeUnit);
    DoChangeParamValue(11, 0, Single(mode));
}

void TOutputsFrame_TM450::ErrorIndication_ComboboxChange()
{
    FErrorIndicationMod = FErrorIndication->currentIndex();
    FErrorDelay->setEnabled(FErrorIndicationMod != 0);
    DoChangeParamValue(12, 0, Single(FErrorIndicationMod));
}

void TOutputsFrame_TM450::ErrorDelay_ComboBoxChange()
{
    DoChangeParamValue(13, 0, Single(FErrorDelay->currentIndex()));
}

void TOutputsFrame_TM450::MeasurementUnit_ComboboxChange()
{
    // Only a real selection replaces the held unit; -1 would lose the one to restore with the next
    // volume mode.
    if (FVolumeUnit->currentIndex() >= 0)
        FHeldVolumeUnit = FVolumeUnit->currentIndex();
    ShowUnitText();
    DoVolUnitChange();
    DoChangeParamValue(2, 0, Single(FVolumeUnit->currentIndex()));
}

// Applies only to edits made outside a hold. The new value becomes the lower limit of the 20 mA
// edit before it is reported: after entering 2.5 here, the other edit has 2.5 as its minimum.
void TOutputsFrame_TM450::OutputValueFor4mA_SpinEditChange()
{
    if (FEventChangeDisabled)
        return;
    FOutputValue4mA = Single(F4mA->Value());
    F20mA->SetMinValue(FOutputValue4mA);
    DoChangeParamValue(16, 0, FOutputValue4mA);
}

void TOutputsFrame_TM450::OutputValueFor20mA_SpinEditChange()
{
    if (FEventChangeDisabled)
        return;
    FOutputValue20mA = Single(F20mA->Value());
    // Goes through the setter, not straight to the edit, so that the stored maximum and the edit's
    // limit stay together.
    SetOutputMaxValueFor4mA(FOutputValue20mA);
    DoChangeParamValue(17, 0, FOutputValue20mA);
}
