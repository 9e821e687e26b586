// A device's tag, descriptor and message as the user types them, through the program's own windows against
// the simulated devices: the main window on the simulator's pseudo-terminal, a network added there and its
// devices detected.
//
// The device keeps these texts in packed ASCII. A text with a character it cannot hold is refused wherever it
// is typed (a programming window's Basic identity page or its Advanced page, with "Send" or a field's own
// "Write", the node window's cell, the TM450 service window), naming the field and the characters, and nothing
// is written; small letters are written as capitals. A text the device confirms shows at once in every place
// that names the device (its row, the network list, the measuring window's title); one it refuses changes
// none of them.
#include "MainWindowE2ESupport.h"
#include "NetworkE2ESupport.h"
#include "support/TM450Network.h"

#include "drivers/DevGeneric.h"
#include "drivers/DevQelTM450.h"
#include "drivers/DevWindowFactory.h"
#include "hart/BaseHARTNetwork.h"
#include "progwindows/DevIDInfo_frameU.h"
#include "progwindows/HARTGenericPrgWindowForms.h"
#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "progwindows/TM450ServiceSettingsModifyForms.h"
#include "shell/HARTNetwork.h"
#include "shell/NodeDevcieListForms.h"
#include "shell/NodeokList.h"
#include "shell/Tarox2MainForms.h"
#include "sim/PtyHost.h"
#include "sim/SimHartFamilies.h"
#include "sim/SimHartNetwork.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSupport.h"
#include "transport/ComEngine.h"
#include "transport/ui/ComLog.h"

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

// The file's own names, apart from those of the files compiled with it.
namespace IdentityTextsE2ETestFile {

namespace {

const QString SendQuestion =
    QStringLiteral("Are you sure you want to download the new settings (parameters) into the device?\r\nSettings will be overwritten!");
// What the refusals say after the field's name about the set the device takes.
const QString SetTaken = QStringLiteral(" It takes the letters A to Z (small letters become capitals), the digits, the "
                                        "space and the signs !\"#$%&'()*+,-./:;<=>?@[\\]^_");

// The texts the simulated devices hold when the test starts.
const QString FirstTag = QStringLiteral("TANK1");
const QString FirstDescriptor = QStringLiteral("LEVEL A");
const QString FirstMessage = QStringLiteral("FIRST MESSAGE");

enum TField { fTag, fDescriptor, fMessage };

const char* FieldName(TField Field)
{
    switch (Field) {
    case fTag: return "Tag";
    case fDescriptor: return "Descriptor";
    case fMessage: return "Message";
    }
    return "";
}

// The editors of the field as the programming windows name them.
QString EditName(TField Field)
{
    switch (Field) {
    case fTag: return QStringLiteral("TagEdit");
    case fDescriptor: return QStringLiteral("DesctriptorEdit");
    case fMessage: return QStringLiteral("MessageEdit");
    }
    return QString();
}

Integer Column(TField Field)
{
    switch (Field) {
    case fTag: return nlc_Tag;
    case fDescriptor: return nlc_Descriptor;
    case fMessage: return nlc_Message;
    }
    return nlc_No;
}

// The device refuses commands 17 and 18 (write protected) and keeps its texts; the others it answers as ever.
void RefuseTextWrites(TSimHartDevice* Device)
{
    Device->OnCommand = [](Word Command, const QByteArray&, TSimHartResult& Result) {
        if (Command != 17 && Command != 18)
            return false;
        Result.ResponseCode = TSimHartDevice::rcWriteProtected;
        return true;
    };
}

// Types the keys over the field's whole text, as a user who clicked into it and typed.
// Types the text key by key into the widget that has the focus, as a keyboard that has every character does.
void TypeKeys(QWidget* Widget, const QString& Text)
{
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const bool pair = Text.at(i).isHighSurrogate() && i + 1 < Text.size();
        const QString key = Text.mid(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
        QTest::sendKeyEvent(QTest::Click, Widget, Qt::Key_unknown, key, Qt::NoModifier);
    }
}

void TypeText(QLineEdit* Field, const QString& Keys)
{
    ShowPageOf(Field);
    Field->window()->activateWindow();
    Field->setFocus(Qt::MouseFocusReason);
    Field->selectAll();
    TypeKeys(Field, Keys);
}

class IdentityTextsE2ETest : public ::testing::Test
{
protected:
    static bool WaitFor(const std::function<bool()>& Condition) { return WaitUntil(Condition); }

    void SetUp() override
    {
        RegisterTheProgramsDeviceWindows();
        IniName = Dir.filePath(QStringLiteral("settings.ini"));
    }

    void TearDown() override
    {
        if (HasFailure() && Window)
            for (int i = 0; i < Window->NodeNums(); ++i)
                if (TNodeListForm* node = Window->GetNodeItem(i)->FNodeForm; node && node->LogForm())
                    std::cerr << LogMessages(node->LogForm()).join("\n").toStdString() << "\n";
        Window.reset();
        Host.Stop();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }

