// The programming window of the maker's devices and the base of their family windows: on top of the profile
// layer it holds the device's parameter table (read and written parameter by parameter with the maker's
// commands), the linearisation table, the identity frame of the Basic mode, the device info box and the
// Special page (password, restart). It reads the device's status and settings when it is shown, writes
// through a guarded path (the device password, then the linearisation table's check, then the batches),
// turns the answers of parameter reads and writes into per-parameter results, and posts message 6027 to
// itself at the end of a parameter or settings batch for the family windows that keep a second model.
#pragma once

#include "progwindows/HARTGenericProfilePrgWindowForms.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class QGroupBox;
class TDevIDAndInfo_Frame;
class TDeviceInfoBox;
class THART_QelGeneric;
class TParamEventsLink;
class TParameterItem;
class TParameters_Frame;
class TSettingsFileLoadEdits;
class TVMT_Frame;
struct THART_QelGenericParamItem;

namespace Ui {
class THARTQelGenericPrgWForm;
}

// The wParam of message 6027: what the ended batch means for the values the window holds.
enum TPrgWinBatchEndedMeaning { pbe_NothingSaved = 0, pbe_ReadIsSavedState = 1, pbe_TransferredSaved = 2 };
// The lParam of message 6027: the download/upload marks are to be cleared.
inline constexpr LPARAM PrgWinBatchEndedClearMarks = 3;

