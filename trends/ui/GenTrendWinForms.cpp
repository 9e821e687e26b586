#include "trends/ui/GenTrendWinForms.h"
#include "trends/ui/ReadOnlyPathField.h"

#include "foundation/DeviceIdentData.h"
#include "foundation/SettingsIniFile.h"
#include "hart/BaseHARTNetwork.h"
#include "hart/HARTGeneric.h"
#include "hart/HARTTypes.h"
#include "hart/ValueConvert.h"
#include "platform/Application.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/ui/Charts.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FlowLayout.h"
#include "platform/ui/Graphics.h"
#include "trends/ui/PollingStateView.h"
#include "trends/ArchiveSettings.h"
#include "trends/ui/ArchiveCheckListFrame.h"
#include "trends/ui/ArchiveSettingsForm.h"
#include "trends/ui/GenDiagramSettings.h"
#include "trends/ui/WindowCascade.h"

#include <QCoreApplication>
#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTranslator>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double OneSecond = 1.0 / 86400.0;
// Width of one extra axis beside the plotting area.
constexpr int ExtraAxisSpace = 55;
// The window's least size, and the side panels' width where their texts need no more.
constexpr QSize LeastWindowSize(500, 500);
constexpr int SidePanelWidth = 220;
// The chart's least width beside the panels: room for a few time labels and a legend of two columns.
constexpr int ChartLeastWidth = 300;

// A side panel: as wide as its captions and values need in the language shown, never narrower than designed
// and never wider than that, so that the chart keeps the rest.
class TSidePanel : public QWidget
{
public:
    explicit TSidePanel(QWidget* Parent) : QWidget(Parent)
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override
    {
        QSize hint = QWidget::sizeHint();
        hint.setWidth(Width());
        return hint;
    }
    QSize minimumSizeHint() const override
    {
        QSize least = QWidget::minimumSizeHint();
        least.setWidth(Width());
        return least;
    }

private:
    int Width() const { return std::max(SidePanelWidth, layout() ? layout()->minimumSize().width() : 0); }
};

void SetBackground(QWidget* Widget, TColor Color)
{
    QPalette palette = Widget->palette();
    palette.setColor(QPalette::Window, Color == clNone ? QColor(Qt::transparent) : ColorToQColor(Color));
    Widget->setPalette(palette);
    Widget->setAutoFillBackground(true);
}

// The part between Open and the first Close after it; Start gets the position of Open (-1: none).
QString PartBetween(const QString& Title, const QString& Open, const QString& Close, qsizetype& Start, qsizetype& End)
{
    Start = Title.indexOf(Open);
    if (Start < 0)
        return {};
    // The closing mark is looked for after the opening one: a base text with its own "]" or ")" must not
    // cut the part short.
    End = Title.indexOf(Close, Start + Open.size());
    if (End < 0) {
        Start = -1;
        return {};
    }
    return Title.mid(Start + Open.size(), End - Start - Open.size());
}

const QString UnitOpen = QStringLiteral(" [");
const QString UnitClose = QStringLiteral("]");
const QString NameOpen = QStringLiteral(" - (");
const QString NameClose = QStringLiteral(")");

// The title without its unit part and its name part.
QString TitleBase(const QString& Title, bool& HadName, QString& Name)
{
    QString base = Title;
    qsizetype start = 0, end = 0;
    Name = PartBetween(base, NameOpen, NameClose, start, end);
    HadName = start >= 0;
    if (HadName)
        base.remove(start, end + NameClose.size() - start);
    PartBetween(base, UnitOpen, UnitClose, start, end);
    if (start >= 0)
        base.remove(start, end + UnitClose.size() - start);
    return base;
}

QString ComposeTitle(const QString& Base, const QString& Unit, bool WithName, const QString& Name)
{
    QString title = Base;
    if (!Unit.isEmpty())
        title += UnitOpen + Unit + UnitClose;
    if (WithName)
        title += NameOpen + Name + NameClose;
    return title;
}

// The names of the trend's own series as the user reads them, with the unit and the name an axis title adds:
// the titles themselves name the archive's fields and the chart look's settings and stay as they are.
// Language: the translation to ask, the one installed when null.
QString TrendShownTitleIn(const QString& Title, const QTranslator* Language)
{
    static const char* const names[] = {QT_TRANSLATE_NOOP("TGenTrendWindow", "Current"),
                                        QT_TRANSLATE_NOOP("TGenTrendWindow", "Echo-Amplitude")};
    bool hadName = false;
    QString name;
    const QString base = TitleBase(Title, hadName, name);
    for (const char* known : names)
        if (base == QLatin1String(known) && Title.startsWith(base)) {
            QString shown = Language ? Language->translate("TGenTrendWindow", known)
                                     : QCoreApplication::translate("TGenTrendWindow", known);
            if (shown.isEmpty())
                shown = base;
            return shown + Title.mid(base.size());
        }
    return Title;
}

QString TrendShownTitle(const QString& Title)
{
    return TrendShownTitleIn(Title, nullptr);
}

// A time span in days as hours (as many as it has), minutes and seconds: "00:35:10", "26:00:05".
QString ElapsedTimeText(double Days)
{
    const long long seconds = std::max(std::llround(Days * 86400.0), 0LL);
    return Format(QStringLiteral("%0.2d:%0.2d:%0.2d"), {seconds / 3600, (seconds / 60) % 60, seconds % 60});
}

