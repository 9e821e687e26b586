/*
 * Builds a window that draws echo data from an attached store on a chart, with scroll bars, zoom,
 * a cross-hair, a series menu and panels that can be shown or hidden. The constructor makes the
 * widgets and the six fixed series; AfterConstruction then adds the settings dialog, the link to
 * the store and the extra axes and series, and relies on the indices the constructor produced.
 * Data arrives when the store's link reports a change or a store is attached, which leads to
 * RefreshDiagram. Series are addressed by their index in the chart, and their menu items carry
 * that index, so adding or deleting a series has to keep the two in step. Axis changes made by
 * zooming, scrolling or the bars are copied to the marker axes and back to the bars, with flags
 * that stop the updates from calling each other in a circle.
 */
#include "echo/ui/BaseListMapWForms.h"

#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchoMapItems.h"
#include "echo/EchomapInfoParams.h"
#include "foundation/SettingsIniFile.h"
#include "hart/ValueConvert.h"
#include "platform/ui/FlowLayout.h"
#include "platform/SysUtils.h"
#include "platform/ui/Charts.h"
#include "platform/ui/Messages.h"
#include "trends/ui/GenDiagramSettings.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr Cardinal WM_ECHODIAGRAM_AFTERSHOW = 10836;
// A series' menu item holds this base plus the series index in its data, so series 6 is found
// under 106. The Show All and Hide All items carry no data, and the loops over the menu pass them
// by with isValid().
constexpr int SeriesMenuTagBase = 100;

// Indices 0 to 9 take the digit keys and 10 to 35 the letters: index 12 gives 'A' + 12 - 10 = 'C',
// so Shift+C. An index beyond that gets an empty sequence, which means no shortcut.
QKeySequence SeriesShortCut(int aIndex)
{
    if (aIndex < 0 || aIndex > 35)
        return {};
    const QChar key = aIndex < 10 ? QChar('0' + aIndex) : QChar('A' + aIndex - 10);
    return QKeySequence(QStringLiteral("Shift+") + key);
}

} // namespace

// The bounds are inclusive: 51 still gives uALev_SUser and 52 gives uALev_CalUser. The result does
// not simply rise with the number, because 120 to 126 give uALev_NUser just as 0 to 17 do;
// uALev_ServiceUser starts at 127.
TUserTypeAccessLevel EchoWindowUserLevelToAccessLevel(Byte aLevel)
{
    if (aLevel <= 17)
        return uALev_NUser;
    if (aLevel <= 51)
        return uALev_SUser;
    if (aLevel <= 119)
        return uALev_CalUser;
    if (aLevel <= 126)
        return uALev_NUser;
    return uALev_ServiceUser;
}

