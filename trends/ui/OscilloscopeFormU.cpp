#include "trends/ui/OscilloscopeFormU.h"

#include "controls/ParamListBoundControls.h"
#include "drivers/HARTQelTM450.h"
#include "drivers/OscDataHolder.h"
#include "foundation/SettingsIniFile.h"
#include "parameters/parametercontener.h"
#include "platform/ui/Charts.h"
#include "platform/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/UITimers.h"
#include "trends/ui/GenDiagramSettings.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QScopeGuard>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

int OscXOffsetCount(double aOffsetOfMeasure, int aRefPozInWindow, double aDistance2Point)
{
    if (aDistance2Point == 0 || !std::isfinite(aDistance2Point) || !std::isfinite(aOffsetOfMeasure))
        return 0;
    const double first = std::trunc(aOffsetOfMeasure / aDistance2Point);
    if (std::fabs(first) > 1e9)
        return 0;
    return int(first) + int(std::trunc((aRefPozInWindow - 27) / 4.0));
}

double OscSampleVolts(int aSample)
{
    return aSample * 5.0 / 512.0;
}

std::vector<QPointF> ThresholdCurve(const TThresholdCurveInput& aIn)
{
    std::vector<QPointF> points;
    const double values[] = {aIn.XMin,           aIn.XMax,          aIn.Increment,
                             aIn.ThresholdValue, aIn.ThresholdStep, aIn.ThresholdDistance};
    for (double v : values)
        if (!std::isfinite(v))
            return points;
    if (aIn.Increment <= 0 || aIn.ThresholdStep <= 0)
        return points;
    const double s = aIn.ThresholdStep;
    double akt = aIn.ThresholdValue;
    bool placed = false;
    double x = aIn.XMin;
    while (x < aIn.XMax && int(points.size()) < MaxThresholdCurvePoints) {
        points.emplace_back(x, akt / 1000.0);
        if (aIn.LevelKnown && !placed && aIn.ThresholdDistance <= x) {
            points.emplace_back(aIn.ThresholdDistance, akt / 1000.0);
            placed = true;
        }
        if (x >= s) {
            const double before = akt;
            akt = aIn.ThresholdValue - 50.0 * std::trunc(x / s);
            if (akt != before)
                x = std::trunc(x / s) * s;
        }
        x += aIn.Increment;
    }
    if (aIn.LevelKnown) {
        for (const QPointF& p : points)
            if (p.x() == aIn.ThresholdDistance) {
                const double shift = aIn.ThresholdValue / 1000.0 - p.y();
                for (QPointF& q : points)
                    q.setY(std::max(0.0, q.y() + shift));
                break;
            }
    }
    return points;
}

QString OscDistanceAxisTitle(const QString& aTitle, const QString& aUnit)
{
    const qsizetype open = aTitle.indexOf(QLatin1Char('['));
    if (open < 0)
        return aUnit.isEmpty() ? aTitle : aTitle + QStringLiteral(" [") + aUnit + QLatin1Char(']');
    const qsizetype close = aTitle.indexOf(QLatin1Char(']'), open + 1);
    QString words = aTitle.left(open);
    QString oldUnit;
    if (close >= 0) {
        if (words.endsWith(QLatin1Char(' ')))
            words.chop(1);
        oldUnit = aTitle.mid(open + 1, close - open - 1);
    }
    if (aUnit.isEmpty() || (close >= 0 && oldUnit == aUnit))
        return aTitle;
    return words + QStringLiteral(" [") + aUnit + QLatin1Char(']');
}

void OscDistanceAxisSteps(int aUnitCode, double& aIncrement, QString& aLabelsFormat)
{
    switch (aUnitCode) {
    case 48: // centimetres
        aIncrement = 0.1;
        aLabelsFormat = QStringLiteral("0.#");
        break;
    case 49: // millimetres
        aIncrement = 1;
        aLabelsFormat = QStringLiteral("0");
        break;
    default: // metres, feet, inches and anything else
        aIncrement = 0.001;
        aLabelsFormat = QStringLiteral("0.###");
        break;
    }
}

// A value field of the window bound to one parameter. It keeps its own decimals and range whatever the
// parameter's are: the threshold field must take a value outside the parameter's limits so that "Save" can
// refuse it with a message, and the amplitude is shown in volts with three decimals.
class TOscParamSpinEdit : public TMySpinEditJedi
{
public:
    TOscParamSpinEdit(TComponent* AOwner, QWidget* Parent, double Min, double Max, int Decimals)
        : TMySpinEditJedi(AOwner, Parent), FMin(Min), FMax(Max), FDecimals(Decimals)
    {
        ApplyOwnFormat();
    }

    void UpdateFromParameter() override
    {
        TMySpinEditJedi::UpdateFromParameter();
        TParameterItem* item = BoundItem();
        if (!item || !item->Used())
            return;
        const bool tilt = FEventTilt;
        FEventTilt = true;
        ApplyOwnFormat();
        // A value the device was never asked for (the pulse's amplitude and gain before the first picture) is no
        // number of the device's: the list's 0 would read as one.
        if (item->ValueNotRead())
            ShowNoValue();
        else
            ShowHeldValue(item->Value());
        FEventTilt = tilt;
    }

    // Shows a value of its own (no parameter bound) without writing it anywhere.
    void ShowValue(double Value)
    {
        const bool tilt = FEventTilt;
        FEventTilt = true;
        ShowHeldValue(std::isfinite(Value) ? Value : 0.0);
        FEventTilt = tilt;
    }

private:
    void ApplyOwnFormat()
    {
        setDecimals(FDecimals);
        SetFieldRange(FMin, FMax);
    }

    double FMin;
    double FMax;
    int FDecimals;
};

