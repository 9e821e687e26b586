// THART_QelY320: the threshold map drawn from the user set of the threshold-curve descriptor over the LF
// echo map: inhibited zones before the start and after the end of the three-point main line, the line cut
// at the last sample, up to four masks that replace the line over their span, and the parts of line and
// masks that another mask covers taken away.
#include "drivers/HARTQelY320.h"

#include "echo/ThresholdCurveDescriptorSettings.h"
#include "echo/ThresholdMapItems.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr Integer MainGroup = 110000;
// The mask at place k of the sorted order gets group 120000 + k, so masks 0 to 10 take 120000 to
// 120010. Steps 14 to 16 tell masks from the main line by this number alone, so the range must
// stay apart from MainGroup.
constexpr Integer MaskGroupBase = 120000;
constexpr int WorkListCount = 11;
constexpr int WorkListSize = 12;

// One working list of the builder: a copy of the coordinates of the points made for one main item or mask.
struct TWorkList
{
    TY320ThPoint P[WorkListSize]{};
    int Count = 0;
    Integer Group = 0;
    bool Used = false;
    // Set for a mask whose height lies below an end of the line segment over its centre. Step 14
    // then also hides points where this mask meets another.
    bool Closing = false;

    void Append(double aX, double aY, Integer aType, Integer aGroup)
    {
        Group = aGroup;
        Used = true;
        // A full list drops further points without a sign, though Group and Used are already set.
        // A mask makes seven entries at most (900, 903, 904, 905, 908, 909 and the closing 909),
        // so twelve places leave room.
        if (Count < WorkListSize)
            P[Count++] = {aX, aY, aType};
    }
    void Append(const TThresholdMapItem* aPoint)
    {
        Append(aPoint->DistValue(), aPoint->AmplValue(), aPoint->TypeID(), aPoint->GroupID());
    }
};

bool IsMaskGroup(Integer aGroup)
{
    return aGroup >= MaskGroupBase && aGroup < MaskGroupBase + WorkListCount;
}

