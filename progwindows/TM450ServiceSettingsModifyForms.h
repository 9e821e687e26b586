// The factory service window of one TM450. The TM450's programming window opens it modally with itself as
// owner; while it is open it holds the network's handlers (the calibration window base), runs every exchange
// with the device as single-device batches or single commands, and polls the device on its own, without a
// measuring window, for the Measure Test and the distance calibration.
//
// Its pages: maintenance values, the two resets, the operation settings, the calibration settings with the
// two- or three-point distance calibration, the user data, the status histories, the write protection and
// the master reset, the loop-current test, the measure test, and the whole configuration on five sub-pages
// with its files (parameter files through the TM450 editor, and the older PC program's ".krf" files, read
// only). Every value control is bound to the device's parameter list; a page reads or writes its own group of
// parameters by marking them for the driver's read or write batch. A value the user gives stays as given
// through whatever else the window asks the device, until a write carries it or a read of it replaces it.
#pragma once

#include "drivers/DevGeneric.h"
#include "hart/BaseHARTNetwork.h"
#include "platform/ui/OwnerPlacement.h"
#include "service/TM450DistCalibration.h"
#include "service/ui/BaseCalWinForms.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class THART_QelTM450;
class TCalTableHolder_V3;
class TCurrentOutTesztSettingsWButtonsFrame;
class TMyComboBox;
class TMyEdit;
class TMySpinEdit;
class TMySpinEditJedi;
class TMyStaticText;
class TOscilloscopeForm;
class TParameterHolder;
class TParameterHolderEventLinks;
class TParameterItem;
class TParameterItems;
class TQelHARTValueConverter;
class TStabilizingWaitForm;
class TTM450CalMeasValuesFormForTM450SSModifyFrom;
class TVMTList_Frame;

enum TDistCalUnit { tdCalUnit_mm, tdCalUnitInch };
enum TDistCalSelectedPoint { tdCalPoint_NoneNotDef, tdCalPoint_Min, tdCalPoint_Middle, tdCalPoint_Max };

// The groups of parameters a page reads or writes.
namespace TM450ServiceGroups {
inline const std::vector<int> Operation = {40, 43, 45, 46, 49};
inline const std::vector<int> Calibration = {44, 47, 48, 50, 45};
inline const std::vector<int> UserData = {72, 73, 74, 75, 76, 77};
inline const std::vector<int> Configuration1 = {80, 81, 3, 4, 5, 6, 7, 8, 18};
inline const std::vector<int> Configuration2 = {11, 12, 13, 16, 17, 19};
inline const std::vector<int> Configuration4 = {40, 43, 45, 46, 49, 44, 50, 47, 48, 42};
} // namespace TM450ServiceGroups

class TTM450ServiceSettingsModifyForm : public TBaseCalWin
{
    Q_OBJECT

public:
    TTM450ServiceSettingsModifyForm(TComponent* AOwner, TDev_HartGeneric* ADevice);
    ~TTM450ServiceSettingsModifyForm() override;

    void BeforeDestruction() override;
    bool CloseQuery() override;

    // A parameter reset succeeded since the window opened, or (after a good first read) the device's
    // settings of groups 1 to 4 differ from the snapshot taken then.
    bool AnySettingsChanged() const;

    // ---- the base's hooks
    void InitWindow() override;
    void FirstShow() override;
    void BeforeDeviceChange() override;
    void AfterDeviceChange() override;
    void BeforeHARTNetworkChange() override;
    void AfterHARTNetworkChange() override;
    void DeviceChangedPrgCalWF(TObject* Sender, Byte ChangedDeviceIndex, TSystemStatus SystemState,
                               TRetryErrorMode& RetryReSendMode) override;
    void DeviceErrorPrgCalWF(TObject* Sender, Byte ChangedDeviceIndex, TSystemStatus SystemState,
                             TRetryErrorMode& RetryReSendMode) override;
    void OneDeviceCMDEnd(TObject* Sender, bool ProgressEnd_EndError) override;
    void OneDeviceCMDEndCancel(TObject* Sender, Byte Dev_index_send_cmd, Byte dev_batch_count_num,
                               Byte akt_bacth_index) override;
    void OneDeviceCMDError(TObject* Sender, const QString& ErrorMsg, Byte ErrorDevIndex,
                           TRetryErrorMode& RetryReSendMode) override;

