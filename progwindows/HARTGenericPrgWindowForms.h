// The programming window of a HART device and the base of every programming window: a navigation tree over
// a page control whose tabs are hidden, the universal identity of the device (polling address, final
// assembly number, tag, descriptor, date, message, long tag), its PV sensor and output information, range,
// damping and loop-current trim, a status bar, change tracking of the identity fields, the "Send" write path,
// and the handling of the network engine's single-device batches under the progress window.
//
// The window's owner is the device's driver; it reaches the network engine through the driver's owner and
// the transport through the network. While it shows it holds the network's programming-window and
// single-device batch events and the transport's state and message events; it gives them up when it is
// freed. Family windows derive from it and override its virtual operations.
#pragma once

class QWindow;

#include "drivers/DevGeneric.h"
#include "hart/BaseHARTNetwork.h"
#include "platform/ui/Forms.h"
#include "progwindows/DevIDInfo_frameU.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QEventLoop;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TDeviceHozzaferesForm;
class THART_Generic;
class TParameterHolder;

// The property of a part of a programming window whose values are no settings "Send" writes: a button of its own
// writes them (the simulation's), so a number typed there does not offer "Send".
inline constexpr const char* WrittenByItsOwnButton = "WrittenByItsOwnButton";

namespace Ui {
class THARTGenericPrgWForm;
}

// Messages a programming window posts to itself: the network's automatic repetition has ended, and (the
// maker's layer) a read or write batch has ended.
inline constexpr Cardinal WM_PRGWIN_AUTOREPEAT_ENDED = 6026;
inline constexpr Cardinal WM_PRGWIN_BATCH_ENDED = 6027;

// What is read when the window is shown.
enum TDwnlSetATFormShow { t_dwnl_status, t_dwnl_pr_settings, t_dwnl_exit_when_not_succesfull };

using TDownloadSettingsFormShow = TSet<TDwnlSetATFormShow>;

// The numbers of the "Output and PV" page that the user types and writes.
enum TPrgWinOutputField { pof_UpperRange, pof_LowerRange, pof_Damping };

// The identity field groups whose changes wait for "Send".
enum TPrgWinIdentityField {
    pwf_PollingAddress,
    pwf_FinalAssemblyNumber,
    pwf_Tag,
    pwf_Descriptor,
    pwf_Date,
    pwf_Message,
    pwf_Count
};

// The status-bar panels.
enum TPrgWinStatusPanel {
    psp_PortMessage,
    psp_TransportState,
    psp_DeviceStatus,
    psp_AutoUpdate,
    psp_UserLevel,
    psp_Count
};

