// The Y320's threshold map: the geometry it is built with, and the map drawn from the user set of the
// descriptor over the LF echo map (inhibited zones, the line cut at the last sample, masks replacing the
// line, covered masks, masks the map cannot place).
#include "QelY320TestSupport.h"

#include <cmath>
#include <cstring>

namespace {

// Page-content offsets of the descriptor (after table and page).
constexpr int PgEndDistance = 49;
constexpr int PgEndAD = 53;
constexpr int PgMask1 = 55;
constexpr int PgMask2 = 65;

void PutLESingleAt(QByteArray& aPage, int aAt, float aValue)
{
    quint32 bits = 0;
    std::memcpy(&bits, &aValue, sizeof bits);
    for (int i = 0; i < 4; ++i)
        aPage[aAt + i] = char(bits >> (8 * i));
}

void PutLE16At(QByteArray& aPage, int aAt, int aValue)
{
    aPage[aAt] = char(aValue & 0xFF);
    aPage[aAt + 1] = char((aValue >> 8) & 0xFF);
}

void PutMask(QByteArray& aPage, int aAt, float aDistance, int aAD, float aWidth)
{
    PutLESingleAt(aPage, aAt, aDistance);
    PutLE16At(aPage, aAt + 4, aAD);
    PutLESingleAt(aPage, aAt + 6, aWidth);
}

struct TPoint
{
    Integer Type;
    Integer Group;
    double Dist;
    double Ampl;
};

class QelY320ThresholdMapTest : public QelY320Fixture
{
protected:
    // The grid, the LF map (200 samples, sample i at (i - 100) x 0.25 + 0.5 m, highest sample 2000) and the
    // descriptor as the simulated device holds them, then the map as the end of an echo read builds it.
    void Build(bool aShowInhibit = true)
    {
        Store->ListDistUnit = 45;
        Store->ThresholdMapItems->SetShowInhibitItems(aShowInhibit);
        ReadCoefficients();
        Dev->PrepareReadTresholdCurveDescriptorInfo();
        Run();
        Dev->PrepareLFEchoMapOnlyReadBatchWFTPg();
        Run();
        Dev->DoLFEchoMapReadFinished();
    }

    std::vector<TPoint> Points() const
    {
        std::vector<TPoint> points;
        const TThresholdMapItems* map = Store->ThresholdMapItems.get();
        for (int i = 0; i < map->Count(); ++i) {
            const TThresholdMapItem* p = map->GetItem(i);
            points.push_back({p->TypeID(), p->GroupID(), p->DistValue(), p->AmplValue()});
        }
        return points;
    }

    std::vector<Integer> Types() const
    {
        std::vector<Integer> types;
        for (const TPoint& p : Points())
            types.push_back(p.Type);
        return types;
    }

