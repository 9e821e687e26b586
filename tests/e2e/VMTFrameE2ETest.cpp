// The linearisation frame end to end: a simulated LN330's table is read into its programming window, edited
// and extended through the pair dialog, and written back; the simulated device then holds the edited pairs.
// The LN330's own window shows the device's table each time it opens; its Get drops unsent edits only when
// the user says so, and says when the device holds no table.
#include "NetworkE2ESupport.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelGeneric.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/HARTQelLN330PrgWindowForms.h"
#include "progwindows/ConfigFrameBases.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "service/VMTContainer.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimQelEchoMapDevices.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>
#include <algorithm>
#include <QPushButton>
#include <QTableWidget>

namespace {

class VMTFrameE2ETest : public TNetworkE2ETest
{
protected:
    void SetUp() override
    {
        RegisterQelGenericDeviceWindows();
        LN = dynamic_cast<TSimLN330Device*>(AddDevice(QStringLiteral("ln330"), 1, 0x000331));
        ASSERT_NE(LN, nullptr);
        ASSERT_NO_FATAL_FAILURE(Start());
        Net->Factory = [](TTestHARTNetwork* network, const TDevice& device,
                          Integer devID) -> THARTNetworkDeviceObject* {
            return device.DevTypeID == 3 ? Create<TDev_HartQelLN330>(network, network->MyID(), devID) : nullptr;
        };
        Com->SetWaitTimeout(400);
        Net->Detect(1);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Net->GetDeviceCount(), 1);
    }
    void TearDown() override
    {
        if (Window)
            Free(Window);
        TNetworkE2ETest::TearDown();
        for (const char* name : {"QelGeneric_Device", "QelY310_Device", "QelLN330_Device", "QelLP330_Device"})
            UnRegisterDevWindowFactory(QString::fromLatin1(name));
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

    static TScriptedDialogs::TFormScript Pair(Single Source, Single Output)
    {
        return [Source, Output](TCustomForm* Form) {
            auto* dialog = static_cast<TVMTEditForm*>(Form);
            dialog->SetSourceValue(Source);
            dialog->SetOutputValue(Output);
            return mrOk;
        };
    }

    // The maker's generic window, made by its device object's factory and shown; the read at show runs.
    void OpenGeneric()
    {
        auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0));
        const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelGeneric_Device"));
        ASSERT_TRUE(device && factory && factory->CreateProgWindow);
        Window = dynamic_cast<THARTQelGenericPrgWForm*>(factory->CreateProgWindow(device));
        ASSERT_NE(Window, nullptr);
        Window->Show();
        ASSERT_TRUE(WaitIdle());
    }
    // The LN330's own window, made by its device object's factory and shown; the read at show runs.
    THARTQelLN330PrgWForm* OpenLN330()
    {
        auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0));
        const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelLN330_Device"));
        EXPECT_TRUE(device && factory && factory->CreateProgWindow);
        if (!device || !factory || !factory->CreateProgWindow)
            return nullptr;
        auto* window = dynamic_cast<THARTQelLN330PrgWForm*>(factory->CreateProgWindow(device));
        Window = window;
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        window->UpdateDeviceAllFields();
        window->ClearSettingsChanged();
        window->Show();
        EXPECT_TRUE(WaitIdle());
        return window;
    }
    static QString Outputs(const QTableWidget* List)
    {
        QStringList texts;
        for (int row = 0; row < List->rowCount(); ++row)
            texts << List->item(row, TVMTList_Frame::colOutput)->text();
        return texts.join(' ');
    }

    TSimLN330Device* LN = nullptr;
    THARTQelGenericPrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
};

} // namespace