// The order in which axes and series are added here fixes their indices, and the rest of the class
// addresses them by those numbers. The dialog, the store link and the extra axes come later, in
// AfterConstruction, so code running from here must not expect them.
TBaseListMapWForm::TBaseListMapWForm(TComponent* AOwner, QWidget* Parent) : TForm(AOwner, Parent)
{
    setObjectName(QStringLiteral("BaseListMapWForm"));
    SetCaption(tr("Echo map"));
    SetKeyPreview(true);
    SetPosition(poOwnerFormCenter);
    setMinimumSize(625, 500);
    // The window opens at its designed width, at which the button bar and a side panel fit beside the chart.
    resize(884, 500);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    // The bottom panel below everything and the side panels beside the chart, each behind a splitter.
    FBottomSplitter = new QSplitter(Qt::Vertical, this);
    FBottomSplitter->setObjectName(QStringLiteral("BottomSplitter"));
    // A splitter handle cannot drag a panel down to nothing, so whether a panel is gone is decided
    // by its visibility alone, which is what the panel menu reads.
    FBottomSplitter->setChildrenCollapsible(false);
    outer->addWidget(FBottomSplitter, 1);
    FSideSplitter = new QSplitter(Qt::Horizontal, FBottomSplitter);
    FSideSplitter->setObjectName(QStringLiteral("BalJobbSplitter"));
    FSideSplitter->setChildrenCollapsible(false);
    FBottomSplitter->addWidget(FSideSplitter);
    FLeftPanel = new QWidget(FSideSplitter);
    FLeftPanel->setObjectName(QStringLiteral("BalPanel"));
    FLeftPanel->setLayout(new QVBoxLayout);
    FSideSplitter->addWidget(FLeftPanel);
    auto* centreWidget = new QWidget(FSideSplitter);
    centreWidget->setObjectName(QStringLiteral("RightClientPanel"));
    auto* centre = new QVBoxLayout(centreWidget);
    centre->setContentsMargins(0, 0, 0, 0);
    FSideSplitter->addWidget(centreWidget);
    FRightPanel = new QWidget(FSideSplitter);
    FRightPanel->setObjectName(QStringLiteral("JobbPanel"));
    FRightPanel->setLayout(new QVBoxLayout);
    FSideSplitter->addWidget(FRightPanel);
    // Only the middle part, which holds the chart, stretches when the window widens; the side
    // panels keep the widths FitSidePanels gives them.
    FSideSplitter->setStretchFactor(0, 0);
    FSideSplitter->setStretchFactor(1, 1);
    FSideSplitter->setStretchFactor(2, 0);
    FBottomPanel = new QWidget(FBottomSplitter);
    FBottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    FBottomPanel->setLayout(new QHBoxLayout);
    FBottomSplitter->addWidget(FBottomPanel);
    FBottomSplitter->setStretchFactor(0, 1);
    FBottomSplitter->setStretchFactor(1, 0);

    FTopPanel = new QWidget(centreWidget);
    FTopPanel->setObjectName(QStringLiteral("RightClientPanelTopCPanel"));
    FTopPanel->setLayout(new QVBoxLayout);
    centre->addWidget(FTopPanel);

    FChart = new TChart(centreWidget);
    FChart->setObjectName(QStringLiteral("EchoListMapChart"));
    FChart->SetTitle(tr("Device Echo map"));
    FChart->SetTitleBold(true);
    FChart->SetZoomPenColor(clLime);
    // The picture is zoomed along the distance, by the buttons, the keys, a rubber band and the mouse wheel
    // alike; the amplitudes and the labels of the echoes stay in view.
    FChart->SetZoomDirection(czdHorizontal);
    FChart->SetWheelZoomEnabled(true);
    TChartAxis* bottom = FChart->BottomAxis();
    bottom->SetTitle(tr("Distance [m]"));
    // Up to three decimals, with the zero before the decimal sign ("0.2", not ".2"), as every distance axis.
    bottom->SetLabelsFormat(QStringLiteral("0.###"));
    bottom->SetIncrement(0.001);
    FChart->LeftAxis()->SetTitle(tr("Amplitude [dB]"));
    FChart->LeftAxis()->SetIncrement(0.01);
    FChart->RightAxis()->SetVisible(false);
    FChart->TopAxis()->SetVisible(false);
    // The chart with the (hidden) vertical scroll panel on its right.
    auto* chartRow = new QHBoxLayout;
    chartRow->setContentsMargins(0, 0, 0, 0);
    chartRow->setSpacing(0);
    chartRow->addWidget(FChart, 1);
    FVertScrollPanel = new QWidget(centreWidget);
    FVertScrollPanel->setObjectName(QStringLiteral("VertScrollPanel"));
    auto* vertical = new QVBoxLayout(FVertScrollPanel);
    vertical->setContentsMargins(0, 0, 0, 0);
    FVertScrollBar = new QScrollBar(Qt::Vertical, FVertScrollPanel);
    FVertScrollBar->setObjectName(QStringLiteral("VertScrollBar"));
    FVertScrollBar->setRange(0, 100);
    FVertScrollBar->setValue(100);
    // The bar stays disabled until UpdateVertScrollBar finds a fixed axis range and echo data with
    // an extent; before that there is nothing to scroll through.
    FVertScrollBar->setEnabled(false);
    vertical->addWidget(FVertScrollBar, 1);
    FAutoScrollVertButton = new QPushButton(tr("Auto scroll"), FVertScrollPanel);
    FAutoScrollVertButton->setObjectName(QStringLiteral("AutoScrollVertGomb"));
    FAutoScrollVertButton->setCheckable(true);
    vertical->addWidget(FAutoScrollVertButton);
    FVertScrollPanel->hide();
    chartRow->addWidget(FVertScrollPanel);
    centre->addLayout(chartRow, 1);
    connect(FVertScrollBar, &QScrollBar::valueChanged, this, [this](int Position) { VertScrollBarMoved(Position); });
    connect(FAutoScrollVertButton, &QPushButton::toggled, this, [this](bool Down) { SetAutoScrollVert(Down); });

    // The cross-hair is drawn over the chart by a layer that lets the mouse through.
    class TCrossHairOverlay : public QWidget
    {
    public:
        TCrossHairOverlay(TBaseListMapWForm* Form, QWidget* Parent) : QWidget(Parent), FForm(Form)
        {
            setObjectName(QStringLiteral("CrossHairOverlay"));
            setAttribute(Qt::WA_TransparentForMouseEvents);
            // Without a background of its own the layer leaves the chart's picture standing under
            // the lines.
            setAttribute(Qt::WA_NoSystemBackground);
        }

    protected:
        // The layer keeps no state: colour, style and position are read from the form at each
        // painting, so the form's setters need only call update(). A negative x is the mark
        // CrossHairMoveTo leaves when the mouse is outside the plotting area.
        void paintEvent(QPaintEvent*) override
        {
            const QPoint at = FForm->CrossHairPosition();
            if (!FForm->CursorOn() || at.x() < 0)
                return;
            // Indexed by the numeric value of the form's cross-hair style, so the seven entries
            // must stay in the order of TPenStyle's values, and a style outside 0 to 6 would read
            // past the table.
            static const Qt::PenStyle styles[] = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                  Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
            QPainter p(this);
            // Drawn inverting what lies under it, so it stays readable on any colour; the difference of the
            // colours does that without touching the transparency as a bitwise exclusive or would.
            p.setCompositionMode(QPainter::CompositionMode_Difference);
            p.setPen(QPen(ColorToQColor(FForm->CrossHairColor()), 1, styles[FForm->CrossHairStyle()]));
            const QRect area = FForm->EchoListMapChart()->PlotArea();
            // The lines span the plotting area only, not the titles and labels around it.
            p.drawLine(at.x(), area.top(), at.x(), area.bottom());
            p.drawLine(area.left(), at.y(), area.right(), at.y());
        }

    private:
        TBaseListMapWForm* FForm;
    };
    // As a child of the chart the layer shares its coordinates, so the chart pixels stored by
    // CrossHairMoveTo can be drawn without conversion.
    FCrossHairOverlay = new TCrossHairOverlay(this, FChart);
    FCrossHairOverlay->setGeometry(FChart->rect());
    FCrossHairOverlay->raise();
    FCrossHairOverlay->hide();
    // Through this filter the form learns of the chart's resizing, on which the overlay's size and
    // the place of the messages depend.
    FChart->installEventFilter(this);

    // The six fixed series.
    TChartSeries* bars = FChart->AddSeries(cskBar);
    // The echo list bars are series 0, and the following ones take 1 to 5 in the order they are
    // added. The si constants address them by these indices, so a series inserted or moved here
    // would shift the meaning of the later ones.
    bars->SetName(QStringLiteral("EchoListBarSeries"));
    bars->SetTitle(tr("Echo list"));
    bars->SetColor(clBlue);
    bars->SetTransparency(20);
    TChartSeries* selected = FChart->AddSeries(cskBar);
    selected->SetName(QStringLiteral("SelectedEchoListBarSeries"));
    selected->SetTitle(tr("Selected Echo"));
    selected->SetColor(clRed);
    selected->SetTag(TEchoMapDiagramSettingsForm::SelectedEchoTag);
    selected->SetShowInLegend(false);
    TChartSeries* echo = FChart->AddSeries(cskLine);
    echo->SetName(QStringLiteral("EchoMapSeries"));
    echo->SetTitle(tr("Echo map"));
    echo->SetColor(clBlue);
    echo->SetPenWidth(2);
    echo->SetPointerStyle(cpsDiamond);
    TChartSeries* threshold = FChart->AddSeries(cskLine);
    threshold->SetName(QStringLiteral("ThresholdSeries"));
    threshold->SetTitle(tr("Threshold"));
    threshold->SetColor(clAqua);
    threshold->SetPenWidth(2);
    threshold->SetPointerStyle(cpsDiamond);
    threshold->SetActive(false);
    TChartSeries* noise = FChart->AddSeries(cskShape);
    noise->SetName(QStringLiteral("NoiseSeries"));
    noise->SetTitle(tr("Noise"));
    noise->SetColor(clGray);
    noise->SetBrushColor(clGray);
    noise->SetTransparency(50);
    noise->SetShowInLegend(false);
    noise->SetActive(false);
    TChartSeries* triangles = FChart->AddSeries(cskPoint);
    triangles->SetName(QStringLiteral("EchoListTriangleSeries"));
    triangles->SetTitle(tr("Echo list"));
    triangles->SetColor(clBlue);
    triangles->SetPointerStyle(cpsDownTriangle);
    triangles->SetPointerVisible(true);
    triangles->SetMarksVisible(true);
    triangles->SetActive(false);

    // The two distance axes that carry only labelled markers and follow the bottom axis.
    for (int i = 0; i < 2; ++i) {
        // These become custom axes 0 and 1. AfterConstruction picks them up by those indices, and
        // the vertical axes added later therefore start at 2.
        TChartAxis* axis = FChart->AddCustomAxis(true, false, QStringLiteral("NO_VISIBLE_AXES"));
        axis->SetTitle(QStringLiteral("NO_VISIBLE_AXES"));
        axis->SetTitleVisible(false);
        axis->SetAxisColor(clNone);
        // Automatic ranging is off because these axes have no data of their own to fit; their
        // range is set by FollowBottomAxis and ScrollBarMoved.
        axis->SetAutomatic(false);
        axis->SetAutomaticMinimum(false);
        axis->SetAutomaticMaximum(false);
        axis->SetLabelsFormat(bottom->LabelsFormat());
        axis->SetGridVisible(true);
        axis->SetGridPen(i == 0 ? clBlue : clRed, 2, i == 0 ? psDashDotDot : psSolid);
        axis->SetLabelsBold(true);
        axis->SetLabelsColor(i == 0 ? clBlue : clRed);
        axis->ClearCustomLabels();
    }

    // The labels are children of the chart and float over it outside any layout, so their size and
    // place must be set by hand, in PlaceChartLabels or SetCornerInfoText.
    auto label = [this](const char* name) {
        auto* l = new QLabel(FChart);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; background: rgba(255,255,255,200); }"));
        l->hide();
        return l;
    };
    FNoEchoSignalLabel = label("NoEchoSignalMsgInfoLabel");
    FCornerLabel = label("BalFelsoSarokInfoLabel");
    FTHInvalidLabel = label("THInvalidMsgLabel");
    FTHInvalidLabel->setWordWrap(true);

    FButtonPanel = new QWidget(centreWidget);
    FButtonPanel->setObjectName(QStringLiteral("RightClientPanelBottomGombokPanel"));
    // The buttons under the chart go on in a second row where the window is too narrow for their captions.
    auto* buttons = new TFlowLayout(FButtonPanel);
    buttons->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(FButtonPanel);
    // The bar under the chart: the horizontal scroll bar and its two (hidden) buttons.
    auto* scrollRow = new QHBoxLayout;
    scrollRow->setContentsMargins(0, 0, 0, 0);
    FHorizScrollBar = new QScrollBar(Qt::Horizontal, centreWidget);
    FHorizScrollBar->setObjectName(QStringLiteral("HorizScrollBar"));
    // The same scale of 0 to 100 is used by the functions that turn an axis range into a bar
    // position and back.
    FHorizScrollBar->setRange(0, 100);
    FHorizScrollBar->setEnabled(false);
    scrollRow->addWidget(FHorizScrollBar, 1);
    FAutoScrollHorizButton = new QPushButton(tr("Auto scroll"), centreWidget);
    FAutoScrollHorizButton->setObjectName(QStringLiteral("AutoScrollHorizGomb"));
    FAutoScrollHorizButton->setCheckable(true);
    FAutoScrollHorizButton->hide();
    scrollRow->addWidget(FAutoScrollHorizButton);
    FAutoAlignHorizButton = new QPushButton(tr("Auto Alignment - Horizontal Axis"), centreWidget);
    FAutoAlignHorizButton->setObjectName(QStringLiteral("AutoAlignHorizGomb"));
    FAutoAlignHorizButton->hide();
    scrollRow->addWidget(FAutoAlignHorizButton);
    centre->addLayout(scrollRow);
    // The signal is toggled and not clicked, because SetAutoScrollHoriz changes the button itself
    // and counts on being called again when that changes its state.
    connect(FAutoScrollHorizButton, &QPushButton::toggled, this, [this](bool Down) { SetAutoScrollHoriz(Down); });
    connect(FAutoAlignHorizButton, &QPushButton::clicked, this, [this] { AutoAlignHorizontalAxis(); });
    connect(FHorizScrollBar, &QScrollBar::valueChanged, this, [this](int Position) { ScrollBarMoved(Position); });

    // Actions and the pop-up menu.
    const auto action = [this](const QString& name, const QString& text, QKeySequence key = {}) {
        // An action with a shortcut is also added to the window, since Qt only reacts to the keys
        // of an action that belongs to a widget; the pop-up menu alone is hidden and would not do.
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
            addAction(a);
        }
        return a;
    };
    // Refreshing starts disabled and has to be allowed through SetRefreshEnabled. The button and
    // the menu entry follow the action, so no other place needs switching.
    FActionRefresh = action(QStringLiteral("Action_Refresh"), tr("Refresh"), QKeySequence(Qt::Key_F4));
    FActionRefresh->setEnabled(false);
    connect(FActionRefresh, &QAction::triggered, this, [this] { RefreshExecute(); });
    QAction* zoomIn = action(QStringLiteral("Action_ZoomIn"), tr("Zoom +"), QKeySequence(Qt::Key_PageUp));
    connect(zoomIn, &QAction::triggered, this, [this] { ZoomIn(); });
    QAction* zoomOut = action(QStringLiteral("Action_ZoomOut"), tr("Zoom -"), QKeySequence(Qt::Key_PageDown));
    connect(zoomOut, &QAction::triggered, this, [this] { ZoomOut(); });
    QAction* reset = action(QStringLiteral("Action_ResetZoom"), tr("Reset Zoom"), QKeySequence(Qt::Key_Home));
    connect(reset, &QAction::triggered, this, [this] { ResetZoom(); });
    QAction* settings = action(QStringLiteral("Action_DiagramSettings"), tr("Diagram settings"));
    connect(settings, &QAction::triggered, this, [this] { ShowDiagramSettings(); });
    QAction* clear = action(QStringLiteral("Action_ClearDiagram"), tr("Clear Diagram"));
    clear->setVisible(false);
    connect(clear, &QAction::triggered, this, [this] { ClearDiagram(); });
    QAction* showAll = action(QStringLiteral("Action_ShowAllSeries"), tr("Show All"), QKeySequence(tr("Ctrl+Shift+S")));
    connect(showAll, &QAction::triggered, this, [this] { ShowAllSeries(true); });
    QAction* hideAll = action(QStringLiteral("Action_HideAllSeries"), tr("Hide All"), QKeySequence(tr("Ctrl+Shift+H")));
    connect(hideAll, &QAction::triggered, this, [this] { ShowAllSeries(false); });
    FActionSaveToFile = action(QStringLiteral("Action_SaveToFile"), tr("Save to file..."));
    FActionLoadFromFile = action(QStringLiteral("Action_LoadFromFile"), tr("Load from file..."));
    FActionSaveFullDiagnostic = action(QStringLiteral("Action_SaveFullDiagnostic"), tr("Save full diagnostic"));
    FActionSaveFullDiagnostic->setCheckable(true);
    FActionSaveFullDiagnostic->setToolTip(tr("Save data with extended info, all echo data"));

    // Each button is a mirror of its action: a click triggers the action, and the action's changes
    // of state are copied to the button. This is why SetRefreshVisible and SetRefreshEnabled touch
    // only the action.
    for (QAction* a : {FActionRefresh, zoomIn, zoomOut, reset, settings}) {
        auto* b = new QPushButton(a->text(), FButtonPanel);
        b->setObjectName(a->objectName() + QStringLiteral("Gomb"));
        b->setMinimumWidth(112);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] {
            b->setEnabled(a->isEnabled());
            b->setVisible(a->isVisible());
        });
        // The changed signal reports later changes only, so the present state is copied once here;
        // the refresh action is already disabled by now and its button would otherwise start
        // enabled.
        b->setEnabled(a->isEnabled());
        buttons->addWidget(b);
    }

    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("EchoListMapPopupMenu"));
    FPopupMenu->addAction(FActionRefresh);
    FPopupMenu->addAction(clear);
    QMenu* zoom = FPopupMenu->addMenu(tr("Zoom"));
    zoom->addActions({zoomIn, zoomOut, reset});
    FPopupMenu->addAction(settings);
    FSeriesMenu = FPopupMenu->addMenu(tr("Series"));
    FSeriesMenu->setObjectName(QStringLiteral("SeriesMenu"));
    FSeriesMenu->addActions({showAll, hideAll});
    FSeriesMenu->addSeparator();
    FFileMenu = FPopupMenu->addMenu(tr("File Operations"));
    FFileMenu->setObjectName(QStringLiteral("FileOperationsMenu"));
    FFileMenu->addActions({FActionLoadFromFile, FActionSaveToFile});
    FFileMenu->addSeparator();
    FFileMenu->addAction(FActionSaveFullDiagnostic);
    // A submenu is hidden in its parent through its menuAction; the visibility of the QMenu itself
    // concerns the popped-up window and would not remove the entry.
    FFileMenu->menuAction()->setVisible(false);
    QMenu* panels = FPopupMenu->addMenu(tr("Panels"));
    const QString panelNames[5] = {tr("Left Panel"), tr("Right Panel"), tr("Bottom Panel"), tr("Buttons Panel"),
                                   tr("Top Panel")};
    const QString showNames[5] = {tr("Show Left Panel"), tr("Show Right Panel"), tr("Show Bottom Panel"),
                                  tr("Show Buttons Panel"), tr("Show Top Panel")};
    const QString hideNames[5] = {tr("Hide Left Panel"), tr("Hide Right Panel"), tr("Hide Bottom Panel"),
                                  tr("Hide Buttons Panel"), tr("Hide Top Panel")};
    // The panel numbers are 0 left, 1 right, 2 bottom, 3 buttons and 4 top. The name arrays above,
    // FPossibleUse, ShowPanelByIndex and UpdatePanelActions all use this order and have to change
    // together.
    QWidget* panelWidgets[5] = {FLeftPanel, FRightPanel, FBottomPanel, FButtonPanel, FTopPanel};
    for (int p = 0; p < 5; ++p) {
        FPanelMenus[p] = panels->addMenu(panelNames[p]);
        FPanelActions[p] = FPanelMenus[p]->addAction(showNames[p]);
        FPanelActions[p]->setCheckable(true);
        // Qt sends triggered for a user's choice but not for setChecked, so UpdatePanelActions can
        // correct the check marks without coming back here.
        connect(FPanelActions[p], &QAction::triggered, this, [this, p](bool Checked) { ShowPanelByIndex(p, Checked); });
        FPanelHideActions[p] = FPanelMenus[p]->addAction(hideNames[p]);
        connect(FPanelHideActions[p], &QAction::triggered, this, [this, p] { ShowPanelByIndex(p, false); });
        // Each panel's own pop-up menu offers its hide action.
        panelWidgets[p]->setContextMenuPolicy(Qt::ActionsContextMenu);
        panelWidgets[p]->addAction(FPanelHideActions[p]);
    }
    panels->addSeparator();
    FAllPanelsAction = panels->addAction(tr("All Panels On/Off"));
    FAllPanelsAction->setCheckable(true);
    // Panels that are not possible to use are left out, so this entry cannot bring up a panel
    // whose own menu entry is hidden.
    connect(FAllPanelsAction, &QAction::triggered, this, [this](bool Checked) {
        for (int p = 0; p < 5; ++p)
            if (FPossibleUse[p])
                ShowPanelByIndex(p, Checked);
    });
    // Series and panels can change without the menu, for instance by a click in the legend, so the
    // check marks are read afresh each time the menu opens.
    connect(FPopupMenu, &QMenu::aboutToShow, this, [this] {
        RefreshSeriesMenuChecks();
        UpdatePanelActions();
    });
    FChart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FChart, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { FPopupMenu->popup(FChart->mapToGlobal(At)); });

    // ZoomIn and ZoomOut also arrive here, through the chart, with FDiagramNagyitasManual set
    // while they run.
    FChart->OnZoom = [this](TChart*, const TChartZoomInfo& Info) { ChartZoomed(Info); };
    FChart->OnUndoZoom = [this](TChart*) {
        UpdateHorizScrollBar();
        UpdateVertScrollBar();
    };
    FChart->OnScroll = [this](TChart*) {
        UpdateHorizScrollBar();
        UpdateVertScrollBar();
    };
    // The marker axes label distances of the bottom axis: whatever moves it, they stand over the same range.
    FChart->OnRangeChanged = [this](TChart*) { FollowBottomAxis(); };
    // ArrangeExtraAxes returns early when the number of active series is the same as last time;
    // setting the remembered number to -1, which no count can equal, makes it do its work.
    FChart->OnLegendCheck = [this](TChart*, TChartSeries*) {
        FExtraSeriesAktNum = -1;
        ArrangeExtraAxes();
    };
}

