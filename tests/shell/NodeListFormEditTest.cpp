// The node window's in-place editing of the address, tag, descriptor and message cells, and the marks of
// polling-address conflicts. The devices sit behind the mock serial backend; the test plays their answers
// and fires every timer by hand.
#include "shell/NodeDevcieListForms.h"

#include "drivers/DevGeneric.h"
#include "foundation/DeviceIdentData.h"
#include "hart/HARTGeneric.h"
#include "hart/HARTProtocolTypes.h"
#include "shell/HARTNetwork.h"
#include "support/ManualTimer.h"
#include "support/MockSerialBackend.h"
#include "support/ScriptedDialogs.h"
#include "transport/ComEngine.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

// Status text of a row marked as a conflict. It is compared for equality while the mark stands and
// for inequality once it has gone.
const QString ConflictText = QStringLiteral("Error! \"Polling Address\" conflict!");

// Every device gets the generic device object, whatever it is; the polling start can be raised as the
// engine raises it.
class TEditTestNetwork : public THARTNetwork
{
public:
    using THARTNetwork::THARTNetwork;
    // The identity is ignored, so the made-up factory and type numbers from Start need no matching
    // driver.
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer DevID) override
    {
        return Create<TDev_HartGeneric>(this, DevID, MyID());
    }
    // Calls the polling-start handler of each event link and skips links that have none bound.
    // This lets a test play a polling start that did not come from the window's own command.
    void RaisePollingStart()
    {
        FEventLinks.ForEach<THARTNetworkEventLinks>([&](THARTNetworkEventLinks* link) {
            if (link->OnPollingStart)
                link->OnPollingStart(this, 1);
        });
    }
};

struct TDeviceSetup
{
    Byte Address;
    Cardinal DevID;
    // The fields are filled by position, so a device that sets the last one has to spell out the
    // revision too, as in {3, 0, 5, true}.
    Byte HartRev = 5;
    bool ZeroIDAccepted = false;
};

// A request as it went to the wire: its command and data (long frames only).
struct TRequest
{
    // Stays -1 when no long-frame request was found, so a comparison with an expected command
    // fails instead of matching by chance.
    int Cmd = -1;
    QByteArray Data;
};

// Runs the node window against a real engine and network whose port and timers are replaced. Start
// builds the engine, the network with its devices and the window, in that order. Type or Enter
// then plays the user, LastRequest reads what reached the mock port, and Answer feeds a reply and
// fires the engine's timer so that it is taken in. Nothing moves between these steps by itself, so
// a test can look at the rows after the write and before the device has answered.
class NodeListFormEditTest : public ::testing::Test
{
protected:
    // Runs after each test, also after one that stopped early, and reports dialogs no test step
    // had prepared for. It uses EXPECT because the ASSERT macros cannot be used in a destructor.
    ~NodeListFormEditTest() override
    {
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join("\n").toStdString();
    }

    // The window with one row per device, shown and active, holding the engine's events.
    void Start(std::initializer_list<TDeviceSetup> Devices)
    {
        auto* com = Create<TComEngine>();
        com->SetComMode(tComM_SerialPort);
        com->SetPort(QStringLiteral("ttyMock0"));
        com->Open();
        Net = Create<TEditTestNetwork>(nullptr, 1);
        Net->SetComEngine(com);
        // Counts up per device, so the devices of one window differ in type as well as in address.
        Word type = 0xF0;
        for (const TDeviceSetup& setup : Devices) {
            TDevice device;
            device.DevHARTType = setup.HartRev;
            device.DevFactID = 0xE0;
            device.DevTypeID = type++;
            device.DevID = setup.DevID;
            device.Saddress = setup.Address;
            // Plays the device as a scan would deliver it. It lives for this pass of the loop
            // only; the tests later read the values from the network's own device.
            TOwnedPtr<THART_Generic> found(Create<THART_Generic>(nullptr));
            found->SetDeviceIDData(device);
            found->SetTag(QStringLiteral("TAG%1").arg(setup.Address));
            found->SetDescriptor(QStringLiteral("DESC"));
            found->SetMessage(QStringLiteral("MSG"));
            // A failed ASSERT leaves Start but not the test that called it, which is why the
            // callers wrap Start in ASSERT_NO_FATAL_FAILURE.
            ASSERT_EQ(Net->AddDetectedDevice(found.get()), 0);
            // The mode is set by index, and the device just added is the last one. It has to be
            // set before the rows are refreshed below, since it decides the row's state.
            if (setup.ZeroIDAccepted)
                Net->SetDevIDPossibleZeroModeATDevIndex(Net->GetDeviceCount() - 1, true);
        }
        Form.reset(Create<TNodeListForm>(nullptr, 1));
        Form->SetHartNetwork(Net);
        // Reads the fixture's flag at each call, so a test can switch polling on and off after the
        // window is built.
        Form->EngineOps.PollingStateIsProgress = [this] { return Polling; };
        Form->EngineOps.ShowDeviceProgAblak = [this](Byte dev) { ProgWindows.push_back(dev); };
        Form->AddFoundDevices(Net->GetDeviceCount());
        for (Integer i = 0; i < Net->GetDeviceCount(); ++i)
            Form->RefreshDeviceRow(i);
        // A device window that closes gives the window the engine's events, as a detection does.
        Form->DeviceCalWinClose(-1);
        Form->Show();
        // The editor can only take the keyboard focus in an active window, and several tests check
        // or move that focus.
        QApplication::setActiveWindow(Form.get());
        // Done last, so that whatever the setup wrote does not count in tests that expect an empty
        // list of writes.
        Mock()->ClearRecords();
    }

