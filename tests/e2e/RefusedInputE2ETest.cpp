// Input the user typed that a field refuses is never stored, end to end, and an edit the user did not send
// is never dropped without a word: a time-out the network settings refuse creates no network and changes no
// node's settings; a pair the linearisation pair dialog refuses leaves the table as it was; a Y320's long tag
// edited but not sent outlives the "Write" beside the tag and goes out with "Send".
#include "FamilyWindowE2ETest.h"
#include "LanguageSwitchFixture.h"

#include "controls/MyBaseControlForDTM.h"
#include "controls/MySpinEdit.h"
#include "drivers/DevGeneric.h"
#include "progwindows/HARTQelLN330PrgWindowForms.h"
#include "progwindows/HARTQelY320PrgWindowForms.h"
#include "service/VMTContainer.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimQelEchoMapDevices.h"
#include "support/ScriptedDialogs.h"
#include "support/QStringPrinter.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace RefusedInputE2ETestFile {

namespace {

using namespace FamilyWindowE2E;

const QString TimeoutLimits = QStringLiteral("Timeout time: Value must be between 1 and 5000");
const QString NotATimeout = QStringLiteral("Timeout time: \"abc-5\" is not a number.");

// The main window on the simulator's pseudo-terminal, its networks added through the add-network dialog.
class NetworkSettingsE2ETest : public TLanguageSwitchFixture
{
protected:
    void SetUp() override
    {
        TLanguageSwitchFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartWindow());
    }
    void TearDown() override
    {
        TLanguageSwitchFixture::TearDown();
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }

    // The dialog's port list has settled and the simulator's port is chosen.
    void ChooseThePort(TAddNetworkForm* Dialog)
    {
        EXPECT_TRUE(WaitFor([&] {
            return Dialog->RefreshModeState() == tSRefM_Idle
                   && !Window->CommunicationPortsList()->IsRefreshUpdateProgress();
        }));
        if (Dialog->ComPortBox()->findData(Port) >= 0)
            Dialog->ComPortBox()->setCurrentIndex(Dialog->ComPortBox()->findData(Port));
    }
    // Types into the time-out and clicks OK: refused, the dialog stays open with the field showing the time-out it
    // holds again, selected for the user to type the correction over.
    void ExpectTimeoutRefused(TAddNetworkForm* Dialog, const QString& Keys, const QString& Message)
    {
        QLineEdit* line = Dialog->TimeoutTimeEdit()->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        const QString held = line->text();
        ASSERT_NO_FATAL_FAILURE(TypeInto(Dialog->TimeoutTimeEdit(), Keys));
        Dialogs.AnswerMessage(mrOk);
        QTest::mouseClick(Dialog->OKGomb(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(Dialogs.MessageTexts().value(Dialogs.MessageTexts().size() - 1), Message);
        EXPECT_TRUE(Dialog->isVisible()) << "the dialog stays for the user to correct the field";
        EXPECT_EQ(Dialog->ModalResult(), mrNone);
        EXPECT_EQ(line->text(), held) << "the time-out held shown again";
        EXPECT_EQ(Dialog->focusWidget(), Dialog->TimeoutTimeEdit()) << "the user is put back in the field";
        EXPECT_EQ(line->selectedText(), held);
    }
};

} // namespace

// "abc-5" typed into the time-out of a new network: the letters stay as typed (never dropped into "-5"), the
// text is refused whole, and OK creates no network; "-5" is beyond its limits and refused the same way.
TEST_F(NetworkSettingsE2ETest, ARefusedTimeoutCreatesNoNetwork)
{
    Dialogs.AnswerModal([this](TCustomForm* Form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(Form);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return mrCancel;
        ChooseThePort(dialog);
        const Integer timeout = dialog->AktNetworkSettings()->CycleTime();
        EXPECT_NO_FATAL_FAILURE(ExpectTimeoutRefused(dialog, QStringLiteral("abc-5"), NotATimeout));
        EXPECT_NO_FATAL_FAILURE(ExpectTimeoutRefused(dialog, QStringLiteral("-5"), TimeoutLimits));
        EXPECT_EQ(dialog->AktNetworkSettings()->CycleTime(), timeout);
        dialog->CancelGomb()->click();
        return mrNone;
    });
    EXPECT_FALSE(Window->AddNetwork());
    EXPECT_EQ(Window->NodeNums(), 0);
    EXPECT_EQ(Dialogs.MessageTexts(), (QStringList{NotATimeout, TimeoutLimits}));
}

// The cycle time of a new network ("More >>"), typed "1,234" under C: 1234, or 1.234 typed with a comma, so it
// is refused naming the field, as every number field refuses it, and the network keeps its cycle time; typed
// without the comma it is taken. Before, the whole-number field took 1234 without a word.
TEST_F(NetworkSettingsE2ETest, ACycleTimeThatReadsTwoWaysIsRefusedAndOneTypedPlainlyTaken)
{
    const TScopedUserLocale locale(QLocale(QStringLiteral("C")));
    Integer before = -1;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(Form);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return mrCancel;
        ChooseThePort(dialog);
        QTest::mouseClick(dialog->MoreGomb(), Qt::LeftButton);
        TMyRangeSpinBox* cycle = dialog->CycleTimeEdit();
        EXPECT_TRUE(cycle->isVisible() && cycle->isEnabled());
        before = dialog->AktNetworkSettings()->GapTime();
        const int shown = cycle->value();
        TypeInto(cycle, QStringLiteral("1,234"));
        Dialogs.AnswerMessage(mrOk);
        QTest::mouseClick(dialog->OKGomb(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(Dialogs.MessageTexts(),
                  QStringList{QStringLiteral("Cycle time: \"1,234\" can be read as two numbers a thousand times apart. "
                                             "Please type it without thousand separators, with \".\" as the decimal "
                                             "separator.")});
        EXPECT_EQ(dialog->ModalResult(), mrNone) << "the dialog stays for the correction";
        EXPECT_EQ(dialog->AktNetworkSettings()->GapTime(), before);
        EXPECT_EQ(cycle->value(), shown);
        TypeInto(cycle, QStringLiteral("1234"));
        QTest::mouseClick(dialog->OKGomb(), Qt::LeftButton);
        return mrNone;
    });
    ASSERT_TRUE(Window->AddNetwork());
    ASSERT_EQ(Window->NodeNums(), 1);
    EXPECT_NE(before, 1234);
    EXPECT_EQ(Window->GetNodeItem(0)->FNodeForm->MyNodeNetworkSettings()->GapTime(), 1234);
}

// A network's "Node Settings": 0 typed as its time-out is refused with the field's limits instead of being
// dropped for the old value without a word; a number typed in the user's format is taken.
TEST_F(NetworkSettingsE2ETest, NodeSettingsRefuseATimeoutOfZeroAndTakeOneTypedInTheUsersFormat)
{
    const TScopedUserLocale locale(QLocale(QStringLiteral("de_DE")));
    Dialogs.AnswerModal([this](TCustomForm* Form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(Form);
        if (!dialog)
            return mrCancel;
        ChooseThePort(dialog);
        TypeInto(dialog->TimeoutTimeEdit(), QStringLiteral("700"));
        QTest::mouseClick(dialog->OKGomb(), Qt::LeftButton);
        return mrNone;
    });
    ASSERT_TRUE(Window->AddNetwork());
    ASSERT_EQ(Window->NodeNums(), 1);
    TNodeListForm* node = Window->GetNodeItem(0)->FNodeForm;
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->MyNodeNetworkSettings()->CycleTime(), 700);