    // ---- the whole window
    // Apply is enabled when a used parameter (all but the list's last item) has a changed value, outside the
    // first read and the initialisation.
    void UpdateApplyGombState();
    bool ApplyGombEnabled() const;
    void RefreshGombClick();
    // Before a "Refresh" that reads the parameters of these groups: when one of them holds a value the user gave
    // and did not apply, the user is asked whether to read the device's over it. True: the read may go.
    bool ReadOverEditsAgreed(std::initializer_list<const std::vector<int>*> aGroups);
    void ApplyGombClick();
    bool FirstReadRunning() const { return FReadFirst; }
    bool FirstReadFailedClose() const { return FFirstReadNotSuccessExitProgress; }
    void UpdateWriteProtectionFields();

    // ---- the pages
    void MaintenanceMeasuredValuesRefresh();
    void MaintenancePulsesRefresh();
    void ResetUserParametersClick();
    void ResetFactoryParametersClick();
    void OperationRefresh() { ReadGroups({&TM450ServiceGroups::Operation}); }
    void OperationApply() { WriteGroups({&TM450ServiceGroups::Operation}); }
    void UserDataRefresh() { ReadGroups({&TM450ServiceGroups::UserData}); }
    void UserDataApply() { WriteGroups({&TM450ServiceGroups::UserData}); }
    void StatusHistoryRefresh();
    void MeasureStatusHistoryRefresh();
    void FillStatusHistory();
    void FillMeasureStatusHistory();
    void SetWriteProtectClick();
    void ClearWriteProtectClick();
    template <class TPasswordForm>
    void SendPasswordOf();
    void MasterResetClick();
    void CurrentTestChanged(Single aCurrent);
    void PageChanged();
    bool StartMeasure();
    void StopMeasure(bool aImmediately);
    void ShowDeviceStatusClick();
    void ShowMarkersClick();
    void ShowOscilloscopeClick();
    // Made by the first "Show Oscillo diagram".
    TOscilloscopeForm* OscilloForm() const { return FOscilloForm; }

    // ---- calibration
    void CalibrationRefresh();
    void CalibrationApply();
    void SetDefaultCalibrationValuesClick();
    void SetUsedDistCalUnit(TDistCalUnit aUnit);
    TDistCalUnit UsedDistCalUnit() const { return FUsedDistCalUnit; }
    void SelectedLengthUnitClick(int aIndex);
    void SetNumberOfPoints(int aPoints);
    int NumberOfPoints() const;
    void BuildDistCalTable();
    void GetPointClick(TDistCalSelectedPoint aPoint);
    bool StartDistCalPoint(TDistCalSelectedPoint aPoint);
    void StopDistCalPoint();
    void AbortDistCalPoint();
    void EvaluateDistCalPoint();
    void DistCalPointSettled();
    void CalculateClick();
    bool CalculatedButNotDownloaded() const { return FCalCalcValuesCalculatedButNotDownloaded; }

    // ---- polling hooks
    void PollingStart();
    void PollingEnd();
    void PollingMaxTimerProgress(Cardinal RemainingTimerValueInSec, bool Elapsed);

    // ---- the configuration page
    void ConfigurationRefresh();
    void ConfigurationApply();
    void CopyIdentificationToEdits();
    void LengthUnitComboChange();
    void NomenclatureChange();
    void ClearVMTListClick();
    // The table list's Get and Send: the driver's table read and write.
    void ConfigurationVMTGet();
    void ConfigurationVMTSend();
    void LoadFromFileExecute();
    void SaveToFileExecute();
    // True when the import reached the device's list (and table); otherwise LoadFailureLine names the file and
    // what was wrong with it.
    bool ImportKrfFile(const QString& aFileName);
    Integer LoadingFileLastError() const { return FLoadingFileLastError; }
    const QString& LoadFailureLine() const { return FLoadFailureLine; }