TEST_F(VMTFrameE2ETest, TheTableIsReadEditedInTheFrameAndWritten)
{
    WithSims([&] { LN->Linearisation().Pairs = {{1.0F, 10.0F}, {2.0F, 20.0F}}; });
    ASSERT_NO_FATAL_FAILURE(OpenGeneric());
    TVMT_Frame* frame = Window->VMT_Frm();
    TVMTHolder* table = frame->VMT_Holders();
    ASSERT_NE(table, nullptr);

    // Get: the device's pairs fill the list.
    frame->VMT_LekerGomb()->click();
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(table->GetTableSize(), 2);
    QTableWidget* list = frame->VMT_TableListView();
    EXPECT_EQ(list->item(1, TVMTList_Frame::colOutput)->text(), "20.000");

    // The second pair edited, a third added, both through the pair dialog.
    list->selectRow(1);
    Dialogs.AnswerModal(Pair(2.0F, 25.0F));
    frame->EditSelectedItem();
    Dialogs.AnswerModal(Pair(3.0F, 30.0F));
    frame->AddNewItem();
    EXPECT_EQ(list->rowCount(), 3);
    EXPECT_TRUE(Window->VMTItemSettingsChanged());

    // Send: the device holds the edited table.
    frame->VMT_ElkuldGomb()->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(SimPairs(), (std::vector<std::pair<Single, Single>>{{1.0F, 10.0F}, {2.0F, 25.0F}, {3.0F, 30.0F}}));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
}