QLabel* NewValueLabel(QWidget* Parent)
{
    auto* label = new QLabel(QStringLiteral("-"), Parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TDateTime ClearMilliSecondsOfDateTime(TDateTime Value)
{
    // Whole seconds from the epoch of the day count; rounding the milliseconds first keeps a value such as
    // 12:00:00 that the double holds as 11:59:59.9999 on its own second.
    const double ms = std::round(double(Value) * 86400000.0);
    return std::floor(ms / 1000.0) / 86400.0;
}

QString AxisTitleUnit(const QString& Title)
{
    qsizetype start = 0, end = 0;
    return PartBetween(Title, UnitOpen, UnitClose, start, end);
}

QString AxisTitleName(const QString& Title)
{
    qsizetype start = 0, end = 0;
    return PartBetween(Title, NameOpen, NameClose, start, end);
}

QString AxisTitleWithUnit(const QString& Title, const QString& Unit)
{
    if (AxisTitleUnit(Title) == Unit)
        return Title;
    bool hadName = false;
    QString name;
    const QString base = TitleBase(Title, hadName, name);
    return ComposeTitle(base, Unit, hadName, name);
}

QString AxisTitleWithName(const QString& Title, const QString& Name)
{
    if (AxisTitleName(Title) == Name)
        return Title;
    bool hadName = false;
    QString oldName;
    const QString unit = AxisTitleUnit(Title);
    const QString base = TitleBase(Title, hadName, oldName);
    return ComposeTitle(base, unit, !Name.isEmpty(), Name);
}

// ---------------------------------------------------------------------------------------------------------
// TGenTrendProgressForm

TGenTrendProgressForm::TGenTrendProgressForm(TComponent* AOwner) : TForm(AOwner)
{
    SetCaption(tr("Archiving progress..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetPosition(poOwnerFormCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Please wait!"), this));
    FBar = new QProgressBar(this);
    FBar->setMinimumWidth(280);
    layout->addWidget(FBar);
}

// ---------------------------------------------------------------------------------------------------------
// TGenTrendWindow

TGenTrendWindow::TGenTrendWindow(TComponent* AOwner, Integer MyDevID, Integer MyNodeID) : TForm(AOwner)
{
    SetOwnedByMainForm(true);
    FMyConnectID.MyNodeID = MyNodeID;
    FMyConnectID.MyDevID = MyDevID;
    setAttribute(Qt::WA_DeleteOnClose, false);
    SetKeyPreview(true);
    BuildWindow();
}

TGenTrendWindow::~TGenTrendWindow() = default;

void TGenTrendWindow::AfterConstruction()
{
    TForm::AfterConstruction();
    FArchiveSettingsForm = Create<TArchiveSettingsForm>(this, nullptr);
    FArchive = Create<TTrendArchive>(this);
    FArchive->SetSettings(FArchiveSettingsForm->Settings());
    FArchive->SetSeriesSource(this);
    WireArchive();

    // Series 0 and 1 belong to every trend; they are archive fields 0 and 1 as well.
    AddExtraSeries(QStringLiteral("Series_PV"), QStringLiteral("PV"), nullptr, QStringLiteral("#.###"), -1,
                   FChart->LeftAxis(), true, 2, clRed);
    AddExtraSeries(QStringLiteral("Series_Current"), QStringLiteral("Current"), nullptr, QStringLiteral("#.##"), -1,
                   FChart->RightAxis(), true, 2, clGreen);
    SetSeriesMeasureUnit(QStringLiteral("mA"), 1);
    CreateExtraAxesAndSeries();

    // The field check list of the right panel and of the "Archive Save List" dialog.
    FFieldCheckList->SetDataFieldsMapping(FArchiveSettingsForm->Settings()->DataFieldsMap());
    FFieldCheckList->SetSeriesList([this] { return ArchiveSeriesList(); });
    FFieldCheckList->SetShownName(TrendShownTitle);
    FArchiveSettingsForm->SetShownName(TrendShownTitle);
    FArchiveListSettings = Create<TArchiveListSettingsForm>(this, nullptr);
    FArchiveListSettings->CheckListFrame()->SetDataFieldsMapping(FArchiveSettingsForm->Settings()->DataFieldsMap());
    FArchiveListSettings->CheckListFrame()->SetSeriesList([this] { return ArchiveSeriesList(); });
    FArchiveListSettings->CheckListFrame()->SetShownName(TrendShownTitle);

    FDiagramSettingsForm = Create<TGenDiagramSettingsForm>(this, nullptr);
    FDiagramSettingsForm->SetSaveLoadSettingsEnabled(!SettingsIniFileName.isEmpty());
    FDiagramSettingsForm->SetSaveLoadSettingsFileName(SettingsIniFileName);
    FDiagramSettingsForm->SetSaveLoadSettingsSectionName(QStringLiteral("TrendDiagram"));
    FDiagramSettingsForm->SetChart(FChart);
    FDiagramChangedStates.clear();
    // The saved look may show an axis that no active series uses.
    ShowUsedVerticalAxes();

    for (int i = 0; i < 4; ++i)
        SetPanelVisible(i, false);
    resize(minimumSize());
    RefreshControlsEnabled();

    // In the main window's free area (under its bars), one cascade step on from another device's window already
    // there; the caption first, as the window is made wide enough for it.
    RefreshCaptionAndDeviceInfo();
    const QWidget* mainForm = ApplicationMainForm();
    PlaceDeviceWindow(this, mainForm && mainForm != this ? MainFormFreeArea().topLeft() : QPoint(0, 0));
}

void TGenTrendWindow::BeforeDestruction()
{
    if (FArchive) {
        FArchive->OnMessage = nullptr;
        FArchive->OnStateChanged = nullptr;
        FArchive->OnArchiveInfoChanged = nullptr;
        FArchive->CloseArchiveFile();
    }
    if (FFieldCheckList)
        FFieldCheckList->SetDataFieldsMapping(nullptr);
    if (FArchiveListSettings)
        FArchiveListSettings->CheckListFrame()->SetDataFieldsMapping(nullptr);
    FreeAndNil(FArchiveListSettings);
    FreeAndNil(FProgressForm);
    FreeAndNil(FDiagramSettingsForm);
    const TNotifyEvent closed = OnTrendWinClosed;
    OnTrendWinShow = nullptr;
    OnTrendWinClose = nullptr;
    OnTrendWinHide = nullptr;
    TForm::BeforeDestruction();
    if (closed)
        closed(this);
}

THART_Generic* TGenTrendWindow::Driver() const
{
    return dynamic_cast<THART_Generic*>(Owner());
}

TBaseHARTNetwork* TGenTrendWindow::Network() const
{
    THART_Generic* driver = Driver();
    return driver ? dynamic_cast<TBaseHARTNetwork*>(driver->Owner()) : nullptr;
}

TPollingState TGenTrendWindow::PollingProgressState() const
{
    TBaseHARTNetwork* network = Network();
    return network ? network->GetPollingProgressState() : TPollingState::None;
}

// ---- building ---------------------------------------------------------------------------------------------

void TGenTrendWindow::BuildWindow()
{
    setMinimumSize(LeastWindowSize);
    resize(LeastWindowSize);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);
    auto* middle = new QHBoxLayout;
    outer->addLayout(middle, 1);

    // Left panel: the last values and the device's identity.
    auto* left = new TSidePanel(this);
    auto* leftCol = new QVBoxLayout(left);
    leftCol->setContentsMargins(0, 0, 0, 0);
    auto* values = new QGroupBox(tr("Last Measured Values"), left);
    FValueGrid = new QGridLayout(values);
    leftCol->addWidget(values);
    auto* lastUpdateRow = new QWidget(values);
    auto* lastUpdateLayout = new QHBoxLayout(lastUpdateRow);
    lastUpdateLayout->setContentsMargins(0, 0, 0, 0);
    FLastUpdate = NewValueLabel(lastUpdateRow);
    FPollingLed = new QWidget(lastUpdateRow);
    FPollingLed->setFixedSize(14, 14);
    SetBackground(FPollingLed, clNone);
    lastUpdateLayout->addWidget(FLastUpdate, 1);
    lastUpdateLayout->addWidget(FPollingLed);
    FValueGrid->addWidget(new QLabel(tr("Last update:"), values), 0, 0);
    FValueGrid->addWidget(lastUpdateRow, 0, 1);
    FPrimaryValue = AddValueField(tr("Primary value:"));
    FCurrentValue = AddValueField(tr("Current:"));
    FDeviceInfoGroup = new QGroupBox(tr("Device Info"), left);
    auto* info = new QGridLayout(FDeviceInfoGroup);
    const QString infoCaptions[] = {tr("Device ID:"), tr("Factory ID:"), tr("Device Type:"), tr("Tag:"),
                                    tr("Descriptor:")};
    QLabel** infoFields[] = {&FDevIDText, &FFactoryIDText, &FDevTypeText, &FTagText, &FDescriptorText};
    for (int i = 0; i < 5; ++i) {
        info->addWidget(new QLabel(infoCaptions[i], FDeviceInfoGroup), i, 0);
        *infoFields[i] = NewValueLabel(FDeviceInfoGroup);
        info->addWidget(*infoFields[i], i, 1);
    }
    leftCol->addWidget(FDeviceInfoGroup);
    leftCol->addStretch();
    middle->addWidget(left);

    // The chart, its scroll bar and the buttons under it.
    auto* centre = new QVBoxLayout;
    centre->addStrut(ChartLeastWidth);
    FChart = new TChart(this);
    // The archive's fields go by the series' titles.
    FChart->SetSeriesTitlesFollowLanguage(false);
    FChart->SetShownTitle(TrendShownTitle);
    FChart->SetTitle(tr("Measured values - Trend Diagram"));
    FChart->SetTitleBold(true);
    FChart->SetTitleColor(clBlack);
    FChart->SetLegendCheckBoxes(true);
    TChartAxis* bottomAxis = FChart->BottomAxis();
    bottomAxis->SetTitle(tr("Elapsed Time"));
    bottomAxis->SetDateTimeFormat(QStringLiteral("h:mm:ss"));
    bottomAxis->SetIncrement(OneSecond);
    // The axis tells the time elapsed since the trend's first point set, as its title says, in the form the
    // "Last update:" time has; its ticks step from that set (the tick origin). Before the first set it has no time to
    // tell: its labels stay blank, as they do before it.
    bottomAxis->OnGetLabel = [this](TChartAxis*, double Value, QString& Text) {
        const double elapsed = IsTrendEmpty() ? -1 : Value - FChart->Series(0)->XValue(0);
        Text = elapsed > -OneSecond / 2 ? ElapsedTimeText(elapsed) : QString();
    };
    TChartAxis* leftAxis = FChart->LeftAxis();
    leftAxis->SetTitle(QStringLiteral("PV"));
    leftAxis->SetTitleColor(clRed);
    leftAxis->SetTitleBold(true);
    leftAxis->SetIncrement(0.001);
    // The loop current always within the range a HART loop can carry.
    TChartAxis* rightAxis = FChart->RightAxis();
    rightAxis->SetTitle(QStringLiteral("Current"));
    rightAxis->SetTitleColor(clGreen);
    rightAxis->SetTitleBold(true);
    rightAxis->SetIncrement(0.01);
    rightAxis->SetAutomatic(false);
    rightAxis->SetAutomaticMinimum(false);
    rightAxis->SetAutomaticMaximum(false);
    rightAxis->SetMinMax(0, 22);
    rightAxis->SetVisible(true);
    centre->addWidget(FChart, 1);
    // The scroll bar over the chart's width, its two buttons under it: side by side where the window is wide
    // enough for both captions, else one under the other.
    FScrollBar = new QScrollBar(Qt::Horizontal, this);
    FScrollBar->setRange(0, 100);
    centre->addWidget(FScrollBar);
    auto* scrollButtons = new QWidget(this);
    auto* scrollRow = new TFlowLayout(scrollButtons);
    scrollRow->setContentsMargins(0, 0, 0, 0);
    FAutoScrollButton = new QPushButton(tr("Auto scroll"), scrollButtons);
    FAutoScrollButton->setCheckable(true);
    auto* align = new QPushButton(tr("Auto Alignment - Horizontal Axis"), scrollButtons);
    for (QPushButton* b : {FAutoScrollButton, align}) {
        b->setFocusPolicy(Qt::NoFocus);
        scrollRow->addWidget(b);
    }
    centre->addWidget(scrollButtons);
    FScrollLink = new TChartScrollBarLink(FChart, FScrollBar, FChart->BottomAxis(), 0, false);

    // The buttons in a row, in more rows where the window is narrower than their captions.
    auto* buttons = new QWidget(this);
    auto* buttonsRow = new TFlowLayout(buttons);
    buttonsRow->setContentsMargins(0, 0, 0, 0);
    FZoomOutButton = new QPushButton(tr("Zoom -"), buttons);
    FZoomInButton = new QPushButton(tr("Zoom +"), buttons);
    auto* resetZoom = new QPushButton(tr("Reset Zoom"), buttons);
    FClearButton = new QPushButton(tr("Clear Diagram"), buttons);
    auto* look = new QPushButton(tr("Diagram settings"), buttons);
    for (QPushButton* b : {FZoomOutButton, FZoomInButton, resetZoom, FClearButton, look}) {
        b->setFocusPolicy(Qt::NoFocus);
        buttonsRow->addWidget(b);
    }
    centre->addWidget(buttons);
    // What the chart does not do that the user may expect of it (follow new samples, get samples at all); its room
    // is kept while it says nothing, so that nothing under the pointer moves when it speaks.
    FChartStateLine = new QLabel(this);
    FChartStateLine->setObjectName(QStringLiteral("ChartStateLine"));
    FChartStateLine->setWordWrap(true);
    FChartStateLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    centre->addWidget(FChartStateLine);
    FRecordingStateLine = new QLabel(this);
    FRecordingStateLine->setObjectName(QStringLiteral("RecordingStateLine"));
    FRecordingStateLine->setWordWrap(true);
    centre->addWidget(FRecordingStateLine);
    middle->addLayout(centre, 1);

    // Right panel: recording with the archive's fields, and the archive's figures.
    auto* right = new TSidePanel(this);
    auto* rightCol = new QVBoxLayout(right);
    rightCol->setContentsMargins(0, 0, 0, 0);
    auto* archiveGroup = new QGroupBox(tr("Archive"), right);
    auto* archiveCol = new QVBoxLayout(archiveGroup);
    auto* recording = new QGroupBox(tr("Recording..."), archiveGroup);
    auto* recordingGrid = new QGridLayout(recording);
    FStartButton = new QPushButton(tr("Start"), recording);
    FStopButton = new QPushButton(tr("Stop"), recording);
    FStartButton->setCheckable(true);
    FStopButton->setCheckable(true);
    FStopButton->setChecked(true);
    FSaveTrendButton = new QPushButton(tr("Save Trend"), recording);
    FSettingsButton = new QPushButton(tr("Settings"), recording);
    QPushButton* recordingButtons[] = {FStartButton, FStopButton, FSaveTrendButton, FSettingsButton};
    for (int i = 0; i < 4; ++i) {
        recordingButtons[i]->setFocusPolicy(Qt::NoFocus);
        recordingGrid->addWidget(recordingButtons[i], i / 2, i % 2);
    }
    archiveCol->addWidget(recording);
    FFieldCheckList = Create<TArchiveCheckListFrame>(this, archiveGroup);
    archiveCol->addWidget(FFieldCheckList, 1);
    rightCol->addWidget(archiveGroup, 1);
    auto* archiveInfo = new QGroupBox(tr("Archive Info"), right);
    auto* grid = new QGridLayout(archiveInfo);
    const QString captions[] = {tr("Saved records:"), tr("File Size:"), tr("Disk free:"), tr("Trend Size:")};
    QLabel** fields[] = {&FSavedRecords, &FFileSize, &FDiskFree, &FTrendSize};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(captions[i], archiveInfo), i, 0);
        *fields[i] = NewValueLabel(archiveInfo);
        grid->addWidget(*fields[i], i, 1);
    }
    rightCol->addWidget(archiveInfo);
    middle->addWidget(right);

    // Bottom panel: the archive file.
    auto* bottom = new QWidget(this);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 0, 0, 0);
    bottomRow->addWidget(new QLabel(tr("Archive file:"), bottom));
    FPathEdit = new QLineEdit(bottom);
    FPathEdit->setObjectName(QStringLiteral("ArchivePathEdit"));
    // The archive file is chosen in the archive settings ("Browse..."): the field shows it, takes no typing, is
    // passed over by Tab and looks read-only, so that nothing seems typed there that a start would not take.
    ShowAsReadOnlyPath(FPathEdit);
    bottomRow->addWidget(FPathEdit, 1);
    FBrowseButton = new QPushButton(tr("Browse..."), bottom);
    FBrowseButton->setFocusPolicy(Qt::NoFocus);
    bottomRow->addWidget(FBrowseButton);
    outer->addWidget(bottom);

    FPanels[0] = left;
    FPanels[1] = right;
    FPanels[2] = bottom;
    FPanels[3] = buttons;
    FGroups[0] = values;
    FGroups[1] = FDeviceInfoGroup;
    FGroups[2] = archiveGroup;
    FGroups[3] = archiveInfo;

    // ---- actions; those with a shortcut belong to the window too, so the key works with the menu closed
    QAction* zoomIn = NewAction(tr("Zoom +"), QKeySequence(Qt::Key_PageUp), [this] { ZoomIn(); });
    QAction* zoomOut = NewAction(tr("Zoom -"), QKeySequence(Qt::Key_PageDown), [this] { ZoomOut(); });
    QAction* zoomReset = NewAction(tr("Reset Zoom"), QKeySequence(Qt::Key_Home), [this] { ResetZoom(); });
    FStartAction = NewAction(tr("Start"), QKeySequence(Qt::Key_F6), [this] { StartRecording(); });
    FStopAction = NewAction(tr("Stop"), QKeySequence(Qt::Key_F7), [this] { StopRecording(); });
    FSaveTrendAction = NewAction(tr("Save Trend"), QKeySequence(Qt::CTRL | Qt::Key_F6), [this] { SaveTrend(); });
    FArchiveSettingsAction = NewAction(tr("Settings"), {}, [this] { ArchiveSettings(); });
    FArchiveSaveListAction = NewAction(tr("Archive Save List"), {}, [this] { ArchiveSaveList(); });
    FClearAction = NewAction(tr("Clear Diagram"), {}, [this] { ClearDiagram(); });
    QAction* diagramSettings = NewAction(tr("Diagram settings"), {}, [this] { DiagramSettings(); });
    QAction* showAll =
        NewAction(tr("Show All"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { ShowAllSeries(); });
    QAction* hideAll =
        NewAction(tr("Hide All"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H), [this] { HideAllSeries(); });
    QAction* allPanels = NewAction(tr("All Panels On/Off"), {}, [this] { AllPanelsOnOff(); });

    const QString showPanelCaptions[] = {tr("Show Left Panel"), tr("Show Right Panel"), tr("Show Bottom Panel"),
                                         tr("Show Buttons Panel")};
    const QString hidePanelCaptions[] = {tr("Hide Left Panel"), tr("Hide Right Panel"), tr("Hide Bottom Panel"),
                                         tr("Hide Buttons Panel")};
    for (int i = 0; i < 4; ++i) {
        FPanelActions[i] = new QAction(showPanelCaptions[i], this);
        FPanelActions[i]->setCheckable(true);
        QObject::connect(FPanelActions[i], &QAction::triggered, this, [this, i](bool on) { SetPanelVisible(i, on); });
        FHidePanelActions[i] = NewAction(hidePanelCaptions[i], {}, [this, i] { SetPanelVisible(i, false); });
    }
    const QString groupCaptions[] = {tr("Show Measured Values"), tr("Show Device Info"), tr("Show Archive Settings"),
                                     tr("Show Archive Info")};
    for (int i = 0; i < 4; ++i) {
        FGroupActions[i] = new QAction(groupCaptions[i], this);
        FGroupActions[i]->setCheckable(true);
        FGroupActions[i]->setChecked(true);
        QObject::connect(FGroupActions[i], &QAction::triggered, this, [this, i](bool on) { SetGroupVisible(i, on); });
    }

    // ---- the chart's pop-up menu
    FPopupMenu = new QMenu(this);
    QMenu* recordingMenu = FPopupMenu->addMenu(tr("Recording"));
    recordingMenu->addAction(FStartAction);
    recordingMenu->addAction(FStopAction);
    FPopupMenu->addAction(FSaveTrendAction);
    FPopupMenu->addAction(FClearAction);
    QMenu* zoomMenu = FPopupMenu->addMenu(tr("Zoom"));
    zoomMenu->addActions({zoomIn, zoomOut, zoomReset});
    QMenu* panelsMenu = FPopupMenu->addMenu(tr("Panels"));
    panelsMenu->addActions({FPanelActions[0], FGroupActions[0], FGroupActions[1]});
    panelsMenu->addSeparator();
    panelsMenu->addActions({FPanelActions[1], FGroupActions[2], FGroupActions[3]});
    panelsMenu->addSeparator();
    panelsMenu->addActions({FPanelActions[2], FPanelActions[3]});
    panelsMenu->addSeparator();
    panelsMenu->addAction(allPanels);
    QMenu* archiveMenu = FPopupMenu->addMenu(tr("Archive Settings"));
    archiveMenu->addActions({FArchiveSettingsAction, FArchiveSaveListAction});
    FSeriesMenu = FPopupMenu->addMenu(tr("Series"));
    FSeriesMenu->addActions({showAll, hideAll});
    FSeriesMenu->addSeparator();
    FPopupMenu->addAction(diagramSettings);
    QObject::connect(FPopupMenu, &QMenu::aboutToShow, this, [this] { RefreshSeriesMenu(); });
    FChart->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(FChart, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint& pos) { FPopupMenu->popup(FChart->mapToGlobal(pos)); });

    // ---- each panel's own small pop-up: its Hide entry, and the group toggles of a side panel
    for (int i = 0; i < 4; ++i) {
        FPanelMenus[i] = new QMenu(this);
        FPanelMenus[i]->addAction(FHidePanelActions[i]);
        if (i < 2) {
            FPanelMenus[i]->addSeparator();
            FPanelMenus[i]->addActions({FGroupActions[2 * i], FGroupActions[2 * i + 1]});
        }
        QWidget* panel = FPanels[i];
        QMenu* menu = FPanelMenus[i];
        panel->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(panel, &QWidget::customContextMenuRequested, this,
                         [panel, menu](const QPoint& pos) { menu->popup(panel->mapToGlobal(pos)); });
    }

    QObject::connect(FZoomInButton, &QPushButton::clicked, zoomIn, &QAction::trigger);
    QObject::connect(FZoomOutButton, &QPushButton::clicked, zoomOut, &QAction::trigger);
    QObject::connect(resetZoom, &QPushButton::clicked, zoomReset, &QAction::trigger);
    QObject::connect(FAutoScrollButton, &QPushButton::toggled, this, [this](bool on) { SetAutoScroll(on); });
    QObject::connect(align, &QPushButton::clicked, this, [this] { AutoAlignmentHorizontalAxis(); });
    QObject::connect(FClearButton, &QPushButton::clicked, FClearAction, &QAction::trigger);
    QObject::connect(look, &QPushButton::clicked, diagramSettings, &QAction::trigger);
    QObject::connect(FBrowseButton, &QPushButton::clicked, FArchiveSettingsAction, &QAction::trigger);
    QObject::connect(FSettingsButton, &QPushButton::clicked, FArchiveSettingsAction, &QAction::trigger);
    QObject::connect(FStartButton, &QPushButton::clicked, FStartAction, &QAction::trigger);
    QObject::connect(FStopButton, &QPushButton::clicked, FStopAction, &QAction::trigger);
    QObject::connect(FSaveTrendButton, &QPushButton::clicked, FSaveTrendAction, &QAction::trigger);

    FChart->OnZoom = [this](TChart*, const TChartZoomInfo& Info) { ChartZoomed(Info); };
    FChart->OnUndoZoom = [this](TChart*) {
        FScrollLink->Update();
        ShowChartState();
    };
    // Panning, the scroll bar and the keys move the time axis too.
    FChart->OnRangeChanged = [this](TChart*) { ShowChartState(); };
    FChart->OnLegendCheck = [this](TChart*, TChartSeries* Series) { LegendChecked(Series); };
}