TBaseListMapWForm::~TBaseListMapWForm()
{
    // A plain delete skips BeforeDestruction: the store must not keep a record that calls into a window that
    // is gone (a freed record leaves the lists it is in).
    FreeAndNil(FLinksEchoInfoStorageHolder);
}

// The second half of the construction, where steps depend on those before them: the marker axes
// must be known before vertical axes are added, and the extra series must exist before the dialog
// is given the chart.
void TBaseListMapWForm::AfterConstruction()
{
    TForm::AfterConstruction();
    // The two marker axes count as extra axes too. That makes the first vertical one number 2, in
    // the chart's list as well as in FExtraAxisPozVekt, and the marker axes take up two places of
    // MaxExtraAxes.
    FExtraAxisNum = FChart->CustomAxisCount();
    if (FExtraAxisNum >= 2) {
        FBottom2Axes = FChart->CustomAxis(0);
        FBottom3Axes = FChart->CustomAxis(1);
        FExtraAxisNum = 2;
    }
    FDiagramSettingsForm = Create<TEchoMapDiagramSettingsForm>(this, nullptr);
    // Without a settings file name there is nowhere to keep the look of the diagram, so saving and
    // loading it is switched off in the dialog.
    FDiagramSettingsForm->SetSaveLoadSettingsEnabled(!SettingsIniFileName.isEmpty());
    FDiagramSettingsForm->SetSaveLoadSettingsFileName(SettingsIniFileName);
    FDiagramSettingsForm->SetSaveLoadSettingsSectionName(QStringLiteral("EchoListMapDiagram"));
    // Applying settings can repaint the series in their new colours, so the selected peak is
    // coloured again afterwards, not before.
    FDiagramSettingsForm->OnSettingsApplyTo = [this](TObject*) {
        DiagramSettingsApplied();
        ColourSelectedPeak();
    };
    FEDiagramChangedStates = 0;

    // The link has no owner, so this window frees it itself, in BeforeDestruction or at the latest
    // in the destructor.
    FLinksEchoInfoStorageHolder = Create<TEchoInfoSHEventLink>(nullptr);
    FLinksEchoInfoStorageHolder->OnSetRefreshFlag = [this](TObject*) { StorageRefreshFlagSet(); };
    // The diagram is drawn again first and the messages are decided after that, when the store
    // holds the outcome of the read.
    FLinksEchoInfoStorageHolder->OnClearRefreshFlag = [this](TObject*) {
        RefreshDiagram();
        StorageRefreshFlagCleared();
    };
    FLinksEchoInfoStorageHolder->OnParamInfoChanged = [this](TObject*) {
        UpdateNoiseArea();
        RefreshInfoParamMarkers();
    };

    // The two extra series get their menu items while they are created, ahead of the loop below,
    // so they stand above the fixed series in the menu.
    CreateExtraAxesAndSeries();
    for (int i = 0; i < siFixedCount; ++i)
        AddSeriesMenuItem(i);
    FDiagramSettingsForm->SetChart(FChart);
    // The axes and series just added raised the change flags, but the dialog has received the
    // chart with all of them in it, so nothing is left for it to catch up on.
    FEDiagramChangedStates = 0;

    MarkerAxesFollowTheirMarkers();
    // At the start only the button panel may be used. Being allowed does not mean being shown: the
    // loop below hides all five, and a panel appears only when one of the show methods is called.
    for (int p = 0; p < 5; ++p)
        FPossibleUse[p] = p == 3;
    for (QWidget* panel : {FLeftPanel, FRightPanel, FBottomPanel, FButtonPanel, FTopPanel})
        panel->hide();
}

// The store is let go while the link still exists, because AttachStore has to unregister that link
// from it. This also clears the chart, so it must happen before the widgets are taken down.
void TBaseListMapWForm::BeforeDestruction()
{
    SetEchoInfoStorageHolder(nullptr);
    Free(FLinksEchoInfoStorageHolder);
    FLinksEchoInfoStorageHolder = nullptr;
    TForm::BeforeDestruction();
}

// Unlike AttachStore, this path neither unregisters the link nor removes the free notification,
// because the store is already being destroyed. The pointer is cleared before
// AfterStorageHolderChange, so that nothing called from there reaches for the old store.
void TBaseListMapWForm::Notification(TComponent* AComponent, TOperation Operation)
{
    TForm::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FEchoInfoStorageHolder) {
        // The store goes: its observer record is gone with it.
        BeforeStorageHolderChange();
        FEchoInfoStorageHolder = nullptr;
        RemoveExtraSeries();
        AfterStorageHolderChange();
    }
}

void TBaseListMapWForm::SetEchoInfoStorageHolder(TEchoInfoStorageHolder* Value)
{
    if (Value == FEchoInfoStorageHolder)
        return;
    AttachStore(Value);
}

// BeforeStorageHolderChange still sees the old store and AfterStorageHolderChange the new one, or
// null. Both are called on attaching as well as on detaching, so they can be used as a pair.
void TBaseListMapWForm::AttachStore(TEchoInfoStorageHolder* Value)
{
    BeforeStorageHolderChange();
    if (FEchoInfoStorageHolder) {
        if (FLinksEchoInfoStorageHolder)
            FEchoInfoStorageHolder->UnRegisterLink(FLinksEchoInfoStorageHolder);
        FEchoInfoStorageHolder->RemoveFreeNotification(this);
    }
    FEchoInfoStorageHolder = Value;
    if (Value) {
        Value->FreeNotification(this);
        // The link is registered before the first drawing, so a change the store reports from then
        // on reaches the diagram.
        if (FLinksEchoInfoStorageHolder)
            Value->RegisterLink(FLinksEchoInfoStorageHolder);
        RefreshDiagram();
        // Refresh is disabled while a read runs, and then a set refresh flag is normal; only with
        // refresh enabled does it mean a read that was cut off.
        if (RefreshEnabled())
            TellReadCutOff();
    } else {
        RemoveExtraSeries();
    }
    AfterStorageHolderChange();
}

void TBaseListMapWForm::AfterStorageHolderChange()
{
    ApplyUserLevelToStore();
}

// The level is held by the store's parameter list, not by the window alone. It is therefore passed
// on both when the level changes and when another store is attached; with no store it waits in
// FUserSecurityLevel.
void TBaseListMapWForm::ApplyUserLevelToStore()
{
    if (FEchoInfoStorageHolder)
        FEchoInfoStorageHolder->EchoMapParamInfos()->SetActualUserTypeAccessLevel(
            EchoWindowUserLevelToAccessLevel(FUserSecurityLevel));
}

// Millimetres are shown whole and the other units with three decimals, so 1234.6 in millimetres
// reads 1235 and 12.3456 in metres reads 12.346.
QString TBaseListMapWForm::PointDistText(double aDist, Byte aDistUnitCode)
{
    constexpr Byte millimetre = 49;
    return FormatFloat(aDistUnitCode == millimetre ? QStringLiteral("0") : QStringLiteral("0.000"), aDist);
}

