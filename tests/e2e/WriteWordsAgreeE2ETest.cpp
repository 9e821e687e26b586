// What a write tells, and what it leaves as the device's, in the maker's programming windows opened as the device
// list opens them against a simulated device: a value the window itself cannot show as valid is not sent as if it
// were; a read the user gave the edits up for leaves none of them behind; the message of what a write did not get
// into the device names what its outcome line names; and the message of a refused parameter names it with the
// device's reason.
#include "MainWindowE2ESupport.h"
#include "MakerDeviceFactory.h"
#include "NetworkE2ESupport.h"

#include "controls/MySpinEdit.h"
#include "drivers/DevGeneric.h"
#include "parameters/parametercontener.h"
#include "progwindows/DevIDInfo_frameU.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/HARTQelTM450PrgWindowForms.h"
#include "progwindows/HARTQelY310PrgWForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "progwindows/measureconfigframeU_Y310.h"
#include "progwindows/measureoptimalizeframeU_TM450.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimQelDevice.h"
#include "sim/SimTM450Device.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace WriteWordsAgreeE2ETestFile {

namespace {

const QString SendQuestion = QStringLiteral(
    "Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");

// The pattern of a parameter file's item Number, its value captured.
QRegularExpression FileItem(int Number)
{
    return QRegularExpression(QStringLiteral(R"re(<Item\s[^>]*\bID="%1"[^>]*\bValue="([^"]*)")re").arg(Number));
}

QString ReadFile(const QString& File)
{
    QFile file(File);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class WriteWordsAgreeE2ETest : public TFamilyNetworkE2ETest
{
protected:
    void TearDown() override
    {
        TFamilyNetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }
    // The one device of the family at address 1, found as the node window finds it.
    void Detect(const char* Family, Cardinal DeviceId)
    {
        TFamilyNetworkE2ETest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        Sim = AddDevice(QString::fromLatin1(Family), 1, DeviceId);
        ASSERT_NE(Sim, nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = CreateMakerFamilyDevice;
        ASSERT_NO_FATAL_FAILURE(DetectTheFamilyDevice());
    }
    TParameterItem* Param(int Number) { return Device()->DeviceParameterHolder()->Parameters()->GetItemByPID(Number); }
    void InWindow(const std::function<void()>& Steps) { InProgrammingWindow(Dialogs, Window, Steps); }
    void Click(QAbstractButton* Button) { ClickAndWait(Button); }
    QAbstractButton* Button(const char* Name) { return Window->findChild<QAbstractButton*>(QString::fromLatin1(Name)); }
    QString Outcome() { return Window->OutcomeLine()->text(); }
    double SimValue(Byte Number)
    {
        double value = 0;
        WithSims([&] {
            if (auto* tm450 = dynamic_cast<TSimTM450Device*>(Sim))
                value = tm450->Setting(Number);
            else if (auto* qel = dynamic_cast<TSimQelDevice*>(Sim))
                value = qel->ParameterValue(Number);
        });
        return value;
    }

    TSimHartDevice* Sim = nullptr;
    THARTGenericProfilePrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
    QTemporaryDir Dir;
};

} // namespace

// A Y320 parameter file whose source of the output values (P01) is 1, a value the window's own model holds as not
// valid (the PV and SV source fields stay blank), and whose damping (P20) is 9. "Send" names P01 with its value in
// a message, writes the damping alone, and its outcome says P01 was not written and why; P01 stays an edit to send.
// A "Send" with nothing else left refuses at once, naming P01. (P01 went to the device, told "written".)
TEST_F(WriteWordsAgreeE2ETest, AFilesValueTheY320WindowHoldsNotValidIsNamedAndNotSent)
{
    ASSERT_NO_FATAL_FAILURE(Detect("y320", 0x000320));
    const double source = SimValue(1);
    ASSERT_NE(source, 1);
    ASSERT_NE(SimValue(20), 9);
    const QString file = Dir.filePath(QStringLiteral("y320.par"));
    InWindow([&] {
        auto* window = static_cast<TQelY320FamilyPrgWForm*>(Window);
        Dialogs.AnswerFile(file, 1);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(Window->SaveDeviceSettingsToFileGomb()));
        // The file edited by hand.
        QString text = ReadFile(file);
        for (const auto& [number, value] : {std::pair{1, "1"}, std::pair{20, "9"}}) {
            const QRegularExpressionMatch item = FileItem(number).match(text);
            ASSERT_TRUE(item.hasMatch()) << number;
            text.replace(item.capturedStart(1), item.capturedLength(1), QString::fromLatin1(value));
        }
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
        out.close();
        Dialogs.AnswerFile(file);
        ASSERT_NO_FATAL_FAILURE(Click(Window->LoadDeviceSettingsFromFileGomb()));
        ASSERT_FLOAT_EQ(Param(1)->Value(), 1);
        ASSERT_FLOAT_EQ(Param(20)->Value(), 9);

        const QString notValid = QStringLiteral("These values are not valid for their parameters and are not written "
                                                "into the device. Please correct them:\r\nSource of out value (PV, SV) "
                                                "(P01): 1");
        Dialogs.Clear();
        Dialogs.AnswerMessage(mrOk);
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Button("MentesGomb")));
        EXPECT_EQ(Dialogs.MessageTexts(), (QStringList{notValid, SendQuestion}));
        EXPECT_DOUBLE_EQ(SimValue(1), source);
        EXPECT_DOUBLE_EQ(SimValue(20), 9);
        EXPECT_EQ(Outcome(), QStringLiteral("The settings were written into the device: parameter P20, parameter P01 "
                                            "not written: its value is not valid."));
        EXPECT_EQ(window->UnsentParameterEdits(), std::set<Integer>{1});
        EXPECT_FLOAT_EQ(Param(1)->Value(), 1);
        EXPECT_TRUE(Window->IsSettingsChanged());

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(Button("MentesGomb")));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{notValid}) << "no question: nothing else is left to write";
        EXPECT_DOUBLE_EQ(SimValue(1), source);
        EXPECT_EQ(Outcome(), QStringLiteral("The settings were not written into the device. The value of parameter P01 "
                                            "is not valid."));
        EXPECT_EQ(window->UnsentParameterEdits(), std::set<Integer>{1});
        Dialogs.AnswerMessage(mrNo); // the close: the file's value given up
    });
}