QAction* TGenTrendWindow::NewAction(const QString& Caption, const QKeySequence& Shortcut,
                                    const std::function<void()>& Execute)
{
    auto* action = new QAction(Caption, this);
    if (!Shortcut.isEmpty()) {
        action->setShortcut(Shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    QObject::connect(action, &QAction::triggered, this, [Execute] { Execute(); });
    return action;
}

QLabel* TGenTrendWindow::AddValueField(const QString& Caption)
{
    QWidget* parent = FValueGrid->parentWidget();
    const int row = FValueGrid->rowCount();
    FValueGrid->addWidget(new QLabel(Caption, parent), row, 0, Qt::AlignTop);
    QLabel* value = NewValueLabel(parent);
    value->setWordWrap(true);
    // The measured values stand out from their captions: bold and blue.
    QFont font = value->font();
    font.setBold(true);
    value->setFont(font);
    QPalette palette = value->palette();
    palette.setColor(QPalette::WindowText, ColorToQColor(clBlue));
    value->setPalette(palette);
    FValueGrid->addWidget(value, row, 1);
    FValueGrid->setColumnStretch(1, 1);
    return value;
}

void TGenTrendWindow::WireArchive()
{
    FArchive->OnMessage = [this](const QString& Msg, TArchiveMessageKind Kind) { ArchiveMessage(Msg, Kind); };
    FArchive->OnProcessMessages = [] { ProcessMessages(); };
    FArchive->OnRefreshSeriesUnits = [this] { RefreshSeriesUnits(); };
    FArchive->OnStateChanged = [this](TObject*) {
        RefreshControlsEnabled();
        RecordingStateChanged();
    };
    FArchive->OnArchiveInfoChanged = [this](TObject*) {
        if (FRecordingTold)
            FRecordsSeen = std::max(FRecordsSeen, FArchive->SavedRecordNum());
        ShowArchiveInfo();
    };
    FArchive->OnSaveProgressStart = [this](int Max) {
        setEnabled(false);
        FreeAndNil(FProgressForm);
        // A window of its own, centred on the trend window: a child window would be disabled with it.
        FProgressForm = Create<TGenTrendProgressForm>(this);
        FProgressForm->ProgressBar()->setRange(0, std::max(Max, 0));
        if (isVisible())
            FProgressForm->Show();
    };
    FArchive->OnSaveProgress = [this](int Position) {
        if (FProgressForm)
            FProgressForm->ProgressBar()->setValue(Position);
    };
    FArchive->OnSaveProgressEnd = [this] {
        setEnabled(true);
        FreeAndNil(FProgressForm);
    };
}

void TGenTrendWindow::ArchiveMessage(const QString& Msg, TArchiveMessageKind Kind)
{
    const TMsgDlgType type = Kind == amkError ? mtError : Kind == amkWarning ? mtWarning : mtInformation;
    MessageDlg(Msg, type, TMsgDlgButtons{mbOK});
}

// ---- series and axes --------------------------------------------------------------------------------------

TChartSeries* TGenTrendWindow::AddLineSeries(const QString& Name, const QString& Title, TChartAxis* Axis, bool Active,
                                             int LineWidth, TColor Color, const QString& ValueFormat)
{
    TChartSeries* series = FChart->AddSeries(cskLine);
    if (!Name.isEmpty())
        series->SetName(Name);
    series->SetTitle(Title);
    series->SetColor(Color);
    series->SetPenWidth(LineWidth);
    series->SetActive(Active);
    series->SetMarksVisible(false);
    series->SetPointerVisible(true);
    series->SetPointerStyle(cpsDiamond);
    series->SetPointerSize(3);
    series->SetValueFormat(ValueFormat);
    series->SetAxes(FChart->BottomAxis(), Axis);
    // The tag names the series' vertical axis as the chart look dialog numbers axes; a negative tag would
    // keep the series out of the dialog and the settings file.
    series->SetTag(Axis->IsCustom()              ? Axis->Index()
                   : Axis == FChart->RightAxis() ? TMyAxisItem::RightAxisID
                                                 : TMyAxisItem::LeftAxisID);
    return series;
}

TChartAxis* TGenTrendWindow::AddExtraAxis(const QString& AxisName, const QString& Caption, bool OtherSide, int Position,
                                          TColor Color, bool Automatic, double Increment, double Maximum,
                                          double Minimum, bool Visible)
{
    if (FExtraAxisNum >= MaxExtraAxes)
        return nullptr;
    TChartAxis* axis = nullptr;
    try {
        axis = FChart->AddCustomAxis(false, OtherSide, AxisName);
        if (axis) {
            axis->SetTitle(Caption);
            axis->SetTitleBold(true);
            axis->SetTitleColor(Color);
            axis->SetLabelsColor(Color);
            axis->SetAxisColor(Color);
            axis->SetAutomatic(Automatic);
            axis->SetAutomaticMinimum(Automatic);
            axis->SetAutomaticMaximum(Automatic);
            if (!Automatic)
                axis->SetMinMax(Minimum, Maximum);
            axis->SetIncrement(Increment);
            axis->SetPositionPixels(Position);
            axis->SetVisible(Visible);
            FExtraAxisPozVekt.push_back(Position);
            ++FExtraAxisNum;
            MarkChanged(tsC_ChangedAxisNum);
        }
    } catch (...) {
        LogSwallowedException("Trend window: adding an extra axis");
        axis = nullptr;
    }
    ForceArrangeExtraAxes();
    return axis;
}

TChartSeries* TGenTrendWindow::AddExtraSeries(const QString& SeriesName, const QString& Title, QMenu* MenuParent,
                                              const QString& ValueFormat, int AxisIndex, TChartAxis* Axis, bool Active,
                                              int LineWidth, TColor Color)
{
    TChartSeries* series = nullptr;
    try {
        TChartAxis* vertical = Axis;
        if (!vertical && AxisIndex >= 0 && AxisIndex < FChart->CustomAxisCount())
            vertical = FChart->CustomAxis(AxisIndex);
        if (!vertical)
            vertical = FChart->LeftAxis();
        series = AddLineSeries(SeriesName, Title, vertical, Active, LineWidth, Color, ValueFormat);
        ++FExtraSeriesNum;
        AddSeriesMenuItem(series, MenuParent);
        // A series that is not shown is not archived until the user switches its field on.
        FArchiveSettingsForm->AddNewMappingDataFieldItem(Title, Title, series->Active(), series->Name());
        MarkChanged(tsC_ChangedSeriesNum);
    } catch (...) {
        LogSwallowedException("Trend window: adding an extra series");
        series = nullptr;
    }
    ForceArrangeExtraAxes();
    return series;
}

void TGenTrendWindow::AddSeriesMenuItem(TChartSeries* Series, QMenu* Parent)
{
    const int index = Series->Index();
    QAction* action = (Parent ? Parent : FSeriesMenu)->addAction(FChart->ShownTitle(Series->Title()));
    action->setCheckable(true);
    action->setChecked(Series->Active());
    action->setData(100 + index);
    // Shift+0..9 for the first ten series, Shift+A..Z for the next 26.
    if (index <= 9)
        action->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key(Qt::Key_0 + index)));
    else if (index <= 35)
        action->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key(Qt::Key_A + index - 10)));
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    QPointer<TChart> chart = FChart;
    QObject::connect(action, &QAction::triggered, this, [this, chart, index](bool) {
        if (!chart || index >= chart->SeriesCount())
            return;
        TChartSeries* series = chart->Series(index);
        series->SetActive(!series->Active());
        ArrangeExtraAxes();
        chart->Invalidate();
    });
}

