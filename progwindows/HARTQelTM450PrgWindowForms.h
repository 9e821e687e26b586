// The programming window of the TM450: the profile layer's window with the TM450's measure-configuration,
// outputs and measure-optimising frames on its Basic pages and a "Special" page for the write protection,
// the automatic probe-length search, the parameter reset, the oscilloscope and the service settings. It
// (and the application frame for the calculation system and length unit) reads the start information when
// it is shown, writes the ticked settings with the TM450 driver's batch
// (a write-protected device gets no write: the unlock question comes instead), and takes the answers its
// device object routes to it by command (ITM450ProgWindowUpdates). A setting the user edited stays as edited,
// and marked to be sent, through everything that does not write it (the write protection, a reset and the read
// after it, the service window, a command of the Special page); only a write that carries it, or a read the
// user gave it up for, replaces it. "Send" names as written only what the device confirmed.
//
// The oscilloscope window is the window's own, made on the first "Oscilloscope": its "Refresh" reads the
// oscilloscope picture into the driver's holder, which it draws, and its threshold "Save" writes the threshold
// like the threshold button of the measure-optimising page, after which the picture is read again.
// The service entry opens the TM450 service window modally; when the service window changed the device's
// settings, all of them are read again.
#pragma once

#include "drivers/DevQelTM450.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QCheckBox;
class QComboBox;
class TApplication_Frame_TM450;
class TDevIDAndInfo_Frame;
class TDeviceInfoBox;
class TOscilloscopeForm;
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
class TVMTHolder;
class TVMTList_Frame_TM450;
enum TThreholdGombType : int;

