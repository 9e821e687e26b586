#include "trends/ui/OscilloscopeFormU.h"

#include "drivers/OscDataHolder.h"
#include "foundation/SettingsIniFile.h"
#include "platform/ui/Charts.h"
#include "platform/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "trends/ui/GenDiagramSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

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
    const double values[] = {aIn.XMin, aIn.XMax, aIn.Increment, aIn.ThresholdValue, aIn.ThresholdStep, aIn.ThresholdDistance};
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

TOscilloscopeForm::TOscilloscopeForm(TComponent* AOwner) : TForm(AOwner)
{
    setObjectName(QStringLiteral("OscilloscopeForm"));
    SetCaption(tr("Oscilloscope"));
    resize(900, 560);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);
    left->addWidget(new QLabel(tr("Threshold value:"), this));
    FThresholdEdit = new QSpinBox(this);
    FThresholdEdit->setObjectName(QStringLiteral("ThresholdValueEdit"));
    FThresholdEdit->setRange(0, 100000);
    FThresholdEdit->setSuffix(QStringLiteral(" mV"));
    FThresholdEdit->setEnabled(false);
    left->addWidget(FThresholdEdit);
    FModifyGomb = new QPushButton(tr("Modify"), this);
    FModifyGomb->setObjectName(QStringLiteral("ModifyGomb"));
    FModifyGomb->setToolTip(tr("Modify Threshold Amplitude"));
    connect(FModifyGomb, &QPushButton::clicked, this, [this] { ModifyClick(); });
    left->addWidget(FModifyGomb);
    FAutoRefreshCheckBox = new QCheckBox(tr("Auto refresh oscilloscope diagram"), this);
    FAutoRefreshCheckBox->setObjectName(QStringLiteral("AutoRefreshCheckBox"));
    FAutoRefreshCheckBox->setToolTip(
        tr("It automatically updates the Oscilloscope diagram if the threshold has been changed successfully."));
    FAutoRefreshCheckBox->setChecked(true);
    left->addWidget(FAutoRefreshCheckBox);
    auto* cursorOn = new QCheckBox(tr("Cursor on"), this);
    cursorOn->setObjectName(QStringLiteral("CursorOnCheckBox"));
    left->addWidget(cursorOn);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    layout->addLayout(right, 1);
    FChart = new TChart(this);
    FChart->setObjectName(QStringLiteral("Chart"));
    FChart->SetTitle(tr("Oscilloscope Diagram"));
    FChart->LeftAxis()->SetMinMax(0, 2.55);
    FChart->LeftAxis()->SetTitle(tr("Amplitude [V]"));
    FChart->BottomAxis()->SetTitle(tr("Distance [mm]"));
    FChart->BottomAxis()->SetIncrement(1);
    FChart->BottomAxis()->SetLabelsFormat(QStringLiteral("0.###"));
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
        FBottom2Axes->SetLabelsColor(TColor(0xFF0000));
        FBottom2Axes->SetLabelsBold(true);
        FBottom2Axes->SetGridVisible(true);
        FBottom2Axes->SetGridPen(TColor(0xFF0000), 2, psSolid);
    }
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
    QAction* zoomPlus = makeAction("Action_ZoomPlusz", tr("Zoom +"), {QKeySequence(Qt::SHIFT | Qt::Key_PageUp), QKeySequence(Qt::Key_F5)},
                                   [this] {
                                       FChart->ZoomPercent(105);
                                       FChart->setFocus();
                                   });
    QAction* zoomMinus = makeAction("Action_ZoomMinusz", tr("Zoom -"),
                                    {QKeySequence(Qt::SHIFT | Qt::Key_PageDown), QKeySequence(Qt::Key_F6)}, [this] {
                                        if (FChart->BottomAxis()->Minimum() > 0)
                                            FChart->ZoomPercent(95);
                                        FChart->setFocus();
                                    });
    QAction* resetZoom = makeAction("Action_ResetZoom", tr("Reset Zoom"), {QKeySequence(Qt::SHIFT | Qt::Key_Home), QKeySequence(Qt::Key_F7)},
                                    [this] {
                                        FChart->UndoZoom();
                                        FChart->setFocus();
                                    });
    makeAction("Action_ClearDiagram", tr("Clear Diagram"), {}, [this] {
        for (int i = 0; i < FChart->SeriesCount(); ++i)
            FChart->Series(i)->Clear();
        FChart->Invalidate();
    });
    QAction* cursorAction = makeAction("ActionCursorOn", tr("Cursor on"), {}, [this, cursorOn] { cursorOn->setChecked(Action(QStringLiteral("ActionCursorOn"))->isChecked()); });
    cursorAction->setCheckable(true);
    connect(cursorOn, &QCheckBox::toggled, this, [this](bool On) { SetCursorModeOn(On); });
    makeAction("Action_ScrollLeft", QString(), {QKeySequence(Qt::Key_Left)}, [this] { ScrollDistance(-0.01); });
    makeAction("Action_ScrollRight", QString(), {QKeySequence(Qt::Key_Right)}, [this] { ScrollDistance(0.01); });
    makeAction("Action_KeypadZoomPlus", QString(), {QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)}, [zoomPlus] { zoomPlus->trigger(); });
    makeAction("Action_KeypadZoomMinus", QString(), {QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)},
               [zoomMinus] { zoomMinus->trigger(); });
    for (QAction* action : {resetZoom, zoomMinus, zoomPlus}) {
        auto* button = new QPushButton(action->text(), this);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        buttons->insertWidget(1, button);
    }
}