// The distance and the amplitude stand on two lines separated by a carriage return: 2.5 m with
// -35.2 dB gives "2.500 m" above "-35.20 dB".
QString TBaseListMapWForm::PointLabelText(double aDist, const QString& aDistUnit, Byte aDistUnitCode, double aAmpl,
                                          const QString& aAmplUnit)
{
    return PointDistText(aDist, aDistUnitCode) + QLatin1Char(' ') + aDistUnit + QLatin1Char('\r')
           + FormatFloat(QStringLiteral("0.00"), aAmpl) + QLatin1Char(' ') + aAmplUnit;
}

// With FDistancesInSettingsUnit off, the value, code and text go through unchanged. The leading ::
// is needed to reach the free function, because the member of the same name hides it.
TShownDistance TBaseListMapWForm::ShownDistance(double aValue, Byte aCode, const QString& aText) const
{
    if (!FDistancesInSettingsUnit)
        return {aValue, aCode, aText};
    return ::ShownDistance(FEchoInfoStorageHolder, aValue, aCode, aText);
}

// The way back from a shown distance to the one the store holds. It tests the same flag as
// ShownDistance, so a value that was not converted for showing is not converted on the way back
// either.
double TBaseListMapWForm::HeldDistance(double aShown, Byte aCode) const
{
    return FDistancesInSettingsUnit ? ::HeldDistance(FEchoInfoStorageHolder, aShown, aCode) : aShown;
}

// Adds one label to the first marker axis. It neither removes earlier labels nor shows the axis,
// so a caller that rebuilds the markers clears the axis first and calls
// MarkerAxesFollowTheirMarkers at the end. A parameter that is absent, unused or invalid adds
// nothing.
void TBaseListMapWForm::AddInfoParamMarker(int aPosition, const QString& aFormat)
{
    TEchoMapInfoParamItem* item =
        FEchoInfoStorageHolder ? FEchoInfoStorageHolder->EchoMapParamInfos()->GetByIndex(aPosition) : nullptr;
    if (!FBottom2Axes || !item || !item->UsedOn() || !item->ValueValid())
        return;
    // The marker stands where the distance lies on the diagram and names the diagram's unit: a parameter the
    // device holds in another length unit (cm beside echoes in m) is converted; one that cannot be is not drawn
    // at a place it does not mean.
    double value = item->Value();
    QString unit = item->ValueUnit();
    const TEchoMapItems* map = FEchoInfoStorageHolder->EchoMap();
    // Only the unit of the answer matters here, so the distance passed in is just 0.
    const TShownDistance diagram =
        map ? ShownDistance(0, map->DistUnitCode(), map->DistUnitStr()) : TShownDistance{};
    const Byte diagramUnit = diagram.UnitCode;
    // A code of 0 on either side means the unit is not known; the parameter then keeps its own
    // value and unit. Where both are known and differ, 150 cm on a diagram in metres is placed at
    // 1.5 and labelled with the diagram's unit.
    if (diagramUnit != 0 && item->ValueUnitCode() != 0 && item->ValueUnitCode() != diagramUnit) {
        if (!ScaledToUnit(item->Value(), item->ValueUnitCode(), diagramUnit, value))
            return;
        unit = diagram.Unit;
    }
    FBottom2Axes->AddCustomLabel(value, Format(aFormat, {item->ItemNumberID(), value, unit}));
}

// An axis without labels is hidden together with its grid. Call this after the labels have been
// added or cleared, since nothing here watches them.
void TBaseListMapWForm::MarkerAxesFollowTheirMarkers()
{
    for (TChartAxis* axis : {FBottom2Axes, FBottom3Axes})
        if (axis) {
            const bool any = axis->CustomLabelCount() > 0;
            axis->SetVisible(any);
            axis->SetGridVisible(any);
        }
}

void TBaseListMapWForm::SetUserSecurityLevel(Byte Value)
{
    if (Value == FUserSecurityLevel)
        return;
    FUserSecurityLevel = Value;
    UserSecurityLevelChanged(Value);
}

void TBaseListMapWForm::UserSecurityLevelChanged(Byte)
{
    ApplyUserLevelToStore();
}

// Switching off removes the drawn area at once, while switching on only brings back the menu item;
// the drawing itself waits for the next update. Before AfterConstruction has made the item the
// value is just stored, and AddSeriesMenuItem applies it.
void TBaseListMapWForm::SetShowNoiseSeries(bool Value)
{
    FShowNoiseSeries = Value;
    if (!Value)
        ClearSeries(siNoise);
    if (FNoiseSeriesPopupMenuItem)
        FNoiseSeriesPopupMenuItem->setVisible(Value);
}

bool TBaseListMapWForm::RefreshVisible() const
{
    return FActionRefresh->isVisible();
}

void TBaseListMapWForm::SetRefreshVisible(bool Value)
{
    FActionRefresh->setVisible(Value);
}

bool TBaseListMapWForm::RefreshEnabled() const
{
    return FActionRefresh->isEnabled();
}

// A cut-off read is reported at the moment refresh becomes possible again, before
// RefreshEnabledChanged runs.
void TBaseListMapWForm::SetRefreshEnabled(bool Value)
{
    FActionRefresh->setEnabled(Value);
    if (Value)
        TellReadCutOff();
    RefreshEnabledChanged();
}

void TBaseListMapWForm::TellReadCutOff()
{
    // No read runs, yet the store's refresh flag is still set: the last read was cut off (a lost port, a silent
    // device), and what the diagram shows is part new, part emptied.
    if (FEchoInfoStorageHolder && FEchoInfoStorageHolder->RefreshFlag())
        ShowChartMessage(TChartMessage::ReadCutOff);
}

// The kind of message is remembered along with the text, so Retranslate can build it again in
// another language. None returns without touching the label; hiding a message is the work of
// StorageRefreshFlagSet.
void TBaseListMapWForm::ShowChartMessage(TChartMessage Message)
{
    QString text;
    switch (Message) {
    case TChartMessage::ReadCutOff:
        text = tr("Attention!\r\nThe echo data was not read completely. Please refresh!");
        break;
    case TChartMessage::NoEchoMap: text = tr("Attention!\r\nNo echo map data. Please refresh!"); break;
    case TChartMessage::None: return;
    }
    FChartMessage = Message;
    FNoEchoSignalLabel->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    FNoEchoSignalLabel->show();
    // This has to come after show(), because PlaceChartLabels passes over hidden labels.
    PlaceChartLabels();
}

void TBaseListMapWForm::Retranslate()
{
    RefreshInfoParamMarkers();
    // isHidden tells whether the label itself was hidden, and so also gives the right answer while
    // the whole window is not on the screen, when isVisible would be false.
    if (!FNoEchoSignalLabel->isHidden())
        ShowChartMessage(FChartMessage);
}

void TBaseListMapWForm::SetLeftManginInPixel(int Value)
{
    if (Value == FLeftManginInPixel)
        return;
    FLeftManginInPixel = Value;
    // A new margin does not change the number of active series, so the remembered number is
    // dropped to get past the early return of ArrangeExtraAxes.
    FExtraSeriesAktNum = -1;
    ArrangeExtraAxes();
}

void TBaseListMapWForm::SetRightManginInPixel(int Value)
{
    if (Value == FRightManginInPixel)
        return;
    FRightManginInPixel = Value;
    FExtraSeriesAktNum = -1;
    ArrangeExtraAxes();
}

// ---- showing and refreshing

void TBaseListMapWForm::DoShow()
{
    TForm::DoShow();
    // The widths are fitted before the window is first seen, so the panels do not jump into place
    // afterwards; later shows keep the widths the user has dragged.
    if (FFirstStart)
        FitSidePanels();
    if (OnWinShowEvent)
        OnWinShowEvent(this);
    // The first-start work runs once the window is on the screen.
    QPointer<TBaseListMapWForm> self(this);
    // The queued call runs from the event loop, after the present show has been dealt with. The
    // window may be destroyed before that or by the OnAfterShowEvent handler, which is why the
    // guarded pointer is tested twice.
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self)
                return;
            self->DoAfterShow();
            if (self && self->FFirstStart) {
                // Cleared before the work, so that a handler which shows the window again does not
                // start it a second time.
                self->FFirstStart = false;
                self->DoFirstStart();
            }
        },
        Qt::QueuedConnection);
    Q_UNUSED(WM_ECHODIAGRAM_AFTERSHOW);
}

void TBaseListMapWForm::DoHide()
{
    TForm::DoHide();
    if (OnWinClosedEvent)
        OnWinClosedEvent(this);
}

void TBaseListMapWForm::DoAfterShow()
{
    if (OnAfterShowEvent)
        OnAfterShowEvent(this);
}

// The first read starts by itself only if it is allowed and the store has an echo map that is
// still empty; data already loaded is left alone. It goes through the action and RefreshExecute,
// which does nothing while refresh is disabled.
void TBaseListMapWForm::DoFirstStart()
{
    if (OnFirstStartEvent)
        OnFirstStartEvent(this);
    if (FEnabledRefreshAtFirstStart && FEchoInfoStorageHolder && FEchoInfoStorageHolder->EchoMap() &&
        FEchoInfoStorageHolder->EchoMap()->Count() == 0)
        FActionRefresh->trigger();
}

void TBaseListMapWForm::RefreshExecute()
{
    if (!FActionRefresh->isEnabled())
        return;
    DoRefreshStart();
}

void TBaseListMapWForm::DoRefreshStart()
{
    if (OnRefreshStart)
        OnRefreshStart(this);
}

// Updates can be nested and only the outermost end does the work: with a count of 2 the first call
// leaves 1 and returns, the second reaches 0 and updates the bars. An end without a beginning is
// ignored, so the count cannot become negative.
void TBaseListMapWForm::EndDiagramUpdate()
{
    if (FUpdateCount <= 0)
        return;
    if (--FUpdateCount > 0)
        return;
    UpdateHorizScrollBar();
    UpdateVertScrollBar();
    // An open dialog is brought up to date at once. If it is closed the flags stay set, and
    // ShowDiagramSettings does it at the next opening.
    if (FEDiagramChangedStates && FDiagramSettingsForm && FDiagramSettingsForm->isVisible()) {
        FDiagramSettingsForm->RefreshFromChart();
        FEDiagramChangedStates = 0;
    }
}

void TBaseListMapWForm::StorageRefreshFlagSet()
{
    FChartMessage = TChartMessage::None;
    FNoEchoSignalLabel->clear();
    FNoEchoSignalLabel->hide();
}

// Both messages use the same label, so the order decides: when the map is empty and the flag is
// still set, the notice of the cut-off read replaces the one about missing data.
void TBaseListMapWForm::StorageRefreshFlagCleared()
{
    if (FEchoInfoStorageHolder && FEchoInfoStorageHolder->EchoMap() && FEchoInfoStorageHolder->EchoMap()->Count() == 0)
        ShowChartMessage(TChartMessage::NoEchoMap);
    // A file refused after a read that was cut short ends with the flag still set: the drawing is still that read's.
    TellReadCutOff();
}