// The "No." column numbers the pairs by their place in the table: after a pair inserted at the second row and the
// fourth row deleted, and after Send and Get, it reads 01 to 05 in order. Before, the inserted pair kept the number
// the table's size gave it ("06" on the second row) and the rows behind a deleted one kept theirs.
TEST_F(VMTFrameE2ETest, TheRowsAreNumberedInOrderAfterAnInsertADeleteASendAndAGet)
{
    WithSims([&] {
        LN->Linearisation().Pairs = {{1.0F, 10.0F}, {2.0F, 20.0F}, {3.0F, 30.0F}, {4.0F, 40.0F}, {5.0F, 50.0F}};
    });
    ASSERT_NO_FATAL_FAILURE(OpenGeneric());
    TVMT_Frame* frame = Window->VMT_Frm();
    QTableWidget* list = frame->VMT_TableListView();
    const auto numbers = [list] {
        QStringList texts;
        for (int row = 0; row < list->rowCount(); ++row)
            texts << list->item(row, TVMTList_Frame::colNo)->text();
        return texts;
    };
    const QStringList inOrder{"01", "02", "03", "04", "05"};
    QTest::mouseClick(frame->VMT_LekerGomb(), Qt::LeftButton);
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(numbers(), inOrder);

    list->selectRow(1);
    Dialogs.AnswerModal(Pair(1.5F, 15.0F));
    frame->InsertNewItem();
    EXPECT_EQ(numbers(), (QStringList{"01", "02", "03", "04", "05", "06"}));
    list->selectRow(3);
    frame->DeleteSelectedItems();
    EXPECT_EQ(numbers(), inOrder);
    EXPECT_EQ(Outputs(list), "10.000 15.000 20.000 40.000 50.000");

    QTest::mouseClick(frame->VMT_ElkuldGomb(), Qt::LeftButton);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(SimPairs(), (std::vector<std::pair<Single, Single>>{
                              {1.0F, 10.0F}, {1.5F, 15.0F}, {2.0F, 20.0F}, {4.0F, 40.0F}, {5.0F, 50.0F}}));
    EXPECT_EQ(numbers(), inOrder);
    QTest::mouseClick(frame->VMT_LekerGomb(), Qt::LeftButton);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(numbers(), inOrder);
    EXPECT_EQ(Outputs(list), "10.000 15.000 20.000 40.000 50.000");
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// A pair the device answers for is named in the table's units, as the pair dialog and the rows the user adds name
// them: after a Get and after a Send alike. Before, a pair read or written took the unit table's own name ("cum"
// beside the table's "m3").
TEST_F(VMTFrameE2ETest, ThePairsReadOrWrittenAreNamedInTheTablesUnits)
{
    WithSims([&] { LN->Linearisation().Pairs = {{1.0F, 10.0F}, {2.0F, 20.0F}}; });
    ASSERT_NO_FATAL_FAILURE(OpenGeneric());
    TVMT_Frame* frame = Window->VMT_Frm();
    QTableWidget* list = frame->VMT_TableListView();
    // The table's units before it holds a pair.
    const QString input = frame->InputDim();
    const QString output = frame->OutputDim();
    EXPECT_EQ(input, QStringLiteral("m"));
    EXPECT_EQ(output, QStringLiteral("m3"));
    const auto expectUnits = [&](const char* After, int Rows) {
        SCOPED_TRACE(After);
        ASSERT_EQ(list->rowCount(), Rows);
        for (int r = 0; r < Rows; ++r) {
            EXPECT_EQ(list->item(r, TVMTList_Frame::colInputDim)->text(), input) << "row " << r + 1;
            EXPECT_EQ(list->item(r, TVMTList_Frame::colOutputDim)->text(), output) << "row " << r + 1;
        }
    };
    frame->VMT_LekerGomb()->click();
    ASSERT_TRUE(WaitIdle());
    expectUnits("Get", 2);
    Dialogs.AnswerModal(Pair(3.0F, 30.0F));
    frame->AddNewItem();
    expectUnits("a pair added", 3);
    frame->VMT_ElkuldGomb()->click();
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(SimPairs().size(), 3u);
    expectUnits("Send", 3);
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

TEST_F(VMTFrameE2ETest, TheLN330WindowShowsTheDevicesTableAndGetDropsUnsentEditsOnlyWhenAsked)
{
    WithSims([&] {
        LN->SetParameterValue(47, 1); // linearisation on
        LN->Linearisation().Pairs = {{1.0F, 10.0F}, {2.0F, 20.0F}, {3.0F, 30.0F}};
    });
    // Each opening shows the table the device holds at the time.
    THARTQelLN330PrgWForm* window = OpenLN330();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Outputs(window->VMTOnOffFrm()->VMT_TableListView()), "10.000 20.000 30.000");
    EXPECT_FALSE(window->IsSettingsChanged());
    Free(Window);
    Window = nullptr;
    WithSims([&] { LN->Linearisation().Pairs.push_back({4.0F, 40.0F}); });
    window = OpenLN330();
    ASSERT_NE(window, nullptr);
    TVMTOnOffWithRightPanel* frame = window->VMTOnOffFrm();
    QTableWidget* list = frame->VMT_TableListView();
    EXPECT_EQ(Outputs(list), "10.000 20.000 30.000 40.000");
    EXPECT_FALSE(window->IsSettingsChanged());

    // An edit not sent: Get asks first, and No keeps it without a word to the device.
    list->selectRow(1);
    Dialogs.AnswerModal(Pair(2.0F, 25.0F));
    frame->EditSelectedItem();
    EXPECT_TRUE(window->VMTItemSettingsChanged());
    ClearCommandLogs();
    Dialogs.AnswerMessage(mrNo);
    ASSERT_TRUE(frame->VMT_LekerGomb()->isEnabled());
    frame->VMT_LekerGomb()->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Outputs(list), "10.000 25.000 30.000 40.000");
    EXPECT_TRUE(CommandsOf(LN).empty());
    EXPECT_TRUE(window->VMTItemSettingsChanged());
    // Yes drops it for the device's table.
    Dialogs.AnswerMessage(mrYes);
    frame->VMT_LekerGomb()->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Outputs(list), "10.000 20.000 30.000 40.000");
    EXPECT_FALSE(window->VMTItemSettingsChanged());
    const QString dropQuestion = "The linearisation table has changes that were not sent to the device!\r\nGet the "
                                 "device's table and drop the changes?";
    EXPECT_EQ(Dialogs.MessageTexts(), (QStringList{dropQuestion, dropQuestion}));

    // A device without a table: Get says so.
    Dialogs.Clear();
    WithSims([&] { LN->Linearisation().Pairs.clear(); });
    Dialogs.AnswerMessage(mrOk);
    frame->VMT_LekerGomb()->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{"The device holds no linearisation table (VMT)!"});
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    EXPECT_EQ(Dialogs.PendingAnswers(), 0);
}

