/*
 * Base window for working with a HART device: it puts its own handlers on the events of the
 * device's network and transport, and shows a progress form while a command batch runs. Setting a
 * device looks up its network and connects; each replaced handler is saved on a stack and given
 * back in reverse order on disconnecting. The token FAlive ties the installed handlers to one
 * connection: once it is reset, they pass calls to what they replaced. Batch events then open,
 * update and close the progress form, with the window disabled in between, unless the batch was
 * started as a background one.
 */
#include "service/ui/BaseCalWinForms.h"

#include "controls/TransportStatePanel.h"
#include "drivers/DevGeneric.h"
#include "hart/HARTGeneric.h"
#include "platform/SysUtils.h"
#include "platform/ui/Messages.h"
#include "transport/ComEngine.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A handler the window installs: it calls the window while the window holds the event, and the handler it
// replaced once the window has let go (or is gone), so that a copy someone else kept never reaches a freed
// window.
template <class F>
struct TGuardedHandler;

template <class... A>
struct TGuardedHandler<std::function<void(A...)>>
{
    // Weak on purpose: the window holds the strong reference in FAlive, so resetting that one
    // pointer switches off all handlers of the connection together, wherever copies of them are
    // kept.
    std::weak_ptr<int> Alive;
    std::function<void(A...)> Own;
    std::function<void(A...)> Previous;