void TGenTrendWindow::RefreshSeriesMenu()
{
    std::vector<QMenu*> menus{FSeriesMenu};
    while (!menus.empty()) {
        QMenu* menu = menus.back();
        menus.pop_back();
        for (QAction* action : menu->actions()) {
            if (action->menu()) {
                menus.push_back(action->menu());
                continue;
            }
            const int index = action->data().toInt() - 100;
            if (index >= 0 && index < FChart->SeriesCount())
                action->setChecked(FChart->Series(index)->Active());
        }
    }
    FSeriesMenu->setEnabled(FChart->SeriesCount() > 0);
}

void TGenTrendWindow::SetSeriesMeasureUnit(const QString& Unit, int SeriesIndex, int UnitCode)
{
    if (SeriesIndex < 0 || SeriesIndex >= FChart->SeriesCount())
        return;
    TakeSeriesPointsIntoUnit(SeriesIndex, Unit, UnitCode);
    TChartSeries* series = FChart->Series(SeriesIndex);
    if (TChartAxis* axis = series->VerticalAxis())
        axis->SetTitle(AxisTitleWithUnit(axis->Title(), Unit));
    FArchiveSettingsForm->UpdateMappingDataFieldItemMeasureUnitByFieldName(series->Title(), Unit);
}

void TGenTrendWindow::TakeSeriesPointsIntoUnit(int SeriesIndex, const QString& Unit, int UnitCode)
{
    TPointsUnit& held = FPointsUnits[SeriesIndex];
    // HART unit codes start at 1: a code of 0 is a block that was never told its unit's code.
    const bool codesKnown = held.Code > 0 && UnitCode > 0;
    // The same unit under another text (a language's) needs nothing; a unit first named has no points before it.
    const bool sameUnit = codesKnown ? held.Code == UnitCode : held.Text == Unit;
    TChartSeries* series = FChart->Series(SeriesIndex);
    if (!sameUnit && !held.Text.isEmpty() && series->Count() > 0) {
        struct TPoint
        {
            double X, Y;
            QString Label;
        };
        std::vector<TPoint> points;
        points.reserve(size_t(series->Count()));
        for (int i = 0; i < series->Count(); ++i) {
            double y = std::numeric_limits<double>::quiet_NaN();
            // A point of a unit that does not convert into the new one is no value of it: the line breaks there.
            if (!series->IsNull(i) && codesKnown) {
                double converted = 0;
                if (ScaledToUnit(series->YValue(i), Word(held.Code), Word(UnitCode), converted))
                    y = converted;
            }
            points.push_back({series->XValue(i), y, series->Label(i)});
        }
        series->Clear();
        for (const TPoint& point : points)
            series->AddXY(point.X, point.Y, point.Label);
        FChart->Invalidate();
    }
    held.Text = Unit;
    held.Code = UnitCode;
}

