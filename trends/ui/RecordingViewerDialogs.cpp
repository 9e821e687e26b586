/*
 * Builds the viewer's dialogs in code and keeps their state in plain members beside the widgets.
 * The load-progress dialog is passive: its caller shows it, feeds it positions and frees it. The
 * start dialog drives itself, since Execute blocks in a modal loop while a timer runs the
 * OnProgressing step and counts down to the closing. The more-info dialog finds its value labels
 * by object name and needs SetUzemModeType before Refresh, because Refresh fills the fields by the
 * stored mode.
 */
#include "trends/ui/RecordingViewerDialogs.h"

#include "foundation/DeviceIdentData.h"
#include "foundation/SaveAndLoaders.h"
#include "platform/SysUtils.h"
#include "platform/Timers.h"
#include "controls/MySpinEdit.h"
#include "trends/ui/RecordingDeviceInfoFrms.h"
#include "trends/ui/RecordingHolders.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

QString RecordingTimeText(TDateTime aTime)
{
    // In this format language "ddddd" stands for the short date and "tt" for the long time format,
    // so the text follows the user's regional settings.
    return FormatDateTime(QStringLiteral("ddddd tt"), aTime);
}

TRecordingVLoadProgressForm::TRecordingVLoadProgressForm(TComponent* AOwner) : TForm(AOwner)
{
    // There is no close button, because the code that runs the load decides when the dialog goes.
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
        // The flag is kept beside the widget because Qt's isVisible() is false for a bar in a
        // window not yet shown; BarVisible must answer without regard to that.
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
    // A negative maximum becomes 0, and a bar with the range 0 to 0 shows Qt's busy animation in
    // place of a percentage.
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
    // The length of the step is unknown, so the range 0 to 0 gives a busy animation.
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
    // A second call while the dialog is up would reset the countdown and nest another modal loop.
    if (isVisible())
        return;
    FProcessing = false;
    FCompleted = false;
    FRemainingMs = 1000;
    FTicks = 0;
    // The timer has to run before ShowModal, which returns when the dialog closes; the ticks
    // arrive through its modal event loop.
    FTimer->SetEnabled(true);
    ShowModal();
}

void TRecordingVStartLoadingForm::UpdateMsgLabel(const QString& aMsg)
{
    FMsg->setText(aMsg);
    // The step runs inside a timer tick and may keep the event loop waiting, so the new text is
    // painted at once.
    FMsg->repaint();
}

void TRecordingVStartLoadingForm::TimerTick()
{
    ++FTicks;
    // FProcessing keeps a nested tick from starting the step again when OnProgressing itself
    // processes events. FCompleted keeps later ticks from repeating a finished step.
    if (!FProcessing && !FCompleted) {
        FProcessing = true;
        // The default is true, so the step counts as done when no handler is set or the handler
        // leaves the value alone.
        bool end = true;
        if (OnProgressing)
            OnProgressing(this, end);
        FProcessing = false;
        FCompleted = end;
    }
    // The tick that runs the step counts too: 1000 ms less 100 ms a tick reaches 0 at the tenth
    // tick. Ticks are counted and not the clock, so a long step adds its own time.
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
    SetPosition(poMainFormCenter);
    setMinimumWidth(360);
    auto* layout = new QVBoxLayout(this);
    // The object name given here is the key by which Refresh and FieldText find the label later,
    // so renaming one means changing both sides.
    const auto field = [this](const char* Name, const QString& Caption, QFormLayout* Where) {
        auto* label = new QLabel(QStringLiteral("-"), this);
        label->setObjectName(QString::fromLatin1(Name));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Where->addRow(Caption, label);
        return label;
    };
    const auto group = [this](QWidget* Parent, const char* Name, const QString& Title) {
        auto* box = new QGroupBox(Title, Parent);
        box->setObjectName(QString::fromLatin1(Name));
        return box;
    };

    QGroupBox* file = group(this, "FileInfoGroupBox", tr("File info"));
    layout->addWidget(file);
    auto* fileForm = new QFormLayout(file);
    field("FileType", tr("File type:"), fileForm);
    field("CreateDate", tr("Create date:"), fileForm);
    field("Version", tr("Version:"), fileForm);

    FDeviceFrame = Create<TRecordingDeviceInfoFrame>(this, this);
    FDeviceFrame->SetAutoRefreshOnChanged(false);
    FDeviceFrame->SetVisibleManufacturerID(false);
    FDeviceFrame->SetVisibleTypeID(false);
    layout->addWidget(FDeviceFrame);

    FPages = new QStackedWidget(this);
    layout->addWidget(FPages, 1);
    // The order of the addWidget calls fixes the page numbers that SetUzemModeType uses: 0 is this
    // empty page, 1 the recording page and 2 the markers page.
    auto* none = new QWidget(FPages);
    FPages->addWidget(none);
    auto* record = new QWidget(FPages);
    auto* recordLayout = new QVBoxLayout(record);
    recordLayout->setContentsMargins(0, 0, 0, 0);
    QGroupBox* recording = group(record, "RecordingInfoGroupBox", tr("Recording info"));
    recordLayout->addWidget(recording);
    auto* recordForm = new QFormLayout(recording);
    field("Start", tr("Date and time of start:"), recordForm);
    field("Stop", tr("Date and time of stop:"), recordForm);
    field("TimeSlice", tr("Time slice:"), recordForm);
    field("DataBlocks", tr("Data blocks:"), recordForm);
    field("ConfigBlocks", tr("Configuration blocks:"), recordForm);
    FComments = new QPlainTextEdit(recording);
    FComments->setObjectName(QStringLiteral("Comments"));
    FComments->setReadOnly(true);
    FComments->setFixedHeight(FComments->fontMetrics().lineSpacing() * 4 + 12);
    recordForm->addRow(tr("Comments:"), FComments);
    FPages->addWidget(record);
    auto* markers = new QWidget(FPages);
    auto* markersLayout = new QVBoxLayout(markers);
    markersLayout->setContentsMargins(0, 0, 0, 0);
    QGroupBox* markersBox = group(markers, "MarkersInfoGroupBox", tr("Markers info"));
    markersLayout->addWidget(markersBox);
    field("RecordNumber", tr("Record number:"), new QFormLayout(markersBox));
    FPages->addWidget(markers);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("OkGomb"));
    SetButtonModalResult(ok, mrOk);
    SetDefaultButton(ok);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
}

