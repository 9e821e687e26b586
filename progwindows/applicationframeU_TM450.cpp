/*
 * Extends the base application frame with a Modify button, a volume-unit list and an optional
 * unit, and turns each choice into a parameter change for the listener. Setters called by code
 * hold the frame's events while they fill controls; handlers for user input send their values
 * directly. Both paths meet in RefreshVolumeUnitItems, which rebuilds the volume list from the
 * measuring mode and calculation system and lifts the hold when a new list must be reported. The
 * volume table has to be handed over before that list can fill.
 */
#include "progwindows/applicationframeU_TM450.h"

#include "controls/MySpinEdit.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/StringHolder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace FrameLayout;

namespace {

// Lower modes are raised to this one. With the list numbering of the header, mode 3 in calculation
// system 1 uses list 3 + 5 x 1 + 1 = 9.
constexpr Integer FirstVolumeMode = 3;
constexpr int ModesPerCalcSystem = 5;
constexpr int OptionalUnitSystem = 2;

} // namespace

TApplication_Frame_TM450::TApplication_Frame_TM450(TComponent* AOwner, QWidget* Parent)
    : TApplication_Frame(AOwner, Parent)
{
    setObjectName(QStringLiteral("Application_Frame_TM450"));
    SetMukodesiModChangeEnabled(false);
    // Kept after the base frame's own texts, so that at a switch this warning replaces the base frame's.
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    if (auto* warning = findChild<QGroupBox*>(QStringLiteral("AttentionGroupBox"))) {
        // The second label is picked by its order among the group's children, so adding or
        // reordering labels in the base frame changes which text is replaced.
        const QList<QLabel*> labels = warning->findChildren<QLabel*>();
        if (labels.size() >= 2)
            texts.Set(labels[1], &QLabel::setText,
                      QT_TR_NOOP("The operation mode change only if know the \"service code\""));
    }
    if (auto* mode = findChild<QGroupBox*>(QStringLiteral("OperatingModeGroupBox"))) {
        FModifyGomb = new QPushButton(mode);
        texts.Set(FModifyGomb, &QAbstractButton::setText, QT_TR_NOOP("Modify"));
        FModifyGomb->setObjectName(QStringLiteral("MukodesiModModifyGomb"));
        QGridLayout* grid = GridOf(mode);
        grid->addWidget(Label(mode, QStringLiteral("*")), 0, 1);
        grid->addWidget(FModifyGomb, 0, 2);
        grid->setColumnStretch(0, 1);
        connect(FModifyGomb, &QPushButton::clicked, this, [this] {
            if (OnMukodesiModGomb)
                OnMukodesiModGomb(this);
        });
    }
    if (auto* units = findChild<QGroupBox*>(QStringLiteral("EngineeringUnitsGroupBox"))) {
        QGridLayout* grid = GridOf(units);
        // The length-unit box already has a cell in the base frame's grid; it is taken out first
        // so that Row can place it again beside its new caption.
        grid->removeWidget(EngineeringUnits_ComboBox());
        FVolumeUnit = Combo(units, QStringLiteral("VolumeUnit_Combobox"));
        Row(grid, 0, Label(units, texts, QT_TR_NOOP("Length Unit:")), EngineeringUnits_ComboBox());
        Row(grid, 1, Label(units, texts, QT_TR_NOOP("Volume Unit:")), FVolumeUnit);
        grid->setColumnStretch(1, 1);
        // The activated signal comes only from a user's choice, so refilling the list or setting
        // its index in code does not run this handler.
        connect(FVolumeUnit, &QComboBox::activated, this, [this] { VolumeUnit_ComboboxChange(); });
    }
    // The optional unit goes below the calculation system and the units.
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    QGroupBox* optional = new QGroupBox(this);
    texts.Set(optional, &QGroupBox::setTitle, QT_TR_NOOP("Optional Unit"));
    optional->setObjectName(QStringLiteral("OptionalUnitGroupBox"));
    auto* grid = new QGridLayout(optional);
    FOptionalName = new QLineEdit(optional);
    FOptionalName->setObjectName(QStringLiteral("OptionalUnitName_Edit"));
    // The limit also applies to setText, so a longer name given to SetOptionalUnitName is cut to
    // four characters.
    FOptionalName->setMaxLength(4);
    FOptionalName->setEnabled(false);
    // The device holds the factor with its fraction (25.4 mm to the inch); a field of whole numbers held 25 and
    // wrote it back when the optional unit was chosen.
    FOptionalFactor = Spin(this, optional, QStringLiteral("OptionalUnitFact_SpinEdit"), 3);
    FOptionalFactor->SetMinValue(0);
    FOptionalFactor->SetMaxValue(100000);
    FOptionalFactor->SetCheckMinValue(true);
    FOptionalFactor->SetCheckMaxValue(true);
    FOptionalFactor->setEnabled(false);
    texts.Set(FOptionalFactor, &QWidget::setToolTip, QT_TR_NOOP("The conversion factor reference of a millimetre!"));
    Row(grid, 0, Label(optional, texts, QT_TR_NOOP("Units name:")), FOptionalName);
    Row(grid, 1, Label(optional, texts, QT_TR_NOOP("Conversion factor:")), FOptionalFactor,
        Label(optional, QStringLiteral("mm")));
    grid->setColumnStretch(1, 1);
    // The group goes in before the last layout item: with three items it gets index 2. An empty
    // layout gives -1, which Qt treats as append.
    if (layout)
        layout->insertWidget(layout->count() - 1, optional);
    connect(FOptionalName, &QLineEdit::textEdited, this, [this] { OptionalUnitName_EditChange(); });
    FOptionalFactor->OnChange = [this](TObject*) { OptionalUnitFact_SpinEditChange(); };
}

