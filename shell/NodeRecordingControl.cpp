// TNodeListForm: the recording of a device. The node window opens the device's recording settings window,
// binds that window's start and stop to its network's recorder, and shows how the recording goes: in the
// recording status bar with its two lamps while a silent recording runs, and in the node status bar.
#include "shell/NodeDevcieListForms.h"
#include "controls/TransportStatePanel.h"

#include "drivers/DevGeneric.h"
#include "foundation/DeviceIdentData.h"
#include "hart/HARTGeneric.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "shell/HARTNetwork.h"
#include "trends/ui/RecordingSettingsForms.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A double click on the recording status bar.
class TDoubleClickWatch : public QObject
{
public:
    // The watch belongs to the widget it is installed on and is destroyed with it.
    TDoubleClickWatch(QObject* Parent, std::function<void()> OnDoubleClick)
        : QObject(Parent), FOnDoubleClick(std::move(OnDoubleClick))
    {
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::MouseButtonDblClick) {
            FOnDoubleClick();
            // Ends the event here. A double click on a child would otherwise travel on to the bar,
            // whose own watch would open the settings again.
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> FOnDoubleClick;
};

} // namespace

// Builds the bar once and leaves it hidden. StartRecordingFromSettings shows it for a silent
// recording, and RecordingStoppedBySettings hides it again.
void TNodeListForm::BuildRecordingStatusBar(QVBoxLayout* Layout)
{
    FRecordingStatusBar = new QStatusBar(this);
    FRecordingStatusBar->setObjectName(QStringLiteral("RecordingStatusBar"));
    FRecordingStatusBar->setSizeGripEnabled(false);
    FRecordingStatusBar->setToolTip(tr("Double-click here to change the recording settings"));
    auto* lamps = new QWidget(FRecordingStatusBar);
    lamps->setFixedWidth(45);
    auto* lampLayout = new QHBoxLayout(lamps);
    lampLayout->setContentsMargins(2, 2, 2, 2);
    FRecordingLED = new QLabel(lamps);
    FRecordingLED->setObjectName(QStringLiteral("RecordingLED"));
    FRecordingLED->setToolTip(tr("Recording"));
    FRecordingSampledLED = new QLabel(lamps);
    FRecordingSampledLED->setObjectName(QStringLiteral("RecordingSampledLED"));
    FRecordingSampledLED->setToolTip(tr("Sampled"));
    for (QLabel* lamp : {FRecordingLED, FRecordingSampledLED}) {
        lamp->setFixedSize(12, 12);
        // PaintRecordingLamps colours a lamp through the Window role of its palette, which a label
        // only paints with this switched on.
        lamp->setAutoFillBackground(true);
        lampLayout->addWidget(lamp);
    }
    FRecordingStatusBar->addWidget(lamps);
    // The first width stands for the lamps, so the panels keep the indexes 1 to 3 and slot 0 stays
    // null.
    const int widths[4] = {45, 400, 150, 50};
    FRecordingPanels[0] = nullptr;
    // The state, the time and the time left go on more lines where the window is narrower than they are.
    for (int i = 1; i < 4; ++i) {
        FRecordingPanels[i] = NewMessageStatusPanel(FRecordingStatusBar, widths[i]);
        if (i == 1)
            FRecordingPanels[i]->setAlignment(Qt::AlignCenter);
        // The last panel alone stretches and takes the width the others leave.
        FRecordingStatusBar->addWidget(FRecordingPanels[i], i == 3 ? 1 : 0);
    }
    FRecordingStatusBar->installEventFilter(
        new TDoubleClickWatch(FRecordingStatusBar, [this] { DeviceRecordingExecute(); }));
    // Mouse events go to the child under the pointer, so each needs its own watch. This must come
    // after the lamps and panels are added, because findChildren sees only what exists now.
    for (QObject* child : FRecordingStatusBar->findChildren<QWidget*>())
        child->installEventFilter(new TDoubleClickWatch(child, [this] { DeviceRecordingExecute(); }));
    FRecordingLamp.OnColor = Qt::red;
    FRecordingSampledLamp.OnColor = Qt::green;
    PaintRecordingLamps();
    Layout->addWidget(FRecordingStatusBar);
    FRecordingStatusBar->hide();
}

