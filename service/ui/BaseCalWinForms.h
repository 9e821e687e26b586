// The base of a device's calibration and service windows. While such a window is open it owns the
// conversation with its device: it takes over the handlers through which the device's network engine and
// that engine's transport report single-device batches, device answers and exchange states, shows the
// batch progress in a progress window of its own, answers batch errors with dialogs, and gives every
// handler back, in reverse order, when it lets go of the network or the device.
//
// No handler it installs can reach a freed window: each one forwards to the handler it replaced once the
// window is gone, so a handler that someone else saved while the window held it, and gives back later,
// still does what it did before the window opened. A transport or network that goes first is forgotten and
// nothing is given back to it.
#pragma once

#include "hart/BaseHARTNetwork.h"
#include "platform/ui/Forms.h"

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
class TComEngine;
class TDev_HartGeneric;

// Posted by the window to itself each time it is shown, to run the work that needs it on screen.
inline constexpr Cardinal WM_CALWIN_START = 1935;

// The calibration window's own progress window: the node, the command being exchanged, a progress bar and
// a Cancel button; shown non-modally while a batch runs.
class TCalWinProgressForm : public TForm
{
    Q_OBJECT

public:
    explicit TCalWinProgressForm(TComponent* AOwner);

    void SetProgressBarState(int Max, bool Visible);
    bool CancelAbortGombVisible() const { return FCancelVisible; }
    void SetCancelAbortGombVisible(bool Value);
    // An empty title shows the default one.
    void SetMessageTitle(const QString& Title);
    void UpdateForm(const QString& Message, int Position, int Max);
    void UpdateProgressbarMax(int Max);
    // Centred over the form.
    void CentreOver(QWidget* Form);

    QLabel* MessageLabel() const { return FMessage; }
    QLabel* TitleLabel() const { return FTitle; }
    QProgressBar* ProgressBar() const { return FBar; }
    QPushButton* CancelGomb() const { return FCancel; }

    TNotifyEvent OnAbortDevice;

protected:
    // Only Cancel ends a batch: the window system's close request is refused.
    void WMClose() override {}

private:
    QLabel* FTitle = nullptr;
    QLabel* FMessage = nullptr;
    QProgressBar* FBar = nullptr;
    QPushButton* FCancel = nullptr;
    bool FCancelVisible = false;
};

class TBaseCalWin : public TForm
{
    Q_OBJECT

public:
    // The status bar's panels.
    enum TStatusPanel { spConnection, spPort, spExchange, spFree, spCount };

    // Finds the device's network (the owner when it is a network, else the device's owner) and takes its
    // handlers over.
    TBaseCalWin(TComponent* AOwner, TDev_HartGeneric* ADevice);
    ~TBaseCalWin() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void WndProc(TMessage& Message) override;

    TBaseHARTNetwork* HARTNetwork() const { return FHARTNetwork; }
    // Gives the old network its handlers back, takes the new one's over.
    void SetHARTNetwork(TBaseHARTNetwork* Value);
    // Registered with the network while it is set; the base installs no handler in it.
    THARTNetworkEventLinks* HARTNetworkLink() const { return FHARTNetworkLink; }
    TDev_HartGeneric* Device() const { return FDevice; }
    void SetDevice(TDev_HartGeneric* Value);
    bool ConnectedHARTNetwork() const { return FHARTNetworkConnected; }
    Byte UserSecurityLevel() const { return FUserSecurityLevel; }
    void SetUserSecurityLevel(Byte Value);

    QLabel* StatusPanel(TStatusPanel Panel) const { return FPanels[Panel]; }
    QWidget* BottomPanel() const { return FBottomPanel; }
    TCalWinProgressForm* DeviceHozzaferesForm() const { return FDeviceHozzaferesForm; }

    TNotifyEvent OnShowWindow;
    TNotifyEvent OnClosedWindow;
    TNotifyEvent OnAfterShowWindow;

