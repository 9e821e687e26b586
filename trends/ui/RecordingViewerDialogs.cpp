#include "trends/ui/RecordingViewerDialogs.h"

#include "foundation/DeviceIdentData.h"
#include "foundation/SaveAndLoaders.h"
#include "platform/SysUtils.h"
#include "platform/Timers.h"
#include "trends/ui/RecordingHolders.h"

#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TRecordingVLoadProgressForm::TRecordingVLoadProgressForm(TComponent* AOwner) : TForm(AOwner)
{
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    FTitle = new QLabel(this);
    layout->addWidget(FTitle);
    layout->addWidget(new QLabel(tr("Please wait!"), this));
    FMessage = new QLabel(this);
    layout->addWidget(FMessage);
    FBar = new QProgressBar(this);
    FBar->setVisible(false);
    layout->addWidget(FBar);
}

void TRecordingVLoadProgressForm::Show(const QString& aMessageTitle, const QString& aMessage, Integer aPozition,
                                       Integer aMaximum)
{
    FTitle->setText(aMessageTitle);
    FMessage->setText(aMessage);
    if (aMaximum != 0) {
        FBar->setMaximum(aMaximum);
        FBar->setValue(aPozition);
        FBarShown = true;
    } else {
        FBar->setValue(0);
        FBarShown = false;
    }
    FBar->setVisible(FBarShown);
    show();
}

void TRecordingVLoadProgressForm::UpdateProgressState(Integer aMaximum, Integer aPozition, const QString& aMessage)
{
    FMessage->setText(aMessage);
    FBar->setMaximum(std::max(aMaximum, 0));
    FBar->setValue(aPozition);
    if (aMaximum != 0 && !FBarShown) {
        FBarShown = true;
        FBar->setVisible(true);
    }
}

bool TRecordingVLoadProgressForm::BarVisible() const
{
    return FBarShown;
}

QString TRecordingVLoadProgressForm::MessageText() const
{
    return FMessage->text();
}

QString TRecordingVLoadProgressForm::TitleText() const
{
    return FTitle->text();
}

// ---------------------------------------------------------------------------------------------------------

TRecordingVStartLoadingForm::TRecordingVStartLoadingForm(TComponent* AOwner) : TForm(AOwner)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Loading progress..."), this));
    layout->addWidget(new QLabel(tr("Please wait!"), this));
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0);
    layout->addWidget(bar);
    FMsg = new QLabel(this);
    layout->addWidget(FMsg);
    FTimer = Create<TTimer>(this);
    FTimer->SetEnabled(false);
    FTimer->SetInterval(100);
    FTimer->OnTimer = [this](TObject*) { TimerTick(); };
}

void TRecordingVStartLoadingForm::Execute()
{
    if (isVisible())
        return;
    FProcessing = false;
    FCompleted = false;
    FRemainingMs = 1000;
    FTicks = 0;
    FTimer->SetEnabled(true);
    ShowModal();
}

void TRecordingVStartLoadingForm::UpdateMsgLabel(const QString& aMsg)
{
    FMsg->setText(aMsg);
    FMsg->repaint();
}

void TRecordingVStartLoadingForm::TimerTick()
{
    ++FTicks;
    if (!FProcessing && !FCompleted) {
        FProcessing = true;
        bool end = true;
        if (OnProgressing)
            OnProgressing(this, end);
        FProcessing = false;
        FCompleted = end;
    }
    if (FRemainingMs > 0)
        FRemainingMs = std::max(0, FRemainingMs - int(FTimer->Interval()));
    if (FRemainingMs == 0) {
        FTimer->SetEnabled(false);
        SetModalResult(mrOk);
    }
}

// ---------------------------------------------------------------------------------------------------------