    // The newest backend, so after a second Start the helpers work with the new port.
    TMockSerialBackend* Mock() const { return Mocks.Last(); }
    QLineEdit* Editor() const { return Form->DeviceList_Edit(); }
    // Asks whether the editor itself was hidden; isVisible would also be false when merely its
    // window is not shown.
    bool Editing() const { return !Editor()->isHidden(); }
    THART_Generic* Driver(Integer Dev) const { return Net->GetDevice(Byte(Dev)); }
    Integer Address(Integer Dev) const { return Driver(Dev)->DeviceIdentData()->ShortAddress(); }

    // Opens the cell's editor, types the text and presses Enter.
    void Type(Integer Dev, Integer Column, const QString& Text)
    {
        ASSERT_TRUE(Form->StartSubItemEdit(Dev, Column)) << Dev << "/" << Column;
        Enter(Text);
    }
    // Used alone when the editor is still open after a refusal or a No. Type would open the cell
    // again and lose that situation.
    void Enter(const QString& Text)
    {
        Editor()->setText(Text);
        // Only the press: the release would find the editor gone.
        QTest::keyPress(Editor(), Qt::Key_Return);
    }

    // Skips the leading 0xFF bytes and accepts just the delimiter 0x82, a long-frame request.
    // Counted from the delimiter, bytes 1 to 5 are the address, 6 the command, 7 the data length,
    // and the data starts at 8. For a write of address 7 that gives command 6, length 1 and the
    // single byte 7; the checksum behind it is left out.
    TRequest LastRequest() const
    {
        if (Mock()->Writes().empty())
            return {};
        const QByteArray w = Mock()->Writes().back().Data;
        int i = 0;
        while (i < w.size() && Byte(w[i]) == 0xFF)
            ++i;
        // Without the size check a cut-off frame would be read past its end at the command and
        // length bytes.
        if (i + 8 > w.size() || Byte(w[i]) != 0x82)
            return {};
        return {Byte(w[i + 6]), w.mid(i + 8, Byte(w[i + 7]))};
    }