    // The devices of the families at the addresses 1, 2, ... on the line, each holding the first texts; the
    // main window on its port, a network added there and detected, the texts read into the rows.
    void Start(const std::vector<const char*>& Families)
    {
        Byte address = 1;
        for (const char* family : Families) {
            Sims.push_back(CreateSimHartDevice(QString::fromLatin1(family), address, 0x000300 + address));
            ASSERT_NE(Sims.back(), nullptr) << family;
            TSimHartIdentity& id = Sims.back()->Identity();
            id.Tag = FirstTag;
            id.Descriptor = FirstDescriptor;
            id.Message = FirstMessage;
            Line.Attach(Sims.back().get());
            ++address;
        }
        Host.SetModel(&Line);
        Host.Start();
        Port = Host.PortPath();

        Window = CreateOwned<TTarox2_MainForm>(nullptr, SimulatorMainFormOptions(Dir, IniName, {Port}));
        SetQuickScanDefaults(Window.get(), 1, Byte(Families.size()));
        Window->show();
        AnswerAddNetworkWithPort(Dialogs, Window.get(), Port, WaitFor);
        ASSERT_TRUE(Window->AddNetwork());
        ASSERT_NE(Node(), nullptr);
        A("Action_LogWindowOnOff")->trigger();
        A("Action_DeviceDetecting")->trigger();
        ASSERT_TRUE(WaitFor([this] { return !Net()->GetDetectingIsProgress() && Idle(); }));
        ASSERT_EQ(Node()->RowCount(), int(Families.size()));
        for (int row = 0; row < int(Families.size()); ++row)
            ASSERT_TRUE(WaitFor([&] { return Node()->CellText(row, nlc_Message) == FirstMessage && Idle(); }));
    }

    TNodeListForm* Node() const { return Window->GetNodeItem(0)->FNodeForm; }
    THARTNetwork* Net() const { return Node()->HartNetwork(); }
    TDev_HartGeneric* Device(int Index) const
    {
        return dynamic_cast<TDev_HartGeneric*>(Net()->GetDevice_(Byte(Index)));
    }
    QAction* A(const char* Name) const { return Node()->Action(QString::fromLatin1(Name)); }
    TSimHartDevice* Sim(int Index) const { return Sims[size_t(Index)].get(); }

    bool Idle() const
    {
        return !Net()->GetDetectingIsProgress() && Net()->GetSystemStatus() == sys_stat_IDLE
               && Net()->ComEngine()->ComState() == cst_IDLE && Node()->isEnabled();
    }
    bool WaitIdle()
    {
        return WaitFor([this] { return Idle(); });
    }

    // The text the device holds in the field, as it would give it back.
    QString SimText(int Index, TField Field)
    {
        QString text;
        Host.WithModelLocked([&] {
            const TSimHartIdentity& id = Sim(Index)->Identity();
            text = Field == fTag ? id.Tag : Field == fDescriptor ? id.Descriptor : id.Message;
        });
        return text.trimmed();
    }
    // The text the program holds for the device.
    QString DriverText(int Index, TField Field) const
    {
        THART_Generic* driver = Device(Index)->DeviceHARTEngine();
        return Field == fTag ? driver->Tag() : Field == fDescriptor ? driver->Descriptor() : driver->Message();
    }
    std::vector<Word> SimCommands(int Index)
    {
        std::vector<Word> commands;
        Host.WithModelLocked([&] { commands = Sim(Index)->CommandLog(); });
        return commands;
    }
    bool SimWasAsked(int Index, Word Command)
    {
        const std::vector<Word> commands = SimCommands(Index);
        return std::find(commands.begin(), commands.end(), Command) != commands.end();
    }
    void ClearSimCommands(int Index)
    {
        Host.WithModelLocked([&] { Sim(Index)->ClearCommandLog(); });
    }
    // From now on the device refuses to write its tag, descriptor, date and message, as a write-protected
    // device does, and keeps what it holds.
    void RefuseIdentityWrites(int Index)
    {
        Host.WithModelLocked([&] { RefuseTextWrites(Sim(Index)); });
    }

    // The caption of the device in the main window's network list.
    QString ListCaption(int Index) const
    {
        const TVirtualListForListAndTreeViewItem* entry = Window->NetworkListForm()->FindDevice(0, Index);
        return entry && entry->tv_item_id ? entry->tv_item_id->text(0) : QString();
    }

    // Opens the programming window of the row from the node window, as the user does; Script works it while it
    // is shown and answers its modal result.
    void WithProgrammingWindow(int Row, const std::function<TModalResult(TCustomForm*)>& Script)
    {
        bool opened = false;
        Dialogs.AnswerModal([&](TCustomForm* form) {
            opened = true;
            EXPECT_TRUE(WaitIdle());
            form->resize(1000, 720);
            QApplication::processEvents();
            return Script(form);
        });
        Node()->SelectRow(Row);
        ASSERT_TRUE(A("Action_DeviceSettings")->isEnabled());
        A("Action_DeviceSettings")->trigger();
        EXPECT_TRUE(opened);
        EXPECT_TRUE(WaitIdle());
    }