    Dialogs.AnswerModal([this](TCustomForm* Form) {
        auto* dialog = dynamic_cast<TAddNetworkForm*>(Form);
        if (!dialog)
            return mrCancel;
        ChooseThePort(dialog);
        EXPECT_EQ(dialog->TimeoutTimeEdit()->value(), 700);
        EXPECT_NO_FATAL_FAILURE(ExpectTimeoutRefused(dialog, QStringLiteral("0"), TimeoutLimits));
        // A fraction is no time-out in milliseconds; a German "1.500" may be fifteen hundred or a mistyped 1,5,
        // and is refused as a decimal field refuses it; "1500" is taken.
        for (const char* typed : {"1,5", "1.500"}) {
            Dialogs.AnswerMessage(mrOk);
            TypeInto(dialog->TimeoutTimeEdit(), QString::fromLatin1(typed));
            QTest::mouseClick(dialog->OKGomb(), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(dialog->ModalResult(), mrNone) << typed;
        }
        TypeInto(dialog->TimeoutTimeEdit(), QStringLiteral("1500"));
        QTest::mouseClick(dialog->OKGomb(), Qt::LeftButton);
        return mrNone;
    });
    node->NodeSettingsShow();
    EXPECT_EQ(node->MyNodeNetworkSettings()->CycleTime(), 1500);
    EXPECT_EQ(Dialogs.MessageTexts(),
              (QStringList{TimeoutLimits, QStringLiteral("Timeout time: \"1,5\" is not a whole number."),
                           QStringLiteral("Timeout time: \"1.500\" can be read as two numbers a thousand times apart. "
                                          "Please type it without thousand separators, with \",\" as the decimal "
                                          "separator.")}));
}

namespace {

// The LN330's programming window on the simulated line, shown as its device object's factory makes it.
class PairDialogE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartFamily("ln330", 0x000331));
        LN = dynamic_cast<TSimLN330Device*>(Sim);
        ASSERT_NE(LN, nullptr);
        WithSims([&] {
            LN->SetParameterValue(47, 1); // linearisation on
            LN->Linearisation().Pairs = {{1.0F, 10.0F}, {2.0F, 20.0F}};
        });
        const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelLN330_Device"));
        ASSERT_TRUE(factory && factory->CreateProgWindow);
        LNWindow = dynamic_cast<THARTQelLN330PrgWForm*>(factory->CreateProgWindow(Device()));
        ASSERT_NE(LNWindow, nullptr);
        LNWindow->UpdateDeviceAllFields();
        LNWindow->ClearSettingsChanged();
        LNWindow->resize(1000, 720);
        LNWindow->Show();
        ASSERT_TRUE(WaitIdle());
    }
    void TearDown() override
    {
        if (LNWindow)
            Free(LNWindow);
        TFamilyWindowE2ETest::TearDown();
        EXPECT_EQ(Dialogs.PendingAnswers(), 0);
    }
    std::vector<std::pair<Single, Single>> SimPairs()
    {
        std::vector<std::pair<Single, Single>> pairs;
        WithSims([&] {
            for (const TSimQelPair& p : LN->Linearisation().Pairs)
                pairs.emplace_back(p.Input, p.Output);
        });
        return pairs;
    }
    QAction* MenuAction(const char* Name)
    {
        auto* action = LNWindow->VMTOnOffFrm()->findChild<QAction*>(QString::fromLatin1(Name));
        EXPECT_NE(action, nullptr) << Name;
        return action;
    }

    TSimLN330Device* LN = nullptr;
    THARTQelLN330PrgWForm* LNWindow = nullptr;
};

} // namespace

// A source beyond the device's range: refused at Ok with the field's limits, the dialog stays open; a Cancel
// then leaves the table as it was and the device as it was.
TEST_F(PairDialogE2ETest, APairTheDialogRefusesIsNeverStored)
{
    TVMTOnOffWithRightPanel* frame = LNWindow->VMTOnOffFrm();
    TVMTHolder* table = frame->VMT_Holders();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetTableSize(), 2);
    QTableWidget* list = frame->VMT_TableListView();
    list->selectRow(1);
    bool refused = false;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* dialog = dynamic_cast<TVMTEditForm*>(Form);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return mrCancel;
        auto* source = dialog->findChild<QLineEdit*>(QStringLiteral("SourceValueSpinEdit"));
        EXPECT_NE(source, nullptr);
        if (!source)
            return mrCancel;
        const QString held = source->text();
        TypeInto(source, QStringLiteral("-99999999"));
        Dialogs.AnswerMessage(mrOk);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("OkGomb")), Qt::LeftButton);
        QApplication::processEvents();
        refused = dialog->isVisible() && dialog->ModalResult() == mrNone;
        EXPECT_EQ(source->text(), held) << "the source held shown again";
        EXPECT_EQ(source->selectedText(), held);
        dialog->findChild<QPushButton*>(QStringLiteral("CancelGomb"))->click();
        return mrNone;
    });
    MenuAction("EditVMTItem1")->trigger();
    EXPECT_TRUE(refused);
    // The limits are the LN330's measuring range: 0 to its maximum measuring distance.
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{QStringLiteral("Source: Value must be between 0 and 15")});
    EXPECT_EQ(table->GetTableSize(), 2);
    EXPECT_FLOAT_EQ(table->GetItem(1)->InputValue(), 2.0F);
    EXPECT_FLOAT_EQ(table->GetItem(1)->OutputValue(), 20.0F);
    EXPECT_FALSE(LNWindow->VMTItemSettingsChanged());
    EXPECT_EQ(SimPairs(), (std::vector<std::pair<Single, Single>>{{1.0F, 10.0F}, {2.0F, 20.0F}}));
}