    // The device answers the request it was sent.
    void Answer(Integer Dev, Byte Cmd, const QByteArray& Data, Byte Response = 0)
    {
        // The reply has to carry the address of the device that was asked. In the first byte the
        // two top bits are replaced by 1 and 0, so 0xE0, for example, goes out as 0xA0.
        const auto& a = Driver(Dev)->Laddress().LAddressBytes;
        QByteArray frame;
        frame.append(char(0x86));
        frame.append(char(0x80 | (a[0] & 0x3F)));
        for (int i = 1; i < 5; ++i)
            frame.append(char(a[size_t(i)]));
        frame.append(char(Cmd));
        // The two status bytes count as data, so a reply with one byte of its own announces 3.
        frame.append(char(Data.size() + 2));
        frame.append(char(Response));
        frame.append(char(0));
        frame += Data;
        // The checksum is the XOR of everything from the delimiter to the last data byte. It is
        // computed before the 0xFF bytes are put in front, as they are not part of it.
        char sum = 0;
        for (char c : frame)
            sum = char(sum ^ c);
        frame.append(sum);
        Mock()->Feed(QByteArray(3, char(0xFF)) + frame);
        // Feeding only places the bytes at the port; the engine deals with them when its timer
        // fires.
        ASSERT_TRUE(ComTimers[QStringLiteral("FTimer")].Fire());
    }
    // Answers command 6 as the device does: with the address it took.
    void ConfirmAddress(Integer Dev)
    {
        // The reply is built from the request, so the device always agrees to the address that was
        // really sent, not to one the test assumes.
        const TRequest request = LastRequest();
        ASSERT_EQ(request.Cmd, 6);
        ASSERT_NO_FATAL_FAILURE(Answer(Dev, 6, request.Data.left(1)));
    }

    // Members are destroyed in reverse order, so the window goes before the dialogs, timers and
    // mock port. Each timer set stands before the factory that hands out its timers, since the
    // factory's function uses it.
    TMockSerialBackendFactory Mocks;
    TManualTimers ComTimers;
    TScopedComEngineTimerFactory ComTimerFactory{[this](const QString& name) { return ComTimers.Make(name); }};
    TManualTimers NetTimers;
    TScopedHARTNetworkTimerFactory NetTimerFactory{[this](const QString& name) { return NetTimers.Make(name); }};
    TScriptedDialogs Dialogs;
    TEditTestNetwork* Net = nullptr;
    TOwnedPtr<TNodeListForm> Form;
    bool Polling = false;
    std::vector<Byte> ProgWindows;
};

} // namespace

TEST_F(NodeListFormEditTest, WhichCellsOfWhichRowsOpenTheEditor)
{
    // Rows in states 1, 2, 3, 4 and 5.
    ASSERT_NO_FATAL_FAILURE(Start({{1, 0x101}, {2, 0}, {3, 0, 5, true}, {4, 0x104}, {5, 0x105}}));
    // These two states are set by hand; the two for devices with id 0 come out of Start and are
    // just checked.
    Form->SetItemState(3, nrs_AddressConflict);
    Form->SetItemState(4, nrs_Deleted);
    ASSERT_EQ(Form->GetItemState(1), nrs_ZeroIDNotAccepted);
    ASSERT_EQ(Form->GetItemState(2), nrs_ZeroIDAccepted);
    const Integer columns[] = {nlc_No, nlc_Address, nlc_Factory, nlc_Tag, nlc_Descriptor, nlc_Message, nlc_Status};
    // Per row, the columns above that can be edited.
    const std::vector<std::vector<Integer>> editable = {
        {nlc_Address, nlc_Tag, nlc_Descriptor, nlc_Message},
        {},
        {nlc_Address, nlc_Tag, nlc_Descriptor, nlc_Message},
        {nlc_Address},
        {nlc_Address},
    };
    for (Integer row = 0; row < 5; ++row) {
        for (Integer column : columns) {
            // Each row is tried with all seven columns, so a cell missing from its list has to
            // refuse the editor.
            const bool expected = std::count(editable[row].begin(), editable[row].end(), column) > 0;
            EXPECT_EQ(Form->StartSubItemEdit(row, column), expected) << "row " << row << ", column " << column;
            EXPECT_EQ(Editing(), expected) << "row " << row << ", column " << column;
            if (expected) {
                EXPECT_EQ(Editor()->text(), Form->CellText(row, column));
                // The editor has to lie over its cell: same top as the row and same width as the
                // column.
                const QRect cell = Form->DeviceListView()->visualItemRect(Form->DeviceListView()->topLevelItem(row));
                EXPECT_EQ(Editor()->geometry().top(), cell.top());
                EXPECT_EQ(Editor()->width(), Form->DeviceListView()->columnWidth(column));
                EXPECT_EQ(QApplication::focusWidget(), Editor());
            }
            // Also runs after a refused cell, so ending an edit that never began must do no harm.
            Form->EndSubItemEdit();
        }
    }
    EXPECT_TRUE(Mock()->Writes().empty());
}

