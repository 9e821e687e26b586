/*
 * Carries values between a window and the fields of its configuration frame without echoing the
 * window's own writes as user edits. A typical setter takes a THold, stores the value and runs a
 * hook that the derived frame fills in; DoChangeParamValue() drops reports while the hold lasts.
 * The hold gates OnChangeParamValue alone: the other events go out regardless. In the application
 * frame the lists' activated signals lead to the handlers that report the choice. Set-up that
 * needs derived hooks runs in AfterConstruction(), not in the constructors.
 */
#include "progwindows/ConfigFrameBases.h"

#include "controls/MySpinEdit.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/StringHolder.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

using namespace FrameLayout;

TConfigFrame::TConfigFrame(TComponent* AOwner, QWidget* Parent) : TFrame(AOwner, Parent) {}

// One set of texts per context, so a base class and a derived class can each translate under their
// own name. The sets are held by pointer, so a returned reference stays valid when another is
// added.
TTranslatedTexts& TConfigFrame::Texts(const char* Context)
{
    for (const auto& texts : FTexts)
        if (std::strcmp(texts->Context(), Context) == 0)
            return *texts;
    return *FTexts.emplace_back(std::make_unique<TTranslatedTexts>(Context));
}

void TConfigFrame::changeEvent(QEvent* Event)
{
    TFrame::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        for (const auto& texts : FTexts)
            texts->Retranslate();
}

void TConfigFrame::DoChangeParamValue(Byte pszam, Word digit_num, Single pvalue)
{
    if (OnChangeParamValue && !FEventChangeDisabled)
        OnChangeParamValue(this, pszam, digit_num, pvalue);
}

// Several fields may report the same parameter, so the search goes on after a match. The hold
// keeps SetValue() from coming back as an edit.
void TConfigFrame::ShowParameterValue(Byte Param, Single Value)
{
    THold hold(this);
    for (const auto& [edit, param] : FParameterFields)
        if (param == Param)
            edit->SetValue(Value);
}

// =========================================================================================================
TApplication_Frame::TApplication_Frame(TComponent* AOwner, QWidget* Parent) : TConfigFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("ApplicationFrm"));
    // Names this class even when a derived frame is being built, so the captions below keep the
    // context their QT_TR_NOOP marks were collected under.
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    auto* layout = new QVBoxLayout(this);
    QGroupBox* warning = Group(layout, QStringLiteral("AttentionGroupBox"), QString());
    QLabel* attention = Label(warning, texts, QT_TR_NOOP("Attention!"));
    QLabel* text = Label(warning, texts,
                         QT_TR_NOOP("Any change in these parameters will result in resetting of all other user "
                                    "parameters!!"));
    for (QLabel* label : {attention, text}) {
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    }
    QFont big = attention->font();
    big.setPointSize(big.pointSize() + 6);
    attention->setFont(big);
    text->setWordWrap(true);
    GridOf(warning)->addWidget(attention, 0, 0);
    GridOf(warning)->addWidget(text, 1, 0);

    QGroupBox* mode = Group(layout, QStringLiteral("OperatingModeGroupBox"), texts, QT_TR_NOOP("Operating mode"));
    FOperatingMode = Combo(mode, QStringLiteral("OperatingMode_ComboBox"));
    FOperatingMode->setProperty("Tag", 1000001);
    GridOf(mode)->addWidget(FOperatingMode, 0, 0);

    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(holder);
    QGroupBox* calc = Group(row, QStringLiteral("CalculationSystemGroupBox"), texts, QT_TR_NOOP("Calculation system"));
    FCalculationSystem = Combo(calc, QStringLiteral("CalculationSystem_ComboBox"));
    FCalculationSystem->setProperty("Tag", 1000100);
    GridOf(calc)->addWidget(FCalculationSystem, 0, 0);
    QGroupBox* units = Group(row, QStringLiteral("EngineeringUnitsGroupBox"), texts, QT_TR_NOOP("Engineering units"));
    FEngineeringUnits = Combo(units, QStringLiteral("EngineeringUnits_ComboBox"));
    FEngineeringUnits->setProperty("Tag", 1000010);
    GridOf(units)->addWidget(FEngineeringUnits, 0, 0);
    layout->addStretch(1);

    // activated comes only from a user's choice, not from setCurrentIndex(), so filling or setting
    // the lists in code does not run these handlers. It also comes when the user picks the line
    // already shown.
    connect(FOperatingMode, &QComboBox::activated, this, [this] { OperatingMode_ComboBoxChange(); });
    connect(FEngineeringUnits, &QComboBox::activated, this, [this] { EngineeringUnits_ComboBoxChange(); });
    connect(FCalculationSystem, &QComboBox::activated, this, [this] { CalculationSystem_ComboBoxChange(); });
    // The list is still empty here, so this disables it until a table with at least two modes is
    // set.
    UpdateOperatingModeEnabled();
}