class THARTQelGenericPrgWForm : public THARTGenericProfilePrgWForm
{
    Q_OBJECT

public:
    // AOwner: the device's maker driver; aParameterHolder: the device object's parameter list.
    THARTQelGenericPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr);
    ~THARTQelGenericPrgWForm() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;

    // ---- virtual operations of this layer, in their order
    // Reads every used parameter of the Normal and Information groups.
    virtual void ReadAllParameters();
    virtual void BeforeReadAllParameters() {}
    // Appends the read of the output information that the "Output and PV" page shows.
    void AddBatchTo_OutputInfoRead(THART_QelGeneric* driver);
    void AddBatchTo_SensorInfoReadAgain(THART_QelGeneric* driver);
    // Reads the ticked parameters, or all of them when none is ticked.
    virtual void RefreshAdvancedMode();
    virtual void BeforeRefreshAdvancedMode() {}
    // The linearisation table's check with its warning; false when the table cannot be written.
    virtual bool CheckVMTTableAndReport();
    // The values a linearisation pair's source may take on the device, in the table's input unit: false where the
    // window knows none.
    virtual bool VMTSourceLimits(double& /*Min*/, double& /*Max*/) const { return false; }
    virtual void ParameterItemUpdated(Byte index, const THART_QelGenericParamItem& item);
    virtual void UpdateDevIDWriteAccess(bool allowed);
    virtual void HwCodeParameterChanged(TParameterItem* item) {}
    virtual void UpdateParameterItem(Byte index);
    virtual void UpdateParameterItemsATError(Byte index, const QString& error);

    // ---- overrides of the lower layers
    void ReadDeviceSettingsAtShow() override;
    void UserSecurityLevelChanged(Byte aNewLevel) override;
    bool IsSettingsChanged() override;
    // An edited linearisation table not sent is named, and so is what "No" does with it.
    QString CloseQuestion() override;
    // The identity texts and then the parameters with an unsent edit, by their names in the list.
    QStringList UnsentEditNames() override;
    // The parameters' names as the parameter list gives them ("P39 - ..."), "Pnn" for one it does not hold.
    QStringList ParameterNames(const std::vector<Integer>& aNumbers) const;
    void MarkSettingsChanged() override;
    bool PrepareWrite() override;
    // The parameters marked for the write and the linearisation table when it goes with it.
    void DescribeWrite(std::vector<TOutcomeText>& Parts) const override;
    void SetVMTInputUnit(const QString& aUnitText, Byte aHARTUnitCode) override;
    void SetVMTOutputUnit(const QString& aUnitText, Byte aHARTUnitCode) override;
    void NetworkDeviceChangedPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                      TRetryErrorMode& RetryReSendMode) override;
    void NetworkDeviceErrorPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                    TRetryErrorMode& RetryReSendMode) override;
    void NetworkOneDeviceCMDError(const QString& ErrorMsg, Byte ErrorDevIndex,
                                  TRetryErrorMode& RetryReSendMode) override;
    void NetworkOneDeviceCMDEnd(bool ProgressEnd_EndError) override;
    void NetworkOneDeviceCMDEndCancel(Byte Dev_index_send_cmd, Byte dev_batch_count_num, Byte akt_bacth_index) override;
    void UpdateDeviceStatusPanelFromHART_ErrANDStat() override;
    void UpdateAddressingFields() override;
    // Also the versions the device gave before the window opened (the detection reads them): the info box shows
    // them as the parameter list does.
    void UpdateDeviceAllFields() override;
    void UpdateTagAndDateFields() override;
    void UpdateMessageFields() override;
    void UpdateAdvancedModeFields() override;
    void SaveSettingsToFile() override;
    void LoadSettingsFromFile() override;
    void MentesGombClick() override;
    void StartWrite() override;
    void WriteDeviceIDGombClick() override;
    // The parameters' unsent edits go back to the device's values, the linearisation table to the device's.
    void DropUnsentEdits() override;
    // Parameters a write of the window carries besides those of the device's list, by number with the value to
    // write: another view's values the user asked to write with the window's.
    virtual std::vector<std::pair<Integer, double>> ParametersWrittenAlong() const { return {}; }
    // Unsent edits a write of the window leaves out (a value the family's own model holds as not valid): they are
    // not sent and stay marked, to be corrected and sent later.
    virtual std::set<Integer> EditsLeftOutOfWrite() const { return {}; }

    // ---- operations
    THART_QelGeneric* QelDriver() const;
    // Every used, ticked parameter gets the download/upload mark.
    void MarkCheckedParametersForTransfer();
    // Values loaded from a file into the parameter list (settled by TSettingsFileLoadEdits): the pages show
    // them, and those that wait to be sent make the window's change, which the close asks about; when none is
    // left (the file took an edit back), the parameters leave the window nothing to send.
    void ParametersLoadedFromFile();
    // The marked parameters' values into the driver's table, checked there; the driver's other marks cleared.
    void CopyMarkedParametersToDriver();
    void WriteMarkedParameters();
    void ReadMarkedParameters();
    // A family frame's edit: the value into that digit of the parameter; a changed value marks it for
    // writing. Digit -1 does nothing.
    void ChangeParameterValueATDigit(Byte aParamNum, Integer aDigitNum, Single aNewValue);
    // The edit's value into the item: false when the item refuses it (its limits). A family whose frames edit
    // one digit of a whole may take more.
    virtual bool StoreEdit(TParameterItem* Item, Word Digit, Single Value);
    Integer HwCodeParameterIDNum() const { return FHwCodeParameterIDNum; }
    void SetHwCodeParameterIDNum(Integer Value);
    bool EnabledDevIDEdit() const { return FEnabledDevIDEdit; }
    void SetEnabledDevIDEdit(bool Value);
    // The driver's table entries of the parameters aFirst .. aFirst + aCount - 1 that exist there.
    void UpdateParameterItemsOfPage(Integer aFirst, Integer aCount, bool aFailed);
    // Asks for the device password when the device is locked; false when the user cancelled.
    bool AskDevicePasswordIfLocked();
    // The same, inside an act told on the outcome line: a cancelled prompt is its reason for not being done.
    bool PasswordGivenIfLocked();
    // Why an act of a locked device was not done when its password prompt was cancelled.
    static QString PasswordNotGivenReason();
    // An act not done because the password prompt was cancelled, told so on the outcome line.
    void TellPasswordNotGiven(TOutcomeText NotDone);
    // "Clear TOT1" once the user said Yes: the device password when locked, then the batch PrepareBatch builds, run
    // under Status, with its outcome told.
    void ClearTOT1WithOutcome(const std::function<bool()>& PrepareBatch, TSystemStatus Status);
    bool ParameterItemChanged() const { return FParameterItemChanged; }
    // An edit the user has not sent yet: a used, ticked parameter whose value changed since the device last
    // confirmed it (typed on a page, taken from a file).
    static bool HasUnsentEdit(const TParameterItem* Item);
    // The numbers of the parameters that carry an unsent edit.
    std::set<Integer> UnsentParameterEdits() const;
    // The parameters whose unsent edit the list could not take (a number beyond its limits, kept on a page to be
    // corrected): a read asks before it drops them, and one that did not ask for them leaves them as typed.
    virtual std::set<Integer> EditsTheListRefused() const { return {}; }
    // Edits of the window that "Refresh" replaces beside its parameters (a family's own tables): named in its
    // question as the fields are; Yes drops them and adds their read to the refresh's batch.
    virtual QStringList UnsentEditsRefreshReplaces() const { return {}; }
    virtual void DropEditsRefreshReplaces(THART_QelGeneric* /*Driver*/) {}
    // A universal answer of the output's range or damping (commands 15, 34 and 35): the parameters that hold
    // them in the list take the device's values, but an edit not sent yet.
    void UniversalOutputAnswered();
    bool VMTItemSettingsChanged() const { return FVMT_ItemSettingsChanged; }

    // ---- the layer's parts
    TDeviceInfoBox* DeviceInfoBox() const { return fDeviceInfoBox; }
    TParameters_Frame* Parameters_Frm() const { return FParameters_Frm; }
    TVMT_Frame* VMT_Frm() const { return FVMT_Frm; }
    TDevIDAndInfo_Frame* DevIDAndInfo_Frm() const { return FDevIDAndInfo_Frm; }
    QWidget* ParamtetersTabSheet() const { return FParamtetersTabSheet; }
    QWidget* VMTTabSheet() const { return FVMTTabSheet; }
    QWidget* SpecialTabSheet() const;
    // The Special page's "Device Restart" group (command 42): hidden here, shown by the family windows.
    QGroupBox* DeviceReset_GroupBox() const;
    QWidget* DeviceIdentificationTabSheet() const { return FDeviceIdentificationTabSheet; }