TEST_F(NodeListFormEditTest, ADoubleClickEditsAnEditableCellAndOpensTheProgrammingWindowElsewhere)
{
    ASSERT_NO_FATAL_FAILURE(Start({{1, 0x101}, {2, 0}}));
    Form->RowDoubleClicked(0, nlc_Tag);
    EXPECT_TRUE(Editing());
    EXPECT_TRUE(ProgWindows.empty());
    // The tag editor is still open here, so this double click has to end that edit and then open
    // the programming window.
    Form->RowDoubleClicked(0, nlc_Status);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(ProgWindows, std::vector<Byte>{0});
    // A refused device: neither.
    Form->RowDoubleClicked(1, nlc_Address);
    Form->RowDoubleClicked(1, nlc_Status);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(ProgWindows.size(), 1u);
    // While polling runs: neither.
    Polling = true;
    EXPECT_FALSE(Form->StartSubItemEdit(0, nlc_Address));
    Form->RowDoubleClicked(0, nlc_Address);
    EXPECT_FALSE(Editing());
    EXPECT_EQ(ProgWindows.size(), 1u);
}

TEST_F(NodeListFormEditTest, AWrongAddressIsRefusedAndTheEditorStays)
{
    // The identity's highest address is the limit: 15 for a HART 5 device, 63 from HART 6 on.
    ASSERT_NO_FATAL_FAILURE(Start({{1, 0x101, 5}, {2, 0x102, 6}}));
    // Only the first device gets its limit by hand; the second has to reach 63 through its
    // revision 6.
    Driver(0)->DeviceIdentData()->SetMaxPossibleDevShortAddress(15);
    struct TCase
    {
        Integer Dev;
        QString Text;
        QString Warning;
    };
    // 16 and 64 are the first addresses beyond each limit. An empty text fails as not being a
    // number, while -1 is read as a number and fails the range.
    const TCase cases[] = {
        {0, "5x", "Error! The \"address\" Only can be numbers!"},
        {0, "", "Error! The \"address\" Only can be numbers!"},
        {0, "-1", "Error! The address used to be between 0 and 15!"},
        {0, "16", "Error! The address used to be between 0 and 15!"},
        {1, "64", "Error! The address used to be between 0 and 63!"},
    };
    for (const TCase& c : cases) {
        Dialogs.Clear();
        // Queued before the key press, because the warning appears while Enter is being handled.
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Type(c.Dev, nlc_Address, c.Text));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{c.Warning}) << c.Text.toStdString();
        EXPECT_EQ(Dialogs.Shown().back().DlgType, mtWarning);
        EXPECT_TRUE(Editing()) << c.Text.toStdString();
        EXPECT_EQ(Editor()->text(), c.Text);
        // The refused text is still in the editor, so the edit is ended before the next case opens
        // a cell.
        Form->EndSubItemEdit();
    }
    EXPECT_TRUE(Mock()->Writes().empty());
    EXPECT_EQ(Address(0), 1);
    EXPECT_EQ(Address(1), 2);
}

TEST_F(NodeListFormEditTest, AWrongTextIsRefusedAndTheEditorStays)
{
    ASSERT_NO_FATAL_FAILURE(Start({{1, 0x101}}));
    const QString SetTaken = QStringLiteral(" It takes the letters A to Z (small letters become capitals), the digits, "
                                            "the space and the signs !\"#$%&'()*+,-./:;<=>?@[\\]^_");
    struct TCase
    {
        Integer Column;
        QString Text;
        QString Warning;
    };
    // The first three texts are one character over the limits of 8, 16 and 32 and hold only
    // permitted letters, so the length alone refuses them. The others are short enough and fail on
    // their characters; with two bad ones the warning uses the plural and lists both.
    const TCase cases[] = {
        {nlc_Tag, "ABCDEFGHI", "Too long, max length is: 8"},
        {nlc_Descriptor, QString(17, 'D'), "Too long, max length is: 16"},
        {nlc_Message, QString(33, 'M'), "Too long, max length is: 32"},
        // The warning names the characters the device cannot hold.
        {nlc_Tag, "A~B",
         "Error! Incorrect syntax for Tag fields!\r\nThe device cannot hold the character \"~\"." + SetTaken},
        {nlc_Descriptor, "LEVEL{1}",
         "Error! Incorrect syntax for Descriptor fields!\r\nThe device cannot hold the characters \"{\", \"}\"."
             + SetTaken},
        {nlc_Message, QString::fromUtf8("TANK \xc3\xa9"),
         QString::fromUtf8("Error! Incorrect syntax for Message fields!\r\nThe device cannot hold the character "
                           "\"\xc3\xa9\".")
             + SetTaken},
    };
    for (const TCase& c : cases) {
        Dialogs.Clear();
        Dialogs.AnswerMessage(mrOk);
        ASSERT_NO_FATAL_FAILURE(Type(0, c.Column, c.Text));
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{c.Warning}) << c.Text.toStdString();
        EXPECT_TRUE(Editing()) << c.Text.toStdString();
        Form->EndSubItemEdit();
    }
    EXPECT_TRUE(Mock()->Writes().empty());
    // A refused text must not reach the driver either, where a later write would pick it up.
    EXPECT_EQ(Driver(0)->Tag(), "TAG1");
}

