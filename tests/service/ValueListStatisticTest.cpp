// The sliding window of calibration readings: the settling check needs its count of readings and leaves the
// newest one out once the window is full, the average and trend, the direction flags against the band of
// the last check, and the window sizes' limits.
#include "service/ValueListStatistic.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ValueListStatisticTest, TheSettlingCheck)
{
    struct TCase
    {
        const char* Name;
        std::vector<Single> Readings;
        bool Settled;
    };
    const std::vector<Single> nine(9, 1000.0F);
    std::vector<Single> tenThenFar(10, 1000.0F);
    tenThenFar.push_back(5000.0F);
    std::vector<Single> oneOff(10, 1000.0F);
    oneOff[3] = 1010.0F;
    const TCase cases[] = {
        {"nine readings are too few however close", nine, false},
        {"ten identical readings settle", std::vector<Single>(10, 1000.0F), true},
        // With a full window the newest reading is not among the nine examined.
        {"a newest reading far outside does not fail it by itself", tenThenFar, true},
        {"one reading outside the band fails it", oneOff, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TValueListStatisticClass s;
        for (Single v : c.Readings)
            s.AddORRefreshValue(v);
        EXPECT_EQ(s.CheckBeallasIsOK(10, 0, 2.0F, 1000.0F), c.Settled);
    }
}

TEST(ValueListStatisticTest, AverageTrendAndDirection)
{
    TValueListStatisticClass s;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(s.CheckBeallasIsOKSelfAVG(10, 0, 2.0F, 500.0F), i == 9);
    EXPECT_EQ(s.Average(), 500.0F);
    EXPECT_EQ(s.GetTrendPercentValue(), 0.0F);
    EXPECT_FALSE(s.LastValueGrowing());
    EXPECT_FALSE(s.LastValueDecreasing());

    // A far reading overwrites the oldest slot, moves the average and, against the band of the last check,
    // reads as rising.
    s.AddORRefreshValue(600.0F);
    EXPECT_EQ(s.Count(), 10);
    EXPECT_NEAR(s.Average(), 510.0F, 1e-3);
    EXPECT_TRUE(s.LastValueGrowing());
    EXPECT_FALSE(s.LastValueDecreasing());
    // The trend window of 4 ends with the step 500 -> 600: (0 + 0 + 100) / 14 * 100 / 3.
    EXPECT_NEAR(s.GetTrendPercentValue(), 100.0F / 14.0F * 100.0F / 3.0F, 1e-2);

    s.AddORRefreshValue(400.0F);
    EXPECT_TRUE(s.LastValueDecreasing());

    // A band given in percent of the target.
    TValueListStatisticClass p;
    for (Single v : {100.0F, 100.0F, 104.0F, 100.0F})
        p.AddORRefreshValue(v);
    EXPECT_TRUE(p.CheckBeallasIsOK_Szazalek(4, 0, 5.0F, 100.0F));
    EXPECT_FALSE(p.CheckBeallasIsOK_Szazalek(4, 0, 3.0F, 100.0F));
    EXPECT_TRUE(p.CheckBeallasIsOK_Szazalek(4, 1, 3.0F, 100.0F));
}

TEST(ValueListStatisticTest, WindowSizes)
{
    TValueListStatisticClass s;
    s.SetListMaxWindowSize(25);
    EXPECT_EQ(s.ListMaxWindowSize(), 20);
    s.SetTrendWindowSize(8);
    EXPECT_EQ(s.TrendWindowSize(), 8);
    s.SetListMaxWindowSize(5);
    EXPECT_EQ(s.ListMaxWindowSize(), 20) << "below the trend window: refused";
    s.SetTrendWindowSize(21);
    EXPECT_EQ(s.TrendWindowSize(), 8) << "above the list window: refused";

    // A window made smaller than what it stores starts again rather than keep slots it no longer has.
    for (int i = 0; i < 20; ++i)
        s.AddORRefreshValue(Single(i));
    s.SetTrendWindowSize(4);
    s.SetListMaxWindowSize(6);
    EXPECT_EQ(s.Count(), 0);
    for (int i = 0; i < 8; ++i)
        s.AddORRefreshValue(7.0F);
    EXPECT_EQ(s.Count(), 6);
    EXPECT_EQ(s.Average(), 7.0F);
}