class THARTGenericPrgWForm : public TForm, public IDevProgWindow
{
    Q_OBJECT

public:
    // AOwner: the device's driver; aParameterHolder: the device's parameter list (not owned, may be null).
    THARTGenericPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent = nullptr);
    ~THARTGenericPrgWForm() override;

    // The part of construction that runs virtual operations: the navigation tree and "Send".
    void AfterConstruction() override;
    void BeforeDestruction() override;

    // ---- IDevWindow
    void ShowWindow() override { Show(); }
    void CloseWindow() override { Close(); }
    bool IsShowing() const override { return isVisible(); }
    void FreeWindow() override { ::Free(this); }

    // ---- IDevProgWindow
    void SetUserSecurityLevel(Byte Value) override;
    Byte GetUserSecurityLevel() const override { return FUserSecurityLevel; }
    Byte UserSecurityLevel() const { return FUserSecurityLevel; }
    // Stores the index, fills every field, clears the changed state and shows the window modally.
    Integer ShowDeviceProgWindow(Byte dev_index) override;
    void SetModalResult(Integer Value) override { TCustomForm::SetModalResult(Value); }
    void UpdateDeviceStatusPanelFromHART_ErrANDStat() override;
    void UpdateMessageFields() override;
    void UpdateTagAndDateFields() override;
    void UpdateSensorInfoFields() override;
    void UpdateOutputAndPVFields() override;
    void UpdateCalibrationFields() override;

    // ---- virtual operations of the programming windows, in their order
    virtual void OffLineModeChanged(bool aNewMode) {}
    // Empties the driver's batch list; the maker's layer starts its read here.
    virtual void ReadDeviceSettingsAtShow();
    virtual void BeforeReadAtShow() {}
    // Status-bar panel 4.
    virtual void UserSecurityLevelChanged(Byte aNewLevel);
    virtual bool IsSettingsChanged();
    // Edits not sent that the device object holds beyond this window's fields, which every window of the device
    // shows and may send (another window made them before this one opened): "Send" stays on while they last.
    virtual bool HeldEditsUnsent() const { return false; }
    // Unless fields are being filled: the changed state set and shown.
    virtual void MarkSettingsChanged();
    // "Send" enabled while changed.
    virtual void ShowSettingsChangedState(bool Changed);
    // The confirmation and the identity write batches; false when nothing is to be written. A layer that
    // refuses the write says why with RefuseOutcome, for the outcome line of "Send".
    virtual bool PrepareWrite();
    // Runs the driver's batch list as a single-device batch.
    virtual void StartWrite();
    virtual void SetVMTInputUnit(const QString& aUnitText, Byte aHARTUnitCode) {}
    virtual void SetVMTOutputUnit(const QString& aUnitText, Byte aHARTUnitCode) {}
    // A batch step answered without error / with an error.
    virtual void NetworkDeviceChangedPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                              TRetryErrorMode& RetryReSendMode);
    virtual void NetworkDeviceErrorPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                            TRetryErrorMode& RetryReSendMode)
    {
    }
    virtual void NetworkOneDeviceCMDStart(Byte Dev_index_send_cmd, Byte dev_batch_count_num,
                                          TSystemStatus SystemStatus);
    virtual void NetworkOneDeviceCMDEnd(bool ProgressEnd_EndError);
    virtual void NetworkOneDeviceCMDEndCancel(Byte Dev_index_send_cmd, Byte dev_batch_count_num, Byte akt_bacth_index);
    virtual void NetworkOneDeviceCMDError(const QString& ErrorMsg, Byte ErrorDevIndex,
                                          TRetryErrorMode& RetryReSendMode);
    virtual void UpdateAddressingFields();
    // Every page, in a fixed order.
    virtual void UpdateDeviceAllFields();

    // ---- properties
    THART_Generic* Driver() const;
    // The driver's network engine; null without one.
    TBaseHARTNetwork* Network() const;
    TParameterHolder* ParameterHolder() const { return FParameterHolder; }
    void SetParameterHolder(TParameterHolder* Value) { FParameterHolder = Value; }
    const QString& DeviceStatusPanelStr() const { return FDeviceStatusPanelStr; }
    void SetDeviceStatusPanelStr(const QString& Value);
    Byte DevIndex() const { return FDeviceSAddressIndex; }
    bool AblakTiltva() const { return FAblakTiltva; }
    // True disables the window; false enables it and gives it the focus when it was disabled.
    void SetAblakTiltva(bool Value);
    bool RootElemTabSheetOn() const { return FRootElemTabSheetOn; }
    void SetRootElemTabSheetOn(bool Value);
    TDownloadSettingsFormShow DownloadSettingATFormShow() const { return FAutoDownloadDeviceSettingsATFormShow; }
    void SetDownloadSettingATFormShow(TDownloadSettingsFormShow Value)
    {
        FAutoDownloadDeviceSettingsATFormShow = Value;
    }
    bool OffLineModeAktiv() const { return FOffLineModeAktiv; }
    void SetOffLineModeAktiv(bool Value);
    bool HARTNetworkConnected() const { return FHARTNetworkConnected; }
    // The field group holds an edit not sent yet.
    bool FieldChanged(TPrgWinIdentityField Field) const { return FChangedDevSettingsArray[Field]; }
    // The identity texts typed and not sent (tag, descriptor, date, message, long tag), by their captions.
    QStringList UnsentIdentityTextNames() const;
    // Before a settings file is loaded over identity texts or "Output and PV" numbers typed and not sent (which no
    // file settles): the user is asked, as "Refresh" asks. False for "No": nothing is loaded. Fields: whether there
    // were any, to be dropped once the file has loaded (DropFieldEditsForFile).
    bool ConfirmLoadOverFieldEdits(bool& Fields);
    void DropFieldEditsForFile();
    // Those edits dropped: each field shows again what the device answered last.
    void DropUnsentIdentityTexts();
    // The range and damping typed and not written, by their captions ("Damping time").
    QStringList UnsentOutputEditNames() const;
    // Those edits dropped: each field shows again what the device answered last.
    void DropUnsentOutputEdits();
    // One of them typed and not written.
    bool OutputEditUnsent(TPrgWinOutputField Field) const;
    // That edit dropped: the field shows again what the device answered last.
    void DropUnsentOutputEdit(TPrgWinOutputField Field);
    // The edit of the identity field not sent yet, as the Basic identity page shows it; none without one. The tag
    // and the long tag share a field group, but each has an edit of its own.
    std::optional<QVariant> UnsentIdentityEdit(TDevIDFrameField Field) const;
    // The user gives every identity edit not sent yet up (a read of the device's settings answered Yes): each
    // identity field shows the device's value as the program holds it, and none of them waits to be sent.
    void GiveUpIdentityEdits();
    bool FirstSettingsDownloadATFormShow() const { return FFirstSettingsDownloadATFormShow; }
    void SetFirstSettingsDownloadATFormShow(bool Value) { FFirstSettingsDownloadATFormShow = Value; }
    // False while the values the window shows were not read from the device (its read at show failed, so
    // they are what the program held before): the status bar says so in place of the device's state, until
    // a read of the device's settings succeeds.
    bool ValuesReadFromDevice() const { return FValuesReadFromDevice; }
    void SetValuesReadFromDevice(bool Value);
    // A read brought some of the values shown (not all of them): a window whose values were not the device's says
    // that they are partly.
    void PartOfTheValuesRead();
    // A write went through: values read whole before the port was lost are the device's again.
    void ValuesTheDevicesAgainAfterWrite();
    // The lost port is there again: the values shown are still the ones read before the loss.
    void PortBack();
    // The network's port was lost while the window was open: the status bar says so until the port is open
    // again, and then that the values were not read from the device, until they are.
    void PortLost();
    // Whether the window's parameter list holds a value the device gave (read before, or by this window), and
    // whether it holds one never read (it shows none): what the status bar says of the values not read. Without
    // a list the values shown are the ones held before.
    bool AnyValueHeld() const;
    bool AnyValueNeverRead() const;

    // "Send": without changes it only disables itself; otherwise PrepareWrite and, when it agrees, StartWrite.
    virtual void MentesGombClick();
    // The device id's "Write" (hidden here: the maker's layer shows it).
    virtual void WriteDeviceIDGombClick() {}

    // ---- other operations
    // "Send" is visible only when asked and the window is not off-line.
    void SetMentesGombVisible(bool Value);
    // Rebuilds the tree over the main page control and activates the page of that index.
    void BuildNavigationTree(int aActivePageIndex);
    // The page's caption, and " - " and its hint when it has one, in the title panel.
    void ShowPageTitle(QWidget* Page);
    // The changes the window's layers track are settled (a write or read of the parameters or the table ended
    // them), and "Send" follows what is left: an identity edit not sent yet is none of them. Only the device's
    // confirmation of its write, a read the user asked for of its field, or GiveUpIdentityEdits ends it. Nor are
    // the edits the device object holds for every window of it (HeldEditsUnsent).
    void ClearSettingsChanged();
    void RefreshSettingsChangedState();
    // Asks when another listed device has the address; true refuses it.
    bool PollingAddressConflict(Byte aAddress);
    // The text of every unit label (Tag 666) of the window and of its frames.
    void SetUnitLabelsText(const QString& Text);
    void UpdateDeviceStatusPanel();
    void ConnectHARTNetwork();
    void DisconnectHARTNetwork();
    void BindBatchEvents();
    void UnbindBatchEvents();

    // ---- the form's parts, for descendants and tests
    QTreeWidget* NavigationTree() const;
    QTabWidget* PageControl() const;
    QLabel* PageTitlePanel() const;
    QWidget* DeviceStatusBar() const { return FDeviceStatusBar; }
    QLabel* StatusPanel(TPrgWinStatusPanel Panel) const { return FStatusPanels[Panel]; }
    // The outcome line above the status bar: how the last action the user started ended.
    QLabel* OutcomeLine() const { return FOutcomeLine; }
    // The loop current's state on the "Calibration" page, as the device's last answer tells it.
    QLabel* FixCurrentStateLabel() const;
    TDeviceHozzaferesForm* DeviceHozzaferesForm() const { return FDeviceHozzaferesForm; }
    Ui::THARTGenericPrgWForm* Form() const { return ui.get(); }

    // The text of panel 4 for a user level: nothing below 18, "SuU", "ClU" from 119, "SeU" from 127.
    static QString UserLevelPanelText(Byte aLevel);
    // The tag a page or node index carries (-1 when none).
    static int PageTag(const QWidget* Page);
    static void SetPageTag(QWidget* Page, int Tag);

    // The designed texts, then each layer's own (RetranslateTexts), in the language now chosen; the navigation
    // tree follows the pages' titles. The fields that show the device's values keep them.
    void Retranslate() override;

    // The reasons an outcome gives, for a window of another kind that tells an action's outcome in the same words:
    // the engine's error message (a device's refusal told as such) on one line; a cancel; nothing sent.
    static QString OutcomeReason(const QString& ErrorMsg);
    static QString CancelledReason();
    static QString NothingSentReason();