TEST_F(NodeListFormEditTest, EnterWithoutAChangeEscAndLeavingTheEditorWriteNothing)
{
    ASSERT_NO_FATAL_FAILURE(Start({{1, 0x101}, {2, 0x102}}));
    ASSERT_TRUE(Form->StartSubItemEdit(0, nlc_Tag));
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_FALSE(Editing());

    ASSERT_TRUE(Form->StartSubItemEdit(0, nlc_Tag));
    // The text differs from the cell, so an Esc that took it over would show as a write below.
    Editor()->setText(QStringLiteral("OTHER"));
    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_FALSE(Editing());
    EXPECT_TRUE(Editor()->text().isEmpty());

    ASSERT_TRUE(Form->StartSubItemEdit(0, nlc_Address));
    Editor()->setText(QStringLiteral("7"));
    // Leaving the editor only means something if it has the focus, so that is made sure of first.
    ASSERT_EQ(QApplication::focusWidget(), Editor());
    Form->DeviceListView()->setFocus();
    EXPECT_FALSE(Editing());

    EXPECT_TRUE(Mock()->Writes().empty());
    EXPECT_EQ(Form->CellText(0, nlc_Tag), "TAG1");
    EXPECT_EQ(Address(0), 1);
    EXPECT_TRUE(Dialogs.Shown().empty());

    // The window may go while an edit runs.
    ASSERT_TRUE(Form->StartSubItemEdit(0, nlc_Tag));
    // Destroying the window takes the focus from an open editor; this must not crash or start a
    // write.
    Form.reset();
}

TEST_F(NodeListFormEditTest, TheTextsAreWrittenAndTheRowShowsTheDevicesAnswer)
{
    ASSERT_NO_FATAL_FAILURE(Start({{1, 0x101}}));
    // A lower-case letter has its capital in the packed-ASCII set.
    ASSERT_NO_FATAL_FAILURE(Type(0, nlc_Tag, QStringLiteral("tank1")));
    EXPECT_FALSE(Editing());
    TRequest request = LastRequest();
    ASSERT_EQ(request.Cmd, 18);
    // Packed ASCII puts a character in 6 bits, so the 8 of the tag take 6 bytes and the 16 of the
    // descriptor the next 12. Shorter texts are filled up with spaces.
    EXPECT_EQ(request.Data.left(6), StrToPackedASCII(QStringLiteral("TANK1   ")).Bytes);
    EXPECT_EQ(request.Data.mid(6, 12), StrToPackedASCII(QStringLiteral("DESC").leftJustified(16)).Bytes);
    // The row waits for the device.
    EXPECT_EQ(Form->CellText(0, nlc_Tag), "TAG1");
    ASSERT_NO_FATAL_FAILURE(Answer(0, 18, request.Data));
    EXPECT_EQ(Form->CellText(0, nlc_Tag), "TANK1");
    EXPECT_EQ(Driver(0)->Tag(), "TANK1");
    EXPECT_TRUE(Form->isEnabled());

    ASSERT_NO_FATAL_FAILURE(Type(0, nlc_Descriptor, QStringLiteral("LEVEL 2")));
    request = LastRequest();
    ASSERT_EQ(request.Cmd, 18);
    // The command carries tag and descriptor together, so changing the descriptor sends the tag
    // again. It has to be the confirmed TANK1, as the old TAG1 would undo the first edit.
    EXPECT_EQ(request.Data.left(6), StrToPackedASCII(QStringLiteral("TANK1   ")).Bytes);
    ASSERT_NO_FATAL_FAILURE(Answer(0, 18, request.Data));
    EXPECT_EQ(Form->CellText(0, nlc_Descriptor), "LEVEL 2");

    ASSERT_NO_FATAL_FAILURE(Type(0, nlc_Message, QStringLiteral("HELLO")));
    request = LastRequest();
    ASSERT_EQ(request.Cmd, 17);
    EXPECT_EQ(request.Data, StrToPackedASCII(QStringLiteral("HELLO").leftJustified(32)).Bytes);
    ASSERT_NO_FATAL_FAILURE(Answer(0, 17, request.Data));
    EXPECT_EQ(Form->CellText(0, nlc_Message), "HELLO");
    EXPECT_TRUE(Dialogs.Shown().empty());
}