// The usual table of a tank starts at the empty tank: level 0 holds volume 0. The user switches linearisation
// on, adds the pairs one by one and sends them: the device holds the whole table, every row says it was taken.
TEST_F(VMTFrameE2ETest, ATableThatStartsAtZeroIsSentWhole)
{
    THARTQelLN330PrgWForm* window = OpenLN330();
    ASSERT_NE(window, nullptr);
    TVMTOnOffWithRightPanel* frame = window->VMTOnOffFrm();
    QTableWidget* list = frame->VMT_TableListView();
    ASSERT_EQ(list->rowCount(), 0);

    // "Linearization on", chosen in the frame's own list.
    frame->Linearizalas_ComboBox()->setCurrentIndex(1);
    frame->Linearizalas_ComboBoxChange();
    const std::vector<std::pair<Single, Single>> pairs{{0, 0}, {1, 10}, {2, 25}, {3, 40}, {4, 60}};
    for (const auto& [source, output] : pairs) {
        Dialogs.AnswerModal(Pair(source, output));
        frame->AddNewItem();
    }
    ASSERT_EQ(list->rowCount(), 5);

    ASSERT_TRUE(frame->VMT_ElkuldGomb()->isEnabled());
    frame->VMT_ElkuldGomb()->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(SimPairs(), pairs);
    for (int row = 0; row < list->rowCount(); ++row)
        EXPECT_EQ(list->item(row, TVMTList_Frame::colStatus)->text(), "OK!") << "point " << row + 1;
    EXPECT_FALSE(window->VMTItemSettingsChanged());
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// A device that holds fewer points than the table has refuses the first point past its room: the message
// says which point and the device's reason, that point's row carries the reason, the device keeps the table
// it had (the point it took before says it is not written), and the window still holds the edit as not sent.
TEST_F(VMTFrameE2ETest, ARefusedPointIsNamedWithTheDevicesReason)
{
    const std::vector<std::pair<Single, Single>> before{{0, 0}, {1, 5}};
    WithSims([&] {
        LN->SetParameterValue(47, 1); // linearisation on
        LN->Linearisation().Pairs = {{0, 0}, {1, 5}};
        LN->Linearisation().Capacity = 3;
    });
    THARTQelLN330PrgWForm* window = OpenLN330();
    ASSERT_NE(window, nullptr);
    TVMTOnOffWithRightPanel* frame = window->VMTOnOffFrm();
    QTableWidget* list = frame->VMT_TableListView();
    ASSERT_EQ(list->rowCount(), 2);
    for (const auto& [source, output] : std::vector<std::pair<Single, Single>>{{2, 25}, {3, 40}}) {
        Dialogs.AnswerModal(Pair(source, output));
        frame->AddNewItem();
    }

    Dialogs.AnswerMessage(mrOk);
    frame->VMT_ElkuldGomb()->click();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(SimPairs(), before);
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{"Error: The device refused the request: INVALID SELECTION!\r\nPoint 4 of the linearisation table "
                          "(VMT) was not taken; the device keeps the table it had."});
    EXPECT_EQ(list->item(2, TVMTList_Frame::colStatus)->text(), "Not written!");
    EXPECT_EQ(list->item(3, TVMTList_Frame::colStatus)->text(), "INVALID SELECTION!");
    EXPECT_TRUE(window->VMTItemSettingsChanged());
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// The table saved from the LN330's window names the unit of its source values by the HART code of the unit the
// window shows, right after the window opens and after the user chooses another unit, whatever the locale:
// metres are 45 (where the window's own unit once left 0 before a "Get"), centimetres 48.
TEST_F(VMTFrameE2ETest, ASavedTableNamesTheWindowsUnitByItsCode)
{
    WithSims([&] {
        LN->SetParameterValue(47, 1); // linearisation on
        LN->Linearisation().Pairs = {{1, 10}, {2, 20}};
    });
    THARTQelLN330PrgWForm* window = OpenLN330();
    ASSERT_NE(window, nullptr);
    QTemporaryDir dir;
    struct TStep
    {
        const char* Name;
        std::function<void()> Do;
        QString Unit;
        int Code;
    };
    const TStep steps[] = {
        {"as the window opens", [] {}, QStringLiteral("m"), 45},
        {"centimetres chosen",
         [&] {
             QComboBox* units = window->ApplicationFrm()->EngineeringUnits_ComboBox();
             ASSERT_EQ(units->currentText(), QStringLiteral("m"));
             QTest::keyClick(units, Qt::Key_Down);
             ASSERT_EQ(units->currentText(), QStringLiteral("cm"));
         },
         QStringLiteral("cm"), 48},
    };
    int n = 0;
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Do();
        const QString file = dir.filePath(QStringLiteral("table%1.lin").arg(++n));
        Dialogs.AnswerFile(file, 1);
        window->VMTOnOffFrm()->SaveToFileClick();
        // The window's line names the file saved.
        EXPECT_EQ(window->OutcomeLine()->text(),
                  QStringLiteral("The linearisation table was saved to the file \"%1\".").arg(file));
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(QFile::encodeName(file).constData()));
        const pugi::xml_node items = doc.child("VMT_Settings_File").child("VMT_Data");
        int pairs = 0;
        for (const pugi::xml_node item : items.children("Item")) {
            ++pairs;
            EXPECT_EQ(QString::fromUtf8(item.attribute("InputUnit").value()), step.Unit);
            EXPECT_EQ(item.attribute("InputUnitCode").as_int(-1), step.Code);
        }
        EXPECT_EQ(pairs, 2);
    }
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}

