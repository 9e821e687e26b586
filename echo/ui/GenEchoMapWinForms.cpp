/*
 * Shows an echo map as bars over distance, together with a noise area and two extra axes whose
 * labels mark configured distances. SetEchoMapHolder binds the data source and registers FLink
 * with it; from then on a cleared refresh flag redraws everything through RefreshDiagram, while
 * changed parameters renew just the noise area, the marker labels and, when not zoomed, the range.
 * The bottom axis leads: the marker axes copy its range and the scroll bar position is computed
 * from its minimum. New readings are requested through the OnRefreshStart and OnAutoRefreshChange
 * callbacks. The holder must be unbound before FLink is freed.
 */
#include "echo/ui/GenEchoMapWinForms.h"

#include "echo/EchomapContainer.h"
#include "foundation/SettingsIniFile.h"
#include "platform/SysUtils.h"
#include "platform/ui/Charts.h"
#include "trends/ui/GenDiagramSettings.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The HART unit code of millimetres: distances without decimals, an axis step of 1.
constexpr Byte UnitCodeMillimetre = 49;

// "Distance [m]" with another unit: the text before the bracket and the new unit in brackets.
QString TitleWithUnit(const QString& Title, const QString& Unit)
{
    // Without a unit the title keeps the one it already shows, instead of getting empty brackets.
    if (Unit.isEmpty())
        return Title;
    const int open = static_cast<int>(Title.indexOf(QLatin1Char('[')));
    if (open < 0)
        return Title + QStringLiteral(" [") + Unit + QLatin1Char(']');
    // A missing closing bracket gives -1, which fails the test below, so the title is rebuilt from
    // its head.
    const int close = static_cast<int>(Title.indexOf(QLatin1Char(']'), open));
    if (close > open && Title.mid(open + 1, close - open - 1) == Unit)
        return Title;
    // Everything from the bracket on is dropped: "Distance [m]" with "ft" leaves "Distance ",
    // loses the trailing space and becomes "Distance [ft]".
    QString head = Title.left(open);
    if (head.endsWith(QLatin1Char(' ')))
        head.chop(1);
    return head + QStringLiteral(" [") + Unit + QLatin1Char(']');
}

} // namespace