    // The window in its Basic (true) or Advanced mode.
    static void ShowMode(TCustomForm* Form, bool Basic)
    {
        auto* profile = dynamic_cast<THARTGenericProfilePrgWForm*>(Form);
        ASSERT_NE(profile, nullptr);
        if (profile->BasicAdvancedMode() != Basic)
            profile->ProfileModeSwitchButton()->click();
        ASSERT_EQ(profile->BasicAdvancedMode(), Basic);
    }
    // The field's editor: the Basic identity page's, or the Advanced page's.
    static QLineEdit* Field(TCustomForm* Form, TField Which, bool Basic)
    {
        auto* frame = Form->findChild<TDevIDAndInfo_Frame*>(QStringLiteral("DevIDAndInfo_Frm"));
        for (QLineEdit* edit : Form->findChildren<QLineEdit*>(EditName(Which)))
            if (frame && frame->isAncestorOf(edit) == Basic)
                return edit;
        ADD_FAILURE() << "no " << FieldName(Which) << " field";
        return nullptr;
    }
    // A click on a button of the window, then the command or batch it started to its end.
    void ClickAndWait(QAbstractButton* Button)
    {
        ASSERT_NE(Button, nullptr);
        ShowPageOf(Button);
        ASSERT_TRUE(Button->isVisible() && Button->isEnabled()) << Button->objectName().toStdString();
        QTest::mouseClick(Button, Qt::LeftButton);
        EXPECT_TRUE(WaitIdle());
        QApplication::processEvents();
    }

    QTemporaryDir Dir;
    QString IniName;
    std::vector<std::unique_ptr<TSimHartDevice>> Sims;
    TSimHartNetwork Line;
    TPtyHost Host;
    QString Port;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TTarox2_MainForm> Window;
};

// ---------------------------------------------------------------------------------------------------------
// Characters the device cannot hold

// Where the user types the text and what sends it.
enum TWay {
    wBasicSend,     // the Basic mode's identity page, then "Send"
    wAdvancedSend,  // the Advanced mode's identity page, then "Send"
    wAdvancedWrite, // the Advanced mode's identity page, then the field's own "Write"
};

const char* WayName(TWay Way)
{
    switch (Way) {
    case wBasicSend: return "BasicSend";
    case wAdvancedSend: return "AdvancedSend";
    case wAdvancedWrite: return "AdvancedWrite";
    }
    return "";
}

struct TRefusalCase
{
    const char* Family;
    TField Field;
    TWay Way;
};

void PrintTo(const TRefusalCase& Case, std::ostream* Out)
{
    *Out << Case.Family << " " << FieldName(Case.Field) << " " << WayName(Case.Way);
}

class RefusedTextE2ETest : public IdentityTextsE2ETest, public ::testing::WithParamInterface<TRefusalCase>
{};

// Typed as the user types it, a text with a tilde, an e acute and a euro sign is refused by name before anything
// is asked or sent: the device keeps its text, the program its own, and the field keeps what the user typed for
// the correction. The same field with small letters is written, as capitals.
TEST_P(RefusedTextE2ETest, ACharacterTheDeviceCannotHoldIsRefusedByNameAndNothingIsWritten)
{
    const TRefusalCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start({c.Family}));
    const QString first = SimText(0, c.Field);
    const bool basic = c.Way == wBasicSend;
    const Word command = c.Field == fMessage ? 17 : 18;
    WithProgrammingWindow(0, [&](TCustomForm* form) {
        EXPECT_NO_FATAL_FAILURE(ShowMode(form, basic));
        QLineEdit* field = Field(form, c.Field, basic);
        if (!field)
            return mrOk;
        QAbstractButton* button =
            c.Way == wAdvancedWrite ? form->findChild<QPushButton*>(
                c.Field == fMessage ? QStringLiteral("WriteMessageGomb") : QStringLiteral("WriteTagAndDescriptorGomb"))
                                    : form->findChild<QPushButton*>(QStringLiteral("MentesGomb"));
        ClearSimCommands(0);
        const qsizetype mark = Dialogs.MessageTexts().size();
        TypeText(field, QStringLiteral("tag~\u00E9\u20AC"));
        Dialogs.AnswerMessage(mrOk);
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(button));
        EXPECT_EQ(Dialogs.MessageTexts().mid(mark),
                  QStringList{QStringLiteral("%1: The device cannot hold the characters \"~\", \"\u00E9\", \"\u20AC\".")
                                  .arg(QLatin1String(FieldName(c.Field)))
                              + SetTaken});
        EXPECT_EQ(Dialogs.Shown().back().DlgType, mtError);
        EXPECT_FALSE(SimWasAsked(0, command));
        EXPECT_EQ(SimText(0, c.Field), first);
        EXPECT_EQ(DriverText(0, c.Field), first);
        EXPECT_EQ(field->text(), QStringLiteral("tag~\u00E9\u20AC"));
        EXPECT_EQ(QApplication::focusWidget(), field);

        // Small letters have their capitals in the set.
        TypeText(field, QStringLiteral("tank-7b"));
        if (c.Way != wAdvancedWrite)
            Dialogs.AnswerMessage(mrYes);
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(button));
        EXPECT_TRUE(SimWasAsked(0, command));
        EXPECT_EQ(SimText(0, c.Field), "TANK-7B");
        EXPECT_EQ(DriverText(0, c.Field), "TANK-7B");
        EXPECT_EQ(Dialogs.MessageTexts().mid(mark + 1),
                  c.Way == wAdvancedWrite ? QStringList() : QStringList{SendQuestion});
        return mrOk;
    });
}

