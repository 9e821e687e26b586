#include "trends/ui/TM450RecordingViewerForms.h"

#include "drivers/TM450_AStatusErrors.h"
#include "foundation/SaveAndLoaders.h"
#include "platform/IniFiles.h"
#include "platform/SysUtils.h"
#include "platform/Timers.h"
#include "platform/ui/Dialogs.h"
#include "trends/ui/RecordingHolders.h"
#include "trends/ui/RecordingVOscilloscopeFormU.h"
#include "trends/ui/RecordingVQelTM450MarkersForms.h"
#include "trends/ui/RecordingViewerDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString Section = QStringLiteral("RecordFileViewer");

} // namespace

Cardinal PlayBackSpeedInterval(Integer aSpeed)
{
    static const Cardinal intervals[20] = {10000, 5000, 4000, 3000, 2000, 1500, 1000, 900, 800, 700,
                                           600,   500,  400,  300,  200,  100,  50,   40,  20,  10};
    return aSpeed >= 1 && aSpeed <= 20 ? intervals[aSpeed - 1] : 0;
}

TTM450RecordingViewerForm::TTM450RecordingViewerForm(TComponent* AOwner, const QString& aIniFileName)
    : TForm(AOwner), FIniFileName(aIniFileName)
{
    setObjectName(QStringLiteral("TM450RecordingViewerForm"));
    SetCaption(tr("Record File Viewer") + QStringLiteral(" - ") + Format(QStringLiteral("V%d.%d.%d"), {2, 0, 4}));
    resize(640, 520);
    FReader = Create<TRecordingFileReader>(this);
    FPlayTimer = Create<TTimer>(this);
    FPlayTimer->SetEnabled(false);
    FPlayTimer->OnTimer = [this](TObject*) { PlayTimerTick(); };

    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    layout->addLayout(fileRow);
    fileRow->addWidget(new QLabel(tr("File path:"), this));
    FFilePathEdit = new QLineEdit(this);
    FFilePathEdit->setReadOnly(true);
    fileRow->addWidget(FFilePathEdit, 1);
    auto* info = new QHBoxLayout;
    layout->addLayout(info);
    info->addWidget(new QLabel(tr("File type:"), this));
    FFileTypeLabel = new QLabel(QStringLiteral("-"), this);
    info->addWidget(FFileTypeLabel);
    info->addWidget(new QLabel(tr("File create date:"), this));
    FCreateDateLabel = new QLabel(QStringLiteral("-"), this);
    info->addWidget(FCreateDateLabel);
    FInfoShowAuto = new QCheckBox(tr("Info show automatic"), this);
    FInfoShowAuto->setChecked(true);
    info->addWidget(FInfoShowAuto);
    info->addStretch(1);

    const auto makeAction = [this](const char* Name, const QString& Text, const QKeySequence& Key, auto Slot) {
        auto* action = new QAction(Text, this);
        action->setObjectName(QString::fromLatin1(Name));
        if (!Key.isEmpty())
            action->setShortcut(Key);
        addAction(action);
        connect(action, &QAction::triggered, this, Slot);
        return action;
    };
    QAction* open = makeAction("Action_OpenAndLoadFile", tr("Open"), QKeySequence(), [this] { OpenAndLoadFileExecute(); });
    auto* browse = new QPushButton(tr("Open"), this);
    connect(browse, &QPushButton::clicked, open, &QAction::trigger);
    fileRow->addWidget(browse);
    makeAction("Action_PlayForward", tr("Play forward"), QKeySequence(Qt::Key_F4), [this] { PlayForward(); })->setCheckable(true);
    makeAction("Action_PlayBackward", tr("Play backward"), QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { PlayBackward(); })
        ->setCheckable(true);
    QAction* stop = makeAction("Action_Stop", tr("Stop"), QKeySequence(Qt::Key_F5), [this] { Stop(); });
    stop->setCheckable(true);
    stop->setChecked(true);
    makeAction("Action_StepForward", tr("Step forward"), QKeySequence(Qt::Key_F11), [this] { StepForward(); });
    makeAction("Action_StepBackward", tr("Step backward"), QKeySequence(Qt::Key_F12), [this] { StepBackward(); });
    makeAction("Action_PlayRepeatOn", tr("Repeat on"), QKeySequence(), [] {})->setCheckable(true);
    QAction* markers = makeAction("Action_ShowMarkers", tr("Markers"), QKeySequence(), [this] { ShowMarkersPage(); });
    markers->setCheckable(true);
    QAction* osc = makeAction("Action_ShowOscilloscope", tr("Oscilloscope"), QKeySequence(), [this] { ShowOscilloscopePage(); });
    osc->setCheckable(true);
    osc->setEnabled(false);

    FPages = new QStackedWidget(this);
    layout->addWidget(FPages, 1);
    auto* empty = new QLabel(tr("Please click the \"Open\" button to load the file!"), FPages);
    empty->setAlignment(Qt::AlignCenter);
    FPages->addWidget(empty);
    auto* recordPage = new QWidget(FPages);
    auto* recordLayout = new QVBoxLayout(recordPage);
    auto* play = new QHBoxLayout;
    recordLayout->addLayout(play);
    for (const char* name : {"Action_PlayBackward", "Action_Stop", "Action_PlayForward", "Action_StepBackward",
                             "Action_StepForward", "Action_PlayRepeatOn", "Action_ShowMarkers", "Action_ShowOscilloscope"}) {
        QAction* action = Action(QString::fromLatin1(name));
        auto* button = new QPushButton(action->text(), recordPage);
        button->setCheckable(action->isCheckable());
        connect(button, &QPushButton::clicked, action, [action] { action->trigger(); });
        connect(action, &QAction::changed, button, [button, action] {
            button->setEnabled(action->isEnabled());
            button->setChecked(action->isChecked());
        });
        button->setEnabled(action->isEnabled());
        button->setChecked(action->isChecked());
        play->addWidget(button);
    }
    auto* speedRow = new QHBoxLayout;
    recordLayout->addLayout(speedRow);
    speedRow->addWidget(new QLabel(tr("Playback speed:"), recordPage));
    FSpeedEdit = new QSpinBox(recordPage);
    FSpeedEdit->setToolTip(tr("Playback speed, The higher the number is the faster the playback speed."));
    FSpeedEdit->setRange(1, 20);
    speedRow->addWidget(FSpeedEdit);
    speedRow->addStretch(1);
    connect(FSpeedEdit, &QSpinBox::valueChanged, this, [this](int v) { SetPlayBackSpeed(v); });
    FRecordList = new QTreeWidget(recordPage);
    FRecordList->setObjectName(QStringLiteral("RecordList"));
    FRecordList->setRootIsDecorated(false);
    FRecordList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FRecordList->setHeaderLabels({tr("No."), tr("Time & Date"), tr("Config changed (Parameters or/and VMT changed)")});
    connect(FRecordList, &QTreeWidget::currentItemChanged, this, [this] { RowSelected(); });
    recordLayout->addWidget(FRecordList, 1);
    FPages->addWidget(recordPage);
    auto* markersPage = new QWidget(FPages);
    auto* markersLayout = new QVBoxLayout(markersPage);
    auto* showMarkers = new QPushButton(tr("Show Markers diagram"), markersPage);
    showMarkers->setObjectName(QStringLiteral("ShowMarkersGomb"));
    connect(showMarkers, &QPushButton::clicked, this, [this] {
        if (FMarkersForm)
            FMarkersForm->Show();
    });
    markersLayout->addWidget(showMarkers);
    markersLayout->addStretch(1);
    FPages->addWidget(markersPage);

    SetPlayBackSpeed(7);
    FMarkersForm = Create<TRecordingVQelTM450MarkersForm>(this);
    FMoreInfoForm = Create<TRecordingMoreInfoForm>(this);
    makeAction("Action_MoreInfo", tr("More info..."), QKeySequence(), [this] { MoreInfoExecute(); })->setEnabled(false);
    FReader->OnProgressShow = [this](const QString& Title) {
        if (!FLoadProgressForm)
            FLoadProgressForm = Create<TRecordingVLoadProgressForm>(this);
        FLoadProgressForm->Show(Title, QString(), 0, 0);
        setEnabled(false);
    };
    FReader->OnProgressUpdate = [this](Integer Maximum, Integer Position, const QString& Message) {
        if (FLoadProgressForm)
            FLoadProgressForm->UpdateProgressState(Maximum, Position, Message);
    };
    FReader->OnProgressClose = [this] {
        if (FLoadProgressForm) {
            FLoadProgressForm->close();
            Free(FLoadProgressForm);
            FLoadProgressForm = nullptr;
        }
        setEnabled(true);
    };
    ReadSettings();
    FPages->setCurrentIndex(0);
}