void TOscilloscopeForm::AutoRefreshOscilloDiagramData()
{
    if (FAutoRefreshCheckBox->isChecked())
        RefreshExecute();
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
    if (!Value)
        FCursorLabel->hide();
}

QString TOscilloscopeForm::CursorReadOut(const QPoint& aPixel) const
{
    if (!CursorModeOn())
        return QString();
    const QString unit = FOscData ? FOscData->LengthUnit() : QString();
    const TChartAxis* bottom = FChart->BottomAxis();
    const TChartAxis* left = FChart->LeftAxis();
    // A curve passes the point when one of its points lies within a few pixels of it.
    const auto near = [&](TChartSeries* Series, double& X, double& Y) {
        constexpr double Reach = 4;
        double best = Reach * Reach * 2 + 1;
        for (int i = 0; i < Series->Count(); ++i) {
            const double dx = bottom->ValueToPixel(Series->XValue(i)) - aPixel.x();
            const double dy = left->ValueToPixel(Series->YValue(i)) - aPixel.y();
            if (std::fabs(dx) <= Reach && std::fabs(dy) <= Reach && dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                X = Series->XValue(i);
                Y = Series->YValue(i);
            }
        }
        return best <= Reach * Reach * 2;
    };
    QStringList lines;
    double x = 0, y = 0;
    if (near(FChart->Series(0), x, y))
        lines << QStringLiteral("Osc: ") + FormatFloat(QStringLiteral("0.000V"), y) + QLatin1Char(' ')
                     + FormatFloat(bottom->LabelsFormat(), x) + unit;
    if (near(FChart->Series(1), x, y))
        lines << QStringLiteral("Thres: ") + FormatFloat(QStringLiteral("0.000V"), y) + QLatin1Char(' ')
                     + FormatFloat(bottom->LabelsFormat(), x) + unit;
    return lines.join(QLatin1Char('\n'));
}

QString TOscilloscopeForm::CursorReadOutShown() const
{
    return FCursorLabel->isVisible() ? FCursorLabel->text() : QString();
}

bool TOscilloscopeForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseMove && CursorModeOn()) {
        auto* widget = qobject_cast<QWidget*>(Watched);
        const QPoint at = widget->mapTo(FChart, static_cast<QMouseEvent*>(Event)->position().toPoint());
        const QString text = CursorReadOut(at);
        if (text.isEmpty()) {
            FCursorLabel->hide();
        } else {
            FCursorLabel->setText(text);
            FCursorLabel->adjustSize();
            FCursorLabel->move(at + QPoint(10, 0));
            FCursorLabel->show();
            FCursorLabel->raise();
        }
    }
    return TForm::eventFilter(Watched, Event);
}

TOscilloscopeForm::~TOscilloscopeForm()
{
    UnlinkHolder();
}

QAction* TOscilloscopeForm::Action(const QString& Name) const
{
    return findChild<QAction*>(Name);
}

void TOscilloscopeForm::UnlinkHolder()
{
    if (!FOscData)
        return;
    FOscData->OnDataChanged = nullptr;
    FOscData->OnStartRefreshingData = nullptr;
    FOscData->OnEndRefreshingData = nullptr;
    FOscData->OnBlockDataChanged = nullptr;
}

