/*
 * Shows recorded files and plays them back row by row. OpenFile loads a file with a temporary
 * reader, FReader takes the result over, and FillRecordList makes one row for a record. Selecting
 * a row leads through RowSelected to ShowRecordOnPages, which hands the record to the page windows
 * in view; playback and stepping just move the selection and so share that path. Some pages point
 * into the reader's records and must be detached before these go. The checkable actions carry the
 * pages' open state, which buttons, check boxes and menus mirror.
 */
#include "trends/ui/TM450RecordingViewerForms.h"

#include "controls/MySpinEdit.h"
#include "drivers/TM450_AStatusErrors.h"
#include "foundation/FileProblems.h"
#include "foundation/SaveAndLoaders.h"
#include "foundation/SettingsIniFile.h"
#include "platform/DateUtils.h"
#include "platform/IniFiles.h"
#include "platform/SysUtils.h"
#include "platform/Timers.h"
#include "platform/ui/Dialogs.h"
#include "trends/ui/RecordingFileReader.h"
#include "trends/ui/RecordingHolders.h"
#include "trends/ui/RecordingVOscilloscopeFormU.h"
#include "trends/ui/RecordingVQelTM450MarkersForms.h"
#include "trends/ui/RecordingVVMTForms.h"
#include "trends/ui/RecordingViewerDialogs.h"
#include "trends/ui/RecordingViewerPages.h"
#include "trends/ui/ReadOnlyPathField.h"
#include "drivers/HARTQelTM450.h"
#include "foundation/DeviceIdentData.h"
#include "service/VMTContainer.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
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

#include <array>
#include <vector>

namespace {

// ReadSettings and WriteSettings share this section name; with another one, settings saved earlier
// would no longer be found.
const QString Section = QStringLiteral("RecordFileViewer");

} // namespace

Cardinal PlayBackSpeedInterval(Integer aSpeed)
{
    // The waiting time in milliseconds before the next row, from the slowest speed to the fastest:
    // speed 7 reads entry 6 and gives 1000 ms, speed 20 gives 10 ms. A speed outside 1 to 20 gives
    // 0.
    static const Cardinal intervals[20] = {10000, 5000, 4000, 3000, 2000, 1500, 1000, 900, 800, 700,
                                           600,   500,  400,  300,  200,  100,  50,   40,  20,  10};
    return aSpeed >= 1 && aSpeed <= 20 ? intervals[aSpeed - 1] : 0;
}