void TGenTrendWindow::AddSeriesValue(int SeriesIndex, const QString& Label, double Value, TDateTime Time)
{
    if (SeriesIndex < 0 || SeriesIndex >= FChart->SeriesCount())
        return;
    FChart->Series(SeriesIndex)->AddXY(Time, Value, Label);
    if (SeriesIndex == 0 && FAutoScroll) {
        TChartSeries* pv = FChart->Series(0);
        TChartAxis* bottom = FChart->BottomAxis();
        const double width = bottom->Maximum() - bottom->Minimum();
        const double max = pv->MaxX() + OneSecond;
        bottom->SetMinMax(max - width, max);
    }
    FChart->Invalidate();
}

TDateTime TGenTrendWindow::SetLastUpdateTime(TDateTime Time)
{
    FLastUpdate->setText(FormatDateTime(QStringLiteral("hh:nn:ss"), Time));
    return Time;
}

void TGenTrendWindow::MarkChanged(TTrendDiagramChangedStatesType Kind)
{
    if (std::find(FDiagramChangedStates.begin(), FDiagramChangedStates.end(), Kind) == FDiagramChangedStates.end())
        FDiagramChangedStates.push_back(Kind);
}

// A vertical axis shows only while an active series uses it: an axis without a line drawn to it would only
// take room and tell nothing.
void TGenTrendWindow::ShowUsedVerticalAxes()
{
    std::vector<TChartAxis*> axes{FChart->LeftAxis(), FChart->RightAxis()};
    for (int a = 0; a < FChart->CustomAxisCount(); ++a)
        if (!FChart->CustomAxis(a)->Horizontal())
            axes.push_back(FChart->CustomAxis(a));
    for (TChartAxis* axis : axes) {
        bool used = false;
        for (int i = 0; i < FChart->SeriesCount() && !used; ++i)
            used = FChart->Series(i)->Active() && FChart->Series(i)->VerticalAxis() == axis;
        axis->SetVisible(used);
    }
}

// The extra axes stand beside the plotting area, 55 pixels each, only for the active series that use them:
// the chart's margins grow by the used axes of each side, and when a side uses fewer axes than it has, its
// used axes close up into the first slots. The left (right) standard axis gives its room to the extra axes
// when no active series uses it (the current series is not active). An axis whose labels need more room
// than its slot is moved further out by the chart, so that axes never cover each other.
void TGenTrendWindow::ArrangeExtraAxes()
{
    ShowUsedVerticalAxes();
    const int seriesCount = FChart->SeriesCount();
    bool leftUsed = false;
    int active = 0;
    for (int i = 0; i < seriesCount; ++i) {
        TChartSeries* s = FChart->Series(i);
        if (!s->Active())
            continue;
        ++active;
        if (s->VerticalAxis() == FChart->LeftAxis())
            leftUsed = true;
    }
    const int offset[2] = {leftUsed ? 0 : 50, seriesCount > 1 && FChart->Series(1)->Active() ? 0 : 45};
    if (seriesCount < 3)
        return;
    if (active == FLastActiveSeriesNum)
        return;
    FLastActiveSeriesNum = active;

    const int axisCount = FChart->CustomAxisCount();
    std::vector<bool> used(size_t(axisCount), false);
    for (int i = 2; i < seriesCount; ++i) {
        TChartSeries* s = FChart->Series(i);
        TChartAxis* axis = s->VerticalAxis();
        if (s->Active() && axis && axis->IsCustom() && !axis->Horizontal())
            used[size_t(axis->Index())] = true;
    }
    int existing[2] = {0, 0};
    int usedNum[2] = {0, 0};
    for (int a = 0; a < axisCount; ++a) {
        TChartAxis* axis = FChart->CustomAxis(a);
        if (axis->Horizontal())
            continue;
        const int side = axis->OtherSide() ? 1 : 0;
        ++existing[side];
        if (used[size_t(a)])
            ++usedNum[side];
    }
    FChart->SetMargins(FLeftManginInPixel + ExtraAxisSpace * usedNum[0], FChart->MarginTop(),
                       FRightManginInPixel + ExtraAxisSpace * usedNum[1], FChart->MarginBottom());

    int placed[2] = {0, 0};
    for (int i = 0; i < seriesCount; ++i) {
        TChartSeries* s = FChart->Series(i);
        TChartAxis* axis = s->VerticalAxis();
        if (!s->Active() || !axis || !axis->IsCustom() || axis->Horizontal())
            continue;
        const int side = axis->OtherSide() ? 1 : 0;
        if (placed[side] >= usedNum[side])
            continue;
        const int k = placed[side]++;
        const int slot = usedNum[side] < existing[side] ? k : axis->Index();
        if (slot >= 0 && slot < int(FExtraAxisPozVekt.size()))
            axis->SetPositionPixels(FExtraAxisPozVekt[size_t(slot)] + offset[side]);
    }
    FChart->Invalidate();
}

void TGenTrendWindow::SetLeftManginInPixel(int Value)
{
    if (Value == FLeftManginInPixel)
        return;
    FLeftManginInPixel = Value;
    ForceArrangeExtraAxes();
}

void TGenTrendWindow::SetRightManginInPixel(int Value)
{
    if (Value == FRightManginInPixel)
        return;
    FRightManginInPixel = Value;
    ForceArrangeExtraAxes();
}

// A layout pass even though the number of active series is unchanged. Switching series 0 off and on around
// a pass would run it with a wrong active set (the side offsets follow the active series) and leave the
// remembered count at the switched one, so that a second change in a row was skipped.
void TGenTrendWindow::ForceArrangeExtraAxes()
{
    FLastActiveSeriesNum = -1;
    ArrangeExtraAxes();
}

void TGenTrendWindow::LegendChecked(TChartSeries* Series)
{
    ArrangeExtraAxes();
    TrendChartClickLegend(Series);
}

void TGenTrendWindow::TrendChartClickLegend(TChartSeries*) {}

void TGenTrendWindow::ShowAllSeries()
{
    for (int i = 0; i < FChart->SeriesCount(); ++i)
        FChart->Series(i)->SetActive(true);
    ArrangeExtraAxes();
    FChart->Invalidate();
}

void TGenTrendWindow::HideAllSeries()
{
    for (int i = 0; i < FChart->SeriesCount(); ++i)
        FChart->Series(i)->SetActive(false);
    ArrangeExtraAxes();
    FChart->Invalidate();
}

// ---- zoom and scroll --------------------------------------------------------------------------------------

void TGenTrendWindow::ZoomIn()
{
    FChart->ZoomPercent(105);
    FChart->setFocus();
}

void TGenTrendWindow::ZoomOut()
{
    if (FChart->BottomAxis()->Minimum() > 0)
        FChart->ZoomPercent(95);
    FChart->setFocus();
}

void TGenTrendWindow::ResetZoom()
{
    FChart->UndoZoom();
    FChart->setFocus();
}

