// The stand-alone parameter editor of one device: it loads a parameter file, checks the file's device type
// and every loaded value against the device's parameter list, lets the user correct the choice and apply
// it, downloads the accepted values into the device, and saves a device's parameters to a file.
//
// It works shown (the user drives it with its buttons) or in quick mode, where a caller runs LoadFromFile
// or SaveToFile without showing it; a quick load shows the form only when the file needs the user.
//
// Without a device the form works on a parameter list and an identity of its own. When its owner is the
// network engine and it has a device, it drives the device itself: it takes over the network's
// programming-window and single-device batch events and the transport's state and message events, keeps
// the handlers it replaced on a stack, and puts them back in reverse order when it lets go (device
// unbound, form freed, or a quick download handed to the caller's handlers).
#pragma once

#include "hart/BaseHARTNetwork.h"
#include "platform/ui/Forms.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

class TSettingsFileLoadEdits;
class QLabel;
class QPushButton;
class TComEngine;
class THART_Generic;
class THART_QelTM450;
class TDev_HartGeneric;
class TDeviceHozzaferesForm;
class TDeviceIdentData;
class TMyBaseComboBox;
class TOpenDialog;
class TParameterHolder;
class TParameterItem;
class TParameterList_Frame;
class TParameterSaveAndLoader;
class TSaveDialog;

namespace Ui {
class TDeviceParameterEditorForm;
}

// The message the form posts to itself once it shows.
inline constexpr Cardinal WM_PARAMEDITOR_AFTER_SHOW = 2589;

// The status-bar panels.
enum TParamEditorStatusPanel { pesp_Connection, pesp_Port, pesp_TransportState, pesp_Other, pesp_Count };

class TDeviceParameterEditorForm : public TForm
{
    Q_OBJECT

public:
    // AOwner: a programming window, or the network engine (the form then drives ADevice itself), or null.
    // ADevice: the device whose list and identity the form works on; null for the form's own.
    TDeviceParameterEditorForm(TComponent* AOwner, TDev_HartGeneric* ADevice, QWidget* Parent = nullptr);
    ~TDeviceParameterEditorForm() override;