QLabel* TNodeListForm::RecordingPanel(int Index) const
{
    // Index 0 is the place of the lamps and has no label, so it answers null like any index out of
    // range.
    return Index >= 1 && Index < 4 ? FRecordingPanels[Index] : nullptr;
}

void TNodeListForm::PaintRecordingLamps()
{
    // Read anew at each painting, so an unlit lamp takes the window's current button colour.
    const QColor off = palette().color(QPalette::Button);
    const auto paint = [&](QLabel* lamp, const TRecordingLamp& state) {
        if (!lamp)
            return;
        QPalette p = lamp->palette();
        p.setColor(QPalette::Window, state.On ? state.OnColor : off);
        lamp->setPalette(p);
    };
    paint(FRecordingLED, FRecordingLamp);
    paint(FRecordingSampledLED, FRecordingSampledLamp);
}

QString TNodeListForm::RemainingStartTimeText(TDateTime StartDateTime, TDateTime NowDateTime)
{
    // A start time already past counts as 0 and not as a negative rest.
    const double left = std::max(0.0, StartDateTime - NowDateTime);
    // Date values count in days. A start 2.25 days ahead gives 2 days and a rest of 0.25, shown as
    // "02 06:00:00". The small addition keeps a rounding error just below a whole day from being
    // counted as one day less.
    const int days = int(std::floor(left + 1e-9));
    const TDateTime rest = left - days;
    return Format(tr("Remaining time of the start: %0.2d %s"),
                  {days, FormatDateTime(QStringLiteral("hh:nn:ss"), rest)});
}

QString TNodeListForm::RecordingDeviceSuffix() const
{
    // Without a window or a driver the suffix is empty, so callers can append it unconditionally.
    if (!FRecordingSettingsForm)
        return QString();
    const THART_Generic* driver = Driver(FRecordingSettingsForm->DeviceIndexID());
    if (!driver)
        return QString();
    const TDeviceIdentData* ident = driver->DeviceIdentData();
    // Hexadecimal with leading zeros: the numbers 1, 2 and 0x123 give " [Device: 01.02.000123]".
    // The leading blank separates it from the text before.
    return Format(tr(" [Device: %0.2x.%0.2x.%0.6x]"), {int(ident->FactoryID()), int(ident->TypeID()), ident->DevID()});
}

// ---------------------------------------------------------------------------------------------------------
// Opening the settings

void TNodeListForm::FreeRecordingSettingsForm()
{
    // Does nothing without a window. A recording still running is stopped first, while the member
    // still points to the window.
    TRecordingSettingsForm* form = FRecordingSettingsForm;
    if (!form)
        return;
    // A window that still records is its recording's only way to stop: its recording ends with it.
    if (form->RecordingProgress() && FHartNetwork && FHartNetwork->RecordingIsProgress())
        RecordingStoppedBySettings();
    // Cleared before the window is freed, so code that runs during its destruction finds no window
    // instead of a dying one.
    FRecordingSettingsForm = nullptr;
    Free(form);
}

Integer TNodeListForm::RecordedRow() const
{
    // After a stop the answer is -1 at once, even if the network still counts the recording as
    // running.
    if (!RecordingRuns() || FRecordingStopped)
        return -1;
    // The window knows its device's row; the network is asked only when there is no window.
    if (FRecordingSettingsForm)
        return FRecordingSettingsForm->DeviceIndexID();
    return FHartNetwork ? FHartNetwork->RecordingDevIndexID() : -1;
}

void TNodeListForm::DeviceRecordingExecute()
{
    // The item's check mark follows the recording, not the click.
    const QPointer<TNodeListForm> alive(this);
    // This may show a modal window, whose event loop can outlive this form; hence the guarded
    // pointer before the action is touched.
    RecordingItemOfRow(SelectedIndex());
    if (alive)
        UpdateRecordingAction();
}

