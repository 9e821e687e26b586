// Where a chart axis shows: the pixel columns its line and ticks, its labels and its title cover along the
// middle of its side, read off the chart library after a replot. Two axes cover each other where their
// columns meet.
#pragma once

#include "platform/ui/Charts.h"

#include <qcustomplot.h>

#include <algorithm>
#include <climits>

struct TAxisColumns
{
    int First = INT_MAX;
    int Last = INT_MIN;
    bool Empty() const { return First > Last; }
    bool Meets(const TAxisColumns& Other) const
    {
        return !Empty() && !Other.Empty() && First <= Other.Last && Other.First <= Last;
    }
};

inline TAxisColumns AxisColumns(TChart* Chart, TChartAxis* Axis)
{
    QCPAxis* axis = Axis->Handle();
    const int y = axis->axisRect()->center().y();
    TAxisColumns columns;
    for (int x = 0; x < Chart->Plot()->width(); ++x) {
        if (axis->getPartAt(QPointF(x, y)) != QCPAxis::spNone) {
            columns.First = std::min(columns.First, x);
            columns.Last = std::max(columns.Last, x);
        }
    }
    return columns;
}
