/*
 * Builds the panel for a device simulation and answers what it is set to. Picking a mode runs
 * SimulationModeComboBoxChange, then SetSimMode, then UpdateEnabled, so the four number fields
 * open and close with the mode. Captions are registered in FTexts and FModeTexts, and changeEvent
 * refills both when the language changes. FieldsPreparedOtherThan compares the fields with device
 * values the caller passes in; nothing here talks to the device.
 */
#include "progwindows/SzimulaciosSettingsFrames.h"

#include "controls/MyBaseComboBox.h"
#include "controls/MySpinEdit.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/HARTGenericPrgWindowForms.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

using namespace FrameLayout;

TSzimulaciosSettingsFrame::TSzimulaciosSettingsFrame(TComponent* AOwner, QWidget* Parent) : TFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("SzimulaciosSettingsFrm"));
    // "Activate simulation" writes these values, not "Send".
    setProperty(WrittenByItsOwnButton, true);
    auto* layout = new QVBoxLayout(this);
    const auto caption = [this](QWidget* Parent, const char* Source) {
        QLabel* label = Label(Parent, QString());
        FTexts.Set(label, &QLabel::setText, Source);
        return label;
    };
    QGroupBox* modeBox = Group(layout, QStringLiteral("SimulationModeGroupBox"), QString());
    FTexts.Set(modeBox, &QGroupBox::setTitle, QT_TR_NOOP("Simulation mode (P84)"));
    FMode = Create<TMyBaseComboBox>(this, modeBox);
    FMode->setObjectName(QStringLiteral("SimulationModeComboBox"));
    FMode->SetCaptionValueMode(true);
    FMode->SetCaptionValueMultiValueSeparator(QStringLiteral(";"));
    FMode->SetChangedEventOnAfterCaptionValueChanged(true);
    FMode->SetShowItemHint(false);
    SetModeCaptions("TSzimulaciosSettingsFrame",
                    {QT_TR_NOOP("Off"), QT_TR_NOOP("Triangle wave"), QT_TR_NOOP("Fix value (P86)")});
    GridOf(modeBox)->addWidget(FMode, 0, 0);

    QGroupBox* params = Group(layout, QStringLiteral("SimulationParametersGroupBox"), QString());
    FTexts.Set(params, &QGroupBox::setTitle, QT_TR_NOOP("Simulation parameters"));
    QGridLayout* grid = GridOf(params);
    FCycle = Spin(this, params, QStringLiteral("SimCycleTimeValueSPE"), -1);
    FCycle->SetMinValue(0);
    FCycle->SetMaxValue(999);
    FCycle->SetCheckMinValue(true);
    FCycle->SetValue(60);
    FLower = Spin(this, params, QStringLiteral("SimLowerValueSPE"), 3);
    FUpper = Spin(this, params, QStringLiteral("SimUpperValueSPE"), 3);
    FLowerUnit = Label(params, QString(), QStringLiteral("SimLowerValueUnitLabel"));
    FUpperUnit = Label(params, QString(), QStringLiteral("SimUpperValueUnitLabel"));
    FOverAll = Spin(this, params, QStringLiteral("SimOverAllTimeValueSPE"), -1);
    FOverAll->SetMinValue(1);
    FOverAll->SetMaxValue(9999);
    FOverAll->SetValue(30);
    FOverAllCaption = caption(params, QT_TR_NOOP("Simulation overall time (P88):"));
    FOverAllUnit = caption(params, QT_TR_NOOP("min"));
    Row(grid, 0, caption(params, QT_TR_NOOP("Simulation cycle time (P85):")), FCycle,
        caption(params, QT_TR_NOOP("sec")));
    Row(grid, 1, caption(params, QT_TR_NOOP("Simulation lower value (P86):")), FLower, FLowerUnit);
    Row(grid, 2, caption(params, QT_TR_NOOP("Simulation upper value (P87):")), FUpper, FUpperUnit);
    Row(grid, 3, FOverAllCaption, FOverAll, FOverAllUnit);
    SetOverAllTimeEditVisible(false);
    UpdateEnabled();
    // The handler is attached last, after the first UpdateEnabled, so that filling the mode list
    // and setting the starting values above cannot run it while the number fields are still
    // missing.
    FMode->OnChange = [this](TObject*) { SimulationModeComboBoxChange(); };
}

void TSzimulaciosSettingsFrame::changeEvent(QEvent* Event)
{
    TFrame::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange) {
        FTexts.Retranslate();
        FModeTexts->Retranslate();
    }
}

void TSzimulaciosSettingsFrame::SetModeCaptions(const char* Context, std::vector<const char*> Captions)
{
    FModeTexts = std::make_unique<TTranslatedTexts>(Context);
    // Filled again on a language switch: the chosen item stays chosen, and nothing is reported.
    FModeTexts->SetList(FMode, "items", std::move(Captions), [this](const QStringList& Texts) {
        // SetItems replaces the whole list, so the index is read before it and put back after it.
        // Each entry carries its position behind an equals sign: the third default caption becomes
        // "Fix value (P86)=2", and the number behind the sign is the mode.
        const int index = FMode->ItemIndex();
        QStringList items;
        for (int i = 0; i < Texts.size(); ++i)
            items << Texts[i] + QStringLiteral("=") + QString::number(i);
        FMode->SetItems(items);
        FMode->SetItemIndex(index);
    });
}

Integer TSzimulaciosSettingsFrame::SimMode() const
{
    return FMode->CaptionValueInInteger();
}