TRecordingMoreInfoForm::TRecordingMoreInfoForm(TComponent* AOwner) : TForm(AOwner)
{
    SetCaption(tr("More info..."));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    const auto field = [&](const char* Name, const QString& Caption, QFormLayout* Where) {
        auto* label = new QLabel(QStringLiteral("-"), this);
        label->setObjectName(QString::fromLatin1(Name));
        Where->addRow(Caption, label);
        return label;
    };
    field("FileType", tr("File type:"), form);
    field("CreateDate", tr("Create date:"), form);
    field("Version", tr("Version:"), form);
    field("Manufacturer", tr("Manufacturer:"), form);
    field("Type", tr("Type:"), form);
    field("SerialNumber", tr("Serial Number:"), form);
    field("Tag", tr("Tag:"), form);
    field("Descriptor", tr("Descriptor:"), form);
    field("Message", tr("Message:"), form);
    FShortAddressLabel = field("ShortAddress", tr("Short HART Address:"), form);
    FPages = new QStackedWidget(this);
    layout->addWidget(FPages);
    auto* none = new QWidget(FPages);
    FPages->addWidget(none);
    auto* record = new QWidget(FPages);
    auto* recordForm = new QFormLayout(record);
    field("Start", tr("Date and time of start:"), recordForm);
    field("Stop", tr("Date and time of stop:"), recordForm);
    field("TimeSlice", tr("Time slice:"), recordForm);
    field("DataBlocks", tr("Data blocks:"), recordForm);
    field("ConfigBlocks", tr("Configuration blocks:"), recordForm);
    field("Comments", tr("Comments:"), recordForm);
    FPages->addWidget(record);
    auto* markers = new QWidget(FPages);
    auto* markersForm = new QFormLayout(markers);
    field("RecordNumber", tr("Record number:"), markersForm);
    FPages->addWidget(markers);
    auto* ok = new QPushButton(tr("Ok"), this);
    SetButtonModalResult(ok, mrOk);
    layout->addWidget(ok);
}

void TRecordingMoreInfoForm::SetUzemModeType(TUzemModType aUzemMode)
{
    FMode = aUzemMode;
    FPages->setCurrentIndex(aUzemMode == UMode_RecordFile ? 1 : aUzemMode == UMode_MarkersFile ? 2 : 0);
}

QString TRecordingMoreInfoForm::FieldText(const QString& aName) const
{
    const QLabel* label = findChild<QLabel*>(aName);
    return label ? label->text() : QString();
}

bool TRecordingMoreInfoForm::ShortAddressVisible() const
{
    return FMode == UMode_RecordFile;
}

void TRecordingMoreInfoForm::Refresh(const QString& aFileTypeName, const TLoadedFileInfo* aFileInfo,
                                     const TDeviceIdentData* aIdent, const TRecordingFileInfo* aRecording,
                                     Integer aMarkersRecordNumber)
{
    for (QLabel* label : findChildren<QLabel*>())
        if (!label->objectName().isEmpty())
            label->setText(QStringLiteral("-"));
    if (FMode == UMode_NotDefined)
        return;
    const auto set = [this](const char* Name, const QString& Text) {
        if (QLabel* label = findChild<QLabel*>(QString::fromLatin1(Name)))
            label->setText(Text);
    };
    set("FileType", aFileTypeName);
    if (aFileInfo) {
        set("CreateDate", DateTimeToStr(aFileInfo->CreateDate()));
        set("Version", aFileInfo->VersionNumber());
    }
    if (aIdent) {
        set("Manufacturer", aIdent->FactoryName() + QStringLiteral(" (") + QString::number(aIdent->FactoryID()) + QLatin1Char(')'));
        set("Type", aIdent->TypeName() + QStringLiteral(" (") + QString::number(aIdent->TypeID()) + QLatin1Char(')'));
        set("SerialNumber", aIdent->SerialNumber());
        set("Tag", aIdent->Tag());
        set("Descriptor", aIdent->Descriptor());
        set("Message", aIdent->Messages());
        set("ShortAddress", QString::number(aIdent->ShortAddress()));
    }
    FShortAddressLabel->setVisible(FMode == UMode_RecordFile);
    if (FMode == UMode_RecordFile && aRecording) {
        set("Start", DateTimeToStr(aRecording->StartDateTime()));
        set("Stop", DateTimeToStr(aRecording->EndDateTime()));
        set("TimeSlice", Format(tr("%0.2d minute"), {Integer(aRecording->TimeSlice())}));
        set("DataBlocks", Format(QStringLiteral("%d"), {aRecording->DataBlocksNumber()}));
        set("ConfigBlocks", Format(QStringLiteral("%d"), {aRecording->ConfigBlocksNumber()}));
        set("Comments", aRecording->Comments());
    }
    if (FMode == UMode_MarkersFile)
        set("RecordNumber", Format(QStringLiteral("%d"), {aMarkersRecordNumber}));
}