TTM450RecordingViewerForm::TTM450RecordingViewerForm(TComponent* AOwner, const QString& aIniFileName)
    : TForm(AOwner), FIniFileName(aIniFileName)
{
    SetOwnedByMainForm(true);
    setObjectName(QStringLiteral("TM450RecordingViewerForm"));
    SetCaption(ViewerCaption());
    resize(700, 560);
    FPlayTimer = Create<TTimer>(this);
    // The timer rests until StartPlay sets its interval and starts it.
    FPlayTimer->SetEnabled(false);
    FPlayTimer->OnTimer = [this](TObject*) { PlayTimerTick(); };

    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    layout->addLayout(fileRow);
    fileRow->addWidget(new QLabel(tr("File path:"), this));
    FFilePathEdit = new QLineEdit(this);
    FFilePathEdit->setObjectName(QStringLiteral("FilePathEdit"));
    // A file is opened with "Open" alone: the field shows its path and looks and behaves read-only.
    ShowAsReadOnlyPath(FFilePathEdit);
    fileRow->addWidget(FFilePathEdit, 1);
    auto* info = new QHBoxLayout;
    layout->addLayout(info);
    info->addWidget(new QLabel(tr("File type:"), this));
    FFileTypeLabel = new QLabel(QStringLiteral("-"), this);
    info->addWidget(FFileTypeLabel);
    info->addSpacing(12);
    info->addWidget(new QLabel(tr("File create date:"), this));
    FCreateDateLabel = new QLabel(QStringLiteral("-"), this);
    info->addWidget(FCreateDateLabel);
    info->addStretch(1);
    FInfoShowAuto = new QCheckBox(tr("Info show automatic"), this);
    FInfoShowAuto->setChecked(true);
    info->addWidget(FInfoShowAuto);

    const auto makeAction = [this](const char* Name, const QString& Text, const QKeySequence& Key, auto Slot) {
        auto* action = new QAction(Text, this);
        // The object name is what Action() searches for, so it must match the strings used in the
        // rest of the class.
        action->setObjectName(QString::fromLatin1(Name));
        if (!Key.isEmpty())
            action->setShortcut(Key);
        // Adding the action to the window itself lets its shortcut work without a menu or tool
        // button that holds it.
        addAction(action);
        connect(action, &QAction::triggered, this, Slot);
        return action;
    };
    QAction* open = makeAction("Action_OpenAndLoadFile", tr("Open"), QKeySequence(), [this] { OpenAndLoadFileExecute(); });
    open->setToolTip(tr("Open file"));
    auto* browse = new QPushButton(tr("Open"), this);
    browse->setToolTip(open->toolTip());
    connect(browse, &QPushButton::clicked, open, &QAction::trigger);
    // A plain push button knows nothing of the action, so its enabled state is copied whenever the
    // action changes.
    connect(open, &QAction::changed, browse, [browse, open] { browse->setEnabled(open->isEnabled()); });
    fileRow->addWidget(browse);
    QAction* moreInfo = makeAction("Action_MoreInfo", tr("More info..."), QKeySequence(), [this] { MoreInfoExecute(); });
    moreInfo->setEnabled(false);
    auto* moreInfoGomb = new QPushButton(moreInfo->text(), this);
    moreInfoGomb->setObjectName(QStringLiteral("MoreInfoGomb"));
    moreInfoGomb->setEnabled(false);
    connect(moreInfoGomb, &QPushButton::clicked, moreInfo, &QAction::trigger);
    connect(moreInfo, &QAction::changed, moreInfoGomb, [moreInfoGomb, moreInfo] { moreInfoGomb->setEnabled(moreInfo->isEnabled()); });
    fileRow->addWidget(moreInfoGomb);
    makeAction("Action_PlayForward", tr("Play forward"), QKeySequence(Qt::Key_F4), [this] { PlayForward(); })->setCheckable(true);
    makeAction("Action_PlayBackward", tr("Play backward"), QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { PlayBackward(); })
        ->setCheckable(true);
    QAction* stop = makeAction("Action_Stop", tr("Stop"), QKeySequence(Qt::Key_F5), [this] { Stop(); });
    stop->setCheckable(true);
    // Stop starts ticked, in line with the resting state that SetPlayActions shows.
    stop->setChecked(true);
    makeAction("Action_StepForward", tr("Step forward"), QKeySequence(Qt::Key_F11), [this] { StepForward(); });
    makeAction("Action_StepBackward", tr("Step backward"), QKeySequence(Qt::Key_F12), [this] { StepBackward(); });
    Action(QStringLiteral("Action_PlayForward"))->setToolTip(tr("Play forward"));
    Action(QStringLiteral("Action_PlayBackward"))->setToolTip(tr("Play backward"));
    stop->setToolTip(tr("Play stop"));
    Action(QStringLiteral("Action_StepForward"))->setToolTip(tr("Step forward"));
    Action(QStringLiteral("Action_StepBackward"))->setToolTip(tr("Step backward"));
    // The slot is empty because the tick is the whole setting: RepeatOn reads it from the action
    // when playback reaches an end.
    makeAction("Action_PlayRepeatOn", tr("Repeat on"), QKeySequence(), [] {})->setCheckable(true);
    const auto pageAction = [&](const char* Name, const QString& Text, auto Slot) {
        QAction* action = makeAction(Name, Text, QKeySequence(), Slot);
        action->setCheckable(true);
        return action;
    };
    pageAction("Action_ShowMeasValues", tr("Meas Values"), [this] { ShowMeasPage(); });
    pageAction("Action_ShowStatus", tr("Status"), [this] { ShowStatusPage(); });
    pageAction("Action_ShowMarkers", tr("Markers"), [this] { ShowMarkersPage(); });
    // Stays disabled until OpenFile finds a recording whose Options value is 1.
    pageAction("Action_ShowOscilloscope", tr("Oscilloscope"), [this] { ShowOscilloscopePage(); })->setEnabled(false);
    pageAction("Action_ShowParametersAndSettings", tr("Parameters (settings)"), [this] { ShowProgPage(); });
    pageAction("Action_ShowVMTable", tr("VM Table"), [this] { ShowVMTPage(); });
    // One list serves the check boxes and the "Show Forms" menu, so both show the pages in the
    // same order.
    const char* const pageActions[] = {"Action_ShowMeasValues", "Action_ShowStatus", "Action_ShowMarkers",
                                       "Action_ShowOscilloscope", "Action_ShowParametersAndSettings", "Action_ShowVMTable"};

    FPages = new QStackedWidget(this);
    layout->addWidget(FPages, 1);
    auto* empty = new QLabel(tr("Please click the \"Open\" button to load the file!"), FPages);
    empty->setAlignment(Qt::AlignCenter);
    // The pages are used by number elsewhere: 0 is this hint, 1 the record list with its playback
    // controls and 2 the page for a markers file.
    FPages->addWidget(empty);
    auto* recordPage = new QWidget(FPages);
    auto* recordLayout = new QVBoxLayout(recordPage);
    auto* play = new QHBoxLayout;
    recordLayout->addLayout(play);
    const auto actionButton = [](QAction* action, QWidget* Parent) {
        auto* button = new QPushButton(action->text(), Parent);
        button->setObjectName(action->objectName() + QStringLiteral("Gomb"));
        button->setToolTip(action->toolTip());
        button->setCheckable(action->isCheckable());
        QObject::connect(button, &QPushButton::clicked, action, [action] { action->trigger(); });
        // The click flips a checkable button by itself, but the action has the last word: its
        // changed signal copies the tick back. setChecked does not emit clicked, so this does not
        // run in a circle.
        QObject::connect(action, &QAction::changed, button, [button, action] {
            button->setEnabled(action->isEnabled());
            button->setChecked(action->isChecked());
        });
        button->setEnabled(action->isEnabled());
        button->setChecked(action->isChecked());
        return button;
    };
    for (const char* name : {"Action_PlayBackward", "Action_Stop", "Action_PlayForward", "Action_StepBackward",
                             "Action_StepForward"})
        play->addWidget(actionButton(Action(QString::fromLatin1(name)), recordPage));
    play->addSpacing(16);
    play->addWidget(new QLabel(tr("Playback speed:"), recordPage));
    FSpeedEdit = new TMyRangeSpinBox(recordPage);
    FSpeedEdit->setToolTip(tr("Playback speed, The higher the number is the faster the playback speed."));
    FSpeedEdit->setRange(1, 20);
    play->addWidget(FSpeedEdit);
    // SetPlayBackSpeed writes the value back to this box; its test for an unchanged value ends the
    // exchange.
    connect(FSpeedEdit, &QSpinBox::valueChanged, this, [this](int v) { SetPlayBackSpeed(v); });
    play->addWidget(actionButton(Action(QStringLiteral("Action_PlayRepeatOn")), recordPage));
    play->addStretch(1);
    auto* data = new QGroupBox(tr("Data"), recordPage);
    data->setObjectName(QStringLiteral("DataGroupBox"));
    recordLayout->addWidget(data, 1);
    auto* dataLayout = new QVBoxLayout(data);
    FRecordList = new QTreeWidget(data);
    FRecordList->setObjectName(QStringLiteral("RecordList"));
    FRecordList->setRootIsDecorated(false);
    FRecordList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FRecordList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FRecordList->setHeaderLabels({tr("No."), tr("Time & Date"), tr("Config changed (Parameters or/and VMT changed)"),
                                  tr("Samples missing")});
    FRecordList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column ("Samples missing") fits its texts too, where a stretched one ended at the list's edge and
    // cut the rows after a gap; the list scrolls sideways.
    FRecordList->header()->setStretchLastSection(false);
    // Mouse, keyboard, playback and SelectRow all come through this signal, so the pages need no
    // other trigger when the record changes.
    connect(FRecordList, &QTreeWidget::currentItemChanged, this, [this] { RowSelected(); });
    dataLayout->addWidget(FRecordList, 1);
    FMissingSamplesLabel = new QLabel(data);
    FMissingSamplesLabel->setObjectName(QStringLiteral("MissingSamplesLabel"));
    FMissingSamplesLabel->setStyleSheet(QStringLiteral("color: red"));
    FMissingSamplesLabel->setWordWrap(true);
    FMissingSamplesLabel->hide();
    dataLayout->addWidget(FMissingSamplesLabel);
    auto* checks = new QGridLayout;
    dataLayout->addLayout(checks);
    int n = 0;
    for (const char* name : pageActions) {
        QAction* action = Action(QString::fromLatin1(name));
        auto* box = new QCheckBox(action->text(), data);
        box->setObjectName(action->objectName() + QStringLiteral("CheckBox"));
        connect(box, &QCheckBox::clicked, action, [action, box](bool Checked) {
            // Qt has already flipped the box when clicked arrives. It is put back first and then
            // follows the action, so a page that could not be opened leaves the box unticked.
            box->setChecked(!Checked);
            action->trigger();
        });
        connect(action, &QAction::changed, box, [box, action] {
            box->setEnabled(action->isEnabled());
            box->setChecked(action->isChecked());
        });
        box->setEnabled(action->isEnabled());
        // Three boxes stand in a row: the fifth has n = 4 and goes to row 1, column 1.
        checks->addWidget(box, n / 3, n % 3);
        ++n;
    }
    FRecordListMenu = new QMenu(this);
    FRecordListMenu->setObjectName(QStringLiteral("RecordListPopupMenu"));
    FRecordListMenu->addAction(Action(QStringLiteral("Action_PlayForward")));
    FRecordListMenu->addAction(Action(QStringLiteral("Action_PlayBackward")));
    FRecordListMenu->addAction(stop);
    FRecordListMenu->addSeparator();
    QMenu* forms = FRecordListMenu->addMenu(tr("Show Forms"));
    for (const char* name : pageActions)
        forms->addAction(Action(QString::fromLatin1(name)));
    FRecordListMenu->addAction(Action(QStringLiteral("Action_PlayRepeatOn")));
    FRecordList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FRecordList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { FRecordListMenu->popup(FRecordList->viewport()->mapToGlobal(At)); });
    FPages->addWidget(recordPage);
    auto* markersPage = new QWidget(FPages);
    auto* markersLayout = new QVBoxLayout(markersPage);
    auto* showMarkers = new QPushButton(tr("Show Markers diagram"), markersPage);
    showMarkers->setObjectName(QStringLiteral("ShowMarkersGomb"));
    showMarkers->setEnabled(false);
    connect(showMarkers, &QPushButton::clicked, this, [this] {
        if (FMarkersForm)
            FMarkersForm->Show();
    });
    markersLayout->addStretch(1);
    markersLayout->addWidget(showMarkers, 0, Qt::AlignCenter);
    markersLayout->addStretch(1);
    FPages->addWidget(markersPage);

    // The viewer's parts are made while the start-loading dialog shows; the dialog stays a second.
    SetPlayBackSpeed(7);
    {
        TOwnedPtr<TRecordingVStartLoadingForm> start = CreateOwned<TRecordingVStartLoadingForm>(nullptr);
        start->SetCaption(Caption());
        // The lambda may hold the raw pointer because Execute is modal: the dialog lives in this
        // block until the call has returned.
        start->OnProgressing = [this, form = start.get()](TObject*, bool& EndProgressing) {
            form->UpdateMsgLabel(tr("Create and load components..."));
            LoadingStep();
            form->UpdateMsgLabel(tr("Create components successful. Load settings..."));
            EndProgressing = true;
        };
        start->Execute();
    }
    // A dialog that was closed before its first tick did not run the step: the viewer needs its parts anyway.
    if (!FLoadingDone)
        LoadingStep();
}

