/*
 * Checks that dock panel records survive the trip between an INI section, a record and a live
 * panel in a main window. The first test feeds handwritten sections to ReadDockPanelSettings and
 * compares the resulting record fields. The second builds panels from records with
 * CreateDockPanel, asks DockedStateIndexOf where they ended up, writes two of them out and reads
 * the floating one back. The state index links all these steps: 0 means floating, 2 the right
 * panel's site and 3 the bottom site.
 */
#include "shell/MainFormDocking.h"

#include "platform/IniFiles.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>

TEST(MainFormDockingTest, ReadingAPanelSection)
{
    // Declared before the INI object, so the folder is removed only after that object is
    // destroyed.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("s.ini"));
    // Docked carries Original_Width=1 beside Width=300, so a reader that picked the wrong key for
    // a docked panel would show up as a width of 1.
    ASSERT_TRUE(WriteRaw(file,
                         "[Docked]\r\nDocked_State_Index=2\r\nTop=10\r\nLeft=20\r\nWidth=300\r\nHeight=200\r\n"
                         "Original_Width=1\r\nVisible=0\r\n"
                         "[Floating]\r\nDocked_State_Index=0\r\nTop=10\r\nLeft=20\r\nWidth=300\r\nHeight=200\r\n"
                         "Original_Width=640\r\nOriginal_Height=480\r\nFloat_Top=111\r\nFloat_Left=222\r\nVisible=1\r\n"
                         "[AutoHidden]\r\nAuto_Hide=1\r\n"
                         "[Damaged]\r\nDocked_State_Index=abc\r\nTop=x\r\nVisible=maybe\r\n"));
    TMemIniFile ini(file);

    TOneDockedSettingsPersistent record;
    // A marker value: both refused reads, for an absent section and for a null INI object, must
    // return false and leave it at 5.
    record.FWidth = 5;
    EXPECT_FALSE(ReadDockPanelSettings(&ini, QStringLiteral("Missing"), &record));
    EXPECT_FALSE(ReadDockPanelSettings(nullptr, QStringLiteral("Docked"), &record));
    EXPECT_EQ(record.FWidth, 5);

    ASSERT_TRUE(ReadDockPanelSettings(&ini, QStringLiteral("Docked"), &record));
    EXPECT_EQ(record.FDockedStateIndex, 2);
    EXPECT_EQ(record.FWidth, 300); // a docked panel keeps its docked size
    EXPECT_FALSE(record.FVisible);

    TOneDockedSettingsPersistent floating;
    // With index 0 the size comes from the Original_ keys, so 640 by 480 wins over the 300 by 200
    // stored in Width and Height.
    ASSERT_TRUE(ReadDockPanelSettings(&ini, QStringLiteral("Floating"), &floating));
    EXPECT_EQ(floating.FDockedStateIndex, 0);
    EXPECT_EQ(floating.FWidth, 640);
    EXPECT_EQ(floating.FHeight, 480);
    EXPECT_EQ(floating.FFloatTop, 111);
    EXPECT_EQ(floating.FFloatLeft, 222);
    EXPECT_TRUE(floating.FVisible);

    TOneDockedSettingsPersistent autoHidden;
    ASSERT_TRUE(ReadDockPanelSettings(&ini, QStringLiteral("AutoHidden"), &autoHidden));
    // This section has no Docked_State_Index; with Auto_Hide=1 the index reads as -1, and the
    // absent Visible key leaves the panel visible.
    EXPECT_EQ(autoHidden.FDockedStateIndex, -1);
    EXPECT_TRUE(autoHidden.FAutoHide);
    EXPECT_TRUE(autoHidden.FVisible);

    // Values that are not numbers fall back to the defaults.
    TOneDockedSettingsPersistent damaged;
    // Set beforehand to show that the unreadable Top=x keeps the value already in the record.
    damaged.FTop = 7;
    ASSERT_TRUE(ReadDockPanelSettings(&ini, QStringLiteral("Damaged"), &damaged));
    // The unreadable index abc gives 1, not the -1 of the auto-hidden section.
    EXPECT_EQ(damaged.FDockedStateIndex, 1);
    EXPECT_EQ(damaged.FTop, 7);
    // Unreadable text differs from an absent key here: Visible=maybe reads as false.
    EXPECT_FALSE(damaged.FVisible);
}