TTM450RecordingViewerForm::~TTM450RecordingViewerForm()
{
    FPlayTimer->SetEnabled(false);
    WriteSettings();
}

QAction* TTM450RecordingViewerForm::Action(const QString& Name) const
{
    return findChild<QAction*>(Name);
}

void TTM450RecordingViewerForm::ReadSettings()
{
    if (FIniFileName.isEmpty() || !QFileInfo::exists(FIniFileName))
        return;
    TMemIniFile ini(FIniFileName);
    FInfoShowAuto->setChecked(ini.ReadBool(Section, QStringLiteral("MoreInfoShowAuto"), FInfoShowAuto->isChecked()));
    SetPlayBackSpeed(ini.ReadInteger(Section, QStringLiteral("PlayBackSpeed"), 7));
    SetRepeatOn(ini.ReadBool(Section, QStringLiteral("PlayBackRepeatOn"), RepeatOn()));
    FRecordingListViewDisabledPlayOn = ini.ReadBool(Section, QStringLiteral("DisabledLVPlaybackOn"), true);
}

void TTM450RecordingViewerForm::WriteSettings()
{
    if (FIniFileName.isEmpty())
        return;
    TMemIniFile ini(FIniFileName);
    ini.WriteBool(Section, QStringLiteral("MoreInfoShowAuto"), FInfoShowAuto->isChecked());
    ini.WriteInteger(Section, QStringLiteral("PlayBackSpeed"), FRecordingPlayBackSpeed);
    ini.WriteBool(Section, QStringLiteral("PlayBackRepeatOn"), RepeatOn());
    ini.UpdateFile();
}