class THARTQelTM450PrgWForm : public THARTGenericProfilePrgWForm, public ITM450ProgWindowUpdates
{
    Q_OBJECT

public:
    THARTQelTM450PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr);
    ~THARTQelTM450PrgWForm() override;

    void AfterConstruction() override;
    // The driver gives the device's answers into the list as they come again.
    void BeforeDestruction() override;

    // ---- the window layers' operations
    void ReadDeviceSettingsAtShow() override;
    void UserSecurityLevelChanged(Byte aNewLevel) override;
    bool IsSettingsChanged() override;
    void MarkSettingsChanged() override;
    bool PrepareWrite() override;
    // The parameters marked for the write and the table when it goes with it (or is deleted).
    void DescribeWrite(std::vector<TOutcomeText>& Parts) const override;
    void NetworkDeviceChangedPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                      TRetryErrorMode& RetryReSendMode) override;
    void NetworkDeviceErrorPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                    TRetryErrorMode& RetryReSendMode) override;
    void NetworkOneDeviceCMDEnd(bool ProgressEnd_EndError) override;
    void NetworkOneDeviceCMDEndCancel(Byte Dev_index_send_cmd, Byte dev_batch_count_num, Byte akt_bacth_index) override;
    void NetworkOneDeviceCMDError(const QString& ErrorMsg, Byte ErrorDevIndex,
                                  TRetryErrorMode& RetryReSendMode) override;
    void UpdateDeviceStatusPanelFromHART_ErrANDStat() override;
    void UpdateAddressingFields() override;
    void UpdateTagAndDateFields() override;
    void UpdateMessageFields() override;
    void UpdateDeviceAllFields() override;
    void UpdateBasicModeFields() override;
    void UpdateAdvancedModeFields() override;
    // The parameters' unsent edits, and the lengths a unit choice converted along, go back to the device's values,
    // the level/volume table to the device's.
    void DropUnsentEdits() override;
    // Besides the identity fields: the parameters with an unsent edit (UnsentParameterNames).
    QStringList UnsentEditNames() override;
    // The parameters with an unsent edit, by their names in the list, and the linearisation table, named as such
    // where it is edited (not by the parameters that mark it).
    QStringList UnsentParameterNames() const;
    // Parameter files through the TM450 parameter editor.
    void SaveSettingsToFile() override;
    void LoadSettingsFromFile() override;

    // ---- ITM450ProgWindowUpdates
    void UpdateOutputinfoCMD015() override;
    void UpdateTransVarInfoCMD054() override;
    void UpdateCustomerParamters() override;
    void UpdateCustomerParamtersPairs(Byte Pair) override;
    // The count of the table's points answered: the linearisation switch follows the device's parameter 20.
    void UpdateVMTItemNumberFields() override;
    void UpdateDynamicMagnitudesGainsFields() override;
    void UpdateIdentificationFields(Byte Transaction) override;
    void UpdateNonFloatServiceItemsFields() override;
    void UpdateFactoryPairs(Byte Pair) override {}

    // "Active" with Clear enabled, or "Not Active" with Set enabled.
    void UpdateWriteProtectionFields();
    // False for a write-protected device, after the unlock question (and the password) was offered.
    bool ConfirmWriteAccess();
    // The driver's all-settings read; the unsent edits stay. False when it did not start.
    bool ReadAllSettings();
    // The all-settings read the user asks for: it replaces every setting the window shows, so unsent changes
    // are dropped only when the user says so.
    void RefreshAllSettings();
    // The unsent edits, which every answer leaves where they are: the parameters the driver keeps (their values,
    // texts and marks) and the table while it is kept. The service window, which works on the same list, takes
    // them out of it while it is open; they come back when it closes.
    struct TUnsentEdit
    {
        int Number = 0;
        Single Value = 0;
        QString Text;
        bool Checked = false;
        bool ValueChanged = false;
    };
    std::vector<TUnsentEdit> TakeUnsentEdits() const;
    void PutBackUnsentEdits(const std::vector<TUnsentEdit>& Edits, TVMTHolder* Table);
    // The largest 20 mA value: the tank height, or in the volume modes the last table output when higher.
    Single MaxValueFor20mA() const;

    // The Basic/Advanced switch: filling the pages on the way counts as no change.
    void SwitchBasicAdvancedMode();
    // At the end of a write: the parameters it brought into the device (Written of those it Carried, and, when
    // it Completed, those marked for it that it carries otherwise) and every one not edited are the device's; an
    // edit it did not carry, or that the device did not confirm, stays ticked. A write of no parameter
    // (ParameterWrite false) takes no edit.
    void TakeWrittenAsTheDevices(bool ParameterWrite, const std::set<int>& Carried, const std::set<int>& Written,
                                 bool Completed = true);
    // The parameters marked for the write being prepared that no request of it carries and that do not go with
    // the table: the device has no write for them (a file brought them), so they stay unsent and the outcome
    // says so. Their names.
    QStringList MarkedWithoutAWrite() const;
    // The outcome's words for them beside what was written: "parameter P41 not written: the device has no write
    // for it".
    static QString WithoutAWriteText(const QStringList& Names);

    // ---- the Special page's commands
    // The linearisation page: an edit of the table, its Get and Send (all pairs or the selected ones), and
    // Del All, refused while a volume mode uses the table.
    void VMTTableEdited();
    bool CheckVMTTableBeforeSend();
    void VMTGetButtonClick(bool OnlySelected = false);
    // Whether the table's write started.
    bool VMTSendButtonClick(bool OnlySelected = false);
    void VMTDelAllButtonClick(bool& DelEnabled);
    void SetUserPasswordGombClick();
    void ClearUserPasswordGombClick();
    void OperatingModeModifyGombClick();
    void InputDistanceSearchGombClick();
    void SearchProbeLengthAutoGombClick();
    void AutoProbeLengthSaveGombClick();
    // The probe length found or saved, in the length unit the pages show now.
    void ShowProbeLengthFound(bool Anew = false);
    // The probe length's field as it shows, with its unit ("5.480 m").
    QString ProbeLengthShownText() const;
    void ResetSelectedParametersGombClick();
    void ModifyServiceSettingsGombClick();
    void ShowOscilloscopeWindowGombClick();
    void ThresholdSaveGomb(TThreholdGombType& State);
    // The threshold's editing given up: the threshold parameter is as it was when "Modify" opened it (its value
    // and marks), and "Send" follows what is left to send.
    void ThresholdEditCancelled();
    // The oscilloscope window's requests: new data with that gain, and its threshold button.
    void OscilloscopeRefreshRequest(Byte AskedGain);
    void OscilloscopeThresholdRequest(Byte& State);
    // What the oscilloscope's line tells of its threshold "Save" of Value mV, in this window and in the service
    // window: written (where to), or not (the reason follows).
    static QString ThresholdSavedText(int Value);
    static QString ThresholdNotSavedText(int Value);
    // Why a threshold was not sent: the device takes none outside its range.
    static QString ThresholdOutOfRangeReason();
    // What the oscilloscope and this window's line tell of a picture the device did not give (the reason follows).
    static QString PictureNotReadText();
    // The oscilloscope's read has ended: a failure is told (Reason, the engine's, follows) and the window is usable.
    void OscilloscopeReadEnded(bool Failed, QString Reason);

    // ---- parts, for tests
    TApplication_Frame_TM450* ApplicationFrame() const { return FApplicationFrm; }
    TOutputsFrame_TM450* OutputsFrame() const { return FOutputsFrm; }
    TMeasureConfigFrame_TM450* MeasureConfigFrame() const { return FMeasureConfigFrm; }
    TMeasureOptimalizeFrame_TM450* MeasureOptimalizeFrame() const { return FMeasureOptimalizeFrm; }
    TVMTList_Frame_TM450* VMTFrame() const { return FVMTFrm; }
    TDevIDAndInfo_Frame* DevIDAndInfo_Frm() const { return FDevIDAndInfo_Frm; }
    TDeviceInfoBox* DeviceInfoBox() const { return FDeviceInfoBox; }
    QLabel* VersionNumberText() const { return FVersionText; }
    QLabel* SerialNumberText() const { return FSerialText; }
    QLabel* NomenclatureNumberText() const { return FNomenclatureText; }
    QLabel* ChecksumText() const { return FChecksumText; }
    QComboBox* ProbeType_ComboBox() const { return FProbeType; }
    QPushButton* ShowOscilloscopeWindowGomb() const { return FOscilloscopeGomb; }
    TOscilloscopeForm* OscilloscopeDiagram() const { return FOscilloscopeDiagram; }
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