TOscilloscopeForm::TOscilloscopeForm(TComponent* AOwner) : TForm(AOwner)
{
    SetOwnedByMainForm(true);
    setObjectName(QStringLiteral("OscilloscopeForm"));
    SetCaption(tr("Oscilloscope"));
    resize(980, 600);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);
    auto* valuesGroup = new QGroupBox(tr("Threshold"), this);
    valuesGroup->setObjectName(QStringLiteral("ThresholdGroupBox"));
    auto* grid = new QGridLayout(valuesGroup);
    const auto addRow = [&](int Row, const QString& Caption, TOscParamSpinEdit* Edit, const QString& Unit) {
        grid->addWidget(new QLabel(Caption, valuesGroup), Row, 0);
        grid->addWidget(Edit, Row, 1);
        auto* unit = new QLabel(Unit, valuesGroup);
        grid->addWidget(unit, Row, 2);
        return unit;
    };
    const auto readOnly = [](TOscParamSpinEdit* Edit) {
        Edit->setReadOnly(true);
        Edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return Edit;
    };
    FThresholdEdit = Create<TOscParamSpinEdit>(this, valuesGroup, 0, 100000, 0);
    FThresholdEdit->setObjectName(QStringLiteral("ThresholdValueEdit"));
    FThresholdEdit->SetParameterIDNum(9);
    FThresholdEdit->setEnabled(false);
    FThresholdEdit->installEventFilter(this);
    addRow(0, tr("Threshold value:"), FThresholdEdit, QStringLiteral("mV"));
    FDistanceEdit = readOnly(Create<TOscParamSpinEdit>(this, valuesGroup, -1e9, 1e9, 3));
    FDistanceEdit->setObjectName(QStringLiteral("DistanceEdit"));
    FDistanceUnitLabel = addRow(1, tr("Distance:"), FDistanceEdit, QString());
    FDistanceUnitLabel->setObjectName(QStringLiteral("DistanceUnitLabel"));
    FDistanceUnitLabel->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("unit")) + 4);
    FPulseEchoAmplitudeEdit = readOnly(Create<TOscParamSpinEdit>(this, valuesGroup, 0, 25000, 3));
    FPulseEchoAmplitudeEdit->setObjectName(QStringLiteral("PulseEchoAmplitudeEdit"));
    FPulseEchoAmplitudeEdit->SetParameterIDNum(23);
    addRow(2, tr("Pulse Echo Amplitude:"), FPulseEchoAmplitudeEdit, QStringLiteral("V"));
    FGainEdit = readOnly(Create<TOscParamSpinEdit>(this, valuesGroup, 0, 255, 0));
    FGainEdit->setObjectName(QStringLiteral("GainEdit"));
    FGainEdit->SetParameterIDNum(22);
    addRow(3, tr("Gain:"), FGainEdit, QString());
    FModifyGomb = new QPushButton(tr("Modify"), valuesGroup);
    FModifyGomb->setObjectName(QStringLiteral("ModifyGomb"));
    FModifyGomb->setToolTip(tr("Modify Threshold Amplitude"));
    connect(FModifyGomb, &QPushButton::clicked, this, [this] { ModifyClick(); });
    grid->addWidget(FModifyGomb, 4, 1, 1, 2);
    FAutoRefreshCheckBox = new QCheckBox(tr("Auto refresh oscilloscope diagram"), valuesGroup);
    FAutoRefreshCheckBox->setObjectName(QStringLiteral("AutoRefreshCheckBox"));
    FAutoRefreshCheckBox->setToolTip(
        tr("It automatically updates the Oscilloscope diagram: when the window opens, every %1 seconds while it is "
           "open, and when the threshold has been changed successfully.")
            .arg(OscAutoRefreshIntervalMs / 1000));
    FAutoRefreshCheckBox->setChecked(true);
    connect(FAutoRefreshCheckBox, &QCheckBox::toggled, this, [this](bool Checked) {
        // Ticked, the picture is brought up to date at once and then kept so.
        if (Checked && isVisible())
            AutoRefreshOscilloDiagramData();
        else
            ArmAutoRefresh();
    });
    grid->addWidget(FAutoRefreshCheckBox, 5, 0, 1, 3);
    left->addWidget(valuesGroup);
    auto* cursorGroup = new QGroupBox(tr("Cursor"), this);
    cursorGroup->setObjectName(QStringLiteral("CursorGroupBox"));
    auto* cursorLayout = new QVBoxLayout(cursorGroup);
    auto* cursorOn = new QCheckBox(tr("Cursor on"), cursorGroup);
    cursorOn->setObjectName(QStringLiteral("CursorOnCheckBox"));
    cursorLayout->addWidget(cursorOn);
    left->addWidget(cursorGroup);
    // What the holder itself says of the picture; kept hidden.
    FInfoGroup = new QGroupBox(this);
    FInfoGroup->setObjectName(QStringLiteral("InfoGroupBox"));
    auto* info = new QGridLayout(FInfoGroup);
    const auto infoRow = [&](int Row, const QString& Caption, const char* Name) {
        info->addWidget(new QLabel(Caption, FInfoGroup), Row, 0);
        auto* value = new QLabel(QStringLiteral("-"), FInfoGroup);
        value->setObjectName(QString::fromLatin1(Name));
        info->addWidget(value, Row, 1);
        return value;
    };
    FCurrentGainLabel = infoRow(0, tr("Current gain:"), "CurrentGainLabel");
    FEchoAmplitudeLabel = infoRow(1, tr("Echo Amplitude:"), "EchoAmplitudeLabel");
    FThresholdLabel = infoRow(2, tr("Threshold:"), "ThresholdLabel");
    FInfoGroup->hide();
    left->addWidget(FInfoGroup);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    layout->addLayout(right, 1);
    FChart = new TChart(this);
    FChart->setObjectName(QStringLiteral("Chart"));
    FChart->SetTitle(tr("Oscilloscope Diagram"));
    FChart->LeftAxis()->SetMinMax(0, 2.55);
    FChart->LeftAxis()->SetIncrement(0.001);
    FChart->LeftAxis()->SetLabelsFormat(QStringLiteral("#,##0.###V"));
    FChart->LeftAxis()->SetTitle(tr("Amplitude [V]"));
    FChart->SetMargins(FChart->MarginLeft(), FChart->MarginTop(), FChart->MarginRight(), 35);
    // The distance's unit is named once it is known (the picture's, or the list's before a picture).
    FChart->BottomAxis()->SetTitle(tr("Distance"));
    FChart->BottomAxis()->SetIncrement(1);
    FChart->BottomAxis()->SetLabelsFormat(QStringLiteral("0.###"));
    // Distances before the probe's start are not labelled.
    FChart->BottomAxis()->OnGetLabel = [](TChartAxis*, double, QString& Text) {
        double value = 0;
        if (TryStrToFloat(Text, value) && value < 0)
            Text.clear();
    };
    TChartSeries* echo = FChart->AddSeries(cskFastLine);
    echo->SetTitle(tr("Oscilloscope"));
    echo->SetColor(TColor(0xFF0000));
    echo->SetPenWidth(2);
    TChartSeries* threshold = FChart->AddSeries(cskFastLine);
    threshold->SetTitle(tr("Threshold"));
    threshold->SetColor(TColor(0x0000FF));
    threshold->SetPenWidth(2);
    threshold->SetStairs(true);
    TChartSeries* peak = FChart->AddSeries(cskPoint);
    peak->SetShowInLegend(false);
    peak->SetMarksVisible(true);
    right->addWidget(FChart, 1);
    // The second bottom axis carries the probe-length mark under the chart, in step with the bottom axis.
    FBottom2Axes = FChart->AddCustomAxis(true, false, QStringLiteral("Bottom2Axis"));
    if (FBottom2Axes) {
        FBottom2Axes->SetTitleVisible(false);
        FBottom2Axes->SetAxisColor(clNone);
        FBottom2Axes->SetLabelsColor(TColor(0xFF0000));
        FBottom2Axes->SetLabelsBold(true);
        FBottom2Axes->SetGridVisible(true);
        FBottom2Axes->SetGridPen(TColor(0xFF0000), 2, psSolid);
    }
    // The amplitude axis ends at 2.55 V, above the highest sample (2.49 V); the device takes a threshold up to 25 V,
    // which the curve would draw off the chart without a word. The axis stays, so the echo keeps its size, and a
    // mark at the top edge names the threshold there.
    FThresholdAboveMark = new QLabel(FChart);
    FThresholdAboveMark->setObjectName(QStringLiteral("ThresholdAboveChartMark"));
    FThresholdAboveMark->setStyleSheet(
        QStringLiteral("background: white; color: red; border: 1px solid red; padding: 0px 2px;"));
    FThresholdAboveMark->setAttribute(Qt::WA_TransparentForMouseEvents);
    FThresholdAboveMark->hide();
    FChart->OnAfterReplot = [this](TChart*) { ShowThresholdAboveChart(); };
    FChart->OnRangeChanged = [this](TChart*) {
        if (!FBottom2Axes || FFollowingBottom)
            return;
        FFollowingBottom = true;
        FBottom2Axes->SetMinMax(FChart->BottomAxis()->Minimum(), FChart->BottomAxis()->Maximum());
        FFollowingBottom = false;
    };
    FScrollBar = new QScrollBar(Qt::Horizontal, this);
    FScrollBar->setObjectName(QStringLiteral("DiagramScrollBar"));
    right->addWidget(FScrollBar);
    FScrollLink = new TChartScrollBarLink(FChart, FScrollBar, FChart->BottomAxis(), 0, false);
    FOutcomeLine = new QLabel(this);
    FOutcomeLine->setObjectName(QStringLiteral("OutcomeLine"));
    FOutcomeLine->setWordWrap(true);
    FOutcomeLine->setVisible(false);
    right->addWidget(FOutcomeLine);
    FCursorLabel = new QLabel(FChart);
    FCursorLabel->setObjectName(QStringLiteral("CursorReadOut"));
    FCursorLabel->setStyleSheet(QStringLiteral("background: white; color: black; border: 1px solid black;"));
    FCursorLabel->hide();
    FChart->setMouseTracking(true);
    for (QWidget* w : FChart->findChildren<QWidget*>())
        w->setMouseTracking(true);
    FChart->installEventFilter(this);
    for (QWidget* w : FChart->findChildren<QWidget*>())
        w->installEventFilter(this);
    auto* buttons = new QHBoxLayout;
    right->addLayout(buttons);
    FRefreshAction = new QAction(tr("Refresh"), this);
    FRefreshAction->setObjectName(QStringLiteral("Action_Refresh"));
    FRefreshAction->setShortcut(QKeySequence(Qt::Key_F4));
    addAction(FRefreshAction);
    connect(FRefreshAction, &QAction::triggered, this, [this] { RefreshExecute(); });
    auto* refresh = new QPushButton(tr("Refresh"), this);
    connect(refresh, &QPushButton::clicked, FRefreshAction, &QAction::trigger);
    connect(FRefreshAction, &QAction::changed, refresh, [this, refresh] {
        refresh->setEnabled(FRefreshAction->isEnabled());
        refresh->setVisible(FRefreshAction->isVisible());
    });
    buttons->addStretch(1);
    // The gain a refresh asks for; hidden, so a refresh asks for the automatic gain.
    auto* gainCaption = new QLabel(tr("Gain asked:"), this);
    gainCaption->setObjectName(QStringLiteral("GainAskedLabel"));
    FGainAskedCombo = new QComboBox(this);
    FGainAskedCombo->setObjectName(QStringLiteral("GainAskedComboBox"));
    FGainAskedCombo->addItems(
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), tr("Auto")});
    FGainAskedCombo->setCurrentIndex(4);
    gainCaption->hide();
    FGainAskedCombo->hide();
    buttons->addWidget(gainCaption);
    buttons->addWidget(FGainAskedCombo);
    buttons->addWidget(refresh);
    FDiagramSettingsForm = Create<TGenDiagramSettingsForm>(this, nullptr);
    FDiagramSettingsForm->SetSaveLoadSettingsEnabled(!SettingsIniFileName.isEmpty());
    FDiagramSettingsForm->SetSaveLoadSettingsFileName(SettingsIniFileName);
    FDiagramSettingsForm->SetSaveLoadSettingsSectionName(QStringLiteral("OscilloscopeDiagram"));
    FDiagramSettingsForm->SetChart(FChart);
    auto* settings = new QAction(tr("Diagram Settings"), this);
    settings->setObjectName(QStringLiteral("Action_DiagramSettings"));
    settings->setShortcut(QKeySequence(Qt::Key_F8));
    addAction(settings);
    connect(settings, &QAction::triggered, this, [this] { FDiagramSettingsForm->ShowModal(); });
    auto* settingsGomb = new QPushButton(tr("Diagram Settings"), this);
    connect(settingsGomb, &QPushButton::clicked, settings, &QAction::trigger);
    buttons->insertWidget(0, settingsGomb);

    const auto makeAction = [this](const char* Name, const QString& Text, QList<QKeySequence> Keys, auto Slot) {
        auto* action = new QAction(Text, this);
        action->setObjectName(QString::fromLatin1(Name));
        action->setShortcuts(Keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, Slot);
        return action;
    };
    // Each zoom gives the chart the focus back.
    QAction* zoomPlus = makeAction("Action_ZoomPlusz", tr("Zoom +"),
                                   {QKeySequence(Qt::SHIFT | Qt::Key_PageUp), QKeySequence(Qt::Key_F5)}, [this] {
                                       FChart->ZoomPercent(105);
                                       FChart->setFocus();
                                   });
    QAction* zoomMinus = makeAction("Action_ZoomMinusz", tr("Zoom -"),
                                    {QKeySequence(Qt::SHIFT | Qt::Key_PageDown), QKeySequence(Qt::Key_F6)}, [this] {
                                        if (FChart->BottomAxis()->Minimum() > 0)
                                            FChart->ZoomPercent(95);
                                        FChart->setFocus();
                                    });
    QAction* resetZoom = makeAction("Action_ResetZoom", tr("Reset Zoom"),
                                    {QKeySequence(Qt::SHIFT | Qt::Key_Home), QKeySequence(Qt::Key_F7)}, [this] {
                                        FChart->UndoZoom();
                                        FChart->setFocus();
                                    });
    QAction* clearDiagram = makeAction("Action_ClearDiagram", tr("Clear Diagram"), {}, [this] {
        for (int i = 0; i < FChart->SeriesCount(); ++i)
            FChart->Series(i)->Clear();
        FChart->Invalidate();
    });
    QAction* cursorAction = makeAction("ActionCursorOn", tr("Cursor on"), {}, [this, cursorOn] {
        cursorOn->setChecked(Action(QStringLiteral("ActionCursorOn"))->isChecked());
    });
    cursorAction->setCheckable(true);
    connect(cursorOn, &QCheckBox::toggled, this, [this](bool On) { SetCursorModeOn(On); });
    makeAction("Action_ScrollLeft", QString(), {QKeySequence(Qt::Key_Left)}, [this] { ScrollDistance(-0.01); });
    makeAction("Action_ScrollRight", QString(), {QKeySequence(Qt::Key_Right)}, [this] { ScrollDistance(0.01); });
    makeAction("Action_KeypadZoomPlus", QString(), {QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)},
               [zoomPlus] { zoomPlus->trigger(); });
    makeAction("Action_KeypadZoomMinus", QString(), {QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)},
               [zoomMinus] { zoomMinus->trigger(); });
    for (QAction* action : {resetZoom, zoomMinus, zoomPlus}) {
        auto* button = new QPushButton(action->text(), this);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        buttons->insertWidget(1, button);
    }
    // The chart's pop-up menu, the only way to "Clear Diagram"; a right click anywhere on the chart opens it.
    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("ChartPopupMenu"));
    FPopupMenu->addAction(FRefreshAction);
    FPopupMenu->addSeparator();
    FPopupMenu->addAction(clearDiagram);
    QMenu* zoomMenu = FPopupMenu->addMenu(tr("Zoom"));
    zoomMenu->addActions({zoomPlus, zoomMinus, resetZoom});
    QMenu* cursorMenu = FPopupMenu->addMenu(tr("Cursor Menu"));
    cursorMenu->addAction(cursorAction);
    FChart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FChart, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { FPopupMenu->popup(FChart->mapToGlobal(At)); });

    FAutoRefreshTimer = Create<TUITimer>(this);
    FAutoRefreshTimer->SetEnabled(false);
    FAutoRefreshTimer->SetInterval(OscAutoRefreshIntervalMs);
    FAutoRefreshTimer->OnTimer = [this](TObject*) { AutoRefreshTimerFired(); };

    // In a TM450 programming window the picture and the parameters are its driver's.
    if (TComponent* owner = Owner())
        if (auto* driver = dynamic_cast<THART_QelTM450*>(owner->Owner())) {
            SetOscDataHolder(driver->OscilloscopeORVIX());
            SetParameterHolder(driver->ParameterData());
        }
}

