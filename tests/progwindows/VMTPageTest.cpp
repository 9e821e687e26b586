// The linearisation page of the maker's programming window: the frame follows the table and edits its pairs,
// Get and Send prepare the table as the device exchange needs it, the check's warnings, and the table's step
// of a write, where Cancel stops the whole write with nothing left behind for a later command.
#include "progwindows/HARTQelGenericPrgWindowForms.h"

#include "drivers/DevQelGeneric.h"
#include "drivers/HARTQelGeneric.h"
#include "hart/BaseHARTNetwork.h"
#include "service/VMTContainer.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_frameU.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>

namespace {

class TVMTTestNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice&, Integer DevID) override
    {
        return Create<TDev_HartQelGeneric>(this, MyID(), DevID);
    }
};

class VMTPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Net = CreateOwned<TVMTTestNetwork>(nullptr, 1);
        TOwnedPtr<THART_Generic> found = CreateOwned<THART_Generic>(nullptr);
        TDevice device;
        device.DevHARTType = 5;
        device.DevID = 0x00ABCD;
        device.DevFactID = 151;
        device.DevTypeID = 3;
        found->SetDeviceIDData(device);
        ASSERT_EQ(Net->AddDetectedDevice(found.get()), 0);
        Driver = dynamic_cast<THART_QelGeneric*>(Net->GetDevice(0));
        ASSERT_NE(Driver, nullptr);
        auto* object = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0));
        Window = Create<THARTQelGenericPrgWForm>(Driver, object->DeviceParameterHolder());
        Table = Driver->VMT_Table();
        Frame = Window->VMT_Frm();
    }
    void TearDown() override
    {
        Free(Window);
        Net.reset();
    }

    void Fill(std::initializer_list<std::pair<Single, Single>> Pairs)
    {
        Table->DelAllItems();
        for (const auto& [in, out] : Pairs)
            Table->AddNewItem(in, out, QString());
    }

    TOwnedPtr<TVMTTestNetwork> Net;
    THART_QelGeneric* Driver = nullptr;
    THARTQelGenericPrgWForm* Window = nullptr;
    TVMTHolder* Table = nullptr;
    TVMT_Frame* Frame = nullptr;
};

} // namespace

TEST_F(VMTPageTest, TheFrameShowsAndEditsThePairs)
{
    Fill({{1.0F, 10.0F}, {2.5F, 30.0F}});
    QTableWidget* list = Frame->VMT_TableListView();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(1, TVMTList_Frame::colNo)->text(), "02");
    EXPECT_EQ(list->item(1, TVMTList_Frame::colInput)->text(), "2.500");
    EXPECT_EQ(list->item(1, TVMTList_Frame::colOutput)->text(), "30.000");
    // The window binds no deletion of the device's table, so the frame does not offer it.
    EXPECT_FALSE(Frame->VMT_DelAllGomb()->isEnabled());

    // An edit through the pair dialog reaches the pair and marks the window changed; Cancel changes nothing.
    EXPECT_FALSE(Window->VMTItemSettingsChanged());
    TScriptedDialogs dialogs;
    dialogs.AnswerModal(mrCancel);
    list->selectRow(0);
    Frame->EditSelectedItem();
    EXPECT_EQ(Table->GetItem(0)->OutputValue(), 10.0F);
    EXPECT_FALSE(Window->VMTItemSettingsChanged());
    dialogs.AnswerModal([](TCustomForm* Form) {
        static_cast<TVMTEditForm*>(Form)->SetOutputValue(12.5F);
        return mrOk;
    });
    Frame->EditSelectedItem();
    EXPECT_EQ(Table->GetItem(0)->OutputValue(), 12.5F);
    EXPECT_TRUE(Window->VMTItemSettingsChanged());
    EXPECT_TRUE(Window->IsSettingsChanged());
    EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();

    // Get drops the unsent edit only when the user says so, then marks every pair not valid before the read;
    // Send drops the empty pairs and numbers the rows, while the pairs keep their numbers.
    int gets = 0;
    int sends = 0;
    Frame->OnVMTGetButton = [&](TObject*) { ++gets; };
    Frame->OnVMTSendButton = [&](TObject*) { ++sends; };
    dialogs.AnswerMessage(mrNo);
    Frame->VMT_LekerGombClick();
    EXPECT_EQ(gets, 0);
    EXPECT_TRUE(Table->GetItem(0)->ValueOkValid());
    dialogs.AnswerMessage(mrYes);
    Frame->VMT_LekerGombClick();
    EXPECT_EQ(gets, 1);
    EXPECT_FALSE(Table->GetItem(0)->ValueOkValid());
    EXPECT_FALSE(Table->GetItem(1)->ValueOkValid());
    EXPECT_EQ(dialogs.MessageTexts().size(), 2);
    Fill({{1.0F, 10.0F}, {2.0F, 20.0F}});
    Table->GetItem(0)->SetValueOkValid(false);
    Frame->VMT_ElkuldGombClick();
    EXPECT_EQ(sends, 1);
    ASSERT_EQ(Table->GetTableSize(), 1);
    EXPECT_EQ(Table->GetItem(0)->NoIndex(), 2);
    EXPECT_EQ(list->item(0, TVMTList_Frame::colNo)->text(), "01");

    // Del All empties the pairs (the window has nothing to refuse it with).
    Frame->VMT_DelAllGombClick();
    ASSERT_EQ(Table->GetTableSize(), 1);
    EXPECT_FALSE(Table->GetItem(0)->ValueOkValid());
    EXPECT_TRUE(list->item(0, TVMTList_Frame::colInput)->text().isEmpty());
    EXPECT_FALSE(Frame->VMT_ElkuldGomb()->isEnabled());
}