// Builds the chart, scroll bar, menu and event link once; the data comes later, with
// SetEchoMapHolder. The chart callbacks are attached after the series and marker axes exist,
// because their handlers use them.
TEchoMapWindowForm::TEchoMapWindowForm(TComponent* AOwner, QWidget* Parent) : TForm(AOwner, Parent)
{
    setObjectName(QStringLiteral("EchoMapWindowForm"));
    SetCaption(tr("Echo map"));
    SetKeyPreview(true);
    SetPosition(poOwnerFormCenter);
    resize(980, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    FChart = new TChart(this);
    FChart->setObjectName(QStringLiteral("EchoMapChart"));
    FChart->SetTitle(tr("Device Echo map"));
    FChart->SetLegendCheckBoxes(false);
    FChart->SetZoomDirection(czdHorizontal);
    FChart->SetWheelZoomEnabled(true);
    FChart->SetPanningEnabled(true);
    TChartAxis* bottom = FChart->BottomAxis();
    // The range is set by hand, in SetDistanceRange and while scrolling. UpdateScrollBar disables
    // the bar for as long as this axis is automatic.
    bottom->SetAutomatic(false);
    bottom->SetAutomaticMinimum(false);
    bottom->SetAutomaticMaximum(false);
    bottom->SetMinMax(0, 1);
    // Up to three decimals, with the zero before the decimal sign ("0.2", not ".2"), as every distance axis.
    bottom->SetLabelsFormat(QStringLiteral("0.###"));
    bottom->SetIncrement(0.001);
    bottom->SetTitle(tr("Distance [m]"));
    FChart->LeftAxis()->SetTitle(tr("Amplitude [dB]"));
    FChart->TopAxis()->SetVisible(false);
    FChart->RightAxis()->SetVisible(false);

    // Series are later fetched by position through TSeriesIndex, so the order of these AddSeries
    // calls must stay in step with that enumeration.
    TChartSeries* echo = FChart->AddSeries(cskBar);
    echo->SetName(QStringLiteral("Echo"));
    echo->SetTitle(tr("Echo"));
    echo->SetColor(clBlue);
    echo->SetMarksVisible(true);
    // RefreshDiagram adds no points here; it takes this series' colour for the peak's bar in the
    // echo series.
    TChartSeries* selected = FChart->AddSeries(cskBar);
    selected->SetName(QStringLiteral("Selected Echo"));
    selected->SetTitle(tr("Selected Echo"));
    selected->SetColor(clRed);
    selected->SetTag(-100);
    // The shape is spanned by two corner points, which RefreshNoiseArea supplies.
    TChartSeries* noise = FChart->AddSeries(cskShape);
    noise->SetName(QStringLiteral("Noise"));
    noise->SetTitle(tr("Noise"));
    noise->SetShowInLegend(false);
    noise->SetColor(clGray);
    noise->SetBrushColor(clSilver);
    noise->SetTransparency(60);
    TChartSeries* threshold = FChart->AddSeries(cskLine);
    threshold->SetName(QStringLiteral("Threshold"));
    threshold->SetTitle(tr("Threshold"));
    threshold->SetStairs(true);
    threshold->SetPointerVisible(false);
    threshold->SetColor(clGreen);

    // The two marker axes stand above the plotting area, over the distances they label.
    for (int i = 0; i < 2; ++i) {
        TChartAxis* axis = FChart->AddCustomAxis(true, true, QStringLiteral("MarkerAxis%1").arg(i + 1));
        axis->SetAutomatic(false);
        axis->SetAutomaticMinimum(false);
        axis->SetAutomaticMaximum(false);
        axis->SetMinMax(0, 1);
        axis->SetLabelsFormat(bottom->LabelsFormat());
        axis->SetGridVisible(true);
        axis->SetGridPen(i == 0 ? clMaroon : clGreen, 1, psDash);
        axis->SetLabelsBold(true);
        // Label and grid line share a colour, so a marker's text can be matched to its line.
        axis->SetLabelsColor(axis->GridColor());
    }
    layout->addWidget(FChart, 1);

    FScrollBar = new QScrollBar(Qt::Horizontal, this);
    FScrollBar->setObjectName(QStringLiteral("EchoMapScrollBar"));
    // The position is a percentage of the distance span covered by the echoes, not a distance.
    FScrollBar->setRange(0, 100);
    FScrollBar->setEnabled(false);
    layout->addWidget(FScrollBar);
    connect(FScrollBar, &QScrollBar::valueChanged, this, [this](int Position) { ScrollBarChanged(Position); });

    FMenu = new QMenu(this);
    FMenu->setObjectName(QStringLiteral("EchoMapPopupMenu"));
    FActionRefresh = FMenu->addAction(tr("Refresh"), this, [this] { RefreshExecute(); });
    FActionRefresh->setObjectName(QStringLiteral("Action_Refresh"));
    FActionRefresh->setEnabled(false);
    FActionAutoRefresh = FMenu->addAction(tr("Auto Refresh On"));
    FActionAutoRefresh->setObjectName(QStringLiteral("Action_AutoRefreshOn"));
    FActionAutoRefresh->setCheckable(true);
    FActionAutoRefresh->setEnabled(false);
    // Only the user's choice asks the owner; the owner's own state comes back through SetAutoRefreshChecked.
    connect(FActionAutoRefresh, &QAction::triggered, this, [this](bool On) {
        if (OnAutoRefreshChange)
            OnAutoRefreshChange(this, On);
    });
    FActionClear = FMenu->addAction(tr("Clear Diagram"), this, [this] { ClearDiagram(); });
    FActionClear->setObjectName(QStringLiteral("Action_ClearDiagram"));
    QMenu* zoom = FMenu->addMenu(tr("Zoom"));
    QAction* zoomIn = zoom->addAction(tr("Zoom +"), this, [this] { ZoomIn(); });
    zoomIn->setObjectName(QStringLiteral("Action_ZoomIn"));
    zoomIn->setShortcut(Qt::Key_PageUp);
    QAction* zoomOut = zoom->addAction(tr("Zoom -"), this, [this] { ZoomOut(); });
    zoomOut->setObjectName(QStringLiteral("Action_ZoomOut"));
    zoomOut->setShortcut(Qt::Key_PageDown);
    QAction* reset = zoom->addAction(tr("Reset Zoom"), this, [this] { ResetZoom(); });
    reset->setObjectName(QStringLiteral("Action_ResetZoom"));
    reset->setShortcut(Qt::Key_Home);
    // The actions are added to the window as well as to the submenu, so that their shortcuts work
    // while the menu is closed.
    for (QAction* action : {zoomIn, zoomOut, reset}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    QMenu* cursor = FMenu->addMenu(tr("Cursor Menu"));
    for (const QString& text : {tr("Vertical Marker1"), tr("Vertical Marker2"), tr("Horizontal Marker1"),
                                tr("Horizontal Marker2")})
        cursor->addAction(text);
    cursor->menuAction()->setVisible(false);
    cursor->menuAction()->setEnabled(false);
    FMenu->addAction(tr("Diagram settings"), this, [this] { DiagramSettings(); });
    // With this policy the chart emits a signal instead of handling the menu itself. The position
    // arrives in chart coordinates and has to be mapped to the screen for the popup.
    FChart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FChart, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { FMenu->popup(FChart->mapToGlobal(At)); });

    FChart->OnZoom = [this](TChart*, const TChartZoomInfo& Info) { ChartZoomed(Info); };
    // The marker axes label distances of the bottom axis: whatever moves it, they stand over the same range.
    FChart->OnRangeChanged = [this](TChart*) { FollowBottomAxis(); };
    FChart->OnUndoZoom = [this](TChart*) { UpdateScrollBar(); };
    FChart->OnScroll = [this](TChart*) { UpdateScrollBar(); };

    // Created without an owner, so BeforeDestruction has to free it.
    FLink = Create<TEchomapEventsLink>(nullptr);
    FLink->OnClearRefreshFlag = [this](TObject*) { RefreshDiagram(); };
    FLink->OnParamInfoChanged = [this](TObject*, int) {
        if (FEchoMapHolder && FEchoMapHolder->TableSize() > 0) {
            RefreshNoiseArea();
            RefreshMarkerLabels();
            // The overlay values come after the pairs: the range takes in their markers, unless the user zoomed.
            if (!FChart->Zoomed())
                SetDistanceRange();
        }
    };

    FSettingsForm = Create<TEchoMapDiagramSettingsForm>(this, nullptr);
    FSettingsForm->SetSaveLoadSettingsEnabled(!SettingsIniFileName.isEmpty());
    FSettingsForm->SetSaveLoadSettingsFileName(SettingsIniFileName);
    FSettingsForm->SetSaveLoadSettingsSectionName(QStringLiteral("EchoMapDiagram"));
    FSettingsForm->SetChart(FChart);
}

TEchoMapWindowForm::~TEchoMapWindowForm() = default;

// The order matters: the holder must let go of the link while it still exists, and only then may
// the link be freed.
void TEchoMapWindowForm::BeforeDestruction()
{
    UnbindHolder();
    Free(FLink);
    FLink = nullptr;
    TForm::BeforeDestruction();
}

// Takes back both registrations made by SetEchoMapHolder. Does nothing when no holder is bound,
// and leaves the drawn series as they are.
void TEchoMapWindowForm::UnbindHolder()
{
    if (!FEchoMapHolder)
        return;
    FEchoMapHolder->UnRegisterLink(FLink);
    FEchoMapHolder->RemoveFreeNotification(this);
    FEchoMapHolder = nullptr;
}

void TEchoMapWindowForm::Notification(TComponent* AComponent, TOperation Operation)
{
    TForm::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FEchoMapHolder) {
        // The holder is already being destroyed. Clearing the pointer first makes UnbindHolder
        // return at once, so the call below touches no holder and just empties the chart.
        FEchoMapHolder = nullptr;
        SetEchoMapHolder(nullptr);
    }
}