// Opens the recording window for a row. A device with a recording mode gets the kept window or a
// new one, while any other row can only reach the window of a recording that runs on it. A window
// outlives its closing only while a silent recording goes on in the background.
void TNodeListForm::RecordingItemOfRow(Integer index)
{
    TDev_HartGeneric* device = index >= 0 ? DeviceObject(index) : nullptr;
    // Shows the window already there and decides afterwards whether it stays. The member is tested
    // again because events handled during ShowModal may have freed the window.
    const auto showHeld = [this] {
        FRecordingSettingsForm->ShowModal();
        if (FRecordingSettingsForm
            && (!FRecordingSettingsForm->RecordingProgress()
                || FRecordingSettingsForm->RecordModeType() == rMode_Normal))
            FreeRecordingSettingsForm();
    };
    // A missing device or one without a recording mode skips this block and goes to the last test
    // of the method.
    if (device && device->IsDeviceHasRecordingMode()) {
        if (!RowUsable(index))
            return;
        // RecordingStoppedBySettings sets FRecordingReInit, so after a finished recording the old
        // window is replaced by a fresh one.
        if (FRecordingSettingsForm && FRecordingReInit && !FRecordingSettingsForm->RecordingProgress())
            FreeRecordingSettingsForm();
        // The window of another device's recording is not this row's.
        if (FRecordingSettingsForm && FRecordingSettingsForm->DeviceIndexID() != index) {
            // One recording at a time: while another row's recording runs, this row opens nothing.
            if (RecordingRuns() || FRecordingSettingsForm->RecordingProgress())
                return;
            FreeRecordingSettingsForm();
        }
        if (FRecordingSettingsForm) {
            showHeld();
            return;
        }
        FRecordingReInit = false;
        FRecordingSettingsForm = Create<TRecordingSettingsFormQelTM450>(this, device);
        // Bound before the window is shown, because the user can press Start as soon as ShowModal
        // runs.
        BindRecordingSettingsEvents(FRecordingSettingsForm);
        const int answer = FRecordingSettingsForm->ShowModal();
        // Kept only after OK with a silent recording under way. In every other case the window
        // goes, and FreeRecordingSettingsForm ends a recording that still runs; a normal recording
        // therefore lasts no longer than its window is open.
        if (FRecordingSettingsForm
            && !(answer == mrOk && FRecordingSettingsForm->RecordModeType() == rMode_SilentBackGround
                 && FRecordingSettingsForm->RecordingProgress()))
            FreeRecordingSettingsForm();
        return;
    }
    // Only the recorded device's row opens the recording's window.
    if (RecordingRuns() && FRecordingSettingsForm && RecordedRow() == index)
        showHeld();
}