    void operator()(A... Args) const
    {
        // Tested at each call, not at installation. Reference arguments are handed on as
        // references, so a retry mode or a cancel flag set by the handler reaches the caller. With
        // the window gone and nothing replaced, the event does nothing.
        if (!Alive.expired())
            Own(Args...);
        else if (Previous)
            Previous(Args...);
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------------------

TCalWinProgressForm::TCalWinProgressForm(TComponent* AOwner) : TForm(AOwner)
{
    setObjectName(QStringLiteral("DeviceHozzaferesForm"));
    auto* layout = new QVBoxLayout(this);
    FTitle = new QLabel(this);
    FTitle->setObjectName(QStringLiteral("MessageTitleLabel"));
    FMessage = new QLabel(this);
    FMessage->setObjectName(QStringLiteral("MessageLabel"));
    FBar = new QProgressBar(this);
    FBar->setObjectName(QStringLiteral("ProgressBar"));
    FCancel = new QPushButton(tr("Cancel"), this);
    FCancel->setObjectName(QStringLiteral("CancelGomb"));
    layout->addWidget(FTitle);
    layout->addWidget(FMessage);
    layout->addWidget(FBar);
    layout->addWidget(FCancel, 0, Qt::AlignHCenter);
    SetMessageTitle(QString());
    SetCancelAbortGombVisible(false);
    // OnAbortDevice is looked up at the click, so a batch can set and clear it without connecting
    // the button again; with none set, a click does nothing.
    connect(FCancel, &QPushButton::clicked, this, [this] {
        if (OnAbortDevice)
            OnAbortDevice(this);
    });
}

void TCalWinProgressForm::SetProgressBarState(int Max, bool Visible)
{
    // A maximum of 0 with the minimum at 0 makes a QProgressBar show its busy state; negative
    // values are taken as 0.
    FBar->setMaximum(std::max(Max, 0));
    FBar->setVisible(Visible);
}

void TCalWinProgressForm::SetCancelAbortGombVisible(bool Value)
{
    // Kept as a flag of its own, since a widget's isVisible() is false as long as the form around
    // it is hidden.
    FCancelVisible = Value;
    FCancel->setVisible(Value);
}

void TCalWinProgressForm::SetMessageTitle(const QString& Title)
{
    FTitle->setText(Title.isEmpty() ? tr("Device read / write in progress...") : Title);
}

void TCalWinProgressForm::UpdateForm(const QString& Message, int Position, int Max)
{
    FMessage->setText(Message);
    // The maximum goes first, because QProgressBar ignores a value outside its range. The position
    // is clamped for the same reason: position 5 of 3 shows as 3.
    FBar->setMaximum(std::max(Max, 0));
    FBar->setValue(std::clamp(Position, 0, std::max(Max, 0)));
}

void TCalWinProgressForm::UpdateProgressbarMax(int Max)
{
    FBar->setMaximum(std::max(Max, 0));
}

void TCalWinProgressForm::CentreOver(QWidget* Form)
{
    // The size must be final before the position is worked out from it. A form 200 wide over an
    // owner at left 100, 370 wide, goes to 100 + (370 - 200) / 2 = 185.
    adjustSize();
    if (!Form)
        return;
    // Placed again at each work while hidden: it comes up where it is placed and stays there.
    PlaceByClientArea(this);
    const QRect owner = Form->frameGeometry();
    move(owner.left() + (owner.width() - width()) / 2, owner.top() + (owner.height() - height()) / 2);
}

// ---------------------------------------------------------------------------------------------------------

TBaseCalWin::TBaseCalWin(TComponent* AOwner, TDev_HartGeneric* ADevice) : TForm(AOwner)
{
    setObjectName(QStringLiteral("BaseCalWin"));
    SetPosition(poOwnerFormCenter);
    resize(370, 83);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    FBottomPanel = new QWidget(this);
    FBottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    FBottomPanel->setFixedHeight(37);
    layout->addWidget(FBottomPanel);
    FPanels[0] = nullptr;
    QWidget* bar =
        CreateStatusPanelRow(this, QStringLiteral("FormStatusBar"),
                             {{80, false, true}, {110, false, true}, {60, false, true}, {50, true, false}}, FPanels);
    layout->addWidget(bar);

    // Created without an owner, so BeforeDestruction has to free it; the progress form is owned by
    // the window.
    FHARTNetworkLink = Create<THARTNetworkEventLinks>(nullptr);
    FDeviceHozzaferesForm = Create<TCalWinProgressForm>(this);
    FHARTNetworkConnected = false;
    // Taken in AfterConstruction, where the subclass's hooks run.
    FDeviceAtCreate = ADevice;
}

TBaseCalWin::~TBaseCalWin() = default;

void TBaseCalWin::AfterConstruction()
{
    TForm::AfterConstruction();
    // Runs the device hooks, which in the base constructor would not yet reach a subclass's
    // overrides. InitWindow follows, so it finds the device and, where one was found, the network
    // in place.
    SetDevice(FDeviceAtCreate);
    FDeviceAtCreate = nullptr;
    InitWindow();
    FFirstStart = true;
}

void TBaseCalWin::BeforeDestruction()
{
    // The handlers go back before the network link is unregistered, so that the engine's previous owner gets
    // the events of an exchange that still runs.
    SetDevice(nullptr);
    // Also gives the handlers back when a network was connected without a device. The link must be
    // unregistered here before it is freed below, or the network would keep a pointer to a freed
    // object.
    SetHARTNetwork(nullptr);
    FAlive.reset();
    FHARTNetworkStackLinkList.clear();
    if (FTakenComEngine)
        RemoveFreeNotification(FTakenComEngine);
    FTakenComEngine = nullptr;
    Free(FHARTNetworkLink);
    FHARTNetworkLink = nullptr;
    // Told after the handlers are back and the link is gone, but before the base class starts its
    // own part.
    if (OnClosedWindow)
        OnClosedWindow(this);
    TForm::BeforeDestruction();
}

void TBaseCalWin::Notification(TComponent* AComponent, TOperation Operation)
{
    TForm::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FTakenComEngine)
        FTakenComEngine = nullptr;
    if (AComponent == FHARTNetwork) {
        // Nothing is given back to a network that goes: the saved handlers are dropped with it.
        FHARTNetwork = nullptr;
        // The saved entries hold references to the network's event fields, so they are dropped and
        // not run. Handlers still sitting on a transport that lives on find the token expired and
        // forward to those they replaced.
        FAlive.reset();
        FHARTNetworkStackLinkList.clear();
        FTakenComEngine = nullptr;
        SetHARTNetworkConnected(false);
    }
    // Just the pointer is cleared: the change hooks do not run and the network stays connected.
    // Handlers that use the device therefore have to test it for null, as the progress handler
    // does.
    if (AComponent == FDevice)
        FDevice = nullptr;
}

void TBaseCalWin::SetDevice(TDev_HartGeneric* Value)
{
    if (Value == FDevice)
        return;
    // This hook still sees the old device and connection, AfterDeviceChange the new ones. Setting
    // the same device again runs neither.
    BeforeDeviceChange();
    if (FDevice) {
        DisconnectHARTNetworkEvents();
        RemoveFreeNotification(FDevice);
    }
    FDevice = Value;
    if (FDevice) {
        FreeNotification(FDevice);
        FindHARTNetwork();
        // Needed when the new device works on the network already set: SetHARTNetwork then returns
        // at once and connects nothing. After a change of network the events are connected already
        // and this call does nothing.
        ConnectHARTNetworkEvents();
    }
    AfterDeviceChange();
}

void TBaseCalWin::SetHARTNetwork(TBaseHARTNetwork* Value)
{
    if (Value == FHARTNetwork)
        return;
    BeforeHARTNetworkChange();
    if (FHARTNetwork) {
        // Has to come before FHARTNetwork changes, since disconnecting works on the current
        // network and returns at once without one.
        DisconnectHARTNetworkEvents();
        FHARTNetwork->UnRegisterLink(FHARTNetworkLink);
        RemoveFreeNotification(FHARTNetwork);
    }
    FHARTNetwork = Value;
    if (FHARTNetwork) {
        FHARTNetwork->RegisterLink(FHARTNetworkLink);
        FreeNotification(FHARTNetwork);
        ConnectHARTNetworkEvents();
    }
    AfterHARTNetworkChange();
}

void TBaseCalWin::SetUserSecurityLevel(Byte Value)
{
    if (Value == FUserSecurityLevel)
        return;
    FUserSecurityLevel = Value;
    UserSecurityLevelChanged(Value);
}

void TBaseCalWin::FindHARTNetwork()
{
    // An existing connection is kept. Otherwise the window's own owner is preferred to the
    // device's owner; if neither is a network, the current one stays as it is.
    if (FHARTNetworkConnected || !FDevice)
        return;
    if (auto* network = dynamic_cast<TBaseHARTNetwork*>(Owner()))
        SetHARTNetwork(network);
    else if (auto* network = dynamic_cast<TBaseHARTNetwork*>(FDevice->Owner()))
        SetHARTNetwork(network);
}

// Saves the handler found in Event, together with the way to put it back, then installs the
// window's own one wrapped in a guard. Event is captured by reference, so an entry may be run only
// while the object holding that event exists; OnTransport marks the entries that depend on the
// transport.
template <class F>
void TBaseCalWin::TakeOver(F& Event, bool OnTransport, F Own)
{
    FHARTNetworkStackLinkList.push_back({OnTransport, [&Event, saved = Event, alive = std::weak_ptr<int>(FAlive)] {
                                             // Only a handler the window still holds is given back; one that
                                             // somebody took after it stays theirs.
                                             const auto* guard = Event.template target<TGuardedHandler<F>>();
                                             // Two weak pointers share a token when neither is
                                             // ordered before the other, which also works on
                                             // expired ones. A guard from another window or an
                                             // earlier connection has a different token and is
                                             // left alone, as is a handler of another type, for
                                             // which target() gives null.
                                             if (!guard || guard->Alive.owner_before(alive)
                                                 || alive.owner_before(guard->Alive))
                                                 return;
                                             Event = saved;
                                         }});
    // The old handler is copied into the guard before the assignment replaces it, so the guard can
    // forward to it later.
    Event = TGuardedHandler<F>{FAlive, std::move(Own), Event};
}

void TBaseCalWin::ConnectHARTNetworkEvents()
{
    if (!FHARTNetwork || FHARTNetworkConnected)
        return;
    FHARTNetworkStackLinkList.clear();
    // A new token for each connection, so that copies left over from an earlier one do not come
    // back to life.
    FAlive = std::make_shared<int>(0);
    TBaseHARTNetwork* network = FHARTNetwork;
    TComEngine* engine = network->ComEngine();
    // Remembers the transport whose handlers are taken, because the network may use another one by
    // the time they are given back. Without a transport, just the network's events are taken.
    FTakenComEngine = engine;
    if (engine) {
        FreeNotification(engine);
        TakeOver(engine->OnStateChanged, true, TCEStateChangedEvent([this](TObject*, const QString& Text) {
                     ShowTransportStateWord(FPanels[spExchange], Text);
                 }));
        // The transport's messages are dropped while the window holds it.
        TakeOver(engine->OnMessage, true, TCEMessageEvent([](TObject*, const QString&) {}));
    }
    TakeOver(network->OnDeviceChangedPrgCalWF, false,
             TNDeviceChangedEventPrgWF([this](TObject* S, Byte I, TSystemStatus St, TRetryErrorMode& M) {
                 DeviceChangedPrgCalWF(S, I, St, M);
             }));
    TakeOver(network->OnDeviceErrorPrgCalWF, false,
             TNDeviceChangedEventPrgWF([this](TObject* S, Byte I, TSystemStatus St, TRetryErrorMode& M) {
                 DeviceErrorPrgCalWF(S, I, St, M);
             }));
    ShowPortState();
    TakeOver(network->OnOneDeviceCMDStart, false,
             TDeviceSimpleCMDStartEvent(
                 [this](TObject* S, Byte I, Byte N, TSystemStatus St) { OneDeviceCMDStart(S, I, N, St); }));
    TakeOver(network->OnOneDeviceCMDProgress, false,
             TDeviceSimpleCMDProgressEvent([this](TObject* S, bool Q, Byte I, Byte N, Byte A, Byte C,
                                                  const QString& T) { OneDeviceCMDProgress(S, Q, I, N, A, C, T); }));
    TakeOver(network->OnOneDeviceCMDCancel, false,
             TDeviceSimpleCMDCancelEvent(
                 [this](TObject* S, Byte I, Byte N, Byte A, bool& E) { OneDeviceCMDCancel(S, I, N, A, E); }));
    TakeOver(network->OnOneDeviceCMDEnd, false,
             TDeviceSimpleCMDEndEvent([this](TObject* S, bool E) { OneDeviceCMDEnd(S, E); }));
    TakeOver(network->OnOndeDeviceCMDEndCancel, false,
             TDeviceSimpleCMDEndCancelEvent(
                 [this](TObject* S, Byte I, Byte N, Byte A) { OneDeviceCMDEndCancel(S, I, N, A); }));
    TakeOver(network->OnOneDeviceCMDError, false,
             TDeviceSimpleCMDErrorEvent(
                 [this](TObject* S, const QString& M, Byte I, TRetryErrorMode& R) { OneDeviceCMDError(S, M, I, R); }));
    // Set last, so the flag stands for a complete set of handlers; connecting again while it is
    // set does nothing.
    SetHARTNetworkConnected(true);
}

void TBaseCalWin::DisconnectHARTNetworkEvents()
{
    if (!FHARTNetwork || !FHARTNetworkConnected)
        return;
    // Last in, first out: the batch events, the network's answer events, then the transport's.
    while (!FHARTNetworkStackLinkList.empty()) {
        // Moved out before the pop, which destroys the stack's own element; the entry then stays
        // valid while it is run.
        const TSavedHandler entry = std::move(FHARTNetworkStackLinkList.back());
        FHARTNetworkStackLinkList.pop_back();
        // A transport that went (or that the network no longer uses and that went since) gets nothing.
        if (!entry.OnTransport || FTakenComEngine)
            entry.Restore();
    }
    // From here on, any copy of the window's handlers that someone kept forwards to what it replaced.
    FAlive.reset();
    if (FTakenComEngine)
        RemoveFreeNotification(FTakenComEngine);
    FTakenComEngine = nullptr;
    SetHARTNetworkConnected(false);
}

void TBaseCalWin::SetHARTNetworkConnected(bool Value)
{
    FHARTNetworkConnected = Value;
    FPanels[spConnection]->setText(Value ? tr("Connected") : tr("Disconnected"));
}

// ---------------------------------------------------------------------------------------------------------
// Batches

bool TBaseCalWin::StartBackgroundBatch(Byte DevIndex, TSystemStatus Status)
{
    if (!FHARTNetwork)
        return false;
    // Set before the start, so that a start event arriving during the call already finds it and
    // leaves the progress form closed.
    FBackgroundBatch = true;
    FHARTNetwork->StartSingleBatchCommandList(DevIndex, Status);
    // Counts as started when the network is busy with the very status asked for. If it is idle or
    // busy with something else, the flag is taken back, so that the next batch shows its progress
    // again.
    if (FHARTNetwork->OneDeviceCmdInProgress() && FHARTNetwork->GetSystemStatus() == Status)
        return true;
    FBackgroundBatch = false;
    return false;
}

void TBaseCalWin::OneDeviceCMDStart(TObject*, Byte, Byte dev_batch_count_num, TSystemStatus)
{
    if (FBackgroundBatch)
        return;
    TCalWinProgressForm* progress = FDeviceHozzaferesForm;
    // A batch that announces no commands gets the form without a bar.
    progress->SetProgressBarState(dev_batch_count_num > 0 ? dev_batch_count_num : 0, dev_batch_count_num > 0);
    progress->SetCancelAbortGombVisible(true);
    progress->SetCaption(Format(tr("Node [%0.2d]"), {FHARTNetwork ? FHARTNetwork->MyID() : 0}));
    progress->UpdateForm(QString(), 0, dev_batch_count_num);
    // Set anew for each batch shown and cleared by both end handlers, so a late click reaches no
    // finished batch.
    progress->OnAbortDevice = [this](TObject*) { ProgressFormAbortRequest(); };
    progress->SetMessageTitle(QString());
    progress->CentreOver(this);
    progress->Show();
    // The progress form is not shown modally; disabling the window is what keeps the user from
    // working in it meanwhile. Both end handlers must enable it again.
    setEnabled(false);
}

void TBaseCalWin::OneDeviceCMDProgress(TObject*, bool Simple_CMD_QUERY_STATE_OR_ANSWER_STATE, Byte Dev_index_send_cmd,
                                       Byte dev_batch_count_num, Byte akt_bacth_index, Byte SendedRecivedCMD,
                                       const QString&)
{
    if (FBackgroundBatch)
        return;
    TCalWinProgressForm* progress = FDeviceHozzaferesForm;
    if (Simple_CMD_QUERY_STATE_OR_ANSWER_STATE)
        progress->UpdateProgressbarMax(dev_batch_count_num);
    // The device can go while a batch runs; the identifier and the command name are then left
    // blank and the progress goes on.
    THART_Generic* driver = FDevice ? FDevice->DeviceHARTEngine() : nullptr;
    const QString id = driver ? Format(QStringLiteral("%0.6x"), {Integer(driver->GetLAddressDevID())}) : QString();
    const QString command = driver ? driver->GetCommandNameStr(SendedRecivedCMD) : QString();
    // Indexes count from 0 and are shown from 1: device index 0 appears as 01, and the first of
    // five commands puts the bar at 1 of 5.
    progress->UpdateForm(Format(tr("Device: %0.2d [%s], %s"), {Integer(Dev_index_send_cmd) + 1, id, command}),
                         akt_bacth_index + 1, dev_batch_count_num);
}

void TBaseCalWin::OneDeviceCMDCancel(TObject*, Byte, Byte, Byte, bool& EnabledCancel)
{
    // Without an offered cancel button nothing is asked and EnabledCancel keeps the caller's
    // value. Otherwise Yes alone allows the cancel, and No is the default button.
    if (!FDeviceHozzaferesForm->CancelAbortGombVisible())
        return;
    EnabledCancel = MessageDlg(tr("Are you sure the process terminated?"), mtConfirmation, mbYesNo, 0, mbNo) == mrYes;
}

void TBaseCalWin::ProgressFormAbortRequest()
{
    // Passes the wish on to the network and leaves the form open; it closes when one of the two
    // end events arrives.
    if (FDevice && FHARTNetwork && FHARTNetworkConnected)
        FHARTNetwork->CancelSingleBatch();
}

void TBaseCalWin::OneDeviceCMDEnd(TObject*, bool)
{
    // Cleared at the end of every batch, so the background mode holds for one batch and has to be
    // asked for again.
    FBackgroundBatch = false;
    // Enabled before the form closes, so that the window can take the focus back.
    setEnabled(true);
    FDeviceHozzaferesForm->Close();
    FDeviceHozzaferesForm->OnAbortDevice = nullptr;
}

// The end of a cancelled batch needs the same clearing up as a normal one, or the window would
// stay disabled and later batches without progress.
void TBaseCalWin::OneDeviceCMDEndCancel(TObject*, Byte, Byte, Byte)
{
    FBackgroundBatch = false;
    setEnabled(true);
    FDeviceHozzaferesForm->Close();
    FDeviceHozzaferesForm->OnAbortDevice = nullptr;
}

void TBaseCalWin::OneDeviceCMDError(TObject*, const QString& ErrorMsg, Byte DevIndex, TRetryErrorMode& RetryReSendMode)
{
    // RetryReSendMode works both ways: on entry it picks the question, on return it carries the
    // user's answer. Errors of background batches are shown too.
    const QString error = BatchErrorBoxText(tr("Error: "), ErrorMsg);
    switch (RetryReSendMode) {
    // These modes leave nothing to choose: the user is just told, and the mode goes back
    // unchanged. A refusal for write protection gets a text about the password in place of the
    // plain error.
    case rt_errMode_immediately_end_process:
    case rt_errMode_EndError:
        if (IsWriteProtectRefusal(HARTNetwork() ? HARTNetwork()->GetDevice(DevIndex) : nullptr, ErrorMsg))
            MessageDlg(tr("The device is password protected!\r\nThe given password is wrong, enter the correct "
                          "password and try again!"),
                       mtError, {mbOK});
        else
            MessageDlg(error, mtError, {mbOK});
        break;
    case rt_errMode_Next:
        switch (
            MessageDlg(error + QStringLiteral("\r\n") + tr("Retry, process Cancel, or jump to the next item (Ignore)?"),
                       mtError, {mbCancel, mbRetry, mbIgnore}, 0, mbCancel)) {
        case mrRetry: RetryReSendMode = rt_errMode_Retry; break;
        case mrIgnore: RetryReSendMode = rt_errMode_Next; break;
        // Cancel and a box closed without a choice both end the batch.
        default: RetryReSendMode = rt_errMode_End; break;
        }
        break;
    default:
        // For the remaining modes skipping an item is not offered: Retry repeats, anything else
        // ends the batch.
        RetryReSendMode =
            MessageDlg(error, mtError, {mbCancel, mbRetry}, 0, mbCancel) == mrRetry ? rt_errMode_Retry : rt_errMode_End;
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Showing

void TBaseCalWin::DoAfterShowWindow()
{
    if (OnAfterShowWindow)
        OnAfterShowWindow(this);
}

void TBaseCalWin::DoShow()
{
    TForm::DoShow();
    if (OnShowWindow)
        OnShowWindow(this);
    // Posted, not called, so that the start work runs from the message loop after the showing has
    // returned. Each show posts one.
    PostMessage(this, WM_CALWIN_START, 0, 0);
}

void TBaseCalWin::WndProc(TMessage& Message)
{
    if (Message.Msg != WM_CALWIN_START) {
        TForm::WndProc(Message);
        return;
    }
    DoAfterShowWindow();
    if (FFirstStart) {
        // Cleared before the call: if FirstShow opens a dialog with its own message loop, a second
        // start message handled there does not run it again.
        FFirstStart = false;
        FirstShow();
    }
}

void TBaseCalWin::KeyDown(int& Key, TShiftState Shift)
{
    // Alt+F4 is swallowed: the window closes only through its own controls.
    if (Key == Qt::Key_F4 && Shift == TShiftState(ssAlt)) {
        // A key of 0 marks the key as used up. The comparison is exact, so F4 with Alt and a
        // further modifier still goes to the base class.
        Key = 0;
        return;
    }
    TForm::KeyDown(Key, Shift);
}

void TBaseCalWin::ShowPortState()
{
    // Without a transport the panel keeps its last text; with one it reads, for example, "COM3
    // Opened.".
    if (TComEngine* engine = FHARTNetwork ? FHARTNetwork->ComEngine() : nullptr)
        FPanels[spPort]->setText(engine->Port() + QStringLiteral(" ")
                                 + (engine->Connected() ? tr("Opened.") : tr("Closed.")));
}

void TBaseCalWin::Retranslate()
{
    TForm::Retranslate();
    // The panel's text was put together in the language of its time and has to be built again;
    // while disconnected it is left alone.
    if (FHARTNetworkConnected)
        ShowPortState();
}

// Acts on the top-level window above this window's parent; a window without a parent is minimised
// alone.
void TBaseCalWin::changeEvent(QEvent* Event)
{
    TForm::changeEvent(Event);
    // Minimising the window minimises the whole program.
    if (Event->type() == QEvent::WindowStateChange && isMinimized())
        if (QWidget* main = window()->parentWidget() ? window()->parentWidget()->window() : nullptr)
            main->showMinimized();
}
