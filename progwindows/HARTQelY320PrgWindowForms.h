// The programming windows of the Y320 family (device type 38716): the Y320 and its YK320 variant, each in
// the customer's edition. On top of the maker's window they carry the device's second parameter model,
// shown on the Basic pages through bound controls, and keep it in step with the device's parameter list,
// which the driver reads and writes: an edit on a Basic page goes into the list and is marked for sending,
// a value read from the device comes back into the second model. They add the threshold settings, the echo
// list, the error masks, and on the "Special" page the totaliser clear, the simulation and the factory
// reset.
//
// The Y320 and the YK320 windows are two classes of one design on a common base: the YK320 offers two
// calculation systems, has no factory identification panel, and keeps mirroring while a parameter file
// loads.
#pragma once

#include "progwindows/HARTQelGenericPrgWindowForms.h"

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class QGroupBox;
class QPushButton;
class QWidget;
class TBaseParamItem;
class THART_QelY320;
class THARTUnitCodeTableComp;
class THMSUnitCodeTableOneDevice;
class TLx550ProDevErrorMasksHolder;
class TMyBaseComboBox;
class TMyBaseControlWithPHForDTM;
class TMyImageList;
class TMyPHSpinEditForDTM;
class TParameterHolderEventLinks;
class TParamItemEventLink;
class TParameterHolderV3;
class TThresholdSettingsItemEditFrame;
class TQelHARTValueConverter;
class TRealParamItem;
class TSzimulaciosSettingsFrame;
class TThresholdSettingsListView;
class TVMTOnOffWithRightPanel_V2;
class TY320EchoListMapFrame;
class TApplication_Frame_Y320;
class TMeasureConfigFrameY320;
class TMeasureConfig2FrameY320;
class TOutputsFrameY320;
class TMeasureOptimalizeFrameY320;
class TLx550ProDevTankSiloFrame;
class TDevY320FlowMeasFrame;
class TY320BoundFrame;
class QLineEdit;
class QCheckBox;

// What tells the two windows apart.
struct TY320WindowVariant
{
    QString Caption;
    QString DevicePage;
    QString DeviceName;
    QString CompanyName;
    QString PictureName;
    QStringList CalcSystems;
    QString FlumeMakerPrefix;
    bool FactoryIDPanel = true;
    // Mirroring also while a parameter file is loading, and the file's copy without a bracket of its own.
    bool MirrorWhileFileLoads = false;
};

