/*
 * Records a device's values into a file from a settings window. StartClick checks the fields and
 * opens the writer; ReallyStartRecording, reached at once or through TriggerTimerTick, takes the
 * first sample and starts the one-second SampleTimerTick. TakeSample writes a sample or leaves one
 * pending until ReadingCycleEnded finds values read since the last. A stop may be put off by
 * StopAfterSampleDue for that pending sample; Stop then closes the file and resets the state. The
 * owner follows through events, some of which may destroy the form. The TM450 form supplies the
 * options, the validity check and the blocks' content.
 */
#include "trends/ui/RecordingSettingsForms.h"
#include "trends/ui/ReadOnlyPathField.h"

#include "ui_RecordingSettingsForms.h"

#include "drivers/DevGeneric.h"
#include "drivers/DevQelTM450.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/OscDataHolder.h"
#include "drivers/TM450_AStatusErrors.h"
#include "foundation/DeviceIdentData.h"
#include "foundation/ProgramVersion.h"
#include "foundation/SaveAndLoaders.h"
#include "hart/HARTGeneric.h"
#include "parameters/parametercontener.h"
#include "platform/SysUtils.h"
#include "platform/Timers.h"
#include "platform/XmlDoc.h"
#include "platform/ui/Dialogs.h"
#include "service/VMTContainer.h"
#include "trends/MarkersFile.h"
#include "trends/RecordingFile.h"
#include "trends/ui/DateSettingsForms.h"
#include "trends/ui/RecordingHolders.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

#include <cmath>
#include <utility>

namespace {

// Rounds to milliseconds before cutting to seconds, because a whole second held as a fraction of a
// day can come out slightly low. 43204.9999999 s becomes 43205000 ms and so 43205 s, where a plain
// floor would give 43204; 5.400 s still becomes 5.
TDateTime WholeSeconds(TDateTime Value)
{
    const double ms = std::round(double(Value) * 86400000.0);
    return std::floor(ms / 1000.0) / 86400.0;
}

bool IsLeapYear(int Year)
{
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

// An unlit lamp takes the button colour of its parent, so that it blends into the window instead
// of showing a dark spot.
void PaintLed(QLabel* Led, bool On, const QColor& OnColor)
{
    QPalette p = Led->palette();
    p.setColor(QPalette::Window, On ? OnColor : Led->parentWidget()->palette().color(QPalette::Button));
    Led->setPalette(p);
}

} // namespace

// Returns 0 for a month outside 1 to 12, so a caller using the result as a limit has to guard
// against it, as UpdateDayLimits does. February 2024 gives 29, February 1900 gives 28 (divisible
// by 100 but not by 400).
int RecordingDaysInMonth(int Year, int Month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12)
        return 0;
    return Month == 2 && IsLeapYear(Year) ? 29 : days[Month - 1];
}