bool TTM450RecordingViewerForm::RepeatOn() const
{
    return Action(QStringLiteral("Action_PlayRepeatOn"))->isChecked();
}

void TTM450RecordingViewerForm::SetRepeatOn(bool Value)
{
    Action(QStringLiteral("Action_PlayRepeatOn"))->setChecked(Value);
}

bool TTM450RecordingViewerForm::MoreInfoShowAuto() const
{
    return FInfoShowAuto->isChecked();
}

void TTM450RecordingViewerForm::SetMoreInfoShowAuto(bool Value)
{
    FInfoShowAuto->setChecked(Value);
}

void TTM450RecordingViewerForm::MoreInfoExecute()
{
    FMoreInfoForm->Refresh(FReader->LoadedFileTypeName(), FReader->LoadedFileInfo(), FReader->LoadedDataDeviceIdentData(),
                           FReader->RecordingFileAdatok(), FReader->LoadedMarkersFileRecordNumber());
    FMoreInfoForm->ShowModal();
}

void TTM450RecordingViewerForm::SetPlayBackSpeed(Integer Value)
{
    if (Value == FRecordingPlayBackSpeed || Value < 1 || Value > 20)
        return;
    FRecordingPlayBackSpeed = Value;
    FRecordingPlayBackSpeedInterval = PlayBackSpeedInterval(Value);
    if ((FRecordingPlayState == PMS_PlayForward || FRecordingPlayState == PMS_PlayBackward) && FPlayTimer->Enabled()) {
        FPlayTimer->SetEnabled(false);
        FPlayTimer->SetInterval(FRecordingPlayBackSpeedInterval);
        FPlayTimer->SetEnabled(true);
    }
    if (FSpeedEdit->value() != Value)
        FSpeedEdit->setValue(Value);
}