TChartSeries* TEchoMapWindowForm::Series(TSeriesIndex Index) const
{
    return FChart->Series(Index);
}

// Gives null when the chart has no custom axis at this index; the callers test for that.
TChartAxis* TEchoMapWindowForm::MarkerAxis(int Index) const
{
    return Index < FChart->CustomAxisCount() ? FChart->CustomAxis(Index) : nullptr;
}

void TEchoMapWindowForm::SetEchoMapHolder(TEchoMapHolder* Value)
{
    // Binding the same holder again would register the link twice. Null is let through even when
    // nothing is bound, because Notification relies on it to empty the chart.
    if (Value == FEchoMapHolder && Value)
        return;
    UnbindHolder();
    if (!Value) {
        // Series beyond the built-in ones are removed from the end, so the indexes of the fixed
        // series do not shift.
        while (FChart->SeriesCount() > siCount)
            FChart->DeleteSeries(FChart->SeriesCount() - 1);
        for (int i = 0; i < FChart->SeriesCount(); ++i)
            FChart->Series(i)->Clear();
        return;
    }
    // The pointer has to be set before RefreshDiagram, which reads the pairs through it.
    FEchoMapHolder = Value;
    Value->FreeNotification(this);
    Value->RegisterLink(FLink);
    RefreshDiagram();
}