TEST_F(VMTPageTest, TheCheckWarnsWithTheFailingRow)
{
    struct TCase
    {
        const char* Name;
        std::vector<std::pair<Single, Single>> Pairs;
        bool Passes;
        QString Warning;
    };
    const TCase cases[] = {
        {"rising pairs", {{1, 10}, {2, 20}}, true, QString()},
        {"no pair: refused without a word", {}, false, QString()},
        {"a single pair of zeros",
         {{0, 0}},
         false,
         "The table contains values of only 0.0 items! \r\n Please check the values"},
        {"inputs fall in row 2",
         {{2, 10}, {1, 20}},
         false,
         "The table values are not strictly monotone increasing! [2/1] \r\nPlease check your values!"},
        {"outputs fall in row 3",
         {{1, 10}, {2, 20}, {3, 15}},
         false,
         "The table values are not strictly monotone increasing! [3/2] \r\nPlease check your values!"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Table->DelAllItems();
        for (const auto& [in, out] : c.Pairs)
            Table->AddNewItem(in, out, QString());
        TScriptedDialogs dialogs;
        if (!c.Warning.isEmpty())
            dialogs.AnswerMessage(mrOk);
        EXPECT_EQ(Window->CheckVMTTableAndReport(), c.Passes);
        EXPECT_EQ(dialogs.MessageTexts(), c.Warning.isEmpty() ? QStringList() : QStringList{c.Warning});
    }
}

TEST_F(VMTPageTest, TheTablesStepOfAWrite)
{
    const QString asked = "The VMT table has been modified, downloads the new values?";
    struct TCase
    {
        const char* Name;
        std::vector<std::pair<Single, Single>> Pairs;
        std::vector<TModalResult> Answers;
        bool Result;
        bool TableInBatch;
        bool StillMarked;
    };
    const TCase cases[] = {
        {"Yes writes the table", {{1, 10}, {2, 20}}, {mrYes}, true, true, true},
        // Left out of the write and kept as an edit not sent; with nothing else to write, the write does not start.
        {"No leaves it out, unsent", {{1, 10}, {2, 20}}, {mrNo}, false, false, true},
        {"Cancel stops the whole write", {{1, 10}, {2, 20}}, {mrCancel}, false, false, true},
        {"an emptied table is dropped silently", {}, {}, true, false, false},
        {"a faulty table: Ignore goes on without it", {{2, 10}, {1, 20}}, {mrIgnore}, true, false, false},
        {"a faulty table: OK refuses the write", {{2, 10}, {1, 20}}, {mrOk}, false, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Table->DelAllItems();
        for (const auto& [in, out] : c.Pairs)
            Table->AddNewItem(in, out, QString());
        // The user edits the table on the page.
        Frame->OnVMTItemChange(Frame);
        ASSERT_TRUE(Window->VMTItemSettingsChanged());
        TScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrYes); // the write's own confirmation
        for (TModalResult answer : c.Answers)
            dialogs.AnswerMessage(answer);
        EXPECT_EQ(Window->PrepareWrite(), c.Result);
        EXPECT_EQ(Driver->IsBatchListEmpty(), !c.TableInBatch);
        EXPECT_EQ(Window->VMTItemSettingsChanged(), c.StillMarked);
        EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join('\n').toStdString();
        if (!c.Pairs.empty() && c.Pairs.front().first < c.Pairs.back().first) {
            EXPECT_EQ(dialogs.MessageTexts().value(1), asked);
        }
        Window->ClearSettingsChanged();
        Driver->ClearBatchList();
    }
}