    const TThresholdMapItem* Point(Integer aGroup, Integer aType) const
    {
        return Store->ThresholdMapItems->GetItemByGroupIDAndTypeID(aGroup, aType);
    }
};

TEST(Y320ThresholdGeometryTest, LinesSegmentsAndPolylines)
{
    EXPECT_DOUBLE_EQ(THART_QelY320::InterpolateOnLine(0, 0, 10, 100, 2.5), 25.0);
    EXPECT_EQ(THART_QelY320::PointOrientation({0, 0}, {1, 0}, {0, 1}), 1);
    EXPECT_EQ(THART_QelY320::PointOrientation({0, 0}, {1, 0}, {0, -1}), -1);
    EXPECT_EQ(THART_QelY320::PointOrientation({0, 0}, {1, 0}, {2, 0}), 0);
    EXPECT_EQ(THART_QelY320::PointOrientation({0, 0}, {std::nan(""), 0}, {2, 0}), 1);

    struct TSeg
    {
        TY320ThPoint P1, P2, P3, P4;
        bool Meet;
    };
    const TSeg segments[] = {{{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
                             {{0, 0}, {1, 1}, {2, 2}, {3, 0}, false},
                             // Touching at an end point counts.
                             {{0, 0}, {2, 0}, {2, 0}, {2, 5}, true},
                             // On one line but apart does not.
                             {{0, 0}, {1, 0}, {2, 0}, {3, 0}, false}};
    for (const TSeg& s : segments)
        EXPECT_EQ(THART_QelY320::SegmentsIntersect(s.P1, s.P2, s.P3, s.P4), s.Meet) << s.P3.X << "," << s.P3.Y;

    // A tent: (0,0) (2,10) (4,0).
    const TY320ThPoint tent[] = {{0, 0}, {2, 10}, {4, 0}};
    struct TUnder
    {
        double X, Y;
        int Count;
        int Answer;
    };
    const TUnder cases[] = {{1, 2, 3, 1}, {1, 8, 3, -1}, {1, 5, 3, 0}, {5, 0, 3, -1}, {1, 2, 1, -1}, {2, 3, 3, 1}};
    for (const TUnder& c : cases)
        EXPECT_EQ(THART_QelY320::PointUnderPolyline(tent, c.Count, c.X, c.Y), c.Answer) << c.X << "," << c.Y;
}

TEST_F(QelY320ThresholdMapTest, LineInhibitsAndAMaskOverTheLFMap)
{
    Build();
    // The end point (40 m) lies beyond the map: the line is cut at the last sample (25.25 m) and that point
    // stands for the end point.
    const double cut = 800 + (600.0 - 800) / (40 - 13) * (25.25 - 13);
    const double atLeft = 800 + (600.0 - 800) / (40 - 13) * (19.25 - 13);
    const double atRight = 800 + (600.0 - 800) / (40 - 13) * (21.75 - 13);
    const TPoint expected[] = {{600, 110000, -24.5, 2200}, {601, 110000, 5.5, 2200},  {700, 110000, 5.5, 1200},
                               {701, 110000, 13.0, 800},   {900, 120000, 19.25, atLeft}, {903, 120000, 19.25, 1000},
                               {904, 120000, 20.5, 1000},  {905, 120000, 21.75, 1000}, {908, 120000, 21.75, atRight},
                               {909, 120000, 21.75, atRight}, {702, 110000, 25.25, cut}, {1000, 110000, 25.25, 2200},
                               {1001, 110000, 1.05 * 25.25, 2200}};
    const std::vector<TPoint> points = Points();
    ASSERT_EQ(points.size(), std::size(expected)) << ::testing::PrintToString(Types());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].Type, expected[i].Type) << i;
        EXPECT_EQ(points[i].Group, expected[i].Group) << i;
        EXPECT_NEAR(points[i].Dist, expected[i].Dist, 1e-9) << i;
        EXPECT_NEAR(points[i].Ampl, expected[i].Ampl, 1e-3) << i;
    }
    // Links and drag limits.
    const TThresholdMapItem* start = Point(110000, 700);
    EXPECT_EQ(start->ThresholdSettingsItem(), UserMain()->StartPoint());
    EXPECT_TRUE(start->EditableThisPoint());
    EXPECT_DOUBLE_EQ(start->XAxisMovableMinValue(), 0.0);
    EXPECT_DOUBLE_EQ(start->XAxisMovableMaxValue(), 13.0);
    EXPECT_DOUBLE_EQ(start->YAxisMovableMaxValue(), 2200.0);
    const TThresholdMapItem* end = Point(110000, 702);
    EXPECT_EQ(end->ThresholdSettingsItem(), UserMain()->EndPoint());
    EXPECT_EQ(end->ADValue(), Word(cut));
    EXPECT_DOUBLE_EQ(end->XAxisMovableMaxValue(), 25.25);
    EXPECT_FALSE(Point(110000, 600)->EditableThisPoint());
    const TThresholdMapItem* centre = Point(120000, 904);
    EXPECT_EQ(centre->ThresholdSettingsItem(), UserMasks()->GetItem(0));
    EXPECT_NEAR(centre->YAxisMovableMinValue(), atLeft, 1e-3);
    EXPECT_DOUBLE_EQ(centre->XAxisMovableMinValue(), 5.5 + 2.5 / 2);
    // The main points remember their positions in the map; the cut end point the last sample.
    EXPECT_EQ(UserMain()->MidPoint()->Tag(), 3);
    EXPECT_EQ(UserMain()->EndPoint()->Tag(), 199);
    EXPECT_FALSE(Store->ThresholdMapItems->RefreshFlag());
}

