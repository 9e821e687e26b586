#include "trends/ui/OscilloscopeFormU.h"

#include "drivers/OscDataHolder.h"
#include "foundation/SettingsIniFile.h"
#include "platform/ui/Charts.h"
#include "platform/ui/Dialogs.h"
#include "trends/ui/GenDiagramSettings.h"

#include <QAction>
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
