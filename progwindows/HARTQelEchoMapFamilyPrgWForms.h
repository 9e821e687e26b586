// What the programming windows of the maker's echo-map families (LN330, LP330, Y310) share on top of the
// maker's layer: the "Echo map" page with its single-pair map, the Basic-mode pages of the configuration
// frames, their edits written into the parameter list at the digit they name, the unit texts that follow the
// calculation system, the engineering unit and the measuring mode, and the fill of the frames from the
// parameter list, which never counts as an edit.
#pragma once

#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/QelEchoMapFamilyTables.h"

#include <functional>

class TApplication_Frame;
class TEchoMapFrame;
class TMeasureConfigFrameModes;
class TMeasureOptimalizeFrame;
class TMultiStringHolder;
class TOutputsFrame;
class TStringHolder;
class TTankSiloAlakFrame;
class TVMTOnOffWithRightPanel;
class THART_QelGenWithEchoMap;
class TConfigFrame;

class TQelEchoMapFamilyPrgWForm : public THARTQelGenericPrgWForm
{
    Q_OBJECT

public:
    TQelEchoMapFamilyPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr);
    ~TQelEchoMapFamilyPrgWForm() override;

    void AfterConstruction() override;

    THART_QelGenWithEchoMap* EchoMapDriver() const;

    TEchoMapFrame* EchoMapFrm() const { return FEchoMapFrm; }
    TApplication_Frame* ApplicationFrm() const { return FApplicationFrm; }
    TMeasureConfigFrameModes* MeasureConfigFrmBase() const { return FMeasureConfigFrm; }
    TOutputsFrame* OutputsFrmBase() const { return FOutputsFrm; }
    TMeasureOptimalizeFrame* MeasureOptimalizeFrmBase() const { return FMeasureOptimalizeFrm; }
    TTankSiloAlakFrame* TankSiloAlakFrm() const { return FTankSiloAlakFrm; }
    TVMTOnOffWithRightPanel* VMTOnOffFrm() const { return FVMTOnOffFrm; }
    QWidget* EchoMapTabSheet() const { return FEchoMapTabSheet; }
    // The Basic page holding the frame (null when none).
    QWidget* BasicPageOf(QWidget* Frame) const;

    // The unit texts of the outputs frame and the linearisation table for the present measuring mode.
    virtual void UpdateOutputUnits() = 0;
    // The echo map's Get: 0 stops the repetition, 1 reads once, 2 reads at the frame's period.
    void EchoMapGetButton(Integer Mode);

    // The unit the list's lengths are in: the length unit parameter 0 names (its calculation system and unit
    // digits) as a HART code; 0 when it names none. Until a unit chosen is sent, the device holds its lengths in
    // another: the list holds them converted into the unit chosen, as the device will once it takes it, and its
    // level rates and sound velocity in the calculation system's units alike.
    Byte ListLengthUnitCode() const;
    // The levels of the linearisation table are lengths: a new length unit takes them with it.
    void SetVMTInputUnit(const QString& aUnitText, Byte aHARTUnitCode) override;
    // A pair's source lies within the device's measuring range: 0 to its maximum measuring distance.
    bool VMTSourceLimits(double& Min, double& Max) const override;
    void UpdateParameterItem(Byte index) override;
    // A unit chosen and not sent goes with the edits: the values go back to the units the device holds.
    void DropUnsentEdits() override;

    // A digit of a parameter as the list holds it; -1 when the list has no such parameter or digit.
    Integer ParamDigit(Word Param, Word Digit) const;
    // A parameter's value; 0 when the list has no such parameter.
    Single ParamValue(Word Param) const;

    // The value tables handed to the frames.
    const TMultiStringHolder& MERAndME() const { return *FMERAndME; }
    const TMultiStringHolder& MeasureModAndME() const { return *FMeasureModAndME; }
    TStringHolder* OperatingMode() const { return FOperatingMode; }