INSTANTIATE_TEST_SUITE_P(
    Windows, RefusedTextE2ETest,
    ::testing::Values(TRefusalCase{"y320", fTag, wBasicSend}, TRefusalCase{"y320", fTag, wAdvancedWrite},
                      TRefusalCase{"y320", fMessage, wAdvancedWrite}, TRefusalCase{"y320", fDescriptor, wAdvancedSend},
                      TRefusalCase{"tm450", fDescriptor, wBasicSend}, TRefusalCase{"ln330", fMessage, wBasicSend},
                      TRefusalCase{"ln330", fTag, wAdvancedSend}),
    [](const ::testing::TestParamInfo<TRefusalCase>& Info) {
        return std::string(Info.param.Family) + FieldName(Info.param.Field) + WayName(Info.param.Way);
    });

// The node window's cell, double-clicked and typed into: Enter with a character the device cannot hold keeps
// the editor with the warning that names it, and writes nothing; small letters are written as capitals.
TEST_F(IdentityTextsE2ETest, TheNodeWindowsCellRefusesACharacterTheDeviceCannotHold)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    TNodeListForm* node = Node();
    QTreeWidget* list = node->DeviceListView();
    node->show();
    node->activateWindow();
    for (TField field : {fTag, fDescriptor, fMessage}) {
        SCOPED_TRACE(FieldName(field));
        const QString first = SimText(0, field);
        const Word command = field == fMessage ? 17 : 18;
        const auto edit = [&] {
            const QModelIndex cell = list->model()->index(0, Column(field));
            list->scrollTo(cell);
            QApplication::processEvents();
            const QPoint at = list->visualRect(cell).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            return !node->DeviceList_Edit()->isHidden();
        };
        ASSERT_TRUE(edit());
        ClearSimCommands(0);
        const qsizetype mark = Dialogs.MessageTexts().size();
        node->DeviceList_Edit()->selectAll();
        TypeKeys(node->DeviceList_Edit(), QStringLiteral("a`b\u00E9"));
        Dialogs.AnswerMessage(mrOk);
        QTest::keyClick(node->DeviceList_Edit(), Qt::Key_Return);
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(Dialogs.MessageTexts().mid(mark),
                  QStringList{QStringLiteral("Error! Incorrect syntax for %1 fields!\r\nThe device cannot hold the "
                                             "characters \"`\", \"\u00E9\".")
                                  .arg(QLatin1String(FieldName(field)))
                              + SetTaken});
        EXPECT_FALSE(node->DeviceList_Edit()->isHidden());
        EXPECT_FALSE(SimWasAsked(0, command));
        EXPECT_EQ(SimText(0, field), first);
        EXPECT_EQ(DriverText(0, field), first);
        EXPECT_EQ(node->CellText(0, Column(field)), first);

        node->DeviceList_Edit()->selectAll();
        TypeKeys(node->DeviceList_Edit(), QStringLiteral("new-1"));
        QTest::keyClick(node->DeviceList_Edit(), Qt::Key_Return);
        ASSERT_TRUE(WaitFor([&] { return node->CellText(0, Column(field)) == "NEW-1" && Idle(); }));
        EXPECT_EQ(SimText(0, field), "NEW-1");
        EXPECT_EQ(Dialogs.MessageTexts().size(), mark + 1);
    }
}

// The long tag is kept one Latin-1 byte a character: a character beyond that set is refused by name (it was
// written as "?"), and one of the set is written as typed.
TEST_F(IdentityTextsE2ETest, ALongTagCharacterBeyondLatin1IsRefusedByName)
{
    ASSERT_NO_FATAL_FAILURE(Start({"y320"}));
    QString first;
    Host.WithModelLocked([&] { first = Sim(0)->Identity().LongTag; });
    WithProgrammingWindow(0, [&](TCustomForm* form) {
        EXPECT_NO_FATAL_FAILURE(ShowMode(form, false));
        QLineEdit* field = nullptr;
        auto* frame = form->findChild<TDevIDAndInfo_Frame*>(QStringLiteral("DevIDAndInfo_Frm"));
        for (QLineEdit* edit : form->findChildren<QLineEdit*>(QStringLiteral("DeviceLongTagEdit")))
            if (!frame || !frame->isAncestorOf(edit))
                field = edit;
        auto* write = form->findChild<QPushButton*>(QStringLiteral("WriteDevLongTagGomb"));
        if (!field || !write) {
            ADD_FAILURE() << "no long tag field";
            return mrOk;
        }
        ClearSimCommands(0);
        TypeText(field, QStringLiteral("Tank 5 \u20AC"));
        Dialogs.AnswerMessage(mrOk);
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(write));
        EXPECT_EQ(Dialogs.MessageTexts(),
                  QStringList{QStringLiteral("Long Tag: The device cannot hold the character \"\u20AC\". It takes "
                                             "the characters of ISO 8859-1 (Latin-1).")});
        EXPECT_FALSE(SimWasAsked(0, 22));
        QString held;
        Host.WithModelLocked([&] { held = Sim(0)->Identity().LongTag; });
        EXPECT_EQ(held, first);

        TypeText(field, QStringLiteral("Tank \u00E9"));
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(write));
        Host.WithModelLocked([&] { held = Sim(0)->Identity().LongTag; });
        EXPECT_EQ(held, QStringLiteral("Tank \u00E9"));
        EXPECT_EQ(Dialogs.MessageTexts().size(), 1);
        return mrOk;
    });
}