void TApplication_Frame_TM450::SetCalculationSystem_ItemIndex(int Value)
{
    TApplication_Frame::SetCalculationSystem_ItemIndex(Value);
    THold hold(this);
    // The index is read back from the base, so the optional fields and the volume list follow the
    // selection actually in force.
    SetOptionalUnitEnabled(CalculationSystem_ItemIndex() == OptionalUnitSystem);
    RefreshVolumeUnitItems(false);
}

// Switching on applies a name already entered as the unit text at once. Switching off keeps the
// name, the factor and the current unit text.
void TApplication_Frame_TM450::SetOptionalUnitEnabled(bool On)
{
    FOptionalName->setEnabled(On);
    FOptionalFactor->setEnabled(On);
    if (On && !FOptionalName->text().isEmpty()) {
        SetMertekegyseg(FOptionalName->text());
        DoChangeEngineeringUnit(-1);
    }
}

QString TApplication_Frame_TM450::OptionalUnitName() const
{
    return FOptionalName->text();
}

void TApplication_Frame_TM450::SetOptionalUnitName(const QString& Value)
{
    THold hold(this);
    FOptionalName->setText(Value);
    // setText does not emit textEdited, so the handler is called by hand. While the optional unit
    // is off it returns early and the name is merely stored.
    OptionalUnitName_EditChange();
}

Single TApplication_Frame_TM450::OptionalUnitFactor() const
{
    return Single(FOptionalFactor->Value());
}

void TApplication_Frame_TM450::SetOptionalUnitFactor(Single Value)
{
    THold hold(this);
    FOptionalFactor->SetValue(Value);
}

void TApplication_Frame_TM450::SetMeasureModeIndex(Integer Value)
{
    THold hold(this);
    FMeasureModeIndex = Value;
    RefreshVolumeUnitItems(true);
}

// The pointer is kept and read at each later refill, so the table must outlive its use here. Null
// stops refilling and leaves the present list standing.
void TApplication_Frame_TM450::SetVolumeUnitsItemsAndMeasureModeTable(const TMultiStringHolder* Value)
{
    THold hold(this);
    FVolUnitStrHolder = Value;
    RefreshVolumeUnitItems(true);
}

void TApplication_Frame_TM450::RefreshVolumeUnitItems(bool Report)
{
    if (!FVolUnitStrHolder)
        return;
    // This changes the stored mode too: after a refill, a mode set as 0 reads back as 3. Without a
    // table it stays 0 until one arrives.
    if (FMeasureModeIndex < FirstVolumeMode)
        FMeasureModeIndex = FirstVolumeMode;
    // The old texts and selection are saved before the fill, because they decide afterwards
    // whether the unit can be kept.
    QStringList before;
    for (int i = 0; i < FVolumeUnit->count(); ++i)
        before << FVolumeUnit->itemText(i);
    const int chosen = FVolumeUnit->currentIndex();
    FillComboBoxFromListGroup(FMeasureModeIndex, FVolUnitStrHolder, FVolumeUnit, ModesPerCalcSystem,
                              std::max(CalculationSystem_ItemIndex(), 0));
    QStringList after;
    for (int i = 0; i < FVolumeUnit->count(); ++i)
        after << FVolumeUnit->itemText(i);
    // Every volume mode lists the same units: where the list stays as it was (another volume mode, the same
    // calculation system), the unit chosen stays too, and nothing changed to report.
    if (chosen >= 0 && !after.isEmpty() && after == before) {
        FVolumeUnit->setCurrentIndex(chosen);
        FVolUnitIndex = chosen;
        return;
    }
    // When the fill leaves nothing selected, the previous index is kept instead of being
    // overwritten with -1.
    if (FVolumeUnit->currentIndex() != -1)
        FVolUnitIndex = FVolumeUnit->currentIndex();
    if (!Report || FVolUnitIndex == -1)
        return;
    DoVolUnitChange();
    // Callers such as SetMeasureModeIndex hold the events; the hold is lifted here so that
    // parameter 2 still goes out.
    TRelease release(this);
    VolumeUnit_ComboboxChange();
}