Cardinal TTM450RecordingViewerForm::PlayTimerInterval() const
{
    return FPlayTimer->Interval();
}

bool TTM450RecordingViewerForm::PlayTimerRunning() const
{
    return FPlayTimer->Enabled();
}

QString TTM450RecordingViewerForm::FileTypeText() const
{
    return FFileTypeLabel->text();
}

QString TTM450RecordingViewerForm::CreateDateText() const
{
    return FCreateDateLabel->text();
}

bool TTM450RecordingViewerForm::IsMarkesWindowVisible() const
{
    return FMarkersForm && FMarkersForm->isVisible();
}

bool TTM450RecordingViewerForm::IsOscilloWindowVisible() const
{
    return FOscilloscopeForm && FOscilloscopeForm->isVisible();
}

int TTM450RecordingViewerForm::RowCount() const
{
    return FRecordList->topLevelItemCount();
}

int TTM450RecordingViewerForm::SelectedRow() const
{
    return FRecordList->currentItem() ? FRecordList->indexOfTopLevelItem(FRecordList->currentItem()) : -1;
}

void TTM450RecordingViewerForm::SelectRow(int Row)
{
    if (Row >= 0 && Row < RowCount())
        FRecordList->setCurrentItem(FRecordList->topLevelItem(Row));
}

QString TTM450RecordingViewerForm::RowText(int Row, int Column) const
{
    const QTreeWidgetItem* item = FRecordList->topLevelItem(Row);
    return item ? item->text(Column) : QString();
}

void TTM450RecordingViewerForm::ShowFileInfo()
{
    FFileTypeLabel->setText(FReader->LoadedFileTypeName());
    const TDateTime created = FReader->LoadedFileInfo()->CreateDate();
    FCreateDateLabel->setText(created == 0 ? QStringLiteral("-") : DateTimeToStr(created));
}

void TTM450RecordingViewerForm::ClearAndInitAll()
{
    Stop();
    // The pages let go of the records' holders before the records go.
    if (FOscilloscopeForm) {
        FOscilloscopeForm->SetOscDataHolder(nullptr);
        Free(FOscilloscopeForm);
        FOscilloscopeForm = nullptr;
    }
    FReader->DiscardLoadedFile();
    FReader->ClearLoadedHeader();
    if (FMarkersForm) {
        FMarkersForm->close();
        FMarkersForm->ClearDiagram();
    }
    FillRecordList();
    FFilePathEdit->clear();
    FReader->SetFileName(QString());
    FFileTypeLabel->setText(QStringLiteral("-"));
    FCreateDateLabel->setText(QStringLiteral("-"));
    Action(QStringLiteral("Action_MoreInfo"))->setEnabled(false);
    FMoreInfoForm->SetUzemModeType(UMode_NotDefined);
    Action(QStringLiteral("Action_ShowOscilloscope"))->setEnabled(false);
    FPages->setCurrentIndex(0);
}

void TTM450RecordingViewerForm::OpenAndLoadFileExecute()
{
    auto dialog = CreateOwned<TOpenDialog>(nullptr);
    dialog->SetFilter(tr("Record data files|*.dat|All Supported file|*.dat;*.lin;*.par|Any file|*.*"));
    dialog->SetDefaultExt(QStringLiteral("dat"));
    dialog->SetFileName(FReader->FileName());
    if (dialog->Execute())
        OpenFile(dialog->FileName());
}