void TOscilloscopeForm::AutoRefreshOscilloDiagramData()
{
    if (!FAutoRefreshCheckBox->isChecked())
        return;
    FAutomaticRefresh = true;
    RefreshExecute();
    FAutomaticRefresh = false;
    // A read that did not start leaves the next one to the timer.
    ArmAutoRefresh();
}

bool TOscilloscopeForm::AutoRefreshChecked() const
{
    return FAutoRefreshCheckBox->isChecked();
}

void TOscilloscopeForm::SetAutoRefreshChecked(bool Value)
{
    FAutoRefreshCheckBox->setChecked(Value);
}

bool TOscilloscopeForm::AutoRefreshPending() const
{
    return FAutoRefreshTimer->Enabled();
}

bool TOscilloscopeForm::AutoRefreshWanted() const
{
    // A window whose box is hidden (the record viewer's) has nothing to read from. While the user edits the
    // threshold the window reads nothing of itself: the picture read would show the device's threshold over the
    // number being typed.
    return FAutoRefreshCheckBox->isChecked() && !FAutoRefreshCheckBox->isHidden() && isVisible()
           && FRefreshAction->isEnabled() && !ThresholdEditing() && !FReadFailed;
}

void TOscilloscopeForm::ArmAutoRefresh()
{
    if (!FAutoRefreshTimer)
        return;
    // Restarted from now: the next read comes a whole interval after the last picture.
    FAutoRefreshTimer->SetEnabled(false);
    if (AutoRefreshWanted() && !FRefreshDisabled && !FDataRefreshingProgress)
        FAutoRefreshTimer->SetEnabled(true);
}