Word ADOf(double aAmplitude)
{
    // The fraction is cut, not rounded, so 1500.9 gives 1500. The negated test also sends NaN to 0
    // along with negative values, and 70000 is held at 65535, so the cast to Word stays in range.
    const double t = std::trunc(aAmplitude);
    if (!(t > 0))
        return 0;
    return t >= 65535 ? Word(65535) : Word(t);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// Geometry

double THART_QelY320::InterpolateOnLine(double x1, double y1, double x2, double y2, double x)
{
    // Values of x outside x1 to x2 are extrapolated on the same straight line. Equal x1 and x2
    // divide by zero, which is why PointUnderPolyline and the mask step compare the two before
    // they call this.
    return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

int THART_QelY320::PointOrientation(const TY320ThPoint& A, const TY320ThPoint& B, const TY320ThPoint& C)
{
    // The sign of the cross product tells the side of the line A to B on which C lies. With A
    // (0,0), B (10,0) and C (5,3) it is 10*3 - 5*0 = 30, so the result is 1; C (5,-3) gives -1 and
    // C (5,0) gives 0.
    const double v = (B.X - A.X) * (C.Y - A.Y) - (C.X - A.X) * (B.Y - A.Y);
    // NaN fails both comparisons below and would come out as 0, which SegmentsIntersect reads as a
    // point lying on the line.
    if (std::isnan(v))
        return 1;
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

bool THART_QelY320::PointInSegmentBox(const TY320ThPoint& A, const TY320ThPoint& B, const TY320ThPoint& C)
{
    // This tests only the bounding box, edges included. It proves that C is on the segment only
    // when C is already known to be collinear with A and B, as it is where SegmentsIntersect calls
    // it.
    return std::min(A.X, B.X) <= C.X && C.X <= std::max(A.X, B.X) && std::min(A.Y, B.Y) <= C.Y
           && C.Y <= std::max(A.Y, B.Y);
}

bool THART_QelY320::SegmentsIntersect(const TY320ThPoint& P1, const TY320ThPoint& P2, const TY320ThPoint& P3,
                                      const TY320ThPoint& P4)
{
    const int d1 = PointOrientation(P3, P4, P1);
    const int d2 = PointOrientation(P3, P4, P2);
    const int d3 = PointOrientation(P1, P2, P3);
    const int d4 = PointOrientation(P1, P2, P4);
    // Both products are negative only when each segment has its ends on opposite sides of the
    // other, which is a true crossing. The return below adds the touching cases: an end that is
    // collinear with the other segment and inside its box counts as an intersection.
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return (d1 == 0 && PointInSegmentBox(P3, P4, P1)) || (d2 == 0 && PointInSegmentBox(P3, P4, P2))
           || (d3 == 0 && PointInSegmentBox(P1, P2, P3)) || (d4 == 0 && PointInSegmentBox(P1, P2, P4));
}

int THART_QelY320::PointUnderPolyline(const TY320ThPoint* aList, int aCount, double X, double Y)
{
    // The sign flips for each segment that passes above the point, so 1 means an odd number of
    // segments above, -1 an even number or none, and 0 a point exactly on a segment. For a closed
    // outline 1 means inside. With the single segment (0,50) to (10,50), the point (5,20) gives 1
    // and (5,80) gives -1.
    int result = -1;
    for (int i = 1; i < aCount; ++i) {
        const TY320ThPoint& a = aList[i - 1];
        const TY320ThPoint& b = aList[i];
        // A vertical segment has no single height at X and would divide by zero in the
        // interpolation.
        if (a.X == b.X)
            continue;
        if ((b.X - X) * (X - a.X) < 0)
            continue;
        // A segment does not count at its smaller X, only at its larger one, so a corner shared by
        // two segments is not counted twice. With corners at X 0, 10 and 20, a point at X = 10
        // meets the first segment and skips the second.
        if ((X == b.X && X < a.X) || (X == a.X && X < b.X))
            continue;
        const double y = InterpolateOnLine(a.X, a.Y, b.X, b.Y, X);
        if (Y < y)
            result = -result;
        else if (Y == y)
            result = 0;
    }
    return result;
}

Word THART_QelY320::MaxThresholdADValue() const
{
    // While the field holds -1 the ceiling is 4095. Otherwise it is a tenth above the highest
    // value seen, so 2000 gives 2200, and 60000 gives 66000, which is held at 65535.
    if (FMaxPossibleThreholdADValue == -1)
        return 4095;
    const double v = std::trunc(1.1 * FMaxPossibleThreholdADValue);
    return v <= 0 ? Word(0) : v >= 65535 ? Word(65535) : Word(v);
}

// ---------------------------------------------------------------------------------------------------------
// The map

void THART_QelY320::ReCalcThresholdMap()
{
    // Without a store, a descriptor or a map the function returns before it changes anything, so
    // the former map stays as it was.
    TEchoTransferSink* store = FEchoInfoStorageHolder.get();
    TThresholdCurveDescriptorSettings* desc = FThresholdCurveDescriptorSettings;
    TThresholdMapItems* map = store ? store->ThresholdMap() : nullptr;
    if (!store || !desc || !map)
        return;
    TTHSettingsType* set = desc->UserSettingsSet();
    TThresholdSettingsItems* mainItems = set->MainThresholdSettings()->ThresholdSettingsItems();
    TThresholdSettingsItems* maskItems = set->MaskThresholdSettings()->ThresholdSettingsItems();

    // 2. The A/D ceiling rises to the highest valid main point.
    for (int n = 0; n < mainItems->Count(); ++n) {
        const TThresholdSettingsItem* item = mainItems->GetItem(n);
        // The field only rises here and keeps its value between calls, so lowering a point does
        // not lower the ceiling. The loop must run before maxAD is taken, because the inhibit
        // heights and the upper Y limits below use that value.
        if (item->Enabled() && item->ValueOkValid() && Integer(item->ADCValue()) > FMaxPossibleThreholdADValue)
            FMaxPossibleThreholdADValue = item->ADCValue();
    }
    const Word maxAD = MaxThresholdADValue();

    // 3.
    map->DelAllItems();
    // The flag stays set for the whole rebuild and is cleared after the hidden items are gone. No
    // path returns in between; an early return added below would leave it set.
    map->SetRefreshFlag();
    // The working lists hold copies of coordinates, so the crossing tests in steps 14 to 16 keep
    // seeing the original shapes while the map gains points and loses visibility. In mainL the
    // index is the number of the main point, but the cut point and the right inhibit zone go to
    // list 2.
    TWorkList mainL[WorkListCount];
    TWorkList maskL[WorkListCount];

    const Integer sampleCount = store->EchoMapSampleCount(0);
    TEchoMapSampleValues first, last;
    const bool haveFirst = store->EchoMapSample(0, 0, first);
    const bool haveLast = store->EchoMapSample(0, sampleCount - 1, last);
    const Byte mapUnit = haveFirst ? first.DistUnitCode : Byte(0);
    auto sampleAt = [&](Integer aIndex, TEchoMapSampleValues& aSample) {
        return store->EchoMapSample(0, aIndex, aSample);
    };
    auto add = [&](double aDist, Byte aUnit, double aAmpl, Integer aType, Integer aGroup,
                   TThresholdSettingsItem* aLink, bool aEditable) {
        return map->AddNewItem(aDist, GetDim(aUnit), aUnit, aAmpl, QString(), 0, ADOf(aAmpl), aLink, aGroup, aType,
                               aEditable, false);
    };
    auto insert = [&](int aIndex, double aDist, Byte aUnit, double aAmpl, Integer aType, Integer aGroup) {
        // Steps 14 and 15 pass positions such as Index() - 1, which is -1 for the first item, so
        // the position is brought into range here.
        aIndex = std::clamp(aIndex, 0, map->Count());
        return map->InsertNewItem(aIndex, aDist, GetDim(aUnit), aUnit, aAmpl, QString(), 0, ADOf(aAmpl), nullptr,
                                  aGroup, aType, false, false);
    };
    const bool showInhibit = map->ShowInhibitItems();

    // 4. Left inhibit start.
    if (haveFirst && showInhibit)
        mainL[0].Append(add(first.DistValue, first.DistUnitCode, maxAD, 600, MainGroup, nullptr, false));

    // 5. Edited main points take their sample index from their distance.
    for (int n = 0; n < mainItems->Count(); ++n) {
        TThresholdSettingsItem* item = mainItems->GetItem(n);
        if (!item->Modified())
            continue;
        // For an edited point the typed distance leads and the sample index follows from it. This
        // has to come before step 6, which places points by DistCoarse. Modified is cleared last,
        // so the next recalculation leaves the point alone.
        item->SetDistCoarse(Word(DistanceToCoarseIndex(item->DistValueUnitCode(), 0, item->DistValue(), 0)));
        item->SetWidthCoarse(0);
        item->SetDistWidthValue(0);
        item->SelfCheckValidityAndSetValidityTo(true, false);
        item->SetModified(false);
    }

    // 6. Main points.
    const int mainCount = std::min(mainItems->Count(), WorkListCount);
    for (int n = 0; n < mainCount; ++n) {
        TThresholdSettingsItem* item = mainItems->GetItem(n);
        TEchoMapSampleValues s;
        // Tag -1 marks a main point that is not drawn, because it is invalid, disabled or has no
        // sample at its index. Step 7 looks for this mark to find where the line leaves the map.
        if (!(item->ValueOkValid() && item->Enabled() && sampleAt(item->DistCoarse(), s))) {
            item->SetTag(-1);
            continue;
        }
        item->SetTag(n);
        // A count of 1 means that only the left inhibit start is in the map, so this is the first
        // main point drawn. Point 601 at its distance and full height ends the zone. For point 0,
        // list 0 then reads 600, 601, 700, the order that steps 15 and 16 rely on.
        if (map->Count() == 1 && showInhibit)
            mainL[n].Append(add(s.DistValue, s.DistUnitCode, maxAD, 601, MainGroup, nullptr, false));
        TThresholdMapItem* point = add(s.DistValue, s.DistUnitCode, item->ADCValue(), 700 + n, MainGroup, item, true);
        item->SetTag(point->Index());
        point->SetXAxisCheckOn(true);
        const TThresholdSettingsItem* before = mainItems->GetItem(n - 1);
        point->SetXAxisMovableMinValue(before ? CoarseIndexToDistance(before->DistCoarse(), mapUnit) : 0.0);
        const TThresholdSettingsItem* after = mainItems->GetItem(n + 1);
        // The point may move right as far as the next main point or the last sample, whichever is
        // nearer.
        double xMax = haveLast ? last.DistValue : 0.0;
        if (after)
            xMax = std::min(CoarseIndexToDistance(after->DistCoarse(), mapUnit), xMax);
        point->SetXAxisMovableMaxValue(xMax);
        point->SetYAxisCheckOn(true);
        point->SetYAxisMovableMinValue(0);
        point->SetYAxisMovableMaxValue(maxAD);
        mainL[n].Append(point);
    }

    // 7. A line that runs past the map ends at its last sample.
    TThresholdMapItem* cut = nullptr;
    for (int n = 1; n < mainItems->Count() && haveLast; ++n) {
        TThresholdSettingsItem* b = mainItems->GetItem(n);
        TThresholdSettingsItem* a = mainItems->GetItem(n - 1);
        // The search wants a drawn point followed by one that is not drawn. The break at the end
        // of the loop body means only the first such pair is handled, whether or not it yields a
        // cut point.
        if (b->Tag() != -1 || a->Tag() == -1)
            continue;
        if (a->ValueOkValid() && a->Enabled() && b->ValueOkValid() && b->Enabled()) {
            // With a at distance 10 and value 1000, b at 30 and 2000, and the last sample at 20,
            // the cut point gets 1000 + 1000/20*10 = 1500.
            const double t = InterpolateOnLine(a->DistValue(), a->ADCValue(), b->DistValue(), b->ADCValue(),
                                               last.DistValue);
            cut = add(last.DistValue, last.DistUnitCode, t, 800, MainGroup, b, true);
            b->SetTag(sampleCount - 1);
            cut->SetXAxisCheckOn(true);
            cut->SetYAxisCheckOn(true);
            cut->SetYAxisMovableMinValue(0);
            cut->SetYAxisMovableMaxValue(maxAD);
            // When the line's end point is the one beyond the map, the cut point takes its type
            // 702, so step 15 treats it as the end of the line. Otherwise it keeps type 800 and
            // both X limits are 0.
            if (b == mainItems->EndPoint()) {
                cut->SetXAxisMovableMinValue(CoarseIndexToDistance(b->DistCoarse(), mapUnit));
                cut->SetXAxisMovableMaxValue(last.DistValue);
                cut->SetTypeID(702);
            } else {
                cut->SetXAxisMovableMinValue(0);
                cut->SetXAxisMovableMaxValue(0);
            }
            // The cut point must enter list 2 before step 8 adds the inhibit points, so that the
            // list reads line end, 1000, 1001.
            mainL[2].Append(cut);
        }
        break;
    }

    // 8. Right inhibit.
    const TThresholdSettingsItem* end = mainItems->LastItem();
    if (showInhibit && end && end->ValueOkValid() && end->Enabled()) {
        TEchoMapSampleValues s;
        if (sampleAt(end->DistCoarse(), s))
            mainL[2].Append(add(s.DistValue, s.DistUnitCode, maxAD, 1000, MainGroup, nullptr, false));
        else if (cut)
            mainL[2].Append(add(cut->DistValue(), cut->DistUnitCode(), maxAD, 1000, MainGroup, nullptr, false));
        // The zone is drawn 5 percent past the last sample: a last distance of 200 gives 210.
        if (haveLast)
            mainL[2].Append(add(1.05 * last.DistValue, last.DistUnitCode, maxAD, 1001, MainGroup, nullptr, false));
    }

    // 9. Edited masks take their sample index and width from their distances.
    for (int k = 0; k < maskItems->Count(); ++k) {
        TThresholdSettingsItem* mask = maskItems->GetItem(k);
        if (!mask->Modified())
            continue;
        mask->SetDistCoarse(Word(DistanceToCoarseIndex(mask->DistValueUnitCode(), 0, mask->DistValue(), 0)));
        // A distance width of 0 leaves the coarse width as it is, and a coarse width of 0 then
        // becomes 10, so the mask has a left and a right edge apart from its centre.
        if (mask->DistWidthValue() != 0)
            mask->SetWidthCoarse(Word(DistanceWidthToCoarseWidth(mask->DistValueUnitCode(), mask->DistWidthValue())));
        if (mask->WidthCoarse() == 0)
            mask->SetWidthCoarse(10);
        mask->SelfCheckValidityAndSetValidityTo(true, false);
        // A mask in use given no distance width (one just added, or its width typed as 0) is drawn with its coarse
        // width; that width is the one its row shows and the device gets, which holds the width as a distance.
        if (mask->Enabled() && mask->ValueOkValid() && mask->DistWidthValue() == 0)
            mask->SetDistWidthValue(CoarseWidthToDistanceWidth(mask->WidthCoarse(), mask->DistValueUnitCode()));
        mask->SetModified(false);
    }

    // 10, 11. Masks in order of their places (valid ones first); a mask inside a higher or equal one goes. The
    // order is the map's own: the lists keep each mask in its slot, where the device holds it, so that a name
    // or a lock given to a mask stays with it.
    std::vector<TThresholdSettingsItem*> masks;
    for (int k = 0; k < maskItems->Count(); ++k)
        masks.push_back(maskItems->GetItem(k));
    std::stable_sort(masks.begin(), masks.end(), [](const TThresholdSettingsItem* a, const TThresholdSettingsItem* b) {
        // Invalid masks compare equal to each other, so the stable sort keeps them in slot order
        // behind the valid ones. Valid masks with the same centre also keep their slot order.
        if (a->ValueOkValid() != b->ValueOkValid())
            return a->ValueOkValid();
        return a->ValueOkValid() && a->DistCoarse() < b->DistCoarse();
    });
    const auto maskAt = [&masks](int k) -> TThresholdSettingsItem* {
        return k >= 0 && k < int(masks.size()) ? masks[size_t(k)] : nullptr;
    };
    for (TThresholdSettingsItem* mi : masks) {
        for (TThresholdSettingsItem* mj : masks) {
            // Enabled is read anew for each pair, so of two identical masks only the later one is
            // switched off: once disabled, it can no longer remove the first.
            if (mi == mj || !mi->Enabled() || !mj->Enabled())
                continue;
            const int iw = mi->WidthCoarse() / 2, jw = mj->WidthCoarse() / 2;
            // A mask at 100 with width 40 spans 80 to 120 and covers one at 110 with width 10,
            // spanning 105 to 115, if it is at least as high. The covered mask is disabled in the
            // settings themselves, not just left out of the map. The left edges are compared as
            // int because they can be negative.
            if (mi->ADCValue() >= mj->ADCValue() && mi->DistCoarse() + iw >= mj->DistCoarse() + jw
                && int(mj->DistCoarse()) - jw >= int(mi->DistCoarse()) - iw)
                mj->SetEnabled(false);
        }
    }

    // 12. Mask points.
    const TThresholdSettingsItem* startPoint = mainItems->StartPoint();
    const int maskCount = std::min(int(masks.size()), WorkListCount);
    for (int k = 0; k < maskCount; ++k) {
        TThresholdSettingsItem* mask = masks[size_t(k)];
        const Integer group = MaskGroupBase + k;
        TWorkList& list = maskL[k];
        const int half = mask->WidthCoarse() / 2;
        TEchoMapSampleValues m, p, q;
        const bool haveM = sampleAt(mask->DistCoarse(), m);
        const bool haveP = sampleAt(Integer(mask->DistCoarse()) - half, p);
        const bool haveQ = sampleAt(Integer(mask->DistCoarse()) + half, q);
        double t = 0, D = 0;
        const TThresholdSettingsItem* S = nullptr;
        const TThresholdSettingsItem* E = nullptr;
        for (int idx = 0; idx < mainItems->Count() - 1; ++idx) {
            const TThresholdSettingsItem* a = mainItems->GetItem(idx);
            const TThresholdSettingsItem* b = mainItems->GetItem(idx + 1);
            // The first main segment whose ends enclose the mask centre is taken, so a mask
            // centred on the middle point belongs to the segment before it. Outside the line S and
            // E stay null, and no points on the line are made.
            if (a->DistCoarse() <= mask->DistCoarse() && mask->DistCoarse() <= b->DistCoarse()) {
                S = a;
                E = b;
                break;
            }
        }
        const bool line = S && E && S->ValueOkValid() && E->ValueOkValid() && S->DistValue() != E->DistValue();
        const bool active = mask->ValueOkValid() && mask->Enabled();
        // A mask the map cannot place (its centre or left edge beyond the samples, or no echo map read yet) is
        // not drawn, and stays as the device holds it: the map is only a picture of the settings, and a mask
        // switched off here would go to the device as switched off at the next write.
        if (!(active && haveM && haveP))
            continue;
        const bool inside = haveQ;
        // Beyond the map the right edge is the left one mirrored at the centre.
        const double right = inside ? q.DistValue : m.DistValue + (m.DistValue - p.DistValue);
        const Byte rightUnit = inside ? q.DistUnitCode : m.DistUnitCode;
        const TThresholdSettingsItem* prevMask = maskAt(k - 1);
        const TThresholdSettingsItem* nextMask = maskAt(k + 1);
        // t and D are the heights of the line at the left and right edge. Both use the segment
        // that holds the centre, so an edge reaching past that segment gets an extrapolated
        // height. With a line the list reads 900, 903, 904, 905, 908; steps 14 to 16 pick P[0],
        // P[1], P[3] and P[4] by these places, so the order of the Append calls must stay.
        if (line) {
            t = InterpolateOnLine(S->DistValue(), S->ADCValue(), E->DistValue(), E->ADCValue(), p.DistValue);
            D = InterpolateOnLine(S->DistValue(), S->ADCValue(), E->DistValue(), E->ADCValue(), right);
            list.Append(add(p.DistValue, p.DistUnitCode, t, 900, group, nullptr, false));
        }
        TThresholdMapItem* left = add(p.DistValue, p.DistUnitCode, mask->ADCValue(), 903, group, mask, true);
        left->SetXAxisCheckOn(true);
        // The left edge may move back to the right edge of the previous mask in sorted order: a
        // centre at 50 with width 20 gives 60. If there is no valid mask before it, the limit is
        // the start of the line segment.
        if (prevMask && prevMask->ValueOkValid())
            left->SetXAxisMovableMinValue(prevMask->DistValue() + prevMask->DistWidthValue() / 2);
        else if (S)
            left->SetXAxisMovableMinValue(S->DistValue());
        left->SetXAxisMovableMaxValue(m.DistValue);
        left->SetYAxisCheckOn(true);
        left->SetYAxisMovableMinValue(0);
        left->SetYAxisMovableMaxValue(0);
        list.Append(left);
        TThresholdMapItem* centre = add(m.DistValue, m.DistUnitCode, mask->ADCValue(), 904, group, mask, true);
        list.Closing = (S && centre->ADValue() < S->ADCValue()) || (E && centre->ADValue() < E->ADCValue());
        centre->SetXAxisCheckOn(true);
        // The centre keeps half the mask's width away from the first main point and from the last
        // sample, so the whole mask stays between them as it moves.
        centre->SetXAxisMovableMinValue((startPoint ? startPoint->DistValue() : 0.0) + mask->DistWidthValue() / 2);
        centre->SetXAxisMovableMaxValue((haveLast ? last.DistValue : 0.0) - mask->DistWidthValue() / 2);
        centre->SetYAxisCheckOn(true);
        // The lowest height allowed for the mask is that of the line at its left edge, or 0 where
        // no line was found.
        centre->SetYAxisMovableMinValue(t);
        centre->SetYAxisMovableMaxValue(maxAD);
        list.Append(centre);
        TThresholdMapItem* rightPoint = add(right, rightUnit, mask->ADCValue(), 905, group, mask, true);
        rightPoint->SetXAxisCheckOn(true);
        rightPoint->SetXAxisMovableMinValue(m.DistValue);
        if (nextMask && nextMask->ValueOkValid())
            rightPoint->SetXAxisMovableMaxValue(nextMask->DistValue() - nextMask->DistWidthValue() / 2);
        else if (E)
            rightPoint->SetXAxisMovableMaxValue(E->DistValue());
        rightPoint->SetYAxisCheckOn(true);
        rightPoint->SetYAxisMovableMinValue(0);
        rightPoint->SetYAxisMovableMaxValue(0);
        // The mirrored right edge is hidden and so leaves the map in step 17, but it stays in the
        // working list, where the crossing tests need the full shape.
        if (!inside)
            rightPoint->SetVisible(false);
        list.Append(rightPoint);
        if (line) {
            TThresholdMapItem* under = add(right, rightUnit, D, 908, group, nullptr, true);
            under->SetXAxisCheckOn(true);
            under->SetXAxisMovableMinValue(0);
            under->SetXAxisMovableMaxValue(0);
            under->SetYAxisCheckOn(true);
            under->SetYAxisMovableMinValue(0);
            under->SetYAxisMovableMaxValue(0);
            list.Append(under);
            TThresholdMapItem* twin = add(right, rightUnit, D, 909, group, nullptr, false);
            list.Append(twin);
            if (!inside) {
                under->SetVisible(false);
                twin->SetVisible(false);
            } else {
                // This entry goes into the list alone, not into the map. It leads from the right
                // foot back to the top left corner and closes the outline, so PointUnderPolyline
                // can tell inside from outside for a mask lower than the line.
                if (list.Closing)
                    list.Append(left->DistValue(), left->AmplValue(), 909, group);
                // The mask ends exactly where the line was cut, so no line follows it and the
                // points that would carry the line on are hidden.
                if (cut && cut->DistValue() == q.DistValue) {
                    cut->SetVisible(false);
                    under->SetVisible(false);
                    twin->SetVisible(false);
                }
            }
        }
    }

    // 13.
    map->Sort();

    // 14. Masks against masks.
    for (int i = 0; i < WorkListCount; ++i) {
        if (!maskL[i].Used)
            continue;
        const TWorkList& li = maskL[i];
        for (int j = 0; j < WorkListCount; ++j) {
            if (j == i || !maskL[j].Used)
                continue;
            const TWorkList& lj = maskL[j];
            // The top of mask i, from 903 to 905, is tested against the left edge of mask j, from
            // 900 to 903. On a crossing, mask j gets a point 902 at its own left distance and the
            // height of mask i.
            if (SegmentsIntersect(li.P[1], li.P[3], lj.P[0], lj.P[1])) {
                if (TThresholdMapItem* J = map->GetItemByGroupIDAndTypeID(lj.Group, 903))
                    insert(J->Index() - 1, J->DistValue(), J->DistUnitCode(), li.P[3].Y, 902, lj.Group);
                if (li.Closing) {
                    for (int k = 0; k < li.Count; ++k)
                        if (PointUnderPolyline(lj.P, lj.Count, li.P[k].X, li.P[k].Y) != -1)
                            if (TThresholdMapItem* hidden = map->GetItemByGroupIDAndTypeID(li.Group, li.P[k].TypeID))
                                hidden->SetVisible(false);
                    for (const auto& [g, type] : {std::pair{li.Group, 908}, std::pair{li.Group, 909},
                                                  std::pair{lj.Group, 900}})
                        if (TThresholdMapItem* hidden = map->GetItemByGroupIDAndTypeID(g, type))
                            hidden->SetVisible(false);
                }
            }
            // The same test for the right edge of mask j, from 905 to 908, gives a point 907 at
            // the height of mask i. The position comes from J->Index() at the time of the
            // insertion, because earlier insertions shift the items.
            if (SegmentsIntersect(li.P[1], li.P[3], lj.P[3], lj.P[4]))
                if (TThresholdMapItem* J = map->GetItemByGroupIDAndTypeID(lj.Group, 905))
                    insert(J->Index() + 1, J->DistValue(), J->DistUnitCode(), li.P[3].Y, 907, lj.Group);
        }
    }

    // 15. Masks against the line: the line point a mask top crosses moves to the mask's height.
    for (int l = 0; l < 3; ++l) {
        const TWorkList& L = mainL[l];
        if (!L.Used || L.Count < 2)
            continue;
        for (int r = 0; r < WorkListCount; ++r) {
            if (!maskL[r].Used)
                continue;
            const TWorkList& R = maskL[r];
            // In list 0 this segment is the upright edge between 601 and 700. The old line point
            // is hidden, and one of the same type and group is inserted at the same distance with
            // the mask's height.
            if (SegmentsIntersect(R.P[1], R.P[3], L.P[1], L.P[2])) {
                if (TThresholdMapItem* J = map->GetItemByGroupIDAndTypeID(MainGroup, L.P[2].TypeID)) {
                    J->SetVisible(false);
                    insert(J->Index(), L.P[1].X, J->DistUnitCode(), R.P[3].Y, J->TypeID(), J->GroupID());
                }
            }
            // In list 2 this segment is the upright edge between the line's end and point 1000, so
            // here the end of the line moves to the mask's height.
            if (SegmentsIntersect(R.P[1], R.P[3], L.P[0], L.P[1])) {
                if (TThresholdMapItem* J = map->GetItemByGroupIDAndTypeID(MainGroup, L.P[0].TypeID)) {
                    J->SetVisible(false);
                    insert(J->Index() - 1, L.P[0].X, J->DistUnitCode(), R.P[3].Y, J->TypeID(), J->GroupID());
                }
            }
        }
    }

    // 16. Visibility; the last point is never examined.
    for (int pos = 0; pos < map->Count() - 1; ++pos) {
        TThresholdMapItem* point = map->GetItem(pos);
        const double x = point->DistValue(), y = point->AmplValue();
        if (IsMaskGroup(point->GroupID())) {
            for (const TWorkList& other : maskL)
                if (other.Used && other.Group != point->GroupID() && PointUnderPolyline(other.P, other.Count, x, y) == 1)
                    point->SetVisible(false);
            for (const TWorkList& line : mainL)
                if (line.Used && line.Count >= 3 && PointUnderPolyline(line.P, line.Count, x, y) != -1)
                    point->SetVisible(false);
        } else if (point->GroupID() == MainGroup && point->TypeID() == 701) {
            for (const TWorkList& r : maskL)
                if (r.Used
                    && (PointUnderPolyline(r.P, r.Count, x, y) == 1
                        || (r.P[1].X <= x && x <= r.P[3].X && r.P[3].Y <= y)))
                    point->SetVisible(false);
        }
    }

    // 17.
    map->DelAllNotVisibleItems();
    // Hidden items are removed only after the loops above, which walk the map by position and
    // would skip points if items vanished on the way.
    map->ClearRefreshFlag();

    // The descriptor's rows tell the points as the curve now holds them, an edit not yet sent included: an echo
    // data file saved now shows in its rows the values its curve is drawn with.
    if (desc->Valid())
        CopyThresholdDescriptorToInfoParams(false);
}
