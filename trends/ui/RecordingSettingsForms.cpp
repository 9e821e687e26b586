#include "trends/ui/RecordingSettingsForms.h"

#include "ui_RecordingSettingsForms.h"

#include "drivers/DevGeneric.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <cmath>

TRecordingSettingsForm::TRecordingSettingsForm(TComponent* AOwner, TDev_HartGeneric* RecordingDevice)
    : TForm(AOwner), ui(std::make_unique<Ui::TRecordingSettingsForm>()), FDevice(RecordingDevice)
{
    ui->setupUi(this);
    SetPosition(poOwnerFormCenter);
    SetButtonModalResult(ui->OkGomb, mrOk);
    SetButtonModalResult(ui->CloseGomb, mrCancel);
    SetCancelButton(ui->CloseGomb);
    ui->StartAtEdit->setDateTime(QDateTime::currentDateTime().addSecs(3600));
    FStartTimer = std::make_unique<QTimer>();
    FStartTimer->setSingleShot(true);
    QObject::connect(FStartTimer.get(), &QTimer::timeout, this, [this] { StartTimerElapsed(); });
    QObject::connect(ui->StartGomb, &QPushButton::clicked, this, [this] { StartClick(); });
    QObject::connect(ui->StopGomb, &QPushButton::clicked, this, [this] { StopClick(); });
    UpdateControls();
}

TRecordingSettingsForm::~TRecordingSettingsForm() = default;

TRecordModeType TRecordingSettingsForm::RecordModeType() const
{
    return ui->RecordModeBox->currentIndex() == 1 ? rMode_SilentBackGround : rMode_Normal;
}

void TRecordingSettingsForm::SetRecordModeType(TRecordModeType Value)
{
    ui->RecordModeBox->setCurrentIndex(Value == rMode_SilentBackGround ? 1 : 0);
}

Integer TRecordingSettingsForm::OptionsIndex() const
{
    return ui->OscilloscopeBox->isChecked() ? 1 : 0;
}

void TRecordingSettingsForm::SetOptionsIndex(Integer Value)
{
    ui->OscilloscopeBox->setChecked(Value == 1);
}

void TRecordingSettingsForm::SetStartAt(bool On, TDateTime StartAt)
{
    ui->StartAtBox->setChecked(On);
    FStartAt = StartAt;
    ui->StartAtEdit->setDateTime(DateTimeToQDateTime(StartAt));
}

Integer TRecordingSettingsForm::DeviceIndexID() const
{
    return FDevice ? FDevice->MyDevID() : -1;
}

void TRecordingSettingsForm::Progress(TRecordingProgressState State)
{
    if (OnRecordingProgress)
        OnRecordingProgress(this, FWaitingForStart ? FStartAt : 0, 0, State);
}

void TRecordingSettingsForm::UpdateControls()
{
    ui->StartGomb->setEnabled(!FRecordingProgress);
    ui->StopGomb->setEnabled(FRecordingProgress);
    ui->RecordModeBox->setEnabled(!FRecordingProgress);
    ui->OscilloscopeBox->setEnabled(!FRecordingProgress);
    ui->StartAtBox->setEnabled(!FRecordingProgress);
    ui->StartAtEdit->setEnabled(!FRecordingProgress);
    ui->StateLabel->setText(FReallyRecording     ? tr("Recording...")
                            : FWaitingForStart   ? tr("Waiting for the start time...")
                            : FRecordingProgress ? tr("Starting...")
                                                 : QString());
}

void TRecordingSettingsForm::StartClick()
{
    if (FRecordingProgress)
        return;
    const bool atTime = ui->StartAtBox->isChecked();
    bool enabled = false;
    if (OnStartRecordingIsEnabled)
        OnStartRecordingIsEnabled(this, RecordModeType(), atTime ? rsMode_AtTime : rsMode_Now, enabled);
    if (!enabled)
        return;
    bool started = false;
    if (atTime) {
        FStartAt = QDateTimeToDateTime(ui->StartAtEdit->dateTime());
        if (OnStartRecordingWaitWhileStartTimerElapsed)
            OnStartRecordingWaitWhileStartTimerElapsed(this, RecordModeType(), started);
        if (started) {
            FRecordingProgress = true;
            FWaitingForStart = true;
            const qint64 ms = QDateTime::currentDateTime().msecsTo(ui->StartAtEdit->dateTime());
            FStartTimer->start(int(std::clamp<qint64>(ms, 0, 24LL * 3600 * 1000)));
            Progress(rsWaitForStartTimeDate);
        }
    } else {
        if (OnStartRecording)
            OnStartRecording(this, RecordModeType(), started);
        if (started)
            FRecordingProgress = true;
    }
    if (!started && OnStartError)
        OnStartError(this);
    UpdateControls();
}

void TRecordingSettingsForm::StartTimerElapsed()
{
    if (!FWaitingForStart)
        return;
    FStartTimer->stop();
    FWaitingForStart = false;
    bool started = false;
    if (OnStartTimerElapsed)
        OnStartTimerElapsed(this, RecordModeType(), started);
    if (!started && OnStartError)
        OnStartError(this);
    UpdateControls();
}

void TRecordingSettingsForm::StopClick()
{
    if (!FRecordingProgress)
        return;
    FStopping = true;
    if (OnStopRecording)
        OnStopRecording(this);
    FStopping = false;
    UpdateControls();
}

void TRecordingSettingsForm::ReallyStartRecording()
{
    if (!FRecordingProgress || FReallyRecording)
        return;
    FReallyRecording = true;
    FWaitingForStart = false;
    Progress(rsSampledStart);
    UpdateControls();
}

void TRecordingSettingsForm::ReallyStopRecording()
{
    FStartTimer->stop();
    const bool was = FRecordingProgress;
    FRecordingProgress = false;
    FReallyRecording = false;
    FWaitingForStart = false;
    if (was)
        Progress(rsStop);
    UpdateControls();
    // A recording that ended by itself (an error, a scan) is stopped here as the user's Stop would, so
    // that whoever started it sets itself back.
    if (was && !FStopping && OnStopRecording)
        OnStopRecording(this);
}

TRecordingSettingsFormQelTM450::TRecordingSettingsFormQelTM450(TComponent* AOwner, TDev_HartGeneric* RecordingDevice)
    : TRecordingSettingsForm(AOwner, RecordingDevice)
{
    SetCaption(tr("TM450 recording settings..."));
}