// Rebuilds the echo bars from the holder, then the noise area, range, marker labels and scroll
// bar. Without a holder it leaves the chart untouched.
void TEchoMapWindowForm::RefreshDiagram()
{
    TEchoMapHolder* holder = FEchoMapHolder;
    if (!holder)
        return;
    TChartSeries* echo = Series(siEcho);
    echo->Clear();
    const int count = holder->TableSize();
    TChartAxis* bottom = FChart->BottomAxis();
    // The first pair decides the unit of the whole axis; an empty table keeps the previous title
    // and increment.
    if (count > 0) {
        TEchoMapPairItem* first = holder->GetItem(0);
        bottom->SetTitle(TitleWithUnit(bottom->Title(), first->DistUnitStr()));
        bottom->SetIncrement(first->DistUnitCode() == UnitCodeMillimetre ? 1 : 0.001);
    }
    // Both start at 0, so smallest falls below 0 only if some amplitude is negative.
    double smallest = 0;
    double largest = 0;
    const TColor selectedColor = Series(siSelectedEcho)->Color();
    for (int i = 0; i < count; ++i) {
        TEchoMapPairItem* pair = holder->GetItem(i);
        const bool mm = pair->DistUnitCode() == UnitCodeMillimetre;
        // The carriage return splits the label into lines: 1.234 m at -35.5 dB reads "1.234 m"
        // above "-35.5 dB", while millimetres are shown without decimals.
        QString label = Format(mm ? QStringLiteral("%0.0f %s\r%0.1f %s") : QStringLiteral("%0.3f %s\r%0.1f %s"),
                               {double(pair->DistValue()), pair->DistUnitStr(), double(pair->AmplValue()),
                                pair->AmplUnitStr()});
        const bool peak = pair->IsSelectedPeak();
        if (peak)
            label += QStringLiteral("\r") + tr("Selected peak");
        echo->AddXY(pair->DistValue(), pair->AmplValue(), label);
        if (peak)
            echo->SetPointColor(echo->Count() - 1, selectedColor);
        smallest = std::min(smallest, double(pair->AmplValue()));
        largest = std::max(largest, double(pair->AmplValue()));
    }
    // With negative amplitudes, bars starting at 0 would be longest for the weakest echo. The
    // origin is therefore put 5 % below the smallest value: for -80 it is -84, so even that bar
    // keeps a height of 4. On an inverted left axis the sign is turned, giving 84.
    if (FEchoOffsetingModeOn) {
        if (smallest < 0) {
            const double origin = 1.05 * smallest;
            echo->SetBarsOrigin(FChart->LeftAxis()->Inverted() ? -origin : origin);
        }
    } else {
        echo->SetBarsOrigin(0);
    }
    // A single pair has the same smallest and largest distance, which would leave the scroll bar a
    // span of 0. A second point at distance 0 widens the extent; it lies on the bars' origin and
    // so has no height.
    if (count == 1) {
        const double origin = echo->BarsOrigin();
        if (FEchoOffsetingModeOn && origin != 0)
            echo->AddXY(0, origin, QStringLiteral(" "));
        else
            echo->AddXY(0, 0);
    }
    RefreshNoiseArea();
    // Sets the full range even if the user had zoomed, and must run before UpdateScrollBar, which
    // reads the new minimum.
    SetDistanceRange();
    if (MarkerAxis(0) && MarkerAxis(1))
        RefreshMarkerLabels();
    UpdateScrollBar();
    FChart->Invalidate();
}

