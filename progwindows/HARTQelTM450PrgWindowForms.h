// The programming window of the TM450: the profile layer's window with the TM450's measure-configuration,
// outputs and measure-optimising frames on its Basic pages and a "Special" page for the write protection,
// the automatic probe-length search, the parameter reset, the oscilloscope and the service settings. It
// (and the application frame for the calculation system and length unit) reads the start information when
// it is shown, writes the ticked settings with the TM450 driver's batch
// (a write-protected device gets no write: the unlock question comes instead), and takes the answers its
// device object routes to it by command (ITM450ProgWindowUpdates).
//
// The oscilloscope window belongs to the recording windows: the window opens it through
// TM450OscilloscopeWindowOpener, which the program sets when it has one. The service entry opens the TM450
// service window modally; when the service window changed the device's settings, all of them are read again.
#pragma once

#include "drivers/DevQelTM450.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"

#include <functional>
#include <memory>

class QCheckBox;
class TApplication_Frame_TM450;
class TStringHolder;
class QGroupBox;
class QLabel;
class QPushButton;
class THART_QelTM450;
class TMeasureConfigFrame_TM450;
class TMeasureOptimalizeFrame_TM450;
class TMultiStringHolder;
class TMySpinEdit;
class TOutputsFrame_TM450;
class TParameterItems;
class TTimerProgressForm;
class TVMTOnOffWithRightPanel;
enum TThreholdGombType : int;

// Opens (or brings up) the oscilloscope window of the programming window's device; null: there is none.
extern std::function<void(QWidget* ProgWindow, TDev_HartGeneric* Device)> TM450OscilloscopeWindowOpener;

class THARTQelTM450PrgWForm : public THARTGenericProfilePrgWForm, public ITM450ProgWindowUpdates
{
    Q_OBJECT

public:
    THARTQelTM450PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr);
    ~THARTQelTM450PrgWForm() override;

    void AfterConstruction() override;

    // ---- the window layers' operations
    void ReadDeviceSettingsAtShow() override;
    void UserSecurityLevelChanged(Byte aNewLevel) override;
    bool IsSettingsChanged() override;
    void MarkSettingsChanged() override;
    bool PrepareWrite() override;
    void NetworkDeviceChangedPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                      TRetryErrorMode& RetryReSendMode) override;
    void NetworkDeviceErrorPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                    TRetryErrorMode& RetryReSendMode) override;
    void NetworkOneDeviceCMDEnd(bool ProgressEnd_EndError) override;
    void UpdateDeviceAllFields() override;
    void UpdateBasicModeFields() override;
    void UpdateAdvancedModeFields() override;
    // Parameter files through the TM450 parameter editor.
    void SaveSettingsToFile() override;
    void LoadSettingsFromFile() override;

    // ---- ITM450ProgWindowUpdates
    void UpdateOutputinfoCMD015() override;
    void UpdateTransVarInfoCMD054() override;
    void UpdateCustomerParamters() override;
    void UpdateCustomerParamtersPairs(Byte Pair) override;
    void UpdateVMTItemNumberFields() override {}
    void UpdateDynamicMagnitudesGainsFields() override;
    void UpdateIdentificationFields(Byte Transaction) override {}
    void UpdateNonFloatServiceItemsFields() override {}
    void UpdateFactoryPairs(Byte Pair) override {}

    // "Active" with Clear enabled, or "Not Active" with Set enabled.
    void UpdateWriteProtectionFields();
    // False for a write-protected device, after the unlock question (and the password) was offered.
    bool ConfirmWriteAccess();
    // The driver's all-settings read.
    void ReadAllSettings();
    // The largest 20 mA value: the tank height, or in the volume modes the last table output when higher.
    Single MaxValueFor20mA() const;

    // ---- the Special page's commands
    // The linearisation page: an edit of the table, its Get and Send.
    void VMTTableEdited();
    bool CheckVMTTableBeforeSend();
    void VMTGetButtonClick();
    void VMTSendButtonClick();
    void SetUserPasswordGombClick();
    void ClearUserPasswordGombClick();
    void OperatingModeModifyGombClick();
    void InputDistanceSearchGombClick();
    void SearchProbeLengthAutoGombClick();
    void AutoProbeLengthSaveGombClick();
    void ResetSelectedParametersGombClick();
    void ModifyServiceSettingsGombClick();
    void ShowOscilloscopeWindowGombClick();
    void ThresholdSaveGomb(TThreholdGombType& State);

    // ---- parts, for tests
    TApplication_Frame_TM450* ApplicationFrame() const { return FApplicationFrm; }
    TOutputsFrame_TM450* OutputsFrame() const { return FOutputsFrm; }
    TMeasureConfigFrame_TM450* MeasureConfigFrame() const { return FMeasureConfigFrm; }
    TMeasureOptimalizeFrame_TM450* MeasureOptimalizeFrame() const { return FMeasureOptimalizeFrm; }
    TVMTOnOffWithRightPanel* VMTFrame() const { return FVMTFrm; }
    QLabel* WriteProtectStatusText() const { return FWriteProtectStatus; }
    QPushButton* ClearUserPasswordGomb() const { return FClearPasswordGomb; }
    QPushButton* SetUserPasswordGomb() const { return FSetPasswordGomb; }
    TMySpinEdit* ProbeLengthAutoCalc_SpinEdit() const { return FProbeLengthSpin; }
    QPushButton* AutoProbeLengthSaveGomb() const { return FProbeLengthSaveGomb; }
    QCheckBox* ResetUserParametersCheckBox() const { return FResetUser; }
    QCheckBox* ResetFactoryParametersCheckBox() const { return FResetFactory; }
    QCheckBox* AutoRefreshCheckBox() const { return FAutoRefresh; }
    QGroupBox* ServiceSettingsGroupBox() const { return FServiceGroup; }
    TTimerProgressForm* ProbeLengthAutoSearchProgressForm() const { return FProbeLengthAutoSearchProgressForm; }
    bool ResetParametersRunning() const { return FResetParameters; }