// Connects the window's requests to this form: the question whether a start is possible, the start
// itself, the stop and the progress reports. The window does not drive the network through these
// events directly; the handlers here do it and return the outcome through the bool reference.
void TNodeListForm::BindRecordingSettingsEvents(TRecordingSettingsForm* Form)
{
    // A start needs an idle network, so it is refused while another operation holds it, and only
    // the two modes named here are accepted.
    Form->OnStartRecordingIsEnabled = [this](TObject*, TRecordModeType Mode, TRecordStartMode, bool& Started) {
        Started = FHartNetwork && FHartNetwork->GetSystemStatus() == sys_stat_IDLE
                  && (Mode == rMode_Normal || Mode == rMode_SilentBackGround);
    };
    Form->OnStartRecording = [this](TObject*, TRecordModeType Mode, bool& Ok) {
        // The window's mode becomes the network's number: 1 for silent, 0 for normal. False means
        // start now, without waiting for a start time.
        Ok = StartRecordingFromSettings(Mode == rMode_SilentBackGround ? 1 : 0, false);
    };
    Form->OnStartRecordingWaitWhileStartTimerElapsed = [this](TObject*, TRecordModeType Mode, bool& Ok) {
        Ok = StartRecordingFromSettings(Mode == rMode_SilentBackGround ? 1 : 0, true);
    };
    // The second half of a start that waits for its time: the recording was already set up through
    // the event above, and this releases it.
    Form->OnStartTimerElapsed = [this](TObject* Sender, TRecordModeType, bool& Ok) {
        auto* form = static_cast<TRecordingSettingsForm*>(Sender);
        Ok = FHartNetwork && FHartNetwork->StartRecordingStartTrigger(form->DeviceIndexID());
    };
    Form->OnStopRecording = [this](TObject*) { RecordingStoppedBySettings(); };
    // A failed start is set back the same way as a stop, since the actions may already be locked
    // and the engine events bound.
    Form->OnStartError = [this](TObject*) { RecordingStoppedBySettings(); };
    Form->OnSampleTimerProgress = [this](TObject*, Integer Remaining) {
        // Remembered as well as shown, so that RetranslateRecordingTexts can write the countdown
        // again in another language.
        FRecordingTold.Remaining = Remaining;
        ShowRemainingSampleTime();
    };
    Form->OnRecordingProgress = [this](TObject*, TDateTime Start, TDateTime End, TRecordingProgressState State) {
        RecordingSettingsProgress(Start, End, Integer(State));
    };
    // The recorder tells the window of its reading cycles: no sample is taken from values not read anew.
    Form->SetSamplesWaitForReadingCycles(true);
}

bool TNodeListForm::StartRecordingFromSettings(Integer RecordMode, bool WaitForStartTime)
{
    // Needs both the network and the window, as the options and the device row are read from the
    // window below.
    if (!FHartNetwork || !FRecordingSettingsForm)
        return false;
    // A recording reads by itself: the port opens first, and the devices found before are asked where a loss (seen or
    // not) left them unasked; the recording holds until they answered.
    TPortLife* life = Life();
    if (life && (!PortConnected() || life->DevicesToConfirm() || life->OutOfReach())) {
        // Handling the port event may run other code that closes this form; after that no member
        // may be touched.
        const QPointer<TNodeListForm> alive(this);
        life->Handle(TPortLifeEvent::WorkNeedsPort);
        if (!alive)
            return false;
        // The state is read again after the event. Confirming is good enough to start, since the
        // recording is then held further down until the devices have answered.
        const TPortLifeState state = life->State();
        if (state != TPortLifeState::Open && state != TPortLifeState::Confirming) {
            MessageDlg(PortRefusalText(), mtWarning, {mbOK});
            return false;
        }
    }
    // Cleared before the start, because RecordedRow answers -1 as long as it is set.
    FRecordingStopped = false;
    // Detection, network settings and deletion stay locked while recording;
    // RecordingStoppedBySettings unlocks them.
    FActions.DeviceDetecting->setEnabled(false);
    FActions.NodeSettings->setEnabled(false);
    FActions.DeleteDevice->setEnabled(false);
    // Bound before the network starts, so that its first reports already find their handlers.
    BindEngineRecordingEvents();
    const Integer mode = RecordMode == 1 ? 1 : 0;
    // A normal recording keeps its window open and does not need the bar.
    if (mode == 1)
        FRecordingStatusBar->show();
    const Integer options = FRecordingSettingsForm->OptionsIndex();
    const Integer device = FRecordingSettingsForm->DeviceIndexID();
    const bool started = WaitForStartTime ? FHartNetwork->StartRecordingAndWaitStartTrigger(mode, options, device)
                                          : FHartNetwork->StartRecordingNow(mode, options, device);
    // Started while the devices are asked: it holds until they answered, and goes on with them.
    if (started && life && life->State() == TPortLifeState::Confirming)
        FHartNetwork->HoldRecordingForLostLink();
    // Done for a refused start as well, so the menu item shows the real state either way.
    UpdateRecordingAction();
    // Started, the item is the recorded row's, checked there, also before the network counts the recording as
    // running (a start that waits for its time).
    if (started && SelectedIndex() == device)
        FActions.DeviceRecording->setChecked(true);
    return started;
}