    // ---- parts, for tests
    QTabWidget* PageControl() const { return FPages; }
    QPushButton* ApplyGomb() const { return FApply; }
    QPushButton* RefreshGomb() const { return FRefresh; }
    QLabel* WriteProtectStateLabel() const { return FWriteProtectState; }
    QPushButton* SetWriteProtectGomb() const { return FSetProtect; }
    QPushButton* ClearWriteProtectGomb() const { return FClearProtect; }
    TMySpinEdit* MeasuredSpin(TDistCalSelectedPoint aPoint) const { return FMeasured[aPoint - 1]; }
    TMySpinEdit* RealSpin(TDistCalSelectedPoint aPoint) const { return FReal[aPoint - 1]; }
    QCheckBox* AutoSendCalculatedCheckBox() const { return FAutoSendCalculated; }
    QCheckBox* ChangeUnitsCheckBox() const { return FChangeUnits; }
    QCheckBox* ChangeDateCheckBox() const { return FChangeDate; }
    QCheckBox* AutoSendDefaultCheckBox() const { return FAutoSendDefault; }
    TCalTableHolder_V3* DistCalTable() const { return TavolsagCalErtekekTarolo; }
    TTM450CalMeasValuesFormForTM450SSModifyFrom* MeasValuesForm() const { return FMeasValuesForm; }
    TStabilizingWaitForm* StabilizingForm() const { return FStabilizingForm; }
    QTableWidget* StatusHistoryList() const { return FStatusHistory; }
    QTableWidget* MeasureStatusHistoryList() const { return FMeasureStatusHistory; }
    // The history page's auto-refresh boxes: hidden and unticked; a ticked one adds its history read to the
    // full read.
    QCheckBox* StatusHistoryAutoRefreshCheckBox() const { return FStatusHistoryAutoRefresh; }
    QCheckBox* MeasureStatusHistoryAutoRefreshCheckBox() const { return FMeasureStatusHistoryAutoRefresh; }
    QLineEdit* TagEdit() const { return FTag; }
    QLineEdit* DescriptorEdit() const { return FDescriptor; }
    QLineEdit* MessageEdit() const { return FMessage; }
    QLabel* IdentityTextCutLabel() const { return FTextCut; }
    QDateEdit* DatePicker() const { return FDate; }
    const QString& DistUnit() const { return FDistUnit; }
    TDistCalSelectedPoint DistCalSelectedPoint() const { return FDistCalSelectedPoint; }
    bool LoopCurrentForcedModeOn() const { return FLoopCurrentForcedModeOn; }
    TCurrentOutTesztSettingsWButtonsFrame* CurrentTestFrame() const { return FCurrentTest; }
    TVMTList_Frame* VMTListFrame() const { return FVMTList; }
    QAction* PollingOnAction() const { return FPollingOn; }
    QAction* PollingOffAction() const { return FPollingOff; }

    THART_QelTM450* TM450Driver() const;
    TParameterItems* Items() const;

private:
    void BuildMaintenancePage();
    void BuildDefaultsPage();
    void BuildOperationPage();
    void BuildCalibrationPage();
    void BuildUserDataPage();
    void BuildHistoryPage();
    void BuildOtherPage();
    void BuildCurrentTestPage();
    void BuildMeasureTestPage();
    void BuildConfigurationPage();

    // Bound controls, created in the pages and bound to the device's list at once.
    TMyComboBox* BoundCombo(QWidget* Parent, int Number, const QStringList& Items);
    TMySpinEditJedi* BoundSpin(QWidget* Parent, int Number, double Min, double Max, int Decimals);
    TMyStaticText* BoundText(QWidget* Parent, int Number);
    TMyEdit* BoundEdit(QWidget* Parent, int Number, int MaxLength);
    void BindControls(TParameterHolder* aHolder);