TEST(MainFormDockingTest, PanelsDockWhereTheRecordSaysAndAreWrittenBack)
{
    QMainWindow window;
    window.resize(1000, 700);
    window.setCentralWidget(new QLabel(QStringLiteral("centre")));
    window.show();

    auto* log = new QLabel(QStringLiteral("log"));
    log->setWindowTitle(QStringLiteral("System Log window"));
    // No record is passed, so the site and visibility arguments decide.
    QDockWidget* logPanel = CreateDockPanel(&window, log, dsBottom, nullptr, true, true);
    ASSERT_NE(logPanel, nullptr);
    EXPECT_EQ(logPanel->windowTitle(), QStringLiteral("System Log window"));
    EXPECT_EQ(DockedStateIndexOf(&window, logPanel), 3);

    TOneDockedSettingsPersistent record;
    record.FDockedStateIndex = 2;
    record.FVisible = false;
    record.FWidth = 200;
    record.FHeight = 300;
    // With the fifth argument false the record overrides the arguments: index 2 beats dsBottom,
    // and FVisible=false beats the final true.
    QDockWidget* right = CreateDockPanel(&window, new QLabel(QStringLiteral("a")), dsBottom, &record, false, true);
    EXPECT_EQ(DockedStateIndexOf(&window, right), 2);
    EXPECT_TRUE(right->isHidden());
    // The same record with defaults asked for: the given site and visibility.
    QDockWidget* bottom = CreateDockPanel(&window, new QLabel(QStringLiteral("b")), dsBottom, &record, true, true);
    EXPECT_EQ(DockedStateIndexOf(&window, bottom), 3);
    EXPECT_FALSE(bottom->isHidden());
    // A second panel at an occupied site becomes a tab beside the first.
    EXPECT_TRUE(window.tabifiedDockWidgets(logPanel).contains(bottom));

    TOneDockedSettingsPersistent floatRecord;
    // Index 0 makes the panel float even though dsLeft is passed as its site.
    floatRecord.FDockedStateIndex = 0;
    floatRecord.FVisible = true;
    floatRecord.FFloatLeft = 50;
    floatRecord.FFloatTop = 60;
    floatRecord.FWidth = 320;
    floatRecord.FHeight = 240;
    QDockWidget* floating =
        CreateDockPanel(&window, new QLabel(QStringLiteral("f")), dsLeft, &floatRecord, false, true);
    EXPECT_TRUE(floating->isFloating());
    EXPECT_EQ(DockedStateIndexOf(&window, floating), 0);

    QTemporaryDir dir;
    TMemIniFile ini(dir.filePath(QStringLiteral("s.ini")));
    // A null panel is refused with false.
    EXPECT_FALSE(WriteDockPanelSettings(&ini, QStringLiteral("X"), &window, nullptr));
    ASSERT_TRUE(WriteDockPanelSettings(&ini, QStringLiteral("Right"), &window, right));
    ASSERT_TRUE(WriteDockPanelSettings(&ini, QStringLiteral("Float"), &window, floating));
    // The fallback -9 is no index used in these tests, so a key that was never written cannot pass
    // as a match.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Right"), QStringLiteral("Docked_State_Index"), -9), 2);
    // Float positions are written for the floating panel but left out for the docked one.
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Right"), QStringLiteral("Float_Top")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Right"), QStringLiteral("Visible"), QString()), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Float"), QStringLiteral("Docked_State_Index"), -9), 0);
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("Float"), QStringLiteral("Float_Left")));

    // Read back, the floating panel floats again.
    TOneDockedSettingsPersistent again;
    // Reads through the same INI object that took the writes, so the round trip does not depend on
    // the file on disk.
    ASSERT_TRUE(ReadDockPanelSettings(&ini, QStringLiteral("Float"), &again));
    EXPECT_EQ(again.FDockedStateIndex, 0);
    EXPECT_TRUE(again.FVisible);
}