void TApplication_Frame_TM450::SetVolumeUnitIndex(Integer Value)
{
    THold hold(this);
    SetVolUnitIndex(Value);
    if (Value != -1)
        DoVolUnitChange();
}

void TApplication_Frame_TM450::SetVolUnitIndex(Integer Value)
{
    THold hold(this);
    if (Value == -1)
        return;
    FVolUnitIndex = Value;
    // An index past the end clears the selection but is still remembered: 7 in a list of four
    // shows no unit, while VolumeUnitIndex() returns 7.
    FVolumeUnit->setCurrentIndex(Value < FVolumeUnit->count() ? Value : -1);
}

// The event is called directly, even under a hold; SetVolumeUnitIndex relies on this.
void TApplication_Frame_TM450::DoVolUnitChange()
{
    if (OnVolUnitChange)
        OnVolUnitChange(this, FVolumeUnit->currentText(), FVolUnitIndex);
}

void TApplication_Frame_TM450::OperatingMode_ComboBoxChange()
{
    DoChangeParamValue(43, 0, Single(OperatingMode_ComboBox()->currentIndex()));
}

void TApplication_Frame_TM450::EngineeringUnits_ComboBoxChange()
{
    const int index = EngineeringUnits_ComboBox()->currentIndex();
    if (index == -1)
        return;
    // The unit text is set before parameter 1 is reported, so a listener to that report already
    // finds the new unit.
    SetMertekegyseg(EngineeringUnits_ComboBox()->currentText());
    DoChangeEngineeringUnit(-1);
    DoChangeParamValue(1, 0, Single(index));
}

void TApplication_Frame_TM450::CalculationSystem_ComboBoxChange()
{
    // The index is taken before the cascaded fill, which works on this same box. Choosing 2
    // reports parameter 1 for the new length unit, then parameter 0 as 2, and finally refreshes
    // the volume units.
    const int index = CalculationSystem_ComboBox()->currentIndex();
    if (CalcSystemAndEngUnitsTable()) {
        THold hold(this);
        FillCascadedComboBoxes(index, CalcSystemAndEngUnitsTable(), CalculationSystem_ComboBox(),
                               EngineeringUnits_ComboBox());
    }
    // The new system's first unit becomes the unit text everywhere, and parameter 1 with it.
    if (EngineeringUnits_ComboBox()->currentIndex() != -1) {
        TRelease release(this);
        EngineeringUnits_ComboBoxChange();
    }
    DoChangeParamValue(0, 0, Single(index));
    if (index != -1)
        DoChangeCalcSystemMode(index == 0);
    const bool optional = index == OptionalUnitSystem;
    // This must follow the length-unit step: a stored optional name then replaces the unit text
    // that step has just set.
    SetOptionalUnitEnabled(optional);
    if (optional)
        FOptionalName->setFocus();
    RefreshVolumeUnitItems(true);
}

void TApplication_Frame_TM450::VolumeUnit_ComboboxChange()
{
    const int index = FVolumeUnit->currentIndex();
    if (index == -1)
        return;
    FVolUnitIndex = index;
    DoVolUnitChange();
    DoChangeParamValue(2, 0, Single(index));
}

bool TApplication_Frame_TM450::OptionalUnitOn() const
{
    // Switched on or off here; a window disabled around the frame while it reads the device (when the optional
    // unit's name comes in) leaves it on.
    return !FOptionalName->testAttribute(Qt::WA_ForceDisabled);
}

void TApplication_Frame_TM450::OptionalUnitName_EditChange()
{
    if (!OptionalUnitOn())
        return;
    SetMertekegyseg(FOptionalName->text());
    DoChangeEngineeringUnit(-1);
    // Parameter 3 is a text, and these numbers are the same for every name. The call only signals
    // the change; the name is read through OptionalUnitName().
    DoChangeParamValue(3, 9999, -9999);
}

void TApplication_Frame_TM450::OptionalUnitFact_SpinEditChange()
{
    if (!OptionalUnitOn())
        return;
    // The factor goes out alone; the unit text depends on the name and stays as it is.
    DoChangeParamValue(4, 0, Single(FOptionalFactor->Value()));
}