void TTM450RecordingViewerForm::LoadingStep()
{
    if (FLoadingDone)
        return;
    // Set before the work starts, so a second call returns at once and the parts are made a single
    // time.
    FLoadingDone = true;
    FReader = Create<TRecordingFileReader>(this);
    FMoreInfoForm = Create<TRecordingMoreInfoForm>(this);
    // This driver serves the programming page as a carrier of the recorded identity and table;
    // CopyIdentityToDriver fills it.
    FHartEngine = Create<THART_QelTM450>(this);
    FMarkersForm = Create<TRecordingVQelTM450MarkersForm>(this);
    BindPageClose(FMarkersForm, QStringLiteral("Action_ShowMarkers"));
    BindReaderProgress(FReader);
    // Read after the parts exist. The destructor looks at FLoadingDone before it writes, so values
    // that were not read do not replace the stored ones.
    ReadSettings();
    FReader->SetFileName(QString());
    FRecordingPlayState = PMS_PlayStop;
    FRecordingPlayIndex = 0;
    FPages->setCurrentIndex(0);
}

void TTM450RecordingViewerForm::BindReaderProgress(TRecordingFileReader* aReader)
{
    // The same callbacks serve FReader and the temporary reader in OpenFile, so both share one
    // progress dialog, made when a load first needs it.
    aReader->OnProgressShow = [this](const QString& Title) {
        if (!FLoadProgressForm)
            FLoadProgressForm = Create<TRecordingVLoadProgressForm>(this);
        // The maximum is not known yet, so 0 hides the bar until an update brings a real one.
        FLoadProgressForm->Show(Title, QString(), 0, 0);
        setEnabled(false);
    };
    aReader->OnProgressUpdate = [this](Integer Maximum, Integer Position, const QString& Message) {
        if (FLoadProgressForm)
            FLoadProgressForm->UpdateProgressState(Maximum, Position, Message);
    };
    // A big file takes seconds: the progress window paints meanwhile. The viewer is disabled and the user's
    // input waits, so nothing that is being loaded or shown changes in a turn.
    aReader->OnProcessMessages = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    aReader->OnProgressClose = [this] {
        if (FLoadProgressForm) {
            FLoadProgressForm->close();
            // The dialog is freed and the pointer cleared, so the next load starts with a new one
            // and a late update finds null.
            Free(FLoadProgressForm);
            FLoadProgressForm = nullptr;
        }
        // Undoes the setEnabled(false) of OnProgressShow; without it the viewer would stay locked
        // after the load.
        if (!isEnabled()) {
            setEnabled(true);
            QCoreApplication::processEvents();
            if (isVisible())
                setFocus();
        }
    };
}

QString TTM450RecordingViewerForm::ViewerCaption()
{
    return tr("Record File Viewer") + QStringLiteral(" - ") + Format(QStringLiteral("V%d.%d.%d"), {2, 0, 4});
}

TTM450RecordingViewerForm::~TTM450RecordingViewerForm()
{
    // Stopped first, so no tick can reach pages or records while they are being taken down.
    FPlayTimer->SetEnabled(false);
    if (FLoadingDone)
        WriteSettings();
    // The pages go before the records and the driver whose data they show.
    FreePages(true);
    // A driver does not join its owner's component list: the viewer that made it frees it.
    FreeAndNil(FHartEngine);
}

QAction* TTM450RecordingViewerForm::Action(const QString& Name) const
{
    // An unknown name gives null, and the callers use the result without a test, so a name passed
    // here must be one that the constructor has registered.
    return findChild<QAction*>(Name);
}

void TTM450RecordingViewerForm::ReadSettings()
{
    // Without a file name or a file, the values set in the constructor stay, among them speed 7.
    if (FIniFileName.isEmpty() || !QFileInfo::exists(FIniFileName))
        return;
    TMemIniFile ini(FIniFileName);
    FInfoShowAuto->setChecked(ini.ReadBool(Section, QStringLiteral("MoreInfoShowAuto"), FInfoShowAuto->isChecked()));
    // A stored speed outside 1 to 20 is ignored by SetPlayBackSpeed, so the speed set before
    // stays.
    SetPlayBackSpeed(ini.ReadInteger(Section, QStringLiteral("PlayBackSpeed"), 7));
    SetRepeatOn(ini.ReadBool(Section, QStringLiteral("PlayBackRepeatOn"), RepeatOn()));
    // Decides whether the record list is locked during playback; SetPlayActions applies it.
    // WriteSettings does not write this key.
    FRecordingListViewDisabledPlayOn = ini.ReadBool(Section, QStringLiteral("DisabledLVPlaybackOn"), true);
}