// Setting a device to the address of another one, and then giving the other one a free address.
TEST_F(NodeListFormEditTest, AnAddressConflictIsMarkedOnTheOtherRowUntilItIsGone)
{
    ASSERT_NO_FATAL_FAILURE(Start({{1, 0x101}, {2, 0x102}, {3, 0x103}}));
    // Puts a check on row 1 so that its loss can be seen once the conflict is marked.
    Form->MeasWindowOnOFF(1, true);
    ASSERT_TRUE(Form->RowChecked(1));
    const QString question =
        "Error! Address conflict! The specified address (2) is already in use!\r\nTo keep this a new address or "
        "change?";

    // No: back to the editor; Cancel: the edit ends. Nothing is written.
    Dialogs.AnswerMessage(mrNo);
    ASSERT_NO_FATAL_FAILURE(Type(0, nlc_Address, QStringLiteral("2")));
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
    EXPECT_EQ(Dialogs.Shown().back().Buttons, mbYesNoCancel);
    EXPECT_TRUE(Editing());
    Dialogs.AnswerMessage(mrCancel);
    // After No the editor is still open, so Enter is enough to bring the question up again.
    Enter(QStringLiteral("2"));
    EXPECT_FALSE(Editing());
    EXPECT_TRUE(Mock()->Writes().empty());

    // Yes: written; the marks follow the device's answer.
    Dialogs.Clear();
    Dialogs.AnswerMessage(mrYes);
    ASSERT_NO_FATAL_FAILURE(Type(0, nlc_Address, QStringLiteral("2")));
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{question});
    // Yes alone marks nothing: until the device has confirmed, the conflict does not exist.
    EXPECT_EQ(Form->GetItemState(1), nrs_Identified);
    ASSERT_NO_FATAL_FAILURE(ConfirmAddress(0));
    EXPECT_EQ(Form->CellText(0, nlc_Address), "2");
    EXPECT_EQ(Address(0), 2);
    EXPECT_EQ(Form->GetItemState(0), nrs_Identified);
    // The mark goes to the row that already had address 2, not to the one just moved there.
    EXPECT_EQ(Form->GetItemState(1), nrs_AddressConflict);
    EXPECT_EQ(Form->CellText(1, nlc_Status), ConflictText);
    EXPECT_FALSE(Form->RowChecked(1));
    EXPECT_EQ(Form->GetItemState(2), nrs_Identified);

    // The other device moves to a free address: no question, and no mark is left.
    Dialogs.Clear();
    // A row in conflict still lets its address be edited, which is the way out of the conflict.
    ASSERT_NO_FATAL_FAILURE(Type(1, nlc_Address, QStringLiteral("5")));
    EXPECT_TRUE(Dialogs.Shown().empty());
    ASSERT_NO_FATAL_FAILURE(ConfirmAddress(1));
    EXPECT_EQ(Form->CellText(1, nlc_Address), "5");
    for (Integer i = 0; i < 3; ++i)
        EXPECT_EQ(Form->GetItemState(i), nrs_Identified) << i;
    EXPECT_NE(Form->CellText(1, nlc_Status), ConflictText);
}