void TGenTrendWindow::ChartZoomed(const TChartZoomInfo& Info)
{
    FScrollLink->Update();
    ShowChartState();
    if (FChart->ZoomDirection() == czdHorizontal)
        return;
    // Each extra axis once, however many series it carries.
    std::vector<TChartAxis*> done;
    for (int i = 0; i < FChart->SeriesCount(); ++i) {
        TChartAxis* axis = FChart->Series(i)->VerticalAxis();
        if (!axis || !axis->IsCustom() || axis->Horizontal())
            continue;
        if (std::find(done.begin(), done.end(), axis) != done.end())
            continue;
        done.push_back(axis);
        if (Info.FromPercent) {
            axis->GrowRange(Info.ZoomIn ? -0.05 : 0.05);
        } else {
            const double a = axis->PixelToValue(Info.Rect.bottom());
            const double b = axis->PixelToValue(Info.Rect.top());
            axis->SetMinMax(std::min(a, b), std::max(a, b));
        }
    }
    FChart->Invalidate();
}

void TGenTrendWindow::SetAutoScroll(bool Value)
{
    if (Value == FAutoScroll)
        return;
    FAutoScroll = Value;
    if (FAutoScrollButton->isChecked() != Value)
        FAutoScrollButton->setChecked(Value);
    if (!Value)
        FChart->BottomAxis()->SetAutomatic(true);
    ShowChartState();
    FChart->Invalidate();
}

void TGenTrendWindow::AutoAlignmentHorizontalAxis()
{
    // The value axes a zoom narrowed go back to what they were before it (an automatic one fits the data again):
    // a time axis fitted to the data over value axes that cut the line off would show only part of it.
    FChart->UndoZoomOfValueAxes();
    TChartAxis* bottom = FChart->BottomAxis();
    const bool wasAutomatic = bottom->Automatic();
    bottom->SetAutomatic(true);
    bottom->SetAutomaticMinimum(true);
    bottom->SetAutomaticMaximum(true);
    FChart->AdjustAutoRanges();
    if (!wasAutomatic) {
        // Fits once to the data and stays fixed there.
        bottom->SetMinMax(bottom->Minimum(), bottom->Maximum());
    }
    FScrollLink->Update();
    ShowChartState();
    FChart->Invalidate();
}

void TGenTrendWindow::ShowChartState()
{
    if (!FChartStateLine)
        return;
    QString text;
    if (PortLost()) {
        text = tr("The network's communication port is lost: no samples come until it is back.");
    } else if (!FAutoScroll && !FChart->BottomAxis()->Automatic() && !IsTrendEmpty()) {
        // A zoom, the scroll bar, the keys or an alignment hold the time axis where they put it.
        text = FChart->Zoomed() ? tr("The time axis stays where it is and does not follow new samples: \"Auto scroll\" "
                                     "follows them, \"Reset Zoom\" shows the whole trend again.")
                                : tr("The time axis stays where it is and does not follow new samples: \"Auto scroll\" "
                                     "follows them.");
    }
    if (FChartStateLine->text() != text)
        FChartStateLine->setText(text);
    KeepChartStateLineRoom();
}

void TGenTrendWindow::KeepChartStateLineRoom()
{
    if (!FChartStateLine)
        return;
    // As high as the longest of its texts needs at its width, whichever it shows.
    // Before the layout gave it its width, the chart's least width stands for it.
    const int width = std::max(FChartStateLine->width(), ChartLeastWidth);
    const QFontMetrics metrics(FChartStateLine->font());
    int height = 2 * metrics.lineSpacing();
    for (const QString& text :
         {tr("The network's communication port is lost: no samples come until it is back."),
          tr("The time axis stays where it is and does not follow new samples: \"Auto scroll\" follows them, "
             "\"Reset Zoom\" shows the whole trend again."),
          tr("The time axis stays where it is and does not follow new samples: \"Auto scroll\" follows them.")})
        height = std::max(height, metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height());
    if (FChartStateLine->height() != height || FChartStateLine->minimumHeight() != height)
        FChartStateLine->setFixedHeight(height);
}

bool TGenTrendWindow::PortLost() const
{
    TBaseHARTNetwork* network = Network();
    const TPortLife* life = network ? network->PortLife() : nullptr;
    return life && life->State() == TPortLifeState::Lost;
}

void TGenTrendWindow::PortReachChanged()
{
    ShowChartState();
}

bool TGenTrendWindow::event(QEvent* Event)
{
    const bool handled = TForm::event(Event);
    // The layout has taken the request (or the showing) already: it knows what the shown widgets need now.
    if ((Event->type() == QEvent::LayoutRequest || Event->type() == QEvent::Show) && layout())
        setMinimumSize(layout()->totalMinimumSize().expandedTo(LeastWindowSize));
    if (Event->type() == QEvent::Resize || Event->type() == QEvent::LayoutRequest || Event->type() == QEvent::Show)
        KeepChartStateLineRoom();
    return handled;
}

void TGenTrendWindow::KeyDown(int& Key, TShiftState Shift)
{
    TChartAxis* bottom = FChart->BottomAxis();
    const auto scroll = [&](double Sign) {
        const double step = Sign * (bottom->Maximum() - bottom->Minimum()) / 100.0;
        bottom->Scroll(step);
        FChart->TopAxis()->Scroll(step);
        FScrollLink->Update();
        ShowChartState();
        FChart->Invalidate();
    };
    // The keypad's + and - (the window's only text field is read-only, so the main keys may zoom too).
    const bool plain = !(Shift & (ssAlt | ssCtrl));
    if (Key == Qt::Key_Left && !(Shift & (ssShift | ssAlt | ssCtrl))) {
        scroll(-1);
        Key = 0;
    } else if (Key == Qt::Key_Right && !(Shift & (ssShift | ssAlt | ssCtrl))) {
        scroll(+1);
        Key = 0;
    } else if (Key == Qt::Key_Plus && plain) {
        ZoomIn();
        Key = 0;
    } else if (Key == Qt::Key_Minus && plain) {
        ZoomOut();
        Key = 0;
    } else if (Key == Qt::Key_F4 && (Shift & ssAlt)) {
        Key = 0;
        Close();
        return;
    } else if (!(Shift & (ssShift | ssAlt | ssCtrl))
               && ((Key == Qt::Key_F6 && !FStartAction->isEnabled()) || (Key == Qt::Key_F7 && !FStopAction->isEnabled()))) {
        // The key of a recording act that cannot run now (its button greyed) says why, where the recording's
        // outcomes stand.
        TellRecordingKeyRefused(Key == Qt::Key_F6);
        Key = 0;
    }
    TForm::KeyDown(Key, Shift);
}

void TGenTrendWindow::TellRecordingKeyRefused(bool Start)
{
    const bool recording = FArchive->RecordingOn();
    const QString file = FRecordingFile;
    FRecordingStateText = [Start, recording, file] {
        if (Start && recording)
            return tr("The recording runs already into the file \"%1\": \"Stop\" (F7) ends it.").arg(file);
        if (Start)
            return tr("The trend is being saved: the recording can start once that is done.");
        return tr("No recording runs: \"Start\" (F6) starts one.");
    };
    ShowRecordingState();
}

// ---- panels -----------------------------------------------------------------------------------------------

void TGenTrendWindow::SetPanelVisible(int Panel, bool Value)
{
    if (Panel < 0 || Panel > 3)
        return;
    FPanels[Panel]->setVisible(Value);
    FPanelActions[Panel]->setChecked(Value);
    // The panel's own actions: its Hide entry and the toggles of its groups.
    FHidePanelActions[Panel]->setEnabled(Value);
    if (Panel < 2) {
        FGroupActions[2 * Panel]->setEnabled(Value);
        FGroupActions[2 * Panel + 1]->setEnabled(Value);
    }
    FAllPanelVisibleState = true;
    for (QWidget* panel : FPanels)
        FAllPanelVisibleState = FAllPanelVisibleState && !panel->isHidden();
    if (Panel == 2)
        RefreshControlsEnabled();
}

void TGenTrendWindow::SetGroupVisible(int Group, bool Value)
{
    if (Group < 0 || Group > 3)
        return;
    FGroupActions[Group]->setChecked(Value);
    if (Value) {
        FGroups[Group]->setVisible(true);
        if (Group == 1)
            RefreshCaptionAndDeviceInfo();
        return;
    }
    if (Group >= 2 && !FGroupActions[Group == 2 ? 3 : 2]->isChecked()) {
        // The right panel does not stand empty: it goes, and the toggle keeps its group for the next show.
        SetPanelVisible(1, false);
        FGroupActions[Group]->setChecked(true);
        return;
    }
    FGroups[Group]->setVisible(false);
}

void TGenTrendWindow::AllPanelsOnOff()
{
    const bool show = !FAllPanelVisibleState;
    for (int i = 0; i < 4; ++i)
        SetPanelVisible(i, show);
}

bool TGenTrendWindow::GroupChecked(int Group) const
{
    return Group >= 0 && Group <= 3 && FGroupActions[Group]->isChecked();
}

bool TGenTrendWindow::PanelVisible(int Panel) const
{
    return Panel >= 0 && Panel <= 3 && !FPanels[Panel]->isHidden();
}

// ---- updates ----------------------------------------------------------------------------------------------

void TGenTrendWindow::BeginUpdate()
{
    ++FUpdateCount;
}

void TGenTrendWindow::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount > 0)
        return;
    FChart->BottomAxis()->SetTickOrigin(IsTrendEmpty() ? 0.0 : FChart->Series(0)->XValue(0));
    FScrollLink->Update();
    ShowChartState();
    if (!FDiagramChangedStates.empty() && FDiagramSettingsForm && FDiagramSettingsForm->isVisible()) {
        FDiagramSettingsForm->RefreshFromChart();
        FDiagramChangedStates.clear();
    }
}