class TQelY320FamilyPrgWForm : public THARTQelGenericPrgWForm
{
    Q_OBJECT

public:
    TQelY320FamilyPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, const TY320WindowVariant& aVariant,
                           QWidget* Parent = nullptr);
    ~TQelY320FamilyPrgWForm() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;

    THART_QelY320* Y320Driver() const;
    // The offset row of the echo diagram, while the diagram exists.
    TThresholdSettingsItemEditFrame* DiagramOffsetRow() const;
    TParameterHolderV3* ParameterHolderV3() const { return FParameterHolderV3; }
    TQelHARTValueConverter* NHValueConverter() const { return FConverter; }
    THMSUnitCodeTableOneDevice* HMSUnitCodeTableOneDev() const { return FMSUnitTable; }
    TLx550ProDevErrorMasksHolder* Y320DevErMH_P39() const { return FMaskP39; }
    TLx550ProDevErrorMasksHolder* Y320DevErMH_P38() const { return FMaskP38; }
    const TY320WindowVariant& Variant() const { return FVariant; }

    bool EnabledAutoValueConvertByUnitCodeVMT() const { return FEnabledAutoValueConvertByUnitCodeVMT; }
    void SetEnabledAutoValueConvertByUnitCodeVMT(bool Value) { FEnabledAutoValueConvertByUnitCodeVMT = Value; }

    // ---- the layers' virtual operations
    void BeforeReadAtShow() override;
    void UserSecurityLevelChanged(Byte aNewLevel) override;
    void SetVMTInputUnit(const QString& aUnitText, Byte aHARTUnitCode) override;
    void SetVMTOutputUnit(const QString& aUnitText, Byte aHARTUnitCode) override;
    void NetworkDeviceChangedPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                      TRetryErrorMode& RetryReSendMode) override;
    void NetworkDeviceErrorPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                    TRetryErrorMode& RetryReSendMode) override;
    void NetworkOneDeviceCMDStart(Byte Dev_index_send_cmd, Byte dev_batch_count_num,
                                  TSystemStatus SystemStatus) override;
    void NetworkOneDeviceCMDEnd(bool ProgressEnd_EndError) override;
    void NetworkOneDeviceCMDEndCancel(Byte Dev_index_send_cmd, Byte dev_batch_count_num, Byte akt_bacth_index) override;
    void UpdateDeviceStatusPanelFromHART_ErrANDStat() override;
    void UpdateBasicModeFields() override;
    void UpdateAdvancedModeFields() override;
    void LoadSettingsFromFile() override;
    // The second model takes the loaded values before the load's outcome is told: the YK320's copy, which passes its
    // changes back into the list as it goes, would otherwise wipe that outcome (and the values it left out) as an
    // edit of the user's.
    void FileLoadEnded(bool Loaded) override;
    // Threshold settings the device does not hold (edited, or loaded from a file, and not sent) are settings
    // not sent: closing asks about them, and the write takes them along.
    bool IsSettingsChanged() override;
    // The threshold settings are the device object's, edited in this window or in the device's own echo diagram.
    bool HeldEditsUnsent() const override;
    // The echo diagram goes with the window: what its offset row holds unapplied is asked about at closing, and
    // the close's write carries it along with the window's parameters.
    bool UnsentAtClose() override;
    // Besides the parameters: the threshold settings not sent, and the diagram's offset row's parameters.
    QStringList UnsentEditNames() override;
    std::vector<std::pair<Integer, double>> ParametersWrittenAlong() const override;
    bool PrepareWrite() override;
    void DescribeWrite(std::vector<TOutcomeText>& Parts) const override;
    // The unsent edits that brought a value the second model holds as not valid (a file's P01 that names no
    // source the pages can show): the window cannot show them as the settings they are, and no write carries them.
    // A digit the device itself holds outside the lists does not keep the edit of another digit out.
    std::set<Integer> EditsLeftOutOfWrite() const override;
    // A calculation system or length unit written (parameter 0) makes the device convert every value it keeps in
    // a unit of its own, among them those the window does not convert with it (the PV's range, the relay's
    // switching points, the simulation's limits): they are read once the write has ended.
    bool WriteConvertsValues(const std::set<int>& Written) const override { return Written.count(0) > 0; }
    void MarkConvertedParametersBesides(THART_QelGeneric* Driver) override;
    void BeforeReadAllParameters() override;
    void ParameterItemUpdated(Byte index, const THART_QelGenericParamItem& item) override;
    void HwCodeParameterChanged(TParameterItem* item) override;
    void UpdateParameterItem(Byte index) override;
    void EntryAsTheListHoldsIt(Byte index, THART_QelGenericParamItem& Entry) const override;
    // The maker's own units (MLiters, MGallons) by the names its unit table gives them.
    QString UnitNameOf(Byte Code) const override;
    void UpdateParameterItemsATError(Byte index, const QString& error) override;
    // Names the values a page shows that the device's list could not take (outside the parameter's limits):
    // the list keeps another number, which a write would carry instead. True, with the message shown, when there
    // are any; the write is then refused.
    bool ValuesTheListRefusedShown();
    // Those values, each as "name (Pnn): value": edits the user made that no write may carry, but edits not sent
    // all the same, which "Send" is enabled for (to name them) and closing asks about.
    QStringList ValuesTheListRefused() const;
    std::set<Integer> EditsTheListRefused() const override;
    // "Refresh" replaces the threshold settings' edits as it replaces typed parameters: it asks first.
    QStringList UnsentEditsRefreshReplaces() const override;
    void DropEditsRefreshReplaces(THART_QelGeneric* Driver) override;
    // The second model's parameter whose number, as typed, the list refused and which it still holds; nullptr
    // where there is none.
    const TRealParamItem* RefusedEditOf(Integer aNumber) const;
    // Whether the page's value of the parameter is one the list does not hold and refused; its name and value in
    // aNamed.
    bool ValueTheListRefused(const TRealParamItem* aDevice, QString* aNamed = nullptr) const;
    // The list takes the unit the second model gave a value (a calculation system or unit chosen), the number
    // converted as the device will convert it, and the second model the list's number; false when the unit is the
    // list's or no unit the device converts into.
    bool TakeUnitConverted(TRealParamItem* aDevice);
    bool TakeDeviceValueFromFlowCopy(TBaseParamItem* aItem, TRealParamItem* aDevice);
    // The same for the range (P10, P11) given the unit of a PV source of another quantity: the number the device
    // will hold once it takes the source and the units chosen with it. False for a number the user typed, or where
    // the device holds no value of that quantity to tell its unit.
    bool TakeRangeInPVUnit(TParameterItem* aItem, TRealParamItem* aDevice, Byte aTo);
    // The unit the device keeps the range's numbers in when it takes the PV source chosen (the second model's P1 A):
    // that of what the source measures, as the device answered it; for a length or a volume the one of them that
    // converts into aUnit. 0 where the device answered none.
    Byte UnitTheDeviceKeepsTheRangeIn(Byte aUnit) const;
    // A percentage chosen as the PV source: the range (P10, and P11 after it) in percent.
    void GiveAPercentagesRangeItsUnit();
    // Every value of the list follows the unit the second model gives it (TakeUnitConverted).
    void FollowTheSecondModelsUnits();
    // Every value of the list in the unit the device answered it in: the device's own number, an unsent edit
    // converted; the second model keeps its units.
    void ListInTheDevicesUnits();

    // ---- the two models
    // A second-model item changed: mirrored into the device's list by parameter number.
    void ParameterHolderV3ParametersItemChanged(TBaseParamItem* aItem);
    // A first-model item changed: mirrored into the second model while the Advanced view shows.
    void OldParameterItemChanged(TParameterItem* aItem);
    // Whether the second model keeps a number the list refused over the item's value: the list still holds the
    // value it held under it, which is no newer word than the user's.
    bool KeepsRefusedEdit(const TParameterItem* aItem) const;
    // A long value (attribute 17) as the device means it: its hexadecimal digits read as a decimal number
    // (0x2513 gives 2513); false when a digit is a letter.
    static bool LongValueAsDecimal(double aValue, double& aNumber);
    // The firmware number of parameter 396 from parameter 96: "%0.8d" (or "%0.8x" for attribute 17), the
    // sixth digit the major and the last two the minor number; major * 100 + minor.
    static bool FirmwareNumberFromText(const QString& aEightDigits, double& aNumber);
    bool ParameterHolderV3Parameters130MySpecValueConvertFunction(TBaseParamItem* aMyBaseItem,
                                                                   TBaseParamItem* aDepParamItem, int aWhich);
    // The hardware version text of the hardware code (0x2513 gives "2513").
    static QString HardwareVersionText(double aCode);
    // The window's conversions of the maker's units: MLiters and MGallons through litres and gallons,
    // ft/hour against m/h.
    void NHValueConverterManufacturerSpecificValueConvert(TObject* Sender, double aOValue, Word aOValueUnitCode,
                                                          Word aNewUnitCode, double& aNewConvertedValue,
                                                          bool& aConvertedSuccessfull);

    // ---- buttons and frame events
    // The echo information parameters marked to be written, by number, each with its value and unit ("5.5 m").
    std::vector<std::pair<Integer, QString>> EchoInfoParamsToWrite() const;
    // The same named with their values ("P04 = 5.5 m").
    QString EchoInfoParamsToWriteText() const;
    // The parameters of the last write the device took as the nearest value it can hold, each with the value it
    // took (as the echo information holds it from the answer).
    std::map<Integer, QString> EchoInfoParamsTakenNearest() const;
    // What a write of aMeant (as EchoInfoParamsToWrite gave it) wrote: a parameter of aTaken is named with the value
    // the device took and the value typed.
    static QString EchoInfoParamsWrittenText(const std::vector<std::pair<Integer, QString>>& aMeant,
                                             const std::map<Integer, QString>& aTaken);
    void ClearTOT1GombClick();
    void SimulationModeOnGombClick();
    void SimulationModeOffGombClick();
    void SimModeRefreshParamValuesFromDevGombClick();
    void SendFactoryResetGombClick();
    void RefreshThresholdSettingsGombClick();
    // The read of the threshold settings with its outcome, told also by aTell (the echo diagram's line).
    void RefreshThresholdSettings(TOutcomeTell aTell);
    // Whether a read of the threshold settings may go: yes when nothing of them is unsent, else the user's answer.
    bool ConfirmThresholdRead();
    void SendThresholdSettingsGombClick();
    // The write of the threshold settings with its outcome, told also by aTell (the echo diagram's line).
    void SendThresholdSettings(TOutcomeTell aTell);
    // The threshold settings edited or loaded here go back to the device's too: the device object keeps its
    // store after the window.
    void DropUnsentEdits() override;
    void ResetThresholdSettingsGombClick();
    // The reset of the device's threshold settings, asked about first when aAsk; its outcome told also by aTell.
    void ResetThresholdSettings(bool aAsk, TOutcomeTell aTell);
    void LoadThresholdSettingsFromFileGombClick();
    void SaveThresholdSettingsToFileGombClick();
    void ErrorMaskValueSPE_ValueObjChange();
    void ErrorMaskP38ValueSPEValueObjChange();
    void ReadDeviceIDDatasGombClick();
    void WriteDeviceIDdataGombClick();
    // The echo list frame's read modes: 0 stop, 1 once, 2 repeated, 101 and 102 the echo list only.
    void EchoListGetButton(Integer aMode);
    // The simulation frame from the driver's parameters 84 to 88.
    void RefreshSimulationFromDriver();

    // ---- parts
    TApplication_Frame_Y320* ApplicationFrm() const { return FApplicationFrm; }
    TMeasureConfigFrameY320* MeasureConfigFrm() const { return FMeasureConfigFrm; }
    TMeasureConfig2FrameY320* MeasureConfig2Frm() const { return FMeasureConfig2Frm; }
    TOutputsFrameY320* OutputsFrm() const { return FOutputsFrm; }
    TMeasureOptimalizeFrameY320* MeasureOptimalizeFrm() const { return FMeasureOptimalizeFrm; }
    TLx550ProDevTankSiloFrame* TankSiloFrm() const { return FTankSiloFrm; }
    TVMTOnOffWithRightPanel_V2* VMTOnOffFrm() const { return FVMTOnOffFrm; }
    TDevY320FlowMeasFrame* FlowMeasFrm() const { return FFlowMeasFrm; }
    TY320EchoListMapFrame* EchoListMapFrm() const { return FEchoListMapFrm; }
    TSzimulaciosSettingsFrame* SzimulaciosSettingsFrm() const { return FSimulationFrm; }
    QGroupBox* SimulationSettingsGroupBox() const { return FSimulationGroup; }
    QGroupBox* FactoryResetSettingsGroupBox() const { return FFactoryResetGroup; }
    TMyBaseComboBox* FactoryResetModeValasztoComboBox() const { return FFactoryResetMode; }
    TThresholdSettingsListView* MainThresholdSettingsLV() const { return FMainLV; }
    TThresholdSettingsListView* MaskThresholdSettingsLV() const { return FMaskLV; }
    TMyPHSpinEditForDTM* ErrorMaskValueSPE_() const { return FMaskP39Value; }
    TMyPHSpinEditForDTM* ErrorMaskP38ValueSPE() const { return FMaskP38Value; }
    QGroupBox* ErrorMaskP39Group() const { return FMaskP39Group; }
    QGroupBox* ErrorMaskP38Group() const { return FMaskP38Group; }
    QWidget* FactoryIDPanel() const { return FFactoryIDPanel; }
    QWidget* ThresholdSettingsTabSheet() const { return FThresholdTabSheet; }
    QWidget* EchoMapTabSheet() const { return FEchoMapTabSheet; }
    QWidget* ErrorMaskTabSheet() const { return FErrorMaskTabSheet; }