    Byte DevIndex() const;
    bool Ready() const;
    Single P(int aNumber) const;
    void MarkGroups(std::initializer_list<const std::vector<int>*> aGroups);
    void ReadGroups(std::initializer_list<const std::vector<int>*> aGroups);
    void WriteGroups(std::initializer_list<const std::vector<int>*> aGroups);
    // Takes a number still being typed in any field before a write; false when a field refused its number.
    bool TypedValuesTaken();
    bool RefuseWriteProtected();
    // A value of the list changed: while the device is asked it is an answer's, otherwise the user's edit.
    void ValueChanged(TParameterItem* Item);
    // The end of a batch that wrote parameters, and of one that sent a password.
    void EndOfWrite(bool EndError);
    // Builds a parameter write: what the driver derives meanwhile is not taken as the user's edit.
    void BuildingWrite(const std::function<void()>& aBuild);
    void EndOfPasswordBatch(bool EndError);
    void RunOneCommand(std::function<bool()> aCommand, TSystemStatus aStatus);
    void SendOneCommand(std::function<bool()> aCommand);
    // The oscilloscope's threshold "Save": the threshold typed is written (customer pair 3) and the oscilloscope's
    // line tells the outcome as the programming window's oscilloscope does.
    void SaveOscilloscopeThreshold();
    // The awaited threshold "Save" has ended; Failed with Reason (empty: the one the engine gave).
    void EndThresholdSave(bool Failed, const QString& Reason = {});
    void TakeSnapshot();
    void AcceptMarked();
    void CloseAfterFailedFirstRead();
    void CopyEditsToDriver();
    void SetDeviceDateToday();
    // The tag, descriptor, date and message go into the driver for their write; what it held is remembered
    // until the device confirms them (commands 18 and 17) and put back when the batch ends without that, so
    // that the lists and titles that show them keep what the device holds.
    void RememberIdentityForWrite();
    void RestoreIdentityUnlessConfirmed();
    double DistanceInMM(double aValue) const;
    double MMToSelected(double aValue) const;
    Byte ServiceLengthUnitCode() const;
    bool AnyParameterValueChanged() const;
    void ShowMeasValuesForm();

    // Components.
    TCalTableHolder_V3* TavolsagCalErtekekTarolo = nullptr;
    TQelHARTValueConverter* FValueConverter = nullptr;
    TParameterHolder* FParamHolderForParamValueChanged = nullptr;
    TParameterHolderEventLinks* FParameterHolderEventLink = nullptr;
    TTM450CalMeasValuesFormForTM450SSModifyFrom* FMeasValuesForm = nullptr;
    TStabilizingWaitForm* FStabilizingForm = nullptr;
    // Where the settling wait window stands against this window.
    TFormPozType FStabilizingFormFormPoz = fp_TopTop;
    TOscilloscopeForm* FOscilloForm = nullptr;