bool TTM450RecordingViewerForm::OpenFile(const QString& aFileName)
{
    Stop();
    // The probe lets go of the records of the file before: no page may keep one of their holders.
    if (FOscilloscopeForm)
        FOscilloscopeForm->SetOscDataHolder(nullptr);
    const QString before = FReader->FileName();
    const TFileTypes type = FReader->CheckFileType(aFileName, true);
    if (type != ft_MarkersFile && type != ft_RecordFile) {
        FReader->SetFileName(before);
        MessageDlg(tr("The file format is unknown!\r\nPlease select a different file!"), mtWarning, {mbOK});
        return false;
    }
    FCreateDateLabel->setText(QStringLiteral("-"));
    FFilePathEdit->setText(aFileName);
    bool ok = false;
    if (type == ft_MarkersFile) {
        FPages->setCurrentIndex(2);
        FillRecordList();
        if (!FMarkersForm)
            FMarkersForm = Create<TRecordingVQelTM450MarkersForm>(this);
        FMarkersForm->ClearDiagram();
        // A file of any length reaches the chart once, with the records the window keeps.
        FMarkersForm->BeginUpdate();
        ok = FReader->LoadMarkersFile([this](TDateTime t, TAdditionalTransmitterStatusAndErrorTM450* s) {
            FMarkersForm->AddNewStatusAndErrorsFields(s, t);
        });
        FMarkersForm->EndUpdate();
        if (ok) {
            FMarkersForm->Show();
        } else {
            MessageDlg(FReader->ErrorText(), mtError, {mbOK});
            FMarkersForm->ClearDiagram();
        }
    } else {
        FPages->setCurrentIndex(1);
        ok = FReader->LoadRecordFile();
        if (!ok) {
            MessageDlg(FReader->ErrorText(), mtError, {mbOK});
            FPages->setCurrentIndex(0);
        } else if (!FReader->Warning().isEmpty()) {
            MessageDlg(FReader->Warning(), mtWarning, {mbOK});
        }
        FillRecordList();
        if (ok && FMarkersForm) {
            FMarkersForm->ClearDiagram();
            FMarkersForm->BeginUpdate();
            TRecordingRecordItems* items = FReader->RecordingItemsHolder();
            for (int i = 0; i < items->GetCount(); ++i)
                FMarkersForm->AddNewStatusAndErrorsFields(items->GetItem(i)->DataData()->MarkersValues(),
                                                          items->GetItem(i)->DateTime());
            FMarkersForm->EndUpdate();
        }
        const bool osc = ok && FReader->RecordingFileAdatok()->Options() == 1;
        Action(QStringLiteral("Action_ShowOscilloscope"))->setEnabled(osc);
        if (!osc)
            Action(QStringLiteral("Action_ShowOscilloscope"))->setChecked(false);
    }
    ShowFileInfo();
    Action(QStringLiteral("Action_MoreInfo"))->setEnabled(ok);
    if (ok) {
        FMoreInfoForm->SetUzemModeType(type == ft_RecordFile ? UMode_RecordFile : UMode_MarkersFile);
        if (MoreInfoShowAuto())
            MoreInfoExecute();
    }
    return ok;
}

void TTM450RecordingViewerForm::FillRecordList()
{
    FRecordList->clear();
    TRecordingRecordItems* items = FReader->RecordingItemsHolder();
    const TFormatSettings fs = TFormatSettings::Invariant();
    for (int i = 0; i < items->GetCount(); ++i) {
        const TRecordingRecordItem* record = items->GetItem(i);
        auto* row = new QTreeWidgetItem(FRecordList);
        row->setText(0, QString::number(record->ID()));
        row->setText(1, FormatDateTime(QStringLiteral("yyyy.mm.dd hh:nn:ss"), record->DateTime(), fs));
        row->setText(2, record->ConfigDataIsPresent() ? QStringLiteral("true") : QStringLiteral("false"));
    }
    if (RowCount() > 0)
        SelectRow(0);
}