    // Binds the device (or the own list and identity): it runs virtual operations.
    void AfterConstruction() override;
    void BeforeDestruction() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // ---- virtual operations, in their order
    // A batch step answered without error / with an error while the form holds the network.
    virtual void NetworkDeviceChangedPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                              TRetryErrorMode& RetryReSendMode);
    virtual void NetworkDeviceErrorPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                            TRetryErrorMode& RetryReSendMode);
    virtual void NetworkOneDeviceCMDEnd(bool EndError);
    // Reads the ticked parameters of the form's list from the device.
    virtual void ReadCheckedParametersFromDevice();
    // Writes the ticked parameters of the form's list to the device (asking the device password first
    // when the device is locked).
    virtual void WriteCheckedParametersToDevice();
    // The device-type box shows the model of the identity.
    virtual void ShowSelectedDeviceType(TDeviceIdentData* DeviceInfo);
    // Quick load: loads the file (asking for it when the name is empty) and, in download mode, downloads a
    // clean file by itself. 1 when a list was loaded without error; with an error the form is shown
    // modally (when ShowFormATFoundError is on) and its modal result is the answer; otherwise 0.
    virtual Integer LoadFromFile(bool aDownloadModeOn, const QString& aFileName);
    // The file the last load read (also one the user chose in the load dialog); empty before any.
    const QString& LastLoadedFileName() const { return FLastLoadedFileName; }
    // Quick save: saves every used, writable parameter of the normal and information classes (asking for the
    // file when the name is empty, an existing file overwritten), without ticking or marking any. 1 when
    // something was saved, else 0.
    virtual Integer SaveToFile(const QString& aFileName);

    // ---- properties
    TDev_HartGeneric* Device() const { return FDevice; }
    // Nothing when unchanged: the old device is let go (own list and identity again, network given back),
    // the new one bound and its network taken over.
    void SetDevice(TDev_HartGeneric* ADevice);
    // The network engine the form drives its device on: its owner, when that is one and a device is set.
    TBaseHARTNetwork* Network() const;
    TParameterHolder* ParameterHolder() const { return FParameterHolder; }
    TDeviceIdentData* DeviceInfo() const { return FDeviceInfo; }
    bool ExitOnApply() const { return FExitOnApplyComplete; }
    void SetExitOnApply(bool Value) { FExitOnApplyComplete = Value; }
    Byte UserSecurityLevel() const { return FUserSecurityLevel; }
    void SetUserSecurityLevel(Byte Value);
    bool DownloadModeEnabled() const { return FDownloadModeEnabled; }
    // Off hides and disables "Download"; on shows it (the flows enable it).
    void SetDownloadModeEnabled(bool Value);
    bool ShowFormATFoundError() const { return FShowFormATFoundError; }
    void SetShowFormATFoundError(bool Value) { FShowFormATFoundError = Value; }
    bool QuickMode() const { return FQuickMode; }
    bool AnyError() const { return FAnyError; }
    bool NewParamHolderLoadedOk() const { return FNewParamHolderLoadedOk; }
    bool HARTNetworkConnected() const { return FConnectedHARTNetwork; }

    // ---- file dialogs
    // The chosen file, empty when cancelled.
    QString ShowLoadDialogAndGetLoadFileName();
    // The chosen file with the extension of the chosen filter; an existing file is overwritten only after
    // Yes to the question (Cancel opens the dialog again). Empty when cancelled.
    QString ShowSaveDialogAndGetSaveFileName();

    // ---- the form's handlers
    void SaveToFileGombClick();
    void ApplyAllGombClick();
    void DownloadToDeviceGombClick();
    // "Load from file...": the open dialog, then the load.
    void FParameterList_FrmAction_LoadFromFileExecute();

    // ---- the form's parts, for descendants and tests
    TParameterList_Frame* ParameterListFrame() const { return FParameterList_Frm; }
    TParameterSaveAndLoader* ParameterSaveAndLoader() const { return FParameterSaveAndLoader; }
    TDeviceHozzaferesForm* WaitProgressForm() const { return FWaitProgressForm; }
    TOpenDialog* ParameterOpenDialog() const { return FParameterOpenDialog; }
    TSaveDialog* ParameterSaveDialog() const { return FParameterSaveDialog; }
    QLabel* StatusPanel(TParamEditorStatusPanel Panel) const { return FStatusPanels[Panel]; }
    TMyBaseComboBox* DeviceTypeComboBox() const;
    QLabel* LoadedDeviceTypeText() const;
    // The top "Apply" (unused here: a descendant's), and the bottom buttons.
    QPushButton* ApplyGomb() const;
    QPushButton* ApplyAllGomb() const;
    QPushButton* LoadFromFileGomb() const;
    QPushButton* SaveToFileGomb() const;
    QPushButton* DownloadToDeviceGomb() const;
    Ui::TDeviceParameterEditorForm* Form() const { return ui.get(); }

    TNotifyEvent OnWindowShow;
    TNotifyEvent OnWindowClosed;
    TNotifyEvent OnWindowAfterShow;

    // Not while a file is read: its progress lets the message loop turn. Values the user gave that are neither
    // saved nor written are asked about first: Yes saves them (writes them, where "Download" would), No drops
    // them, Cancel keeps the form.
    bool CloseQuery() override;

