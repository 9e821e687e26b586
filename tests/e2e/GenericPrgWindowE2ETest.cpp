// The generic programming window end to end: a HART 7 device and a HART 5 device on the simulated line,
// detected by the network engine, the window opened for the first through its device object as the node
// window opens it. The window reads its pages from the device, writes the identity fields in one batch with
// "Send" (read back from the simulated device's own state), meets a write-protected device, asks before it
// gives the device the address of the other one, and writes a range only in the unit it read from the device.
#include "NetworkE2ESupport.h"

#include "controls/MySpinEdit.h"
#include "drivers/DevWindowFactory.h"
#include "platform/ui/Localizer.h"
#include "progwindows/GenericDevicePrgWindows.h"
#include "progwindows/HARTGenericPrgWindowForms.h"
#include "support/ScriptedDialogs.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace {

class GenericPrgWindowE2ETest : public TNetworkE2ETest
{
protected:
    void SetUp() override
    {
        RegisterGenericDevicePrgWindow();
        Dev = AddDevice(QStringLiteral("hart7"), 1, 0x00A001);
        Other = AddDevice(QStringLiteral("hart5"), 2, 0x00A002);
        WithSims([&] {
            TSimHartIdentity& id = Dev->Identity();
            id.Tag = QStringLiteral("TANK1");
            id.Descriptor = QStringLiteral("FIRST TANK");
            id.Message = QStringLiteral("HELLO FROM THE FIELD");
            id.LongTag = QStringLiteral("LONG TAG OF TANK ONE");
            id.FinalAssembly = 4242;
            id.Day = 24;
            id.Month = 12;
            id.Year = 120;
        });
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Detect(2);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 2);
    }
    void TearDown() override
    {
        TNetworkE2ETest::TearDown();
        UnRegisterDevWindowFactory(QStringLiteral("Generic_Device"));
    }

    // The window's control by its component name.
    template <class T>
    static T* W(TCustomForm* Form, const char* Name)
    {
        T* widget = Form->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_TRUE(widget) << Name;
        return widget;
    }

    // Clicks a button of the window and waits for the exchange it started.
    void Click(TCustomForm* Form, const char* Name)
    {
        W<QPushButton>(Form, Name)->click();
        EXPECT_TRUE(WaitIdle()) << Name;
    }

    TSimHartDevice* Dev = nullptr;
    TSimHartDevice* Other = nullptr;
    TScriptedDialogs Dialogs;
};

} // namespace

TEST_F(GenericPrgWindowE2ETest, ReadsItsPagesAndSendsTheIdentityFields)
{
    WithSims([&] {
        TSimHartIdentity& id = Dev->Identity();
        // Changed after detection: only the window's own reads bring these.
        id.Tag = QStringLiteral("TANK9");
        id.Message = QStringLiteral("READ AGAIN");
        id.FinalAssembly = 16777215;
    });
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        EXPECT_EQ(Form->Caption(), "HART Generic Device");
        EXPECT_EQ(W<QLineEdit>(Form, "TagEdit")->text(), "TANK1");
        for (const char* button : {"ReadTagAndDescriptorGomb", "ReadMessageGomb", "ReadDevFinalAssemblyNumberGomb",
                                   "ReadDevLongTagGomb", "ReadSensorInfoGomb", "ReadOutputGomb"})
            Click(Form, button);
        EXPECT_EQ(W<QLineEdit>(Form, "TagEdit")->text(), "TANK9");
        EXPECT_EQ(W<QLineEdit>(Form, "DesctriptorEdit")->text(), "FIRST TANK");
        EXPECT_EQ(W<QLineEdit>(Form, "MessageEdit")->text(), "READ AGAIN");
        EXPECT_EQ(W<QLineEdit>(Form, "DeviceLongTagEdit")->text(), "LONG TAG OF TANK ONE");
        EXPECT_EQ(W<QDateEdit>(Form, "DateTimePicker")->date(), QDate(2020, 12, 24));
        EXPECT_EQ(W<QSpinBox>(Form, "DeviceFinalAssemblyNumberSPE")->value(), 16777215);
        EXPECT_EQ(W<QSpinBox>(Form, "PollingAddress")->value(), 1);
        EXPECT_EQ(W<QSpinBox>(Form, "PollingAddress")->maximum(), 63);
        EXPECT_FALSE(W<QLabel>(Form, "PVRangeUnitText")->text().isEmpty());
        EXPECT_FALSE(W<QPushButton>(Form, "MentesGomb")->isEnabled());

        // Every identity field changed, then one "Send".
        W<QLineEdit>(Form, "TagEdit")->setText(QStringLiteral("NEWTAG"));
        W<QLineEdit>(Form, "DesctriptorEdit")->setText(QStringLiteral("NEW DESCRIPTOR"));
        W<QLineEdit>(Form, "MessageEdit")->setText(QStringLiteral("A NEW MESSAGE"));
        W<QDateEdit>(Form, "DateTimePicker")->setDate(QDate(2026, 12, 12));
        W<QSpinBox>(Form, "DeviceFinalAssemblyNumberSPE")->setValue(123456);
        W<QSpinBox>(Form, "PollingAddress")->setValue(5);
        EXPECT_TRUE(W<QPushButton>(Form, "MentesGomb")->isEnabled());
        Dialogs.AnswerMessage(mrYes);
        Click(Form, "MentesGomb");
        EXPECT_FALSE(W<QPushButton>(Form, "MentesGomb")->isEnabled());
        return mrOk;
    });
    Net->ShowDeviceProgAblak(0);
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{"Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be "
                          "overwritten!"});
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();

    WithSims([&] {
        const TSimHartIdentity& id = Dev->Identity();
        EXPECT_EQ(id.Tag, "NEWTAG");
        EXPECT_EQ(id.Descriptor, "NEW DESCRIPTOR");
        EXPECT_EQ(id.Message, "A NEW MESSAGE");
        EXPECT_EQ(id.Day, 12);
        EXPECT_EQ(id.Month, 12);
        EXPECT_EQ(id.Year, 126);
        EXPECT_EQ(id.FinalAssembly, 123456u);
        EXPECT_EQ(Dev->PollingAddress(), 5);
    });
    EXPECT_EQ(Net->GetDevice(0)->DeviceIdentData()->ShortAddress(), 5);
    // The window is gone and the network's events are free again.
    EXPECT_EQ(dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0))->DeviceProgWin(), nullptr);
    EXPECT_FALSE(Net->OnOneDeviceCMDStart);
}