protected:
    // The read the window runs as it shows is under way.
    virtual bool ReadingAtShow() const { return FirstSettingsDownloadATFormShow(); }
    // A layer's own texts again; a layer that sets texts of its own calls its base first.
    virtual void RetranslateTexts() {}
    // The navigation tree's captions from the titles of the pages they stand for.
    void RetitleNavigationTree();
    // The tree as wide as its captions need.
    void FitNavigationTree();

    // ---- the form's events
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;
    bool CloseQuery() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void changeEvent(QEvent* Event) override;
    void WndProc(TMessage& Message) override;
    // The first activation after a show: a progress window asked for meanwhile is shown now.
    virtual void FormActivate();
    // Asked when the window closes with changes: Yes writes and keeps it open, No closes without writing and
    // drops the unsent edits (DropUnsentEdits).
    void QuerySaveChangesOnClose();
    // The user closed the window without sending its edits: what the window holds for the device beyond it (the
    // device's parameter list, its tables) goes back to what the device holds, so that no other view and no
    // later opening shows a dropped edit as the device's. The edits of this layer live in its fields alone.
    virtual void DropUnsentEdits() {}
    // The user typed a number into a field of the "Output and PV" page that differs from the device's: a layer
    // that shows the same value another way (a parameter) lets the typed one stand alone. Nothing here.
    virtual void OutputFieldTyped(TPrgWinOutputField /*Field*/) {}
    // What closing asks about: the edits "Send" writes, and in a family window what goes with the window besides
    // (a window of its own that closes with it). The close's Yes writes all of it (WritingAtClose).
    virtual bool UnsentAtClose() { return IsSettingsChanged(); }
    // The question closing asks about them: a layer whose edits hold more than the settings (a table) names it
    // and says what "No" does with it.
    virtual QString CloseQuestion();
    // What the close's "Yes" writes, by name, for its question: the identity fields here; a layer adds its own.
    virtual QStringList UnsentEditNames();
    // The close question naming Names; the bare question without them.
    static QString CloseQuestionNaming(const QStringList& Names);
    // Asks before a read replaces edits not sent with the device's values, naming them: Parameters the parameters
    // (and what goes with them, a table), Fields the identity fields, by their captions. True for "Yes".
    bool ConfirmDropUnsentEdits(const QStringList& Parameters, const QStringList& Fields = {});
    // The write asked for at closing has ended well: a layer that still has to read what the write changed in
    // the device starts that read here and says so; the window closes once it has ended.
    virtual bool StartReadAfterWrite() { return false; }
    // The name of the unit the device holds its range in, as the "Output and PV" page writes it beside the range:
    // the HART table's, which a family whose units include codes of its own names from its own table.
    virtual QString RangeUnitName(const THART_RdPVOutputInfo& Info) const { return Info.PVrangeUnit; }
    bool WritingAtClose() const { return FWritingAtClose; }
    // The network's port is lost and not back: a write cannot reach the device.
    bool PortLostForTheWrite();
    // Action runs once the window is on the screen (on the event loop's next turn after its first expose).
    static void WhenExposed(QWindow* Window, QObject* Context, std::function<void()> Action);

    // ---- the navigation tree
    // Which page shows a node: the node's absolute index against the page's tag; the root matches no page
    // while RootElemTabSheetOn is off. Descendants add their own rules and call this one.
    virtual bool NavigationTreePageCompare(int aNodeAbsoluteIndex, QWidget* aPage);
    // The page control the tree selects pages of (the main one here).
    QTabWidget* LinkedPageControl() const { return FLinkedPageControl; }
    void SetLinkedPageControl(QTabWidget* Value) { FLinkedPageControl = Value; }
    // The absolute index of the selected node; -1 when none.
    int SelectedNodeIndex() const;
    void SelectNodeIndex(int aIndex);
    // The tree's selection changed: the matching page shows and the auto-repeat mode stops.
    virtual void NavigationTreeChange();
    // Fills the tree: a root node with the caption of the page control's page 0, and a child for each
    // further page that Accept takes (its tag then becomes the node's index; the others get -1).
    void FillNavigationTree(QTabWidget* Pages, const QString& RootCaption,
                            const std::function<bool(QWidget* Page)>& Accept);

    void SetDeviceIndex(Byte Value) { FDeviceSAddressIndex = Value; }

    // ---- fill guard: filling fields never counts as an edit
    bool DevSettingsChangedDisabled() const { return FDevSettingsChangedDisabled; }
    void SetDevSettingsChangedDisabled(bool Value) { FDevSettingsChangedDisabled = Value; }
    void MarkFieldChanged(TPrgWinIdentityField Field);
    void ClearFieldChanged(TPrgWinIdentityField Field) { FChangedDevSettingsArray[Field] = false; }
    // The address parameter shown in the polling address fields: an address of it waiting to be sent (a file's,
    // or one entered in its row) is the fields' edit, on both identity pages; once the parameter holds the device's
    // address again, a typed one that differs is gone.
    void FollowAddressParameter(Integer Address, bool Unsent);

    // ---- the three published events
    void DoProgWindowShow();
    void DoProgWindowClose(TCloseAction& Action);
    void DoProgWindowClosed();

    // Sends the request the driver has just built as one command of the network (nothing when none).
    void SendOneCmd();
    // Sends it when Built (the driver's answer whether it built one); answers Built.
    bool SendOneCmdIfBuilt(bool Built);
    // A write of one of the window's own buttons: Build builds its request in the driver (false: none). Here it is
    // sent as one command; a layer whose device may be locked sends it as the lock asks. Answers whether it went.
    virtual bool SendWriteCmd(const std::function<bool()>& Build);

    // ---- the outcome of a user's action. A text is made again at a language switch.
    using TOutcomeText = std::function<QString()>;
    // Runs the action the user asked for: Start builds its request and sends it as one command, or starts
    // its batch, and answers whether it did. When the command or batch ends, the outcome line tells Done,
    // or Failed with the reason the engine gave (a cancel included). An action that sent nothing says so
    // at once.
    // Another window the action was asked from (the echo diagram over this one) is where the user looks: Tell,
    // when given, gets the same text and whether it failed when the outcome ends.
    using TOutcomeTell = std::function<void(const QString& Text, bool Failed)>;
    void RunWithOutcome(TOutcomeText Done, TOutcomeText Failed, const std::function<bool()>& Start,
                        TOutcomeTell Tell = {});
    // The action whose outcome is awaited is refused before anything is sent: the line tells Reason. Nothing
    // happens when no outcome is awaited.
    void RefuseOutcome(const QString& Reason);
    // A number still being typed on any page (no Enter yet) is taken as Enter takes it, for an action that uses
    // the window's values ("Send") or reads over them and asks first about the edits it would drop ("Refresh").
    // False when its field refused it (the field told the user why, and the window may be gone): the outcome
    // line tells Failed, with the refusal as its reason.
    bool TakeTypedNumbersFor(TOutcomeText Failed);
    // Another action starts (a read, a file load): the outcome of an earlier one is no longer the latest, and
    // the line is emptied, unless the action that starts awaits an outcome of its own.
    void ClearOutcome();
    // The outcome's words for a linearisation table the user kept out of a write, which stays an edit not sent: the
    // reason a write of nothing else does not start, and the part of a write's outcome.
    static QString TableKeptUnsentReason();
    static QString TableKeptUnsentPart();
    // The reason a linearisation table read only in part (Read of its Size pairs) is not sent: written back it
    // would cut the device's table to the pairs read.
    static QString TableReadInPartReason(int Read, int Size);
    // An action that ended at once, with nothing sent (a file loaded into the window), tells Text as the latest
    // outcome; Failed shows it as a failure. An outcome still awaited keeps the line.
    void ShowOutcomeNow(TOutcomeText Text, bool Failed = false);
    // A text typed or pasted into the identity field Caption names was longer than the device keeps (MaxLength
    // characters) and was cut: the window's line says so.
    void TextCutTold(const QString& Caption, int MaxLength);