void TEchoMapWindowForm::SetRefreshEnabled(bool Value)
{
    FActionRefresh->setEnabled(Value);
}

void TEchoMapWindowForm::SetAutoRefreshEnabled(bool Value)
{
    FActionAutoRefresh->setEnabled(Value);
}

void TEchoMapWindowForm::SetAutoRefreshChecked(bool Value)
{
    // In Qt setChecked emits toggled but not triggered, so reporting the owner's state here does
    // not call OnAutoRefreshChange back.
    FActionAutoRefresh->setChecked(Value);
}

void TEchoMapWindowForm::RefreshExecute()
{
    // The enabled state is tested here too, since this method can be called directly and not just
    // from the menu.
    if (FActionRefresh->isEnabled() && OnRefreshStart)
        OnRefreshStart(this);
}

// Empties the series but keeps the holder bound, so the next cleared refresh flag draws the map
// again. The axis range and marker labels stay.
void TEchoMapWindowForm::ClearDiagram()
{
    for (int i = 0; i < FChart->SeriesCount(); ++i)
        FChart->Series(i)->Clear();
    UpdateScrollBar();
    FChart->Invalidate();
}

// Starts the axis at 0 and ends it at twice the farthest echo, or at 1 if there is none, then
// widens it for the markers. With the farthest echo at 4 the end is 8; a maximum distance of 10
// raises it to 10.5, the extra 5 % keeping the marker off the edge.
void TEchoMapWindowForm::SetDistanceRange()
{
    TChartSeries* echo = Series(siEcho);
    const double maxDistance = echo->HasExtent() ? echo->MaxX() : 0;
    double top = maxDistance > 0 ? 2 * maxDistance : 1;
    // The distances the markers label belong to the picture as well: the measuring range is shown whole.
    if (FEchoMapHolder && FEchoMapHolder->TableSize() > 0) {
        const TEchoMapParametersInfos* infos = FEchoMapHolder->EchoMapParamInfos();
        for (const Single marker : {infos->MaxDistance(), infos->BlockingValue1(), infos->Assigned4mAValue(),
                                    infos->Assigned20mAValue()})
            if (std::isfinite(marker) && marker > 0)
                top = std::max(top, 1.05 * double(marker));
    }
    FChart->BottomAxis()->SetMinMax(0, top);
    for (int i = 0; i < 2; ++i)
        if (TChartAxis* axis = MarkerAxis(i))
            axis->SetMinMax(0, top);
}

void TEchoMapWindowForm::RefreshNoiseArea()
{
    TEchoMapHolder* holder = FEchoMapHolder;
    if (!holder || holder->TableSize() == 0)
        return;
    TEchoMapParametersInfos* infos = holder->EchoMapParamInfos();
    TEchoMapPairItem* peak = holder->GetSelectedPeakItem();
    // Written as a negated comparison so that a NaN ratio is refused as well as zero and negative
    // ones.
    if (!(infos->SignalNosieRatio() > 0) || !peak)
        return;
    TChartSeries* noise = Series(siNoise);
    // Cleared before the switch is tested, so that a refresh with the noise area turned off also
    // removes the old one.
    noise->Clear();
    if (!FShowNoiseSeries)
        return;
    // The opposite corners of the area: the origin, and the noise level at the maximum distance.
    // The level is the peak's amplitude less the ratio, so a peak of -30 with a ratio of 20 gives
    // -50.
    noise->AddXY(0, 0);
    noise->AddXY(infos->MaxDistance(), double(peak->AmplValue()) - double(infos->SignalNosieRatio()));
}

