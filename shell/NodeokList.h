// The "Network list" window: every network and the devices found on it as a tree under one root, with a
// check box on each entry (a network's check shows its node window, a device's check opens its measuring
// window). It holds no network logic: the main window tells it what exists, and it tells the main window
// what the user ticked, double-clicked or wants deleted.
//
// A second presentation, a report list with one row per network ("No.", "Port", "Device Num.", "Status";
// the row's check is the network's), follows the same model; only one of the two is visible at a time.
#pragma once

#include "platform/ui/Forms.h"

#include <vector>

class QAction;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// One network.
struct TNodeType
{
    QString NodeCaption;
    Integer ID = -1;
    QString ComportNev;
    bool Enabled_stat = false;
    QString status;
    Integer DeviceNum = 0;
    bool expanded = false;
};

// One device.
struct TDevType
{
    // The device's index in its network.
    Integer ID = -1;
    QString DevCaption;
    QString DeviceName;
    Integer NodeID = -1;
    Byte DevSAddress = 0;
    Word DevManufactID = 0;
    Word DevType_ID = 0;
    Cardinal DevID = 0;
    bool en_state = false;
    QString status;
    TDateTime TimeStamp = 0;
    bool expanded = false;
};

// One entry of the window's list, the model of both presentations.
struct TVirtualListForListAndTreeViewItem
{
    // Constants rather than an enum with an underlying type, which Qt's lupdate cannot follow.
    static constexpr Byte itRoot = 0, itNode = 1, itDevice = 2, itNone = 7;
    Byte item_type = itNone;
    QString item_caption_id;
    bool item_enabled = true;
    Word index = 0;
    TNodeType node;
    TDevType dev;
    bool torlendo_elem = false;
    // Position of a network's row in the report list.
    Integer item_index_lv = -1;
    QTreeWidgetItem* tv_item_id = nullptr;
    bool expanded = false;
};

using TNodeCheckedStateEvent = std::function<void(TObject* Sender, Integer NodeID, bool NewState)>;
using TNodeCheckedStateEnabledEvent =
    std::function<void(TObject* Sender, Integer NodeID, bool OldState, bool NewState, bool& Allow)>;
using TDeviceCheckedStateEvent = std::function<void(TObject* Sender, Integer NodeID, Integer DevIndex, bool NewState)>;
using TDeviceCheckedStateEnabledEvent =
    std::function<void(TObject* Sender, Integer NodeID, Integer DevIndex, bool OldState, bool NewState, bool& Allow)>;
using TNodeIDEvent = std::function<void(TObject* Sender, Integer NodeID)>;
using TNodeDeviceEvent = std::function<void(TObject* Sender, Integer NodeID, Integer DevIndex)>;
using TNodeAllowEvent = std::function<void(TObject* Sender, Integer NodeID, bool& Allow)>;
using TAllowEvent = std::function<void(TObject* Sender, bool& Allow)>;
using TNodeDeviceAllowEvent = std::function<void(TObject* Sender, Integer NodeID, Integer DevIndex, bool& Allow)>;

class TNodeokListForm : public TForm
{
    Q_OBJECT

public:
    TNodeokListForm(TComponent* AOwner, bool VisualModeTreeView, QWidget* Parent = nullptr);
    ~TNodeokListForm() override;

    // True: the tree is shown and the report list hidden; false the other way round.
    bool TreeViewModActive() const { return FListViewOrTreeViewMode; }
    void SetTreeViewModActive(bool Value);
    QString TreeViewRootName() const { return FTreeViewRootName; }
    void SetTreeViewRootName(const QString& Value);
    bool AddNetworkMenuEnabled() const;
    void SetAddNetworkMenuEnabled(bool Value);

    void AddNode(Integer Node_ID, const QString& ComportNev, bool EnNode, Integer DevNum, const QString& status_str);
    void AddNode(const TNodeType& one_node);
    bool DelNodeID(Integer ID);
    bool DelAllNode();
    void UpdateNodeID(Integer ID, const QString& ComportNev, bool EnNode, Integer DevNum, const QString& status_str);
    void UpdateNodeID(Integer ID, const TNodeType& one_node);
    void UpdateNodeStatusID(Integer ID, const QString& new_stat);
    void UpdateNodeEnabledStateID(Integer id, bool state);
    void UpdateNodePortNevID(Integer ID, const QString& new_pnev);
    void UpdateNodeDeviceNumID(Integer ID, Integer new_dev_num);

    void AddDeviceByNode(Integer Node_ID, Integer Dev_ID, const QString& DeviceName, bool enabled,
                         const QString& status_str, TDateTime TimeStamp);
    void AddDeviceByNode(const TDevType& new_dev, Integer Node_ID);
    bool DelDeviceByNode(Integer Node_ID, Integer Dev_ID);
    bool DelAllDeviceByNode(Integer Node_ID);
    void UpdateDeviceCheckedState(Integer Node_ID, Integer Dev_ID, bool new_ch_state);
    // When the device is listed and its name differs: stores the new name (the device's tag), rebuilds its
    // caption and refreshes its tree node.
    void UpdateDeviceName(Integer Node_ID, Integer Dev_ID, const QString& DeviceName);

    // The model: entry 0 is the root.
    const std::vector<TVirtualListForListAndTreeViewItem>& Items() const { return FVirtualItemsLista; }
    Integer NodesNum() const { return FNodesNum; }
    // The entry of a network or of a device, nullptr when not listed.
    const TVirtualListForListAndTreeViewItem* FindNode(Integer NodeID) const;
    const TVirtualListForListAndTreeViewItem* FindDevice(Integer NodeID, Integer DevIndex) const;