protected:
    void DoShow() override;
    // The outcome of the table page's "Get" and "Send", naming the table as the family's window does.
    enum TTableOutcome { toRead, toNotRead, toWritten, toNotWritten };
    virtual QString TableOutcomeText(TTableOutcome Outcome) const;
    // A device locked by its password takes a write of the window's own buttons only in its remote mode, entered
    // with the password the user gives: the write goes in a batch of its own between the entry and the exit.
    // Without the password nothing is sent.
    bool SendWriteCmd(const std::function<bool()>& Build) override;
    // The pages this layer adds and the Special page, in the language now chosen.
    void RetranslateTexts() override;
    // The Special page's buttons.
    void SpecialTabSheetShow();
    void DeviceRestartGombClick();
    void ChangePasswordGombClick();
    void ClearPasswordGombClick();
    // Runs a new password (0 clears it) through the driver's password batch; false when it did not start.
    bool WriteNewPassword(Word aNewPassword);
    // The parameter-changed flag goes once no parameter carries an unsent edit any more.
    void RefreshParameterItemChanged();
    // Every value that carries no unsent edit is taken as the device's saved state.
    void AcceptValuesButUnsentEdits();
    // The transfer marks are those of the unsent edits: each of them goes out with the next "Send", nothing
    // else does.
    void KeepUnsentEditsMarked();
    // The parameters the driver's table has checked: those its parameter read batch reads.
    std::vector<Integer> DriverCheckedParameters() const;
    // Starts the read the driver's batch holds, which reads aAsked. A read replaces what it reads, so when any
    // of them carries an unsent edit the user is asked first; No starts nothing and leaves the edits marked.
    // True when the read was started.
    bool StartParameterRead(TSystemStatus Status, const std::vector<Integer>& aAsked);
    // The device's answer to a read of one parameter. It replaces the window's value unless that value is an
    // unsent edit which the read was not asked for (a page read brings its neighbours along, an echo read its
    // info parameters): such an edit stays as typed, to go out with the next "Send".
    void ParameterReadAnswered(Byte index);
    // The names of what the user prepared, not written to the device and not a parameter edit, that a read of
    // aAsked would replace (the simulation's values): the read asks about them as about the unsent edits.
    virtual QStringList PreparedValuesTheReadReplaces(const std::vector<Integer>& /*aAsked*/) const { return {}; }
    // A read the user asked of those values themselves ("Read parameters" of the simulation): it replaces them
    // without a question, as that is what it is for; otherwise as StartParameterRead.
    bool StartReadOfPreparedValues(TSystemStatus Status, const std::vector<Integer>& aAsked);
    // Values the device answered to a write of its own command (the simulation's start or end, which hands back
    // what it took): the list shows them as the device holds them now, each but an unsent edit of the user's.
    void WriteAnswered(std::initializer_list<Byte> aNumbers);
    bool ReadingAtShow() const override { return FReadAtShowRunning; }
    // Whether a write of these parameters makes the device convert others (a change of its units): the window
    // then reads its values again once the write has ended.
    virtual bool WriteConvertsValues(const std::set<int>& /*Written*/) const { return false; }
    // The parameters the device converts with a written calculation system besides those of the Normal and
    // Information groups, marked in the driver for the read of the converted values.
    virtual void MarkConvertedParametersBesides(THART_QelGeneric* /*Driver*/) {}
    void ReadConvertedValues();
    // Once "Load default" has ended: every value the window shows is read from the device again (the output info
    // with them), but the user's unsent edits.
    void ReadValuesAfterDefaults();
    // Starts that read now when one is due; false when none is (or it cannot start).
    bool StartReadOfConvertedValues();
    // Marks in the driver every value the window shows (and, ConvertedToo, those a write of units converts) for a
    // read of the device's values, but the user's unsent edits; false when no read can start now.
    bool MarkDeviceValuesToReadBack(bool ConvertedToo);
    bool StartReadAfterWrite() override { return StartReadOfConvertedValues(); }
    // A device's answer of a parameter as the list holds it: a family whose list may hold values in a unit the
    // device does not hold yet (one chosen and not sent) gives it in that unit.
    virtual void EntryAsTheListHoldsIt(Byte /*index*/, THART_QelGenericParamItem& /*Entry*/) const {}
    // The name of a unit as the family's pages write it: the HART table's, or the family's own name of a code
    // that table does not know.
    virtual QString UnitNameOf(Byte Code) const;
    QString RangeUnitName(const THART_RdPVOutputInfo& Info) const override;
    // A value in unit Unit as a field shows it in unit Shown (a unit chosen and not sent yet): converted as the
    // device converts it, unchanged where either unit is not known or they are of different quantities.
    static double InShownUnit(double Value, Byte Unit, Byte Shown);
    // A field of three decimals showing parameter Number in unit Shown, as the device takes it: the device's own
    // value where the field still shows it, to its last digit; a typed one converted back into the device's unit.
    Single DeviceValueOfShown(Byte Number, double Value, Byte Shown) const;
    // A loaded file's values are in the list and not yet settled against what the window held (Edits): a family
    // whose file may bring another unit converts what the window held into it here, and gives the list's values
    // their units once the load is settled (FileUnitsSettled).
    virtual void FileValuesTaken(TSettingsFileLoadEdits& /*Edits*/) {}
    virtual void FileUnitsSettled() {}
    // A load from a file has ended, its bracket closed (Loaded: the file's values were taken), and its outcome is
    // told next: a family that keeps the values in a model of its own settles that model here, so that what the
    // settling changes belongs to the load and the load's outcome stays in view after it.
    virtual void FileLoadEnded(bool /*Loaded*/) {}