void TSzimulaciosSettingsFrame::SetSimMode(Integer Value)
{
    // The comparison ends the circle between this setter and the list's OnChange: when the handler
    // calls back with the value the list already shows, nothing is set again. UpdateEnabled runs
    // in both cases, since the fields must follow the mode even when the list changed first.
    if (Value != FMode->CaptionValueInInteger())
        FMode->SetCaptionValueInInteger(Value);
    UpdateEnabled();
}

void TSzimulaciosSettingsFrame::SimulationModeComboBoxChange()
{
    SetSimMode(FMode->CaptionValueInInteger());
}

bool TSzimulaciosSettingsFrame::TakeTypedValues()
{
    return TakeTypedNumbers(this);
}

QStringList TSzimulaciosSettingsFrame::FieldsPreparedOtherThan(const TDeviceValues& Device) const
{
    // The numbers as the fields show them: whole seconds and minutes, the limits to three decimals.
    const auto differs = [](const TMySpinEdit* Field, double Shown, const std::optional<double>& Held, bool Whole) {
        // An empty field or a value not read gives nothing to compare, so neither counts as a
        // difference.
        if (Field->ShowsNoValue() || !Held)
            return false;
        // A device value beyond the field's limits is one the field cannot show: nothing to tell it by.
        if (Field->MaxValue() > Field->MinValue() && (*Held < Field->MinValue() || *Held > Field->MaxValue()))
            return false;
        // Both sides are brought to what the field can show before they are compared. A held limit
        // of 12.3456 becomes 12.346 and equals a field showing 12.346; a held cycle time of 60.7
        // is cut to 60 and equals a field showing 60.
        const auto round = [Whole](double Value) {
            return Whole ? std::trunc(Value) : std::round(Value * 1000.0) / 1000.0;
        };
        return round(Shown) != round(*Held);
    };
    // Each named by its caption, without the colon that leads to the field.
    const auto name = [](const QString& Caption) {
        QString text = Caption.trimmed();
        if (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        return text.trimmed();
    };
    QStringList names;
    // The modes are numbered as they stand in the list; one the list does not offer the list cannot show.
    const Integer mode = Device.Mode ? Integer(std::trunc(*Device.Mode)) : -1;
    // A mode not read is -1 and fails the second test. With the three default captions a device
    // mode of 5 fails the third one, so it is not reported as a difference the user made.
    if (SimMode() >= 0 && mode >= 0 && mode < FMode->count() && SimMode() != mode)
        names << name(tr("Simulation mode (P84)"));
    if (differs(FCycle, SimCycleTime(), Device.CycleTime, true))
        names << name(tr("Simulation cycle time (P85):"));
    if (differs(FLower, SimLowerValue(), Device.Lower, false))
        names << name(tr("Simulation lower value (P86):"));
    if (differs(FUpper, SimUpperValue(), Device.Upper, false))
        names << name(tr("Simulation upper value (P87):"));
    // The overall time counts only while its field is shown; on a device without it the starting
    // value of 30 would otherwise be named as something the user prepared.
    if (OverAllTimeEditVisible() && differs(FOverAll, SimOverAllTime(), Device.OverAllTime, true))
        names << name(tr("Simulation overall time (P88):"));
    return names;
}

bool TSzimulaciosSettingsFrame::IsSimModeOn() const
{
    const Integer mode = FMode->CaptionValueInInteger();
    return mode != -1 && mode != 0;
}

void TSzimulaciosSettingsFrame::UpdateEnabled()
{
    const bool on = IsSimModeOn();
    for (TMySpinEdit* edit : {FCycle, FLower, FUpper, FOverAll})
        edit->setEnabled(on);
}

Integer TSzimulaciosSettingsFrame::SimCycleTime() const
{
    return FCycle->AsInteger();
}

void TSzimulaciosSettingsFrame::SetSimCycleTime(Integer Value)
{
    FCycle->SetValue(Value);
}

double TSzimulaciosSettingsFrame::SimLowerValue() const
{
    return double(FLower->Value());
}

void TSzimulaciosSettingsFrame::SetSimLowerValue(double Value)
{
    FLower->SetValue(Value);
}

double TSzimulaciosSettingsFrame::SimUpperValue() const
{
    return double(FUpper->Value());
}

void TSzimulaciosSettingsFrame::SetSimUpperValue(double Value)
{
    FUpper->SetValue(Value);
}

Integer TSzimulaciosSettingsFrame::SimOverAllTime() const
{
    return FOverAll->AsInteger();
}

void TSzimulaciosSettingsFrame::SetSimOverAllTime(Integer Value)
{
    FOverAll->SetValue(Value);
}

QString TSzimulaciosSettingsFrame::SimParamsUnitsStr() const
{
    return FLowerUnit->text();
}

void TSzimulaciosSettingsFrame::SetSimParamsUnitsStr(const QString& Value)
{
    FLowerUnit->setText(Value);
    FUpperUnit->setText(Value);
}

bool TSzimulaciosSettingsFrame::OverAllTimeEditVisible() const
{
    // isHidden tells whether the field itself was hidden, whatever its parents do. isVisible would
    // also be false while the window around the frame is not yet shown, and the overall time would
    // then look unused.
    return !FOverAll->isHidden();
}

void TSzimulaciosSettingsFrame::SetOverAllTimeEditVisible(bool Value)
{
    // The field, its caption and its unit go together, and the field alone answers
    // OverAllTimeEditVisible. Hiding leaves the value in place, so it is still there when the row
    // comes back.
    FOverAll->setVisible(Value);
    FOverAllCaption->setVisible(Value);
    FOverAllUnit->setVisible(Value);
}