TEST_F(NodeListFormEditTest, AnAnsweredNoAfterTheConflictQuestionLeavesNoMarkBehind)
{
    ASSERT_NO_FATAL_FAILURE(Start({{1, 0x101}, {2, 0x102}, {3, 0x103}}));
    Dialogs.AnswerMessage(mrNo);
    ASSERT_NO_FATAL_FAILURE(Type(0, nlc_Address, QStringLiteral("2")));
    // The user takes a free address instead.
    Enter(QStringLiteral("9"));
    ASSERT_NO_FATAL_FAILURE(ConfirmAddress(0));
    for (Integer i = 0; i < 3; ++i)
        EXPECT_EQ(Form->GetItemState(i), nrs_Identified) << i;
}

// Devices with id 0 take no part in the conflicts: a row of a refused device never becomes usable through
// one, and a row of an accepted one keeps its mark.
TEST_F(NodeListFormEditTest, RowsOfDevicesWithIdZeroKeepTheirStates)
{
    ASSERT_NO_FATAL_FAILURE(Start({{1, 0x101}, {2, 0}, {3, 0, 5, true}, {4, 0x104}}));
    // Address 2 belongs to the refused device with id 0, so no question comes up; the empty dialog
    // list at the end confirms it.
    ASSERT_NO_FATAL_FAILURE(Type(0, nlc_Address, QStringLiteral("2")));
    ASSERT_NO_FATAL_FAILURE(ConfirmAddress(0));
    EXPECT_EQ(Form->GetItemState(1), nrs_ZeroIDNotAccepted);
    // Moving away again is the step where conflict marks are lifted. Row 1 must not be turned into
    // an identified row by it.
    ASSERT_NO_FATAL_FAILURE(Type(0, nlc_Address, QStringLiteral("6")));
    ASSERT_NO_FATAL_FAILURE(ConfirmAddress(0));
    EXPECT_EQ(Form->GetItemState(1), nrs_ZeroIDNotAccepted);
    EXPECT_FALSE(Form->RowUsable(1));

    // Here the accepted device with id 0 is itself the one that moves, and its row has to keep its
    // own state instead of becoming a plain identified one.
    ASSERT_NO_FATAL_FAILURE(Type(2, nlc_Address, QStringLiteral("8")));
    ASSERT_NO_FATAL_FAILURE(ConfirmAddress(2));
    EXPECT_EQ(Form->CellText(2, nlc_Address), "8");
    EXPECT_EQ(Form->GetItemState(2), nrs_ZeroIDAccepted);
    EXPECT_TRUE(Dialogs.Shown().empty());
}

