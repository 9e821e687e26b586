// The bases of the configuration frames on which the programming windows show a device's main settings: the
// application frame (operating mode, calculation system, engineering units), the outputs frame, the
// measure-optimising frame and the measure-configuration frame.
//
// A frame never touches the parameter list: it reports each user edit through OnChangeParamValue as
// (parameter, digit code, value), and the window writes it into its list. Values the window puts into a frame
// through its properties are never reported back: every property setter holds the frame's events while it
// works, and only control handlers that run while the events are not held report.
//
// Digit codes: 0 the whole value; 1 to 4 one decimal digit of a digit-coded parameter (1 the units); 11 the
// two low digits as one number; 1100 the two high digits; 9999 a text value. A report of -1 with a digit code
// (an empty list) changes nothing in the parameter list.
#pragma once

#include "platform/ui/Forms.h"
#include "platform/ui/TranslatedTexts.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class TMultiStringHolder;
class TMySpinEdit;
class TStringHolder;

using TChange_Event = std::function<void(TObject* Sender, Byte pszam, Word digit_num, Single pvalue)>;
using TChange_Event_CSMode = std::function<void(TObject* Sender, bool CMode_MetricOn)>;
using TChange_Event_EUnit = std::function<void(TObject* Sender, Integer EUnitCode, const QString& EUnit)>;
using TSpecificGravityChangedEvent = std::function<void(TObject* Sender, Single NewValue)>;
using TChange_EventMeasureMode = std::function<void(TObject* Sender, Integer AktMeasureModeIndex)>;

// What every configuration frame shares: the edit report and the hold of its events.
class TConfigFrame : public TFrame
{
    Q_OBJECT

public:
    explicit TConfigFrame(TComponent* AOwner, QWidget* Parent = nullptr);

    bool EventChangeDisabled() const { return FEventChangeDisabled; }

    TChange_Event OnChangeParamValue;

    // The frame's number fields that report a parameter whole, each with its parameter: the window gives a field
    // the limits its parameter keeps, so that a number the parameter cannot take is refused as it is typed,
    // naming the field, as a number beyond a field's own limits is.
    const std::vector<std::pair<TMySpinEdit*, Byte>>& ParameterFields() const { return FParameterFields; }
    // The fields that report Param show Value, put in by the window: nothing is reported back.
    void ShowParameterValue(Byte Param, Single Value);
    // Runs Work with the frame's events held: what the window changes in the frame's fields (their limits, which
    // may bring a field's number inside them) is no edit of the user's.
    void WithEventsHeld(const std::function<void()>& Work)
    {
        THold hold(this);
        Work();
    }

protected:
    // Reports an edit unless the events are held.
    void DoChangeParamValue(Byte pszam, Word digit_num, Single pvalue);
    // Edit reports the whole value of Param (digit code 0).
    void ReportsParameter(TMySpinEdit* Edit, Byte Param) { FParameterFields.emplace_back(Edit, Param); }

    // The frame's captions in the translation context of the class that sets them (its staticMetaObject's
    // class name, as its tr() uses), kept so that they are set again when the user switches the language.
    TTranslatedTexts& Texts(const char* Context);
    void changeEvent(QEvent* Event) override;

    // Holds the events for its lifetime and then puts back the state it found, so that a setter run from
    // another setter leaves the outer one's hold in place.
    class THold
    {
    public:
        explicit THold(TConfigFrame* Frame) : FFrame(Frame), FWas(Frame->FEventChangeDisabled)
        {
            Frame->FEventChangeDisabled = true;
        }
        ~THold() { FFrame->FEventChangeDisabled = FWas; }
        THold(const THold&) = delete;
        THold& operator=(const THold&) = delete;

    private:
        TConfigFrame* FFrame;
        bool FWas;
    };
    // Releases held events for its lifetime: a report that must reach the window even while a setter runs.
    class TRelease
    {
    public:
        explicit TRelease(TConfigFrame* Frame) : FFrame(Frame), FWas(Frame->FEventChangeDisabled)
        {
            Frame->FEventChangeDisabled = false;
        }
        ~TRelease() { FFrame->FEventChangeDisabled = FWas; }
        TRelease(const TRelease&) = delete;
        TRelease& operator=(const TRelease&) = delete;

    private:
        TConfigFrame* FFrame;
        bool FWas;
    };

    bool FEventChangeDisabled = false;

private:
    std::vector<std::unique_ptr<TTranslatedTexts>> FTexts;
    std::vector<std::pair<TMySpinEdit*, Byte>> FParameterFields;
};

// ---------------------------------------------------------------------------------------------------------
class TApplication_Frame : public TConfigFrame
{
    Q_OBJECT

public:
    explicit TApplication_Frame(TComponent* AOwner, QWidget* Parent = nullptr);

    bool MukodesiModChangeEnabled() const { return FMukodesiModChangeEnabled; }
    void SetMukodesiModChangeEnabled(bool Value);
    // The operating-mode list is enabled only with more than one entry while changes are allowed.
    void UpdateOperatingModeEnabled();

