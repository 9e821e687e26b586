// What the oscilloscope draws of a picture's threshold, checked against the threshold data the picture (or the
// simulated device) holds: the curve worked out here, and the fields beside it.
#pragma once

#include "platform/ui/Charts.h"
#include "trends/ui/OscilloscopeFormU.h"

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QLabel>
#include <QPointF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace ThresholdCurveChecks {

// The points of a chart series, as drawn.
inline std::vector<QPointF> SeriesPoints(const TChartSeries* Series)
{
    std::vector<QPointF> points;
    for (int i = 0; i < Series->Count(); ++i)
        points.emplace_back(Series->XValue(i), Series->YValue(i));
    return points;
}

// Where two curves first part (their point counts, or the first point that differs); empty where they are one.
inline std::string FirstDifference(const std::vector<QPointF>& A, const std::vector<QPointF>& B)
{
    if (A.size() != B.size())
        return "points: " + std::to_string(A.size()) + " and " + std::to_string(B.size());
    for (size_t i = 0; i < A.size(); ++i)
        if (A[i] != B[i])
            return QStringLiteral("point %1: (%2, %3) and (%4, %5)")
                .arg(i)
                .arg(A[i].x(), 0, 'g', 10)
                .arg(A[i].y(), 0, 'g', 10)
                .arg(B[i].x(), 0, 'g', 10)
                .arg(B[i].y(), 0, 'g', 10)
                .toStdString();
    return std::string();
}

// What the oscilloscope shows beside its curves: "Threshold value:" (mV), "Distance:" and its unit.
inline QStringList FieldTexts(const TOscilloscopeForm* Form)
{
    QStringList texts;
    for (const char* name : {"ThresholdValueEdit", "DistanceEdit"}) {
        const auto* field = Form->findChild<QAbstractSpinBox*>(QString::fromLatin1(name));
        texts << (field ? field->text() : QStringLiteral("(none)"));
    }
    const auto* unit = Form->findChild<QLabel*>(QStringLiteral("DistanceUnitLabel"));
    texts << (unit ? unit->text() : QStringLiteral("(none)"));
    return texts;
}

// A stepped curve's level at a distance: that of its last point at or before it.
inline double StairsLevelAt(const std::vector<QPointF>& Points, double X)
{
    double level = std::numeric_limits<double>::quiet_NaN();
    for (const QPointF& p : Points)
        if (p.x() <= X)
            level = p.y();
    return level;
}

// The threshold data of one picture, in the picture's length unit.
struct TThresholdData
{
    double AmplitudeMv = 0;
    double Distance = 0;
    double Step = 0;
};

// What the threshold curve of that data is, worked out here: it starts at the threshold amplitude, falls by 50 mV
// at every step (2 m in the picture's unit) and, as the device found a level echo, is moved as a whole so that it
// passes through the threshold amplitude at the threshold distance. Checked in the middle of every step the
// picture spans (and at its first distance, before 0), so that the rounding at a step's edge does not count.
inline void ExpectThresholdCurve(const std::vector<QPointF>& Points, const TThresholdData& Data, const std::string& What)
{
    SCOPED_TRACE(What);
    ASSERT_GT(Points.size(), 1u);
    const auto stepOf = [&](double X) { return X >= Data.Step ? std::floor(X / Data.Step) : 0.0; };
    const auto expected = [&](double X) {
        return std::max(0.0, Data.AmplitudeMv - 50 * (stepOf(X) - stepOf(Data.Distance))) / 1000;
    };
    const double first = Points.front().x();
    const double last = Points.back().x();
    EXPECT_NEAR(StairsLevelAt(Points, first), expected(first), 1e-6) << "at " << first;
    int checked = 0;
    for (double x = Data.Step / 2; x < last; x += Data.Step, ++checked)
        EXPECT_NEAR(StairsLevelAt(Points, x), expected(x), 1e-6) << "at " << x;
    EXPECT_GE(checked, 2) << "the picture spans at least two steps";
    EXPECT_NEAR(StairsLevelAt(Points, Data.Distance), Data.AmplitudeMv / 1000, 1e-6) << "at the threshold distance";
}

} // namespace ThresholdCurveChecks