TRecordingSettingsForm::TRecordingSettingsForm(TComponent* AOwner, TDev_HartGeneric* RecordingDevice)
    : TForm(AOwner), ui(std::make_unique<Ui::TRecordingSettingsForm>()), FRecordingDevice(RecordingDevice),
      FWriter(std::make_unique<TRecordingFileWriter>())
{
    ui->setupUi(this);
    SetPosition(poOwnerFormCenter);
    FTriggerTimer = Create<TTimer>(this);
    FTriggerTimer->SetEnabled(false);
    FSampleTimer = Create<TTimer>(this);
    FSampleTimer->SetEnabled(false);
    // Installs the tick handlers; without this call both timers would run and do nothing.
    SetTimersDrivenByHand(false);
    ui->StopGomb->hide();
    // The window keeps its size and its buttons their places while it records: Stop comes where the user clicked
    // Start. The lamps keep their room while hidden, and what the window says of the recording comes below the
    // buttons.
    for (QLabel* led : {ui->RecordingLED, ui->SampledLED}) {
        QSizePolicy policy = led->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        led->setSizePolicy(policy);
        led->hide();
    }
    // The path is chosen with "Browse..." alone: the field shows it, takes no typing, is passed over by Tab and
    // looks read-only, so that nothing seems typed there that the start would not take.
    ShowAsReadOnlyPath(ui->FilePathEdit);
    FSaveErrorLabel = new QLabel(this);
    FSaveErrorLabel->setObjectName(QStringLiteral("SaveErrorLabel"));
    FSaveErrorLabel->setStyleSheet(QStringLiteral("color: red"));
    FSaveErrorLabel->setWordWrap(true);
    FSaveErrorLabel->hide();
    ui->MainLayout->addWidget(FSaveErrorLabel);
    FHeldLabel = new QLabel(this);
    FHeldLabel->setObjectName(QStringLiteral("SampleHeldLabel"));
    FHeldLabel->setStyleSheet(QStringLiteral("color: red"));
    FHeldLabel->setWordWrap(true);
    FHeldLabel->hide();
    ui->MainLayout->addWidget(FHeldLabel);
    FEndedLabel = new QLabel(this);
    FEndedLabel->setObjectName(QStringLiteral("RecordingEndedLabel"));
    FEndedLabel->setWordWrap(true);
    FEndedLabel->hide();
    ui->MainLayout->addWidget(FEndedLabel);

    connect(ui->StartGomb, &QPushButton::clicked, this, [this] { StartClick(); });
    connect(ui->StopGomb, &QPushButton::clicked, this, [this] { StopClick(); });
    connect(ui->BrowseGomb, &QPushButton::clicked, this, [this] { BrowseClick(); });
    connect(ui->CancelGomb, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Leaves the window with mrOk while the recording goes on; before the start, or in normal
    // mode, the click has no effect.
    connect(ui->BackgroundGomb, &QPushButton::clicked, this, [this] {
        if (RecordModeType() == rMode_SilentBackGround && FRecordingProgress)
            SetModalResult(mrOk);
    });
    for (QRadioButton* r : {ui->StartNowRadio, ui->StartDateRadio, ui->EndPeriodRadio, ui->EndDateRadio})
        connect(r, &QRadioButton::toggled, this, [this] { UpdateControls(); });
    connect(ui->BackgroundCheck, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    for (QSpinBox* s : {ui->StartYearEdit, ui->StartMonthEdit, ui->EndYearEdit, ui->EndMonthEdit})
        connect(s, &QSpinBox::valueChanged, this, [this] { UpdateDayLimits(); });
    connect(ui->StartClockRefreshGomb, &QPushButton::clicked, this, [this] {
        Word y, mo, d, h, mi, s, ms;
        DecodeDateTime(NowSeconds(), y, mo, d, h, mi, s, ms);
        ui->StartHourEdit->setValue(h);
        ui->StartMinuteEdit->setValue(mi);
    });
    connect(ui->EndClockRefreshGomb, &QPushButton::clicked, this, [this] {
        Word y, mo, d, h, mi, s, ms;
        DecodeDateTime(NowSeconds(), y, mo, d, h, mi, s, ms);
        ui->EndHourEdit->setValue(h);
        ui->EndMinuteEdit->setValue(mi);
    });
    // The calendar buttons take the date picked in the calendar dialog, which opens on today.
    const auto pickDate = [this](bool Start) {
        TDateTime date = NowSeconds();
        if (!TDateSettingsForm::Ask(this, date))
            return;
        Word y, mo, d;
        DecodeDate(date, y, mo, d);
        // Only the date is replaced: hour and minute are read back from the fields and set again
        // unchanged.
        if (Start)
            SetStartFields(y, mo, d, ui->StartHourEdit->value(), ui->StartMinuteEdit->value());
        else
            SetEndFields(y, mo, d, ui->EndHourEdit->value(), ui->EndMinuteEdit->value());
    };
    connect(ui->StartCalendarGomb, &QPushButton::clicked, this, [pickDate] { pickDate(true); });
    connect(ui->EndCalendarGomb, &QPushButton::clicked, this, [pickDate] { pickDate(false); });
    ui->StartMinuteEdit->setDisplayIntegerBase(10);
    ui->StartMinuteEdit->setSpecialValueText(QString());
    // Comes after the signals are connected and before UpdateControls, which then enables the
    // fields according to the radio buttons chosen.
    SetFieldsToNow();
    UpdateControls();
}

// A recording still running is ended like a user's stop, so that its file gets the real end time
// and its checksum. Otherwise the writer is closed and nothing more is written.
TRecordingSettingsForm::~TRecordingSettingsForm()
{
    if (FRecordingProgress)
        Stop(TStopKind::User);
    else
        FWriter->CloseWithoutSaving();
}

// InitRecordOptions is virtual and the list entry it ticks is added by the derived constructor, so
// it is called here and not in the base constructor, where the derived version could not be
// reached.
void TRecordingSettingsForm::AfterConstruction()
{
    TForm::AfterConstruction();
    UpdateCaption();
    InitRecordOptions();
}

TDateTime TRecordingSettingsForm::NowSeconds()
{
    return WholeSeconds(Now());
}

TRecordModeType TRecordingSettingsForm::RecordModeType() const
{
    return ui->BackgroundCheck->isChecked() ? rMode_SilentBackGround : rMode_Normal;
}

void TRecordingSettingsForm::SetRecordModeType(TRecordModeType Value)
{
    ui->BackgroundCheck->setChecked(Value == rMode_SilentBackGround);
}

// Handles the first entry of the list alone: 1 ticks it, other values clear it. With an empty list
// nothing happens.
void TRecordingSettingsForm::SetOptionsIndex(Integer Value)
{
    if (ui->OptionsList->count() > 0)
        ui->OptionsList->item(0)->setCheckState(Value == 1 ? Qt::Checked : Qt::Unchecked);
}

// True once sampling has begun. The two waiting states, for the start date and for the first
// trigger, count as in progress but not as really recording.
bool TRecordingSettingsForm::RecordingReally() const
{
    return FRecordingProgress && FRecordProgressState != rsWaitForStartTimeDate
           && FRecordProgressState != rsWaitForFirstStartTrigger;
}

// Gives -1 when the form has no device.
Integer TRecordingSettingsForm::DeviceIndexID() const
{
    return FRecordingDevice ? FRecordingDevice->MyDevID() : -1;
}

Integer TRecordingSettingsForm::StartMode() const { return ui->StartDateRadio->isChecked() ? 1 : 0; }
void TRecordingSettingsForm::SetStartMode(Integer Value) { (Value == 1 ? ui->StartDateRadio : ui->StartNowRadio)->setChecked(true); }
Integer TRecordingSettingsForm::EndMode() const { return ui->EndDateRadio->isChecked() ? 1 : 0; }
void TRecordingSettingsForm::SetEndMode(Integer Value) { (Value == 1 ? ui->EndDateRadio : ui->EndPeriodRadio)->setChecked(true); }
// In minutes: ArmNextSlot multiplies it by 60 to get its count of seconds.
Integer TRecordingSettingsForm::TimeSlice() const { return ui->TimeSliceEdit->value(); }
void TRecordingSettingsForm::SetTimeSlice(Integer Value) { ui->TimeSliceEdit->setValue(Value); }
QString TRecordingSettingsForm::Comments() const { return ui->CommentsMemo->text(); }
void TRecordingSettingsForm::SetComments(const QString& Value) { ui->CommentsMemo->setText(Value.left(50)); }
Integer TRecordingSettingsForm::ConfigurationBlocksNum() const { return FWriter->ConfigBlocksNum(); }
Integer TRecordingSettingsForm::DataBlocksNum() const { return FWriter->DataBlocksNum(); }
bool TRecordingSettingsForm::TriggerTimerRunning() const { return FTriggerTimer->Enabled(); }
bool TRecordingSettingsForm::SampleTimerRunning() const { return FSampleTimer->Enabled(); }

// With true the handlers are taken off, so the timers can still be enabled and report themselves
// running, but only direct calls of TriggerTimerTick and SampleTimerTick move the recording on.
// With false the timers call them.
void TRecordingSettingsForm::SetTimersDrivenByHand(bool Value)
{
    if (Value) {
        FTriggerTimer->OnTimer = nullptr;
        FSampleTimer->OnTimer = nullptr;
        return;
    }
    FTriggerTimer->OnTimer = [this](TObject*) { TriggerTimerTick(); };
    FSampleTimer->OnTimer = [this](TObject*) { SampleTimerTick(); };
}

void TRecordingSettingsForm::SetStartFields(int Year, int Month, int Day, int Hour, int Minute)
{
    ui->StartYearEdit->setValue(Year);
    ui->StartMonthEdit->setValue(Month);
    // The day's maximum must fit the new month before the day is set, since a spin box cuts a
    // value to its range: going from February to 31 March, a maximum of 28 still in place would
    // turn 31 into 28.
    UpdateDayLimits();
    ui->StartDayEdit->setValue(Day);
    ui->StartHourEdit->setValue(Hour);
    ui->StartMinuteEdit->setValue(Minute);
}

void TRecordingSettingsForm::SetEndFields(int Year, int Month, int Day, int Hour, int Minute)
{
    ui->EndYearEdit->setValue(Year);
    ui->EndMonthEdit->setValue(Month);
    UpdateDayLimits();
    ui->EndDayEdit->setValue(Day);
    ui->EndHourEdit->setValue(Hour);
    ui->EndMinuteEdit->setValue(Minute);
}

void TRecordingSettingsForm::SetPeriod(int Hours, int Minutes)
{
    ui->PeriodHourEdit->setValue(Hours);
    ui->PeriodMinuteEdit->setValue(Minutes);
}

// Lowering the maximum also pulls the day shown down: 31 becomes 30 when the month changes to
// April. The lower bound of 1 covers the 0 that RecordingDaysInMonth gives for a month out of
// range.
void TRecordingSettingsForm::UpdateDayLimits()
{
    ui->StartDayEdit->setMaximum(std::max(1, RecordingDaysInMonth(ui->StartYearEdit->value(), ui->StartMonthEdit->value())));
    ui->EndDayEdit->setMaximum(std::max(1, RecordingDaysInMonth(ui->EndYearEdit->value(), ui->EndMonthEdit->value())));
}

// Start and end get the same minute, so a recording with an end date is refused by StartClick
// until the user moves the end.
void TRecordingSettingsForm::SetFieldsToNow()
{
    Word y, mo, d, h, mi, s, ms;
    DecodeDateTime(NowSeconds(), y, mo, d, h, mi, s, ms);
    SetStartFields(y, mo, d, h, mi);
    SetEndFields(y, mo, d, h, mi);
}

// Has no effect while recording, since the writer is then working on the current path. The same
// path given again keeps the writer and its counts and renews only the overwrite permission.
void TRecordingSettingsForm::SetFilePath(const QString& Value, bool aOverwriteConfirmed)
{
    if (FRecordingProgress)
        return;
    if (Value != FFilePath) {
        if (FWriter->IsOpen())
            FWriter->CloseWithoutSaving();
        // A new file knows nothing of the old one: with the counts reset and the last
        // configuration time at 0, the first sample written into it brings a configuration block.
        FWriter->ResetCounts();
        FLastConfigBlocksSaveDateTime = 0;
        FFilePath = Value;
    }
    // The permission holds for one recording: StartClick hands it to the writer and Stop clears
    // it, so a second start does not overwrite on the strength of the earlier answer.
    FFileOwerWrite = aOverwriteConfirmed;
    ui->FilePathEdit->setText(FFilePath);
}

// Asks until a usable name is chosen or the dialog is cancelled; a folder, or a refusal to
// overwrite, brings the dialog back. The question is put here, and StartClick only passes the
// answer on.
void TRecordingSettingsForm::BrowseClick()
{
    if (FRecordingProgress)
        return;
    auto dialog = CreateOwned<TSaveDialog>(nullptr);
    dialog->SetTitle(tr("Choose the file to record into..."));
    dialog->SetFilter(tr("Record data file|*.dat|All files|*.*"));
    dialog->SetDefaultExt(QStringLiteral("dat"));
    dialog->SetFileName(FFilePath);
    for (;;) {
        if (!dialog->Execute())
            return;
        QString name = dialog->FileName();
        if (QFileInfo(name).isDir())
            continue;
        // The last suffix, whatever it is, gives way to .dat: "run.txt" becomes "run.dat" and
        // "run.a.b" becomes "run.a.dat". The check for an existing file has to come after this,
        // since it must look at the name really used.
        const QFileInfo info(name);
        if (!info.suffix().isEmpty())
            name.chop(info.suffix().size() + 1);
        name += QStringLiteral(".dat");
        if (QFileInfo::exists(name)) {
            if (MessageDlg(OverwriteFileQuestion(name), mtWarning, {mbYes, mbCancel}) != mrYes)
                continue;
            SetFilePath(name, true);
            return;
        }
        SetFilePath(name, false);
        return;
    }
}

// Fires the event even when the state is the same as before. Callers rely on that to have the
// owner show the times and the countdown anew, as SampleTimerTick does each second.
void TRecordingSettingsForm::SetState(TRecordingProgressState Value)
{
    FRecordProgressState = Value;
    if (OnRecordingProgress)
        OnRecordingProgress(this, FStartTime, FEndTime, Value);
}

void TRecordingSettingsForm::PaintLeds()
{
    ui->RecordingLED->setVisible(FLedsVisible);
    ui->SampledLED->setVisible(FLedsVisible);
    PaintLed(ui->RecordingLED, FRecordingLedOn, FRecordingLedYellow ? QColor(Qt::yellow) : QColor(Qt::red));
    PaintLed(ui->SampledLED, FSampledLedOn, Qt::green);
    ui->RecordingLED->setToolTip(FRecordingLedYellow ? tr("Wait for the start date") : tr("Recording"));
}

// Derives every control's state from FRecordingProgress, the radio buttons and the background box,
// so it can be called at any time and in any order. It has to follow each change of
// FRecordingProgress, otherwise Start and Stop would show the wrong one.
void TRecordingSettingsForm::UpdateControls()
{
    const bool idle = !FRecordingProgress;
    ui->StartGomb->setVisible(idle);
    ui->StopGomb->setVisible(!idle);
    ui->BrowseGomb->setEnabled(idle);
    ui->FilePathEdit->setEnabled(idle);
    ui->StartNowRadio->setEnabled(idle);
    ui->StartDateRadio->setEnabled(idle);
    ui->EndPeriodRadio->setEnabled(idle);
    ui->EndDateRadio->setEnabled(idle);
    const bool startDate = idle && StartMode() == 1;
    const bool endDate = idle && EndMode() == 1;
    for (QWidget* w : {static_cast<QWidget*>(ui->StartYearEdit), static_cast<QWidget*>(ui->StartMonthEdit),
                       static_cast<QWidget*>(ui->StartDayEdit), static_cast<QWidget*>(ui->StartHourEdit),
                       static_cast<QWidget*>(ui->StartMinuteEdit), static_cast<QWidget*>(ui->StartCalendarGomb),
                       static_cast<QWidget*>(ui->StartClockRefreshGomb)})
        w->setEnabled(startDate);
    for (QWidget* w : {static_cast<QWidget*>(ui->EndYearEdit), static_cast<QWidget*>(ui->EndMonthEdit),
                       static_cast<QWidget*>(ui->EndDayEdit), static_cast<QWidget*>(ui->EndHourEdit),
                       static_cast<QWidget*>(ui->EndMinuteEdit), static_cast<QWidget*>(ui->EndCalendarGomb),
                       static_cast<QWidget*>(ui->EndClockRefreshGomb)})
        w->setEnabled(endDate);
    ui->PeriodHourEdit->setEnabled(idle && EndMode() == 0);
    ui->PeriodMinuteEdit->setEnabled(idle && EndMode() == 0);
    ui->TimeSliceEdit->setEnabled(idle);
    ui->OptionsList->setEnabled(idle);
    ui->CommentsMemo->setEnabled(idle);
    ui->BackgroundCheck->setEnabled(idle);
    ui->CancelGomb->setEnabled(idle);
    // Depends on the mode alone and not on the recording, because it is needed most while one
    // runs; its click handler checks for the running recording itself.
    ui->BackgroundGomb->setEnabled(RecordModeType() == rMode_SilentBackGround);
    PaintLeds();
}

void TRecordingSettingsForm::UpdateCaption()
{
    // The window's name, the device recorded and, while it runs, the recording's state: each piece in the
    // language chosen, the whole made again at every change and every switch of the language.
    QString caption = tr("Recording...");
    if (const THART_Generic* driver = FRecordingDevice ? FRecordingDevice->DeviceHARTEngine() : nullptr)
        if (const TDeviceIdentData* ident = driver->DeviceIdentData())
            caption += Format(tr(" [Device: %0.2x.%0.2x.%0.6x]"),
                              {int(ident->FactoryID()), int(ident->TypeID()), ident->DevID()});
    if (FRecordingProgress)
        caption += QStringLiteral(" (")
                   + (FLinkLost     ? tr("Recording is held: the link to the device is lost")
                      : FGivingWay ? tr("Recording gives way to other operations")
                                   : tr("Recording is in progress"))
                   + QLatin1Char(')');
    SetCaption(caption);
}

// The order of the checks sets which reason is shown when several hold: a lost link comes before
// giving way, then a stop that waits, then a plain waiting sample. With no recording running, only
// the sample missed at the last stop is worth a notice.
QString TRecordingSettingsForm::HeldText() const
{
    if (!FRecordingProgress)
        return FSampleMissedAtStop > 0 ? tr("The recording ended before the sample due at %1 could be read from the "
                                            "device: the file counts it as missing.")
                                             .arg(DateTimeToStr(FSampleMissedAtStop))
                                       : QString();
    if (FLinkLost)
        return tr("The recording is held: the link to the device is lost. No sample is taken until the device's "
                  "values are read again.");
    if (FGivingWay)
        return tr("The recording gives way to the other operations on the network and comes back when the network "
                  "has been idle for ten seconds. No sample is taken meanwhile; samples skipped: %1.")
            .arg(SkippedSamples());
    if (StopWaitsForSample())
        return tr("The recording stops once the sample due has been read from the device. \"Stop Recording\" stops it "
                  "now; that sample is then missing.");
    if (FSamplePending)
        return tr("The sample waits until the device's values have been read anew.");
    return QString();
}

// Empty while recording and as long as FEndedKind is None, which is also its value after a failed
// start or a file that could not be completed.
QString TRecordingSettingsForm::EndedText() const
{
    if (FRecordingProgress)
        return QString();
    switch (FEndedKind) {
    case TStopKind::EndTime:
        return tr("The recording reached its end time and ended. Samples written: %1, into the file \"%2\".")
            .arg(FEndedSamples)
            .arg(FEndedPath);
    case TStopKind::User:
        return tr("The recording was stopped. Samples written: %1, into the file \"%2\".")
            .arg(FEndedSamples)
            .arg(FEndedPath);
    case TStopKind::Program:
        // The number goes into %1, the lowest marker, although %3 stands first in the text. Path
        // and reason are then filled in by one call, so that a "%3" inside the path is not taken
        // for a marker.
        return tr("The recording ended: %3. Samples written: %1, into the file \"%2\".")
            .arg(FEndedSamples)
            .arg(FEndedPath, FEndedWhy);
    default: return QString();
    }
}

void TRecordingSettingsForm::UpdateEndedText()
{
    // Leaves an unchanged notice alone, which spares the window a new layout. isHidden tells
    // whether the label itself was hidden, so the test also holds while the whole window is
    // closed; isVisible would be false then.
    const QString text = EndedText();
    if (text == FEndedLabel->text() && text.isEmpty() == FEndedLabel->isHidden())
        return;
    SetNotice(FEndedLabel, text);
}

void TRecordingSettingsForm::UpdateHeldText()
{
    const QString text = HeldText();
    if (text == FHeldLabel->text() && text.isEmpty() == FHeldLabel->isHidden())
        return;
    SetNotice(FHeldLabel, text);
}

// Stop clears FLinkLost and renews the texts itself, hence the early return after a stop that was
// waiting.
void TRecordingSettingsForm::SetLinkLost(bool Value)
{
    if (FLinkLost == Value)
        return;
    FLinkLost = Value;
    // Nothing is read while the link is lost: a stop waits no longer for its sample.
    if (Value && StopWaitsForSample()) {
        StopWithoutSampleDue();
        return;
    }
    UpdateHeldText();
    UpdateCaption();
}

// Adds the pending sample to the count as soon as it is too late for its slot. Due at 12:00:00, it
// counts from 12:00:16 on. When the next slot replaces it, TakeSample adds it to FSkippedSamples
// and the new one is not late yet, so the total shown does not jump.
Integer TRecordingSettingsForm::SkippedSamples() const
{
    if (!FGivingWay)
        return 0;
    const bool late = FSamplePending
                      && RecordingSecondOf(NowSeconds()) - RecordingSecondOf(FSampleDueAt) > RecordingSampleLateSeconds;
    return FSkippedSamples + (late ? 1 : 0);
}

// Giving way can only begin during a recording, but can be taken back at any time. The count of
// skipped samples starts anew with each such phase.
void TRecordingSettingsForm::SetGivingWay(bool Value)
{
    if (FGivingWay == Value || (Value && !FRecordingProgress))
        return;
    FGivingWay = Value;
    if (Value)
        FSkippedSamples = 0;
    // Nothing is read while the recorder gives way: a stop waits no longer for its sample.
    if (Value && StopWaitsForSample()) {
        StopWithoutSampleDue();
        return;
    }
    UpdateHeldText();
    UpdateCaption();
    // The owner shows the waiting recording's state anew.
    if (FRecordingProgress && FRecordProgressState == rsWaitForTimerExpiredTimeSlice)
        SetState(rsWaitForTimerExpiredTimeSlice);
}

// Numbers the readings as they begin. SampleDataReadAnew compares these numbers to tell whether a
// reading began after the last sample.
void TRecordingSettingsForm::ReadingCycleStarted()
{
    ++FReadingCycle;
}

// Has to be called after the values of the reading are in place, since a pending sample is written
// from them right here.
void TRecordingSettingsForm::ReadingCycleEnded()
{
    FLastEndedReadingCycle = FReadingCycle;
    // A sample that waited for this reading is taken now, and a stop that waited for it goes on.
    if (FRecordingProgress && FSamplePending && SampleDataReadAnew()) {
        // Has to be read before WriteSampleNow, which sets the flag.
        const bool first = !FFirstSampleWritten;
        WriteSampleNow();
        // The time slices count from the first sample, as when it is taken at once.
        if (first) {
            // ReallyStartRecording had counted slot and end from the moment the sample was asked
            // for; both are set again from the moment it was taken. With later samples the slots
            // stay where they are, so that one slow reading does not shift the whole schedule.
            ArmNextSlot();
            if (EndMode() == 0)
                FEndTime = WholeSeconds(NowSeconds() + ui->PeriodMinuteEdit->value() / 1440.0
                                        + ui->PeriodHourEdit->value() / 24.0);
            if (OnSampleTimerProgress)
                OnSampleTimerProgress(this, Integer(FRecordingSampleTimeTimerAktValue));
        }
        // The wait is cleared before Stop runs, and the kind kept from the request, so that an end
        // by time is still reported as such after the delay.
        if (const TStopKind kind = std::exchange(FStopWaitKind, TStopKind::None); kind != TStopKind::None) {
            Stop(kind);
            return;
        }
        SetState(rsWaitForTimerExpiredTimeSlice);
    }
}

// Returns true when the stop is put off; on false the caller has to call Stop itself. A wait ends
// in ReadingCycleEnded, at the next slot, when the link is lost or the recorder gives way, or with
// a second click on Stop.
bool TRecordingSettingsForm::StopAfterSampleDue(TStopKind Kind)
{
    // Only a reading on its way can bring the sample due: held or giving way, the recorder reads nothing.
    if (!FSamplePending || !FSamplesWaitForReads || FLinkLost || FGivingWay)
        return false;
    FStopWaitKind = Kind;
    UpdateHeldText();
    if (FRecordProgressState == rsWaitForTimerExpiredTimeSlice)
        SetState(rsWaitForTimerExpiredTimeSlice);
    return true;
}

// Ends a waiting stop at once, under the kind it was asked with; Stop then finds the sample still
// pending and records it as missed.
void TRecordingSettingsForm::StopWithoutSampleDue()
{
    const TStopKind kind = std::exchange(FStopWaitKind, TStopKind::None);
    Stop(kind == TStopKind::None ? TStopKind::User : kind);
}

bool TRecordingSettingsForm::SampleDataReadAnew() const
{
    if (FLinkLost)
        return false;
    if (!FSamplesWaitForReads)
        return true;
    // The reading must have begun after the last sample, not merely ended after it. A sample taken
    // during reading 5 stores 5; the end of reading 5 gives 5 > 5, false, because its values may
    // be partly older. Reading 6 gives 6 > 5 and the sample is taken.
    return FLastEndedReadingCycle > FReadingCycleAtLastSample && SampleDataValid();
}

// Takes the times from FStartTime and FEndTime, so both must be set before. The options are
// written through a callback into the virtual WriteRecordOptions, which lets a derived form put
// its own nodes into the header.
bool TRecordingSettingsForm::WriteHeader(QString* aReason)
{
    TRecordingHeaderData data;
    data.Version = GetProgramFileVersion();
    data.Creation = NowSeconds();
    if (FRecordingDevice && FRecordingDevice->DeviceHARTEngine())
        data.DeviceInfo = FRecordingDevice->DeviceHARTEngine()->DeviceIdentData();
    data.Start = FStartTime;
    data.End = FEndTime;
    data.TimeSlice = TimeSlice();
    data.Comments = Comments();
    data.WriteOptions = [this](pugi::xml_node Options) { return WriteRecordOptions(Options); };
    return FWriter->WriteHeader(data, aReason);
}

// Everything that can be refused is checked before the file is opened, and the recording's state
// is reset only once the header is written. A refusal therefore leaves the last recording's notice
// standing.
void TRecordingSettingsForm::StartClick()
{
    if (FRecordingProgress || !FRecordingDevice)
        return;
    const auto refuse = [](const QString& Text) { MessageDlg(Text, mtError, {mbOK}); };
    if (FFilePath.isEmpty())
        return refuse(tr("No file name specified!\r\nPlease enter the file name!"));
    const TDateTime now = NowSeconds();
    TDateTime start = now;
    if (StartMode() == 1) {
        if (!TryEncodeDateTime(Word(ui->StartYearEdit->value()), Word(ui->StartMonthEdit->value()),
                               Word(ui->StartDayEdit->value()), Word(ui->StartHourEdit->value()),
                               Word(ui->StartMinuteEdit->value()), 0, 0, start))
            return refuse(tr("The start of recording date is not correct!"));
    }
    TDateTime end = 0;
    if (EndMode() == 1) {
        if (!TryEncodeDateTime(Word(ui->EndYearEdit->value()), Word(ui->EndMonthEdit->value()),
                               Word(ui->EndDayEdit->value()), Word(ui->EndHourEdit->value()),
                               Word(ui->EndMinuteEdit->value()), 0, 0, end))
            return refuse(tr("The end of recording date is not correct!"));
    } else {
        // Hours and minutes as fractions of a day: 1 h 30 min is 30/1440 + 1/24 = 0.0625. This end
        // is provisional; it is counted again from the first sample.
        end = WholeSeconds(start + ui->PeriodMinuteEdit->value() / 1440.0 + ui->PeriodHourEdit->value() / 24.0);
    }
    if (end <= start)
        return refuse(tr("The end time is less than the start time or the two values are equal!\r\n"
                         "To start the recording is not possible!"));
    // The fields have no seconds, so the current minute is already past: at 10:15:20 a start of
    // 10:15 means 10:15:00 and is refused.
    if (StartMode() == 1 && start <= Now())
        return refuse(tr("The start time has already elapsed!\r\nTo start the recording is not possible!"));
    FStartTime = start;
    FEndTime = end;

    bool enabled = true;
    if (OnStartRecordingIsEnabled)
        OnStartRecordingIsEnabled(this, RecordModeType(), StartMode() == 1 ? rsMode_AtTime : rsMode_Now, enabled);
    if (!enabled)
        return;
    if (FWriter->Open(FFilePath, FFileOwerWrite) != TRecordFileOpen::Ok)
        return refuse(tr("The specified file format is not correct, select another file!"));
    // A file that cannot be made is named with the system's reason: the recording does not start.
    if (QString reason; !WriteHeader(&reason)) {
        FWriter->CloseWithoutSaving();
        return refuse(FileNotWrittenLine(FFilePath, reason));
    }
    FRecordingStopOut = false;
    FFirstStartTriggerOk = false;
    FReadingCycle = 0;
    FLastEndedReadingCycle = 0;
    FReadingCycleAtLastSample = 0;
    FSamplePending = false;
    FSampleDueAt = 0;
    FNextSlotAt = 0;
    FSampleMissedAtStop = 0;
    // The file may already hold blocks, so the number at the start is kept and Stop reports the
    // difference.
    FDataBlocksAtStart = FWriter->DataBlocksNum();
    FEndedKind = TStopKind::None;
    UpdateEndedText();
    FFirstSampleWritten = false;
    FStopWaitKind = TStopKind::None;
    FLinkLost = false;
    FGivingWay = false;
    FSkippedSamples = 0;
    FRecordingProgress = true;
    UpdateControls();
    const TRecordModeType mode = RecordModeType();
    // The events below may destroy the form. The guarded pointer turns null then, and no member
    // may be touched after it has.
    QPointer<TRecordingSettingsForm> self(this);
    bool ok = true;
    if (StartMode() == 0) {
        FRecordingLedOn = true;
        FRecordingLedYellow = false;
        // The state must be set before ReallyStartRecording is called, which takes a sample only
        // in this state. In silent mode that call follows below; in normal mode the recording
        // stays here until ReallyStartRecording is called.
        SetState(rsWaitForFirstStartTrigger);
        if (OnStartRecording)
            OnStartRecording(this, mode, ok);
        if (!self)
            return;
        if (ok) {
            FLedsVisible = true;
            FSampledLedOn = false;
            FRecordingLedActive = true;
            PaintLeds();
            if (mode == rMode_SilentBackGround) {
                ReallyStartRecording();
                SetModalResult(mrOk);
            }
        }
    } else {
        FRecordingLedOn = true;
        FRecordingLedYellow = true;
        SetState(rsWaitForStartTimeDate);
        if (OnStartRecordingWaitWhileStartTimerElapsed)
            OnStartRecordingWaitWhileStartTimerElapsed(this, mode, ok);
        if (!self)
            return;
        if (ok) {
            FLedsVisible = true;
            FSampledLedOn = false;
            FRecordingLedActive = true;
            PaintLeds();
            FTriggerTimer->SetInterval(1000);
            FTriggerTimer->SetEnabled(true);
            // The state is still rsWaitForStartTimeDate, so this call takes no sample: it only
            // sets FFirstStartTriggerOk, and TriggerTimerTick starts the recording when the time
            // has come.
            if (mode == rMode_SilentBackGround) {
                ReallyStartRecording();
                SetModalResult(mrOk);
            }
        }
    }
    if (!ok) {
        Stop(TStopKind::StartFailure);
        return;
    }
    UpdateCaption();
}

void TRecordingSettingsForm::TakeSample()
{
    if (!SampleDataReadAnew()) {
        // Nothing is written from values read before: the sample waits for them (one at most, the latest due).
        if (FGivingWay && FSamplePending)
            ++FSkippedSamples;
        FSamplePending = true;
        // A newer slot replaces the pending one, so at most one sample is owed. Slots replaced
        // while the recorder gives way are added to the skipped ones shown to the user.
        FSampleDueAt = NowSeconds();
        UpdateHeldText();
        return;
    }
    WriteSampleNow();
}

// The flags are set before the block is written, so a sample whose writing fails counts as taken
// and is not tried again from the same values.
void TRecordingSettingsForm::WriteSampleNow()
{
    FFirstSampleWritten = true;
    FSamplePending = false;
    // Takes the number of the reading begun last, not of the one ended last: a reading under way
    // at this moment does not serve the next sample.
    FReadingCycleAtLastSample = FReadingCycle;
    UpdateHeldText();
    SetState(rsSampledStart);
    FSampledLedOn = true;
    PaintLeds();
    try {
        // The stamp is the time of writing, not that of the slot. A sample due at 12:00:00 and
        // written at 12:00:09 carries 12:00:09 and still counts for its slot, being within 15
        // seconds.
        WriteRecordingSample(NowSeconds());
    } catch (...) {
        // A sample that could not be written is lost; the recording goes on with the next one.
    }
    FSampledLedOn = false;
    PaintLeds();
    SetState(rsSampledEnd);
}

// Begins sampling only from rsWaitForFirstStartTrigger. Called earlier, while the start date is
// awaited, it leaves a note in FFirstStartTriggerOk that TriggerTimerTick picks up; a call during
// sampling likewise takes no second first sample.
void TRecordingSettingsForm::ReallyStartRecording()
{
    if (FRecordProgressState != rsWaitForFirstStartTrigger || !FRecordingProgress) {
        FFirstStartTriggerOk = true;
        return;
    }
    FTriggerTimer->SetEnabled(false);
    FRecordingLedYellow = false;
    // Cleared, this flag lets SampleTimerTick blink the recording lamp; while the start is awaited
    // it is set and the lamp stays lit.
    FRecordingLedActive = false;
    FRecordingLedOn = true;
    TakeSample();
    // If the first sample is still waiting for its reading, this end and the slot armed next hold
    // only until ReadingCycleEnded sets them again.
    if (EndMode() == 0)
        FEndTime = WholeSeconds(NowSeconds() + ui->PeriodMinuteEdit->value() / 1440.0 + ui->PeriodHourEdit->value() / 24.0);
    ArmNextSlot();
    FSampleTimer->SetInterval(1000);
    FSampleTimer->SetEnabled(true);
    SetState(rsWaitForTimerExpiredTimeSlice);
    if (OnSampleTimerProgress)
        OnSampleTimerProgress(this, Integer(FRecordingSampleTimeTimerAktValue));
}

// Waits for the start date, looking once a second. When it has come, the owner is asked; a refusal
// ends the recording as a failed start.
void TRecordingSettingsForm::TriggerTimerTick()
{
    // Switched off first, so that no further tick arrives while the event handler runs; it is
    // switched on again only if the start still lies ahead.
    FTriggerTimer->SetEnabled(false);
    if (!FRecordingProgress)
        return;
    if (Now() < FStartTime) {
        SetState(rsWaitForStartTimeDate);
        FTriggerTimer->SetEnabled(true);
        return;
    }
    FRecordingLedYellow = false;
    FRecordingLedOn = true;
    PaintLeds();
    SetState(rsWaitForFirstStartTrigger);
    bool ok = true;
    QPointer<TRecordingSettingsForm> self(this);
    if (OnStartTimerElapsed)
        OnStartTimerElapsed(this, RecordModeType(), ok);
    if (!self)
        return;
    if (!ok) {
        Stop(TStopKind::StartFailure);
        return;
    }
    // In normal mode without the trigger nothing starts yet. The state already allows it, so the
    // first later call of ReallyStartRecording begins at once.
    if (RecordModeType() == rMode_SilentBackGround || FFirstStartTriggerOk)
        ReallyStartRecording();
}

// The order matters: count down, serve a waiting stop, take the sample of a slot reached, and only
// then look at the end time, so that a sample falling on the end is still taken.
void TRecordingSettingsForm::SampleTimerTick()
{
    if (!FRecordingProgress)
        return;
    // With a slice of 1 minute the counter starts at 60. The tick that brings it from 1 to 0 goes
    // on below and takes the sample in the same call.
    if (FRecordingSampleTimeTimerAktValue > 0) {
        --FRecordingSampleTimeTimerAktValue;
        if (OnSampleTimerProgress)
            OnSampleTimerProgress(this, Integer(FRecordingSampleTimeTimerAktValue));
        SetState(rsWaitForTimerExpiredTimeSlice);
    }
    if (!FRecordingLedActive) {
        FRecordingLedOn = !FRecordingLedOn;
        PaintLeds();
    }
    // The count of the samples skipped grows between the slots too.
    if (FGivingWay)
        UpdateHeldText();
    if (StopWaitsForSample()) {
        // A stop waits for the sample due at most until the next slot.
        if (FRecordingSampleTimeTimerAktValue == 0)
            StopWithoutSampleDue();
        return;
    }
    if (FRecordingSampleTimeTimerAktValue == 0) {
        TakeSample();
        ArmNextSlot();
        SetState(rsWaitForTimerExpiredTimeSlice);
    }
    // If this tick has just taken the slot's sample, ArmNextSlot has moved the next slot ahead and
    // TakeSampleDueAtStop does nothing, so no sample is taken twice. Once a stop is put off, later
    // ticks return above and do not come here again.
    if (Now() >= FEndTime) {
        TakeSampleDueAtStop();
        if (!StopAfterSampleDue(TStopKind::EndTime))
            Stop(TStopKind::EndTime);
    }
}

// Keeps the next slot twice: as a count of ticks for SampleTimerTick and as a clock time for
// TakeSampleDueAtStop. A slice of 5 minutes gives 300 ticks and a time 300/86400 of a day ahead.
void TRecordingSettingsForm::ArmNextSlot()
{
    FRecordingSampleTimeTimerAktValue = Cardinal(TimeSlice()) * 60;
    FNextSlotAt = WholeSeconds(NowSeconds() + FRecordingSampleTimeTimerAktValue / 86400.0);
}

// The tick count can lag behind the clock: with slot and end both at 12:05:00, the counter may
// still stand at 1 when the end is noticed, and the last sample would be lost. Nothing is taken
// before the first sample or while one is already pending.
void TRecordingSettingsForm::TakeSampleDueAtStop()
{
    // Half a second's leeway: both times are whole seconds, held as fractions of a day.
    if (!FFirstSampleWritten || FSamplePending || FNextSlotAt <= 0 || NowSeconds() < FNextSlotAt - 0.5 / 86400.0)
        return;
    TakeSample();
    ArmNextSlot();
    SetState(rsWaitForTimerExpiredTimeSlice);
}

// The one way out of a recording, whatever its cause. Flags, file and controls are all settled
// before the events and message boxes, since handlers may destroy the form and a box lets other
// events run meanwhile.
void TRecordingSettingsForm::Stop(TStopKind Kind)
{
    FTriggerTimer->SetEnabled(false);
    FSampleTimer->SetEnabled(false);
    FFirstStartTriggerOk = false;
    FRecordingProgress = false;
    FStopWaitKind = TStopKind::None;
    // A sample due and not taken: the recording ends now, so that the file counts it as missing, and the window
    // says so.
    const bool missed = FSamplePending && Kind != TStopKind::StartFailure;
    // Must be worked out before FSamplePending is cleared, and FRecordingProgress must already be
    // false when UpdateHeldText runs, or the notice of the missed sample would not appear.
    FSampleMissedAtStop = missed ? FSampleDueAt : 0;
    FSamplePending = false;
    FLinkLost = false;
    FGivingWay = false;
    FSkippedSamples = 0;
    UpdateHeldText();
    FLedsVisible = false;
    FRecordingLedOn = false;
    FSampledLedOn = false;
    bool closeFailed = false;
    if (Kind == TStopKind::StartFailure) {
        FWriter->CloseWithoutSaving();
    } else {
        // A recording cut short gets the real time as its end in the file. One that reached its
        // end time with no sample owed keeps the end it was given.
        if (Kind == TStopKind::User || Kind == TStopKind::Program || missed) {
            FEndTime = NowSeconds();
            FWriter->SetEnd(FEndTime);
        }
        if (!FWriter->CloseWithChecksum() && Kind != TStopKind::StartFailure)
            closeFailed = true;
    }
    FFileOwerWrite = false;
    // After a failed start or an incomplete file FEndedKind stays None, as StartClick set it, and
    // no success is announced. A file holding 40 data blocks at the start and 52 now gives 12
    // samples.
    if (Kind != TStopKind::StartFailure && !closeFailed) {
        FEndedKind = Kind;
        FEndedPath = FFilePath;
        FEndedSamples = std::max<Integer>(0, FWriter->DataBlocksNum() - FDataBlocksAtStart);
    }
    UpdateEndedText();
    UpdateControls();
    SetState(Kind == TStopKind::EndTime ? rsStopWhenTimerExpired : rsStop);
    QPointer<TRecordingSettingsForm> self(this);
    // A stop asked for through ReallyStopRecording raises no OnStopRecording: the caller knows of
    // it already.
    if (!FRecordingStopOut && OnStopRecording)
        OnStopRecording(this);
    if (!self)
        return;
    UpdateCaption();
    if (closeFailed) {
        // The file keeps what the last good save wrote; without its checksum it still loads, with a warning.
        MessageDlg(tr("The recording file could not be completed!\r\n%1").arg(FFilePath), mtError, {mbOK});
        if (!self)
            return;
    }
    if (Kind == TStopKind::StartFailure) {
        MessageDlg(tr("Failed to start recording!"), mtError, {mbOK});
        if (self && OnStartError)
            OnStartError(this);
    }
}

void TRecordingSettingsForm::StopClick()
{
    if (!FRecordingProgress)
        return;
    // Clicked again while the stop waits for its sample: at once, without it.
    if (StopWaitsForSample()) {
        StopWithoutSampleDue();
        return;
    }
    // Must come before StopAfterSampleDue: it may leave the slot's sample pending, and only then
    // is there something for the stop to wait for.
    TakeSampleDueAtStop();
    if (!StopAfterSampleDue(TStopKind::User))
        Stop(TStopKind::User);
}

// Stops at once, without waiting for a pending sample. A reason given is shown in the notice of
// the end; without one the stop reads like the user's. The reason is stored first because Stop
// builds that notice.
void TRecordingSettingsForm::ReallyStopRecording(const QString& Why)
{
    if (!FRecordingProgress)
        return;
    FRecordingStopOut = true;
    FEndedWhy = Why;
    Stop(Why.isEmpty() ? TStopKind::User : TStopKind::Program);
}

// Decides whether the window may close while a recording runs. In normal mode closing means
// stopping, after a question; in silent mode the recording can outlive the window.
bool TRecordingSettingsForm::CloseQuery()
{
    if (!TForm::CloseQuery())
        return false;
    if (!FRecordingProgress)
        return true;
    if (StopWaitsForSample()) {
        // The stop is asked already: a normal recording's window, which owns its recording, stops it now; a silent
        // one's lets it end in the background.
        if (RecordModeType() == rMode_Normal)
            StopWithoutSampleDue();
        else
            SetModalResult(mrOk);
        return true;
    }
    if (RecordModeType() == rMode_Normal) {
        if (MessageDlg(tr("The recording is in progress! Really abort the process?"), mtWarning, {mbYes, mbCancel}) != mrYes)
            return false;
        StopClick();
        return true;
    }
    // Closing a silent recording's window with a result other than mrCancel, such as the mrOk of
    // the background button, goes through without a question.
    if (ModalResult() != mrCancel)
        return true;
    switch (MessageDlg(tr("The recording is in progress!\r\nAbort the recording now?"), mtWarning,
                       {mbYes, mbNo, mbCancel})) {
    case mrYes:
        StopClick();
        SetModalResult(mrOk);
        return true;
    // Closes the window and lets the recording run on; the cancel answer below keeps the window
    // open instead.
    case mrNo: SetModalResult(mrNo); return true;
    default: return false;
    }
}

// ---------------------------------------------------------------------------------------------------------

TRecordingSettingsFormQelTM450::TRecordingSettingsFormQelTM450(TComponent* AOwner, TDev_HartGeneric* RecordingDevice)
    : TRecordingSettingsForm(AOwner, RecordingDevice)
{
    auto* item = new QListWidgetItem(tr("Add Oscilloscope"), ui->OptionsList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // A list entry shows its box only once it has a check state. InitRecordOptions ticks it
    // afterwards, so the oscilloscope is recorded unless the user clears it.
    item->setCheckState(Qt::Unchecked);
}

void TRecordingSettingsFormQelTM450::InitRecordOptions()
{
    SetOptionsIndex(1);
}

// Tells whether the driver holds values fit for a sample. With a device of another kind it is
// false, so a sample that waits for readings is not taken.
bool TRecordingSettingsFormQelTM450::SampleDataValid() const
{
    auto* device = dynamic_cast<TDev_HartQelTM450*>(RecordingDevice());
    THART_QelTM450* driver = device ? device->TM450Driver() : nullptr;
    if (!driver || !driver->MeasBlock() || !driver->MeasBlock()->Valid())
        return false;
    // The oscilloscope picture has to be valid only when it is to be recorded; otherwise its
    // absence does not hold the sample up.
    return GetOptionsIndex() != 1 || (driver->OscilloscopeORVIX() && driver->OscilloscopeORVIX()->Valid());
}

Integer TRecordingSettingsFormQelTM450::GetOptionsIndex() const
{
    return ui->OptionsList->count() > 0 && ui->OptionsList->item(0)->checkState() == Qt::Checked ? 1 : 0;
}

bool TRecordingSettingsFormQelTM450::WriteRecordOptions(pugi::xml_node aOptionsNode)
{
    if (ui->OptionsList->count() == 0)
        return false;
    // A node already there is reused, so that writing the options again does not add a second one.
    pugi::xml_node node = ChildByName(aOptionsNode, QStringLiteral("OscilloscopeOn"));
    if (!node)
        node = AppendChildElement(aOptionsNode, QStringLiteral("OscilloscopeOn"));
    SetNodeText(node, GetOptionsIndex() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
}

// Builds one record: a configuration block when needed, then the data block with the same time
// stamp, by which a reader can bring the two together. Parts the driver lacks are left out or stay
// empty.
void TRecordingSettingsFormQelTM450::WriteRecordingSample(TDateTime aDateTime)
{
    auto* device = dynamic_cast<TDev_HartQelTM450*>(RecordingDevice());
    THART_QelTM450* driver = device ? device->TM450Driver() : nullptr;
    if (!driver || !Writer().IsOpen())
        return;
    TParameterHolder* params = driver->ParameterData();
    TVMTHolder* vmt = driver->VMT_Table();
    const TDateTime paramStamp = params && params->Parameters() ? params->Parameters()->LastChangedTimeStamp() : 0;
    const TDateTime vmtStamp = vmt ? vmt->LastValuesChanged() : 0;
    const TDateTime last = LastConfigBlocksSaveDateTime();
    // The count is tested as well because both stamps may be 0, which is not later than a last
    // time of 0: a file without configuration must still get one. Afterwards a block comes only
    // with a newer change.
    if (paramStamp > last || vmtStamp > last || Writer().ConfigBlocksNum() == 0) {
        // The numbers follow the file's own "LocalSettings", not the user's: a reader on another desktop
        // takes them from there.
        const TFormatSettings fs = RecordFileFormatSettings();
        const pugi::xml_node block = Writer().AddConfigBlock(aDateTime);
        const pugi::xml_node parameters = AppendChildElement(block, QStringLiteral("Parameters"));
        if (params)
            params->GetParameterValuesInXmlNode(parameters, 17, fs);
        const pugi::xml_node table = AppendChildElement(block, QStringLiteral("VolumeMassTable"));
        if (vmt)
            vmt->GetValuesInXmlNode(table, fs);
        // Keeps the stamp of the newest change, not the time of the sample. With parameters
        // changed at 10:00 and the table at 10:05, 10:05 is kept; a parameter change at 10:07
        // brings a new block, unchanged values bring none.
        SetLastConfigBlocksSaveDateTime(std::max(paramStamp, vmtStamp));
    }
    const pugi::xml_node block = Writer().AddDataBlock(aDateTime);
    if (THART_GenericMeasBlock* meas = driver->MeasBlock())
        meas->GetMeasValuesInXmlNode(AppendChildElement(block, QStringLiteral("MeasureValues")));
    if (GetOptionsIndex() == 1 && driver->OscilloscopeORVIX())
        driver->OscilloscopeORVIX()->GetOscDataInXmlNode(AppendChildElement(block, QStringLiteral("OscilloData")));
    if (TAdditionalTransmitterStatusAndErrorTM450* status = driver->TM450Status())
        status->GetAStatusAndErrorValuesInXmlNode(AppendChildElement(block, QStringLiteral("AdditionalStatusData")));
    // Saved after each sample, so that a program ending early costs little of the recording.
    SaveSamples();
}

// A failed save does not stop the recording: the notice appears and the next sample tries again.
// The first save that succeeds clears both the stored error and the notice.
void TRecordingSettingsForm::SaveSamples()
{
    QString error;
    if (FWriter->Save(&error)) {
        FSampleSaveError.clear();
        SetNotice(FSaveErrorLabel, QString());
        return;
    }
    FSampleSaveError = error.isEmpty() ? tr("unknown error") : error;
    SetNotice(FSaveErrorLabel,
              tr("The recording file could not be written (%1). The samples are kept and written with the next one.")
                  .arg(FSampleSaveError));
}

void TRecordingSettingsForm::SetNotice(QLabel* Label, const QString& Text)
{
    // The notice stands below the buttons: the window grows or shrinks by it there, so that the buttons and all above
    // them stay where they are. A notice that changes while the window is closed is fitted when it shows again.
    const int buttons = ui->CancelGomb->y();
    Label->setText(Text);
    Label->setVisible(!Text.isEmpty());
    if (isVisible())
        KeepButtonsAt(buttons);
}

// Changes the window's height by as much as the buttons have moved. If a new notice squeezes the
// area above and lifts them from 400 to 384, moved is -16 and the window grows by 16 pixels.
void TRecordingSettingsForm::KeepButtonsAt(int ButtonsY)
{
    // A new height can shift the layout once more, so the result is checked again, at most three
    // times, which also ends the loop when the buttons cannot reach their place. activate makes
    // the layout take effect now, so that the position read is current.
    for (int i = 0; i < 3; ++i) {
        ui->MainLayout->activate();
        const int moved = ui->CancelGomb->y() - ButtonsY;
        if (moved == 0)
            break;
        resize(width(), height() - moved);
    }
}

// Remembers where the buttons stood, because notices changed while the window is closed are not
// fitted by SetNotice. DoShow uses the value once and sets it back to -1, meaning that nothing is
// remembered.
void TRecordingSettingsForm::DoHide()
{
    TForm::DoHide();
    FButtonsYWhenHidden = ui->CancelGomb->y();
}

void TRecordingSettingsForm::DoShow()
{
    TForm::DoShow();
    // Opened again (from the menu or the recording status bar): Stop stands where it stood, whatever the window's
    // notices did while it was closed.
    if (FButtonsYWhenHidden >= 0)
        KeepButtonsAt(std::exchange(FButtonsYWhenHidden, -1));
}

// The general form has no options to write and leaves the node untouched; a derived form returns
// true after writing its own.
bool TRecordingSettingsForm::WriteRecordOptions(pugi::xml_node)
{
    return false;
}