// A TM450 parameter file loaded whose input distance (P24) is not the device's (searched since the save), then
// "Refresh" answered Yes, to read the device and drop the changes. No request reads the distance: it goes back to
// the device's as the window knew it, in its field as well, nothing is left to send, and a save writes the device's
// distance. (The file's distance stayed, taken as the device's, and the save wrote it.)
TEST_F(WriteWordsAgreeE2ETest, ARefreshThatDropsTheTM450sEditsDropsTheInputDistanceNoReadBrings)
{
    ASSERT_NO_FATAL_FAILURE(Detect("tm450", 0x000451));
    const QString file = Dir.filePath(QStringLiteral("tm450.par"));
    const QString after = Dir.filePath(QStringLiteral("after.par"));
    InWindow([&] {
        auto* window = static_cast<THARTQelTM450PrgWForm*>(Window);
        // The distance the window knows is one a search wrote (no read brings it): a file keeps only such a one.
        TMySpinEdit* distance = window->MeasureOptimalizeFrame()->InputDistance_SpinEdit();
        ShowPageOf(distance);
        TypeOver(distance, QStringLiteral("1.5"));
        ASSERT_NO_FATAL_FAILURE(Click(window->MeasureOptimalizeFrame()->InputDistanceSearchGomb()));
        ASSERT_DOUBLE_EQ(SimValue(24), 1500);
        Dialogs.AnswerFile(file);
        Dialogs.AnswerMessage(mrOk);
        window->SaveSettingsToFile();
        ASSERT_TRUE(QFile::exists(file));
        const Single saved = Param(24)->Value();

        TypeOver(distance, QStringLiteral("2.5"));
        ASSERT_NO_FATAL_FAILURE(Click(window->MeasureOptimalizeFrame()->InputDistanceSearchGomb()));
        ASSERT_DOUBLE_EQ(SimValue(24), 2500) << "the search wrote the distance";
        const Single device = Param(24)->Value();
        ASSERT_NE(device, saved);

        Dialogs.AnswerFile(file);
        ASSERT_NO_FATAL_FAILURE(Click(window->LoadDeviceSettingsFromFileGomb()));
        ASSERT_FLOAT_EQ(Param(24)->Value(), saved);
        ASSERT_TRUE(Param(24)->Checked());

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(Button("DownloadDeviceSettingsFromDeviceGomb")));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("These parameters have changes that were not sent "
                                                                     "to the device: P24\r\nRead the device's values "
                                                                     "and drop the changes?")});
        EXPECT_EQ(Outcome(), QStringLiteral("The settings were read from the device."));
        EXPECT_FLOAT_EQ(Param(24)->Value(), device);
        EXPECT_FALSE(Param(24)->Checked());
        EXPECT_FLOAT_EQ(window->MeasureOptimalizeFrame()->InputDistance(), device);
        EXPECT_FALSE(Window->IsSettingsChanged());

        Dialogs.AnswerFile(after);
        Dialogs.AnswerMessage(mrOk);
        window->SaveSettingsToFile();
        const QRegularExpressionMatch written = FileItem(24).match(ReadFile(after));
        ASSERT_TRUE(written.hasMatch());
        EXPECT_FLOAT_EQ(written.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toFloat(), device);
    });
    EXPECT_DOUBLE_EQ(SimValue(24), 2500);
}