// ---------------------------------------------------------------------------------------------------------
// Texts longer than the device keeps

// A tag of 200 characters typed where the device's texts are typed: the node window's cell refuses it on Enter with
// the length it takes and writes nothing; the TM450's programming window cuts it to the 8 characters the device keeps
// and its line says so (it cut it silently). Nothing anywhere is cut without a word.
TEST_F(IdentityTextsE2ETest, ATagLongerThanTheDeviceKeepsIsRefusedOrCutWithAWord)
{
    ASSERT_NO_FATAL_FAILURE(Start({"tm450", "ln330"}));
    const QString typed = QString(200, QLatin1Char('T'));
    TNodeListForm* node = Node();
    QTreeWidget* list = node->DeviceListView();
    node->show();
    node->activateWindow();
    for (int row : {0, 1}) {
        SCOPED_TRACE(row == 0 ? "the TM450's row" : "the LN330's row");
        const QModelIndex cell = list->model()->index(row, nlc_Tag);
        list->scrollTo(cell);
        QApplication::processEvents();
        const QPoint at = list->visualRect(cell).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        ASSERT_FALSE(node->DeviceList_Edit()->isHidden());
        ClearSimCommands(row);
        const qsizetype mark = Dialogs.MessageTexts().size();
        node->DeviceList_Edit()->selectAll();
        TypeKeys(node->DeviceList_Edit(), typed);
        EXPECT_EQ(node->DeviceList_Edit()->text(), typed) << "the cell cuts nothing as it is typed";
        Dialogs.AnswerMessage(mrOk);
        QTest::keyClick(node->DeviceList_Edit(), Qt::Key_Return);
        EXPECT_TRUE(WaitIdle());
        EXPECT_EQ(Dialogs.MessageTexts().mid(mark), QStringList{QStringLiteral("Too long, max length is: 8")});
        EXPECT_FALSE(node->DeviceList_Edit()->isHidden()) << "the text stays to be corrected";
        EXPECT_FALSE(SimWasAsked(row, 18));
        EXPECT_EQ(SimText(row, fTag), FirstTag);
        EXPECT_EQ(node->CellText(row, nlc_Tag), FirstTag);
        QTest::keyClick(node->DeviceList_Edit(), Qt::Key_Escape);
        EXPECT_TRUE(node->DeviceList_Edit()->isHidden());
    }

    WithProgrammingWindow(0, [&](TCustomForm* form) {
        auto* window = dynamic_cast<THARTGenericPrgWForm*>(form);
        EXPECT_NE(window, nullptr);
        if (!window)
            return mrOk;
        EXPECT_NO_FATAL_FAILURE(ShowMode(form, true));
        QLineEdit* field = Field(form, fTag, true);
        if (!field)
            return mrOk;
        window->OutcomeLine()->clear();
        TypeText(field, typed);
        EXPECT_EQ(field->text(), typed.left(8));
        EXPECT_EQ(window->OutcomeLine()->text(),
                  QStringLiteral("Tag takes at most 8 characters: the text was cut to them."));
        Dialogs.AnswerMessage(mrYes);
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(form->findChild<QPushButton*>(QStringLiteral("MentesGomb"))));
        EXPECT_EQ(SimText(0, fTag), typed.left(8)) << "the text as the field shows it";
        return mrOk;
    });
}

// ---------------------------------------------------------------------------------------------------------
// Every place that names the device follows what the device holds

struct TFollowCase
{
    const char* Family;
    TField Field;
    // The answer to the error box of the refused write (the TM450's window offers to send again).
    TModalResult RefusalAnswer = mrOk;
};

void PrintTo(const TFollowCase& Case, std::ostream* Out)
{
    *Out << Case.Family << " " << FieldName(Case.Field);
}

class ShownTextsE2ETest : public IdentityTextsE2ETest, public ::testing::WithParamInterface<TFollowCase>
{};