bool TGenTrendWindow::PollingTurn(Cardinal& Turn) const
{
    TBaseHARTNetwork* network = Network();
    THART_Generic* driver = Driver();
    if (!network || !driver)
        return false;
    for (Integer i = 0; i < network->GetDeviceCount() && i < 256; ++i)
        if (network->GetDevice(Byte(i)) == driver) {
            Turn = network->PollingTurnOf(Byte(i));
            return true;
        }
    return false;
}

bool TGenTrendWindow::AddBreakSet()
{
    TChartSeries* pv = FChart->SeriesCount() > 0 ? FChart->Series(0) : nullptr;
    if (!pv || pv->Count() == 0)
        return false;
    const double last = pv->XValue(pv->Count() - 1);
    const double now = Now();
    if (!(now > last))
        return false;
    const double at = last + (now - last) / 2;
    for (int i = 0; i < FChart->SeriesCount(); ++i)
        FChart->Series(i)->AddNull(at);
    FBreakSets.push_back(pv->Count() - 1);
    return true;
}

void TGenTrendWindow::UpdateMeasValues()
{
    BeginUpdate();
    // A set comes at the end of the device's turn. When a turn went by without one since the newest set (the
    // device did not answer, polling paused or stopped, the link was lost), no sample was taken there: the
    // line breaks before this set rather than run straight across the time nothing was measured.
    const TPollingState state = PollingProgressState();
    Cardinal turn = 0;
    const bool setDue = (state == TPollingState::DeviceDone || state == TPollingState::DevicePartlyDone)
                        && PollingTurn(turn);
    bool broken = false;
    if (setDue && FLineGoesOnFromTurn && turn != FTurnOfNewestSet && turn != FTurnOfNewestSet + 1) {
        broken = AddBreakSet();
        FLineGoesOnFromTurn = false;
    }
    const bool added = ReadNewMeasValues();
    if (added) {
        FLineGoesOnFromTurn = setDue;
        FTurnOfNewestSet = turn;
    }
    // Counts the sets (Trend Size) and, while recording, writes them: the break first.
    const QPointer<TGenTrendWindow> self(this);
    for (int sets = int(broken) + int(added); sets > 0; --sets) {
        FArchive->NewPointSetAdded();
        if (!self)
            return;
    }
    if (broken || added)
        RefreshControlsEnabled();
    RefreshShowPVMode();
    EndUpdate();
}

void TGenTrendWindow::UpdateMeasValuesWithState(TPollingState pstate)
{
    BeginUpdate();
    UpdatePollingState(pstate);
    UpdateMeasValues();
    RefreshShowPVMode();
    EndUpdate();
}

void TGenTrendWindow::UpdateMeasValues(bool)
{
    UpdateMeasValuesWithState(PollingProgressState());
}

void TGenTrendWindow::UpdatePollingState(TPollingState pstate)
{
    FPollingLedColor = PollingStateLedColor(pstate);
    SetBackground(FPollingLed, FPollingLedColor);
}

bool TGenTrendWindow::IsTrendEmpty() const
{
    return FChart->SeriesCount() == 0 || FChart->Series(0)->Count() == 0;
}

QString TGenTrendWindow::MyConnectedIDInStr() const
{
    THART_Generic* driver = Driver();
    if (!driver)
        return Format(tr("Node [%0.2d] Device: ([--.--.------] - )"), {FMyConnectID.MyNodeID});
    const TDeviceIdentData* ident = driver->DeviceIdentData();
    return Format(
        tr("Node [%0.2d] Device: ([%0.2x.%0.2x.%0.6x] - %s)"),
        {FMyConnectID.MyNodeID, int(ident->FactoryID()), int(ident->TypeID()), int(ident->DevID()), driver->Tag()});
}

// ---- TTrendSeriesSource -----------------------------------------------------------------------------------

int TGenTrendWindow::SeriesCount() const
{
    return FChart->SeriesCount();
}

int TGenTrendWindow::PointCount(int Series) const
{
    return Series >= 0 && Series < FChart->SeriesCount() ? FChart->Series(Series)->Count() : 0;
}

double TGenTrendWindow::PointX(int Series, int Index) const
{
    return FChart->Series(Series)->XValue(Index);
}

double TGenTrendWindow::PointY(int Series, int Index) const
{
    return FChart->Series(Series)->YValue(Index);
}

bool TGenTrendWindow::IsBreak(int Index) const
{
    return std::binary_search(FBreakSets.begin(), FBreakSets.end(), Index);
}

QString TGenTrendWindow::PVQuantityName() const
{
    if (!FShowPVModeEnabled || !FPVQuantity.Text)
        return {};
    return QString::fromLatin1(FPVQuantity.Text);
}

QString TGenTrendWindow::PVQuantityNameIn(const QTranslator& Language) const
{
    const QString name = PVQuantityName();
    if (name.isEmpty())
        return name;
    const QString translated = Language.translate(FPVQuantity.Context, FPVQuantity.Text);
    return translated.isEmpty() ? name : translated;
}

QString TGenTrendWindow::FieldHeaderTextIn(const QString& aFieldValue, const QTranslator& Language) const
{
    // A field that is one of the trend's own series was named as the legend names it.
    return TrendShownTitleIn(aFieldValue, &Language);
}

void TGenTrendWindow::RefreshShowPVMode()
{
    QString name;
    FPVQuantity = {};
    if (FShowPVModeEnabled)
        if (THART_Generic* driver = Driver())
            // A block that was never filled holds no measuring mode yet (its mode bits read as "Distance").
            if (const THART_GenericMeasBlock* block = driver->MeasBlock(); block && block->LastUpdateTime() != 0) {
                name = block->ModeStateInStr();
                FPVQuantity = block->ModeStateSourceText();
            }
    TChartAxis* axis = FChart->LeftAxis();
    axis->SetTitle(AxisTitleWithName(axis->Title(), name));
}

void TGenTrendWindow::SetShowPVModeEnabled(bool Value)
{
    if (Value == FShowPVModeEnabled)
        return;
    FShowPVModeEnabled = Value;
    RefreshShowPVMode();
}

// ---- life -------------------------------------------------------------------------------------------------

void TGenTrendWindow::Show()
{
    if (isMinimized() || isHidden())
        showNormal();
    TForm::Show();
}

void TGenTrendWindow::DoShow()
{
    TForm::DoShow();
    if (OnTrendWinShow)
        OnTrendWinShow(this);
    RefreshCaptionAndDeviceInfo();
    RefreshArchiveInfo();
    ShowChartState();
    PostMessage(this, WM_TRENDWIN_AFTERSHOW, 0, 0);
}

void TGenTrendWindow::DoHide()
{
    TForm::DoHide();
    if (OnTrendWinHide)
        OnTrendWinHide(this);
}

void TGenTrendWindow::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_TRENDWIN_AFTERSHOW) {
        AfterShow();
        return;
    }
    TForm::WndProc(Message);
}

void TGenTrendWindow::AfterShow()
{
    if (OnTrendWinAfterShow)
        OnTrendWinAfterShow(this);
}

void TGenTrendWindow::RefreshCaptionAndDeviceInfo()
{
    SetCaption(tr("Measured Values Trend Diagram - ") + MyConnectedIDInStr());
    THART_Generic* driver = Driver();
    if (!driver || FDeviceInfoGroup->isHidden())
        return;
    const TDeviceIdentData* ident = driver->DeviceIdentData();
    FDevIDText->setText(Format(QStringLiteral("%0.6x"), {int(ident->DevID())}));
    FFactoryIDText->setText(Format(QStringLiteral("%0.2x"), {int(ident->FactoryID())}));
    FDevTypeText->setText(Format(QStringLiteral("%0.2x"), {int(ident->TypeID())}));
    FTagText->setText(driver->Tag());
    FDescriptorText->setText(driver->Descriptor());
}

bool TGenTrendWindow::AskRecordingCancel()
{
    return MessageDlg(tr("The recording is in progress now!") + QStringLiteral("\r\n")
                          + tr("Are you sure Exit and Cancel the current recording?"),
                      mtWarning, TMsgDlgButtons{mbYes, mbNo})
           == mrYes;
}

bool TGenTrendWindow::CloseQuery()
{
    FPendingCloseSettings = FCloseSettings;
    if (OnTrendWinCloseQwery)
        OnTrendWinCloseQwery(this, FPendingCloseSettings);
    if (!TForm::CloseQuery())
        return false;
    // Only a window that is to be freed asks; hiding or minimising keeps the recording going.
    if (FPendingCloseSettings == twcs_WinCloseFree && !FClosing
        && (FArchive->RecordingOn() || FArchive->ActualTrendSavingProgress())) {
        if (!AskRecordingCancel())
            return false;
        FClosing = true;
    }
    return true;
}

void TGenTrendWindow::DoClose(TCloseAction& Action)
{
    TForm::DoClose(Action);
    switch (FPendingCloseSettings) {
    case twcs_WinCloseHide:
        Action = caHide;
        if (OnTrendWinClose)
            OnTrendWinClose(this);
        break;
    case twcs_WinCloseMinimize:
        Action = caMinimize;
        if (OnTrendWinClose)
            OnTrendWinClose(this);
        break;
    case twcs_WinCloseFree:
        FClosing = true;
        Action = caFree;
        break;
    case twcs_None: Action = caNone; break;
    }
}