// An LP330 locked by its password: a message and the linearisation table edited, and closing answered Yes with a
// wrong password. The device refuses the write; the message of what was not written names what the outcome line
// names, the message and the table. (It named the table alone.)
TEST_F(WriteWordsAgreeE2ETest, TheMessageOfWhatALockedLP330DidNotTakeNamesWhatTheOutcomeNames)
{
    ASSERT_NO_FATAL_FAILURE(Detect("lp330", 0x000332));
    WithSims([&] { static_cast<TSimQelDevice*>(Sim)->SetPassword(2468); });
    QString message;
    WithSims([&] { message = Sim->Identity().Message; });
    InWindow([&] {
        auto* window = static_cast<THARTQelGenericPrgWForm*>(Window);
        auto* edit = window->DevIDAndInfo_Frm()->findChild<QLineEdit*>(QStringLiteral("MessageEdit"));
        ASSERT_NE(edit, nullptr);
        ShowPageOf(edit);
        TypeOver(edit, QStringLiteral("NEW MESSAGE"));
        TVMT_Frame* table = window->VMT_Frm();
        ShowPageOf(table);
        for (int i = 1; i <= 2; ++i) {
            Dialogs.AnswerModal([i](TCustomForm* Form) {
                auto* pair = dynamic_cast<TVMTEditForm*>(Form);
                if (!pair)
                    return mrCancel;
                pair->SetSourceValue(Single(i));
                pair->SetOutputValue(Single(i * 10));
                return mrOk;
            });
            table->AddNewItem();
        }
        ASSERT_TRUE(window->VMTItemSettingsChanged());

        Dialogs.Clear();
        Dialogs.AnswerMessage(mrYes); // the close's question, which is "Send"'s too
        Dialogs.AnswerModal([](TCustomForm* Form) {
            auto* password = static_cast<TOpenDevicePasswordForm*>(Form);
            password->PasswordEdit()->setText(QStringLiteral("1111"));
            password->OkGomb()->click();
            return mrNone;
        });
        Dialogs.AnswerMessage(mrYes); // the table's
        Dialogs.AnswerMessage(mrOk);  // the wrong password
        Dialogs.AnswerMessage(mrOk);  // what was not written
        EXPECT_FALSE(static_cast<TCustomForm*>(Window)->CloseQuery());
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
        const QStringList told = Dialogs.MessageTexts();
        ASSERT_EQ(told.size(), 4) << told.join('\n').toStdString();
        // The close question names the edited table.
        EXPECT_EQ(told[0], QStringLiteral("The settings changed, the linearisation table (VMT) among them!\r\nDownload "
                                          "the new settings (parameters) and the table into the device?\r\nNo: the "
                                          "changes are dropped, the table's too; the device keeps its own table."));
        EXPECT_EQ(told[3], QStringLiteral("The write was not completed!\r\nThe following were not written: message, "
                                          "linearisation table"));
        EXPECT_TRUE(Outcome().endsWith(QStringLiteral("Not written: message, linearisation table.")))
            << Outcome().toStdString();
        EXPECT_TRUE(window->VMTItemSettingsChanged());
        Dialogs.Clear();
        Dialogs.AnswerMessage(mrNo);
        static_cast<TCustomForm*>(Window)->CloseQuery();
    });
    WithSims([&] { EXPECT_EQ(Sim->Identity().Message, message); });
}

// A Y310's dead zone (P05) beyond what the device holds: the device refuses it as too large. One box names P05 with
// the device's reason, as the outcome line does. (A box of the error came before it, for the same refusal.)
TEST_F(WriteWordsAgreeE2ETest, TheErrorMessageOfARefusedY310ParameterNamesItWithTheReason)
{
    ASSERT_NO_FATAL_FAILURE(Detect("y310", 0x000310));
    const double held = SimValue(5);
    InWindow([&] {
        QWidget* field = static_cast<THARTQelY310PrgWForm*>(Window)->MeasureConfigFrm()->DeadZone_SpinEdit();
        ShowPageOf(field);
        TypeOver(field, QStringLiteral("40"));
        ASSERT_FLOAT_EQ(Param(5)->Value(), 40);
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Click(Button("MentesGomb")));
        EXPECT_EQ(Dialogs.MessageTexts(),
                  (QStringList{SendQuestion,
                               QStringLiteral("The write was not completed!\r\nThe following parameters were not "
                                              "written: P05 (PARAMETER TOO LARGE!)")}));
        EXPECT_EQ(Outcome(), QStringLiteral("The settings were not written into the device. The device refused the "
                                            "request: PARAMETER TOO LARGE! Not written: P05 (PARAMETER TOO LARGE!)."));
        EXPECT_TRUE(Param(5)->Checked()) << "the refused dead zone stays to be sent";
        Dialogs.AnswerMessage(mrNo);
    });
    EXPECT_DOUBLE_EQ(SimValue(5), held);
}

} // namespace WriteWordsAgreeE2ETestFile