void TApplication_Frame::SetMukodesiModChangeEnabled(bool Value)
{
    THold hold(this);
    FMukodesiModChangeEnabled = Value;
    UpdateOperatingModeEnabled();
}

void TApplication_Frame::UpdateOperatingModeEnabled()
{
    FOperatingMode->setEnabled(FOperatingMode->count() > 1 && FMukodesiModChangeEnabled);
}

void TApplication_Frame::DoChangeCalcSystemMode(bool Metric)
{
    if (OnChangeCalcSystemMode)
        OnChangeCalcSystemMode(this, Metric);
}

void TApplication_Frame::DoChangeEngineeringUnit(Integer Code)
{
    // A negative code stands for the selected line, so with no line selected -1 goes out. No hold
    // is looked at here.
    if (OnChangeEngineeringUnit)
        OnChangeEngineeringUnit(this, Code < 0 ? FEngineeringUnits->currentIndex() : Code, FMertekEgyseg);
}

void TApplication_Frame::SetMertekegyseg(const QString& Value)
{
    THold hold(this);
    FMertekEgyseg = Value;
}

void TApplication_Frame::SetCalcSystemAndEngUnitsTable(const TMultiStringHolder* Value)
{
    // The pointer is kept and read again at later choices, so the table must outlive its use here;
    // null empties and disables both lists.
    FMERAndME = Value;
    RefreshCalcSystemAndEngUnitsItems();
}

void TApplication_Frame::RefreshCalcSystemAndEngUnitsItems()
{
    THold hold(this);
    // Lines remembered by ShowUnitsNotRead() belong to the old contents and would be wrong for the
    // refilled lists.
    FSystemNotShown = FUnitNotShown = -1;
    if (FMERAndME) {
        FillCascadedComboBoxes(0, FMERAndME, FCalculationSystem, FEngineeringUnits);
        return;
    }
    for (QComboBox* box : {FCalculationSystem, FEngineeringUnits}) {
        box->clear();
        box->setCurrentIndex(-1);
        box->setEnabled(false);
    }
}

void TApplication_Frame::SetOperatingModeTable(const TStringHolder* Value)
{
    FOperatingModeTable = Value;
    RefreshOperatingModeItems();
}

void TApplication_Frame::RefreshOperatingModeItems()
{
    THold hold(this);
    if (FOperatingModeTable) {
        FillComboBoxFromStringHolder(0, FOperatingModeTable, FOperatingMode);
        // Must follow the fill, because the number of entries decides whether the list is enabled.
        UpdateOperatingModeEnabled();
        return;
    }
    FOperatingMode->clear();
    FOperatingMode->setEnabled(false);
}

int TApplication_Frame::OperatingMode_ItemIndex() const
{
    return FOperatingMode->currentIndex();
}

void TApplication_Frame::SetOperatingMode_ItemIndex(int Value)
{
    THold hold(this);
    // An index past the end selects nothing: with 3 entries, 2 selects the last and 3 gives -1.
    FOperatingMode->setCurrentIndex(Value < FOperatingMode->count() ? Value : -1);
}

int TApplication_Frame::CalculationSystem_ItemIndex() const
{
    const int shown = FCalculationSystem->currentIndex();
    return shown >= 0 ? shown : FSystemNotShown;
}

void TApplication_Frame::SetCalculationSystem_ItemIndex(int Value)
{
    THold hold(this);
    // Forgotten before the refill, so that the getters answer from the lists again. Without a
    // table that is all that happens.
    FSystemNotShown = FUnitNotShown = -1;
    if (FMERAndME)
        FillCascadedComboBoxes(Value, FMERAndME, FCalculationSystem, FEngineeringUnits);
}

int TApplication_Frame::EngineeringUnits_ItemIndex() const
{
    // The remembered unit counts only while both lists are blank. With unit 2 remembered the
    // result is 2; once a system is selected, an empty unit selection gives -1.
    const int shown = FEngineeringUnits->currentIndex();
    // A system chosen since refilled the unit list: the unit kept is none of it.
    return shown >= 0 || FCalculationSystem->currentIndex() >= 0 ? shown : FUnitNotShown;
}