public:
    // The words for that cut: "Tag takes at most 8 characters: the text was cut to them." (Caption without its colon).
    static QString TextCutText(const QString& Caption, int MaxLength);
protected:
    // "Load from file..." has ended: the line names the file and whether its settings were taken into the window
    // (not yet into the device). Nothing when no file was chosen.
    // Notes, when they say something, follow: what the load did besides (edits it replaced, values it left out);
    // ReadOnly: the parameters of the file the device holds read-only, which the load left out ("P90").
    void ShowFileLoadOutcome(const QString& FileName, bool Loaded, TOutcomeText Notes = {},
                             const QStringList& ReadOnly = {});
    // The linearisation table's "Save" wrote the file named: the line says so.
    void ShowTableSavedOutcome(const QString& FileName);
    // A write that ended early left out the parameters Names ("P05"): the outcome line names them after the
    // reason it failed, each once. Nothing happens when no outcome is awaited.
    void OutcomeNotWritten(const QStringList& Names);
    // The parameters ("P04") the write got into the device: a failed outcome names them before those it did not.
    void OutcomeWritten(const QStringList& Names);
    // The identity parts ("message") the write that has just ended did not get into the device, named by the
    // outcome line; a layer's own message of what was not written names them too.
    const QStringList& IdentityPartsNotWritten() const { return FIdentityPartsNotWritten; }
    // The write awaiting its outcome ended with part of it kept by the device: its outcome does not say that
    // nothing was written.
    void OutcomePartlyWritten();
    // What the write awaiting its outcome tells when it ended with part of it kept (without it, the failure's
    // own text). Nothing happens when no outcome is awaited.
    void OutcomeFailedPartly(TOutcomeText Text);
    // What it tells when it went to its end with part of it refused by the device and part kept (without it, the
    // text of OutcomeFailedPartly).
    void OutcomeRefusedPartly(TOutcomeText Text);
    // What the write PrepareWrite has just put together carries, each part in words for the outcome line of
    // "Send" (made again at a language switch). The identity fields here; a layer adds what it writes.
    virtual void DescribeWrite(std::vector<TOutcomeText>& Parts) const;
    // The part of parameters by their names ("P05"), for a layer's DescribeWrite; none without names.
    static void AddParametersPart(std::vector<TOutcomeText>& Parts, const QStringList& Names);
    // A write the user asked for, told in the outcome line as "Send" tells its own: Start puts it together, adds
    // what it carries to Parts (DescribeWrite's words) and starts it, and answers whether it did.
    void RunWriteWithOutcome(const std::function<bool(std::vector<TOutcomeText>& Parts)>& Start);
    // A step answered "OK" with the response text "OK!".
    bool LastAnswerWrittenOk() const;
    // The device answered command 6 well: the address written is its own now, no longer one to put back.
    void PollingAddressConfirmed();
    // The device confirmed the tag, descriptor and date written (command 18): they are no longer edits to send.
    // The long tag shares the tag's flag; an edit of it that did not go out with them keeps the flag, so that
    // "Send" still sends it and closing still asks about it.
    void TagDescriptorDateConfirmed();
    // Starts the driver's batch list as a read the user did not start (a window's own timed refresh, a read of the
    // values a write converted): it shows no progress window, so that the window's own windows (the oscilloscope)
    // stay usable. A timed refresh, which comes while the user works on the pages, locks nothing: a list open on a
    // page stays open, a field being typed into keeps the focus and its text. A read that follows an act of the
    // user's and reads values the pages edit (LockPages) locks the pages until its end, so that no edit is made
    // that its answers would replace. A button of the window the user presses while such a read runs is held, and
    // pressed once the read has ended (the read's batch list is the driver's, which the button's act would
    // prepare anew under it); the close waits for its end likewise. False when the batch did not start.
    bool StartBackgroundBatch(TSystemStatus Status, bool LockPages = false);
    // The batch now running is such a read.
    bool BackgroundBatchRunning() const { return FBackgroundBatch; }
    // The batch whose end the layers are handling now is no act of the user's: the window's own timed read, or
    // a run of the network's repeated read (an echo map refreshed every few seconds). Such an end touches
    // nothing of an act that waits for its own exchange (a write behind its question, its outcome).
    bool EndingBatchByItself() const { return FEndingBatchByItself; }