namespace {

// The Y320's programming window on the simulated line; its Advanced pages hold the identification fields.
class Y320IdentityE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFamily("y320", 0x000320)); }
    TSimHartIdentity Identity()
    {
        TSimHartIdentity identity;
        WithSims([&] { identity = Sim->Identity(); });
        return identity;
    }
};

} // namespace

TEST_F(Y320IdentityE2ETest, AnUnsentLongTagOutlivesTheTagsWriteAndGoesWithSend)
{
    const QString oldLongTag = Identity().LongTag;
    ASSERT_FALSE(oldLongTag.isEmpty());
    InWindow([&] {
        // The Advanced view's "Device Identification" page.
        ASSERT_NO_FATAL_FAILURE(Click(Child<QAbstractButton>("ProfileModeSwitchButton")));
        auto* page = Child<QWidget>("AdvancedModeDeviceIdentificationTabSheet");
        ASSERT_NE(page, nullptr);
        auto* tag = page->findChild<QLineEdit*>(QStringLiteral("TagEdit"));
        auto* longTag = page->findChild<QLineEdit*>(QStringLiteral("DeviceLongTagEdit"));
        auto* writeTag = page->findChild<QPushButton*>(QStringLiteral("WriteTagAndDescriptorGomb"));
        auto* send = Child<QPushButton>("MentesGomb");
        ASSERT_TRUE(tag && longTag && writeTag && send);
        ShowPageOf(longTag);
        EXPECT_TRUE(longTag->isVisible());
        EXPECT_EQ(longTag->text(), oldLongTag);

        // The long tag edited, not sent; then the tag edited and written with its own "Write".
        TypeInto(longTag, QStringLiteral("NEW LONG TAG"));
        TypeInto(tag, QStringLiteral("NEWTAG"));
        ASSERT_NO_FATAL_FAILURE(Click(writeTag));
        EXPECT_EQ(Identity().Tag, QStringLiteral("NEWTAG"));
        EXPECT_EQ(Identity().LongTag, oldLongTag) << "not sent yet";

        // The long tag edit is still there, and still waits for "Send".
        EXPECT_EQ(longTag->text(), QStringLiteral("NEW LONG TAG"));
        EXPECT_TRUE(Window->IsSettingsChanged());
        EXPECT_TRUE(send->isEnabled());
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(send));
        EXPECT_EQ(Identity().LongTag, QStringLiteral("NEW LONG TAG"));
        EXPECT_EQ(Identity().Tag, QStringLiteral("NEWTAG"));
        EXPECT_FALSE(Window->IsSettingsChanged());
    });
}

// An error mask is sixteen bits, one a fault: a number typed beyond 65535 is refused when it is taken, with the
// limits, and the mask keeps what it held (no bit follows the digits typed on the way); a mask of sixteen bits
// typed then goes to the device with Send.
TEST_F(Y320IdentityE2ETest, AnErrorMaskBeyondSixteenBitsIsRefused)
{
    ASSERT_EQ(SimValue(39), 65535);
    InWindow([&] {
        auto* mask = Child<TMyPHSpinEditForDTM>("ErrorMaskValueSPE_");
        auto* send = Child<QPushButton>("MentesGomb");
        ASSERT_TRUE(mask && send);
        ShowPageOf(mask);
        QWidget* field = mask->ValueSpinEdit();
        const auto ticked = [&] {
            int count = 0;
            for (int bit = 0; bit < 16; ++bit)
                if (auto* box = Child<QCheckBox>(QStringLiteral("P39Bit%1CheckBox").arg(bit).toLatin1().constData()))
                    count += box->isChecked() ? 1 : 0;
            return count;
        };
        ASSERT_EQ(ticked(), 16);
        const qsizetype mark = Dialogs.MessageTexts().size();
        const QString held = mask->ValueSpinEdit()->Text();
        Dialogs.AnswerMessage(mrOk);
        TypeInto(field, QStringLiteral("70000"));
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
        const QStringList told = Dialogs.MessageTexts().mid(mark);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.first().contains(QStringLiteral("65535"))) << told.first().toStdString();
        EXPECT_EQ(mask->ValueSpinEdit()->Text(), held) << "the mask held shown again";
        EXPECT_EQ(ticked(), 16);
        EXPECT_FALSE(send->isEnabled());

        TypeInto(field, QStringLiteral("4660"));
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(ticked(), 5); // 0x1234
        ASSERT_TRUE(send->isEnabled());
        Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Click(send));
        EXPECT_EQ(SimValue(39), 4660);
    });
}

} // namespace RefusedInputE2ETestFile