// The device's measuring and trend windows show its tag in their titles. From the programming window's Basic
// identity page a new text is sent: once the device confirms it, its row, the network list and the titles show
// it, while the window is still open. A second text, sent to a device that refuses to write it, changes none of
// them, neither while the window is open nor after it closed.
TEST_P(ShownTextsE2ETest, TheDevicesConfirmedTextShowsEverywhereAndARefusedOneNowhere)
{
    const TFollowCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start({c.Family}));
    TDev_HartGeneric* device = Device(0);
    TNodeListForm* node = Node();
    const QString first = SimText(0, c.Field);
    ASSERT_EQ(node->CellText(0, Column(c.Field)), first);
    ASSERT_EQ(ListCaption(0), "1 [" + FirstTag + "]");

    // Ticked and polled: the measuring window shows, and the trend window from the row's menu; their titles
    // name the tag. Polling stops, the windows stay.
    Window->NetworkListForm()->FindDevice(0, 0)->tv_item_id->setCheckState(0, Qt::Checked);
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] {
        auto* meas = dynamic_cast<QWidget*>(device->DeviceMeasWin());
        return Net()->GetPollingStateIsProgress() && meas && meas->isVisible();
    }));
    node->SelectRow(0);
    node->PopupMenuOpening();
    ASSERT_TRUE(A("Action_TrendWindowOn")->isEnabled());
    A("Action_TrendWindowOn")->trigger();
    A("Action_PollingStartStop")->trigger();
    ASSERT_TRUE(WaitFor([&] { return !Net()->GetPollingStateIsProgress() && Idle(); }));
    auto* meas = dynamic_cast<QWidget*>(device->DeviceMeasWin());
    auto* trend = dynamic_cast<QWidget*>(device->DeviceTrendWin());
    ASSERT_TRUE(meas && trend);
    ASSERT_TRUE(meas->windowTitle().endsWith(" " + FirstTag)) << meas->windowTitle().toStdString();
    ASSERT_TRUE(trend->windowTitle().endsWith(" - " + FirstTag + ")")) << trend->windowTitle().toStdString();

    const QString confirmed = QStringLiteral("NEW-TXT");
    // What each place shows of the field, named for the failure's message.
    const auto shown = [&](const QString& Expected) {
        EXPECT_EQ(SimText(0, c.Field), Expected);
        EXPECT_EQ(DriverText(0, c.Field), Expected);
        EXPECT_EQ(node->CellText(0, Column(c.Field)), Expected);
        const QString tag = c.Field == fTag ? Expected : FirstTag;
        EXPECT_EQ(ListCaption(0), "1 [" + tag + "]");
        EXPECT_TRUE(meas->windowTitle().endsWith(" " + tag)) << meas->windowTitle().toStdString();
        EXPECT_TRUE(trend->windowTitle().endsWith(" - " + tag + ")")) << trend->windowTitle().toStdString();
    };
    WithProgrammingWindow(0, [&](TCustomForm* form) {
        EXPECT_NO_FATAL_FAILURE(ShowMode(form, true));
        QLineEdit* field = Field(form, c.Field, true);
        if (!field)
            return mrOk;
        QAbstractButton* send = form->findChild<QPushButton*>(QStringLiteral("MentesGomb"));
        TypeText(field, confirmed.toLower());
        Dialogs.AnswerMessage(mrYes);
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(send));
        {
            SCOPED_TRACE("confirmed, the window open");
            shown(confirmed);
        }

        RefuseIdentityWrites(0);
        TypeText(field, QStringLiteral("REFUSED"));
        Dialogs.AnswerMessage(mrYes);
        Dialogs.AnswerMessage(c.RefusalAnswer);
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(send));
        {
            SCOPED_TRACE("refused, the window open");
            shown(confirmed);
        }
        EXPECT_EQ(field->text(), "REFUSED");
        return mrOk;
    });
    SCOPED_TRACE("refused, the window closed");
    shown(confirmed);
}

INSTANTIATE_TEST_SUITE_P(Families, ShownTextsE2ETest,
                         ::testing::Values(TFollowCase{"y320", fTag}, TFollowCase{"y320", fDescriptor},
                                           TFollowCase{"y320", fMessage}, TFollowCase{"tm450", fTag, mrCancel},
                                           TFollowCase{"ln330", fTag}),
                         [](const ::testing::TestParamInfo<TFollowCase>& Info) {
                             return std::string(Info.param.Family) + FieldName(Info.param.Field);
                         });

// A polling address sent from the programming window's Basic identity page shows in the device's row as soon as
// the device confirms it, while the window is still open, as the texts do; the row named the old address until
// the window closed.
TEST_F(IdentityTextsE2ETest, TheDevicesConfirmedAddressShowsInItsRowWhileTheWindowIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330"}));
    TNodeListForm* node = Node();
    ASSERT_EQ(node->CellText(0, nlc_Address), "1");
    WithProgrammingWindow(0, [&](TCustomForm* form) {
        EXPECT_NO_FATAL_FAILURE(ShowMode(form, true));
        auto* frame = form->findChild<TDevIDAndInfo_Frame*>(QStringLiteral("DevIDAndInfo_Frm"));
        auto* field = frame ? frame->findChild<QAbstractSpinBox*>(QStringLiteral("PollingAddress")) : nullptr;
        if (!field) {
            ADD_FAILURE() << "no polling address field";
            return mrOk;
        }
        ShowPageOf(field);
        form->activateWindow();
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("9"));
        QTest::keyClick(field, Qt::Key_Tab);
        Dialogs.AnswerMessage(mrYes);
        EXPECT_NO_FATAL_FAILURE(ClickAndWait(form->findChild<QPushButton*>(QStringLiteral("MentesGomb"))));
        Byte held = 0;
        Host.WithModelLocked([&] { held = Sim(0)->PollingAddress(); });
        EXPECT_EQ(held, 9);
        EXPECT_EQ(Device(0)->DeviceHARTEngine()->GetDeviceIDData().Saddress, 9);
        EXPECT_EQ(node->CellText(0, nlc_Address), "9") << "the window open";
        return mrOk;
    });
    EXPECT_EQ(node->CellText(0, nlc_Address), "9") << "the window closed";
}