    int OperatingMode_ItemIndex() const;
    void SetOperatingMode_ItemIndex(int Value);
    // The calculation system chosen; while the list shows none for a system never read, the one the frame derived
    // the unit list and the unit text from.
    int CalculationSystem_ItemIndex() const;
    // Both lists refilled for that calculation system, its first unit selected; the unit text stays.
    virtual void SetCalculationSystem_ItemIndex(int Value);
    // The unit chosen; while neither list shows a line, the one the unit text stands for.
    int EngineeringUnits_ItemIndex() const;
    // The device's calculation system and unit were never read: both lists show no line, the frame keeping the
    // ones the other lists and the unit texts were derived from until the user chooses or a value is shown.
    void ShowUnitsNotRead();
    // Selects the unit, takes its text and reports it through OnChangeEngineeringUnit only.
    void SetEngineeringUnits_ItemIndex(int Value);
    const QString& Mertekegyseg() const { return FMertekEgyseg; }

    // List 0 the calculation systems, list n + 1 the units of system n (not owned).
    const TMultiStringHolder* CalcSystemAndEngUnitsTable() const { return FMERAndME; }
    void SetCalcSystemAndEngUnitsTable(const TMultiStringHolder* Value);
    const TStringHolder* OperatingModeTable() const { return FOperatingModeTable; }
    void SetOperatingModeTable(const TStringHolder* Value);
    virtual void RefreshCalcSystemAndEngUnitsItems();

    // The user's choices.
    virtual void OperatingMode_ComboBoxChange();
    virtual void EngineeringUnits_ComboBoxChange();
    virtual void CalculationSystem_ComboBoxChange();

    QComboBox* OperatingMode_ComboBox() const { return FOperatingMode; }
    QComboBox* CalculationSystem_ComboBox() const { return FCalculationSystem; }
    QComboBox* EngineeringUnits_ComboBox() const { return FEngineeringUnits; }

    TChange_Event_CSMode OnChangeCalcSystemMode;
    TChange_Event_EUnit OnChangeEngineeringUnit;

protected:
    void DoChangeCalcSystemMode(bool Metric);
    // With a negative code the unit list's index goes out; the text is the present unit text.
    void DoChangeEngineeringUnit(Integer Code);
    void SetMertekegyseg(const QString& Value);
    void RefreshOperatingModeItems();
    // The operating-mode report's digit: 1 here.
    virtual Word OperatingModeDigit() const { return 1; }

private:
    QComboBox* FOperatingMode = nullptr;
    QComboBox* FCalculationSystem = nullptr;
    QComboBox* FEngineeringUnits = nullptr;
    bool FMukodesiModChangeEnabled = true;
    QString FMertekEgyseg;
    const TMultiStringHolder* FMERAndME = nullptr;
    const TStringHolder* FOperatingModeTable = nullptr;
    // The lines the two lists held when they were made to show none (-1: they show what they hold).
    int FSystemNotShown = -1;
    int FUnitNotShown = -1;
};

// ---------------------------------------------------------------------------------------------------------
class TOutputsFrame : public TConfigFrame
{
    Q_OBJECT

public:
    explicit TOutputsFrame(TComponent* AOwner, QWidget* Parent = nullptr);

    Integer CalcSystemType() const { return FMertekEgysegRendszerTyp; }
    void SetCalcSystemType(Integer Value);
    virtual QString GetMertekegyseg() const { return FMertekegysegStr; }
    QString Mertekegyseg() const { return GetMertekegyseg(); }
    virtual void SetMertekegyseg(const QString& Value);
    Integer MertekegysegCode() const { return FMertekegysegCode; }
    // The present code becomes the old one.
    void SetMertekegysegCode(Integer Value);
    Integer OldMertekegysegCode() const { return FMertekegysegCodeOld; }
    void SetOldMertekegysegCode(Integer Value) { FMertekegysegCodeOld = Value; }
    Single OutputValueFor4mA() const { return FOutputValue4mA; }
    void SetOutputValueFor4mA(Single Value);
    Single OutputMaxValueFor4mA() const { return FOutputMaxValue4mA; }
    void SetOutputMaxValueFor4mA(Single Value);
    Single OutputValueFor20mA() const { return FOutputValue20mA; }
    void SetOutputValueFor20mA(Single Value);
    Single OutputMAxValueFor20mA() const { return FOutputMaxValue20mA; }
    void SetOutputMAxValueFor20mA(Single Value);
    Integer ErrorIndication_ItemIndex() const { return FErrorIndicationMod; }
    void SetErrorIndication_ItemIndex(Integer Value);

protected:
    virtual void CalcSystemTypeChanged() {}
    virtual void MertekegysegChanged(const QString& Value) {}
    virtual void MertekegysegCodeChanged() {}
    virtual void OutputValueFor4mAChanged() = 0;
    virtual void OutputMaxValueFor4mAChanged() {}
    virtual void OutputValueFor20mAChanged() = 0;
    virtual void OutputMaxValueFor20mAChanged() {}
    virtual void ErrorIndicationChanged() = 0;