void TTM450RecordingViewerForm::RowSelected()
{
    const int row = SelectedRow();
    TRecordingRecordItem* record = FReader->RecordingItemsHolder()->GetItem(row);
    if (!record)
        return;
    if (IsOscilloWindowVisible() && FReader->RecordingFileAdatok()->Options() == 1)
        FOscilloscopeForm->SetOscDataHolder(record->DataData()->OscilloDatas());
    if (IsMarkesWindowVisible())
        FMarkersForm->SelectedTimeIntervalum(record->DateTime() - 1 / 86400.0, record->DateTime() + 1 / 86400.0);
}

void TTM450RecordingViewerForm::ShowMarkersPage()
{
    QAction* action = Action(QStringLiteral("Action_ShowMarkers"));
    if (!action->isChecked()) {
        if (FMarkersForm)
            FMarkersForm->close();
        return;
    }
    if (!FMarkersForm) {
        FMarkersForm = Create<TRecordingVQelTM450MarkersForm>(this);
        FMarkersForm->BeginUpdate();
        TRecordingRecordItems* items = FReader->RecordingItemsHolder();
        for (int i = 0; i < items->GetCount(); ++i)
            FMarkersForm->AddNewStatusAndErrorsFields(items->GetItem(i)->DataData()->MarkersValues(),
                                                      items->GetItem(i)->DateTime());
        FMarkersForm->EndUpdate();
    }
    FMarkersForm->OnWinClose = [action](TObject*) { action->setChecked(false); };
    FMarkersForm->Show();
    RowSelected();
}

void TTM450RecordingViewerForm::ShowOscilloscopePage()
{
    QAction* action = Action(QStringLiteral("Action_ShowOscilloscope"));
    if (FReader->RecordingFileAdatok()->Options() != 1)
        return;
    if (!action->isChecked()) {
        if (FOscilloscopeForm)
            FOscilloscopeForm->close();
        return;
    }
    if (!FOscilloscopeForm)
        FOscilloscopeForm = Create<TRecordingVOscilloscopeForm>(this);
    FOscilloscopeForm->show();
    RowSelected();
}

// ---------------------------------------------------------------------------------------------------------
// Playback

void TTM450RecordingViewerForm::SetPlayActions()
{
    const bool forward = FRecordingPlayState == PMS_PlayForward;
    const bool backward = FRecordingPlayState == PMS_PlayBackward;
    const bool rest = !forward && !backward;
    Action(QStringLiteral("Action_PlayForward"))->setEnabled(rest || forward);
    Action(QStringLiteral("Action_PlayBackward"))->setEnabled(rest || backward);
    Action(QStringLiteral("Action_StepForward"))->setEnabled(rest);
    Action(QStringLiteral("Action_StepBackward"))->setEnabled(rest);
    Action(QStringLiteral("Action_Stop"))->setEnabled(true);
    Action(QStringLiteral("Action_OpenAndLoadFile"))->setEnabled(rest);
    Action(QStringLiteral("Action_PlayForward"))->setChecked(forward);
    Action(QStringLiteral("Action_PlayBackward"))->setChecked(backward);
    Action(QStringLiteral("Action_Stop"))->setChecked(rest);
    FRecordList->setEnabled(rest || !FRecordingListViewDisabledPlayOn);
}

void TTM450RecordingViewerForm::Stop()
{
    if (FRecordingPlayState != PMS_PlayForward && FRecordingPlayState != PMS_PlayBackward) {
        SetPlayActions();
        return;
    }
    FPlayTimer->SetEnabled(false);
    FRecordingPlayState = PMS_PlayStop;
    SetPlayActions();
}

void TTM450RecordingViewerForm::StartPlay(bool aForward)
{
    const TPlayModeState wanted = aForward ? PMS_PlayForward : PMS_PlayBackward;
    if (FRecordingPlayState == wanted)
        return;
    Stop();
    if (RowCount() == 0 || FRecordingPlayState != PMS_PlayStop) {
        SetPlayActions();
        return;
    }
    FPlayTimer->SetInterval(FRecordingPlayBackSpeedInterval);
    const int row = SelectedRow();
    // Forward starts at the selected row unless it is the last; backward unless it is the first.
    if (aForward)
        FRecordingPlayIndex = row >= 0 && row != RowCount() - 1 ? row : 0;
    else
        FRecordingPlayIndex = row > 0 ? row : RowCount() - 1;
    FRecordingPlayState = wanted;
    FPlayTimer->SetEnabled(true);
    SetPlayActions();
}