// The device refuses the write or does not answer: the driver and the row keep the old value.
TEST_F(NodeListFormEditTest, AWriteTheDeviceDoesNotConfirmKeepsTheOldValue)
{
    struct TCase
    {
        const char* Name;
        Integer Column;
        QString Text;
        bool Answers;
    };
    const TCase cases[] = {
        {"refused address", nlc_Address, "7", true},
        {"unanswered address", nlc_Address, "7", false},
        {"refused tag", nlc_Tag, "NEWTAG", true},
        {"refused message", nlc_Message, "NEWMSG", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The old window goes before Start replaces the network it works with, and each case gets
        // fresh devices.
        Form.reset();
        ASSERT_NO_FATAL_FAILURE(Start({{1, 0x101}, {7, 0x107}}));
        Dialogs.Clear();
        const QString oldText = Form->CellText(0, c.Column);
        // The address is the other device's: the user keeps it.
        if (c.Column == nlc_Address)
            Dialogs.AnswerMessage(mrYes);
        ASSERT_NO_FATAL_FAILURE(Type(0, c.Column, c.Text));
        const TRequest request = LastRequest();
        ASSERT_GT(request.Cmd, 0);
        // Counts the dialogs so far: one for the address cases, which have had the conflict
        // question, none for the texts.
        const size_t before = Dialogs.Shown().size();
        // The engine reports the error; the user ends the command.
        Dialogs.AnswerMessage(mrCancel);
        if (c.Answers) {
            // Response code 7: write protected.
            ASSERT_NO_FATAL_FAILURE(Answer(0, Byte(request.Cmd), request.Data, 7));
        } else {
            // Without an answer the engine has to run into its timeout, so the timer is fired
            // until the error dialog comes up. The limit of 20 makes a missing dialog fail the
            // test instead of looping forever.
            for (int i = 0; i < 20 && Dialogs.Shown().size() == before; ++i)
                ASSERT_TRUE(ComTimers[QStringLiteral("FTimer")].Fire());
        }
        ASSERT_EQ(Dialogs.Shown().size(), before + 1);
        EXPECT_TRUE(Dialogs.MessageTexts().last().startsWith("Error: ")) << Dialogs.MessageTexts().last().toStdString();
        // A network that stayed busy, or a window that stayed disabled, would block the next
        // command after a failed write.
        EXPECT_EQ(Net->GetSystemStatus(), sys_stat_IDLE);
        EXPECT_TRUE(Form->isEnabled());
        EXPECT_EQ(Form->CellText(0, c.Column), oldText);
        EXPECT_EQ(Address(0), 1);
        EXPECT_EQ(Driver(0)->Tag(), "TAG1");
        EXPECT_EQ(Driver(0)->Message(), "MSG");
        // The other device takes no mark, and the next edit can start.
        EXPECT_EQ(Form->GetItemState(0), nrs_Identified);
        // The user had agreed to the conflict, but address 7 was never taken over, so its owner
        // must not be marked.
        EXPECT_EQ(Form->GetItemState(1), nrs_Identified);
        EXPECT_TRUE(Form->StartSubItemEdit(0, nlc_Address));
    }
}

TEST_F(NodeListFormEditTest, ClosingAProgrammingWindowReevaluatesTheConflicts)
{
    ASSERT_NO_FATAL_FAILURE(Start({{1, 0x101}, {2, 0x102}, {3, 0x103}}));
    // The programming window of device 2 gave it the address of device 0.
    Form->DeviceProgWinShow();
    // Changes the driver directly, as the programming window would, past the in-place editor. The
    // rows learn of it when the window closes.
    Driver(2)->DeviceIdentData()->SetShortAddress(1);
    Form->DeviceProgWinClose(2);
    EXPECT_EQ(Form->CellText(2, nlc_Address), "1");
    EXPECT_EQ(Form->GetItemState(2), nrs_Identified);
    // Again the other row is marked, although device 0 had the address first.
    EXPECT_EQ(Form->GetItemState(0), nrs_AddressConflict);
    EXPECT_EQ(Form->CellText(0, nlc_Status), ConflictText);
    EXPECT_EQ(Form->GetItemState(1), nrs_Identified);

    // And then a free one: the mark goes.
    Form->DeviceProgWinShow();
    Driver(2)->DeviceIdentData()->SetShortAddress(4);
    Form->DeviceProgWinClose(2);
    for (Integer i = 0; i < 3; ++i)
        EXPECT_EQ(Form->GetItemState(i), nrs_Identified) << i;
}

// Every device command of the window, and polling started elsewhere, end a running edit first.
TEST_F(NodeListFormEditTest, TheWindowsDeviceCommandsEndARunningEdit)
{
    ASSERT_NO_FATAL_FAILURE(Start({{1, 0x101}}));
    Form->SelectRow(0);
    // The last entry goes through the network's event links instead of an action of the window.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"device settings", [this] { Form->Actions().DeviceSettings->trigger(); }},
        {"calibration", [this] { Form->Actions().DeviceUserCalibration->trigger(); }},
        {"polling", [this] { Form->Actions().PollingStartStop->trigger(); }},
        {"node settings", [this] { Form->Actions().NodeSettings->trigger(); }},
        {"polling from elsewhere", [this] { Net->RaisePollingStart(); }},
    };
    for (const auto& [name, run] : commands) {
        // A command may leave the window or its actions disabled, which would keep the next one
        // from running, so both are enabled again before each command.
        Form->setEnabled(true);
        for (QAction* action : {Form->Actions().DeviceSettings, Form->Actions().DeviceUserCalibration,
                                Form->Actions().PollingStartStop, Form->Actions().NodeSettings})
            action->setEnabled(true);
        Polling = false;
        ASSERT_TRUE(Form->StartSubItemEdit(0, nlc_Tag)) << name;
        // Unsaved text makes the difference visible: if a command stored the edit instead of
        // dropping it, a write would follow.
        Editor()->setText(QStringLiteral("CHANGED"));
        run();
        EXPECT_FALSE(Editing()) << name;
    }
    EXPECT_EQ(Driver(0)->Tag(), "TAG1");
    EXPECT_TRUE(Mock()->Writes().empty());
}