// The common way back from a recording, used for the user's stop, a failed start, a stop by the
// recorder itself and the freeing of a window that still records. It stops the network, releases
// the handlers, unlocks the actions and hides the bar.
void TNodeListForm::RecordingStoppedBySettings()
{
    if (FHartNetwork)
        FHartNetwork->StopRecording(-1, true);
    // From here on, reports of a reading that is still ending no longer reach this form.
    ClearEngineRecordingEvents();
    FActions.DeviceRecording->setChecked(false);
    FActions.DeviceDetecting->setEnabled(true);
    FActions.NodeSettings->setEnabled(true);
    const Integer index = SelectedIndex();
    // Deleting needs more than the end of the recording: a row must be selected and usable.
    FActions.DeleteDevice->setEnabled(FActions.DeviceDetecting->isEnabled() && index >= 0 && RowUsable(index));
    FRecordingStatusBar->hide();
    // Forgets the last progress, so a later change of language does not bring back texts of a
    // finished recording.
    FRecordingTold = {};
    // Makes RecordingItemOfRow replace the old window the next time it is opened.
    FRecordingReInit = true;
    // Stopped by the user or the device: no longer the row's recording, also while the network ends its last
    // reading.
    FRecordingStopped = true;
    UpdateRecordingAction();
}

// ---------------------------------------------------------------------------------------------------------
// Progress

void TNodeListForm::ShowRemainingSampleTime()
{
    // A negative number means there is no countdown to show, and the panel keeps its text.
    if (FRecordingPanels[3] && FRecordingTold.Remaining >= 0)
        FRecordingPanels[3]->setText(Format(tr("Remaining time of the next sampling: %s"),
                                            {RemainingTimeText(Cardinal(FRecordingTold.Remaining))}));
}

QString TNodeListForm::RecordingWaitText() const
{
    // The bar's short word for a recording that is held, gives way or ends; its window says the rest.
    const TRecordingSettingsForm* form = FRecordingSettingsForm;
    // The order is a ranking: a lost link hides that the recording gives way, and that hides the
    // waiting end. Only when none of them applies does the plain waiting text come.
    if (form && form->LinkLost())
        return tr("Recording held: the link to the device is lost");
    // With 3 skipped samples the text reads "Recording gives way: 3 sample(s) skipped"; with none
    // it names no number.
    if (form && form->GivingWay())
        return form->SkippedSamples() > 0 ? tr("Recording gives way: %1 sample(s) skipped").arg(form->SkippedSamples())
                                          : tr("Recording gives way to other operations");
    if (form && form->StopWaitsForSample())
        return tr("Recording ends after the sample due");
    return tr("Wait for the next sample time.");
}

void TNodeListForm::ShowRecordingGivingWay()
{
    // Works out the state afresh from the network at each call, so calling it again after any
    // change also takes the mark back.
    if (!FRecordingSettingsForm || !FHartNetwork)
        return;
    // A silent recording suspended for another operation (a recording held for its lost link says that instead).
    FRecordingSettingsForm->SetGivingWay(FHartNetwork->RecordingIsProgress() && FHartNetwork->RecordingMode() == 1
                                         && FHartNetwork->RecordingIsSuspended() && !FHartNetwork->RecordingLinkLost());
}