// The peak's bar label and the marker labels are translated when they are drawn, so they follow a
// change of language only through a redraw.
void TEchoMapWindowForm::Retranslate()
{
    TForm::Retranslate();
    RefreshDiagram();
}

void TEchoMapWindowForm::RefreshMarkerLabels()
{
    TEchoMapHolder* holder = FEchoMapHolder;
    TChartAxis* first = MarkerAxis(0);
    TChartAxis* second = MarkerAxis(1);
    if (!holder || holder->TableSize() == 0 || !first || !second)
        return;
    // Labels are added, not replaced, so without clearing each refresh would pile up another set.
    first->ClearCustomLabels();
    second->ClearCustomLabels();
    const TEchoMapParametersInfos* infos = holder->EchoMapParamInfos();
    // The parameter number is padded to two digits: number 5 with 10 m gives "P05=10.000m".
    first->AddCustomLabel(infos->MaxDistance(),
                          Format(tr("Max. Distance (P%0.2d=%0.3f%s)"),
                                 {Integer(infos->ParamID_MaxDistance), double(infos->MaxDistance()), infos->DistanceUnit()}));
    first->AddCustomLabel(infos->BlockingValue1(),
                          Format(tr("Dead zone\r(Close-end blocking, Min. Distance, P%0.2d=%0.3f%s)"),
                                 {Integer(infos->ParamID_BlockingValue1), double(infos->BlockingValue1()),
                                  infos->DistanceUnit()}));
    second->AddCustomLabel(infos->Assigned4mAValue(),
                           Format(tr("Assignment of 4 mA (P%0.2d=%0.3f%s)"),
                                  {Integer(infos->ParamID_Assigned4mAValue), double(infos->Assigned4mAValue()),
                                   infos->Assigned4And20mAValueUnit()}));
    second->AddCustomLabel(infos->Assigned20mAValue(),
                           Format(tr("Assignment of 20 mA (P%0.2d=%0.3f%s)"),
                                  {Integer(infos->ParamID_Assigned20mAValue), double(infos->Assigned20mAValue()),
                                   infos->Assigned4And20mAValueUnit()}));
    for (TChartAxis* axis : {first, second}) {
        axis->SetLabelsBold(true);
        // Reads the grid colour anew, so the labels still match their lines if it was changed
        // after construction.
        axis->SetLabelsColor(axis->GridColor());
    }
}

// ---------------------------------------------------------------------------------------------------------
// Zoom and scroll

void TEchoMapWindowForm::ZoomIn()
{
    FZoomStep = true;
    FZoomIn = true;
    FChart->ZoomPercent(105);
    FChart->setFocus();
    FZoomStep = false;
    FZoomIn = false;
}

void TEchoMapWindowForm::ZoomOut()
{
    // The bottom axis never zooms out past the distance 0.
    if (!(FChart->BottomAxis()->Minimum() > 0))
        return;
    FZoomStep = true;
    FZoomIn = false;
    FChart->ZoomPercent(95);
    FChart->setFocus();
    FZoomStep = false;
}

void TEchoMapWindowForm::ResetZoom()
{
    FChart->UndoZoom();
    FChart->setFocus();
}

// The zoom details are not needed, as both steps read the resulting range from the bottom axis.
void TEchoMapWindowForm::ChartZoomed(const TChartZoomInfo&)
{
    FollowBottomAxis();
    UpdateScrollBar();
}

void TEchoMapWindowForm::FollowBottomAxis()
{
    // Setting a marker axis may itself raise the chart's range event, whose handler is this
    // method; the flag stops that recursion.
    if (FFollowingBottom)
        return;
    FFollowingBottom = true;
    const TChartAxis* bottom = FChart->BottomAxis();
    for (int i = 0; i < 2; ++i)
        if (TChartAxis* axis = MarkerAxis(i);
            axis && (axis->Minimum() != bottom->Minimum() || axis->Maximum() != bottom->Maximum()))
            axis->SetMinMax(bottom->Minimum(), bottom->Maximum());
    FFollowingBottom = false;
}