void TBaseListMapWForm::ClearDiagram()
{
    for (int i = 0; i < FChart->SeriesCount(); ++i)
        FChart->Series(i)->Clear();
}

// The series are deleted from the end, so the fixed ones keep their indices and no later menu item
// needs renumbering. The fixed series stay and lose only their points; the extra axes are not
// touched.
void TBaseListMapWForm::RemoveExtraSeries()
{
    while (FChart->SeriesCount() > siEchoListTriangle + 1)
        DeleteSeries(FChart->SeriesCount() - 1);
    for (int i = 0; i < FChart->SeriesCount(); ++i)
        FChart->Series(i)->Clear();
}

// The numbers 2 and 3 are the custom axes made here, following marker axes 0 and 1, so the order
// of the two AddExtraAxis calls matters. The threshold series is moved to the first, which has a
// fixed range of 0 to 4096, and the triangles to the second, which fits itself to the data.
void TBaseListMapWForm::CreateExtraAxesAndSeries()
{
    TChartAxis* ad = AddExtraAxis(QStringLiteral("EchoMapADInkremensAxis"), tr("AD inc."), false, -55, clRed, false,
                                  1, 4096, 0, false);
    AddExtraLineSeries(QStringLiteral("SeriesEchoMapADInkremens"), tr("AD inc."), nullptr, QStringLiteral("#.###"),
                       2, nullptr, true, 2, clRed);
    SetSeriesCustomAxis(siThreshold, 2);
    TChartAxis* uv = AddExtraAxis(QStringLiteral("EchoMapuV"), tr("Ampl"), true, -50, clBlue, true, 0.001, 0, 0,
                                  false);
    AddExtraLineSeries(QStringLiteral("SeriesEchoMapuV"), tr("Ampl"), nullptr, QStringLiteral("#.###"), 3, nullptr,
                       true, 2, clBlue);
    SetSeriesCustomAxis(siEchoListTriangle, 3);
    Q_UNUSED(ad);
    Q_UNUSED(uv);
}

// ---- axes and series

TChartAxis* TBaseListMapWForm::AddExtraAxis(const QString& aName, const QString& aTitle, bool aOtherSide,
                                            int aPozInPixel, TColor aColor, bool aAutomatic, double aIncrement,
                                            double aMaximum, double aMinimum, bool aVisible)
{
    // The count includes the marker axes. The limit also protects FExtraAxisPozVekt, which is
    // written at this index below.
    if (FExtraAxisNum >= MaxExtraAxes)
        return nullptr;
    TChartAxis* axis = FChart->AddCustomAxis(false, aOtherSide, aName);
    if (!axis)
        return nullptr;
    axis->SetTitle(aTitle);
    axis->SetTitleBold(true);
    axis->SetTitleColor(aColor);
    axis->SetAutomatic(aAutomatic);
    axis->SetAutomaticMinimum(aAutomatic);
    axis->SetAutomaticMaximum(aAutomatic);
    // An automatic axis takes its range from the data, so the minimum and maximum passed in are
    // used for a fixed axis only.
    if (!aAutomatic)
        axis->SetMinMax(aMinimum, aMaximum);
    axis->SetIncrement(aIncrement);
    axis->SetAxisColor(aColor);
    axis->SetLabelsColor(aColor);
    axis->SetPositionPixels(aPozInPixel);
    axis->SetVisible(aVisible);
    // The position is kept beside the axis because ArrangeExtraAxes sets it again whenever the
    // series in use change.
    FExtraAxisPozVekt[size_t(FExtraAxisNum)] = {aPozInPixel, aName};
    ++FExtraAxisNum;
    FEDiagramChangedStates |= tsC_ChangedAxisNum;
    FExtraSeriesAktNum = -1;
    ArrangeExtraAxes();
    return axis;
}

bool TBaseListMapWForm::DeleteExtraAxis(const QString& aName)
{
    if (FExtraAxisNum <= 0)
        return false;
    for (int i = 0; i < FChart->CustomAxisCount(); ++i) {
        TChartAxis* axis = FChart->CustomAxis(i);
        // Horizontal axes are skipped, so the marker axes cannot be deleted by their shared name.
        // The search compares the internal axis name, not the title the user sees.
        if (axis->Horizontal() || axis->AxisName() != aName)
            continue;
        FChart->DeleteCustomAxis(i);
        FExtraAxisPozVekt[size_t(FExtraAxisNum - 1)] = {};
        --FExtraAxisNum;
        FEDiagramChangedStates |= tsC_ChangedAxisNum;
        FExtraSeriesAktNum = -1;
        ArrangeExtraAxes();
        return true;
    }
    return false;
}

// The vertical axis is chosen in three steps: the axis passed in, otherwise the custom axis with
// the given index, otherwise the left axis when that index is out of range. A null menu puts the
// item in the Series menu.
TChartSeries* TBaseListMapWForm::AddExtraLineSeries(const QString& aName, const QString& aTitle, QMenu* aMenu,
                                                    const QString& aValueFormat, int aAxisIndex, TChartAxis* aAxis,
                                                    bool aActive, int aPenWidth, TColor aColor)
{
    TChartSeries* series = FChart->AddSeries(cskLine);
    if (!series)
        return nullptr;
    series->SetName(aName);
    series->SetTitle(aTitle);
    series->SetColor(aColor);
    series->SetPenWidth(aPenWidth);
    series->SetActive(aActive);
    series->SetPointerStyle(cpsDiamond);
    series->SetPointerVisible(true);
    series->SetValueFormat(aValueFormat);
    TChartAxis* vertical = aAxis;
    if (!vertical)
        vertical = aAxisIndex >= 0 && aAxisIndex < FChart->CustomAxisCount() ? FChart->CustomAxis(aAxisIndex)
                                                                            : FChart->LeftAxis();
    series->SetAxes(FChart->BottomAxis(), vertical);
    // The tag records the index of the series' custom axis, or -1 for one of the chart's own axes;
    // SetSeriesCustomAxis keeps it up to date in the same way.
    series->SetTag(vertical->IsCustom() ? vertical->Index() : -1);
    ++FExtraSeriesNum;
    AddSeriesMenuItem(series->Index(), aMenu);
    FEDiagramChangedStates |= tsC_ChangedSeriesNum;
    FExtraSeriesAktNum = -1;
    ArrangeExtraAxes();
    return series;
}

// Lets AddExtraLineSeries do the counting, the menu item and the choice of axis, then exchanges
// the series itself. The pointer of the line series is dead after the exchange; only the returned
// one may be used.
TChartSeries* TBaseListMapWForm::AddExtraPointSeries(const QString& aName, const QString& aTitle, QMenu* aMenu,
                                                     const QString& aValueFormat, int aAxisIndex, TChartAxis* aAxis,
                                                     bool aActive, int aPenWidth, TColor aColor)
{
    TChartSeries* series = AddExtraLineSeries(aName, aTitle, aMenu, aValueFormat, aAxisIndex, aAxis, aActive,
                                              aPenWidth, aColor);
    if (!series)
        return nullptr;
    // A point series in place of the line: the chart keeps the kind, so the line is replaced.
    const int index = series->Index();
    TChartAxis* vertical = series->VerticalAxis();
    const Integer tag = series->Tag();
    QAction* item = SeriesMenuItem(index);
    // The chart's own method is called and not DeleteSeries, so the menu item and the count of
    // extra series stay. The line was the last series, so the new one takes the same index, and
    // the item, which knows only the index, now switches the points.
    FChart->DeleteSeries(index);
    TChartSeries* points = FChart->AddSeries(cskPoint);
    points->SetName(aName);
    points->SetTitle(aTitle);
    points->SetColor(aColor);
    points->SetPenWidth(aPenWidth);
    points->SetActive(aActive);
    points->SetPointerStyle(cpsDownTriangle);
    points->SetPointerVisible(true);
    points->SetMarksVisible(true);
    points->SetValueFormat(aValueFormat);
    points->SetAxes(FChart->BottomAxis(), vertical);
    points->SetTag(tag);
    Q_UNUSED(item);
    return points;
}

// Deletes a series together with its menu item. Pointers to the series and any stored index above
// it are invalid afterwards: after series 6 is deleted, the item that held 107 holds 106.
bool TBaseListMapWForm::DeleteSeries(int aSeriesIndex, QMenu* aMenu)
{
    if (aSeriesIndex < 0 || aSeriesIndex >= FChart->SeriesCount())
        return false;
    QMenu* menu = aMenu ? aMenu : FSeriesMenu;
    // The list is a copy, so deleting an action, which takes it out of the menu, does not disturb
    // the loop.
    const QList<QAction*> items = menu->actions();
    for (QAction* item : items)
        if (item->data().isValid() && item->data().toInt() == SeriesMenuTagBase + aSeriesIndex)
            delete item;
    // Items of later series move down with their series.
    for (QAction* item : FSeriesMenu->actions())
        if (item->data().isValid() && item->data().toInt() > SeriesMenuTagBase + aSeriesIndex)
            item->setData(item->data().toInt() - 1);
    FChart->DeleteSeries(aSeriesIndex);
    // The fixed series were never counted as extra, so only indices from siFixedCount on lower the
    // count.
    if (aSeriesIndex >= siFixedCount && FExtraSeriesNum > 0)
        --FExtraSeriesNum;
    FEDiagramChangedStates |= tsC_ChangedSeriesNum;
    return true;
}

bool TBaseListMapWForm::DeleteSeriesByName(const QString& aName, QMenu* aMenu)
{
    for (int i = 0; i < FChart->SeriesCount(); ++i)
        if (FChart->Series(i)->Name() == aName)
            return DeleteSeries(i, aMenu);
    return false;
}

// Replaces the unit in square brackets or appends one: "Distance [m]" with "mm" becomes "Distance
// [mm]", and "Ampl" with "dB" becomes "Ampl [dB]". An empty unit leaves the title alone, and a
// title whose bracket is never closed counts everything after it as the unit.
void TBaseListMapWForm::SetAxisTitleUnit(const QString& aUnit, TChartAxis* aAxis)
{
    if (!aAxis)
        return;
    const QString title = aAxis->Title();
    const int open = static_cast<int>(title.indexOf(QLatin1Char('[')));
    if (open >= 0) {
        QString caption = title.left(open);
        // The space before the bracket is taken off because the new unit brings its own; otherwise
        // each change of unit would widen the gap by one.
        if (caption.endsWith(QLatin1Char(' ')))
            caption.chop(1);
        const int close = static_cast<int>(title.indexOf(QLatin1Char(']'), open));
        const QString current = close > open ? title.mid(open + 1, close - open - 1) : title.mid(open + 1);
        if (!aUnit.isEmpty() && aUnit != current)
            aAxis->SetTitle(caption + QStringLiteral(" [") + aUnit + QLatin1Char(']'));
    } else if (!aUnit.isEmpty()) {
        aAxis->SetTitle(title + QStringLiteral(" [") + aUnit + QLatin1Char(']'));
    }
}

