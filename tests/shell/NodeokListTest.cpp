#include "shell/NodeokList.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTreeWidget>

namespace {
struct NodeokListFixture : ::testing::Test
{
    TOwnedPtr<TNodeokListForm> form{Create<TNodeokListForm>(nullptr, true)};
    std::vector<std::pair<Integer, bool>> nodeChecks;
    std::vector<std::tuple<Integer, Integer, bool>> deviceChecks;
    std::vector<Integer> deleted;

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
    EXPECT_EQ(DeviceItem(3, 0)->text(0), QStringLiteral("1 [LN330]"));
    // The number stays one above the index when the check changes, from either side.
    form->UpdateDeviceCheckedState(3, 0, true);
    EXPECT_EQ(DeviceItem(3, 0)->text(0), QStringLiteral("1 [LN330]"));
    DeviceItem(3, 0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(DeviceItem(3, 0)->text(0), QStringLiteral("1 [LN330]"));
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
    Root()->setCheckState(0, Qt::Checked);
    EXPECT_EQ(nodeChecks, (std::vector<std::pair<Integer, bool>>{{0, true}, {1, true}}));
    EXPECT_TRUE(form->FindNode(0)->node.Enabled_stat);

    nodeChecks.clear();
    NodeItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Root()->checkState(0), Qt::Checked); // one of two: the root stays
    NodeItem(1)->setCheckState(0, Qt::Unchecked);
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
    EXPECT_EQ(form->Items().size(), 6u);

    // From the menu, with the question answered no, then yes.
    bool answer = false;
    form->OnNodeItemDelete = [&](TObject*, Integer, bool& allow) { allow = answer; };
    form->Tree()->setCurrentItem(NodeItem(0));
    form->PopupMenuPopup();
    EXPECT_TRUE(form->DelNetworkAction()->isEnabled());
    EXPECT_TRUE(form->DelSelectedNetworkAction()->isEnabled());
    form->DelNetworkClick();
    EXPECT_NE(form->FindNode(0), nullptr);
    answer = true;
    form->Tree()->setCurrentItem(NodeItem(0));
    form->DelNetworkClick();
    EXPECT_EQ(form->FindNode(0), nullptr);
    EXPECT_EQ(form->FindDevice(0, 1), nullptr);
    EXPECT_EQ(deleted, std::vector<Integer>{0});
    EXPECT_EQ(form->NodesNum(), 1);
    // A rebuilt tree shows no orphaned devices.
    form->RebuildTree();
    ASSERT_EQ(Root()->childCount(), 1);
    EXPECT_EQ(Root()->child(0)->childCount(), 1);
    EXPECT_EQ(form->Items().size(), 3u);

    // Devices of a network.
    EXPECT_TRUE(form->DelDeviceByNode(1, 0));
    EXPECT_EQ(form->FindNode(1)->node.DeviceNum, 0);
    EXPECT_FALSE(form->DelDeviceByNode(1, 0));
    EXPECT_FALSE(form->DelAllDeviceByNode(5));

    // No network: only "Add network" stays.
    EXPECT_TRUE(form->DelNodeID(1));
    form->PopupMenuPopup();
    EXPECT_FALSE(form->DelNetworkAction()->isEnabled());
    EXPECT_FALSE(form->DelAllNetworkAction()->isEnabled());
    EXPECT_FALSE(form->DelSelectedNetworkAction()->isEnabled());
    EXPECT_EQ(form->Items().size(), 1u);
}

TEST_F(NodeokListFixture, DeleteAllAndSelected)
{
    for (Integer id = 0; id < 3; ++id)
        form->AddNode(id, QStringLiteral("P%1").arg(id), id != 1, 0, QString());
    int selectedComplete = 0;
    form->OnNodeSelectedItemDeleteComplete = [&](TObject*) { ++selectedComplete; };
    form->DelSelectedNetworkClick();
    EXPECT_EQ(deleted, (std::vector<Integer>{0, 2}));
    EXPECT_EQ(selectedComplete, 1);
    EXPECT_EQ(form->NodesNum(), 1);
    ASSERT_NE(form->FindNode(1), nullptr);

    int allComplete = 0;
    form->OnNodeAllItemDeletedComplete = [&](TObject*) { ++allComplete; };
    form->DelAllNetworkClick();
    EXPECT_EQ(deleted, (std::vector<Integer>{0, 2, 1}));
    EXPECT_EQ(allComplete, 1);
    EXPECT_EQ(form->NodesNum(), 0);
    EXPECT_EQ(Root()->childCount(), 0);
}