// The trend window of the selected row, closed with its own close button (it hides) and shown again: "Trend
// Window On" is checked exactly while the window shows, whether polling runs or not; it stayed checked after the
// close button, saying a window was open that the user no longer saw.
TEST_F(IdentityTextsE2ETest, TrendWindowOnIsCheckedWhileTheTrendWindowShows)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330", "tm450"}));
    TNodeListForm* node = Node();
    TDev_HartGeneric* device = Device(1);
    QAction* on = A("Action_TrendWindowOn");
    node->SelectRow(1);
    node->PopupMenuOpening();
    ASSERT_TRUE(on->isEnabled());
    EXPECT_FALSE(on->isChecked());
    for (const bool polling : {false, true}) {
        SCOPED_TRACE(polling ? "polling" : "not polling");
        on->trigger();
        auto* trend = dynamic_cast<QWidget*>(device->DeviceTrendWin());
        ASSERT_NE(trend, nullptr);
        ASSERT_TRUE(WaitFor([&] { return trend->isVisible(); }));
        QApplication::processEvents();
        EXPECT_TRUE(on->isChecked());
        if (polling) {
            A("Action_PollingStartStop")->trigger();
            ASSERT_TRUE(WaitFor([&] { return Net()->GetPollingStateIsProgress(); }));
        }
        // The window's own close button.
        trend->close();
        ASSERT_TRUE(WaitFor([&] { return !trend->isVisible() && !Net()->GetPollingStateIsProgress() && Idle(); }));
        QApplication::processEvents();
        EXPECT_FALSE(on->isChecked());
        EXPECT_TRUE(A("Action_TrendWindowExist")->isChecked()) << "the window is only hidden";
        EXPECT_EQ(node->DeviceListView()->topLevelItem(1)->checkState(0), Qt::Unchecked) << "not polled for its trend";
    }
}

// Two devices ticked and polled; the user closes the TM450's measuring window with its own close button: its
// row and its network-list entry are unticked and it is no longer polled, while the LN330 is; closing the
// LN330's window too ends polling. The closed device was polled on for a window no one saw, its row ticked.
TEST_F(IdentityTextsE2ETest, AMeasuringWindowClosedByTheUserUnticksItsDeviceAndEndsItsPolling)
{
    ASSERT_NO_FATAL_FAILURE(Start({"ln330", "tm450"}));
    TNodeListForm* node = Node();
    const auto listTicked = [&](int Index) {
        const TVirtualListForListAndTreeViewItem* entry = Window->NetworkListForm()->FindDevice(0, Index);
        return entry && entry->tv_item_id && entry->tv_item_id->checkState(0) == Qt::Checked;
    };
    for (int i : {0, 1})
        Window->NetworkListForm()->FindDevice(0, i)->tv_item_id->setCheckState(0, Qt::Checked);
    A("Action_PollingStartStop")->trigger();
    const auto measWindow = [&](int Index) { return dynamic_cast<QWidget*>(Device(Index)->DeviceMeasWin()); };
    ASSERT_TRUE(WaitFor([&] {
        return Net()->GetPollingStateIsProgress() && measWindow(0) && measWindow(0)->isVisible() && measWindow(1)
               && measWindow(1)->isVisible();
    }));

    measWindow(1)->close();
    ASSERT_TRUE(WaitFor([&] { return !node->RowChecked(1); }));
    EXPECT_FALSE(listTicked(1));
    EXPECT_EQ(Device(1)->DeviceMeasWin(), nullptr);
    EXPECT_TRUE(node->RowChecked(0));
    EXPECT_TRUE(listTicked(0));
    // One request at a time: once the LN330 is asked after the untick, the TM450's last request is through.
    ClearSimCommands(0);
    ASSERT_TRUE(WaitFor([&] { return !SimCommands(0).empty(); }));
    ClearSimCommands(0);
    ClearSimCommands(1);
    ASSERT_TRUE(WaitFor([&] { return SimCommands(0).size() >= 6; }));
    EXPECT_TRUE(SimCommands(1).empty()) << "the TM450 was polled after its window was closed";
    EXPECT_TRUE(Net()->GetPollingStateIsProgress());

    measWindow(0)->close();
    ASSERT_TRUE(WaitFor([&] { return !node->RowChecked(0) && !Net()->GetPollingStateIsProgress() && Idle(); }));
    EXPECT_FALSE(listTicked(0));
    EXPECT_FALSE(A("Action_PollingStartStop")->isChecked());
}