// With aApply false this only tells whether the series exists. The unit belongs to the axis, so it
// changes for the other series drawn on the same axis too.
bool TBaseListMapWForm::SetSeriesAxisUnit(const QString& aUnit, int aSeriesIndex, bool aApply)
{
    if (aSeriesIndex < 0 || aSeriesIndex >= FChart->SeriesCount())
        return false;
    if (!aApply)
        return true;
    SetAxisTitleUnit(aUnit, FChart->Series(aSeriesIndex)->VerticalAxis());
    return true;
}

// The colour is given to the point just added, found as the last one of the series; clNone leaves
// it in the series' own colour. An index with no series is ignored.
void TBaseListMapWForm::AddSeriesXY(int aSeriesIndex, const QString& aLabel, double aX, double aY, TColor aColor)
{
    TChartSeries* series = Series(aSeriesIndex);
    if (!series)
        return;
    series->AddXY(aX, aY, aLabel);
    if (aColor != clNone)
        series->SetPointColor(series->Count() - 1, aColor);
}

void TBaseListMapWForm::ClearSeries(int aSeriesIndex)
{
    if (TChartSeries* series = Series(aSeriesIndex))
        series->Clear();
}

// Changes only the vertical axis and keeps the horizontal one. The tag is written after the chart
// has accepted the axis, so a refused change leaves it as it was.
bool TBaseListMapWForm::SetSeriesCustomAxis(int aSeriesIndex, int aCustomAxisIndex)
{
    TChartSeries* series = Series(aSeriesIndex);
    TChartAxis* axis = FChart->CustomAxis(aCustomAxisIndex);
    if (!series || !axis || !series->SetAxes(series->HorizontalAxis(), axis))
        return false;
    series->SetTag(aCustomAxisIndex);
    return true;
}

void TBaseListMapWForm::SetSeriesPointerVisible(int aSeriesIndex, bool aVisible)
{
    if (TChartSeries* series = Series(aSeriesIndex); series && series->IsLine())
        series->SetPointerVisible(aVisible);
}

void TBaseListMapWForm::SetSeriesActive(int aSeriesIndex, bool aActive, QMenu*)
{
    TChartSeries* series = Series(aSeriesIndex);
    if (!series)
        return;
    series->SetActive(aActive);
    if (QAction* item = SeriesMenuItem(aSeriesIndex))
        item->setChecked(aActive);
}

bool TBaseListMapWForm::IsSeriesActive(int aSeriesIndex) const
{
    TChartSeries* series = Series(aSeriesIndex);
    return series && series->Active();
}

// The bounds-checked way to a series: null for an index outside the chart. The methods that take
// an index from outside use it and do nothing on null.
TChartSeries* TBaseListMapWForm::Series(int aIndex) const
{
    return aIndex >= 0 && aIndex < FChart->SeriesCount() ? FChart->Series(aIndex) : nullptr;
}

// Makes room beside the chart for the vertical axes in use, places them and hides the rest. It
// works only when the number of active series differs from the last run; after a change that keeps
// this number, such as a new margin or axis, FExtraSeriesAktNum must be set to -1 first.
void TBaseListMapWForm::ArrangeExtraAxes()
{
    const int count = FChart->SeriesCount();
    if (count <= 2)
        return;
    int active = 0;
    for (int i = 0; i < count; ++i) {
        TChartSeries* s = FChart->Series(i);
        if (!s->Active())
            continue;
        ++active;
    }
    if (active == FExtraSeriesAktNum)
        return;
    FExtraSeriesAktNum = active;
    // An axis shared by several series is entered once, so the sizes of these lists are the
    // numbers of axes that need room on each side.
    std::vector<TChartAxis*> usedLeft, usedRight;
    for (int i = 2; i < count; ++i) {
        TChartSeries* s = FChart->Series(i);
        TChartAxis* axis = s->VerticalAxis();
        if (!s->Active() || !axis || !axis->IsCustom())
            continue;
        auto& used = axis->OtherSide() ? usedRight : usedLeft;
        if (std::find(used.begin(), used.end(), axis) == used.end())
            used.push_back(axis);
    }
    // Each axis in use takes 55 pixels on its side: a left margin of 10 with two axes there
    // becomes 10 + 2 * 55 = 120. The top and bottom margins are passed back unchanged.
    FChart->SetMargins(FLeftManginInPixel + 55 * int(usedLeft.size()), FChart->MarginTop(),
                       FRightManginInPixel + 55 * int(usedRight.size()), FChart->MarginBottom());
    int chartLeft = 0, chartRight = 0;
    for (int i = 0; i < FChart->CustomAxisCount(); ++i)
        if (!FChart->CustomAxis(i)->Horizontal())
            (FChart->CustomAxis(i)->OtherSide() ? chartRight : chartLeft)++;
    int placedLeft = 0, placedRight = 0;
    for (int i = 0; i < count; ++i) {
        TChartSeries* s = FChart->Series(i);
        TChartAxis* axis = s->VerticalAxis();
        if (!s->Active() || !axis || !axis->IsCustom() || axis->Horizontal())
            continue;
        const bool right = axis->OtherSide();
        int& placed = right ? placedRight : placedLeft;
        const int used = int(right ? usedRight.size() : usedLeft.size());
        if (placed >= used)
            continue;
        const int onSide = right ? chartRight : chartLeft;
        const int entry = used < onSide ? placed : axis->Index();
        const int poz = entry >= 0 && entry < MaxExtraAxes ? FExtraAxisPozVekt[size_t(entry)].Poz : 0;
        // The chart layer measures an axis position from the plotting area, where the side offsets are already
        // taken by the margins, so the registered position is the axis's own.
        axis->SetPositionPixels(poz);
        ++placed;
    }
    // Visibility is decided over all series, not just those from index 2 on. An axis disappears
    // with the last active series drawn on it, whatever was asked for when it was added; the
    // marker axes are left to MarkerAxesFollowTheirMarkers.
    for (int i = 0; i < FChart->CustomAxisCount(); ++i) {
        TChartAxis* axis = FChart->CustomAxis(i);
        if (axis->Horizontal())
            continue;
        bool drawn = false;
        for (int k = 0; k < count && !drawn; ++k)
            drawn = FChart->Series(k)->Active() && FChart->Series(k)->VerticalAxis() == axis;
        axis->SetVisible(active > 0 && drawn);
    }
    FChart->Invalidate();
}

// Here the noise area is only emptied. The store's link calls this when a parameter changes, since
// an area drawn from the old values would no longer hold.
void TBaseListMapWForm::UpdateNoiseArea()
{
    ClearSeries(siNoise);
}

// The label is in no layout, so it must be fitted to each new text itself. Setting the text does
// not show it; SetCornerInfoVisible does.
void TBaseListMapWForm::SetCornerInfoText(const QString& aText)
{
    FCornerLabel->setText(aText);
    FCornerLabel->adjustSize();
    FCornerLabel->move(8, 8);
}

void TBaseListMapWForm::SetCornerInfoVisible(bool aVisible)
{
    FCornerLabel->setVisible(aVisible);
}

// ---- the series menu

void TBaseListMapWForm::AddSeriesMenuItem(int aSeriesIndex, QMenu* aMenu)
{
    TChartSeries* series = Series(aSeriesIndex);
    // A series that neither the editor nor the legend shows gets no menu item. The noise series is
    // exempt, because SetShowNoiseSeries needs an item it can show and hide.
    if (!series || (!series->ShowInEditor() && !series->ShowInLegend() && aSeriesIndex != siNoise))
        return;
    QMenu* menu = aMenu ? aMenu : FSeriesMenu;
    QAction* item = menu->addAction(series->Title());
    item->setCheckable(true);
    item->setChecked(series->Active());
    item->setData(SeriesMenuTagBase + aSeriesIndex);
    item->setShortcut(SeriesShortCut(aSeriesIndex));
    item->setShortcutContext(Qt::WindowShortcut);
    // Adding the item to the window as well makes its shortcut work while the menu is closed.
    addAction(item);
    if (aSeriesIndex == siNoise) {
        FNoiseSeriesPopupMenuItem = item;
        item->setVisible(FShowNoiseSeries);
    }
    // The index is read from the item at the moment of the click, because DeleteSeries may have
    // renumbered it since; an index captured here could switch the wrong series.
    connect(item, &QAction::triggered, this, [this, item](bool Checked) {
        TChartSeries* s = Series(item->data().toInt() - SeriesMenuTagBase);
        if (!s)
            return;
        s->SetActive(Checked);
        ArrangeExtraAxes();
        FChart->Invalidate();
    });
}

// Looks only in the Series menu. An item that was put into another menu is not found, so callers
// have to expect null.
QAction* TBaseListMapWForm::SeriesMenuItem(int aSeriesIndex) const
{
    for (QAction* item : FSeriesMenu->actions())
        if (item->data().isValid() && item->data().toInt() == SeriesMenuTagBase + aSeriesIndex)
            return item;
    return nullptr;
}

void TBaseListMapWForm::RefreshSeriesMenuChecks()
{
    FSeriesMenu->setEnabled(FChart->SeriesCount() > 0);
    for (QAction* item : FSeriesMenu->actions())
        if (item->data().isValid())
            if (TChartSeries* s = Series(item->data().toInt() - SeriesMenuTagBase))
                item->setChecked(s->Active());
}

void TBaseListMapWForm::ShowAllSeries(bool aActive)
{
    for (int i = 0; i < FChart->SeriesCount(); ++i) {
        FChart->Series(i)->SetActive(aActive);
        if (QAction* item = SeriesMenuItem(i))
            item->setChecked(aActive);
    }
    ArrangeExtraAxes();
    FChart->Invalidate();
}

// ---- zoom and scroll

void TBaseListMapWForm::ZoomIn()
{
    // The flag is up only during ZoomPercent, whose zoom event leads to ChartZoomed; it tells that
    // method to change the custom axes by a percentage and not by a rectangle.
    FDiagramNagyitasManual = true;
    FDiagramNagyit = true;
    FChart->ZoomPercent(105);
    FDiagramNagyitasManual = false;
    // The focus goes back to the chart after a click on a button, so the keys move the chart from
    // then on.
    FChart->setFocus();
}

void TBaseListMapWForm::ZoomOut()
{
    // Zooming out ends once the axis reaches zero or less, so the view does not keep widening into
    // negative distances.
    if (FChart->BottomAxis()->Minimum() <= 0)
        return;
    FDiagramNagyitasManual = true;
    FDiagramNagyit = false;
    FChart->ZoomPercent(95);
    FDiagramNagyitasManual = false;
    FChart->setFocus();
}

void TBaseListMapWForm::ResetZoom()
{
    FChart->UndoZoom();
    UpdateHorizScrollBar();
    UpdateVertScrollBar();
}

