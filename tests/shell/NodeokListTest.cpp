/*
 * Drives the window that lists networks and their devices, as a tree under one root and as a flat
 * report list, both fed from one model. The tests change that model through the window's methods
 * or by ticking items as a user would, then compare tree, list and model. A fixture collects the
 * events raised, because the rule under test is that a tick on an item reports itself while an
 * update made by the program stays silent. Networks are found by id, not by position, since
 * positions shift when one is removed.
 */
#include "shell/NodeokList.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTreeWidget>

namespace {
struct NodeokListFixture : ::testing::Test
{
    // The second argument chooses the presentation at creation: true starts with the tree, false
    // with the report list.
    TOwnedPtr<TNodeokListForm> form{Create<TNodeokListForm>(nullptr, true)};
    std::vector<std::pair<Integer, bool>> nodeChecks;
    std::vector<std::tuple<Integer, Integer, bool>> deviceChecks;
    std::vector<Integer> deleted;

    // The handlers append to the vectors in the order of arrival, so the tests can check number
    // and order of events. A test that looks at one step alone clears the vector first.
    NodeokListFixture()
    {
        form->OnChangeNodeCheckedState = [this](TObject*, Integer id, bool state) {
            nodeChecks.emplace_back(id, state);
        };
        form->OnChangeDeviceCheckedState = [this](TObject*, Integer node, Integer dev, bool state) {
            deviceChecks.emplace_back(node, dev, state);
        };
        form->OnNodeItemDeletedComplete = [this](TObject*, Integer id) { deleted.push_back(id); };
    }

    QTreeWidgetItem* Root() const { return form->Tree()->topLevelItem(0); }
    // FindNode gives null for an id that is not listed, so this helper and DeviceItem may be used
    // only for entries known to exist. The item is looked up anew on each call, so no stale
    // pointer is kept.
    QTreeWidgetItem* NodeItem(Integer id) const { return form->FindNode(id)->tv_item_id; }
    QTreeWidgetItem* DeviceItem(Integer node, Integer dev) const { return form->FindDevice(node, dev)->tv_item_id; }
};
} // namespace

TEST_F(NodeokListFixture, CaptionsOfNetworksAndDevices)
{
    EXPECT_EQ(Root()->text(0), QStringLiteral("HOST PC"));
    form->AddNode(3, QStringLiteral("ttyUSB0"), false, 0, QString());
    EXPECT_EQ(NodeItem(3)->text(0), QStringLiteral("Network 03 [ttyUSB0]"));
    form->AddDeviceByNode(3, 0, QStringLiteral("LN330"), false, QString(), 0);
    // Devices are addressed by an index from 0 but shown from 1, so index 0 reads "1 [LN330]".
    EXPECT_EQ(DeviceItem(3, 0)->text(0), QStringLiteral("1 [LN330]"));
    // The number stays one above the index when the check changes, from either side.
    form->UpdateDeviceCheckedState(3, 0, true);
    EXPECT_EQ(DeviceItem(3, 0)->text(0), QStringLiteral("1 [LN330]"));
    DeviceItem(3, 0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(DeviceItem(3, 0)->text(0), QStringLiteral("1 [LN330]"));
    // Two changes were made but one event arrived: UpdateDeviceCheckedState is silent, and the
    // tick on the item reports itself.
    ASSERT_EQ(deviceChecks.size(), 1u);
    EXPECT_EQ(deviceChecks[0], std::make_tuple(3, 0, false));
    // A device of a network that is not listed is not added.
    form->AddDeviceByNode(9, 0, QStringLiteral("X"), false, QString(), 0);
    EXPECT_EQ(form->FindDevice(9, 0), nullptr);
    form->UpdateNodePortNevID(3, QStringLiteral("/tmp/pty1"));
    EXPECT_EQ(NodeItem(3)->text(0), QStringLiteral("Network 03 [/tmp/pty1]"));
}

TEST_F(NodeokListFixture, RootCheckFollowsTheNetworks)
{
    form->AddNode(0, QStringLiteral("A"), false, 0, QString());
    form->AddNode(1, QStringLiteral("B"), false, 0, QString());
    // One tick on the root passes down to both networks, and each raises its own event in list
    // order.
    Root()->setCheckState(0, Qt::Checked);
    EXPECT_EQ(nodeChecks, (std::vector<std::pair<Integer, bool>>{{0, true}, {1, true}}));
    EXPECT_TRUE(form->FindNode(0)->node.Enabled_stat);

    nodeChecks.clear();
    NodeItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Root()->checkState(0), Qt::Checked); // one of two: the root stays
    NodeItem(1)->setCheckState(0, Qt::Unchecked);
    // The root loses its tick when the last ticked network does. The check after this one shows
    // that the root's own change sends no further events down.
    EXPECT_EQ(Root()->checkState(0), Qt::Unchecked);
    EXPECT_EQ(nodeChecks, (std::vector<std::pair<Integer, bool>>{{0, false}, {1, false}}));

    // Set by the main window: no event.
    nodeChecks.clear();
    form->UpdateNodeEnabledStateID(1, true);
    EXPECT_EQ(NodeItem(1)->checkState(0), Qt::Checked);
    EXPECT_TRUE(nodeChecks.empty());
}