private:
    class TFillGuard;
    class TActHold;
    // Locks the pages (the window's parts that are not windows of their own) for a background read, or unlocks
    // those it locked.
    void LockPagesForBackgroundBatch(bool Lock);
    // The window's own read has ended (or was given up): the buttons pressed meanwhile are pressed now, in order,
    // each that is still enabled when its turn comes, and a close waiting for the read goes on.
    void BackgroundBatchEnded();
    // Waits, with the event loop turning, until the window's own read has ended.
    void WaitForBackgroundBatchEnd();
    void ConnectControls();
    void NetworkOneDeviceCMDProgress(bool Simple_CMD_QUERY_STATE_OR_ANSWER_STATE, Byte Dev_index_send_cmd,
                                     Byte dev_batch_count_num, Byte akt_bacth_index, Byte SendedRecivedCMD);
    void NetworkOneDeviceCMDCancel(bool& EnabledCancel);
    void NetworkRepeatTimerProgress(Cardinal RemainingTimer, Integer TimerStateIndex);
    void ComEngineStateChanged(const QString& Text);
    void ComEngineMessage(const QString& Text);
    void CloseProgressWindow();
    void ShowProgressWindowNowOrAtActivation();
    void DrawStatePanel(const QString& Text);
    void DrawUserLevelPanel();
    // The identity field writers of the buttons.
    void WritePollingAddress();
    void WriteTagAndDescriptor();
    void WriteLongTag();
    void PutIdentityFieldsIntoDriver();
    // A text the device keeps in packed ASCII (tag, descriptor, message) with a character it cannot hold is
    // refused before anything is written: a message names the field and the characters, and the field the
    // user typed it into (on whichever page shows it) gets the focus. True when it was refused.
    bool RefusePackedText(QLineEdit* Edit);
    // The long tag likewise, with a character beyond ISO 8859-1 (Latin-1), for a device that has one.
    bool RefuseLongTag();
    bool RefuseTypedText(QLineEdit* Edit, const QString& Refusal);
    // The identity texts go into the driver for their write; what it held before is remembered until the
    // device confirms them (commands 18, 22, 17), and put back when the write ends without that, so that the
    // identity, and every list and title that shows it, keeps what the device holds.
    void SetMessageForWrite(const QString& aText);
    void SetLongTagForWrite(const QString& aText);
    void IdentityTextsConfirmedByAnswer();
    void RestoreIdentityTextsUnlessConfirmed();
    // The identity takes a new polling address before command 6 goes out; the old one is remembered until
    // the device confirms, and put back when it refuses or stays silent.
    void SetShortAddressForWrite(Byte aAddress);
    void RestoreShortAddressUnlessConfirmed();
    // The end of the command or batch an outcome waits for.
    void OutcomeErrorMessage(const QString& ErrorMsg);
    void OutcomeEnded(bool Failed, const QString& Reason);
    void ShowOutcomeText();
    // The outcome line's text: what ended and why.
    QString OutcomeText() const;
    // "Send" and the close question's write: PrepareWrite, then StartWrite, told in the outcome line. True when
    // the write started.
    bool WriteWithOutcome();
    void UpdateFixCurrentState();
    // The device's last answer says its loop current is fixed (status bit 3).
    bool LoopCurrentFixedByDevice() const;
    // The outcome of "Write" and "Clear" of the fixed current: the current the device answered with.
    QString FixedCurrentOutcomeText() const;
    // While the device says its loop current is fixed, the close asks whether to release it: Yes sends the release and
    // closes once the device has taken it (true: the close waits for it); No leaves the current fixed and the
    // close goes on.
    bool ReleaseFixedCurrentBeforeClose();
    // The device's status read afresh (a read of its primary variable) where its last answer said the loop current
    // is fixed and the port can carry it.
    void ReadDeviceStatusBeforeClose();
    // A number typed and not taken in the focused field enables "Send", which takes it. The offer lasts as long as
    // the number: one the field refuses or gives up leaves "Send" as the window's edits have it.
    void OfferSendForTypedNumber();
    void WithdrawSendOfferWhenNumberGone();
    // A field's own "Read" sends its command as one the user asked for: its answer replaces an edit of the field
    // not sent yet, which every other answer leaves as typed. Build builds the request in the driver (false: none).
    // The outcome line says what was read. The output info's "Read" (command 15) is no own read of the range and
    // damping beside it: it asks before it goes over their edits.
    void SendAskedIdentityRead(Word Command, const std::function<bool()>& Build);
    // Whether the output info's read may go over the range and damping typed and not written: true with none,
    // or when the user says so; false, told in the outcome line, when they are kept (or a typed one was refused).
    bool OutputEditsMayBeReadOver();
    static QString ReadDoneText(Word Command);
    // What the user is told of a damping the device could not hold as typed and took as the nearest it can.
    static QString DampingTakenNearestText(Single Taken);

    static QString ReadFailedText(Word Command);
    // The answer now taken is that of the read the user asked for with the command.
    bool AskedIdentityReadAnswered(Word Command) const;
    bool IdentityEditsUnsent() const;
    // The range and damping typed on the "Output and PV" page and not written: edits of the device's settings as
    // the identity texts are, which "Send" and the close's Yes write, and "Refresh" asks about.
    bool OutputEditsUnsent() const;
    // Their writes added to the batch PrepareWrite puts together.
    void AddOutputEditsToWrite(THART_Generic& Driver);
    // Every identity edit is forgotten (the fields are not touched).
    void ForgetIdentityEdits();

    std::unique_ptr<Ui::THARTGenericPrgWForm> ui;
    TDesignedTexts FDesignedTexts;
    QWidget* FDeviceStatusBar = nullptr;
    QLabel* FStatusPanels[psp_Count] = {};
    QTabWidget* FLinkedPageControl = nullptr;
    bool FBuildingTree = false;
    // The page the title panel names, titled again in the new language on a switch.
    QPointer<QWidget> FTitledPage;

    bool FHARTNetworkConnected = false;
    bool FAblakTiltva = false;
    bool FBackgroundBatch = false;
    // StartBackgroundBatch is starting its read: the start the network reports now is that read's.
    bool FStartingBackground = false;
    // The batch now running is the exchange of the act whose outcome is awaited: only its end tells the outcome.
    bool FOutcomeBatch = false;
    // The batch now running started by itself (see EndingBatchByItself), and the one whose end is handled.
    bool FBatchByItself = false;
    bool FEndingBatchByItself = false;
    // Holds the buttons pressed while the window's own read runs (installed for that time only).
    TActHold* FActHold = nullptr;
    // The background read starting or running locks the pages; the pages it locked.
    bool FBackgroundLocksPages = false;
    std::vector<QPointer<QWidget>> FPagesLocked;
    QEventLoop* FBackgroundBatchWait = nullptr;
    bool FForwShowFirstStart = false;
    bool FDeviceHozzaferesFormKiKellTenniMajd = false;
    bool FIsChangeWhicheverDevSettings = false;
    bool FChangedDevSettingsArray[pwf_Count] = {};
    // The user edited the long tag and it has not been written or read since.
    bool FLongTagEditUnsent = false;
    // The same for the tag, whose change flag the long tag shares.
    bool FTagEditUnsent = false;
    // The command of the read the user asked for with a field's "Read" while it runs; 0 when none runs.
    Word FIdentityReadAsked = 0;
    // The range and damping the user typed on the "Output and PV" page and has not written yet: each stays as
    // typed through every answer but the device's confirmation of the page's own write of it (FOutputWriteAsked,
    // its command while it runs) and the answer to the page's "Read".
    bool FUpperRangeEditUnsent = false;
    bool FLowerRangeEditUnsent = false;
    bool FDampingEditUnsent = false;
    Word FOutputWriteAsked = 0;
    // "Send" (or the close's Yes) carries them: the device's confirmation of each ends its edit.
    bool FOutputEditsInWrite = false;
    // The damping the device took in place of the one the running write carries, once it answers so.
    std::shared_ptr<std::optional<Single>> FDampingTakenInWrite;
    bool FOffLineModeAktiv = false;
    TParameterHolder* FParameterHolder = nullptr;
    bool FDevSettingsChangedDisabled = false;
    TDownloadSettingsFormShow FAutoDownloadDeviceSettingsATFormShow;
    Byte FDeviceSAddressIndex = 0;
    QString FDeviceStatusPanelStr;
    Byte FUserSecurityLevel = 17;
    bool FRootElemTabSheetOn = false;
    bool FFirstSettingsDownloadATFormShow = false;
    bool FValuesReadFromDevice = true;
    bool FPortLost = false;
    // Not all read since: the values shown were read before the port was lost; a read since brought some of them.
    bool FReadBeforeLoss = false;
    bool FPartlyRead = false;
    // The list held a value of the device when the window opened, or has read all of them since: the values not
    // read show what was held before, not only none.
    bool FValuesHeldBefore = true;
    // The window shows edits not sent yet (its "Send" is enabled for them).
    bool FEditsUnsentShown = false;
    // The field whose number typed enabled "Send", watched until the number is taken or gone.
    QPointer<QLineEdit> FSendOfferedFor;
    QMetaObject::Connection FSendOfferWatch;
    TDeviceHozzaferesForm* FDeviceHozzaferesForm = nullptr;
    bool FClosedFired = false;
    // The close question was answered Yes and its write runs: the window closes once it has ended well.
    bool FCloseAfterWrite = false;
    // This window fixed the device's loop current ("Write" of "Fix output current").
    // The outcome of the close's write, told beyond the window when it closes.
    QString FCloseWriteOutcome;
    // The close question's Yes prepares its write.
    bool FWritingAtClose = false;
    int FShortAddressBeforeWrite = -1;
    struct TTagDescDate
    {
        QString Tag;
        QString Descriptor;
        TDateTime Date = 0;
    };
    std::optional<TTagDescDate> FTagDescDateBeforeWrite;
    std::optional<QString> FLongTagBeforeWrite;
    std::optional<QString> FMessageBeforeWrite;

    QLabel* FOutcomeLine = nullptr;
    // The action whose end is awaited, and the reason its last error gave.
    struct TPendingOutcome
    {
        bool Waiting = false;
        TOutcomeText Done;
        TOutcomeText Failed;
        // The failure's text where the device keeps part of what was sent (empty: the action has no parts).
        TOutcomeText FailedPartly;
        TOutcomeText RefusedPartly;
        bool Partly = false;
        // What the device does not keep of the write, named after the reason; and what it took.
        QStringList NotWritten;
        QStringList Written;
        // Told after whichever text the action ends with (empty: nothing to add).
        TOutcomeText Note;
        QString Reason;
        // Why the action was refused before it sent anything.
        QString Refusal;
        TOutcomeTell Tell;
    };
    TPendingOutcome FPendingOutcome;
    // The identity parts the write awaiting its outcome carries: their fields, and their names for the outcome.
    struct TIdentityPart
    {
        // Whether the part is still an edit not written.
        std::function<bool()> Unsent;
        TOutcomeText Name;
    };
    std::vector<TIdentityPart> IdentityPartsChanged() const;
    std::vector<TIdentityPart> FIdentityPartsInWrite;
    QStringList FIdentityPartsNotWritten;
    // What the line shows: its text (made again at a language switch), the reason and whether it failed.
    TOutcomeText FShownOutcome;
    QString FShownOutcomeReason;
    bool FShownOutcomeFailed = false;
    // The user answered No to the question whether to drop the edits not sent (ConfirmDropUnsentEdits) since
    // the act of RunWithOutcome began.
    bool FDeclinedByUser = false;
};