void TEchoMapWindowForm::ScrollBy(double Offset)
{
    FChart->BottomAxis()->Scroll(Offset);
    FChart->TopAxis()->Scroll(Offset);
    for (int i = 0; i < 2; ++i)
        if (TChartAxis* axis = MarkerAxis(i))
            axis->Scroll(Offset);
    UpdateScrollBar();
    FChart->setFocus();
}

void TEchoMapWindowForm::UpdateScrollBar()
{
    // A hidden bar is skipped, which includes the time before the window is first shown.
    if (FScrollBarUpdating || !FScrollBar->isVisible())
        return;
    // setValue emits valueChanged at once. Without the flag ScrollBarChanged would answer by
    // moving the axis to the whole-percent position, shifting the picture slightly.
    FScrollBarUpdating = true;
    TChartSeries* echo = Series(siEcho);
    TChartAxis* bottom = FChart->BottomAxis();
    if (bottom->Automatic() || echo->Count() == 0 || !echo->HasExtent()) {
        FScrollBar->setEnabled(false);
    } else {
        FScrollBar->setEnabled(true);
        const int position = ChartScrollPositionOf(bottom->Minimum(), echo->MinX(), echo->MaxX());
        // A negative position leaves the thumb where it is.
        if (position >= 0)
            FScrollBar->setValue(position);
    }
    FScrollBarUpdating = false;
}

void TEchoMapWindowForm::ScrollBarChanged(int Position)
{
    if (FScrollBarUpdating)
        return;
    TChartSeries* echo = Series(siEcho);
    if (!echo->HasExtent())
        return;
    const double span = echo->MaxX() - echo->MinX();
    // Position 0 puts the left edge on the nearest echo and 100 on the farthest. With echoes from
    // 2 to 12, position 30 gives 12 - 70 * 10 / 100 = 5.
    const double newMin = echo->MaxX() - (100 - Position) * span / 100;
    TChartAxis* bottom = FChart->BottomAxis();
    // The visible width is kept, so scrolling does not change the zoom: 0 to 4 moved to 5 becomes
    // 5 to 9.
    bottom->SetMinMax(newMin, newMin + (bottom->Maximum() - bottom->Minimum()));
    for (int i = 0; i < 2; ++i)
        if (TChartAxis* axis = MarkerAxis(i))
            axis->SetMinMax(newMin, newMin + (axis->Maximum() - axis->Minimum()));
}

void TEchoMapWindowForm::DiagramSettings()
{
    // The dialog runs first and the holder is tested afterwards, as it may have been unbound or
    // emptied while the dialog was open.
    if (FSettingsForm->ShowModal() != mrOk || !FEchoMapHolder || FEchoMapHolder->TableSize() == 0)
        return;
    // The selected peak takes the colour the dialog gave the "Selected Echo" series.
    TChartSeries* echo = Series(siEcho);
    const int peak = FEchoMapHolder->GetSelectedPeakIndex();
    // The chart can hold fewer points than the table, for example none after ClearDiagram, so the
    // index is checked against the series too.
    if (peak >= 0 && peak < echo->Count())
        echo->SetPointColor(peak, Series(siSelectedEcho)->Color());
}

// Arrow keys scroll and plus or minus zoom, unless Alt is held. Setting Key to 0 marks the key as
// used; all others go on to the base class.
void TEchoMapWindowForm::KeyDown(int& Key, TShiftState Shift)
{
    if (!(Shift & ssAlt)) {
        TChartAxis* bottom = FChart->BottomAxis();
        // One step is a hundredth of the visible width, so it gets finer as the user zooms in:
        // 0.105 for a range of 0 to 10.5.
        const double step = (bottom->Maximum() - bottom->Minimum()) / 100;
        switch (Key) {
        case Qt::Key_Left:
            ScrollBy(-step);
            Key = 0;
            return;
        case Qt::Key_Right:
            ScrollBy(step);
            Key = 0;
            return;
        case Qt::Key_Plus:
            ZoomIn();
            Key = 0;
            return;
        case Qt::Key_Minus:
            ZoomOut();
            Key = 0;
            return;
        default: break;
        }
    }
    TForm::KeyDown(Key, Shift);
}