void TTM450RecordingViewerForm::WriteSettings()
{
    if (FIniFileName.isEmpty() || !PrepareSettingsIniFileForSave(FIniFileName))
        return;
    TMemIniFile ini(FIniFileName);
    ini.WriteBool(Section, QStringLiteral("MoreInfoShowAuto"), FInfoShowAuto->isChecked());
    ini.WriteInteger(Section, QStringLiteral("PlayBackSpeed"), FRecordingPlayBackSpeed);
    ini.WriteBool(Section, QStringLiteral("PlayBackRepeatOn"), RepeatOn());
    SettingsIniFileSaveResult(ini.UpdateFile(), ini);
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
    // The dialog fills its fields by the mode that OpenFile or ClearAndInitAll set before, so the
    // mode must match the file now in FReader.
    FMoreInfoForm->Refresh(FReader->LoadedFileTypeName(), FReader->LoadedFileInfo(), FReader->LoadedDataDeviceIdentData(),
                           FReader->RecordingFileAdatok(), FReader->LoadedMarkersFileRecordNumber());
    FMoreInfoForm->ShowModal();
}

void TTM450RecordingViewerForm::SetPlayBackSpeed(Integer Value)
{
    // The test for an equal value also ends the call that comes back from the spin box when
    // setValue below changes it.
    if (Value == FRecordingPlayBackSpeed || Value < 1 || Value > 20)
        return;
    FRecordingPlayBackSpeed = Value;
    FRecordingPlayBackSpeedInterval = PlayBackSpeedInterval(Value);
    // While playing, the timer is restarted so that the new interval counts from now and not after
    // the old wait. At rest the value is just stored, and StartPlay hands it to the timer.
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

QString TTM450RecordingViewerForm::FilePathText() const
{
    return FFilePathEdit->text();
}

bool TTM450RecordingViewerForm::IsMeasWindowVisible() const
{
    return FMeasForm && FMeasForm->isVisible();
}

bool TTM450RecordingViewerForm::IsStatusWindowVisible() const
{
    return FStatusForm && FStatusForm->isVisible();
}

bool TTM450RecordingViewerForm::IsVMTWindowVisible() const
{
    return FVMTForm && FVMTForm->isVisible();
}

bool TTM450RecordingViewerForm::IsParameterSettingsWindowVisible() const
{
    return FProgForm && FProgForm->isVisible();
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
    // Gives -1 when no row is current; StartPlay and the step methods test for that.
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
    // A creation date of 0 stands for "none" and is shown as a dash, since 0 would otherwise print
    // as a real date.
    const TDateTime created = FReader->LoadedFileInfo()->CreateDate();
    FCreateDateLabel->setText(created == 0 ? QStringLiteral("-") : RecordingTimeText(created));
}

std::vector<TForm*> TTM450RecordingViewerForm::PageWindows() const
{
    std::vector<TForm*> pages;
    // Pages not made yet are left out, so callers can use the entries without a null test. The
    // pointers are valid until the next FreePages or DetachPagesFromRecords.
    for (TForm* page : {FMeasForm, FStatusForm, static_cast<TForm*>(FMarkersForm), static_cast<TForm*>(FOscilloscopeForm),
                        FProgForm, static_cast<TForm*>(FVMTForm)})
        if (page)
            pages.push_back(page);
    return pages;
}

void TTM450RecordingViewerForm::BindPageClose(TForm* Page, const QString& ActionName)
{
    QAction* action = Action(ActionName);
    // However a page is closed, its action loses the tick, and with it the button, check box and
    // menu entry. This replaces an OnClose handler set before.
    Page->OnClose = [action](TObject*, TCloseAction&) { action->setChecked(false); };
}

void TTM450RecordingViewerForm::ClosePages()
{
    for (TForm* page : PageWindows())
        page->close();
}

void TTM450RecordingViewerForm::DetachPagesFromRecords()
{
    // Must run before the reader's records are freed or replaced. The measured-values page is not
    // here because its interface keeps nothing of a record, and the markers page lets go of the
    // holder after each point.
    if (FOscilloscopeForm)
        FOscilloscopeForm->SetOscDataHolder(nullptr);
    // A dynamic_cast of a null pointer gives null, so a status page that was not made is passed
    // over.
    if (auto* status = dynamic_cast<IRecordingVStatusPage*>(FStatusForm))
        status->ShowRecordStatus(nullptr);
    if (FVMTForm)
        FVMTForm->SetVMTHolder(nullptr);
    // The programming page is bound to a record's parameter list from its making: it goes with the records.
    if (FProgForm) {
        // Closed before it is freed, so its OnClose handler unticks the action.
        FProgForm->close();
        Free(FProgForm);
        FProgForm = nullptr;
    }
}

void TTM450RecordingViewerForm::FreePages(bool aMarkersToo)
{
    // Letting go comes first: the pages are destroyed afterwards and must not touch record data on
    // the way.
    DetachPagesFromRecords();
    const auto freePage = [](auto*& page) {
        if (page) {
            // The handler is removed before close(), so freeing a page leaves its action's tick
            // alone. The page is taken by reference, so the viewer's own member becomes null.
            page->OnClose = nullptr;
            page->close();
            Free(page);
            page = nullptr;
        }
    };
    freePage(FMeasForm);
    freePage(FStatusForm);
    freePage(FVMTForm);
    if (FOscilloscopeForm) {
        FOscilloscopeForm->OnClose = nullptr;
        Free(FOscilloscopeForm);
        FOscilloscopeForm = nullptr;
    }
    // The destructor frees the markers window too; ClearAndInitAll keeps it and just empties its
    // diagram.
    if (aMarkersToo && FMarkersForm) {
        FMarkersForm->OnClose = nullptr;
        Free(FMarkersForm);
        FMarkersForm = nullptr;
    }
}

void TTM450RecordingViewerForm::ClearAndInitAll()
{
    // Playback ends first, because the timer would otherwise step through rows that are about to
    // go.
    Stop();
    // The pages let go of the records' holders before the records go.
    FreePages(false);
    FReader->DiscardLoadedFile();
    FReader->ClearLoadedHeader();
    if (FMarkersForm) {
        FMarkersForm->close();
        FMarkersForm->ClearDiagram();
    }
    // Runs after the reader has dropped its records, so it leaves an empty list and hides the
    // missing-samples note.
    FillRecordList();
    FFilePathEdit->clear();
    FReader->SetFileName(QString());
    FFileTypeLabel->setText(QStringLiteral("-"));
    FCreateDateLabel->setText(QStringLiteral("-"));
    Action(QStringLiteral("Action_MoreInfo"))->setEnabled(false);
    // Puts the more-info dialog back to the mode without a file, so its next Refresh would show
    // dashes and empty device fields.
    FMoreInfoForm->SetUzemModeType(UMode_NotDefined);
    Action(QStringLiteral("Action_ShowOscilloscope"))->setEnabled(false);
    findChild<QPushButton*>(QStringLiteral("ShowMarkersGomb"))->setEnabled(false);
    FPages->setCurrentIndex(0);
}

void TTM450RecordingViewerForm::OpenAndLoadFileExecute()
{
    auto dialog = CreateOwned<TOpenDialog>(nullptr);
    dialog->SetTitle(tr("Open record file..."));
    // The viewer opens recording and markers files, both ".dat"; a linearisation or parameter file it would
    // only call unknown, so it does not offer them.
    dialog->SetFilter(tr("Record data files|*.dat|Any file|*.*"));
    dialog->SetDefaultExt(QStringLiteral("dat"));
    // The dialog starts from the file loaded last.
    dialog->SetFileName(FReader->FileName());
    if (dialog->Execute())
        OpenFile(dialog->FileName());
}

namespace {

// One status record of a markers file, kept until the whole file has loaded.
struct TMarkersFileRecord
{
    TDateTime Stamp = 0;
    Byte UsedByteNum = 0;
    bool Valid = false;
    bool UsedOn = false;
    // The braces zero the array, so a record starts with defined bytes before the callback fills
    // it.
    std::array<Byte, AdditionalStatusByteCount> Bytes{};
};

} // namespace

bool TTM450RecordingViewerForm::OpenFile(const QString& aFileName)
{
    // Playback stops before the file is even probed and does not resume when the file is refused.
    Stop();
    // The file is probed and read by a reader of its own and taken over only once it has loaded: a file
    // that is refused (unknown, damaged, a wrong checksum) leaves the file shown before, its records and
    // pages, its path and its creation date as they were.
    TOwnedPtr<TRecordingFileReader> reader = CreateOwned<TRecordingFileReader>(nullptr);
    BindReaderProgress(reader.get());
    const TFileTypes type = reader->CheckFileType(aFileName, true);
    // These two types have a loader below; other types that the reader recognises are refused here
    // as well.
    if (type != ft_MarkersFile && type != ft_RecordFile) {
        // Under the message, the file and what is wrong with it.
        MessageDlg(tr("The file format is unknown!\r\nPlease select a different file!") + QStringLiteral("\r\n")
                       + FileProblemLine(aFileName,
                                         reader->LoadProblem() != TFileProblem::None ? reader->LoadProblem()
                                                                                     : TFileProblem::NotThisKind,
                                         tr("a recording or a markers file")),
                   mtWarning, {mbOK});
        return false;
    }
    std::vector<TMarkersFileRecord> markers;
    const bool ok =
        type == ft_MarkersFile
            ? reader->LoadMarkersFile([&markers](TDateTime t, TAdditionalTransmitterStatusAndErrorTM450* s) {
                  // The values are copied out of the reader's holder, so the list stays valid
                  // after the callback and the chart is left alone until the load has succeeded.
                  TMarkersFileRecord record;
                  record.Stamp = t;
                  record.UsedByteNum = s->UsedByteNum();
                  record.Valid = s->Valid();
                  record.UsedOn = s->UsedOn();
                  for (int i = 0; i < AdditionalStatusByteCount; ++i)
                      record.Bytes[size_t(i)] = s->GetByteValue(i);
                  markers.push_back(record);
              })
            : reader->LoadRecordFile();
    // Nothing of the viewer's own data has changed yet, so returning here needs no undoing; the
    // temporary reader frees its partial data itself.
    if (!ok) {
        MessageDlg(reader->ErrorText() + QStringLiteral("\r\n")
                       + FileProblemLine(aFileName, reader->LoadProblem(), tr("a recording or a markers file")),
                   mtError, {mbOK});
        return false;
    }

    // Taken: the record windows let go of the records of the file before, which go.
    DetachPagesFromRecords();
    // The other windows showed the file before and are closed, which also unticks their actions.
    // The markers window may stay open, since it is cleared and filled again below.
    for (TForm* page : PageWindows())
        if (page != FMarkersForm)
            page->close();
    // From here on FReader holds the records; the temporary reader is freed on return.
    FReader->TakeLoadedFile(reader.get());
    FFilePathEdit->setText(aFileName);
    QPushButton* showMarkers = findChild<QPushButton*>(QStringLiteral("ShowMarkersGomb"));
    showMarkers->setEnabled(false);
    if (type == ft_MarkersFile) {
        FPages->setCurrentIndex(2);
        FillRecordList();
        if (!FMarkersForm) {
            FMarkersForm = Create<TRecordingVQelTM450MarkersForm>(this);
            BindPageClose(FMarkersForm, QStringLiteral("Action_ShowMarkers"));
        }
        FMarkersForm->ClearDiagram();
        // A file of any length reaches the chart once, with the records the window keeps.
        TOwnedPtr<TAdditionalTransmitterStatusAndErrorTM450> status =
            CreateOwned<TAdditionalTransmitterStatusAndErrorTM450>(nullptr);
        FMarkersForm->BeginUpdate();
        for (const TMarkersFileRecord& record : markers) {
            // One holder serves the whole file, so it is initialised for each record before that
            // record's bytes go in.
            status->BeginUpdate();
            status->InitValues();
            // The count comes from the file, so the loop is also bounded by the array size: the
            // smaller of the two decides how many bytes are copied.
            for (int i = 0; i < record.UsedByteNum && i < AdditionalStatusByteCount; ++i)
                status->SetValue(i, record.Bytes[size_t(i)]);
            status->SetUsedByteNum(record.UsedByteNum);
            status->SetValidState(record.Valid);
            status->SetUsedOn(record.UsedOn);
            status->EndUpdate();
            FMarkersForm->AddNewStatusAndErrorsFields(status.get(), record.Stamp);
        }
        FMarkersForm->EndUpdate();
        showMarkers->setEnabled(true);
        FMarkersForm->Show();
        // setChecked does not emit triggered, so this ticks the action without running
        // ShowMarkersPage; the window is already shown.
        Action(QStringLiteral("Action_ShowMarkers"))->setChecked(true);
    } else {
        FPages->setCurrentIndex(1);
        // A warning does not refuse the file: it is shown, and the records are listed after it.
        if (!FReader->Warning().isEmpty())
            MessageDlg(FReader->Warning(), mtWarning, {mbOK});
        FillRecordList();
        // The window is filled even while hidden, so ShowMarkersPage can simply show it later.
        if (FMarkersForm) {
            FMarkersForm->ClearDiagram();
            RefillMarkersPage();
        }
        // This class takes Options equal to 1 as the sign that a recording holds oscilloscope
        // data; ShowOscilloscopePage and ShowRecordOnPages make the same test.
        const bool osc = FReader->RecordingFileAdatok()->Options() == 1;
        Action(QStringLiteral("Action_ShowOscilloscope"))->setEnabled(osc);
        if (!osc)
            Action(QStringLiteral("Action_ShowOscilloscope"))->setChecked(false);
    }
    ShowFileInfo();
    Action(QStringLiteral("Action_MoreInfo"))->setEnabled(true);
    FMoreInfoForm->SetUzemModeType(type == ft_RecordFile ? UMode_RecordFile : UMode_MarkersFile);
    // The dialog is modal, so OpenFile returns after the user has closed it.
    if (MoreInfoShowAuto())
        MoreInfoExecute();
    return true;
}

void TTM450RecordingViewerForm::FillRecordList()
{
    FRecordList->clear();
    TRecordingRecordItems* items = FReader->RecordingItemsHolder();
    // Where samples are missing (the device could not be read then): the record after the gap says how many
    // and since when, the last one how many up to the end.
    const TRecordingFileInfo* info = FReader->RecordingFileAdatok();
    // A recording still running holds the end it was planned for: its slots count up to now.
    const TDateTime now = Now();
    // The same "now" goes into the search and into the text of the last row, so the count and the
    // time shown belong together.
    const TRecordingMissingSamples missing = FindRecordingMissingSamples(*items, *info, now);
    const QBrush gapColour(QColor(255, 220, 220));
    const auto mark = [&gapColour](QTreeWidgetItem* Row, const QString& Text) {
        Row->setText(3, Text);
        for (int column = 0; column < 4; ++column)
            Row->setBackground(column, gapColour);
    };
    for (int i = 0; i < items->GetCount(); ++i) {
        // Row numbers equal record indexes, because rows are appended in the reader's order;
        // ShowRecordOnPages depends on that when it looks up SelectedRow().
        const TRecordingRecordItem* record = items->GetItem(i);
        auto* row = new QTreeWidgetItem(FRecordList);
        row->setText(0, QString::number(record->ID()));
        row->setText(1, RecordingTimeText(record->DateTime()));
        row->setText(2, record->ConfigDataIsPresent() ? tr("true") : tr("false"));
        // The entry with the record's own index counts the samples lost just before it; at 0 the
        // row stays unmarked.
        if (const Integer before = missing.Before[size_t(i)]; before > 0) {
            // Since the record before, or since the start for the recording's first.
            const TRecordingRecordItem* previous = i > 0 ? items->GetItem(i - 1) : nullptr;
            // The record before counts if it is not earlier than the recording's start. With a
            // start and a record at 10:00:00 and four samples lost before the next, that next row
            // reads "4 since" with the time 10:00:00.
            const TDateTime since = previous && RecordingSecondOf(previous->DateTime()) >= RecordingSecondOf(info->StartDateTime())
                                        ? previous->DateTime()
                                        : info->StartDateTime();
            mark(row, tr("%1 since %2").arg(before).arg(RecordingTimeText(since)));
        }
        // The last row may carry both notes, joined by "; ", as in "2 since ...; 3 until ...". The
        // end named is the planned end or now, whichever is earlier.
        if (i == items->GetCount() - 1 && missing.AfterLast > 0)
            mark(row, (row->text(3).isEmpty() ? QString() : row->text(3) + QStringLiteral("; "))
                          + tr("%1 until %2").arg(missing.AfterLast).arg(RecordingTimeText(std::min(info->EndDateTime(), now))));
    }
    const Integer total = missing.Total();
    FMissingSamplesLabel->setText(
        tr("%1 sample(s) of this recording are missing: the device's values could not be read at those times "
           "(see \"Samples missing\").")
            .arg(total));
    // The text is set in any case, but the label is shown just when something is missing.
    FMissingSamplesLabel->setVisible(total > 0);
    // Selecting the first row raises currentItemChanged, so pages that are open get its data at
    // once.
    if (RowCount() > 0)
        SelectRow(0);
}

void TTM450RecordingViewerForm::RowSelected()
{
    // A selected row may create the programming page if its action was ticked before a
    // configuration was at hand.
    ShowRecordOnPages(true);
}

void TTM450RecordingViewerForm::CopyIdentityToDriver(TVMTHolder* aTable)
{
    const TDeviceIdentData* ident = FReader->LoadedDataDeviceIdentData();
    // The programming page works on the driver, so the recorded identity has to be in place before
    // the page is made or refreshed.
    FHartEngine->SetTag(ident->Tag());
    FHartEngine->SetMessage(ident->Messages());
    FHartEngine->SetDate(ident->Date());
    FHartEngine->SetDescriptor(ident->Descriptor());
    // The cast is there because Assign takes a non-const source, while the reader hands out a
    // const one.
    FHartEngine->DeviceIdentData()->Assign(const_cast<TDeviceIdentData*>(ident));
    // Without a table, the driver keeps the one copied before.
    if (aTable && FHartEngine->VMT_Table())
        FHartEngine->VMT_Table()->Assign(aTable);
}

void TTM450RecordingViewerForm::ShowRecordOnPages(bool aProgPageCreate)
{
    TRecordingRecordItem* record = FReader->RecordingItemsHolder()->GetItem(SelectedRow());
    // When there is no record for the selection, the pages keep what they show.
    if (!record)
        return;
    // A record may come without a configuration; the table and programming pages are then left as
    // they are, while the other pages still follow the record.
    TRecordingOneConfigDataItem* config = record->ConfigData();
    // The visibility tests here and below mean that a hidden page is not updated. The Show methods
    // therefore show their window first and call this method after it.
    if (IsVMTWindowVisible() && config)
        FVMTForm->SetVMTHolder(config->VMT());
    if (IsOscilloWindowVisible() && FReader->RecordingFileAdatok()->Options() == 1)
        FOscilloscopeForm->SetOscDataHolder(record->DataData()->OscilloDatas());
    if (IsStatusWindowVisible())
        if (auto* status = dynamic_cast<IRecordingVStatusPage*>(FStatusForm))
            status->ShowRecordStatus(record->DataData()->MarkersValues());
    if (IsMeasWindowVisible())
        if (auto* meas = dynamic_cast<IRecordingVMeasPage*>(FMeasForm))
            meas->UpdateMeasValueInWindow(FReader->LoadedDataDeviceIdentData(), record->DataData(), record->DateTime());
    // Times are counted in days, so 1/86400 is one second: a record at 12:00:00 marks the span
    // from 11:59:59 to 12:00:01.
    if (IsMarkesWindowVisible())
        FMarkersForm->SelectedTimeIntervalum(record->DateTime() - 1 / 86400.0, record->DateTime() + 1 / 86400.0);
    // The tick expresses the wish to see the page, even when the page does not exist yet.
    if (!Action(QStringLiteral("Action_ShowParametersAndSettings"))->isChecked() || !config)
        return;
    if (FProgForm) {
        if (FProgForm->isVisible()) {
            CopyIdentityToDriver(config->VMT());
            if (auto* prog = dynamic_cast<IRecordingVPrgPage*>(FProgForm))
                prog->ShowRecordParameters(config->Parameters());
        }
        // An existing page is not made a second time, and a hidden one is left alone until
        // ShowProgPage shows it again.
        return;
    }
    const TRecordingViewerPageFactory& factory = RecordingViewerPages();
    // Callers that just refresh the open pages pass false, so the page is not made as a side
    // effect of opening another one.
    if (!aProgPageCreate || !factory.CreatePrgPage)
        return;
    // Copied before the factory runs, since the new page is built on this driver and may read it
    // at once.
    CopyIdentityToDriver(config->VMT());
    FProgForm = factory.CreatePrgPage(FHartEngine, config->Parameters());
    if (!FProgForm)
        return;
    if (auto* prog = dynamic_cast<IRecordingVPrgPage*>(FProgForm))
        prog->ShowRecordParameters(config->Parameters());
    BindPageClose(FProgForm, QStringLiteral("Action_ShowParametersAndSettings"));
    FProgForm->Show();
}

void TTM450RecordingViewerForm::RefillMarkersPage()
{
    TRecordingRecordItems* items = FReader->RecordingItemsHolder();
    // The records are appended to the diagram, so the caller clears it first. BeginUpdate and
    // EndUpdate bracket the whole loop so the records go in as one batch.
    FMarkersForm->BeginUpdate();
    for (int i = 0; i < items->GetCount(); ++i)
        FMarkersForm->AddNewStatusAndErrorsFields(items->GetItem(i)->DataData()->MarkersValues(),
                                                  items->GetItem(i)->DateTime());
    FMarkersForm->EndUpdate();
}

void TTM450RecordingViewerForm::ShowMarkersPage()
{
    QAction* action = Action(QStringLiteral("Action_ShowMarkers"));
    // A trigger flips the tick before this slot runs, so an unticked action here means that the
    // user wants the page closed. The other page methods read the tick in the same way.
    if (!action->isChecked()) {
        if (FMarkersForm)
            FMarkersForm->close();
        return;
    }
    if (!FMarkersForm) {
        // A failed markers file took the page: a new one with the records of the recording.
        FMarkersForm = Create<TRecordingVQelTM450MarkersForm>(this);
        BindPageClose(FMarkersForm, QStringLiteral("Action_ShowMarkers"));
        TRecordingRecordItems* items = FReader->RecordingItemsHolder();
        // The reader is not loading here; its callbacks, bound in LoadingStep, are borrowed to
        // lock the viewer and show progress while the diagram fills.
        FReader->OnProgressShow(tr("Loading Markers data..."));
        FMarkersForm->BeginUpdate();
        for (int i = 0; i < items->GetCount(); ++i) {
            FMarkersForm->AddNewStatusAndErrorsFields(items->GetItem(i)->DataData()->MarkersValues(),
                                                      items->GetItem(i)->DateTime());
            FReader->OnProgressUpdate(items->GetCount(), i + 1, QString());
        }
        FMarkersForm->EndUpdate();
        FReader->OnProgressClose();
    }
    FMarkersForm->Show();
    // Called after Show, because ShowRecordOnPages skips hidden windows; it marks the selected
    // record's time in the diagram.
    ShowRecordOnPages(false);
}

void TTM450RecordingViewerForm::ShowOscilloscopePage()
{
    QAction* action = Action(QStringLiteral("Action_ShowOscilloscope"));
    if (FReader->RecordingFileAdatok()->Options() != 1) {
        // The trigger has already ticked the action, so the tick is taken back when the recording
        // has no oscilloscope data.
        action->setChecked(false);
        return;
    }
    if (!action->isChecked()) {
        if (FOscilloscopeForm)
            FOscilloscopeForm->close();
        return;
    }
    if (!FOscilloscopeForm) {
        FOscilloscopeForm = Create<TRecordingVOscilloscopeForm>(this);
        BindPageClose(FOscilloscopeForm, QStringLiteral("Action_ShowOscilloscope"));
    }
    FOscilloscopeForm->Show();
    ShowRecordOnPages(false);
}

void TTM450RecordingViewerForm::ShowMeasPage()
{
    QAction* action = Action(QStringLiteral("Action_ShowMeasValues"));
    if (!action->isChecked()) {
        if (FMeasForm)
            FMeasForm->close();
        return;
    }
    // The page comes from the registered factory and may be missing: no factory or a null result
    // both end in the untick below.
    if (!FMeasForm && RecordingViewerPages().CreateMeasPage) {
        FMeasForm = RecordingViewerPages().CreateMeasPage(this);
        if (FMeasForm)
            BindPageClose(FMeasForm, action->objectName());
    }
    if (!FMeasForm) {
        action->setChecked(false);
        return;
    }
    FMeasForm->Show();
    // The null record sets the caption from the identity alone, so the window is labelled even
    // when no row is selected. The next call brings the values.
    if (auto* meas = dynamic_cast<IRecordingVMeasPage*>(FMeasForm))
        meas->UpdateMeasValueInWindow(FReader->LoadedDataDeviceIdentData(), nullptr, 0);
    ShowRecordOnPages(false);
}

void TTM450RecordingViewerForm::ShowStatusPage()
{
    QAction* action = Action(QStringLiteral("Action_ShowStatus"));
    if (!action->isChecked()) {
        if (FStatusForm)
            FStatusForm->close();
        return;
    }
    if (!FStatusForm && RecordingViewerPages().CreateStatusPage) {
        FStatusForm = RecordingViewerPages().CreateStatusPage(this);
        if (FStatusForm)
            BindPageClose(FStatusForm, action->objectName());
    }
    if (!FStatusForm) {
        // Without the page the tick would claim a window that is not there.
        action->setChecked(false);
        return;
    }
    FStatusForm->Show();
    ShowRecordOnPages(false);
}

void TTM450RecordingViewerForm::ShowVMTPage()
{
    QAction* action = Action(QStringLiteral("Action_ShowVMTable"));
    if (!action->isChecked()) {
        if (FVMTForm)
            FVMTForm->close();
        return;
    }
    if (!FVMTForm) {
        FVMTForm = Create<TRecordingVVMTForm>(this);
        BindPageClose(FVMTForm, action->objectName());
    }
    // Shown before the refresh, since the table is bound just for a visible window. A record
    // without a configuration leaves the list view's table as it is.
    FVMTForm->Show();
    ShowRecordOnPages(false);
}

void TTM450RecordingViewerForm::ShowProgPage()
{
    QAction* action = Action(QStringLiteral("Action_ShowParametersAndSettings"));
    if (!action->isChecked()) {
        if (FProgForm)
            FProgForm->close();
        return;
    }
    if (FProgForm) {
        FProgForm->Show();
        // The page was not updated while hidden, so it catches up with the selected record now.
        ShowRecordOnPages(false);
        return;
    }
    // Made once a record with a configuration is selected; until then the action stays ticked.
    ShowRecordOnPages(true);
}

// ---------------------------------------------------------------------------------------------------------
// Playback

void TTM450RecordingViewerForm::SetPlayActions()
{
    // The one place where the playback state becomes button states. During forward play, "Play
    // backward", both steps and "Open" are disabled, so the records cannot be replaced under a
    // running timer.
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
    // With the setting on, the list is locked during playback and a click cannot move the
    // selection; with it off, the list stays usable.
    FRecordList->setEnabled(rest || !FRecordingListViewDisabledPlayOn);
}

void TTM450RecordingViewerForm::Stop()
{
    if (FRecordingPlayState != PMS_PlayForward && FRecordingPlayState != PMS_PlayBackward) {
        // Needed even at rest: clicking Stop flips its own tick, and this sets it again.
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
    // Ends play in the other direction first, so a change of direction passes through the resting
    // state.
    Stop();
    // There is nothing to play without rows. The click has already ticked the play action, so
    // SetPlayActions takes the tick back.
    if (RowCount() == 0 || FRecordingPlayState != PMS_PlayStop) {
        SetPlayActions();
        return;
    }
    // Set here because SetPlayBackSpeed hands a new interval to the timer just during play.
    FPlayTimer->SetInterval(FRecordingPlayBackSpeedInterval);
    const int row = SelectedRow();
    // Forward starts at the selected row unless it is the last; backward unless it is the first.
    if (aForward)
        FRecordingPlayIndex = row >= 0 && row != RowCount() - 1 ? row : 0;
    else
        FRecordingPlayIndex = row > 0 ? row : RowCount() - 1;
    // The timer's first tick moves on from FRecordingPlayIndex: with row 3 of ten selected,
    // forward play shows row 4 after one interval.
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
    // The timer rests while the row is shown, so a slow page or the message at the end cannot let
    // ticks pile up at short intervals such as 10 ms.
    FPlayTimer->SetEnabled(false);
    if (FRecordingPlayState == PMS_PlayForward)
        NextRecord();
    else if (FRecordingPlayState == PMS_PlayBackward)
        PreviousRecord();
    else
        return;
    // NextRecord or PreviousRecord may have ended playback; the timer goes on just when that did
    // not happen.
    if (FRecordingPlayState != PMS_PlayStop)
        FPlayTimer->SetEnabled(true);
}

void TTM450RecordingViewerForm::ShowRow(int aIndex, bool aForward)
{
    if (aIndex < 0 || aIndex >= RowCount())
        return;
    const TPlayModeState before = FRecordingPlayState;
    // The step state holds while the row is being selected. The state before is put back
    // afterwards, so that PlayTimerTick still finds playback running and restarts the timer.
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
    // StepForward comes here in the resting state: at the last row it neither wraps around nor
    // shows the message.
    if (FRecordingPlayState != PMS_PlayForward)
        return;
    if (RepeatOn()) {
        // Repeat goes back to the first row and shows it as a row of its own before counting on.
        FRecordingPlayIndex = 0;
        ShowRow(0, true);
        return;
    }
    // Stopped before the message, so the timer is off and the buttons are at rest while the box
    // waits for the user.
    Stop();
    MessageDlg(tr("Reached the end of the list!\r\nPlayback of the record data is ended."), mtInformation, {mbOK});
}

void TTM450RecordingViewerForm::PreviousRecord()
{
    // The mirror of NextRecord, with row 0 as the end: index 1 still steps to 0, and the next call
    // wraps or stops.
    if (FRecordingPlayIndex > 0) {
        --FRecordingPlayIndex;
        ShowRow(FRecordingPlayIndex, false);
        return;
    }
    // A single step back at the first row does nothing.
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
    // The step starts from the selected row, since the user may have clicked elsewhere after
    // playback: with an old index of 2 and row 7 selected, row 8 is shown.
    if (SelectedRow() >= 0)
        FRecordingPlayIndex = SelectedRow();
    NextRecord();
}

void TTM450RecordingViewerForm::StepBackward()
{
    if (FRecordingPlayState != PMS_PlayStop || RowCount() == 0)
        return;
    // Taken from the selection as in StepForward, so row 7 leads to row 6.
    if (SelectedRow() >= 0)
        FRecordingPlayIndex = SelectedRow();
    PreviousRecord();
}

bool TTM450RecordingViewerForm::CloseQuery()
{
    // At rest the base class decides alone. During playback the user is asked first, and any
    // answer but Yes keeps the window open.
    if (FRecordingPlayState == PMS_PlayStop || FRecordingPlayState == PMS_NotDefined)
        return TForm::CloseQuery();
    if (MessageDlg(tr("Are you sure that you close the window?\r\nPlay the recording is in progress!"), mtWarning,
                   {mbYes, mbCancel}) != mrYes)
        return false;
    return TForm::CloseQuery();
}

void TTM450RecordingViewerForm::DoClose(TCloseAction& Action)
{
    // Playback ends before the pages close, and the pages close with their handlers still set, so
    // their actions lose their ticks. The optional clearing comes after that, and the base class
    // last.
    Stop();
    ClosePages();
    if (FClearAndInitAtClose)
        ClearAndInitAll();
    TForm::DoClose(Action);
}

void TTM450RecordingViewerForm::changeEvent(QEvent* Event)
{
    TForm::changeEvent(Event);
    if (Event->type() != QEvent::WindowStateChange)
        return;
    if (isMinimized()) {
        // The page windows go with the viewer (hidden ones stay hidden).
        for (TForm* page : PageWindows())
            if (page->isVisible())
                page->showMinimized();
        // Remembers that the viewer was minimised, so that other state changes, such as
        // maximising, do not touch the pages.
        FAllWindowMinimized = true;
    } else if (FAllWindowMinimized) {
        FAllWindowMinimized = false;
        // Pages that are minimised come back with the viewer; pages that were hidden are not
        // minimised and stay closed.
        for (TForm* page : PageWindows())
            if (page->isMinimized())
                page->showNormal();
    }
}