void TNodeListForm::RetranslateRecordingTexts()
{
    // Repeats the last reported state, which builds its texts in the new language. This comes
    // first, because the special wait texts below replace what it writes to panel 1.
    if (FRecordingTold.Progress)
        RecordingSettingsProgress(FRecordingTold.Start, FRecordingTold.End, FRecordingTold.State);
    // Held, giving way and ending late are not progress states of their own, so the repeat above
    // may have written another text.
    if (FRecordingPanels[1] && FRecordingSettingsForm && FRecordingSettingsForm->RecordingReally()
        && (FRecordingSettingsForm->LinkLost() || FRecordingSettingsForm->GivingWay()
            || FRecordingSettingsForm->StopWaitsForSample()))
        FRecordingPanels[1]->setText(RecordingWaitText() + RecordingDeviceSuffix());
    // While the start date is awaited, panel 3 shows the time left to the start, and a stop
    // empties it; the sampling countdown must not overwrite either.
    if (FRecordingTold.State != rsStop && FRecordingTold.State != rsWaitForStartTimeDate)
        ShowRemainingSampleTime();
    // The status bar's panel, unless it tells something else since.
    if (QLabel* panel = StatusPanel(2); panel && !FRecordingTold.EngineText.isEmpty()
                                        && panel->text() == FRecordingTold.EngineText)
        EngineRecordingProgress(0, FRecordingTold.EngineCmdIndex, FRecordingTold.EngineState, 0);
}

// Turns one progress state of the window into lamp colours and panel texts. A case writes only
// what its state changes, so untouched panels and lamps keep what an earlier state gave them.
void TNodeListForm::RecordingSettingsProgress(TDateTime StartDateTime, TDateTime EndDateTime, Integer State)
{
    // The arguments are stored before anything is shown; RetranslateRecordingTexts calls this
    // method again with them.
    FRecordingTold.Progress = true;
    FRecordingTold.Start = StartDateTime;
    FRecordingTold.End = EndDateTime;
    FRecordingTold.State = State;
    const QString suffix = RecordingDeviceSuffix();
    const auto panel = [this](int i, const QString& text) {
        if (FRecordingPanels[i])
            FRecordingPanels[i]->setText(text);
    };
    const QString endText = Format(tr("End: %s"), {FormatDateTime(QStringLiteral("c"), EndDateTime)});
    switch (TRecordingProgressState(State)) {
    case rsStop:
        FRecordingLamp = {false, Qt::red, false};
        panel(1, QString());
        panel(2, QString());
        panel(3, QString());
        break;
    case rsWaitForStartTimeDate:
        // Yellow tells waiting for the date apart from the red of the states after it.
        FRecordingLamp.OnColor = Qt::yellow;
        FRecordingLamp.On = true;
        panel(1, tr("Wait for the start date.") + suffix);
        panel(2, Format(tr("Start: %s"), {FormatDateTime(QStringLiteral("c"), StartDateTime)}));
        panel(3, RemainingStartTimeText(StartDateTime, Now()));
        break;
    case rsWaitForFirstStartTrigger:
        FRecordingLamp.OnColor = Qt::red;
        FRecordingLamp.On = true;
        panel(1, tr("Wait for the start signal.") + suffix);
        panel(2, endText);
        panel(3, QString());
        break;
    // The third panel is left alone, as the countdown reaches it through ShowRemainingSampleTime.
    case rsWaitForTimerExpiredTimeSlice:
        panel(1, RecordingWaitText() + suffix);
        panel(2, endText);
        break;
    case rsStopWhenTimerExpired:
        // Only switched off; the lamp keeps its last colour for the next time it is lit.
        FRecordingLamp = {false, FRecordingLamp.OnColor, false};
        panel(1, tr("Recording Stop (Period has expired)") + suffix);
        panel(2, QString());
        panel(3, QString());
        break;
    case rsSampledStart:
        FRecordingLamp = {true, Qt::red, true};
        // Lit from here until rsSampledEnd, so the second lamp marks the duration of one sampling.
        FRecordingSampledLamp.On = true;
        panel(1, tr("Sampling device is in progress...") + suffix);
        break;
    case rsSampledEnd:
        FRecordingLamp.OnColor = Qt::red;
        FRecordingSampledLamp.On = false;
        panel(1, tr("Sampling end, save data to file...") + suffix);
        break;
    }
    // The cases only changed the stored lamp states; the labels take their colours here.
    PaintRecordingLamps();
}