    // ---- the window's hooks, in this order
    virtual void DoAfterShowWindow();
    // Once, on the first deferred start.
    virtual void FirstShow() {}
    virtual void BeforeDeviceChange() {}
    virtual void AfterDeviceChange() {}
    virtual void BeforeHARTNetworkChange() {}
    virtual void AfterHARTNetworkChange() {}
    virtual void UserSecurityLevelChanged(Byte) {}
    // Once, by the construction, after the device was set.
    virtual void InitWindow() {}
    virtual void DeviceChangedPrgCalWF(TObject*, Byte, TSystemStatus, TRetryErrorMode&) {}
    virtual void DeviceErrorPrgCalWF(TObject*, Byte, TSystemStatus, TRetryErrorMode&) {}
    // Enable the window again and close the progress window.
    virtual void OneDeviceCMDEnd(TObject* Sender, bool ProgressEnd_EndError);
    virtual void OneDeviceCMDEndCancel(TObject* Sender, Byte Dev_index_send_cmd, Byte dev_batch_count_num,
                                       Byte akt_bacth_index);
    // The error dialogs; the answer is written back into RetryReSendMode.
    virtual void OneDeviceCMDError(TObject* Sender, const QString& ErrorMsg, Byte ErrorDevIndex,
                                   TRetryErrorMode& RetryReSendMode);

    // The batch progress handlers.
    void OneDeviceCMDStart(TObject* Sender, Byte Dev_index_send_cmd, Byte dev_batch_count_num,
                           TSystemStatus SystemStatus);
    void OneDeviceCMDProgress(TObject* Sender, bool Simple_CMD_QUERY_STATE_OR_ANSWER_STATE, Byte Dev_index_send_cmd,
                              Byte dev_batch_count_num, Byte akt_bacth_index, Byte SendedRecivedCMD,
                              const QString& AktSimpleCMD_StatusStr);
    void OneDeviceCMDCancel(TObject* Sender, Byte Dev_index_send_cmd, Byte dev_batch_count_num, Byte akt_bacth_index,
                            bool& EnabledCancel);
    void ProgressFormAbortRequest();

protected:
    // Starts the batch of the device at DevIndex as a read the user did not start: no progress window comes up and the window
    // stays usable while it runs. False when the network did not start it.
    bool StartBackgroundBatch(Byte DevIndex, TSystemStatus Status);
    void DoShow() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void changeEvent(QEvent* Event) override;
    void Retranslate() override;

private:
    // The port's name and state in the status bar.
    void ShowPortState();
    void FindHARTNetwork();
    void ConnectHARTNetworkEvents();
    void DisconnectHARTNetworkEvents();
    void SetHARTNetworkConnected(bool Value);
    template <class F>
    void TakeOver(F& Event, bool OnTransport, F Own);

    bool FFirstStart = false;
    TBaseHARTNetwork* FHARTNetwork = nullptr;
    THARTNetworkEventLinks* FHARTNetworkLink = nullptr;
    bool FHARTNetworkConnected = false;
    TDev_HartGeneric* FDevice = nullptr;
    TDev_HartGeneric* FDeviceAtCreate = nullptr;
    Byte FUserSecurityLevel = 0;
    // The transport whose handlers the window holds; forgotten when it goes.
    TComEngine* FTakenComEngine = nullptr;
    // A saved handler: puts the value back into its event (of the transport or of the network).
    struct TSavedHandler
    {
        bool OnTransport = false;
        std::function<void()> Restore;
    };
    // The saved handlers, last in first out.
    std::vector<TSavedHandler> FHARTNetworkStackLinkList;
    // Lives as long as the window holds handlers: the installed handlers call the window only while it does.
    std::shared_ptr<int> FAlive;
    TCalWinProgressForm* FDeviceHozzaferesForm = nullptr;
    // The batch running is one StartBackgroundBatch started.
    bool FBackgroundBatch = false;
    QWidget* FBottomPanel = nullptr;
    QLabel* FPanels[spCount] = {};
};
