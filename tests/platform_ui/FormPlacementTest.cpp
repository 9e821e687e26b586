// The placement of a top-level window in the settings file: written and read back, kept on the screen, and a
// damaged entry refused without touching the window or the file.
#include "platform/ui/FormPlacement.h"

#include "platform/IniFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

namespace {
// GoogleTest builds a new fixture object for each test, so a test starts with its own temporary
// folder and with no settings file until WriteIni makes one.
class FormPlacementTest : public ::testing::Test
{
protected:
    // Truncate drops the text of the previous case, so a loop can call this again and again. The
    // file is closed when the function returns, before the storage reads it. A failed ASSERT
    // leaves just this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the
    // test as well.
    void WriteIni(const QByteArray& Text)
    {
        QFile file(IniName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Text);
    }
    // A file that cannot be opened reads as empty, the same as an empty file, so absence has to be
    // checked with QFile::exists.
    QByteArray ReadIni() const
    {
        QFile file(IniName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    QTemporaryDir Dir;
    // Members are built in the order they are declared: the name needs Dir, and Storage needs the
    // name. Moving one above what it uses would read an unbuilt member.
    QString IniName = Dir.filePath(QStringLiteral("settings.ini"));
    // The path ends in a backslash, yet the section in the file is plain "MainForm".
    TFormPlacementStorage Storage{IniName, QStringLiteral("MainForm\\")};
};
} // namespace

TEST_F(FormPlacementTest, PlaceSizeAndStateGoToTheSectionOfThePathAndComeBack)
{
    // A foreign key in the same section and a second section are there to show that saving adds to
    // the file instead of replacing it.
    ASSERT_NO_FATAL_FAILURE(WriteIni("[MainForm]\nOnly_be_start_once=0\n[Other]\nKeep=me\n"));
    QWidget first;
    first.setGeometry(40, 30, 320, 200);
    ASSERT_TRUE(Storage.SavePlacement(&first));
    TMemIniFile ini(IniName);
    EXPECT_EQ(ini.ReadString("MainForm", "Left", ""), "40");
    EXPECT_EQ(ini.ReadString("MainForm", "Top", ""), "30");
    EXPECT_EQ(ini.ReadString("MainForm", "Width", ""), "320");
    EXPECT_EQ(ini.ReadString("MainForm", "Height", ""), "200");
    EXPECT_EQ(ini.ReadString("MainForm", "Maximized", ""), "FALSE");
    // The rest of the file stays as it was.
    EXPECT_EQ(ini.ReadString("MainForm", "Only_be_start_once", ""), "0");
    EXPECT_EQ(ini.ReadString("Other", "Keep", ""), "me");

    QWidget second;
    // Starts from another geometry, so a restore that changed nothing could not pass.
    second.setGeometry(0, 0, 100, 100);
    EXPECT_EQ(Storage.RestorePlacement(&second), fprRestored);
    EXPECT_EQ(second.geometry(), QRect(40, 30, 320, 200));
    EXPECT_FALSE(second.windowState() & Qt::WindowMaximized);

    // A maximised window keeps the place it returns to, and comes back maximised.
    second.showMaximized();
    ASSERT_TRUE(second.isMaximized());
    ASSERT_TRUE(Storage.SavePlacement(&second));
    // Read through a new TMemIniFile, since ini was built before this second save. The width must
    // still be 320, not that of the maximised window.
    EXPECT_EQ(TMemIniFile(IniName).ReadString("MainForm", "Maximized", ""), "TRUE");
    EXPECT_EQ(TMemIniFile(IniName).ReadString("MainForm", "Width", ""), "320");
    QWidget third;
    EXPECT_EQ(Storage.RestorePlacement(&third), fprRestored);
    // Restoring marks the hidden window as maximised; show then applies it, and showNormal must
    // fall back to the stored 320 by 200.
    EXPECT_TRUE(third.windowState() & Qt::WindowMaximized);
    third.show();
    EXPECT_TRUE(third.isMaximized());
    third.showNormal();
    EXPECT_EQ(third.geometry().size(), QSize(320, 200));
}

TEST_F(FormPlacementTest, TheYesAndNoWordsOfTheStorage)
{
    // Case and surrounding blanks do not matter. The value starts as the opposite of the expected
    // answer, which proves it was written.
    for (const char* yes : {"TRUE", "yes", "Y", " y "}) {
        bool value = false;
        EXPECT_TRUE(TFormPlacementStorage::ReadBoolWord(QString::fromLatin1(yes), value)) << yes;
        EXPECT_TRUE(value) << yes;
    }
    for (const char* no : {"FALSE", "No", "n"}) {
        bool value = true;
        EXPECT_TRUE(TFormPlacementStorage::ReadBoolWord(QString::fromLatin1(no), value)) << no;
        EXPECT_FALSE(value) << no;
    }
    // A word that is not known answers false and leaves the value as it was. The digits 1 and 0
    // are no such words, and "YESS" shows that a matching beginning is not enough.
    for (const char* other : {"", "1", "0", "maybe", "YESS"}) {
        bool value = true;
        EXPECT_FALSE(TFormPlacementStorage::ReadBoolWord(QString::fromLatin1(other), value)) << other;
        EXPECT_TRUE(value) << other;
    }
}

TEST_F(FormPlacementTest, APlaceOffTheScreenIsBroughtBackIntoTheWorkArea)
{
    const QRect area = WorkArea();
    const struct
    {
        // These are well-formed numbers, so they must be corrected and not refused as damaged. In
        // a work area 800 wide starting at 0, right() is 799, so the second case has Left 789 and
        // its 300 pixels would reach 1088.
        int Left, Top, Width, Height;
    } cases[] = {
        {-5000, -5000, 300, 200},                          // far up and left
        {area.right() - 10, area.bottom() - 10, 300, 200}, // hanging over the lower right corner
        {99999, 99999, 300, 200},                          // nowhere near any screen
        {10, 10, area.width() * 3, area.height() * 2},     // larger than the screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Left << "," << c.Top << " " << c.Width << "x" << c.Height);
        ASSERT_NO_FATAL_FAILURE(
            WriteIni(QStringLiteral("[MainForm]\nLeft=%1\nTop=%2\nWidth=%3\nHeight=%4\nMaximized=N\n")
                         .arg(c.Left)
                         .arg(c.Top)
                         .arg(c.Width)
                         .arg(c.Height)
                         .toLatin1()));
        QWidget form;
        EXPECT_EQ(Storage.RestorePlacement(&form), fprRestored);
        EXPECT_TRUE(area.contains(form.frameGeometry())) << form.frameGeometry().x() << "," << form.frameGeometry().y();
        // The width shrinks only when it does not fit: with an area 800 wide, 2400 becomes 800
        // while 300 stays 300.
        EXPECT_EQ(form.width(), std::min(c.Width, area.width()));
    }
}

TEST_F(FormPlacementTest, ADamagedOrMissingPlacementLeavesTheWindowAlone)
{
    // With no placement key present the answer is fprNotStored, even if the section exists. Once
    // some are there, a single bad one makes the whole entry damaged: text for a number, a size of
    // zero or below, an unknown word, a missing Height, or 99999999999, which exceeds a 32-bit
    // int.
    const struct
    {
        const char* Text;
        TFormPlacementResult Result;
    } cases[] = {
        {"[Other]\nLeft=5\n", fprNotStored},
        {"[MainForm]\nOnly_be_start_once=1\n", fprNotStored},
        {"[MainForm]\nLeft=abc\nTop=10\nWidth=300\nHeight=200\nMaximized=FALSE\n", fprDamaged},
        {"[MainForm]\nLeft=10\nTop=10\nWidth=0\nHeight=200\nMaximized=FALSE\n", fprDamaged},
        {"[MainForm]\nLeft=10\nTop=10\nWidth=300\nHeight=-4\nMaximized=FALSE\n", fprDamaged},
        {"[MainForm]\nLeft=10\nTop=10\nWidth=300\nHeight=200\nMaximized=perhaps\n", fprDamaged},
        {"[MainForm]\nLeft=10\nTop=10\nWidth=300\nMaximized=TRUE\n", fprDamaged},
        {"[MainForm]\nLeft=10\nTop=10\nWidth=300\nHeight=99999999999\nMaximized=TRUE\n", fprDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        ASSERT_NO_FATAL_FAILURE(WriteIni(c.Text));
        QWidget form;
        form.setGeometry(20, 25, 123, 77);
        EXPECT_EQ(Storage.RestorePlacement(&form), c.Result);
        EXPECT_EQ(form.geometry(), QRect(20, 25, 123, 77));
        EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);
        // Restoring must not repair or rewrite the entry, so the bytes are compared as a whole.
        EXPECT_EQ(ReadIni(), QByteArray(c.Text));
    }
    // No file at all, and no window.
    QFile::remove(IniName);
    QWidget form;
    EXPECT_EQ(Storage.RestorePlacement(&form), fprNotStored);
    EXPECT_FALSE(QFile::exists(IniName));
    // A null window is answered like a missing entry, and saving it reports failure.
    EXPECT_EQ(Storage.RestorePlacement(nullptr), fprNotStored);
    EXPECT_FALSE(Storage.SavePlacement(nullptr));
}