protected:
    void WndProc(TMessage& Message) override;
    // The calculation system and the length unit (parameter 0): the device converts every length it holds.
    bool WriteConvertsValues(const std::set<int>& Written) const override { return Written.count(0) > 0; }
    // A value the device answers in its unit, while another one chosen is not sent, in the list's unit.
    void EntryAsTheListHoldsIt(Byte index, THART_QelGenericParamItem& Entry) const override;
    // A file that brings other units brings its lengths, rates and velocities in them: the values the window held
    // are weighed and kept in those units.
    void FileValuesTaken(TSettingsFileLoadEdits& Edits) override;
    void FileUnitsSettled() override;
    // The echo map page's title and the value tables in the language now chosen.
    void RetranslateTexts() override;

    // What a family window makes in its constructor, in this order. The tables the frames fill their lists from
    // are made by Make, in the language chosen, and made again at every switch of the language: a list filled
    // anew after it (a value read, another system chosen) offers its items in that language. What the lists show
    // at the switch takes the new language by itself, with the choice kept.
    void SetTables(std::function<TQelEchoMapFamilyTables()> Make, int MeresModNum);
    // A Basic page around Frame; its title and hint are English sources (QT_TR_NOOP) kept in the calling
    // layer's Texts, so that they follow a switch of the language.
    QWidget* AddBasicPage(TTranslatedTexts& Texts, QWidget* Frame, const QString& PageName, const char* Caption,
                          const char* Hint = nullptr);
    void SetFrames(TApplication_Frame* Application, TMeasureConfigFrameModes* MeasureConfig, TOutputsFrame* Outputs,
                   TMeasureOptimalizeFrame* MeasureOptimalize, TTankSiloAlakFrame* TankSilo,
                   TVMTOnOffWithRightPanel* VMTOnOff);
    // The edits of a further frame go into the parameter list.
    void BindParamEdits(TConfigFrame* Frame);
    // The fields of the frames but Edited that report Param show its value in the list.
    void ShowInTheOtherFrames(const TConfigFrame* Edited, Byte Param);
    // The same for a digit of a parameter edited on one page and shown on another: the tank shape is held in
    // the digits of the parameter whose two low digits are the flow method.
    virtual void ShowDigitsInTheOtherFrames(const TConfigFrame* Edited, Byte Param);
    // Every frame's number field takes the limits its parameter keeps where they are narrower than its own: a
    // number the list would not take is refused as it is typed, naming the field, not shown and dropped.
    void LimitFieldsToTheirParameters();

    // Fill steps shared by the families: the application frame with the operating mode at that digit of
    // parameter 0; the tank frame from P40 and P41 to P45; the linearisation switch from P47.
    void FillApplicationFrame(Word OperatingModeDigit);
    void FillTankFrame();
    void FillVMTSwitch();
    // The lists of the Basic pages whose parameter was never read choose no line (the calculation system and the
    // units stay chosen: the frames take the other lists' lines and unit texts from them).
    void ShowChoicesNotRead() const;

    // The frames' events.
    virtual void MeasureModeChanged(Integer Mode);
    void CalcSystemChanged(bool Metric);
    void EngineeringUnitChanged(Integer Code, const QString& Unit);
    void SpecificGravityChanged(Single Value);
    // The driver's device box picture and texts.
    void SetDeviceBox(const QString& DeviceName, const QString& Maker, const QString& PictureName);

    // Asks the device password when the driver says the device is locked; false when the user cancels.
    bool PasswordIfLocked();
    // The list's values stand in the units parameter 0 names now (chosen, read or given up): the views of them the
    // frames do not hold follow.
    virtual void ListUnitsShown() {}
    // The density's units by the names the pages give them.
    QString UnitNameOf(Byte Code) const override;

private:
    // The tables made anew in the language chosen, in place of those the frames hold; nothing before SetTables.
    void TakeTables();
    // The application frame's edit; a new length unit or calculation system (parameter 0) takes the list's values
    // with it.
    void ApplicationFrameChange(Byte Param, Word Digit, Single Value);
    // The length unit, as a HART code, that parameter 0 of the list names.
    Byte LengthUnitCodeIn(const TParameterHolder* List) const;
    // The unit the list holds the values of Code's quantity in (a length, a level rate, a sound velocity): the one
    // parameter 0 names, by its length unit or its calculation system; 0 for a quantity it names no unit of.
    Byte UnitCodeIn(const TParameterHolder* List, Byte Code) const;
    static bool IsLengthUnit(Byte Code);
    // The unit the setting's value is in: the list's unit of it, else the device's as last read; 0 when the item is
    // no setting that holds a length, a level rate or a sound velocity.
    Byte HeldUnitOf(const TParameterItem* Item) const;
    // A value in unit From, in unit To of the same quantity, converted as the device converts it.
    static double InUnit(double Value, Byte From, Byte To);
    // Every length, level rate and sound velocity of the list in the unit parameter 0 names for it: its value (an
    // unsent edit converted, any other the device's), the value the device confirmed, its unit; and the frames'
    // fields that show them.
    void ShowValuesInListUnits();
    // The list's values are in the units parameter 0 names (a load settled them): the units they name.
    void NameUnitsAsTheList();
    // The unit the family's definitions (the built-in list the device object loads) give the parameter: its text
    // and code; false when they give it none.
    bool DefinedUnitOf(Byte Param, QString& Unit, Byte& Code) const;

    // A load's file brought other units than the window held: the file's.
    bool FLoadedOtherUnits = false;
    TEchoMapFrame* FEchoMapFrm = nullptr;
    QWidget* FEchoMapTabSheet = nullptr;
    TApplication_Frame* FApplicationFrm = nullptr;
    TMeasureConfigFrameModes* FMeasureConfigFrm = nullptr;
    TOutputsFrame* FOutputsFrm = nullptr;
    TMeasureOptimalizeFrame* FMeasureOptimalizeFrm = nullptr;
    TTankSiloAlakFrame* FTankSiloAlakFrm = nullptr;
    TVMTOnOffWithRightPanel* FVMTOnOffFrm = nullptr;
    std::unique_ptr<TMultiStringHolder> FMERAndME;
    std::unique_ptr<TMultiStringHolder> FMeasureModAndME;
    TStringHolder* FOperatingMode = nullptr;
    // The definitions, loaded when first asked.
    mutable TParameterHolder* FDefinitions = nullptr;
    std::function<TQelEchoMapFamilyTables()> FMakeTables;
    TTranslatedTexts FFamilyTexts{"TQelEchoMapFamilyPrgWForm"};
};