protected:
    void WndProc(TMessage& Message) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    // A parameter of four digits, each a code (the units, the calculation system), takes a whole its limits
    // refuse when every digit the edit changed lies within that digit's limit (the digit of the limit) and the
    // others are those the device holds: a unit chosen beside a code the device holds outside its limits is sent
    // with that code as the device holds it.
    bool StoreEdit(TParameterItem* Item, Word Digit, Single Value) override;
    // Message 6027: the end of a parameter or settings batch.
    void BatchEnded(WPARAM aMeaning, LPARAM aMarks);
    // Whether the batch running is a write of parameters or settings.
    bool WriteRunning() const;
    // The item whose value a field of no parameter of its own shows (its value dependence), else null.
    static const TBaseParamItem* ShownItemOf(const TBaseParamItem* aItem);
    // The family's page titles in the language now chosen.
    void RetranslateTexts() override;
    // The table of the OC-Table page is the output conversion table.
    QString TableOutcomeText(TTableOutcome Outcome) const override;

private:
    void BuildBasicPages();
    void BuildSpecialPage();
    void BuildThresholdPage();
    void BuildErrorMaskPage();
    void BuildFactoryIDPanel();
    // The units of P4 and P10 into the linearisation table, the simulation frame and the unit labels.
    void UpdateUnits();
    // The simulation's limits (P86, P87) stand in the unit of the zero-level distance the pages show, which a unit
    // chosen and not sent yet makes another than the device's.
    Byte SimulationShownUnit() const;
    void ShowSimulationLimitsFromList();
    QStringList PreparedValuesTheReadReplaces(const std::vector<Integer>& aAsked) const override;
    void ConvertVMTColumn(bool aInput, Byte aNewCode);
    void StartBatch(TSystemStatus aStatus);
    // A page of the parameter table answered (or failed): its parameters into the list and the second model.
    void ParamTablePageAnswered(bool aFailed);
    // Copies every used second-model real parameter from the first model (a loaded file); a value the device does
    // not hold yet stays marked as an edit to send.
    void CopyFirstModelIntoSecond();
    // The item's value, or aValue (the value the device last held of it, a file's), into the second model; with
    // aPassBack the second model's changes pass back into the window as an edit's do.
    void CopyFirstItemIntoSecond(TParameterItem* aItem, std::optional<Single> aValue = std::nullopt,
                                 bool aPassBack = false);
    bool ShouldMirror() const;

    TY320WindowVariant FVariant;
    // The parameters whose value on the pages the list refused: the list's value that stood under it then, and the
    // number refused.
    struct TRefusedOver
    {
        Single List = 0;
        double Shown = 0;
    };
    std::map<Integer, TRefusedOver> FRefusedOver;
    TParameterHolderV3* FParameterHolderV3 = nullptr;
    THARTUnitCodeTableComp* FUnitTable = nullptr;
    TQelHARTValueConverter* FConverter = nullptr;
    THMSUnitCodeTableOneDevice* FMSUnitTable = nullptr;
    TMyImageList* FImageList = nullptr;
    TLx550ProDevErrorMasksHolder* FMaskP39 = nullptr;
    TLx550ProDevErrorMasksHolder* FMaskP38 = nullptr;
    TParameterHolderEventLinks* FOldParameterHolderEventLinks = nullptr;
    bool FEnabledAutoValueConvertByUnitCodeVMT = true;
    bool FMirroring = false;
    // The flow page's P41 and P42 (parameters 341 and 342) copy the device's P41 and P42 only while they are
    // switched on; switched off and greyed they still show them. The record hears of the four items' changes.
    TParamItemEventLink* FFlowCopiesLink = nullptr;
    bool FShowingFlowCopies = false;
    void ShowDeviceValuesInFlowCopies();
    // The rows whose names aChooser chooses (every such row for none) show their state again: a row marks its
    // chooser's change as its own, which its own item does not tell it.
    void ShowMarksOfRowsNamedBy(const TBaseParamItem* aChooser);

    TApplication_Frame_Y320* FApplicationFrm = nullptr;
    TMeasureConfigFrameY320* FMeasureConfigFrm = nullptr;
    TMeasureConfig2FrameY320* FMeasureConfig2Frm = nullptr;
    TOutputsFrameY320* FOutputsFrm = nullptr;
    TMeasureOptimalizeFrameY320* FMeasureOptimalizeFrm = nullptr;
    TLx550ProDevTankSiloFrame* FTankSiloFrm = nullptr;
    TMyPHSpinEditForDTM* FTotalVolume = nullptr;
    TVMTOnOffWithRightPanel_V2* FVMTOnOffFrm = nullptr;
    TDevY320FlowMeasFrame* FFlowMeasFrm = nullptr;
    TY320EchoListMapFrame* FEchoListMapFrm = nullptr;
    TSzimulaciosSettingsFrame* FSimulationFrm = nullptr;
    QGroupBox* FSimulationGroup = nullptr;
    QGroupBox* FFactoryResetGroup = nullptr;
    TMyBaseComboBox* FFactoryResetMode = nullptr;
    TThresholdSettingsListView* FMainLV = nullptr;
    TThresholdSettingsListView* FMaskLV = nullptr;
    TMyPHSpinEditForDTM* FMaskP39Value = nullptr;
    TMyPHSpinEditForDTM* FMaskP38Value = nullptr;
    QGroupBox* FMaskP39Group = nullptr;
    QGroupBox* FMaskP38Group = nullptr;
    QWidget* FFactoryIDPanel = nullptr;
    QLineEdit* FFactoryIDEdits[4] = {};
    QCheckBox* FFactoryIDChecks[4] = {};
    QWidget* FThresholdTabSheet = nullptr;
    QWidget* FEchoMapTabSheet = nullptr;
    QWidget* FErrorMaskTabSheet = nullptr;
    std::vector<TY320BoundFrame*> FBoundFrames;
    TTranslatedTexts FY320Texts{"TQelY320FamilyPrgWForm"};
};

class THARTQelY320PrgWForm : public TQelY320FamilyPrgWForm
{
    Q_OBJECT

public:
    THARTQelY320PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr);

protected:
    THARTQelY320PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, const TY320WindowVariant& aVariant,
                         QWidget* Parent);
};

// The customer's edition: its caption, names and picture, and the flume list without the maker's name.
class THARTQelY320QJPrgWForm : public THARTQelY320PrgWForm
{
    Q_OBJECT

public:
    THARTQelY320QJPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr);
};

class THARTQelYK320PrgWForm : public TQelY320FamilyPrgWForm
{
    Q_OBJECT

public:
    THARTQelYK320PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr);

protected:
    THARTQelYK320PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, const TY320WindowVariant& aVariant,
                          QWidget* Parent);
};

class THARTQelYK320QJPrgWForm : public THARTQelYK320PrgWForm
{
    Q_OBJECT

public:
    THARTQelYK320QJPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr);
};