// The pair dialog of the LN330's table takes a source within the device's measuring range alone (0 to its maximum
// measuring distance, 15 m): 99999 typed is refused where it is typed, naming the range, and the dialog stays for the
// correction. A table whose sources do not rise is not sent, and the pair where it stops rising says so in its row.
TEST_F(VMTFrameE2ETest, APairsSourceStaysInTheDevicesRangeAndAPairThatDoesNotRiseSaysSo)
{
    WithSims([&] {
        LN->SetParameterValue(47, 1); // linearisation on
        LN->Linearisation().Pairs = {{1.0F, 10.0F}, {2.0F, 20.0F}};
    });
    THARTQelLN330PrgWForm* window = OpenLN330();
    ASSERT_NE(window, nullptr);
    TVMTOnOffWithRightPanel* frame = window->VMTOnOffFrm();
    QTableWidget* list = frame->VMT_TableListView();
    ASSERT_EQ(list->rowCount(), 2);

    bool refused = false;
    Dialogs.AnswerModal([&](TCustomForm* Form) {
        auto* dialog = static_cast<TVMTEditForm*>(Form);
        Dialogs.AnswerMessage(mrOk);
        TypeOver(dialog->SourceValueSpinEdit(), QStringLiteral("99999"));
        refused = Dialogs.MessageTexts().size() == 1
                  && Dialogs.MessageTexts().front().contains(QStringLiteral("Value must be between 0 and 15"));
        EXPECT_TRUE(refused) << Dialogs.MessageTexts().join('\n').toStdString();
        EXPECT_TRUE(dialog->isVisible());
        TypeOver(dialog->SourceValueSpinEdit(), QStringLiteral("3"));
        TypeOver(dialog->OutputValueSpinEdit(), QStringLiteral("30"));
        QTest::mouseClick(dialog->OkGomb(), Qt::LeftButton);
        return mrNone;
    });
    frame->MenuAction(QStringLiteral("AddNewVMTItem1"))->trigger();
    EXPECT_TRUE(refused);
    EXPECT_EQ(Outputs(list), "10.000 20.000 30.000");
    EXPECT_EQ(list->item(2, TVMTList_Frame::colInput)->text(), "3.000");

    // The third pair's source below the second's: Send refuses the table and the third row tells why.
    list->selectRow(2);
    Dialogs.AnswerModal(Pair(1.5F, 30.0F));
    frame->EditSelectedItem();
    Dialogs.Clear();
    Dialogs.AnswerMessage(mrOk);
    ClearCommandLogs();
    frame->VMT_ElkuldGomb()->click();
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_TRUE(Dialogs.MessageTexts().front().startsWith("The table values are not strictly monotone increasing!"));
    EXPECT_EQ(list->item(2, TVMTList_Frame::colStatus)->text(), "The source does not rise over the pair before");
    EXPECT_EQ(list->item(1, TVMTList_Frame::colStatus)->text(), "");
    const std::vector<Word> commands = CommandsOf(LN);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), Word(134)), 0);
    EXPECT_EQ(SimPairs(), (std::vector<std::pair<Single, Single>>{{1, 10}, {2, 20}}));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
}
