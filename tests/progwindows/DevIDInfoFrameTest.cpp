/*
 * Checks that the device identification frame reports what a user types or clicks but stays silent
 * when code sets the same values. The fixture builds a new frame for each test and hooks its
 * change handlers to one shared list of strings, so a test can compare which events fired, in what
 * order and with what text. Child widgets are looked up by object name, which lets the tests drive
 * them as a user would.
 */
#include "progwindows/DevIDInfo_frameU.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

struct DevIDInfoFrameTest : ::testing::Test
{
    void SetUp() override
    {
        frame = CreateOwned<TDevIDAndInfo_Frame>(nullptr);
        frame->OnDevAddressChanged = [this](TObject*, Byte A) { events << QStringLiteral("address %1").arg(A); };
        auto text = [this](const char* Name) {
            // The inner lambda keeps only a copy of the pointer, which stays valid after text()
            // returns because the callers pass string literals.
            return [this, Name](TObject*, const QString& S) { events << QStringLiteral("%1 %2").arg(Name, S); };
        };
        frame->OnDevTagChanged = text("tag");
        frame->OnDevDestriptionChanged = text("descriptor");
        frame->OnDevMessageChanged = text("message");
        frame->OnDevLongTagChanged = text("longtag");
        frame->OnDevDateChanged = [this](TObject*, const QDateTime&) { events << QStringLiteral("date"); };
    }
    template <typename T>
    T* Child(const char* Name) const
    {
        return frame->findChild<T*>(QString::fromLatin1(Name));
    }

    TOwnedPtr<TDevIDAndInfo_Frame> frame;
    QStringList events;
};

} // namespace

TEST_F(DevIDInfoFrameTest, ProgrammaticSetRaisesNoEvents)
{
    frame->SetDevMaxPossibleAddress(63);
    frame->SetDevAddress(5);
    frame->SetDevTag("TANK1");
    frame->SetDevDesctription("Level");
    frame->SetDevMessage("Hello");
    frame->SetDevLongTag("Long");
    frame->SetDevDate(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_TRUE(events.isEmpty()) << events.join(", ").toStdString();
    EXPECT_EQ(frame->DevAddress(), 5);
    EXPECT_EQ(frame->DevTag(), "TANK1");
    EXPECT_EQ(frame->DevDesctription(), "Level");
    EXPECT_EQ(frame->DevMessage(), "Hello");
    EXPECT_EQ(frame->DevLongTag(), "Long");
    EXPECT_EQ(frame->DevDate().date(), QDate(2024, 3, 1));
}

TEST_F(DevIDInfoFrameTest, TypingRaisesOnceWithTheWholeText)
{
    frame->SetDevTag("TANK");
    // End puts the cursor behind TANK, so the typed 2 gives TANK2 wherever the cursor stood
    // before.
    QTest::keyClick(Child<QLineEdit>("TagEdit"), Qt::Key_End);
    QTest::keyClicks(Child<QLineEdit>("TagEdit"), "2");
    EXPECT_EQ(events, QStringList{"tag TANK2"});
}

TEST_F(DevIDInfoFrameTest, EditorLimits)
{
    struct Case
    {
        const char* editor;
        int length;
    } cases[] = {{"TagEdit", 8}, {"DesctriptorEdit", 16}, {"MessageEdit", 32}, {"DeviceLongTagEdit", 32}};
    for (const Case& c : cases) {
        QLineEdit* edit = Child<QLineEdit>(c.editor);
        // Types one character more than the limit, so TagEdit gets nine and must keep eight.
        QTest::keyClicks(edit, QString(c.length + 1, QLatin1Char('X')));
        EXPECT_EQ(edit->text().size(), c.length) << c.editor;
    }

    struct AddressCase
    {
        int maximum; // 0: the form's default
        Byte set;
        Byte shown; // the device's address as it holds it, also beyond the field's maximum
    } addresses[] = {{0, 15, 15}, {0, 16, 16}, {63, 63, 63}};
    for (const AddressCase& c : addresses) {
        // A new frame for each row keeps a maximum set by one row from reaching the next.
        auto f = CreateOwned<TDevIDAndInfo_Frame>(nullptr);
        if (c.maximum)
            f->SetDevMaxPossibleAddress(static_cast<Byte>(c.maximum));
        f->SetDevAddress(c.set);
        // In the second row 16 is above the default maximum of 15 and must still read back as 16.
        // The int cast makes a failure print a number, not a character.
        EXPECT_EQ(f->DevAddress(), c.shown) << int(c.set);
    }
    EXPECT_EQ(CreateOwned<TDevIDAndInfo_Frame>(nullptr)->DevMaxPossibleAddress(), 15);
}

TEST_F(DevIDInfoFrameTest, DateOutsideTheRangeBecomesNowAndLongTagGroupFollowsUseable)
{
    // The second of slack keeps the comparison below true even if the date comes back without its
    // milliseconds.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    frame->SetDevDate(QDateTime(QDate(1850, 1, 1), QTime(0, 0)));
    EXPECT_GE(frame->DevDate(), before);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(frame->DevLongTagUseable());
    frame->SetDevLongTagUseable(true);
    EXPECT_TRUE(frame->DevLongTagUseable());
}

TEST_F(DevIDInfoFrameTest, RefreshButtonsRaiseTheirEvents)
{
    QStringList clicks;
    // The handlers hold a reference to the local clicks, so they may fire only while this test
    // body runs; the frame itself lives on until the fixture goes.
    frame->OnTagDestrDateRefreshButtonClick = [&](TObject*) { clicks << "tag"; };
    frame->OnMessageRefreshButtonClick = [&](TObject*) { clicks << "message"; };
    frame->OnLongTagRefreshButtonClick = [&](TObject*) { clicks << "longtag"; };
    for (const char* b : {"ReadTagAndDescriptorGomb", "ReadMessageGomb", "ReadDevLongTagGomb"})
        Child<QPushButton>(b)->click();
    EXPECT_EQ(clicks, (QStringList{"tag", "message", "longtag"}));
}