void TRecordingMoreInfoForm::SetUzemModeType(TUzemModType aUzemMode)
{
    FMode = aUzemMode;
    // Modes without a page of their own, such as UMode_VMTFile, fall back to the empty page 0.
    FPages->setCurrentIndex(aUzemMode == UMode_RecordFile ? 1 : aUzemMode == UMode_MarkersFile ? 2 : 0);
    // Only the page shown takes room, so the dialog is as tall as its own page.
    for (int i = 0; i < FPages->count(); ++i) {
        // A stacked widget takes its size hint from the largest page, but counts a page with the
        // Ignored policy as zero.
        const QSizePolicy::Policy policy = i == FPages->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        FPages->widget(i)->setSizePolicy(policy, policy);
    }
    FDeviceFrame->SetVisibleHARTShortAddress(aUzemMode != UMode_MarkersFile);
    adjustSize();
}

QString TRecordingMoreInfoForm::FieldText(const QString& aName) const
{
    // The three kinds of widget are tried in turn, and a name that fits none of them gives an
    // empty string.
    if (const QLabel* label = findChild<QLabel*>(aName))
        return label->text();
    if (const QPlainTextEdit* memo = findChild<QPlainTextEdit*>(aName))
        return memo->toPlainText();
    // The spin edit's value is rounded to the nearest whole number, so 5 is written as "5" without
    // decimals.
    if (const TMySpinEdit* spin = findChild<TMySpinEdit*>(aName))
        return QString::number(std::llround(double(spin->Value())));
    return QString();
}

bool TRecordingMoreInfoForm::ShortAddressVisible() const
{
    return FDeviceFrame->VisibleHARTShortAddress();
}

void TRecordingMoreInfoForm::Refresh(const QString& aFileTypeName, const TLoadedFileInfo* aFileInfo,
                                     TDeviceIdentData* aIdent, const TRecordingFileInfo* aRecording,
                                     Integer aMarkersRecordNumber)
{
    // Only the dialog's own value labels: the device frame keeps its fields until it is bound.
    for (QLabel* label : findChildren<QLabel*>())
        if (!label->objectName().isEmpty() && !FDeviceFrame->isAncestorOf(label))
            label->setText(QStringLiteral("-"));
    // The memo is not a label, so the loop above does not reach it and the comments of the file
    // before would stay.
    FComments->clear();
    // Without a file there is nothing to bind, so the device frame's own fields are emptied as
    // well and the dashes stay.
    if (FMode == UMode_NotDefined) {
        FDeviceFrame->InitAllFields();
        return;
    }
    const auto set = [this](const char* Name, const QString& Text) {
        if (QLabel* label = findChild<QLabel*>(QString::fromLatin1(Name)))
            label->setText(Text);
    };
    FDeviceFrame->SetVisibleHARTShortAddress(FMode != UMode_MarkersFile);
    set("FileType", aFileTypeName);
    // A missing header leaves the dashes that the loop above has written.
    if (aFileInfo) {
        set("CreateDate", RecordingTimeText(aFileInfo->CreateDate()));
        set("Version", aFileInfo->VersionNumber());
    }
    FDeviceFrame->SetDeviceInfo(aIdent);
    // The recording fields need both the mode and the record data; otherwise they keep their
    // dashes. The time slice is padded to two digits, so 5 reads "05 minute" before translation.
    if (FMode == UMode_RecordFile && aRecording) {
        set("Start", RecordingTimeText(aRecording->StartDateTime()));
        set("Stop", RecordingTimeText(aRecording->EndDateTime()));
        // The count chooses the word's form in the languages that have several.
        const Integer slice = aRecording->TimeSlice();
        set("TimeSlice", Format(tr("%0.2d minute", nullptr, int(slice)), {slice}));
        set("DataBlocks", Format(QStringLiteral("%d"), {aRecording->DataBlocksNumber()}));
        set("ConfigBlocks", Format(QStringLiteral("%d"), {aRecording->ConfigBlocksNumber()}));
        FComments->setPlainText(aRecording->Comments());
    }
    if (FMode == UMode_MarkersFile)
        set("RecordNumber", Format(QStringLiteral("%d"), {aMarkersRecordNumber}));
    // The new texts may need more or less room than the dashes or the values before them.
    adjustSize();
}