// Under German and Hungarian too the device's refusal as write-protected brings the password message: the window
// tells it by the answer's response code, not by its text, which stands in the language chosen (under German it
// showed the refusal's bare words, "Fehler: HART: OK / Gerät : SCHREIBGESCHÜTZT!").
TEST_F(GenericPrgWindowE2ETest, AWriteProtectedRefusalBringsThePasswordMessageInEveryLanguage)
{
    TOwnedPtr<TKLocalizerOnFly> localizer(Create<TKLocalizerOnFly>(nullptr));
    localizer->SetTranslationsFolder(QStringLiteral(":/translations"));
    struct TLanguage
    {
        Word Locale;
        const char* Beginning;
    };
    const TLanguage languages[] = {{0x0409, "The device is password protected!"},
                                   {0x0407, "Das Gerät ist passwortgeschützt!"},
                                   {0x040E, nullptr}};
    WithSims([&] { Dev->SetWriteProtected(true); });
    for (const TLanguage& language : languages) {
        SCOPED_TRACE(language.Locale);
        ASSERT_TRUE(localizer->SetCurrentLocale(language.Locale));
        // The message the program shows, in the language chosen.
        const QString expected = QCoreApplication::translate(
            "THARTGenericPrgWForm",
            "The device is password protected!\r\nThe entered password is wrong, enter the correct password and try again!");
        if (language.Beginning)
            EXPECT_TRUE(expected.startsWith(QString::fromUtf8(language.Beginning))) << expected.toStdString();
        Dialogs.Clear();
        Dialogs.AnswerModal([&](TCustomForm* Form) {
            W<QLineEdit>(Form, "MessageEdit")->setText(QStringLiteral("LOCKED OUT"));
            Dialogs.AnswerMessage(mrYes);
            Dialogs.AnswerMessage(mrOk);
            Click(Form, "MentesGomb");
            return mrNo;
        });
        Net->ShowDeviceProgAblak(0);
        const QStringList texts = Dialogs.MessageTexts();
        ASSERT_EQ(texts.size(), 2) << texts.join('\n').toStdString();
        EXPECT_EQ(texts[1], expected);
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }
    localizer->SetCurrentLocale(TKLocalizerOnFly::EnglishLocaleID);
}