void TBaseListMapWForm::ChartZoomed(const TChartZoomInfo& Info)
{
    UpdateHorizScrollBar();
    UpdateVertScrollBar();
    const bool vertical = FChart->ZoomDirection() != czdHorizontal;
    // Each custom vertical axis is collected once, since an axis shared by two series would
    // otherwise be stretched twice.
    std::vector<TChartAxis*> verticals;
    for (int i = 0; i < FChart->SeriesCount(); ++i) {
        TChartAxis* axis = FChart->Series(i)->VerticalAxis();
        if (axis && axis->IsCustom() && std::find(verticals.begin(), verticals.end(), axis) == verticals.end())
            verticals.push_back(axis);
    }
    if (FDiagramNagyitasManual || Info.FromPercent) {
        // A zoom by percentage narrows the range by 5 percent or widens it by as much. This
        // touches the custom axes only when the zoom direction includes the vertical, which the
        // constructor's horizontal setting does not.
        const double fraction = Info.ZoomIn ? -0.05 : 0.05;
        if (vertical)
            for (TChartAxis* axis : verticals)
                axis->GrowRange(fraction);
    } else if (vertical) {
        // Pixels count downwards, so the bottom edge of the rectangle gives the smallest value and
        // the top edge the largest.
        for (TChartAxis* axis : verticals)
            axis->SetMinMax(axis->PixelToValue(Info.Rect.bottom()), axis->PixelToValue(Info.Rect.top()));
    }
    FollowBottomAxis();
}

// Changing an axis can raise the chart's range event, which calls this method again; the flag ends
// that circle. An axis already on the right range is not set again.
void TBaseListMapWForm::FollowBottomAxis()
{
    if (FFollowingBottom)
        return;
    FFollowingBottom = true;
    const TChartAxis* bottom = FChart->BottomAxis();
    for (TChartAxis* axis : {FBottom2Axes, FBottom3Axes})
        if (axis && (axis->Minimum() != bottom->Minimum() || axis->Maximum() != bottom->Maximum()))
            axis->SetMinMax(bottom->Minimum(), bottom->Maximum());
    FFollowingBottom = false;
}

// Moves the bar to match the axis. While it does so FDiagramScrollBarChanging is up, or setValue
// would reach ScrollBarMoved and shift the axis in turn. With a fully automatic axis the whole
// range is in view, so the bar is disabled.
void TBaseListMapWForm::UpdateHorizScrollBar()
{
    TChartSeries* echo = Series(siEchoMap);
    FDiagramScrollBarChanging = true;
    TChartAxis* bottom = FChart->BottomAxis();
    const bool automatic = bottom->Automatic() && bottom->AutomaticMinimum() && bottom->AutomaticMaximum();
    if (automatic || !echo || echo->Count() == 0 || !echo->HasExtent()) {
        FHorizScrollBar->setEnabled(false);
    } else {
        FHorizScrollBar->setEnabled(true);
        const int position = ChartScrollPositionOf(bottom->Minimum(), echo->MinX(), echo->MaxX());
        // A negative answer means that no position could be worked out, and the bar stays where it
        // was.
        if (position >= 0)
            FHorizScrollBar->setValue(position);
    }
    FDiagramScrollBarChanging = false;
}

// The opposite of UpdateHorizScrollBar: a position chosen by the user moves the axis within the
// extent of the echo series. The width of the visible range is passed along, so scrolling does not
// change the zoom.
void TBaseListMapWForm::ScrollBarMoved(int Position)
{
    if (FDiagramScrollBarChanging)
        return;
    TChartSeries* echo = Series(siEchoMap);
    if (!echo || !echo->HasExtent())
        return;
    TChartAxis* bottom = FChart->BottomAxis();
    double min = 0, max = 0;
    if (!ChartScrollRangeOf(Position, echo->MinX(), echo->MaxX(), bottom->Maximum() - bottom->Minimum(), true, min,
                            max))
        return;
    bottom->SetMinMax(min, max);
    for (TChartAxis* axis : {FBottom2Axes, FBottom3Axes})
        if (axis)
            axis->SetMinMax(min, max);
    FChart->Invalidate();
}

// Does for the amplitudes what UpdateHorizScrollBar does for the distances. Both bars share one
// guard flag, which is enough because neither method calls the other while it is up.
void TBaseListMapWForm::UpdateVertScrollBar()
{
    TChartSeries* echo = Series(siEchoMap);
    FDiagramScrollBarChanging = true;
    TChartAxis* left = FChart->LeftAxis();
    const bool automatic = left->Automatic() && left->AutomaticMinimum() && left->AutomaticMaximum();
    if (automatic || !echo || echo->Count() == 0 || !echo->HasExtent()) {
        FVertScrollBar->setEnabled(false);
    } else {
        FVertScrollBar->setEnabled(true);
        const int position = ChartScrollPositionOf(left->Minimum(), echo->MinY(), echo->MaxY());
        if (position >= 0)
            FVertScrollBar->setValue(std::clamp(position, 0, 100));
    }
    FDiagramScrollBarChanging = false;
}

void TBaseListMapWForm::VertScrollBarMoved(int Position)
{
    if (FDiagramScrollBarChanging)
        return;
    TChartSeries* echo = Series(siEchoMap);
    if (!echo || !echo->HasExtent())
        return;
    // The visible span is kept; the position places its lower end within the data, as the bar reads it back.
    TChartAxis* left = FChart->LeftAxis();
    double min = 0, max = 0;
    if (!ChartScrollRangeOf(Position, echo->MinY(), echo->MaxY(), left->Maximum() - left->Minimum(), true, min, max))
        return;
    left->SetMinMax(min, max);
    FChart->Invalidate();
}

// The button holds the state. If it differs from the wish, only the button is changed, and its
// toggled signal calls this again with the two equal; the rest then runs once, whether the change
// came from code or from a click.
void TBaseListMapWForm::SetAutoScrollHoriz(bool aDown)
{
    if (FAutoScrollHorizButton->isChecked() != aDown) {
        FAutoScrollHorizButton->setChecked(aDown); // comes back here through the button
        return;
    }
    // A pressed but disabled button does not count as auto scroll being on.
    FAutoScrollHorizOn = aDown && FAutoScrollHorizButton->isEnabled();
    if (aDown)
        return;
    // Releasing the button returns the axis to fitting the data. The ranges are worked out right
    // away, so that UpdateHorizScrollBar already sees the automatic axis and disables the bar.
    TChartAxis* bottom = FChart->BottomAxis();
    bottom->SetAutomatic(true);
    bottom->SetAutomaticMinimum(true);
    bottom->SetAutomaticMaximum(true);
    FChart->AdjustAutoRanges();
    FChart->Invalidate();
    UpdateHorizScrollBar();
}

void TBaseListMapWForm::SetAutoScrollVert(bool aDown)
{
    if (FAutoScrollVertButton->isChecked() != aDown) {
        FAutoScrollVertButton->setChecked(aDown);
        return;
    }
    FAutoScrollVertOn = aDown && FAutoScrollVertButton->isEnabled();
    if (aDown)
        return;
    TChartAxis* left = FChart->LeftAxis();
    left->SetAutomatic(true);
    left->SetAutomaticMinimum(true);
    left->SetAutomaticMaximum(true);
    FChart->AdjustAutoRanges();
    FChart->Invalidate();
    UpdateVertScrollBar();
}

void TBaseListMapWForm::AutoAlignHorizontalAxis()
{
    TChartAxis* bottom = FChart->BottomAxis();
    // Taken before the two ends are switched to automatic, as it decides whether they are switched
    // back after the fitting.
    const bool wasAutomatic = bottom->Automatic();
    bottom->SetAutomaticMinimum(true);
    bottom->SetAutomaticMaximum(true);
    if (!wasAutomatic) {
        // Fitted to the data once, then fixed there again.
        FChart->AdjustAutoRanges();
        bottom->SetAutomaticMinimum(false);
        bottom->SetAutomaticMaximum(false);
    }
    FChart->Invalidate();
    UpdateHorizScrollBar();
}

// ---- the cross-hair

void TBaseListMapWForm::SetCursorOn(bool Value)
{
    if (Value == FCursorOn)
        return;
    FCursorOn = Value;
    // Clears the last position, so switching on shows no lines at an old place; they appear with
    // the first mouse move.
    FOldX = FOldY = -1;
    // The chart's parts report every move, not only those with a button down.
    for (QWidget* w : FChart->findChildren<QWidget*>()) {
        if (w == FCrossHairOverlay)
            continue;
        w->setMouseTracking(Value);
        // The filter is not removed when the cross-hair goes off, because eventFilter checks
        // FCursorOn itself. Installing it again on the next switch-on does no harm, since Qt keeps
        // an object only once in the list of filters.
        if (Value)
            w->installEventFilter(this);
    }
    FCrossHairOverlay->setGeometry(FChart->rect());
    FCrossHairOverlay->setVisible(Value);
    FCrossHairOverlay->raise();
    FCrossHairOverlay->update();
}

void TBaseListMapWForm::SetCrossHairColor(TColor Value)
{
    FCrossHairColor = Value;
    FCrossHairOverlay->update();
}

void TBaseListMapWForm::SetCrossHairStyle(TPenStyle Value)
{
    FCrossHairStyle = Value;
    FCrossHairOverlay->update();
}

// Takes a position in chart pixels. A point outside the plotting area, such as the (-1, -1) sent
// when the mouse leaves, is stored as -1, and the overlay then draws nothing.
void TBaseListMapWForm::CrossHairMoveTo(const QPoint& aChartPixel)
{
    if (!FCursorOn)
        return;
    const QRect area = FChart->PlotArea();
    // The old lines go; new ones only inside the plotting area.
    if (area.contains(aChartPixel)) {
        FOldX = aChartPixel.x();
        FOldY = aChartPixel.y();
    } else {
        FOldX = FOldY = -1;
    }
    FCrossHairOverlay->update();
}

void TBaseListMapWForm::PlaceChartLabels()
{
    // The messages on the chart keep their place when the chart changes its size.
    // A message wider than the chart goes on more lines within it.
    if (!FNoEchoSignalLabel->isHidden()) {
        // Wrapping is switched off first, so that the size hint gives the width of the unbroken
        // text. A message of 400 pixels on a chart 300 wide gets min(400, max(100, 292)) = 292
        // pixels, is wrapped, and stands 4 pixels from the left edge.
        FNoEchoSignalLabel->setWordWrap(false);
        const int oneLine = FNoEchoSignalLabel->sizeHint().width();
        const int width = std::min(oneLine, std::max(100, FChart->width() - 8));
        FNoEchoSignalLabel->setWordWrap(width < oneLine);
        const int height = width < oneLine ? FNoEchoSignalLabel->heightForWidth(width)
                                           : FNoEchoSignalLabel->sizeHint().height();
        FNoEchoSignalLabel->setGeometry(std::max(0, (FChart->width() - width) / 2),
                                        std::max(0, (FChart->height() - height) / 2), width, height);
    }
    if (!FTHInvalidLabel->isHidden()) {
        // The width must be fixed before adjustSize, which then finds the height the wrapped text
        // needs: a chart 500 wide gives 460, and 200 is the least.
        FTHInvalidLabel->setFixedWidth(std::max(200, FChart->width() - 40));
        FTHInvalidLabel->adjustSize();
    }
}

