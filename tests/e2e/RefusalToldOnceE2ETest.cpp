// One refusal, one box: the LN330's "Minimum (P5)" typed as 1234.5 and sent, and the device refuses it. The write's
// end names the refused parameter with the device's reason in one box, as the outcome line does; no box of the
// error comes before it for the same refusal.
#include "FamilyWindowE2ETest.h"

#include "controls/MySpinEdit.h"
#include "support/QStringPrinter.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace RefusalToldOnceE2ETestFile {

namespace {

using namespace FamilyWindowE2E;

const QString SendQuestion = QStringLiteral(
    "Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

class LN330RefusalToldOnceE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily("ln330", 0x000331)); }
    TMySpinEdit* Minimum() { return Child<TMySpinEdit>("MinimalisMeresiTavolsagSpinEdit"); }
};

TEST_F(LN330RefusalToldOnceE2ETest, ASendTheDeviceRefusesIsToldInOneBox)
{
    const double held = SimValue(5);
    // The device refuses the write of P05 as too large.
    WithSims([&] {
        Sim->OnCommand = [](Word Command, const QByteArray& Data, TSimHartResult& Result) {
            if (Command != 132 || !Data.startsWith(char(5)))
                return false;
            Result.ResponseCode = TSimHartDevice::rcTooLarge;
            return true;
        };
    });
    InWindow([&] {
        ASSERT_NE(Minimum(), nullptr);
        ShowPageOf(Minimum());
        TypeInto(Minimum(), QStringLiteral("1234.5"));
        QTest::keyClick(Minimum(), Qt::Key_Return);
        Dialogs.AnswerMessage(mrYes); // the Send's question
        Dialogs.AnswerMessage(mrOk);  // the refusal's box
        ASSERT_NO_FATAL_FAILURE(Click(Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb"))));
        EXPECT_EQ(Dialogs.MessageTexts(),
                  (QStringList{SendQuestion, QStringLiteral("The write was not completed!\r\nThe following parameters "
                                                            "were not written: P05 (PARAMETER TOO LARGE!)")}));
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
        EXPECT_TRUE(Window->OutcomeLine()->text().contains(QLatin1String("P05 (PARAMETER TOO LARGE!)")))
            << Window->OutcomeLine()->text().toStdString();
    });
    EXPECT_DOUBLE_EQ(SimValue(5), held);
    WithSims([&] { Sim->OnCommand = nullptr; });
}

} // namespace

} // namespace RefusalToldOnceE2ETestFile