// ---------------------------------------------------------------------------------------------------------
// The TM450 service window

class ServiceWindowTextsE2ETest : public TTM450NetworkE2ETest
{
protected:
    void BeforeTheStart() override
    {
        Sim->Identity().Tag = FirstTag;
        Sim->Identity().Descriptor = FirstDescriptor;
        Sim->Identity().Message = FirstMessage;
    }
    void TearDown() override
    {
        Window.reset();
        TTM450NetworkE2ETest::TearDown();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }
    THART_Generic* Driver() { return Net->GetDevice(0); }
    // The service window shown, its first read over.
    void OpenTheWindow()
    {
        Window = CreateOwned<TTM450ServiceSettingsModifyForm>(nullptr, dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0)));
        Window->Show();
        ASSERT_TRUE(WaitFor([&] { return Window->FirstReadRunning() || Window->FirstReadFailedClose(); }));
        ASSERT_TRUE(WaitFor([&] { return !Window->FirstReadRunning() && Net->GetSystemStatus() == sys_stat_IDLE; }));
        ASSERT_TRUE(WaitIdle());
    }
    QString SimTag()
    {
        QString tag;
        WithSims([&] { tag = Sim->Identity().Tag; });
        return tag.trimmed();
    }

    TOwnedPtr<TTM450ServiceSettingsModifyForm> Window;
    TScriptedDialogs Dialogs;
};

// The service window's tag on its configuration page: a character the device cannot hold is refused by name
// and nothing is written; a text the device refuses to write leaves the program with the tag the device
// holds, and one it takes is the program's too.
TEST_F(ServiceWindowTextsE2ETest, TheConfigurationPagesTagIsRefusedOrWrittenAsTheDeviceHoldsIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheWindow());
    auto* tag = Window->findChild<QLineEdit*>(QStringLiteral("TagEdit"));
    auto* apply = Window->findChild<QPushButton*>(QStringLiteral("ConfigurationApplyGomb"));
    ASSERT_TRUE(tag && apply);
    ASSERT_EQ(tag->text(), FirstTag);

    ClearCommandLogs();
    TypeText(tag, QStringLiteral("tag~\u00E9\u20AC"));
    Dialogs.AnswerMessage(mrOk);
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{QStringLiteral("Tag: The device cannot hold the characters \"~\", \"\u00E9\", \"\u20AC\".")
                          + SetTaken});
    const std::vector<Word> asked = CommandsOf(Sim);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), Word(18)), 0);
    EXPECT_EQ(SimTag(), FirstTag);
    EXPECT_EQ(Driver()->Tag(), FirstTag);

    // The refused write is told. The page's settings it did not get to are not named as not written: the user
    // changed none of them, and the device holds what the page shows (they were named).
    WithSims([&] { RefuseTextWrites(Sim); });
    TypeText(tag, QStringLiteral("REFUSED"));
    Dialogs.AnswerMessage(mrCancel);
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(Dialogs.MessageTexts().size(), 2) << Dialogs.MessageTexts().join('\n').toStdString();
    EXPECT_FALSE(Dialogs.MessageTexts().last().contains(QLatin1String("were not written")))
        << Dialogs.MessageTexts().last().toStdString();
    EXPECT_EQ(SimTag(), FirstTag);
    EXPECT_EQ(Driver()->Tag(), FirstTag);

    WithSims([&] { Sim->OnCommand = nullptr; });
    TypeText(tag, QStringLiteral("new-1"));
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(SimTag(), "NEW-1");
    EXPECT_EQ(Driver()->Tag(), "NEW-1");
    EXPECT_EQ(Dialogs.MessageTexts().size(), 2);
}

// A tag of 200 characters typed into the service window's configuration page: cut to the 8 characters the device
// keeps, and the line under the fields says so (it was cut without a word); "Apply" writes the text as the field
// shows it.
TEST_F(ServiceWindowTextsE2ETest, ATagLongerThanTheDeviceKeepsIsCutWithAWord)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheWindow());
    auto* tag = Window->findChild<QLineEdit*>(QStringLiteral("TagEdit"));
    auto* apply = Window->findChild<QPushButton*>(QStringLiteral("ConfigurationApplyGomb"));
    auto* told = Window->findChild<QLabel*>(QStringLiteral("IdentityTextCutLabel"));
    ASSERT_TRUE(tag && apply && told);
    EXPECT_TRUE(told->isHidden());

    TypeText(tag, QString(200, QLatin1Char('T')));
    EXPECT_EQ(tag->text(), QStringLiteral("TTTTTTTT"));
    EXPECT_TRUE(told->isVisibleTo(Window.get()));
    EXPECT_EQ(told->text(), QStringLiteral("Tag takes at most 8 characters: the text was cut to them."));
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(SimTag(), QStringLiteral("TTTTTTTT"));
    EXPECT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();
}

} // namespace

} // namespace IdentityTextsE2ETestFile