void TTM450RecordingViewerForm::PlayForward()
{
    StartPlay(true);
}

void TTM450RecordingViewerForm::PlayBackward()
{
    StartPlay(false);
}

void TTM450RecordingViewerForm::PlayTimerTick()
{
    FPlayTimer->SetEnabled(false);
    if (FRecordingPlayState == PMS_PlayForward)
        NextRecord();
    else if (FRecordingPlayState == PMS_PlayBackward)
        PreviousRecord();
    else
        return;
    if (FRecordingPlayState != PMS_PlayStop)
        FPlayTimer->SetEnabled(true);
}

void TTM450RecordingViewerForm::ShowRow(int aIndex, bool aForward)
{
    if (aIndex < 0 || aIndex >= RowCount())
        return;
    const TPlayModeState before = FRecordingPlayState;
    FRecordingPlayState = aForward ? PMS_PlayStepOneRecordForward : PMS_PlayStepOneRecordBackward;
    SelectRow(aIndex);
    FRecordList->scrollToItem(FRecordList->topLevelItem(aIndex));
    FRecordingPlayState = before;
}

void TTM450RecordingViewerForm::NextRecord()
{
    if (FRecordingPlayIndex < RowCount() - 1) {
        ++FRecordingPlayIndex;
        ShowRow(FRecordingPlayIndex, true);
        return;
    }
    if (FRecordingPlayState != PMS_PlayForward)
        return;
    if (RepeatOn()) {
        FRecordingPlayIndex = 0;
        ShowRow(0, true);
        return;
    }
    Stop();
    MessageDlg(tr("Reached the end of the list!\r\nPlayback of the record data is ended."), mtInformation, {mbOK});
}

void TTM450RecordingViewerForm::PreviousRecord()
{
    if (FRecordingPlayIndex > 0) {
        --FRecordingPlayIndex;
        ShowRow(FRecordingPlayIndex, false);
        return;
    }
    if (FRecordingPlayState != PMS_PlayBackward)
        return;
    if (RepeatOn()) {
        FRecordingPlayIndex = RowCount() - 1;
        ShowRow(FRecordingPlayIndex, false);
        return;
    }
    Stop();
    MessageDlg(tr("We top the list!\r\nPlayback of the record data is ended."), mtInformation, {mbOK});
}

void TTM450RecordingViewerForm::StepForward()
{
    if (FRecordingPlayState != PMS_PlayStop || RowCount() == 0)
        return;
    if (SelectedRow() >= 0)
        FRecordingPlayIndex = SelectedRow();
    NextRecord();
}

void TTM450RecordingViewerForm::StepBackward()
{
    if (FRecordingPlayState != PMS_PlayStop || RowCount() == 0)
        return;
    if (SelectedRow() >= 0)
        FRecordingPlayIndex = SelectedRow();
    PreviousRecord();
}

bool TTM450RecordingViewerForm::CloseQuery()
{
    if (FRecordingPlayState == PMS_PlayStop || FRecordingPlayState == PMS_NotDefined)
        return TForm::CloseQuery();
    if (MessageDlg(tr("Are you sure that you close the window?\r\nPlay the recording is in progress!"), mtWarning,
                   {mbYes, mbCancel}) != mrYes)
        return false;
    return TForm::CloseQuery();
}

void TTM450RecordingViewerForm::DoClose(TCloseAction& Action)
{
    Stop();
    if (FMarkersForm)
        FMarkersForm->close();
    if (FOscilloscopeForm)
        FOscilloscopeForm->close();
    if (FClearAndInitAtClose)
        ClearAndInitAll();
    TForm::DoClose(Action);
}