TEST_F(NodeokListFixture, DeletingNetworks)
{
    form->AddNode(0, QStringLiteral("A"), true, 2, QString());
    form->AddNode(1, QStringLiteral("B"), false, 1, QString());
    form->AddDeviceByNode(0, 0, QStringLiteral("d0"), false, QString(), 0);
    form->AddDeviceByNode(0, 1, QStringLiteral("d1"), false, QString(), 0);
    form->AddDeviceByNode(1, 0, QStringLiteral("e0"), false, QString(), 0);

    EXPECT_FALSE(form->DelNodeID(7));
    EXPECT_EQ(form->NodesNum(), 2);
    // Six items: the root, two networks and three devices. The refused deletion of id 7 has
    // changed nothing.
    EXPECT_EQ(form->Items().size(), 6u);

    // From the menu, with the question answered no, then yes.
    bool answer = false;
    // The handler decides through its reference parameter; false keeps the network. The test flips
    // the captured variable between the two attempts.
    form->OnNodeItemDelete = [&](TObject*, Integer, bool& allow) { allow = answer; };
    form->Tree()->setCurrentItem(NodeItem(0));
    // Brings the actions' enabled states up to date with the selection and the ticks, without a
    // menu being opened.
    form->PopupMenuPopup();
    EXPECT_TRUE(form->DelNetworkAction()->isEnabled());
    // Here "selected" means ticked: network 0 was added with its tick set.
    EXPECT_TRUE(form->DelSelectedNetworkAction()->isEnabled());
    form->DelNetworkClick();
    EXPECT_NE(form->FindNode(0), nullptr);
    answer = true;
    form->Tree()->setCurrentItem(NodeItem(0));
    form->DelNetworkClick();
    EXPECT_EQ(form->FindNode(0), nullptr);
    // The devices go with their network, so none is left pointing to an id that no longer exists.
    EXPECT_EQ(form->FindDevice(0, 1), nullptr);
    // One entry only: the attempt that was answered no did not report a deletion.
    EXPECT_EQ(deleted, std::vector<Integer>{0});
    EXPECT_EQ(form->NodesNum(), 1);
    // A rebuilt tree shows no orphaned devices.
    form->RebuildTree();
    ASSERT_EQ(Root()->childCount(), 1);
    EXPECT_EQ(Root()->child(0)->childCount(), 1);
    // The root, network 1 and its one device remain.
    EXPECT_EQ(form->Items().size(), 3u);

    // Devices of a network.
    EXPECT_TRUE(form->DelDeviceByNode(1, 0));
    // Network 1 was added with a device count of 1, and removing the device lowers it to 0. A
    // second removal of the same device returns false.
    EXPECT_EQ(form->FindNode(1)->node.DeviceNum, 0);
    EXPECT_FALSE(form->DelDeviceByNode(1, 0));
    EXPECT_FALSE(form->DelAllDeviceByNode(5));

    // No network: only "Add network" stays.
    EXPECT_TRUE(form->DelNodeID(1));
    form->PopupMenuPopup();
    EXPECT_FALSE(form->DelNetworkAction()->isEnabled());
    EXPECT_FALSE(form->DelAllNetworkAction()->isEnabled());
    EXPECT_FALSE(form->DelSelectedNetworkAction()->isEnabled());
    // The root stays in the model even when no network is left.
    EXPECT_EQ(form->Items().size(), 1u);
}

TEST_F(NodeokListFixture, DeleteAllAndSelected)
{
    for (Integer id = 0; id < 3; ++id)
        form->AddNode(id, QStringLiteral("P%1").arg(id), id != 1, 0, QString());
    int selectedComplete = 0;
    form->OnNodeSelectedItemDeleteComplete = [&](TObject*) { ++selectedComplete; };
    form->DelSelectedNetworkClick();
    // Ids 0 and 2 were added ticked, so they go and 1 stays.
    EXPECT_EQ(deleted, (std::vector<Integer>{0, 2}));
    // The completion event comes once for the whole batch, while the per-network event came twice.
    EXPECT_EQ(selectedComplete, 1);
    EXPECT_EQ(form->NodesNum(), 1);
    ASSERT_NE(form->FindNode(1), nullptr);

    int allComplete = 0;
    form->OnNodeAllItemDeletedComplete = [&](TObject*) { ++allComplete; };
    form->DelAllNetworkClick();
    // The vector was not cleared, so the earlier 0 and 2 are still in front and this step adds
    // just 1.
    EXPECT_EQ(deleted, (std::vector<Integer>{0, 2, 1}));
    EXPECT_EQ(allComplete, 1);
    EXPECT_EQ(form->NodesNum(), 0);
    EXPECT_EQ(Root()->childCount(), 0);
}