    Integer FMertekegysegCodeOld = -1;
    Integer FMertekegysegCode = -1;
    Integer FMertekEgysegRendszerTyp = 0;
    QString FMertekegysegStr = QStringLiteral("m");
    Single FOutputValue4mA = 0;
    Single FOutputMaxValue4mA = 0;
    Single FOutputValue20mA = 0;
    Single FOutputMaxValue20mA = 0;
    Integer FErrorIndicationMod = 0;
};

// ---------------------------------------------------------------------------------------------------------
// Only family frames that fill in the hooks can be made: the construction runs them (unit system 0, density
// 0, damping 0).
class TMeasureOptimalizeFrame : public TConfigFrame
{
    Q_OBJECT

public:
    explicit TMeasureOptimalizeFrame(TComponent* AOwner, QWidget* Parent = nullptr);
    void AfterConstruction() override;

    Integer CalcSystemType() const { return FCalcSystemTyp; }
    // The density unit follows: "kg/dm3" for 0, "lb/ft3" for 1, empty otherwise.
    void SetCalcSystemType(Integer Value);
    const QString& Mertekegyseg() const { return FMertekegysegStr; }
    void SetMertekegyseg(const QString& Value);
    Single SpecificGravity() const { return FSpecificGravity; }
    // Always runs the hook and OnChangeSpecificGravity, whatever the value.
    void SetSpecificGravity(Single Value);
    Integer DampingTime() const { return FDampingTime; }
    void SetDampingTime(Integer Value);

    TSpecificGravityChangedEvent OnChangeSpecificGravity;

protected:
    virtual void CalcSystemTypeChanged() {}
    virtual void SpecificGravityChanged(Single Value) = 0;
    virtual void SetSpecificGravityUnit(const QString& Value) = 0;
    virtual void DampingTimeChanged() = 0;
    virtual void MertekegysegChanged(const QString& Value) {}

    Integer FCalcSystemTyp = 0;
    QString FMertekegysegStr;
    Single FSpecificGravity = 0;
    Integer FDampingTime = 0;
};

// ---------------------------------------------------------------------------------------------------------
class TMeasureConfigFrame : public TConfigFrame
{
    Q_OBJECT

public:
    explicit TMeasureConfigFrame(TComponent* AOwner, QWidget* Parent = nullptr);
    void AfterConstruction() override;

    Integer MertekEgysegRendszerType() const { return FMertekEgysegRendszerTyp; }
    void SetMertekEgysegRendszerType(Integer Value);
    const QString& Mertekegyseg() const { return FMertekEgysegUnit; }
    void SetMertekegyseg(const QString& Value);
    // The unit text of a volume, mass or flow value, and its HART unit code (0 for a frame that has none).
    QString VolumeMassMertekegyseg() const { return GetVolumeMassMertekegyseg(); }
    Byte VolumeMassUnitCode() const { return GetVolumeMassUnitCode(); }
    Single SpecificGravity() const { return FSpecificGravity; }
    // Only a differing value (a NaN always differs) is stored and runs the hook.
    void SetSpecificGravity(Single Value);
    Integer MeresModNum() const { return FMeresModNum; }
    void SetMeresModNum(Integer Value) { FMeresModNum = Value; }
    const TMultiStringHolder* MeresiModAndMeasureUnitItemsTable() const { return FMERModAndME; }
    void SetMeresiModAndMeasureUnitItemsTable(const TMultiStringHolder* Value);
    Integer GetMeasureModeIndex() const { return FMeasureModeIndex; }
    Integer GetMertekEgysegUnitIndex() const { return FMertekEgysegUnitIndex; }
    void SetMertekEgysegUnitIndex(Integer Value) { FMertekEgysegUnitIndex = Value; }
    // Stores the index and announces it through OnMeasureModeIndexChange.
    virtual void SetMeasureModeIndex(Integer Value);

    TChange_EventMeasureMode OnMeasureModeIndexChange;

protected:
    virtual void SpecificGravityChanged(Single Value) {}
    virtual void RefreshMeresiModAndMeasureUnitItems() = 0;
    virtual void MertekEgysegRendszerTypeChanged() = 0;
    virtual void MertekegysegChanged(const QString& Value) = 0;
    virtual QString GetVolumeMassMertekegyseg() const { return QString(); }
    virtual Byte GetVolumeMassUnitCode() const { return 0; }

    Integer FMeasureModeIndex = -1;
    Integer FMertekEgysegUnitIndex = 0;
    const TMultiStringHolder* FMERModAndME = nullptr;
    Integer FMeresModNum = -1;
    Integer FMertekEgysegRendszerTyp = -1;
    QString FMertekEgysegUnit = QStringLiteral("m");
    Single FSpecificGravity = 0;
};
