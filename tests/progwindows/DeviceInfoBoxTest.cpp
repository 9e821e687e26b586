/*
 * Checks the device info box through its labels, found by object name: which dates it shows, and
 * how its text and numeric date setters differ.
 */
#include "progwindows/DeviceInfoBoxU.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <limits>

TEST(DeviceInfoBoxTest, TextsAndDates)
{
    auto box = CreateOwned<TDeviceInfoBox>(nullptr);
    auto text = [&](const char* Name) { return box->findChild<QLabel*>(QString::fromLatin1(Name))->text(); };
    box->SetDeviceFactoryName("Maker");
    EXPECT_EQ(text("Devicemanufacturer_StaticText"), "Maker");
    EXPECT_EQ(box->DeviceFactoryName(), "Maker");

    struct Case
    {
        TDateTime date;
        bool shown;
    } cases[] = {{45000.0, true},
                 {std::numeric_limits<double>::quiet_NaN(), false},
                 {std::numeric_limits<double>::infinity(), false},
                 {1e9, false}};
    for (const Case& c : cases) {
        // A valid date goes in first, so an empty label proves that the second call cleared it.
        // The value 1e9 is finite, but as a count of days it lies over two million years ahead.
        box->SetDeviceDate(45000.0);
        box->SetDeviceDate(c.date);
        EXPECT_EQ(text("DeviceDate_StaticText").isEmpty(), !c.shown) << c.date;
    }
    // The text form touches the shown text only.
    box->SetDeviceDate(45000.0);
    box->SetDeviceDate(QStringLiteral("soon"));
    EXPECT_EQ(box->DeviceDate(), "soon");
    EXPECT_EQ(box->GetDeviceDate(), 45000.0);
}