namespace {
// Collects all columns of a row, so that one comparison covers the whole row.
QStringList RowTexts(QTreeWidgetItem* Row)
{
    QStringList texts;
    for (int c = 0; c < Row->columnCount(); ++c)
        texts << Row->text(c);
    return texts;
}
} // namespace

TEST(NodeokListReport, CreatedInReportModeShowsTheListAndSwitchesBack)
{
    auto form = CreateOwned<TNodeokListForm>(nullptr, false);
    // isVisible() is true only for a widget whose window is shown, so the form must be shown
    // before the two presentations can be told apart.
    form->show();
    EXPECT_FALSE(form->TreeViewModActive());
    EXPECT_TRUE(form->ListView()->isVisible());
    EXPECT_FALSE(form->Tree()->isVisible());
    const QStringList header{"No.", "Port", "Device Num.", "Status"};
    for (int c = 0; c < header.size(); ++c)
        EXPECT_EQ(form->ListView()->headerItem()->text(c), header[c]);
    form->SetTreeViewModActive(true);
    EXPECT_TRUE(form->Tree()->isVisible());
    EXPECT_FALSE(form->ListView()->isVisible());
}

TEST_F(NodeokListFixture, ReportRowsFollowTheNetworks)
{
    form->SetTreeViewModActive(false);
    form->AddNode(3, QStringLiteral("ttyUSB0"), true, 2, QStringLiteral("Idle"));
    form->AddNode(10, QStringLiteral("COM5"), false, 0, QString());
    form->AddNode(11, QStringLiteral("COM6"), false, 0, QString());
    form->AddDeviceByNode(3, 0, QStringLiteral("d0"), false, QString(), 0);
    form->AddDeviceByNode(3, 1, QStringLiteral("d1"), false, QString(), 0);
    QTreeWidget* list = form->ListView();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // The count column shows the number passed to AddNode. Adding the two devices has not raised
    // it to 4.
    EXPECT_EQ(RowTexts(list->topLevelItem(0)), (QStringList{"Network 03", "ttyUSB0", "2", "Idle"}));
    EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(list->topLevelItem(1)->checkState(0), Qt::Unchecked);
    // item_index_lv is the row's position counted from 0, so network 10 stands at 1.
    EXPECT_EQ(form->FindNode(10)->item_index_lv, 1);

    // Every change the main window reports reaches the row, without check events.
    form->UpdateNodeStatusID(10, QStringLiteral("Polling"));
    form->UpdateNodeDeviceNumID(10, 4);
    form->UpdateNodePortNevID(10, QStringLiteral("/tmp/pty7"));
    form->UpdateNodeEnabledStateID(10, true);
    EXPECT_EQ(RowTexts(list->topLevelItem(1)), (QStringList{"Network 10", "/tmp/pty7", "4", "Polling"}));
    EXPECT_EQ(list->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_TRUE(nodeChecks.empty());
    // Sets port, tick, device count and status in one call; the id only selects the network.
    form->UpdateNodeID(11, QStringLiteral("COM9"), true, 1, QStringLiteral("Scan"));
    EXPECT_EQ(RowTexts(list->topLevelItem(2)), (QStringList{"Network 11", "COM9", "1", "Scan"}));

    EXPECT_TRUE(form->DelDeviceByNode(3, 0));
    EXPECT_EQ(list->topLevelItem(0)->text(2), "1");
    // Succeeds although no device was added to network 10, and takes the reported count from 4 to
    // 0.
    EXPECT_TRUE(form->DelAllDeviceByNode(10));
    EXPECT_EQ(list->topLevelItem(1)->text(2), "0");

    // Removing a network takes its row away and closes up the positions of the rows after it.
    EXPECT_TRUE(form->DelNodeID(3));
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Network 10");
    // With row 0 gone, networks 10 and 11 move from positions 1 and 2 to 0 and 1. Were the stored
    // position left at 2, the status update below would miss its row.
    EXPECT_EQ(form->FindNode(10)->item_index_lv, 0);
    EXPECT_EQ(form->FindNode(11)->item_index_lv, 1);
    form->UpdateNodeStatusID(11, QStringLiteral("Moved"));
    EXPECT_EQ(list->topLevelItem(1)->text(3), "Moved");

    // Showing rebuilds both presentations from the model.
    form->show();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(RowTexts(list->topLevelItem(1)), (QStringList{"Network 11", "COM9", "1", "Moved"}));
    // Emptying the model empties the report list too.
    EXPECT_TRUE(form->DelAllNode());
    EXPECT_EQ(list->topLevelItemCount(), 0);
}

TEST_F(NodeokListFixture, ReportRowChecksAndDoubleClicks)
{
    form->SetTreeViewModActive(false);
    form->AddNode(0, QStringLiteral("A"), false, 0, QString());
    form->AddNode(1, QStringLiteral("B"), false, 0, QString());
    QTreeWidget* list = form->ListView();
    list->topLevelItem(0)->setCheckState(0, Qt::Checked);
    list->topLevelItem(1)->setCheckState(0, Qt::Checked);
    // A tick in the report list raises the same event as one in the tree, and once only, although
    // the tree item is changed along with it.
    EXPECT_EQ(nodeChecks, (std::vector<std::pair<Integer, bool>>{{0, true}, {1, true}}));
    // The model and the tree follow the rows: all checked checks the root.
    EXPECT_TRUE(form->FindNode(1)->node.Enabled_stat);
    EXPECT_EQ(NodeItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(Root()->checkState(0), Qt::Checked);
    // A tree check reaches the row.
    NodeItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Unchecked);

    std::vector<Integer> opened;
    form->OnDBClickATNodeItem = [&](TObject*, Integer id) { opened.push_back(id); };
    // The signal is emitted for column 2, so a double click beside the first column must open the
    // network as well.
    emit list->itemDoubleClicked(list->topLevelItem(1), 2);
    EXPECT_EQ(opened, std::vector<Integer>{1});
}

TEST_F(NodeokListFixture, ReportMenuDeletesTheSelectedRow)
{
    form->SetTreeViewModActive(false);
    for (Integer id = 0; id < 3; ++id)
        form->AddNode(id, QStringLiteral("P%1").arg(id), false, 1, QString());
    form->AddDeviceByNode(1, 0, QStringLiteral("d"), false, QString(), 0);
    QTreeWidget* list = form->ListView();
    form->PopupMenuPopup();
    // With neither a current row nor a ticked network, both delete actions must be off.
    EXPECT_FALSE(form->DelNetworkAction()->isEnabled()) << "no row selected";
    EXPECT_FALSE(form->DelSelectedNetworkAction()->isEnabled()) << "no network checked";
    // A tree selection does not count in report mode.
    form->Tree()->setCurrentItem(NodeItem(0));
    form->PopupMenuPopup();
    EXPECT_FALSE(form->DelNetworkAction()->isEnabled());

    list->setCurrentItem(list->topLevelItem(1));
    form->PopupMenuPopup();
    EXPECT_TRUE(form->DelNetworkAction()->isEnabled());
    form->DelNetworkClick();
    EXPECT_EQ(deleted, std::vector<Integer>{1});
    // Deleting through the report list also takes the network's devices out of the model.
    EXPECT_EQ(form->FindDevice(1, 0), nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // Network 2 has moved up into the freed row, and its stored position has to follow.
    EXPECT_EQ(list->topLevelItem(1)->text(0), "Network 02");
    EXPECT_EQ(form->FindNode(2)->item_index_lv, 1);
    // The tree lost the network as well.
    EXPECT_EQ(Root()->childCount(), 2);
}

TEST_F(NodeokListFixture, ShowAllAndHideAllInBothPresentations)
{
    for (const bool tree : {true, false}) {
        SCOPED_TRACE(tree ? "tree" : "report list");
        // Both passes use the same form and the same ids, so the networks of the first pass must
        // go before they are added again. The events are cleared after that, so nothing from the
        // clean-up counts.
        form->DelAllNode();
        nodeChecks.clear();
        form->SetTreeViewModActive(tree);
        form->AddNode(0, QStringLiteral("A"), true, 0, QString());
        form->AddNode(1, QStringLiteral("B"), false, 0, QString());
        // Only the network whose check changes raises its event.
        form->ShowAllNetworkAction()->trigger();
        EXPECT_EQ(nodeChecks, (std::vector<std::pair<Integer, bool>>{{1, true}}));
        // The report row is updated in both passes, including the one in which the tree is active.
        EXPECT_EQ(form->ListView()->topLevelItem(1)->checkState(0), Qt::Checked);
        EXPECT_EQ(Root()->checkState(0), Qt::Checked);
        nodeChecks.clear();
        form->HideAllNetworkAction()->trigger();
        // Both networks were ticked by the step before, so this time both change and both report.
        EXPECT_EQ(nodeChecks, (std::vector<std::pair<Integer, bool>>{{0, false}, {1, false}}));
        EXPECT_EQ(Root()->checkState(0), Qt::Unchecked);
        EXPECT_FALSE(form->FindNode(0)->node.Enabled_stat);
    }
}