// A point the user moves on the curve, not yet sent, is told by the descriptor's rows as the curve draws it: an
// echo data file saved then shows one value for the mid point in its rows and on its curve. The calibration
// set's rows, which no edit touches, stay.
TEST_F(QelY320ThresholdMapTest, TheDescriptorsRowsFollowAnEditedPoint)
{
    Build();
    ASSERT_EQ(Info(3024)->Value, 800.0);
    const double calibrationMidPoint = Info(3030)->Value;
    struct TEdit
    {
        const char* Name;
        std::function<void(TThresholdSettingsItem*)> Edit;
        Integer Row;
        double Value;
    };
    const TEdit edits[] = {
        {"A/D value", [](TThresholdSettingsItem* p) { p->SetADCValue(1392); }, 3024, 1392.0},
        // 14 m is sample 154 of the grid (sample i at (i - 100) x 0.25 + 0.5 m).
        {"distance", [](TThresholdSettingsItem* p) { p->SetDistValue(14.0); }, 3023, 154.0},
    };
    for (const TEdit& e : edits) {
        SCOPED_TRACE(e.Name);
        TThresholdSettingsItem* mid = UserMain()->MidPoint();
        mid->BeginUpdate();
        e.Edit(mid);
        mid->SetModified(true);
        mid->EndUpdate();
        Dev->ReCalcThresholdMap();
        EXPECT_EQ(Info(e.Row)->Value, e.Value);
        EXPECT_EQ(Info(3024)->Value, Point(110000, 701)->AmplValue());
        EXPECT_EQ(Info(3023)->Value, double(mid->DistCoarse()));
        EXPECT_EQ(Info(3030)->Value, calibrationMidPoint);
    }
}