namespace {

// A free function has no tr of the form, so it names the form's translation context itself. The
// result also serves as a mark: ShowRecordingHeldOrClear recognises its own message by comparing
// with it.
QString RecordingHeldText()
{
    return QCoreApplication::translate("TNodeListForm", "Recording On") + QStringLiteral(" - ")
           + QCoreApplication::translate("TNodeListForm", "Held: the communication port is lost");
}

} // namespace

void TNodeListForm::ShowRecordingHeldOrClear()
{
    QLabel* panel = StatusPanel(2);
    if (!panel)
        return;
    const bool held = FHartNetwork && FHartNetwork->RecordingIsProgress() && FHartNetwork->RecordingLinkLost();
    // Clears the panel only while it still shows the held text, so a message written by something
    // else since then stays.
    if (held)
        panel->setText(RecordingHeldText());
    else if (panel->text() == RecordingHeldText())
        panel->clear();
}

// Writes the network's recording state to the node status bar. The device and the mode are not
// used, which is why RetranslateRecordingTexts can pass 0 for them.
void TNodeListForm::EngineRecordingProgress(Integer, Integer DevCmdIndex, Integer State, Integer)
{
    if (!FHartNetwork)
        return;
    const TSystemStatus status = FHartNetwork->GetSystemStatus();
    // During any other operation the panel is left to that operation's messages.
    if (status != sys_stat_IDLE && status != sys_stat_RecordingNormalMode && status != sys_stat_RecordingSilentMode)
        return;
    const QString head = tr("Recording On") + QStringLiteral(" - ");
    QString text;
    switch (TRecordingState(State)) {
    case rec_stat_NotDefined:
    // Both states leave the text empty, which clears the panel.
    case rec_stat_IDLE: break;
    // Command index 3 gives "Recording On - Cmd query [3]".
    case rec_stat_CmdQwery: text = head + Format(tr("Cmd query [%d]"), {DevCmdIndex}); break;
    case rec_stat_CmdAnswer: text = head + Format(tr("Cmd answer [%d]"), {DevCmdIndex}); break;
    case rec_stat_CmdNoAnswer: text = head + Format(tr("Cmd no answer [%d]"), {DevCmdIndex}); break;
    case rec_stat_CmdAnswerButError: text = head + Format(tr("Cmd answer but error [%d]"), {DevCmdIndex}); break;
    case rec_stat_CmdError: text = head + Format(tr("Cmd error [%d]"), {DevCmdIndex}); break;
    case rec_stat_NormalModeWaitStartTrigger: text = head + tr("Wait for the start date (Normal)"); break;
    case rec_stat_SilentModeWaitStartTrigger: text = head + tr("Wait for the start date (Silent)"); break;
    case rec_stat_Suspended: text = head + tr("Suspended"); break;
    case rec_stat_LinkLost: text = RecordingHeldText(); break;
    // An unknown state leaves both the panel and the remembered state as they were.
    default: return;
    }
    FRecordingTold.EngineState = State;
    FRecordingTold.EngineCmdIndex = DevCmdIndex;
    // Kept in order to tell later whether the panel still shows this message;
    // RetranslateRecordingTexts rewrites it only then.
    FRecordingTold.EngineText = text;
    if (QLabel* panel = StatusPanel(2))
        panel->setText(text);
}