    QTreeWidget* Tree() const { return FTree; }
    // The report list: one top-level row per network.
    QTreeWidget* ListView() const { return FListView; }
    QMenu* PopupMenu() const { return FPopupMenu; }
    QAction* AddNetworkAction() const { return FAddNetwork; }
    QAction* DelNetworkAction() const { return FDelNetwork; }
    QAction* DelAllNetworkAction() const { return FDelAllNetwork; }
    QAction* DelSelectedNetworkAction() const { return FDelSelectedNetwork; }
    QAction* ShowAllNetworkAction() const { return FShowAllNetwork; }
    QAction* HideAllNetworkAction() const { return FHideAll; }
    // Sets the menu items' enabled states as when the menu opens.
    void PopupMenuPopup();
    // What the menu items do.
    void DelNetworkClick();
    void DelAllNetworkClick();
    void DelSelectedNetworkClick();
    // "Show all network" (true) and "Hide all" (false): the root of the tree, or every row of the report
    // list, checked or unchecked; every network whose check changes raises its own event.
    void SetAllNetworkChecked(bool Checked);
    // Rebuilds the tree from the model (as on show).
    void RebuildTree();
    // Rebuilds the report list from the model (as on show).
    void RebuildList();

    TNodeCheckedStateEvent OnChangeNodeCheckedState;
    TNodeCheckedStateEnabledEvent OnChangeNodeCheckedStateEnabled;
    TDeviceCheckedStateEvent OnChangeDeviceCheckedState;
    TDeviceCheckedStateEnabledEvent OnChacngeDeviceCheckedStateEnabled;
    TNodeIDEvent OnDBClickATNodeItem;
    TNodeDeviceEvent OnDBClickATDeviceItem;
    TNodeAllowEvent OnNodeItemDelete;
    TNodeIDEvent OnNodeItemDeletedComplete;
    TAllowEvent OnNodeAllItemDelete;
    TNotifyEvent OnNodeAllItemDeletedComplete;
    TAllowEvent OnNodeSelectedItemDelete;
    TNotifyEvent OnNodeSelectedItemDeleteComplete;
    TNodeDeviceAllowEvent OnDeviceItemDelete;
    TNodeDeviceEvent OnDeviceItemDeleteComplete;
    TNotifyEvent OnAddNetwork;
    TNotifyEvent OnFormClose;

    void Retranslate() override;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    TVirtualListForListAndTreeViewItem* NodeEntry(Integer NodeID);
    TVirtualListForListAndTreeViewItem* DeviceEntry(Integer NodeID, Integer DevIndex);
    TVirtualListForListAndTreeViewItem* EntryOfTreeItem(QTreeWidgetItem* Item);
    TVirtualListForListAndTreeViewItem* EntryOfRow(QTreeWidgetItem* Row);
    // The selected network of the visible presentation, nullptr when none.
    TVirtualListForListAndTreeViewItem* SelectedNode();
    TVirtualListForListAndTreeViewItem& NewEntry(Byte Type);
    static QString NodeCaption(Integer ID, const QString& Port);
    static QString DeviceCaption(Integer Index, const QString& Name);
    QTreeWidgetItem* MakeTreeItem(QTreeWidgetItem* Parent, const QString& Caption, bool Checked, bool Expanded);
    void RefreshNodeTreeItem(TVirtualListForListAndTreeViewItem& Entry);
    static QString RowNumberText(const QString& NodeCaption);
    QTreeWidgetItem* RowOf(const TVirtualListForListAndTreeViewItem& Entry) const;
    void AddNodeRow(TVirtualListForListAndTreeViewItem& Entry);
    void RefreshNodeRow(const TVirtualListForListAndTreeViewItem& Entry);
    // Takes the rows of the entries marked for removal away and renumbers the others' positions.
    void RemoveMarkedRows();
    // A network's check changed by the user, in either presentation.
    void NodeCheckChanged(TVirtualListForListAndTreeViewItem& Entry, bool State);
    void RowChanged(QTreeWidgetItem* Row);
    void RowDoubleClicked(QTreeWidgetItem* Row);
    void ItemChanged(QTreeWidgetItem* Item);
    void ItemDoubleClicked(QTreeWidgetItem* Item);
    void ItemExpansion(QTreeWidgetItem* Item, bool Expanded);
    void CountNodes();
    void UpdateRootCheck();
    // Marks a network and its devices, takes their tree nodes away.
    void MarkNodeForRemoval(TVirtualListForListAndTreeViewItem& Node);
    void Purge();

    TTranslatedTexts FTexts{"TNodeokListForm"};
    QString FTreeViewRootName;
    bool FListViewOrTreeViewMode = true;
    std::vector<TVirtualListForListAndTreeViewItem> FVirtualItemsLista;
    Integer FNodesNum = 0;
    Integer Level1_ItemNum = 0;
    Integer Level1_ChItemNum = 0;
    Integer Level1_NoChItemNum = 0;
    bool FKulsoParancsJott = false;
    Word FIndexCounter = 0;
    // Set while the code itself changes the tree, so that no check or expansion event is raised.
    int FTreeUpdating = 0;

    QTreeWidget* FTree = nullptr;
    QTreeWidget* FListView = nullptr;
    QMenu* FPopupMenu = nullptr;
    QAction* FAddNetwork = nullptr;
    QAction* FDelNetwork = nullptr;
    QAction* FDelAllNetwork = nullptr;
    QAction* FDelSelectedNetwork = nullptr;
    QAction* FShowAllNetwork = nullptr;
    QAction* FHideAll = nullptr;
};