bool TGenTrendWindow::CloseANDFree()
{
    if ((FArchive->RecordingOn() || FArchive->ActualTrendSavingProgress()) && !FClosing) {
        if (!AskRecordingCancel())
            return false;
    }
    FClosing = true;
    Free(this);
    return true;
}

void TGenTrendWindow::FreeAndNotQuestion()
{
    FClosing = true;
    OnTrendWinCloseQwery = nullptr;
    OnTrendWinShow = nullptr;
    OnTrendWinClose = nullptr;
    OnTrendWinClosed = nullptr;
    OnTrendWinHide = nullptr;
    OnTrendWinAfterShow = nullptr;
    Free(this);
}

// ---- archive ----------------------------------------------------------------------------------------------

void TGenTrendWindow::RefreshArchiveInfo()
{
    FArchive->RefreshArchiveInfo();
    ShowArchiveInfo();
}

void TGenTrendWindow::ShowArchiveInfo()
{
    const TArchiveInfo& info = FArchive->ArchiveInfo();
    FTrendSize->setText(info.TrendSize.isEmpty() ? QStringLiteral("-") : info.TrendSize);
    FSavedRecords->setText(info.SavedRecords.isEmpty() ? QStringLiteral("-") : info.SavedRecords);
    FFileSize->setText(info.FileSize.isEmpty() ? QStringLiteral("-") : info.FileSize);
    FDiskFree->setText(info.DiskFree.isEmpty() ? QStringLiteral("-") : info.DiskFree);
    SetBackground(FDiskFree, info.DiskFreeLow ? clYellow : clNone);
    FDiskFree->setToolTip(info.DiskFreeHint);
    RefreshControlsEnabled();
}

void TGenTrendWindow::RefreshControlsEnabled()
{
    if (!FArchive)
        return;
    const bool recording = FArchive->RecordingOn();
    const bool saving = FArchive->ActualTrendSavingProgress();
    const bool busy = recording || saving;
    FSaveTrendButton->setEnabled(!busy && !IsTrendEmpty());
    FSaveTrendAction->setEnabled(!busy && !IsTrendEmpty());
    for (QWidget* w : {static_cast<QWidget*>(FSettingsButton), static_cast<QWidget*>(FBrowseButton),
                       static_cast<QWidget*>(FPathEdit), static_cast<QWidget*>(FFieldCheckList),
                       static_cast<QWidget*>(FClearButton)})
        w->setEnabled(!busy);
    FArchiveSettingsAction->setEnabled(!busy);
    FArchiveSaveListAction->setEnabled(!busy);
    FClearAction->setEnabled(!busy);
    // Start while not recording, Stop while recording: the menu's entries show no check mark that would tell
    // which of the two does something.
    FStartButton->setEnabled(!busy);
    FStopButton->setEnabled(recording && !saving);
    FStartAction->setEnabled(!busy);
    FStopAction->setEnabled(recording && !saving);
    FStartButton->setChecked(recording);
    FStopButton->setChecked(!recording);
}

void TGenTrendWindow::SetPathFromSettings()
{
    const QString path = FArchiveSettingsForm->Settings()->FilePath();
    FPathEdit->setText(path);
    FArchive->SetArchivePath(path);
    RefreshArchiveInfo();
}

bool TGenTrendWindow::ArchiveSettings()
{
    if (FArchive->RecordingOn() || FArchive->ActualTrendSavingProgress())
        return false;
    const QPointer<TGenTrendWindow> self(this);
    const TModalResult result = FArchiveSettingsForm->ShowModal();
    if (!self || result != mrOk)
        return false;
    SetPathFromSettings();
    return true;
}

bool TGenTrendWindow::MayWriteIntoArchive()
{
    // A file this window writes into already is open; one that held something before it is the user's to give.
    const QString path = FArchive->ArchivePath();
    const QFileInfo file(path);
    if (FArchive->ArchiveIsOpen() || path.isEmpty() || !file.isFile() || file.size() == 0)
        return true;
    return MessageDlg(tr("The file already exists!\r\n%1\r\nAdd the trend at its end?").arg(QDir::toNativeSeparators(path)),
                      mtConfirmation, TMsgDlgButtons{mbYes, mbNo})
           == mrYes;
}

std::vector<TArchiveSeriesState> TGenTrendWindow::ArchiveSeriesList() const
{
    std::vector<TArchiveSeriesState> list;
    for (int i = 0; i < FChart->SeriesCount(); ++i)
        list.push_back({FChart->Series(i)->Title(), FChart->Series(i)->Active()});
    return list;
}

void TGenTrendWindow::ArchiveSaveList()
{
    if (FArchive->RecordingOn() || FArchive->ActualTrendSavingProgress())
        return;
    // The list changes the fields as its entries are ticked; the dialog's result changes nothing more.
    FArchiveListSettings->ShowModal();
}

void TGenTrendWindow::StartRecording()
{
    const QPointer<TGenTrendWindow> self(this);
    if (FPathEdit->text().isEmpty()) {
        // The first start asks where to record; the settings' Ok with a file starts the recording there.
        FStartButton->setChecked(false);
        const bool chosen = ArchiveSettings();
        if (!self)
            return;
        RefreshControlsEnabled();
        if (!chosen || FPathEdit->text().isEmpty()) {
            MessageDlg(tr("The recording is not started: no file was chosen for it."), mtWarning,
                       TMsgDlgButtons{mbOK});
            return;
        }
    }
    if (!MayWriteIntoArchive() || !self) {
        if (self)
            RefreshControlsEnabled();
        return;
    }
    // A file that holds something already (an earlier recording or Save Trend, or the user's Yes to adding at its
    // end) gets the new records after it.
    const QFileInfo before(FArchive->ArchivePath());
    const bool adds = before.isFile() && before.size() > 0;
    const bool started = FArchive->StartRecording();
    if (!self)
        return;
    RefreshControlsEnabled();
    if (!started || !FArchive->RecordingOn())
        return;
    FRecordingTold = true;
    FRecordingFile = QDir::toNativeSeparators(FArchive->ArchivePath());
    FRecordsBeforeRecording = std::max(FArchive->SavedRecordNum(), 0);
    FRecordsSeen = FRecordsBeforeRecording;
    FRecordingStateText = [file = FRecordingFile, adds] {
        return adds ? tr("The recording started into the file \"%1\", after what the file holds.").arg(file)
                    : tr("The recording started into the file \"%1\".").arg(file);
    };
    ShowRecordingState();
    TBaseHARTNetwork* network = Network();
    if (network && network->GetSystemStatus() == sys_stat_IDLE) {
        const TModalResult answer =
            MessageDlg(tr("The \"Polling\" mode is not active! Start now?") + QStringLiteral("\r\n")
                           + tr("If you want to start later, just click on the \"No\" button!"),
                       mtWarning, TMsgDlgButtons{mbYes, mbNo});
        if (self && answer == mrYes && Network())
            Network()->DevicesPollingOn_ATMeasWindowMode();
    }
}

void TGenTrendWindow::StopRecording()
{
    FArchive->StopRecording();
    RefreshControlsEnabled();
    RecordingStateChanged();
}

void TGenTrendWindow::RecordingStateChanged()
{
    if (!FRecordingTold || FArchive->RecordingOn())
        return;
    FRecordingTold = false;
    // The archive counts the records of the file it has open; one closed by a failure has forgotten them.
    const int written = std::max(std::max(FArchive->SavedRecordNum(), FRecordsSeen) - FRecordsBeforeRecording, 0);
    FRecordingStateText = [file = FRecordingFile, written] {
        return written == 1 ? tr("The recording stopped: 1 record was written into the file \"%1\".").arg(file)
                            : tr("The recording stopped: %1 records were written into the file \"%2\".")
                                  .arg(written)
                                  .arg(file);
    };
    ShowRecordingState();
}

void TGenTrendWindow::ShowRecordingState()
{
    if (FRecordingStateLine)
        FRecordingStateLine->setText(FRecordingStateText ? FRecordingStateText() : QString());
}

void TGenTrendWindow::SaveTrend()
{
    const QPointer<TGenTrendWindow> self(this);
    if (FPathEdit->text().isEmpty()) {
        // The first save asks where to; the settings' Ok saves there.
        if (!ArchiveSettings() || !self)
            return;
        if (FPathEdit->text().isEmpty()) {
            MessageDlg(tr("The trend is not saved: no file was chosen for it."), mtWarning, TMsgDlgButtons{mbOK});
            return;
        }
    }
    if (!MayWriteIntoArchive() || !self)
        return;
    FArchive->SaveTrend();
    if (!self)
        return;
    setEnabled(true);
    FreeAndNil(FProgressForm);
    RefreshControlsEnabled();
}

void TGenTrendWindow::ClearDiagram()
{
    if (!FArchive->ClearTrend())
        return;
    for (int i = 0; i < FChart->SeriesCount(); ++i)
        FChart->Series(i)->Clear();
    FLineGoesOnFromTurn = false;
    FBreakSets.clear();
    FChart->BottomAxis()->SetTickOrigin(0);
    RefreshArchiveInfo();
    FScrollLink->Update();
    ShowChartState();
    FChart->Invalidate();
}

void TGenTrendWindow::DiagramSettings()
{
    if (!FDiagramChangedStates.empty()) {
        FDiagramSettingsForm->RefreshFromChart();
        FDiagramChangedStates.clear();
    }
    const QPointer<TGenTrendWindow> self(this);
    FDiagramSettingsForm->ShowModal();
    if (self)
        ForceArrangeExtraAxes();
}