void TOscilloscopeForm::AutoRefreshTimerFired()
{
    FAutoRefreshTimer->SetEnabled(false);
    if (AutoRefreshWanted() && !FRefreshDisabled)
        AutoRefreshOscilloDiagramData();
}

void TOscilloscopeForm::ScrollDistance(double aFraction)
{
    TChartSeries* echo = FChart->Series(0);
    TChartAxis* bottom = FChart->BottomAxis();
    if (!echo || echo->Count() == 0)
        return;
    const double span = bottom->Maximum() - bottom->Minimum();
    double delta = span * aFraction;
    // Kept within the echo curve.
    if (bottom->Minimum() + delta < echo->MinX())
        delta = echo->MinX() - bottom->Minimum();
    if (bottom->Maximum() + delta > echo->MaxX())
        delta = echo->MaxX() - bottom->Maximum();
    if (delta == 0)
        return;
    bottom->SetMinMax(bottom->Minimum() + delta, bottom->Maximum() + delta);
    FScrollLink->Update();
}

bool TOscilloscopeForm::CursorModeOn() const
{
    return Action(QStringLiteral("ActionCursorOn"))->isChecked();
}

void TOscilloscopeForm::SetCursorModeOn(bool Value)
{
    QAction* action = Action(QStringLiteral("ActionCursorOn"));
    if (action->isChecked() != Value)
        action->setChecked(Value);
    if (auto* box = findChild<QCheckBox*>(QStringLiteral("CursorOnCheckBox")); box && box->isChecked() != Value)
        box->setChecked(Value);
    FChart->setCursor(Value ? Qt::CrossCursor : Qt::ArrowCursor);
    if (!Value) {
        FCursorLabel->hide();
        FCursorAt.reset();
    }
}