protected:
    // The fields of parameters never read show "-", their lists no line.
    void ShowFieldsNotRead();
    // The unit of the 4 and 20 mA assignments was never read: the output's mode, or the unit of the quantity it
    // gives (the volume unit, or the calculation system's engineering unit).
    bool AssignmentUnitNotRead() const;
    // The 4 and 20 mA assignments show "-" where their number or its unit was never read.
    void ShowAssignmentsNotRead();
    // The customer's edition's measuring-mode table (no "litre" among the imperial units); before
    // AfterConstruction hands the table to the frames.
    void UseCustomerMeasureModeTable();
    // The page titles, the Special page, the write protection state shown and the tables the frames fill their
    // lists from (a list filled anew after the switch offers its items in the new language), in the language now
    // chosen.
    void RetranslateTexts() override;
    // Escape in the threshold being edited gives that editing up and leaves the window open; Enter there saves it,
    // as its "Save" does.
    void KeyDown(int& Key, TShiftState Shift) override;

private:
    // The write protection a password batch is for, and what it ended with: the outcome line's text
    // is made from it (again at a language switch).
    enum TProtectionAim { pa_None, pa_Protect, pa_Unprotect };
    struct TProtectionOutcome
    {
        TProtectionAim Aim = pa_None;
        // The device refused the password, or answered without taking the state asked for.
        bool Refused = false;
    };

    THART_QelTM450* TM450Driver() const;
    // The device object of the window's device, through the network.
    TDev_HartGeneric* WindowDevice() const;
    TParameterItems* Items() const;
    Single P(int Number) const;
    // The generic rule of a frame edit: stored at the digit, ticked, settings changed; false when refused.
    bool ChangeParam(Byte Number, Word Digit, Single Value);
    // The polling address is the identity field's and the address parameter's (P19) value at once: the address
    // typed replaces the parameter's edit (a file's), and the address a file brings is the field's edit (a typed
    // one replaced).
    void PollingAddressTyped(int aAddress);
    void AddressParameterShown();
    void Refresh20mAMax();
    // The linearisation switch from parameter 20.
    void ShowDeviceLinearisation();
    // The length unit's text on every unit label and frame.
    void SpreadUnitText(const QString& Unit);
    // One command of the driver as a batch of its own. The parameters Carries are what the command writes:
    // its answer replaces them, edits or not, while every other unsent edit stays.
    void RunOneCommand(std::function<bool()> Command, TSystemStatus Status, std::initializer_list<int> Carries = {});
    // Sends Password with the set/reset password batch, for the write protection Outcome asks for; Outcome then
    // records how it ended.
    void StartPasswordBatch(const QString& Password, std::shared_ptr<TProtectionOutcome> Outcome);
    // The device reports the write protection the running password batch asks for (true when none runs).
    bool ProtectionAsAsked() const;
    // "Set write protect" and "Clear write protect": the password dialog, then the batch; the outcome line tells
    // the write protection the device reports after it.
    void ChangeWriteProtection(TProtectionAim Aim);
    void ProbeLengthSearchStarted();
    bool AnswerIsClean() const;
    // The final assembly number's read (command 16) appended to the batch being built.
    void AddFinalAssemblyNumberRead();
    Integer GeneratorMode() const;
    // Frame edits and the coupling of units and modes between the frames.
    void ApplicationFrameChange(Byte Number, Word Digit, Single Value);
    void ApplyApplicationFrameChange(Byte Number, Word Digit, Single Value);
    // After a change of the length unit the parameter list names (MillimetresBefore in one unit before it): the
    // lengths of the list, the table and the pages in the new unit.
    void ShowLengthsInUnitChosen(double MillimetresBefore);
    // Units chosen away and back to those the device holds (by the unit codes the last read brought) are no edit:
    // nothing of them is left to send.
    void DropUnitsBackAtTheDevices();
    void OutputsFrameChange(Byte Number, Word Digit, Single Value);
    void CalculationSystemChanged(bool Metric);
    void EngineeringUnitChanged(const QString& Unit);
    // The linearisation table's output unit: the text of the volume unit at Index of the chosen system's list and
    // the code the device gives it.
    void SetVMTVolumeUnit(const QString& Unit, Integer Index);
    void ApplicationVolumeUnitChanged(const QString& Unit, Integer Index);
    void OutputsVolumeUnitChanged(const QString& Unit, Integer Index);
    void GeneratorModeChanged(Integer Mode);
    void SelectVMTPage();
    void ParameterTransferred(int Number);
    // Step 4 of a write: the table was edited outside the volume modes. False stops the write.
    bool AskChangedTableNotInUse(bool& TableWrite, bool& TableClear, bool& TableKept);
    bool AskEmptiedTable(bool& TableClear);
    // The edited table the user chose not to send goes, as at "No" to the closing question: the device's table is
    // shown again, and nothing of it waits to be sent.
    void DropDeclinedTable();
    // The table write of the linearisation page's Send, with the volume unit before it when it matters.
    void AddVMTWriteSteps(bool OnlySelected);

    TApplication_Frame_TM450* FApplicationFrm = nullptr;
    TOutputsFrame_TM450* FOutputsFrm = nullptr;
    TMeasureConfigFrame_TM450* FMeasureConfigFrm = nullptr;
    TMeasureOptimalizeFrame_TM450* FMeasureOptimalizeFrm = nullptr;
    TVMTList_Frame_TM450* FVMTFrm = nullptr;
    TDevIDAndInfo_Frame* FDevIDAndInfo_Frm = nullptr;
    TDeviceInfoBox* FDeviceInfoBox = nullptr;
    QLabel* FVersionText = nullptr;
    QLabel* FSerialText = nullptr;
    QLabel* FNomenclatureText = nullptr;
    QLabel* FChecksumText = nullptr;
    QComboBox* FProbeType = nullptr;
    TOscilloscopeForm* FOscilloscopeDiagram = nullptr;
    std::unique_ptr<TMultiStringHolder> FMeasureModAndME;
    std::unique_ptr<TMultiStringHolder> FMERAndME;
    // The measuring-mode table is the customer's edition's.
    bool FCustomerMeasureModes = false;
    TStringHolder* FOperatingMode = nullptr;
    QLabel* FWriteProtectStatus = nullptr;
    QPushButton* FClearPasswordGomb = nullptr;
    QPushButton* FSetPasswordGomb = nullptr;
    TMySpinEdit* FProbeLengthSpin = nullptr;
    // The probe length the field shows (found, or saved), in millimetres: shown again in each length unit the pages
    // take, so that its number is never one of another unit.
    std::optional<double> FProbeLengthShownMm;
    // The list's length unit it was last shown in: only another unit shows it anew, over nothing being typed.
    Byte FProbeLengthShownUnit = 0;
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
    // The write PrepareWrite put together writes the table / deletes the device's table.
    bool FWriteCarriesTable = false;
    // The write being prepared leaves the edited table out at the user's word: it stays an edit not sent.
    bool FWriteKeepsTableUnsent = false;
    bool FWriteClearsTable = false;
    bool FOperatingModeUnlocked = false;
    bool FOsciloFormThresholModifyVolt = false;
    // The threshold parameter as it was when "Modify" opened the threshold for editing.
    std::optional<TUnsentEdit> FThresholdBeforeModify;
    // While the oscilloscope's "Save" writes the threshold, until its command ends: the threshold the device held
    // before.
    std::optional<Single> FThresholdWriteBefore;
    // The threshold write has ended (Failed: not taken): a threshold the device did not take gives way to the
    // device's in the list, the pages and the oscilloscope's field.
    // Writes the threshold the list holds (pair 3) as one command; Before is the device's, put back when the
    // write does not go out or is not taken (EndThresholdWrite).
    void StartThresholdWrite(Single Before);
    void EndThresholdWrite(bool Failed);
    // The running batch reads the oscilloscope's picture; the reason the device gave for ending it early.
    bool FOscilloscopeReading = false;
    QString FOscilloscopeReadError;
    // The running read replaces the edits the user gave up for it.
    bool FReadDropsEdits = false;
    // The running password batch's.
    std::shared_ptr<TProtectionOutcome> FProtection;
    // The damping the device took instead of the one a "Send" wrote (it cannot hold that one), for its outcome.
    std::shared_ptr<std::optional<Single>> FDampingTaken;
    TTranslatedTexts FTM450Texts{"THARTQelTM450PrgWForm"};
};

// The customer's edition: the same window under the customer's caption.
class THARTQelTM450QJPrgWindowForm : public THARTQelTM450PrgWForm
{
    Q_OBJECT

public:
    THARTQelTM450QJPrgWindowForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr);
};
