// The linearisation frame end to end: a simulated LN330's table is read into its programming window, edited
// and extended through the pair dialog, and written back; the simulated device then holds the edited pairs.
#include "NetworkE2ESupport.h"

#include "drivers/DevQelEchoMapFamily.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelGeneric.h"
#include "progwindows/HARTQelGenericPrgWindowForms.h"
#include "progwindows/QelGenericDeviceWindows.h"
#include "service/VMTContainer.h"
#include "service/ui/VMTEditForms.h"
#include "service/ui/VMT_frameU.h"
#include "sim/SimQelEchoMapDevices.h"
#include "support/ScriptedDialogs.h"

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
        Start();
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
        UnRegisterDevWindowFactory(QStringLiteral("QelGeneric_Device"));
        UnRegisterDevWindowFactory(QStringLiteral("QelY310_Device"));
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

    TSimLN330Device* LN = nullptr;
    THARTQelGenericPrgWForm* Window = nullptr;
    TScriptedDialogs Dialogs;
};

} // namespace

TEST_F(VMTFrameE2ETest, TheTableIsReadEditedInTheFrameAndWritten)
{
    WithSims([&] { LN->Linearisation().Pairs = {{1.0F, 10.0F}, {2.0F, 20.0F}}; });
    auto* device = dynamic_cast<TDev_HartGeneric*>(Net->GetDevice_(0));
    const TDevWindowFactory* factory = FindDevWindowFactory(QStringLiteral("QelGeneric_Device"));
    ASSERT_TRUE(device && factory && factory->CreateProgWindow);
    Window = dynamic_cast<THARTQelGenericPrgWForm*>(factory->CreateProgWindow(device));
    ASSERT_NE(Window, nullptr);
    Window->Show();
    ASSERT_TRUE(WaitIdle());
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