QString TOscilloscopeForm::CursorReadOut(const QPoint& aPixel) const
{
    if (!CursorModeOn() || !FChart->PlotArea().contains(aPixel))
        return QString();
    const QString unit = FMertekegyseg;
    const TChartAxis* bottom = FChart->BottomAxis();
    double x = bottom->PixelToValue(aPixel.x());
    // The curve at the distance under the mouse: its sample nearest to it, while the mouse stands over the
    // curve's distances (within half a sample of its ends).
    const auto at = [&](TChartSeries* Series, bool Stairs, double& X, double& Y) {
        const int count = Series->Count();
        if (count == 0 || !Series->HasExtent())
            return false;
        const double half = count > 1 ? (Series->MaxX() - Series->MinX()) / (count - 1) / 2 : 0;
        if (x < Series->MinX() - half || x > Series->MaxX() + half)
            return false;
        int best = -1;
        for (int i = 0; i < count; ++i) {
            if (Series->IsNull(i))
                continue;
            // A stepped curve holds its value from a point up to the next one.
            if (Stairs ? Series->XValue(i) <= x || best < 0
                       : best < 0 || std::fabs(Series->XValue(i) - x) < std::fabs(Series->XValue(best) - x))
                best = i;
        }
        if (best < 0)
            return false;
        X = Stairs ? x : Series->XValue(best);
        Y = Series->YValue(best);
        return true;
    };
    QStringList lines;
    double px = 0, py = 0;
    if (at(FChart->Series(0), false, px, py)) {
        lines << tr("Osc: ") + FormatFloat(QStringLiteral("0.000V"), py) + QLatin1Char(' ')
                     + FormatFloat(bottom->LabelsFormat(), px) + unit;
        // One position, one distance: the threshold is read at the sample named, not at the mouse beside it.
        x = px;
    }
    if (at(FChart->Series(1), true, px, py))
        lines << tr("Thres: ") + FormatFloat(QStringLiteral("0.000V"), py) + QLatin1Char(' ')
                     + FormatFloat(bottom->LabelsFormat(), px) + unit;
    return lines.join(QLatin1Char('\n'));
}

QString TOscilloscopeForm::CursorReadOutShown() const
{
    return FCursorLabel->isVisible() ? FCursorLabel->text() : QString();
}

bool TOscilloscopeForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // Enter saves and Escape gives up the threshold being edited (without Shift, Ctrl or Alt).
    if (Watched == FThresholdEdit && Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        const bool plain = (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
        if (plain && ThresholdEditing()) {
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                FModifyGomb->click();
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                // A number typed over the one shown is not given up without a word.
                if (AskAboutTypedThreshold() == mrNone)
                    CancelEditing();
                return true;
            }
        }
    }
    // The mouse has left the chart: its read-out goes with it, and a picture drawn after does not bring it back at
    // the place the mouse left.
    if (Watched == FChart && Event->type() == QEvent::Leave) {
        FCursorLabel->hide();
        FCursorAt.reset();
    }
    // Only a move over the chart, or a widget on it, has a place on the chart to read out.
    auto* widget = qobject_cast<QWidget*>(Watched);
    if (Event->type() == QEvent::MouseMove && CursorModeOn() && widget
        && (widget == FChart || FChart->isAncestorOf(widget))) {
        ShowCursorReadOutAt(widget->mapTo(FChart, static_cast<QMouseEvent*>(Event)->position().toPoint()));
    }
    return TForm::eventFilter(Watched, Event);
}

void TOscilloscopeForm::RefreshCursorReadOut()
{
    if (!FCursorAt || FRedrawing || !CursorModeOn())
        return;
    FChart->Replot();
    ShowCursorReadOutAt(*FCursorAt);
}

void TOscilloscopeForm::ShowCursorReadOutAt(const QPoint& aAt)
{
    FCursorAt = aAt;
    const QString text = CursorReadOut(aAt);
    if (text.isEmpty()) {
        FCursorLabel->hide();
        return;
    }
    FCursorLabel->setText(text);
    FCursorLabel->adjustSize();
    // Right of the mouse, or left of it where the chart ends, and never past the chart's edges.
    QPoint place = aAt + QPoint(10, 0);
    if (place.x() + FCursorLabel->width() > FChart->width())
        place.setX(aAt.x() - 10 - FCursorLabel->width());
    place.setX(std::max(0, place.x()));
    place.setY(std::clamp(place.y(), 0, std::max(0, FChart->height() - FCursorLabel->height())));
    FCursorLabel->move(place);
    FCursorLabel->show();
    FCursorLabel->raise();
}

TOscilloscopeForm::~TOscilloscopeForm()
{
    if (FLinkedOnDataChangedEvent)
        UnLinkedDataChangedEvent();
    SetOscDataHolder(nullptr);
    SetParameterHolder(nullptr);
}

QAction* TOscilloscopeForm::Action(const QString& Name) const
{
    return findChild<QAction*>(Name);
}

void TOscilloscopeForm::DoShow()
{
    TForm::DoShow();
    UnitOfTheListUntilAPicture();
    if (OnWinShowEvent)
        OnWinShowEvent(this);
    PostMessage(this, WM_OSCWIN_AFTERSHOW, 0, 0);
}

void TOscilloscopeForm::DoHide()
{
    TForm::DoHide();
    if (FAutoRefreshTimer)
        FAutoRefreshTimer->SetEnabled(false);
    if (OnWinClosedEvent)
        OnWinClosedEvent(this);
}

void TOscilloscopeForm::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_OSCWIN_AFTERSHOW) {
        AfterWinShow();
        return;
    }
    TForm::WndProc(Message);
}

void TOscilloscopeForm::AfterWinShow()
{
    if (OnAfterWinShowEvent)
        OnAfterWinShowEvent(this);
    if (FAutoRefreshWhenShowEnabled)
        AutoRefreshOscilloDiagramData();
}

void TOscilloscopeForm::ReLinkedDataChangedEvent()
{
    if (!FOscData)
        return;
    FOscData->OnDataChanged = [this](TObject*, TChangedDataType Kind) { HolderDataChanged(Kind); };
    FOscData->OnStartRefreshingData = [this](TObject*) {
        if (FAutoRefreshOn)
            FDataRefreshingProgress = true;
    };
    FOscData->OnEndRefreshingData = [this](TObject*) {
        if (!FAutoRefreshOn)
            return;
        FDataRefreshingProgress = false;
        RedrawFromHolder(std::exchange(FKeepZoomAtRedraw, false));
        ArmAutoRefresh();
    };
    FLinkedOnDataChangedEvent = true;
}