    // State.
    bool FReadFirst = false;
    bool FSystemInitProgress = false;
    bool FExitOnNotSuccessFirstRead = true;
    bool FFirstReadNotSuccessExitProgress = false;
    bool FFirstReadSucceeded = false;
    bool FVoltInitParam = false;
    bool FAllSettingsRW = false;
    bool FApplyEnabled = false;
    TDistCalUnit FUsedDistCalUnit = tdCalUnit_mm;
    Byte FUsedDistCalUnitCode = 49;
    Byte FUsedVolCalUnitCode = 43;
    bool FEnabledSettingsChange = true;
    bool FBeallasFigyelesAktiv = false;
    bool FDistTestMeresOn = false;
    bool FDistTestMeresProgress = false;
    bool FAutoStopCalMeresWhenBeallasOk = true;
    bool FCalCalcLefutott = false;
    bool FCalCalcValuesCalculatedButNotDownloaded = false;
    struct TIdentityBeforeWrite
    {
        QString Tag;
        QString Descriptor;
        TDateTime Date = 0;
        QString Message;
        bool TagDescDateUnconfirmed = true;
        bool MessageUnconfirmed = true;
    };
    std::optional<TIdentityBeforeWrite> FIdentityBeforeWrite;
    bool FChangeDeviceUnitsProgress = false;
    bool FDistCalOn = false;
    bool FDistCalProgress = false;
    TDistCalSelectedPoint FDistCalSelectedPoint = tdCalPoint_NoneNotDef;
    bool FChangeDevSettingsToCalMeresProgress = false;
    bool FOsciloFormThresholModifyVolt = false;
    // The oscilloscope's threshold "Save" whose outcome its line awaits: the value it writes, and the reason the
    // engine gave when the write failed.
    std::optional<int> FThresholdSaveAwaited;
    // The threshold the device held when the save started, put back wherever the typed one stands when the device
    // does not take it.
    Single FThresholdSaveBefore = 0;
    QString FThresholdSaveReason;
    bool FLoopCurrentForcedModeOn = false;
    bool FIShowDevStatusWin = false;
    bool FIShowDevMarkersWin = false;
    QString FDistUnit = QStringLiteral("mm");
    Integer FLoadingFileLastError = 0;
    QString FLoadFailureLine;
    Cardinal FBeallasiIdo = 45;
    // The driver's keeping of unsent edits before this window took the device.
    bool FKeptUnsentEditsBefore = false;
    // The parameters the device's answers changed during the running batch.
    std::set<int> FDecoded;
    // The write protection the running password batch asks for, and whether the device refused the password.
    enum TPasswordAim { pa_None, pa_Protect, pa_Unprotect };
    TPasswordAim FPasswordAim = pa_None;
    bool FPasswordRefused = false;
    bool FBuildingWrite = false;

    // Controls.
    QTabWidget* FPages = nullptr;
    QPushButton* FApply = nullptr;
    QPushButton* FRefresh = nullptr;
    std::vector<QWidget*> FBound;
    QLabel* FWriteProtectState = nullptr;
    QPushButton* FSetProtect = nullptr;
    QPushButton* FClearProtect = nullptr;
    TMySpinEdit* FMeasured[3] = {};
    TMySpinEdit* FReal[3] = {};
    QLabel* FMeasuredUnit[3] = {};
    QLabel* FRealUnit[3] = {};
    QPushButton* FGetPoint[3] = {};
    QButtonGroup* FLengthUnitGroup = nullptr;
    QButtonGroup* FPointsGroup = nullptr;
    QCheckBox* FAutoSendDefault = nullptr;
    QCheckBox* FChangeUnits = nullptr;
    QCheckBox* FChangeDate = nullptr;
    QCheckBox* FAutoSendCalculated = nullptr;
    QTableWidget* FStatusHistory = nullptr;
    QTableWidget* FMeasureStatusHistory = nullptr;
    QCheckBox* FStatusHistoryAutoRefresh = nullptr;
    QCheckBox* FMeasureStatusHistoryAutoRefresh = nullptr;
    TCurrentOutTesztSettingsWButtonsFrame* FCurrentTest = nullptr;
    QAction* FPollingOn = nullptr;
    QAction* FPollingOff = nullptr;
    TMyComboBox* FLengthUnitCombo = nullptr;
    TMyEdit* FOptionalUnitName = nullptr;
    TMyEdit* FNomenclature = nullptr;
    TVMTList_Frame* FVMTList = nullptr;
    QLineEdit* FTag = nullptr;
    QLineEdit* FDescriptor = nullptr;
    QLineEdit* FMessage = nullptr;
    QDateEdit* FDate = nullptr;
    // Says that a text typed or pasted into the tag, descriptor or message was cut to what the device keeps.
    QLabel* FTextCut = nullptr;
    int FLastPage = 0;
};