private:
    THART_QelTM450* TM450Driver() const;
    // The device object of the window's device, through the network.
    TDev_HartGeneric* WindowDevice() const;
    TParameterItems* Items() const;
    Single P(int Number) const;
    void ChangeParam(Byte Number, Word Digit, Single Value);
    void Refresh20mAMax();
    // The length unit's text on every unit label and frame.
    void SpreadUnitText(const QString& Unit);
    // One command of the driver as a batch of its own.
    void RunOneCommand(std::function<bool()> Command, TSystemStatus Status);
    void ProbeLengthSearchStarted();
    bool AnswerIsClean() const;

    TApplication_Frame_TM450* FApplicationFrm = nullptr;
    TOutputsFrame_TM450* FOutputsFrm = nullptr;
    TMeasureConfigFrame_TM450* FMeasureConfigFrm = nullptr;
    TMeasureOptimalizeFrame_TM450* FMeasureOptimalizeFrm = nullptr;
    TVMTOnOffWithRightPanel* FVMTFrm = nullptr;
    std::unique_ptr<TMultiStringHolder> FMeasureModAndME;
    std::unique_ptr<TMultiStringHolder> FMERAndME;
    TStringHolder* FOperatingMode = nullptr;
    QLabel* FWriteProtectStatus = nullptr;
    QPushButton* FClearPasswordGomb = nullptr;
    QPushButton* FSetPasswordGomb = nullptr;
    TMySpinEdit* FProbeLengthSpin = nullptr;
    QPushButton* FProbeLengthSearchGomb = nullptr;
    QPushButton* FProbeLengthSaveGomb = nullptr;
    QCheckBox* FResetUser = nullptr;
    QCheckBox* FResetFactory = nullptr;
    QCheckBox* FAutoRefresh = nullptr;
    QPushButton* FResetGomb = nullptr;
    QGroupBox* FServiceGroup = nullptr;
    QPushButton* FServiceGomb = nullptr;
    QPushButton* FOscilloscopeGomb = nullptr;
    TTimerProgressForm* FProbeLengthAutoSearchProgressForm = nullptr;
    bool FChangedEventTemporarilyDisabled = false;
    bool FResetParameters = false;
    bool FVMT_Torolni_FileLoad = false;
    bool FOperatingModeUnlocked = false;
};

// The customer's edition: the same window under the customer's caption.
class THARTQelTM450QJPrgWindowForm : public THARTQelTM450PrgWForm
{
    Q_OBJECT

public:
    THARTQelTM450QJPrgWindowForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr);
};