void TOscilloscopeForm::UnLinkedDataChangedEvent()
{
    FLinkedOnDataChangedEvent = false;
    if (!FOscData)
        return;
    FOscData->OnDataChanged = nullptr;
    FOscData->OnStartRefreshingData = nullptr;
    FOscData->OnEndRefreshingData = nullptr;
    FOscData->OnBlockDataChanged = nullptr;
}

void TOscilloscopeForm::HolderDataChanged(TChangedDataType Kind)
{
    if (!FAutoRefreshOn || !FOscData)
        return;
    // A picture being read brings its values with it when it is drawn: the one on show keeps its own until then
    // (a unit named over the numbers of the picture before would not be theirs).
    if (FDataRefreshingProgress)
        return;
    switch (Kind) {
    case t_data_changed_threshold_value: FThresholdValue = FThresholdAktValue = FOscData->ThresholdValue(); break;
    case t_data_changed_2point_distance: FDistance2Point = FOscData->DistanceBetween2Point(); break;
    case t_data_changed_length_unit:
        SetDistanceUnit(FOscData->LengthUnit(), FOscData->LengthUnitCode());
        FThresholLepcsoPont = FOscData->DistanceThresholdLepcso();
        break;
    default: break;
    }
}

void TOscilloscopeForm::SetOscDataHolder(TOscilloscopeDataHolderForOrvix* Value)
{
    if (Value == FOscData)
        return;
    if (FLinkedOnDataChangedEvent)
        UnLinkedDataChangedEvent();
    // The holder belongs to a device or a viewer and may go before this window does: its free
    // notification clears the pointer, so the window never unlinks from or draws a freed holder.
    if (FOscData)
        FOscData->RemoveFreeNotification(this);
    FOscData = Value;
    if (!FOscData)
        return;
    FOscData->FreeNotification(this);
    RedrawFromHolder();
    if (FAutoRefreshOn)
        ReLinkedDataChangedEvent();
}

void TOscilloscopeForm::SetParameterHolder(TParameterHolder* Value)
{
    if (Value == FParameterHolder)
        return;
    if (FParameterHolder)
        FParameterHolder->RemoveFreeNotification(this);
    FParameterHolder = Value;
    if (Value)
        Value->FreeNotification(this);
    // "Distance:" is the picture's own: its number is the selected peak's, in the picture's unit, from the record
    // the picture was drawn from (the list's threshold distance is in the unit chosen, and comes before the
    // picture it goes with).
    for (TOscParamSpinEdit* edit : {FPulseEchoAmplitudeEdit, FGainEdit, FThresholdEdit})
        edit->SetParametersHolder(Value);
    UnitOfTheListUntilAPicture();
}

void TOscilloscopeForm::UnitOfTheListUntilAPicture()
{
    // Before a picture names its unit, the distance shown is the list's threshold distance: it and the axis stand
    // in the unit the list holds it in (the device's, as its window read it), not in none or in the design's mm.
    if (!FMertekegyseg.isEmpty() || !FParameterHolder || !FParameterHolder->Parameters())
        return;
    const TParameterItem* item = FParameterHolder->Parameters()->GetItemByPID(10);
    if (item && !item->ValueNotRead() && !item->ValueUnitDim().isEmpty())
        SetDistanceUnit(item->ValueUnitDim(), item->ValueUnitDimCode());
}

void TOscilloscopeForm::Notification(TComponent* AComponent, TOperation Operation)
{
    TForm::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FParameterHolder)
        FParameterHolder = nullptr;
    if (AComponent == FOscData) {
        // The holder's events go with it; nothing is left to unlink.
        FOscData = nullptr;
        FLinkedOnDataChangedEvent = false;
    }
}

void TOscilloscopeForm::SetDistanceUnit(const QString& aUnit, int aUnitCode)
{
    if (aUnit == FMertekegyseg)
        return;
    FMertekegyseg = aUnit;
    FMertekegysegCode = aUnitCode;
    FDistanceUnitLabel->setText(aUnit);
    TChartAxis* bottom = FChart->BottomAxis();
    bottom->SetTitle(OscDistanceAxisTitle(bottom->Title(), aUnit));
    double increment = 1;
    QString format;
    OscDistanceAxisSteps(aUnitCode, increment, format);
    bottom->SetIncrement(increment);
    bottom->SetLabelsFormat(format);
    RefreshCursorReadOut();
}

int TOscilloscopeForm::AskedGainIndex() const
{
    return FGainAskedCombo->currentIndex();
}

void TOscilloscopeForm::SetAskedGainIndex(int Value)
{
    FGainAskedCombo->setCurrentIndex(Value);
}

void TOscilloscopeForm::SetRefreshGombDisabled(bool Value)
{
    // A read that ended without a picture leaves the zoom to the next one the user asks for.
    if (!Value)
        FKeepZoomAtRedraw = false;
    FRefreshDisabled = Value;
    FRefreshAction->setEnabled(!Value);
    FModifyGomb->setEnabled(!Value);
    FDataRefreshingProgress = Value;
    ArmAutoRefresh();
}