void TApplication_Frame::ShowUnitsNotRead()
{
    // Remembers only when a line is shown. A second call finds both lists blank and would
    // otherwise overwrite the remembered lines, say 1 and 3, with -1.
    if (FCalculationSystem->currentIndex() >= 0 || FEngineeringUnits->currentIndex() >= 0) {
        FSystemNotShown = FCalculationSystem->currentIndex();
        FUnitNotShown = FEngineeringUnits->currentIndex();
    }
    // Clearing the selection emits currentIndexChanged, so the lists' signals are blocked until
    // the method ends; a listener would otherwise take it for a new choice.
    const QSignalBlocker quietSystem(FCalculationSystem), quietUnit(FEngineeringUnits);
    FCalculationSystem->setCurrentIndex(-1);
    FEngineeringUnits->setCurrentIndex(-1);
}

void TApplication_Frame::SetEngineeringUnits_ItemIndex(int Value)
{
    // Silences the parameter report only; the unit event below still reaches the window. The unit
    // text is taken before it, because the event carries that text.
    THold hold(this);
    FUnitNotShown = -1;
    FEngineeringUnits->setCurrentIndex(Value < FEngineeringUnits->count() ? Value : -1);
    FMertekEgyseg = FEngineeringUnits->currentText();
    DoChangeEngineeringUnit(-1);
}

void TApplication_Frame::OperatingMode_ComboBoxChange()
{
    DoChangeParamValue(0, OperatingModeDigit(), Single(FOperatingMode->currentIndex()));
}

void TApplication_Frame::EngineeringUnits_ComboBoxChange()
{
    const int index = FEngineeringUnits->currentIndex();
    if (index == -1)
        return;
    // The text is renewed first, so that the unit event, and a window that reads Mertekegyseg() on
    // the report after it, get the new unit.
    FMertekEgyseg = FEngineeringUnits->currentText();
    DoChangeEngineeringUnit(-1);
    DoChangeParamValue(0, 2, Single(index));
}

void TApplication_Frame::CalculationSystem_ComboBoxChange()
{
    // Read before the refill, so that the reports below carry the user's choice whatever the
    // refill does to the selection.
    const int index = FCalculationSystem->currentIndex();
    if (FMERAndME) {
        THold hold(this);
        FillCascadedComboBoxes(index, FMERAndME, FCalculationSystem, FEngineeringUnits);
    }
    // The new system's unit always reaches the window, also while a setter holds the events.
    if (FEngineeringUnits->currentIndex() != -1) {
        // The release ends with this block, so under an outer hold the unit report (digit 2) goes
        // out while the system report (digit 3) below is dropped. Without a hold both go out, the
        // unit first.
        TRelease release(this);
        EngineeringUnits_ComboBoxChange();
    }
    DoChangeParamValue(0, 3, Single(index));
    // System 0 is the metric one; every other index reports false.
    if (index != -1)
        DoChangeCalcSystemMode(index == 0);
}

// =========================================================================================================
TOutputsFrame::TOutputsFrame(TComponent* AOwner, QWidget* Parent) : TConfigFrame(AOwner, Parent) {}

void TOutputsFrame::SetCalcSystemType(Integer Value)
{
    // As in the setters below, the value is stored before the hook runs, so the hook can read it
    // from the field. Nothing is compared, so setting the same value runs the hook again.
    THold hold(this);
    FMertekEgysegRendszerTyp = Value;
    CalcSystemTypeChanged();
}

void TOutputsFrame::SetMertekegyseg(const QString& Value)
{
    THold hold(this);
    FMertekegysegStr = Value;
    MertekegysegChanged(Value);
}

void TOutputsFrame::SetMertekegysegCode(Integer Value)
{
    THold hold(this);
    // The old code lets a hook convert from one unit to the other. From the initial -1, setting 5
    // and then 7 leaves 5 as old and 7 as present; setting 7 again makes both 7.
    FMertekegysegCodeOld = FMertekegysegCode;
    FMertekegysegCode = Value;
    MertekegysegCodeChanged();
}

void TOutputsFrame::SetOutputValueFor4mA(Single Value)
{
    THold hold(this);
    FOutputValue4mA = Value;
    OutputValueFor4mAChanged();
}

