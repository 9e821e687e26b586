// A settings file loaded into an LN330's programming window over edits the user typed and did not send, worked as
// the user works: the damping typed on the Advanced "Output and PV" page and a tag typed, kept through Esc and
// Cancel, then "Load from file..." of a file holding the damping parameter P20. The window asks first, as "Refresh"
// asks in the same state, and whatever the answer one value of each quantity reaches the simulated device: the
// damping shown two ways (the universal damping and its maker parameter P20) goes out once, as the user set it last.
#include "FamilyWindowE2ETest.h"

#include "parameters/parametercontener.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "support/QStringPrinter.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr Byte DampingParameter = 20;
// The device's damping steps: 0, 3, 6, 10, 30, 60, ... seconds.
constexpr double StepOf6Seconds = 2;
constexpr double StepOf60Seconds = 5;

class LoadOverUnsentEditsE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override { StartFamily("ln330", 0x000331); }

    // A settings file of the text kind holding the damping's step for 60 s.
    QString DampingFile()
    {
        const QString path = Dir.filePath(QStringLiteral("damping.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[TypeID=%1]\r\nTAG=FILETAG\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=1\r\n"
                                  "P20_VALUE=%2\r\n")
                       .arg(Device()->DeviceHARTEngine()->DeviceIdentData()->TypeID())
                       .arg(StepOf60Seconds)
                       .toLatin1());
        return path;
    }
    void Advanced()
    {
        auto* profile = dynamic_cast<THARTGenericProfilePrgWForm*>(Window);
        ASSERT_NE(profile, nullptr);
        if (profile->BasicAdvancedMode())
            ASSERT_NO_FATAL_FAILURE(Click(profile->ProfileModeSwitchButton()));
        ASSERT_FALSE(profile->BasicAdvancedMode());
    }
    void Type(const char* Name, const QString& Keys)
    {
        // The Advanced page's field (the Basic identity page has one of the same name).
        QWidget* field = nullptr;
        for (QWidget* candidate : Window->findChildren<QWidget*>(QString::fromLatin1(Name))) {
            bool basic = false;
            for (QWidget* up = candidate; up && !basic; up = up->parentWidget())
                basic = up->objectName() == QLatin1String("DevIDAndInfo_Frm");
            if (!basic)
                field = candidate;
        }
        ASSERT_NE(field, nullptr) << Name;
        ShowPageOf(field);
        TypeOver(field, Keys);
    }
    // Esc, and Cancel to the close's question: the window stays with its edits.
    void EscCancelled()
    {
        Dialogs.AnswerMessage(mrCancel);
        QTest::keyClick(Window, Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_TRUE(Window->isVisible());
    }
    // "Send", confirmed; the commands that reached the device.
    std::vector<Word> Send()
    {
        ClearCommandLogs();
        Dialogs.AnswerMessage(mrYes);
        Click(Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb")));
        return CommandsOf(Sim);
    }
    static long Count(const std::vector<Word>& Commands, Word Command)
    {
        return std::count(Commands.begin(), Commands.end(), Command);
    }
    QString SimTag()
    {
        QString tag;
        WithSims([&] { tag = Sim->Identity().Tag.trimmed(); });
        return tag;
    }

    QTemporaryDir Dir;
};

// The damping and the tag typed, Esc, Cancel, then "Load from file...": the question names both. Yes loads the file
// and drops them: "Send" writes P20 alone and no tag, and the device ends at the file's 60 s. No loads nothing: "Send"
// writes the typed damping (the device takes its nearest step, 6 s) and the typed tag, and no P20.
TEST_F(LoadOverUnsentEditsE2ETest, ALoadOverTypedFieldsAsksAndOneDampingGoesOut)
{
    for (const TModalResult answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer == mrYes ? "Yes" : "No");
        WithSims([&] { Sim->SetParameterValue(DampingParameter, 3); });
        const QString tagBefore = SimTag();
        const QString file = DampingFile();
        InWindow([&] {
            ASSERT_NO_FATAL_FAILURE(Advanced());
            ASSERT_NO_FATAL_FAILURE(Type("DampingSPE", QStringLiteral("7.5")));
            ASSERT_NO_FATAL_FAILURE(Type("TagEdit", QStringLiteral("NEWTAG")));
            ASSERT_NO_FATAL_FAILURE(EscCancelled());
            Dialogs.Clear();
            Dialogs.AnswerMessage(answer);
            if (answer == mrYes)
                Dialogs.AnswerFile(file);
            ASSERT_NO_FATAL_FAILURE(Click(Window->LoadDeviceSettingsFromFileGomb()));
            ASSERT_EQ(Dialogs.MessageTexts().size(), 1) << Dialogs.MessageTexts().join('\n').toStdString();
            EXPECT_TRUE(Dialogs.MessageTexts().front().startsWith(
                QStringLiteral("These fields have changes that were not sent to the device: ")))
                << Dialogs.MessageTexts().front().toStdString();
            EXPECT_TRUE(Dialogs.MessageTexts().front().endsWith(
                QStringLiteral("\r\nLoad the file and drop the changes?")))
                << Dialogs.MessageTexts().front().toStdString();
            for (const char* named : {"Tag", "Damping"})
                EXPECT_TRUE(Dialogs.MessageTexts().front().contains(QLatin1String(named)))
                    << named << " in " << Dialogs.MessageTexts().front().toStdString();
            EXPECT_EQ(Dialogs.PendingAnswers(), 0);

            const std::vector<Word> sent = Send();
            if (answer == mrYes) {
                EXPECT_EQ(Count(sent, 34), 0) << "the damping typed went out";
                EXPECT_EQ(Count(sent, 132), 1) << "P20 went out once";
                EXPECT_EQ(Count(sent, 18), 0) << "the tag typed went out";
                EXPECT_DOUBLE_EQ(SimValue(DampingParameter), StepOf60Seconds);
                EXPECT_EQ(SimTag(), tagBefore);
            } else {
                EXPECT_EQ(Count(sent, 34), 1) << "the damping typed went out once";
                EXPECT_EQ(Count(sent, 132), 0) << "a parameter went out";
                EXPECT_EQ(Count(sent, 18), 1) << "the tag typed";
                EXPECT_DOUBLE_EQ(SimValue(DampingParameter), StepOf6Seconds);
                EXPECT_EQ(SimTag(), QStringLiteral("NEWTAG"));
            }
            EXPECT_FALSE(Window->IsSettingsChanged());
        });
        Dialogs.Clear();
    }
}

// One damping, as set last: a file's P20 loaded, then a damping typed on "Output and PV": "Send" writes the typed one
// alone. Typed first, then the file loaded (Yes): the file's alone (above).
TEST_F(LoadOverUnsentEditsE2ETest, TheDampingTypedAfterALoadIsTheOneSent)
{
    WithSims([&] { Sim->SetParameterValue(DampingParameter, 3); });
    const QString file = DampingFile();
    InWindow([&] {
        ASSERT_NO_FATAL_FAILURE(Advanced());
        Dialogs.AnswerFile(file);
        ASSERT_NO_FATAL_FAILURE(Click(Window->LoadDeviceSettingsFromFileGomb()));
        EXPECT_TRUE(Window->GetLastDevSettingsLoadFromFileIsOk());
        EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();
        ASSERT_NO_FATAL_FAILURE(Type("DampingSPE", QStringLiteral("7.5")));
        const std::vector<Word> sent = Send();
        EXPECT_EQ(Count(sent, 34), 1);
        EXPECT_EQ(Count(sent, 132), 0) << "the file's P20 went out beside the damping typed";
        EXPECT_DOUBLE_EQ(SimValue(DampingParameter), StepOf6Seconds);
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
}

} // namespace