void TOscilloscopeForm::RedrawFromHolder(bool KeepZoom)
{
    if (!FOscData)
        return;
    // A zoom kept over a refresh is a stretch of the probe in the unit it was made in; in another unit its
    // numbers would name another stretch, so a picture in a new unit starts unzoomed.
    const double mmPerUnit = FOscData->MillimetresPerLengthUnit();
    if (!KeepZoom || mmPerUnit != FDrawnMillimetresPerUnit)
        FChart->UndoZoom();
    FDrawnMillimetresPerUnit = mmPerUnit;
    for (int i = 0; i < FChart->SeriesCount(); ++i)
        FChart->Series(i)->Clear();
    FOscDataLastXPoint = 0;
    FRedrawing = true;
    const auto drawn = qScopeGuard([this] { FRedrawing = false; });
    const TOtherParamInfo& other = FOscData->OtherParamInfo();
    const TPulsesInfo& pulses = FOscData->PulseInfo();
    FThresholdValue = FThresholdAktValue = other.ThresholdAmplitude_P9;
    FDistance2Point = FOscData->DistanceBetween2Point();
    SetDistanceUnit(FOscData->LengthUnit(), FOscData->LengthUnitCode());
    FThresholLepcsoPont = FOscData->DistanceThresholdLepcso();

    FCurrentGainLabel->setText(QString::number(FOscData->ForcedGainValue()));
    FThresholdLabel->setText(QString::asprintf("%0.0f mV", double(FOscData->ThresholdValue())));
    FEchoAmplitudeLabel->setText(QString::asprintf("%0.3f V", double(FOscData->LevelAmplitude())));
    if (FOscData->Valid() || FOscData->BlocksNumber() > 0)
        FDistanceEdit->ShowValue(other.ThresholdDistance_P10);
    else
        FDistanceEdit->ShowNoValue();
    if (!FParameterHolder) {
        FPulseEchoAmplitudeEdit->ShowValue(other.AmplitudeOfLevelPulse_P23);
        FGainEdit->ShowValue(other.GainOfLevelPulse_P22);
        if (!ThresholdEditing())
            FThresholdEdit->ShowValue(other.ThresholdAmplitude_P9);
    }

    // The offset of measure is a factory setting in millimetres, as the device keeps every length; the
    // distance between two samples is in the length unit, and so is the picture. The probe length is a
    // customer setting, which the device hands over in its length unit already.
    const auto inUnit = [mmPerUnit](double Mm) { return mmPerUnit > 0 ? Mm / mmPerUnit : Mm; };
    const double d = FDistance2Point;
    const int n = OscXOffsetCount(inUnit(other.OffsetOfMeasure_P45), pulses.RefPozInWindow, d);
    FXNullPontEltolas = -n * d;
    TChartSeries* echo = FChart->Series(0);
    for (int b = 0; b < FOscData->BlocksNumber(); ++b) {
        for (Byte sample : FOscData->Blocks(b)->Points()) {
            echo->AddXY(FOscDataLastXPoint - n * d, OscSampleVolts(sample));
            FOscDataLastXPoint += d;
        }
        FScrollLink->Update();
    }
    DrawThresholdCurve();
    DrawSelectedPeak();
    if (FBottom2Axes) {
        FBottom2Axes->ClearCustomLabels();
        FBottom2Axes->AddCustomLabel(other.ProbeLength_P7, tr("Probe\rLength"));
        FProbeLengthMark = other.ProbeLength_P7;
    }
    FScrollLink->Update();
    FChart->Invalidate();
    FRedrawing = false;
    RefreshCursorReadOut();
}

void TOscilloscopeForm::DrawThresholdCurve()
{
    TChartSeries* echo = FChart->Series(0);
    TChartSeries* threshold = FChart->Series(1);
    threshold->Clear();
    if (!FOscData || echo->Count() == 0)
        return;
    const TOtherParamInfo& other = FOscData->OtherParamInfo();
    TThresholdCurveInput in;
    in.XMin = echo->MinX();
    in.XMax = echo->MaxX();
    // In the axis' steps, but no finer than the curve can hold over the whole picture (a few metres in steps of
    // a thousandth of an inch would not fit).
    in.Increment = std::max(FChart->BottomAxis()->Increment(), (in.XMax - in.XMin) / (MaxThresholdCurvePoints / 2));
    in.ThresholdValue = FThresholdValue;
    in.ThresholdStep = FThresholLepcsoPont;
    in.LevelKnown = FOscData->PulseInfo().LevelPozInWin != 255 && FOscData->LevelAmplitude() != 0;
    in.ThresholdDistance = other.ThresholdDistance_P10;
    for (const QPointF& p : ThresholdCurve(in))
        threshold->AddXY(p.x(), p.y());
    FChart->Invalidate();
    RefreshCursorReadOut();
}

void TOscilloscopeForm::ShowThresholdAboveChart()
{
    if (!FThresholdAboveMark)
        return;
    TChartSeries* threshold = FChart->SeriesCount() > 1 ? FChart->Series(1) : nullptr;
    const TChartAxis* left = FChart->LeftAxis();
    const TChartAxis* bottom = FChart->BottomAxis();
    const double top = left->Maximum();
    // A step of the curve holds its value up to the next point: the last point before the distances shown counts.
    std::optional<double> firstX;
    double highest = top;
    const int count = threshold ? threshold->Count() : 0;
    for (int i = 0; i < count; ++i) {
        const double x = threshold->XValue(i);
        if (x > bottom->Maximum())
            break;
        if (i + 1 < count && threshold->XValue(i + 1) <= bottom->Minimum())
            continue;
        const double y = threshold->YValue(i);
        if (!(y > top))
            continue;
        if (!firstX)
            firstX = std::max(x, bottom->Minimum());
        highest = std::max(highest, y);
    }
    if (!firstX) {
        FThresholdAboveMark->hide();
        return;
    }
    // The threshold the device holds, which "Threshold value:" shows, where it is itself above the chart; otherwise
    // only the curve's start, raised to pass through it at the level, is, and the mark names how high that goes.
    const double named = double(FThresholdValue) / 1000 > top ? double(FThresholdValue) / 1000 : highest;
    FThresholdAboveMark->setText(QString(QChar(0x25B2)) + QLatin1Char(' ')
                                 + tr("Threshold %1 mV, above the chart").arg(std::lround(named * 1000)));
    FThresholdAboveMark->adjustSize();
    const QRect area = FChart->PlotArea();
    const int x = int(std::lround(bottom->ValueToPixel(*firstX)));
    FThresholdAboveMark->move(
        std::clamp(x, area.left(), std::max(area.left(), area.right() - FThresholdAboveMark->width())), area.top() + 1);
    FThresholdAboveMark->show();
    FThresholdAboveMark->raise();
}

void TOscilloscopeForm::Retranslate()
{
    TForm::Retranslate();
    ShowThresholdAboveChart();
    // The picture keeps showing its probe mark after the samples it was drawn from are let go.
    if (FBottom2Axes && FProbeLengthMark) {
        FBottom2Axes->ClearCustomLabels();
        FBottom2Axes->AddCustomLabel(*FProbeLengthMark, tr("Probe\rLength"));
    }
    if (!FOscData || FOscData->BlocksNumber() == 0 || FChart->SeriesCount() < 3)
        return;
    FChart->Series(2)->Clear();
    DrawSelectedPeak();
}