void TOscilloscopeForm::SetOscDataHolder(TOscilloscopeDataHolderForOrvix* Value)
{
    if (Value == FOscData)
        return;
    UnlinkHolder();
    FOscData = Value;
    if (!FOscData)
        return;
    RedrawFromHolder();
    FOscData->OnEndRefreshingData = [this](TObject*) { RedrawFromHolder(); };
}

void TOscilloscopeForm::SetRefreshGombDisabled(bool Value)
{
    FRefreshDisabled = Value;
    FRefreshAction->setEnabled(!Value);
    FModifyGomb->setEnabled(!Value);
}

void TOscilloscopeForm::RedrawFromHolder()
{
    if (!FOscData)
        return;
    FChart->UndoZoom();
    for (int i = 0; i < FChart->SeriesCount(); ++i)
        FChart->Series(i)->Clear();
    const TOtherParamInfo& other = FOscData->OtherParamInfo();
    const TPulsesInfo& pulses = FOscData->PulseInfo();
    const double d = FOscData->DistanceBetween2Point();
    const int n = OscXOffsetCount(other.OffsetOfMeasure_P45, pulses.RefPozInWindow, d);
    double x = 0;
    TChartSeries* echo = FChart->Series(0);
    for (int b = 0; b < FOscData->BlocksNumber(); ++b)
        for (Byte sample : FOscData->Blocks(b)->Points()) {
            echo->AddXY(x - n * d, OscSampleVolts(sample));
            x += d;
        }
    if (!FThresholdEdit->isEnabled())
        FThresholdEdit->setValue(int(std::lround(std::isfinite(other.ThresholdAmplitude_P9) ? other.ThresholdAmplitude_P9 : 0)));
    if (echo->Count() > 0) {
        TThresholdCurveInput in;
        in.XMin = echo->MinX();
        in.XMax = echo->MaxX();
        in.Increment = FChart->BottomAxis()->Increment();
        in.ThresholdValue = other.ThresholdAmplitude_P9;
        in.ThresholdStep = FOscData->DistanceThresholdLepcso();
        in.LevelKnown = pulses.LevelPozInWin != 255 && FOscData->LevelAmplitude() != 0;
        in.ThresholdDistance = other.ThresholdDistance_P10;
        for (const QPointF& p : ThresholdCurve(in))
            FChart->Series(1)->AddXY(p.x(), p.y());
        if (in.LevelKnown)
            FChart->Series(2)->AddXY(other.ThresholdDistance_P10,
                                     FOscData->ForcedGainValue() == other.GainOfLevelPulse_P22
                                         ? other.AmplitudeOfLevelPulse_P23
                                         : FOscData->LevelAmplitude(),
                                     tr("Selected peak"));
    }
    if (FBottom2Axes) {
        FBottom2Axes->ClearCustomLabels();
        FBottom2Axes->AddCustomLabel(other.ProbeLength_P7, tr("Probe\rLength"));
    }
    FScrollLink->Update();
    FChart->Invalidate();
}

void TOscilloscopeForm::RefreshExecute()
{
    if (FRefreshDisabled || !FRefreshAction->isEnabled())
        return;
    FChart->UndoZoom();
    for (int i = 0; i < FChart->SeriesCount(); ++i)
        FChart->Series(i)->Clear();
    if (OnRefreshGomb)
        OnRefreshGomb(this, 4);
}

bool TOscilloscopeForm::ThresholdEditing() const
{
    return FThresholdEdit->isEnabled();
}

int TOscilloscopeForm::ThresholdSpinValue() const
{
    return FThresholdEdit->value();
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
        FThresholdBeforeModify = FThresholdEdit->value();
        FThresholdEdit->setEnabled(true);
        FThresholdEdit->setFocus();
        FModifyGomb->setText(tr("Save"));
        return;
    }
    const int value = FThresholdEdit->value();
    if (value < 50 || value > 25000) {
        MessageDlg(tr("Entered value of the threshold is not appropriate, outside of the allowable range of values!"
                      "\r\nPlease enter the correct value!"),
                   mtWarning, {mbOK});
        FThresholdEdit->setFocus();
        return;
    }
    FThresholdEdit->setEnabled(false);
    FModifyGomb->setText(tr("Modify"));
    Byte state = 2;
    if (OnThresholdModifyAmplitudeGomb)
        OnThresholdModifyAmplitudeGomb(this, state);
}

void TOscilloscopeForm::CancelEditing()
{
    if (!ThresholdEditing())
        return;
    FThresholdEdit->setValue(FThresholdBeforeModify);
    FThresholdEdit->setEnabled(false);
    FModifyGomb->setText(tr("Modify"));
}