void TOutputsFrame::SetOutputMaxValueFor4mA(Single Value)
{
    THold hold(this);
    FOutputMaxValue4mA = Value;
    OutputMaxValueFor4mAChanged();
}

void TOutputsFrame::SetOutputValueFor20mA(Single Value)
{
    THold hold(this);
    FOutputValue20mA = Value;
    OutputValueFor20mAChanged();
}

void TOutputsFrame::SetOutputMAxValueFor20mA(Single Value)
{
    THold hold(this);
    FOutputMaxValue20mA = Value;
    OutputMaxValueFor20mAChanged();
}

void TOutputsFrame::SetErrorIndication_ItemIndex(Integer Value)
{
    THold hold(this);
    FErrorIndicationMod = Value;
    ErrorIndicationChanged();
}

// =========================================================================================================
TMeasureOptimalizeFrame::TMeasureOptimalizeFrame(TComponent* AOwner, QWidget* Parent) : TConfigFrame(AOwner, Parent) {}

// These setters run hooks that are pure virtual in this class, so they can't be called from its
// constructor, where the derived overrides are not yet in reach.
void TMeasureOptimalizeFrame::AfterConstruction()
{
    TConfigFrame::AfterConstruction();
    SetCalcSystemType(0);
    SetSpecificGravity(0);
    SetDampingTime(0);
}

void TMeasureOptimalizeFrame::SetCalcSystemType(Integer Value)
{
    THold hold(this);
    FCalcSystemTyp = Value;
    // The density unit is set before the hook, so CalcSystemTypeChanged() already finds the new
    // unit in place.
    SetSpecificGravityUnit(Value == 0   ? QStringLiteral("kg/dm3")
                           : Value == 1 ? QStringLiteral("lb/ft3")
                                        : QString());
    CalcSystemTypeChanged();
}

void TMeasureOptimalizeFrame::SetMertekegyseg(const QString& Value)
{
    THold hold(this);
    FMertekegysegStr = Value;
    MertekegysegChanged(Value);
}

void TMeasureOptimalizeFrame::SetSpecificGravity(Single Value)
{
    FSpecificGravity = Value;
    // The hold also covers the event, so fields that its handler changes in this frame are not
    // reported as edits.
    THold hold(this);
    SpecificGravityChanged(Value);
    if (OnChangeSpecificGravity)
        OnChangeSpecificGravity(this, Value);
}

void TMeasureOptimalizeFrame::SetDampingTime(Integer Value)
{
    FDampingTime = Value;
    THold hold(this);
    DampingTimeChanged();
}

// =========================================================================================================
TMeasureConfigFrame::TMeasureConfigFrame(TComponent* AOwner, QWidget* Parent) : TConfigFrame(AOwner, Parent) {}

// The refresh is pure virtual here and therefore waits until construction is over. An override
// must cope with a null table, since none need have been set by then.
void TMeasureConfigFrame::AfterConstruction()
{
    TConfigFrame::AfterConstruction();
    RefreshMeresiModAndMeasureUnitItems();
}

void TMeasureConfigFrame::SetMertekEgysegRendszerType(Integer Value)
{
    FMertekEgysegRendszerTyp = Value;
    MertekEgysegRendszerTypeChanged();
}

void TMeasureConfigFrame::SetMertekegyseg(const QString& Value)
{
    FMertekEgysegUnit = Value;
    MertekegysegChanged(Value);
}

void TMeasureConfigFrame::SetSpecificGravity(Single Value)
{
    // The stored density starts at 0, so setting 0 first does nothing. A NaN passes each time,
    // even twice in a row, so the hook still runs when the density is unknown.
    if (Value == FSpecificGravity && !std::isnan(Value) && !std::isnan(FSpecificGravity))
        return;
    FSpecificGravity = Value;
    SpecificGravityChanged(Value);
}

void TMeasureConfigFrame::SetMeresiModAndMeasureUnitItemsTable(const TMultiStringHolder* Value)
{
    FMERModAndME = Value;
    RefreshMeresiModAndMeasureUnitItems();
}

void TMeasureConfigFrame::SetMeasureModeIndex(Integer Value)
{
    // Stored before the event, so a handler that calls GetMeasureModeIndex() gets the new index.
    // An unchanged index is announced again.
    FMeasureModeIndex = Value;
    if (OnMeasureModeIndexChange)
        OnMeasureModeIndexChange(this, Value);
}