void TOscilloscopeForm::DrawSelectedPeak()
{
    if (!FOscData || FOscData->BlocksNumber() == 0 || FOscData->PulseInfo().LevelPozInWin == 255
        || FOscData->LevelAmplitude() == 0)
        return;
    const TOtherParamInfo& other = FOscData->OtherParamInfo();
    const double x = other.ThresholdDistance_P10;
    const double y = FOscData->ForcedGainValue() == other.GainOfLevelPulse_P22 ? double(other.AmplitudeOfLevelPulse_P23)
                                                                               : double(FOscData->LevelAmplitude());
    const QString mark = FormatFloat(FChart->LeftAxis()->LabelsFormat(), y) + QStringLiteral(" G")
                         + QString::number(FOscData->ForcedGainValue()) + QLatin1Char('\r')
                         + FormatFloat(FChart->BottomAxis()->LabelsFormat(), x) + FMertekegyseg + QLatin1Char('\r')
                         + tr("Selected peak");
    FChart->Series(2)->AddXY(x, y, mark);
}

void TOscilloscopeForm::RefreshExecute()
{
    if (FRefreshDisabled || !FRefreshAction->isEnabled())
        return;
    // The user's Refresh does not pass over a threshold typed and not saved: Yes saves it (its write brings the
    // new picture when auto refresh is ticked), No gives it up and the picture is read, Cancel keeps it.
    if (!FAutomaticRefresh) {
        const TModalResult answer = AskAboutTypedThreshold();
        if (answer == mrYes || answer == mrCancel)
            return;
    }
    // The user's Refresh starts afresh; the window's own keeps the picture and its zoom until the new one is in,
    // and the new one comes into that zoom.
    FKeepZoomAtRedraw = FAutomaticRefresh;
    // The user asks again after a read that failed; the window's own refresh follows a picture that comes in.
    if (!FAutomaticRefresh)
        FReadFailed = false;
    if (!FAutomaticRefresh) {
        FChart->UndoZoom();
        for (int i = 0; i < FChart->SeriesCount(); ++i)
            FChart->Series(i)->Clear();
    }
    if (OnRefreshGomb)
        OnRefreshGomb(this, Byte(std::clamp(AskedGainIndex(), 0, 4)));
}

bool TOscilloscopeForm::ThresholdEditing() const
{
    return FThresholdEdit->isEnabled();
}

int TOscilloscopeForm::ThresholdSpinValue() const
{
    return int(std::lround(FThresholdEdit->value()));
}

void TOscilloscopeForm::SetThresholdSpinValue(int Value)
{
    FThresholdEdit->setValue(Value);
}

QString TOscilloscopeForm::ModifyButtonText() const
{
    return FModifyGomb->text();
}

void TOscilloscopeForm::ModifyClick()
{
    if (!ThresholdEditing()) {
        Byte state = 0;
        if (OnThresholdModifyAmplitudeGomb)
            OnThresholdModifyAmplitudeGomb(this, state);
        if (state != 0)
            return;
        FThresholdBeforeModify = ThresholdSpinValue();
        FThresholdEdit->setEnabled(true);
        FThresholdEdit->setFocus();
        FModifyGomb->setText(tr("Save"));
        return;
    }
    // The number typed is the one checked: Enter (or the button) comes before the field takes its text, which it
    // would do only when it is disabled below, after the check, and the value saved would be one never checked.
    FThresholdEdit->interpretText();
    const int value = ThresholdSpinValue();
    if (value < OscThresholdMinMv || value > OscThresholdMaxMv) {
        MessageDlg(tr("Entered value of the threshold is not appropriate, outside of the allowable range of values!"
                      "\r\nPlease enter the correct value!"),
                   mtWarning, {mbOK});
        FThresholdEdit->setFocus();
        return;
    }
    FThresholdEdit->setEnabled(false);
    FModifyGomb->setText(tr("Modify"));
    // The outcome of an earlier save is not this one's.
    ShowOutcome(QString(), false);
    Byte state = 2;
    if (OnThresholdModifyAmplitudeGomb)
        OnThresholdModifyAmplitudeGomb(this, state);
}

bool TOscilloscopeForm::CloseQuery()
{
    if (!TForm::CloseQuery())
        return false;
    if (!ThresholdEditing())
        return true;
    // The number still being typed is the one asked about, as Enter would take it.
    FThresholdEdit->interpretText();
    const TModalResult answer =
        MessageDlg(tr("The threshold value typed (%1 mV) was not saved.\r\nSave it into the device?")
                       .arg(ThresholdSpinValue()),
                   mtConfirmation, mbYesNoCancel, 0, mbCancel);
    if (answer == mrYes) {
        ModifyClick();
        // A value out of range keeps the window, with the field to correct.
        return !ThresholdEditing();
    }
    if (answer == mrNo) {
        CancelEditing();
        return true;
    }
    return false;
}

TModalResult TOscilloscopeForm::AskAboutTypedThreshold()
{
    if (!ThresholdEditing())
        return mrNone;
    // The number still being typed is the one asked about, as Enter would take it.
    FThresholdEdit->interpretText();
    if (ThresholdSpinValue() == FThresholdBeforeModify)
        return mrNone;
    const TModalResult answer =
        MessageDlg(tr("The threshold value typed (%1 mV) was not saved.\r\nSave it into the device?")
                       .arg(ThresholdSpinValue()),
                   mtConfirmation, mbYesNoCancel, 0, mbCancel);
    if (answer == mrYes)
        ModifyClick();
    else if (answer == mrNo)
        CancelEditing();
    else
        FThresholdEdit->setFocus();
    return answer == mrYes || answer == mrNo ? answer : mrCancel;
}

void TOscilloscopeForm::CancelEditing()
{
    if (!ThresholdEditing())
        return;
    FThresholdEdit->setValue(FThresholdBeforeModify);
    FThresholdEdit->setEnabled(false);
    FModifyGomb->setText(tr("Modify"));
    ArmAutoRefresh();
}

void TOscilloscopeForm::ReadEnded(bool Failed, const QString& Text)
{
    if (Failed)
        ShowOutcome(Text, true);
    else if (FReadFailed)
        ShowOutcome(QString(), false);
    FReadFailed = Failed;
    ArmAutoRefresh();
}

void TOscilloscopeForm::ShowOutcome(const QString& Text, bool Failed)
{
    FOutcomeLine->setText(Text);
    FOutcomeLine->setToolTip(Text);
    FOutcomeLine->setVisible(!Text.isEmpty());
    QPalette palette = FOutcomeLine->palette();
    palette.setColor(QPalette::WindowText,
                     Failed ? QColor(Qt::darkRed) : QApplication::palette().color(QPalette::WindowText));
    FOutcomeLine->setPalette(palette);
}