void TBaseListMapWForm::FitSidePanels()
{
    // A side panel that comes into view takes the room it needs; the chart keeps the rest.
    const auto need = [](QWidget* aPanel) {
        // A hidden panel needs no room. isHidden looks at the panel's own setting, so the answer
        // is right before the window is shown as well.
        return aPanel->isHidden() ? 0 : std::max(aPanel->minimumWidth(), aPanel->minimumSizeHint().width());
    };
    const int left = need(FLeftPanel);
    const int right = need(FRightPanel);
    // The chart keeps room beside them: a window too narrow for both grows, as far as the screen lets it.
    constexpr int ChartRoom = 400;
    // With 250 pixels on the left and 300 on the right this is 250 + 300 + 400 + 20 = 970, so a
    // window 884 wide grows to 970, or to the width of the screen if that is less. The window is
    // never made narrower, and a maximised or full-screen one is left alone.
    const int wanted = left + right + ChartRoom + 20;
    if (left + right > 0 && width() < wanted && !isMaximized() && !isFullScreen()) {
        const QScreen* screen = this->screen();
        const int room = screen ? screen->availableGeometry().width() : wanted;
        if (std::min(wanted, room) > width())
            resize(std::min(wanted, room), height());
    }
    // After a resize the splitter may still have its old width until the layout has run. The
    // window's width less the layout's margins of 2 pixels on each side stands in for it, and the
    // larger of the two is used.
    const int total = std::max(FSideSplitter->width(), width() - 4);
    FSideSplitter->setSizes({left, std::max(total - left - right, 1), right});
}

// Only watches the events and passes them on to the base class, so the chart's own handling of the
// mouse goes on as before.
bool TBaseListMapWForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FChart && Event->type() == QEvent::Resize && FCrossHairOverlay) {
        FCrossHairOverlay->setGeometry(FChart->rect());
        PlaceChartLabels();
    }
    if (FCursorOn) {
        auto* widget = qobject_cast<QWidget*>(Watched);
        if (widget && (widget == FChart || FChart->isAncestorOf(widget))) {
            // The position comes in the coordinates of whichever part of the chart is under the
            // mouse and is mapped to the chart, where the overlay draws.
            if (Event->type() == QEvent::MouseMove)
                CrossHairMoveTo(widget->mapTo(FChart, static_cast<QMouseEvent*>(Event)->position().toPoint()));
            else if (Event->type() == QEvent::Leave)
                CrossHairMoveTo(QPoint(-1, -1));
        }
    }
    return TForm::eventFilter(Watched, Event);
}

// The step is a share of the visible range, so it becomes finer with the zoom: at 20 m in view,
// 0.01 moves by 0.2 m. The other horizontal axes get the same step in distance, not the same
// fraction, so that they stay aligned with the bottom one.
void TBaseListMapWForm::ScrollHorizontal(double Fraction)
{
    TChartAxis* bottom = FChart->BottomAxis();
    const double delta = (bottom->Maximum() - bottom->Minimum()) * Fraction;
    for (TChartAxis* axis : {bottom, FChart->TopAxis(), FBottom2Axes, FBottom3Axes})
        if (axis)
            axis->Scroll(delta);
    UpdateHorizScrollBar();
    FChart->setFocus();
}

// The step comes from the left axis and is applied to the left and right ones; custom vertical
// axes do not move with it. A negative fraction moves the range towards lower amplitudes.
void TBaseListMapWForm::ScrollVertical(double Fraction)
{
    TChartAxis* left = FChart->LeftAxis();
    const double delta = (left->Maximum() - left->Minimum()) * Fraction;
    for (TChartAxis* axis : {left, FChart->RightAxis()})
        axis->Scroll(delta);
    UpdateVertScrollBar();
    FChart->setFocus();
}

// Runs ahead of the focused control, because the constructor turned key preview on. Keys with Alt
// are never used for the chart, and keys this window has no use for go to the base class
// unchanged.
void TBaseListMapWForm::KeyDown(int& Key, TShiftState Shift)
{
    if (Shift & ssAlt) {
        if (Key == Qt::Key_F4)
            Close();
        TForm::KeyDown(Key, Shift);
        return;
    }
    // The window sees the keys before its controls: those typed into a field (a minus sign, the arrows moving in
    // its text) are the field's, not the chart's.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus)
        && (qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus))) {
        TForm::KeyDown(Key, Shift);
        return;
    }
    switch (Key) {
    case Qt::Key_Left:
        ScrollHorizontal(-0.01);
        break;
    case Qt::Key_Right:
        ScrollHorizontal(0.01);
        break;
    case Qt::Key_Up:
        ScrollVertical(-0.01);
        break;
    case Qt::Key_Down:
        ScrollVertical(0.01);
        break;
    case Qt::Key_Plus:
        ZoomIn();
        break;
    case Qt::Key_Minus:
        ZoomOut();
        break;
    default:
        TForm::KeyDown(Key, Shift);
        return;
    }
    // A key of 0 marks it as used, so the focused control does not act on it as well; the paths
    // that return earlier leave the key to others.
    Key = 0;
}

// ---- the look dialog

void TBaseListMapWForm::ShowDiagramSettings()
{
    if (!FDiagramSettingsForm)
        return;
    // The dialog is refreshed only if axes or series have changed since it last read the chart.
    if (FEDiagramChangedStates) {
        FDiagramSettingsForm->RefreshFromChart();
        FEDiagramChangedStates = 0;
    }
    // Changes made in the dialog can affect the series colours, so the selected peak is coloured
    // anew after OK.
    if (FDiagramSettingsForm->ShowModal() == mrOk)
        ColourSelectedPeak();
}

// Paints the selected peak in the colour of the selected-echo series, in the bars and in the
// triangles. It relies on point n of both series being echo n of the list; a peak of -1 or beyond
// the points drawn changes nothing.
void TBaseListMapWForm::ColourSelectedPeak()
{
    if (!FEchoInfoStorageHolder || FEchoInfoStorageHolder->EchoList()->Count() == 0)
        return;
    const int peak = FEchoInfoStorageHolder->EchoList()->SelectedPeakIndex();
    const TColor colour = FChart->Series(siSelectedEchoListBar)->Color();
    for (int index : {int(siEchoListBar), int(siEchoListTriangle)}) {
        TChartSeries* s = Series(index);
        if (s && peak >= 0 && peak < s->Count())
            s->SetPointColor(peak, colour);
    }
}

// ---- panels

void TBaseListMapWForm::SetPossibleUseLeftPanel(bool aValue)
{
    // Withdrawing the permission hides the panel, while giving it only makes the panel's menu
    // entries available; showing it takes a separate call. The other four setters work alike.
    if (!aValue)
        ShowLeftPanel(false);
    FPossibleUse[0] = aValue;
    UpdatePanelActions();
}

void TBaseListMapWForm::SetPossibleUseRightPanel(bool aValue)
{
    if (!aValue)
        ShowRightPanel(false);
    FPossibleUse[1] = aValue;
    UpdatePanelActions();
}

void TBaseListMapWForm::SetPossibleUseBottomPanel(bool aValue)
{
    if (!aValue)
        ShowBottomPanel(false);
    FPossibleUse[2] = aValue;
    UpdatePanelActions();
}

void TBaseListMapWForm::SetPossibleUseButtonPanel(bool aValue)
{
    if (!aValue)
        ShowButtonPanel(false);
    FPossibleUse[3] = aValue;
    UpdatePanelActions();
}

void TBaseListMapWForm::SetPossibleUseTopCPanel(bool aValue)
{
    if (!aValue)
        ShowTopCPanel(false);
    FPossibleUse[4] = aValue;
    UpdatePanelActions();
}

// Any number other than 0 to 3 means the top panel, so callers must keep to 0 to 4.
void TBaseListMapWForm::ShowPanelByIndex(int aPanel, bool aShow)
{
    switch (aPanel) {
    case 0:
        ShowLeftPanel(aShow);
        break;
    case 1:
        ShowRightPanel(aShow);
        break;
    case 2:
        ShowBottomPanel(aShow);
        break;
    case 3:
        ShowButtonPanel(aShow);
        break;
    default:
        ShowTopCPanel(aShow);
        break;
    }
}

// Brings the panel menu in line with the widgets. It is called after each change of a panel or its
// permission, and again when the menu opens.
void TBaseListMapWForm::UpdatePanelActions()
{
    // The all-panels action is the last of the panel entries to be made, so once it exists the
    // arrays used below are filled.
    if (!FAllPanelsAction)
        return;
    QWidget* panels[5] = {FLeftPanel, FRightPanel, FBottomPanel, FButtonPanel, FTopPanel};
    bool all = true;
    for (int p = 0; p < 5; ++p) {
        const bool shown = !panels[p]->isHidden();
        FPanelActions[p]->setVisible(FPossibleUse[p]);
        FPanelActions[p]->setChecked(shown);
        FPanelHideActions[p]->setVisible(FPossibleUse[p]);
        FPanelHideActions[p]->setEnabled(shown);
        FPanelMenus[p]->menuAction()->setVisible(FPossibleUse[p]);
        // Only panels that may be used count, so the common entry is checked even while forbidden
        // ones are hidden.
        if (FPossibleUse[p] && !shown)
            all = false;
    }
    FAllPanelsAction->setChecked(all);
}

// Asking for a panel that may not be used hides it and does not fail. The widths are fitted after
// the visibility is set, because FitSidePanels gives a hidden panel no room.
void TBaseListMapWForm::ShowLeftPanel(bool aShow)
{
    FLeftPanel->setVisible(aShow && FPossibleUse[0]);
    FitSidePanels();
    UpdatePanelActions();
}

void TBaseListMapWForm::ShowRightPanel(bool aShow)
{
    FRightPanel->setVisible(aShow && FPossibleUse[1]);
    FitSidePanels();
    UpdatePanelActions();
}

// This panel lies below the side splitter and takes no width from the chart, so FitSidePanels is
// not needed.
void TBaseListMapWForm::ShowBottomPanel(bool aShow)
{
    FBottomPanel->setVisible(aShow && FPossibleUse[2]);
    UpdatePanelActions();
}

void TBaseListMapWForm::ShowButtonPanel(bool aShow)
{
    FButtonPanel->setVisible(aShow && FPossibleUse[3]);
    UpdatePanelActions();
}

// aForce shows the top panel even without the permission, for this call only. Its menu entries
// stay hidden then, since those go by FPossibleUse alone.
void TBaseListMapWForm::ShowTopCPanel(bool aShow, bool aForce)
{
    FTopPanel->setVisible(aShow && (FPossibleUse[4] || aForce));
    UpdatePanelActions();
}