protected:
    void DoShow() override;
    void WndProc(TMessage& Message) override;
    void changeEvent(QEvent* Event) override;

    // ---- the network
    void ConnectHARTNetwork();
    void DisconnectHARTNetwork();
    // Panels 0 and 1: whether the device's port is open, and its name.
    void ShowConnectionState();

    // ---- the shared flows
    // Loads a file into the form (the preset name, or the open dialog's); true when values were taken into
    // the form's list.
    bool LoadParametersFromFile();
    // Saves the ticked parameters of the list, or those aSelected picks (the preset name, or the save dialog's);
    // true when at least one was saved. A save changes nothing of the list: neither its ticks nor its marks.
    bool SaveParametersToFile(TParameterHolder* aList,
                              const std::function<bool(const TParameterItem*)>& aSelected = {});
    void SetLoadFileName(const QString& Value) { FLoadFilename = Value; }
    void SetQuickMode(bool Value) { FQuickMode = Value; }

    // ---- the parameter file's reports
    virtual void LoadedDeviceInfo(TDeviceIdentData* Loaded);
    // The loaded parameters the check refused (the ticked ones only, where CheckedOnly), each as "P05 (reason)".
    QStringList RefusedLoadedParameters(bool CheckedOnly) const;
    // A line for each value of the file just checked that is no number where the device keeps one ("P04: "abc" is
    // not a number."), each after a line break; empty when there is none.
    QString NotANumberLines() const;
    virtual void LoadedDeviceInfoMismatch(TDeviceIdentData* Selected, TDeviceIdentData* Loaded, bool& LoadingContinue);
    // The file's device against the form's: DevicesIsMatch comes preset to whether manufacturer and type
    // are equal. Nothing here.
    virtual void LoadingDeviceInfoMatching(TDeviceIdentData* Selected, TDeviceIdentData* Loaded, bool& DevicesIsMatch)
    {
    }
    // A file load (or the apply of a loaded list) has ended, its values taken into the form's list or not.
    // Nothing here.
    virtual void ParameterFileLoadEnded() {}
    // The loaded-type box's text on the button face or on yellow.
    void ShowLoadedDeviceType(const QString& Text, bool Warning);
    // A message about a file load that failed or did not check out (OK button): shown at once here; a form
    // that loads before it shows may hold it back.
    virtual void ShowLoadMessage(const QString& Msg, TMsgDlgType Type);

    // Binds a list or an identity (null: a new one of the form's own).
    void BindParameterHolder(TParameterHolder* Value);
    void BindDeviceInfo(TDeviceIdentData* Value);
    // "Save to file..." and "Download" by the ticks of the list the frame shows.
    void RefreshButtonsByTicks();
    // The user gave the parameter a value in the list (the value dialog, its default or last value): an edit the
    // close asks about until it is saved or written.
    void NoteValueGivenByUser(TParameterItem* Item);
    // The form's list holds parameters that a file's values may be applied to.
    bool HasListToApplyTo() const;

private:
    // The close's question about the values given and not kept; false keeps the form.
    bool KeepValuesGivenBeforeClose();
    // The ticked values of the loaded list that the file holds in another type than the device's parameter.
    void NoteValuesOfAnotherType();
    // A download of a file loaded for the caller (LoadFromFile) that the form, shown for the user to correct the
    // file, starts: the caller follows it, as it follows a quick one.
    bool DownloadForCaller() const;
    // After the start of a download: one the caller follows ends the form's part.
    void HandedDownloadStarted(bool CallerFollows);
    struct TSavedHandler
    {
        // Put back only while the network still runs on that transport (null: a handler of the network).
        TComEngine* Transport = nullptr;
        std::function<void()> Restore;
    };

    void ConnectControls();
    void BindSaveAndLoader();
    void ReportLoadError(Integer ErrorCode, const QString& FileName);
    // Marks the parameters the last load left out as read-only in the form's list and tells them in a sentence;
    // empty when it left none out.
    QString MarkReadOnlyLeftOut();
    // The form's list is the frame's again when a refused file left nothing to correct.
    void ShowFormListUnlessLoadedListToCorrect();
    // Clears the transfer marks, the driver's table marks and the status texts of the ticked parameters.
    bool PrepareTransferMarks(THART_Generic*& aDriver);
    // The TM450 write: the ticked settings marked in the device's list, checked together, then sent.
    void WriteCheckedParametersToTM450(THART_QelTM450* aDriver);
    void NetworkOneDeviceCMDStart(Byte Dev_index_send_cmd, Byte dev_batch_count_num, TSystemStatus SystemStatus);
    void NetworkOneDeviceCMDProgress(bool Simple_CMD_QUERY_STATE_OR_ANSWER_STATE, Byte dev_batch_count_num,
                                     Byte akt_bacth_index, Byte SendedRecivedCMD);
    void NetworkOneDeviceCMDCancel(bool& EnabledCancel);
    void NetworkOneDeviceCMDEndCancel();
    // At every end of a batch on the device: a write that ended before its last parameter marks those the
    // device did not confirm "Not written!" and names them.
    void EndParameterWrite(TSystemStatus Status, bool EndedEarly);
    void NetworkOneDeviceCMDError(const QString& ErrorMsg, TRetryErrorMode& RetryReSendMode);
    template <class E>
    void PushHandler(E& Event, TComEngine* Transport);