TEST_F(QelY320ThresholdMapTest, WhatTheDescriptorAndTheSwitchChange)
{
    struct TCase
    {
        const char* Name;
        bool ShowInhibit;
        std::function<void(QByteArray&)> Edit;
        std::vector<Integer> Types;
    };
    const TCase cases[] = {
        {"no inhibit points", false, [](QByteArray&) {}, {700, 701, 900, 903, 904, 905, 908, 909, 702}},
        {"end point inside the map", true, [](QByteArray& p) { PutLESingleAt(p, PgEndDistance, 24.0F); },
         {600, 601, 700, 701, 900, 903, 904, 905, 908, 909, 702, 1000, 1001}},
        // A bad end point: no cut point, no right inhibit, and no line under the mask.
        {"end point not valid", true, [](QByteArray& p) { PutLE16At(p, PgEndAD, 5000); },
         {600, 601, 700, 701, 903, 904, 905}},
        // A lower mask inside the first one goes before any point is made.
        {"covered mask", true, [](QByteArray& p) { PutMask(p, PgMask2, 20.5F, 900, 1.0F); },
         {600, 601, 700, 701, 900, 903, 904, 905, 908, 909, 702, 1000, 1001}},
        // A mask lower than the line across the mid point hides it.
        {"low mask across the mid point", true, [](QByteArray& p) { PutMask(p, PgMask1, 13.0F, 500, 2.5F); },
         {600, 601, 700, 900, 903, 904, 905, 908, 909, 702, 1000, 1001}},
        // A mask whose right edge lies beyond the map keeps only its left half; its top crosses the rise to the
        // right inhibit, so the cut end point moves up to the mask's height, in front of the mask's centre.
        {"mask at the map's end", true, [](QByteArray& p) { PutMask(p, PgMask1, 25.0F, 1000, 2.5F); },
         {600, 601, 700, 701, 900, 903, 702, 904, 1000, 1001}}};
    const QByteArray page = Sim.DescriptorPage(0);
    for (const TCase& c : cases) {
        Sim.DescriptorPage(0) = page;
        c.Edit(Sim.DescriptorPage(0));
        Build(c.ShowInhibit);
        EXPECT_EQ(Types(), c.Types) << c.Name;
    }
    Sim.DescriptorPage(0) = page;
    PutMask(Sim.DescriptorPage(0), PgMask1, 25.0F, 1000, 2.5F);
    Build();
    EXPECT_DOUBLE_EQ(Point(110000, 702)->AmplValue(), 1000.0);
    EXPECT_FALSE(Point(110000, 702)->EditableThisPoint());
    // The covered mask was disabled.
    Sim.DescriptorPage(0) = page;
    PutMask(Sim.DescriptorPage(0), PgMask2, 20.5F, 900, 1.0F);
    Build();
    EXPECT_FALSE(UserMasks()->FoundItemByTSItemID(5)->Enabled());
    EXPECT_TRUE(UserMasks()->FoundItemByTSItemID(4)->Enabled());
    // A mask beyond the map is not drawn, and stays switched on as the device holds it.
    Sim.DescriptorPage(0) = page;
    PutMask(Sim.DescriptorPage(0), PgMask2, 30.0F, 900, 1.0F);
    Build();
    EXPECT_EQ(Types(), (std::vector<Integer>{600, 601, 700, 701, 900, 903, 904, 905, 908, 909, 702, 1000, 1001}));
    EXPECT_TRUE(UserMasks()->FoundItemByTSItemID(5)->Enabled());
}

TEST_F(QelY320ThresholdMapTest, EditedMasksTakeTheirSamplesFromTheirDistances)
{
    Build();
    // A mask moved by the user: its samples come from its distance, a width of 0 becomes 10 samples.
    TThresholdSettingsItem* mask = UserMasks()->FoundItemByTSItemID(4);
    UserMasks()->SetTHItemValuesTo(4, 1000, 1000, 0, 0, 18.0, 45, QStringLiteral("m"), 0, true, true, 0);
    mask->SetModified(true);
    Dev->ReCalcThresholdMap();
    EXPECT_EQ(mask->DistCoarse(), 170);
    EXPECT_EQ(mask->WidthCoarse(), 10);
    EXPECT_FALSE(mask->Modified());
    EXPECT_DOUBLE_EQ(Point(120000, 904)->DistValue(), 18.0);
    // An edited main point likewise.
    TThresholdSettingsItem* mid = UserMain()->MidPoint();
    UserMain()->SetTHItemValuesTo(2, 800, 800, 0, 0, 10.5, 45, QStringLiteral("m"), 0, true, true, 0);
    mid->SetModified(true);
    Store->StartReCalc();
    EXPECT_EQ(mid->DistCoarse(), 140);
    EXPECT_DOUBLE_EQ(Point(110000, 701)->DistValue(), 10.5);
}

TEST(Y320ThresholdMapWithoutStoreTest, NothingChanges)
{
    TOwnedPtr<THART_QelY320> dev = CreateOwned<THART_QelY320>(nullptr);
    dev->ReCalcThresholdMap();
    EXPECT_EQ(dev->MaxPossibleThreholdADValue(), -1);
    EXPECT_EQ(dev->MaxThresholdADValue(), 4095);
    dev->SetMaxPossibleThreholdADValue(2000);
    EXPECT_EQ(dev->MaxThresholdADValue(), 2200);
}

} // namespace