// Connects the network's recorder to the window and the status bars. The handlers look up the
// current window at each call instead of keeping it, since the window can be freed while they are
// bound.
void TNodeListForm::BindEngineRecordingEvents()
{
    if (!FHartNetwork)
        return;
    FHartNetwork->OnRecordingStart = [](TObject*, Integer) {};
    FHartNetwork->OnRecordingStop = [this](TObject*, bool Error) {
        // The recorder stopped on its own (the device, the transport or another operation ended it): the window
        // closes its file without answering with a stop, and the node window sets itself back as for the user's
        // Stop. A recording in the background, its window perhaps not shown, says so where the user looks: its
        // window and the status line (an error has its own box).
        if (FRecordingSettingsForm && FRecordingSettingsForm->RecordingProgress()) {
            // Worked out before the recording is ended below. An error leaves the reason empty,
            // and the test further down then writes no text to the status line.
            const QString why = Error ? QString()
                                : FDetecting || (FHartNetwork && FHartNetwork->GetDetectingIsProgress())
                                    ? tr("a detection took the network")
                                    : tr("another operation took the network");
            // Ending the recording may free the window, so it is asked for its closing text only
            // if it still exists.
            QPointer<TRecordingSettingsForm> form(FRecordingSettingsForm);
            FRecordingSettingsForm->ReallyStopRecording(why);
            RecordingStoppedBySettings();
            if (form && !why.isEmpty()) {
                // Written after the form has been set back, so that it is the last message in the
                // panel.
                FPanels[2]->setText(form->EndedText());
                Log(form->EndedText(), LogClass_Warning);
            }
        }
    };
    FHartNetwork->OnRecordingProgress = [this](TObject*, Integer dev, Integer cmd, TRecordingState state,
                                               Integer mode) {
        // The window's giving-way mark is brought up to date with every report, before the status
        // line is written.
        ShowRecordingGivingWay();
        EngineRecordingProgress(dev, cmd, Integer(state), mode);
    };
    // The window starts its real recording only after one complete reading cycle, when values have
    // been read once.
    FHartNetwork->OnRecordingFirstCycleEnd = [this](TObject*) {
        if (FRecordingSettingsForm)
            FRecordingSettingsForm->ReallyStartRecording();
    };
    FHartNetwork->OnRecordingCycleStart = [this](TObject*) {
        if (FRecordingSettingsForm)
            FRecordingSettingsForm->ReadingCycleStarted();
    };
    FHartNetwork->OnRecordingCycleEnd = [this](TObject*) {
        if (FRecordingSettingsForm)
            FRecordingSettingsForm->ReadingCycleEnded();
    };
    FHartNetwork->OnRecordingLinkLost = [this](TObject*, bool Lost) {
        // The main status bar says it for as long as the recording is held, whatever ran on the network then.
        ShowRecordingHeldOrClear();
        if (!FRecordingSettingsForm)
            return;
        // The window must know of the loss before RecordingWaitText is called below, because that
        // text asks the window for it.
        FRecordingSettingsForm->SetLinkLost(Lost);
        ShowRecordingGivingWay();
        // The recording status bar says it at once, not only at the next second of the countdown.
        if (FRecordingPanels[1] && FRecordingSettingsForm->RecordingReally())
            FRecordingPanels[1]->setText(RecordingWaitText() + RecordingDeviceSuffix());
    };
    // Only shows the message. Setting the form back is left to OnRecordingStop, which adds no
    // reason of its own when it reports an error.
    FHartNetwork->OnRecordingError = [](TObject*, const QString& Message) {
        MessageDlg(
            Format(QCoreApplication::translate(
                       "TNodeListForm", "Error when recording!\r\nError code: %s\r\nThe recording process is stopped!"),
                   {Message}),
            mtError, {mbOK}, 0);
    };
}

// The counterpart of BindEngineRecordingEvents: each event bound there is emptied here. An event
// added to one must be added to the other, or the network keeps calling into this form after the
// recording.
void TNodeListForm::ClearEngineRecordingEvents()
{
    if (!FHartNetwork)
        return;
    FHartNetwork->OnRecordingStart = nullptr;
    FHartNetwork->OnRecordingStop = nullptr;
    FHartNetwork->OnRecordingProgress = nullptr;
    FHartNetwork->OnRecordingFirstCycleEnd = nullptr;
    FHartNetwork->OnRecordingCycleStart = nullptr;
    FHartNetwork->OnRecordingCycleEnd = nullptr;
    FHartNetwork->OnRecordingLinkLost = nullptr;
    FHartNetwork->OnRecordingError = nullptr;
}