protected:
    // For the families' editors: the progress window, and the state of the flows below.
    void ShowProgressWindow();
    void CloseProgressWindow();

    std::unique_ptr<Ui::TDeviceParameterEditorForm> ui;
    TParameterList_Frame* FParameterList_Frm = nullptr;
    TParameterSaveAndLoader* FParameterSaveAndLoader = nullptr;
    TOpenDialog* FParameterOpenDialog = nullptr;
    TSaveDialog* FParameterSaveDialog = nullptr;
    QLabel* FStatusPanels[pesp_Count] = {};

    TDev_HartGeneric* FDevice = nullptr;
    TDev_HartGeneric* FCreateDevice = nullptr;
    bool FConnectedHARTNetwork = false;
    TParameterHolder* FParameterHolder = nullptr;
    TDeviceIdentData* FDeviceInfo = nullptr;
    std::vector<TSavedHandler> FHARTNetworkStackLinkList;
    bool FExitOnApplyComplete = false;
    bool FNewParamHolderLoadedOk = false;
    TDeviceHozzaferesForm* FWaitProgressForm = nullptr;
    bool FQuickMode = false;
    // The file loaded last is of another model than the device's, taken after the model question.
    bool FLoadedOfAnotherModel = false;
    bool FAnyError = false;
    bool FDownloadModeEnabled = false;
    bool FShowFormATFoundError = true;
    bool FStartDownloadSettingsToDeviceOn = false;
    bool FExitOnDownloadComplete = false;
    bool FExitOnDownloadCompleteEnabled = false;
    // The device's list as it stood before a load that downloads: what the file may not write goes back to it.
    std::unique_ptr<TSettingsFileLoadEdits> FDownloadLoadEdits;
    // A step of the running batch failed and the user ended it: its end is no success.
    bool FBatchFailed = false;
    QString FLoadFilename;
    QString FLastLoadedFileName;
    // The values of the file just read that are no number where the device keeps one, a line each: the file is
    // refused whole for them.
    QString FValuesNotRead;
    // The list the frame showed before the running load, while it stands (the form's list, whose going the form
    // is told of; or the loader's own list of the file shown).
    TParameterHolder* FShownBeforeLoad = nullptr;
    // A file is being read (its progress lets the message loop turn).
    bool FFileLoadRunning = false;
    QString FSaveFilename;
    bool FSaveFileOverWrite = false;
    Byte FUserSecurityLevel = 17;
    bool FClosedFired = false;
    // The parameters (by number) the user gave a value that is neither saved nor written yet.
    std::set<Integer> FValuesGivenNotKept;
    // The values the file held in another type than the device's parameter, by number, as last ticked.
    std::set<Integer> FValuesOfAnotherType;
};