TEST_F(GenericPrgWindowE2ETest, AWriteProtectedDeviceAndAnAddressInUse)
{
    WithSims([&] { Dev->SetWriteProtected(true); });
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        // The device refuses the message: the window says why and keeps the change for another try.
        W<QLineEdit>(Form, "MessageEdit")->setText(QStringLiteral("LOCKED OUT"));
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrOk);
        Click(Form, "MentesGomb");
        EXPECT_TRUE(W<QPushButton>(Form, "MentesGomb")->isEnabled());
        EXPECT_TRUE(Form->isEnabled());

        // The other device's address: asked first; No writes nothing.
        W<QSpinBox>(Form, "PollingAddress")->setValue(2);
        Dialogs.AnswerMessage(mrNo);
        Click(Form, "WritePollingAddressGomb");
        // Yes lets the write go; the device refuses it and keeps the old address, and the window keeps the
        // typed one for another try, as it keeps the message.
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(mrOk);
        Click(Form, "WritePollingAddressGomb");
        EXPECT_EQ(W<QSpinBox>(Form, "PollingAddress")->value(), 2);
        EXPECT_TRUE(W<QPushButton>(Form, "MentesGomb")->isEnabled());
        return mrNo;
    });
    Net->ShowDeviceProgAblak(0);
    const QStringList texts = Dialogs.MessageTexts();
    ASSERT_EQ(texts.size(), 5) << texts.join('\n').toStdString();
    EXPECT_EQ(texts[1], "The device is password protected!\r\nThe entered password is wrong, enter the correct "
                        "password and try again!");
    const QString conflict = "Error!\r\n\"Short HART Address\" Address conflict! The address ( 2) is already in use! "
                             "\r\nKeep this a new address or change?";
    EXPECT_EQ(texts[2], conflict);
    EXPECT_EQ(texts[3], conflict);
    EXPECT_EQ(texts[4], "The device is password protected!\r\nThe entered password is wrong, enter the correct "
                        "password and try again!");
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    WithSims([&] {
        EXPECT_EQ(Dev->Identity().Message, "HELLO FROM THE FIELD");
        EXPECT_EQ(Dev->PollingAddress(), 1);
    });
    EXPECT_EQ(Net->GetDevice(0)->DeviceIdentData()->ShortAddress(), 1);
    EXPECT_EQ(Net->GetDevice(1)->DeviceIdentData()->ShortAddress(), 2);
}

// 64 typed as the polling address of a device whose addresses end at 63: refused with the field's limits on
// Enter and on "Write", never taken as the 6 that fits; the field shows the address held again, selected for the
// correction to be typed over it, and nothing goes to the device.
TEST_F(GenericPrgWindowE2ETest, AnAddressTypedBeyondTheLimitsIsRefusedNotCut)
{
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* field = W<TMyRangeSpinBox>(Form, "PollingAddress");
        EXPECT_EQ(field->maximum(), 63);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("64"));
        EXPECT_EQ(field->text(), "64");
        Dialogs.AnswerMessage(mrOk);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), "1") << "the address held shown again";
        EXPECT_EQ(field->findChild<QLineEdit*>()->selectedText(), "1");
        EXPECT_EQ(field->value(), 1);
        EXPECT_FALSE(W<QPushButton>(Form, "MentesGomb")->isEnabled());

        QTest::keyClicks(field, QStringLiteral("64"));
        Dialogs.AnswerMessage(mrOk);
        Click(Form, "WritePollingAddressGomb");
        EXPECT_EQ(field->text(), "1");
        EXPECT_FALSE(W<QPushButton>(Form, "MentesGomb")->isEnabled());
        return mrNo;
    });
    ClearCommandLogs();
    Net->ShowDeviceProgAblak(0);
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList(2, QStringLiteral("Polling Address: Value must be between 0 and 63")));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    WithSims([&] {
        EXPECT_EQ(Dev->PollingAddress(), 1);
        EXPECT_EQ(Other->PollingAddress(), 2);
    });
    const std::vector<Word> asked = CommandsOf(Dev);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), Word(6)), 0);
    EXPECT_EQ(Net->GetDevice(0)->DeviceIdentData()->ShortAddress(), 1);
}

// A range typed before the window read the device's output info does not go: its unit is not known yet, and
// written with none the device would take that as its range unit. Once read, the range goes in the device's own
// unit.
TEST_F(GenericPrgWindowE2ETest, ARangeGoesOnlyInTheUnitReadFromTheDevice)
{
    Single upper = 0;
    Byte unit = 0;
    WithSims([&] {
        upper = Dev->Output().Upper;
        unit = Dev->Output().RangeUnit;
    });
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* pages = W<QTabWidget>(Form, "DevicePrgPageControl");
        pages->setCurrentWidget(W<QWidget>(Form, "OutputPVTabSheet"));
        auto* field = W<QDoubleSpinBox>(Form, "UpperRangeValueSPE");
        TypeOver(field, QStringLiteral("3.5"));
        Click(Form, "WriteRangeGomb");
        EXPECT_EQ(W<QLabel>(Form, "ActionOutcomeLine")->text(),
                  "The range was not written. Its unit is not known yet: read the output info from the device first.");
        WithSims([&] {
            EXPECT_EQ(Dev->Output().RangeUnit, unit);
            EXPECT_EQ(Dev->Output().Upper, upper);
        });

        // The read asks first about the range typed and not written, and Yes drops it for the device's.
        Dialogs.AnswerMessage(mrYes);
        Click(Form, "ReadOutputGomb");
        TypeOver(field, QStringLiteral("3.5"));
        Click(Form, "WriteRangeGomb");
        EXPECT_EQ(W<QLabel>(Form, "ActionOutcomeLine")->text(), "The range was written to the device.");
        return mrOk;
    });
    Net->ShowDeviceProgAblak(0);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    WithSims([&] {
        EXPECT_EQ(Dev->Output().RangeUnit, unit);
        EXPECT_FLOAT_EQ(Dev->Output().Upper, 3.5F);
    });
}