private:
    void ConnectFrames();
    // The damping field of "Output and PV" takes the range of the device's damping parameter, in seconds.
    void LimitDampingToItsParameter();
    // The polling address is one value in two places where the device keeps it as a parameter too: the address
    // typed in the identity field replaces the parameter's edit (a file's, a row's), and the address a file brings
    // or the parameter's row takes is the field's edit (a typed one is replaced). The newer edit is the one "Send"
    // writes and every page shows.
    void PollingAddressTyped(int aAddress);
    void AddressParameterShown();
    // The range and damping of "Output and PV" are the device's range and damping parameters written another way:
    // one value, sent once, as the user set it last. A number typed there drops the parameter's edit (a file's, a
    // row's, a page's); an edit of the parameter drops the number typed.
    void OutputFieldTyped(TPrgWinOutputField Field) override;
    void SharedParameterEdited(Integer aNumber);
    // The pair at Row (one-based) that a failed table check (Code) stopped at tells why in its status.
    void MarkPairThatDoesNotRise(int Code, int Row);
    // The address parameter written (the list's own "Send") ends the field's edit of the same address.
    void AddressParameterSent(const std::set<int>& Written);
    void ParametersFrameDefault(bool& SetDefaultValue);
    void ParametersFrameSend();
    // Get drops the table's unsent changes only when the user says so.
    bool ConfirmVMTGet();
    void VMTFrameGet();
    void VMTFrameSend();
    // The marks of every parameter and of the driver's table cleared; then every used parameter of the
    // Normal and Information groups marked and checked in the driver. True when any was marked.
    bool MarkNormalAndInfoParameters();
    // The parameters that carry the transfer mark, by number.
    std::vector<Integer> ParametersMarkedForTransfer() const;
    // Their names ("P05"), for the outcome line.
    QStringList MarkedParameterNames() const;
    // Marks these parameters for transfer again; with aOnlyThese every other mark is cleared.
    void RestoreTransferMarks(const std::vector<Integer>& aMarked, bool aOnlyThese);
    // After a failed PrepareWrite nothing of the abandoned write may stay behind for a later command: the
    // driver's batch and table marks go, and the list keeps the transfer marks it had before the write.
    void DropAbandonedWrite(const std::vector<Integer>& aMarkedBefore);
    // At every end of a batch: a write that ended before its last parameter marks the rows of those the device
    // did not confirm "Not written!", and a message names them; a parameter the device refused keeps its reason,
    // also where the write went on to its end.
    // TableNotWritten: the write carried the linearisation table, which the device does not keep.
    // Answers the names of what the device does not keep.
    QStringList EndParameterWrite(TSystemStatus Status, bool EndedEarly, bool TableNotWritten = false,
                                  const QStringList& IdentityParts = {});
    // The linearisation table's pairs say that the device does not keep them.
    void MarkTableNotWritten();
    void PostBatchEnded(TPrgWinBatchEndedMeaning Meaning);
    // "Refresh" is starting its read: the identity texts typed and not sent are asked about with the parameters,
    // and read anew from the device when the user drops them.
    bool FRefreshing = false;
    // The end of a parameter read other than the read at show: what it read is the device's saved state, the
    // unsent edits it did not read stay marked to be sent, the pages show the list.
    void EndOfRead(TSystemStatus Status, bool Completed);
    // The edited linearisation table's step of a write: checked, asked and added to the batch, or dropped.
    // False stops the write at once; Result false lets the other steps run and refuses the write after them.
    bool AddVMTToWrite(bool& Result);
    // The edited table the user chose not to send goes, as at "No" to the closing question: the rows shown are the
    // device's again, and nothing of it waits to be sent.
    void DropDeclinedVMT();
    void SetVMTUnit(bool aInput, const QString& aUnitText, Byte aHARTUnitCode);
    bool BasicModeShown() const { return ProfileModeOn() && BasicAdvancedMode(); }

    std::unique_ptr<Ui::THARTQelGenericPrgWForm> uiQel;
    TTranslatedTexts FQelTexts{"THARTQelGenericPrgWForm"};
    TDesignedTexts FSpecialTexts;
    TDeviceInfoBox* fDeviceInfoBox = nullptr;
    TParameters_Frame* FParameters_Frm = nullptr;
    TVMT_Frame* FVMT_Frm = nullptr;
    TDevIDAndInfo_Frame* FDevIDAndInfo_Frm = nullptr;
    QWidget* FParamtetersTabSheet = nullptr;
    QWidget* FVMTTabSheet = nullptr;
    QWidget* FDeviceIdentificationTabSheet = nullptr;
    TParamEventsLink* FHwCodeParameterLink = nullptr;
    TParameterItem* FHwCodeParameter = nullptr;
    Integer FHwCodeParameterIDNum = -1;
    bool FEnabledDevIDEdit = false;
    bool FParameterItemChanged = false;
    // Whether the user had ticked a parameter before an edit ticked it: a value put back to the device's gives
    // the tick back as it was.
    std::map<Integer, bool> FTickedBeforeEdit;
    bool FVMT_ItemSettingsChanged = false;
    // The running write carries the edited linearisation table.
    bool FVMTWriteQueued = false;
    // The write being prepared leaves the edited table out at the user's word: it stays an edit not sent.
    bool FVMTDeclined = false;
    // The read at show runs (whatever it reads); its end may close the window.
    bool FReadAtShowRunning = false;
    // The read under way was asked of the prepared values themselves: they are not asked about.
    bool FReadOfPreparedValues = false;
    // The running parameter read covers every parameter the window shows (not only the ticked ones).
    bool FReadingAllParameters = false;
    // "Refresh" of the Advanced view reads the ticked parameters through the list's "Get".
    bool FRefreshingAdvancedMode = false;
    // A write converted the device's values, which the window has not read yet.
    bool FConvertedValuesToRead = false;
    // "Load default" runs: once the device has taken it, every value the window shows is read again.
    bool FDefaultsLoading = false;
    // The read after "Load default" runs: it brings the output info too, and its end makes the values the device's.
    bool FReadingAfterDefaults = false;
    // The parameters the running read was started for (their unsent edits were given up for it), and those
    // whose values its answers have brought so far.
    std::set<Integer> FReadAsked;
    std::set<Integer> FReadAnswered;
};
