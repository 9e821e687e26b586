/*
 * Shows networks and their devices in two parallel views, a checkable tree under one root and a
 * flat table of networks, and lets the user tick, open and delete them. The entries in
 * FVirtualItemsLista are the data, and tree items and rows only picture them. Calls from outside
 * change an entry and then refresh its widgets; user actions arrive as Qt signals, are mapped back
 * to the entry and go on to the owner through the On... handlers. While FTreeUpdating is above
 * zero the change handlers return at once, so the code can alter widgets without mistaking that
 * for a click. Deletion marks entries through torlendo_elem, and Purge erases them afterwards. The
 * root entry stays first in the list from the constructor on.
 */
#include "shell/NodeokList.h"

#include "platform/SysUtils.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Holds the serial index of the entry behind a tree item or a table row. The serial does not
// change when other entries are erased, unlike a position in the list.
constexpr int EntryIndexRole = Qt::UserRole + 1;
// Columns of the report list.
enum { colNo, colPort, colDeviceNum, colStatus, colCount };
} // namespace

// Both views are built whatever the mode is, and VisualModeTreeView decides only which one is
// visible. The root entry is made last, once the widgets that RebuildTree fills exist.
TNodeokListForm::TNodeokListForm(TComponent* AOwner, bool VisualModeTreeView, QWidget* Parent)
    : TForm(AOwner, Parent), FListViewOrTreeViewMode(VisualModeTreeView)
{
    // QT_TR_NOOP marks the text for translation but leaves it in the source language, so FTexts
    // receives the key and not a text fixed in the language of the moment.
    FTexts.Set(this, &TNodeokListForm::SetCaption, QT_TR_NOOP("Network list"));
    FTreeViewRootName = tr("HOST PC");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FTree = new QTreeWidget(this);
    FTree->setHeaderHidden(true);
    FTree->setColumnCount(1);
    // A network's name carries its port, which may be a long path: the column is as wide as its longest name
    // and the tree scrolls sideways, so that no name is cut.
    FTree->header()->setStretchLastSection(false);
    // ResizeToContents takes effect here only because the last section no longer stretches; with a
    // single column, stretching would tie its width to the viewport.
    FTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    FTree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The selection stays visible while another window has the focus.
    FTree->setStyleSheet(QStringLiteral("QTreeWidget::item:selected:!active { background: palette(highlight); "
                                        "color: palette(highlighted-text); }"));
    layout->addWidget(FTree);

    FListView = new QTreeWidget(this);
    FListView->setObjectName(QStringLiteral("NodesListView"));
    FListView->setColumnCount(colCount);
    FTexts.SetList(FListView, "header",
                   {QT_TR_NOOP("No."), QT_TR_NOOP("Port"), QT_TR_NOOP("Device Num."), QT_TR_NOOP("Status")},
                   [this](const QStringList& Texts) { FListView->setHeaderLabels(Texts); });
    FListView->setRootIsDecorated(false);
    FListView->setItemsExpandable(false);
    FListView->setUniformRowHeights(true);
    FListView->setContextMenuPolicy(Qt::CustomContextMenu);
    FListView->header()->setStretchLastSection(true);
    FListView->header()->setSectionResizeMode(colNo, QHeaderView::ResizeToContents);
    FListView->header()->setSectionResizeMode(colPort, QHeaderView::ResizeToContents);
    FListView->header()->setSectionResizeMode(colDeviceNum, QHeaderView::ResizeToContents);
    // The sheet's selector names QTreeWidget, and the table is one too, so it fits both views.
    FListView->setStyleSheet(FTree->styleSheet());
    layout->addWidget(FListView);
    FTree->setVisible(FListViewOrTreeViewMode);
    FListView->setVisible(!FListViewOrTreeViewMode);

    FPopupMenu = new QMenu(this);
    FAddNetwork = FPopupMenu->addAction(QString());
    FTexts.Set(FAddNetwork, &QAction::setText, QT_TR_NOOP("Add network"));
    FDelNetwork = FPopupMenu->addAction(QString());
    FTexts.Set(FDelNetwork, &QAction::setText, QT_TR_NOOP("Del network"));
    FDelAllNetwork = FPopupMenu->addAction(QString());
    FTexts.Set(FDelAllNetwork, &QAction::setText, QT_TR_NOOP("Del all network"));
    FDelSelectedNetwork = FPopupMenu->addAction(QString());
    FTexts.Set(FDelSelectedNetwork, &QAction::setText, QT_TR_NOOP("Del selected network"));
    FShowAllNetwork = FPopupMenu->addAction(QString());
    FTexts.Set(FShowAllNetwork, &QAction::setText, QT_TR_NOOP("Show all network"));
    FHideAll = FPopupMenu->addAction(QString());
    FTexts.Set(FHideAll, &QAction::setText, QT_TR_NOOP("Hide all"));
    FShowAllNetwork->setVisible(false);
    FHideAll->setVisible(false);
    FAddNetwork->setEnabled(false);
    connect(FAddNetwork, &QAction::triggered, this, [this] {
        if (OnAddNetwork)
            OnAddNetwork(this);
    });
    connect(FDelNetwork, &QAction::triggered, this, [this] { DelNetworkClick(); });
    connect(FDelAllNetwork, &QAction::triggered, this, [this] { DelAllNetworkClick(); });
    connect(FDelSelectedNetwork, &QAction::triggered, this, [this] { DelSelectedNetworkClick(); });
    connect(FPopupMenu, &QMenu::aboutToShow, this, [this] { PopupMenuPopup(); });
    connect(FTree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { FPopupMenu->popup(FTree->viewport()->mapToGlobal(pos)); });
    // A scroll area reports this position in viewport coordinates. Mapping from the widget itself
    // would place the menu too high by the height of the header.
    connect(FListView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { FPopupMenu->popup(FListView->viewport()->mapToGlobal(pos)); });
    connect(FShowAllNetwork, &QAction::triggered, this, [this] { SetAllNetworkChecked(true); });
    connect(FHideAll, &QAction::triggered, this, [this] { SetAllNetworkChecked(false); });

    connect(FTree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) { ItemChanged(item); });
    connect(FTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int) { ItemDoubleClicked(item); });
    connect(FTree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { ItemExpansion(item, true); });
    connect(FTree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { ItemExpansion(item, false); });
    connect(FListView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* row, int) { RowChanged(row); });
    connect(FListView, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* row, int) { RowDoubleClicked(row); });

    // The root has to be the first entry: later code reaches it through front(), and Purge starts
    // behind it.
    TVirtualListForListAndTreeViewItem& root = NewEntry(TVirtualListForListAndTreeViewItem::itRoot);
    root.item_caption_id = FTreeViewRootName;
    root.expanded = true;
    RebuildTree();
}

TNodeokListForm::~TNodeokListForm() = default;

// Stored captions contain a translated word, so they are built again from ID and port and then
// written to both views.
void TNodeokListForm::Retranslate()
{
    FTexts.Retranslate();
    // The root and the networks' captions that the list makes, in the language now chosen.
    SetTreeViewRootName(tr("HOST PC"));
    ++FTreeUpdating;
    for (TVirtualListForListAndTreeViewItem& entry : FVirtualItemsLista) {
        // Device captions consist of a number and a name, with nothing to translate, so only
        // networks are handled.
        if (entry.item_type != TVirtualListForListAndTreeViewItem::itNode || entry.torlendo_elem)
            continue;
        entry.node.NodeCaption = NodeCaption(entry.node.ID, entry.node.ComportNev);
        entry.item_caption_id = entry.node.NodeCaption;
        if (entry.tv_item_id)
            entry.tv_item_id->setText(0, entry.item_caption_id);
        RefreshNodeRow(entry);
    }
    --FTreeUpdating;
}

// Switching needs no rebuild, since changes to a network are written to the tree and the table
// whichever of them is hidden.
void TNodeokListForm::SetTreeViewModActive(bool Value)
{
    FListViewOrTreeViewMode = Value;
    FTree->setVisible(Value);
    FListView->setVisible(!Value);
}

// Usable before or after the root has a tree item: the name is kept in the entry, and the item is
// written only if it exists.
void TNodeokListForm::SetTreeViewRootName(const QString& Value)
{
    FTreeViewRootName = Value;
    FVirtualItemsLista.front().item_caption_id = Value;
    if (QTreeWidgetItem* item = FVirtualItemsLista.front().tv_item_id) {
        // A new text raises itemChanged as a new tick does. Without the guard ItemChanged would
        // treat this as a click on the root and copy the root's tick to the networks.
        ++FTreeUpdating;
        item->setText(0, Value);
        --FTreeUpdating;
    }
}

bool TNodeokListForm::AddNetworkMenuEnabled() const
{
    return FAddNetwork->isEnabled();
}

void TNodeokListForm::SetAddNetworkMenuEnabled(bool Value)
{
    FAddNetwork->setEnabled(Value);
}

// Appends an entry and gives it the next serial number. Do not keep the returned reference past a
// Purge, which moves later entries down.
TVirtualListForListAndTreeViewItem& TNodeokListForm::NewEntry(Byte Type)
{
    TVirtualListForListAndTreeViewItem entry;
    entry.item_type = Type;
    entry.index = FIndexCounter++;
    FVirtualItemsLista.push_back(entry);
    return FVirtualItemsLista.back();
}

// The number has at least two digits: ID 3 on COM5 ends in " 03 [COM5]", ID 12 in " 12 [COM5]".
// RowNumberText relies on the blank and the bracket, so change the two together.
QString TNodeokListForm::NodeCaption(Integer ID, const QString& Port)
{
    return tr("Network") + Format(QStringLiteral(" %0.2d [%s]"), {ID, Port});
}

// Index is the device's ID counted from 0, so ID 0 named "Pump" gives "1 [Pump]".
QString TNodeokListForm::DeviceCaption(Integer Index, const QString& Name)
{
    // Numbered from 1, the same way whenever the caption is rebuilt.
    return Format(QStringLiteral("%d [%s]"), {Index + 1, Name});
}

// Entries marked for removal are passed over, so a network counts as gone from the moment it is
// marked, before Purge runs. If two entries share an ID, the first one is returned.
TVirtualListForListAndTreeViewItem* TNodeokListForm::NodeEntry(Integer NodeID)
{
    for (auto& entry : FVirtualItemsLista)
        if (entry.item_type == TVirtualListForListAndTreeViewItem::itNode && !entry.torlendo_elem
            && entry.node.ID == NodeID)
            return &entry;
    return nullptr;
}

// A device ID is unique only together with its network's ID, so both are compared.
TVirtualListForListAndTreeViewItem* TNodeokListForm::DeviceEntry(Integer NodeID, Integer DevIndex)
{
    for (auto& entry : FVirtualItemsLista)
        if (entry.item_type == TVirtualListForListAndTreeViewItem::itDevice && !entry.torlendo_elem
            && entry.dev.NodeID == NodeID && entry.dev.ID == DevIndex)
            return &entry;
    return nullptr;
}

// The cast only lets a const caller share the search in NodeEntry, which alters nothing; the
// result is const again.
const TVirtualListForListAndTreeViewItem* TNodeokListForm::FindNode(Integer NodeID) const
{
    return const_cast<TNodeokListForm*>(this)->NodeEntry(NodeID);
}

const TVirtualListForListAndTreeViewItem* TNodeokListForm::FindDevice(Integer NodeID, Integer DevIndex) const
{
    return const_cast<TNodeokListForm*>(this)->DeviceEntry(NodeID, DevIndex);
}

// The stored serial and the item pointer must both match. An item that has no serial yet reads as
// 0, which may be another entry's number, and the pointer comparison rejects it.
TVirtualListForListAndTreeViewItem* TNodeokListForm::EntryOfTreeItem(QTreeWidgetItem* Item)
{
    if (!Item)
        return nullptr;
    const int index = Item->data(0, EntryIndexRole).toInt();
    for (auto& entry : FVirtualItemsLista)
        if (entry.index == index && entry.tv_item_id == Item)
            return &entry;
    return nullptr;
}

// Makes a checkable item that belongs to its parent item, or to the tree if Parent is null. The
// caller still has to store the entry's serial in it, or EntryOfTreeItem may not find the entry.
QTreeWidgetItem* TNodeokListForm::MakeTreeItem(QTreeWidgetItem* Parent, const QString& Caption, bool Checked,
                                               bool Expanded)
{
    // A counter and not a flag, so that guarded code can call guarded code: from RebuildTree it
    // goes from 1 to 2 and back to 1, and the outer guard still holds.
    ++FTreeUpdating;
    auto* item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(FTree);
    item->setText(0, Caption);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Checked ? Qt::Checked : Qt::Unchecked);
    item->setExpanded(Expanded);
    --FTreeUpdating;
    return item;
}

// Only the five values passed are set; the other fields keep the defaults of TNodeType.
void TNodeokListForm::AddNode(Integer Node_ID, const QString& ComportNev, bool EnNode, Integer DevNum,
                              const QString& status_str)
{
    TNodeType node;
    node.ID = Node_ID;
    node.ComportNev = ComportNev;
    node.Enabled_stat = EnNode;
    node.DeviceNum = DevNum;
    node.status = status_str;
    AddNode(node);
}

// Creates the entry first, then its tree item and its table row. A caption that comes with
// one_node is replaced by one built from the ID and the port.
void TNodeokListForm::AddNode(const TNodeType& one_node)
{
    TVirtualListForListAndTreeViewItem& entry = NewEntry(TVirtualListForListAndTreeViewItem::itNode);
    entry.node = one_node;
    entry.node.NodeCaption = NodeCaption(one_node.ID, one_node.ComportNev);
    entry.item_caption_id = entry.node.NodeCaption;
    ++FNodesNum;
    QTreeWidgetItem* root = FVirtualItemsLista.front().tv_item_id;
    entry.tv_item_id = MakeTreeItem(root, entry.item_caption_id, one_node.Enabled_stat, one_node.expanded);
    // The guard is down here, so storing the serial raises itemChanged and ItemChanged runs for
    // the new item. The tick already equals Enabled_stat, so the owner gets no event, but the
    // counts and the root's tick are brought up to date.
    entry.tv_item_id->setData(0, EntryIndexRole, entry.index);
    // The guard keeps ItemExpansion from recording this opening as the user's choice.
    ++FTreeUpdating;
    root->setExpanded(true);
    --FTreeUpdating;
    AddNodeRow(entry);
    CountNodes();
}

// Gives the text for the "No." column, where the port would only repeat the next column.
QString TNodeokListForm::RowNumberText(const QString& NodeCaption)
{
    // The caption up to the blank before "[": "Network 03 [COM5]" gives "Network 03".
    const qsizetype bracket = NodeCaption.indexOf(QLatin1Char('['));
    if (bracket < 0)
        return NodeCaption;
    // In "Network 03 [COM5]" the bracket is at 11 and the blank at 10, so end becomes 10 and the
    // first ten characters are kept. Without a blank before it, the cut falls at the bracket.
    qsizetype end = bracket;
    if (end > 0 && NodeCaption[end - 1] == QLatin1Char(' '))
        --end;
    return NodeCaption.left(end);
}

// Gives null for a position of -1, which means no row, and for one beyond the last row.
QTreeWidgetItem* TNodeokListForm::RowOf(const TVirtualListForListAndTreeViewItem& Entry) const
{
    if (Entry.item_index_lv < 0 || Entry.item_index_lv >= FListView->topLevelItemCount())
        return nullptr;
    return FListView->topLevelItem(Entry.item_index_lv);
}

// The row goes to the end of the table, and its position is read back afterwards, since it exists
// only once the row is inserted.
void TNodeokListForm::AddNodeRow(TVirtualListForListAndTreeViewItem& Entry)
{
    ++FTreeUpdating;
    auto* row = new QTreeWidgetItem(FListView);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setData(colNo, EntryIndexRole, Entry.index);
    Entry.item_index_lv = FListView->indexOfTopLevelItem(row);
    --FTreeUpdating;
    RefreshNodeRow(Entry);
}

// Writes the entry's values to its row, if it has one. The guard stops the new texts and tick from
// coming back through RowChanged.
void TNodeokListForm::RefreshNodeRow(const TVirtualListForListAndTreeViewItem& Entry)
{
    QTreeWidgetItem* row = RowOf(Entry);
    if (!row)
        return;
    ++FTreeUpdating;
    row->setText(colNo, RowNumberText(Entry.node.NodeCaption));
    row->setText(colPort, Entry.node.ComportNev);
    row->setText(colDeviceNum, QString::number(Entry.node.DeviceNum));
    row->setText(colStatus, Entry.node.status);
    row->setCheckState(colNo, Entry.node.Enabled_stat ? Qt::Checked : Qt::Unchecked);
    --FTreeUpdating;
}

// Belongs between MarkNodeForRemoval and Purge, as it works from marked entries that Purge erases.
void TNodeokListForm::RemoveMarkedRows()
{
    ++FTreeUpdating;
    for (auto& entry : FVirtualItemsLista) {
        if (entry.item_type != TVirtualListForListAndTreeViewItem::itNode || !entry.torlendo_elem)
            continue;
        delete RowOf(entry);
        entry.item_index_lv = -1;
    }
    // The rows left keep their order; their positions close up.
    for (auto& entry : FVirtualItemsLista) {
        if (entry.item_type != TVirtualListForListAndTreeViewItem::itNode || entry.torlendo_elem)
            continue;
        entry.item_index_lv = -1;
        // The serial in the row identifies it whatever its new position is. If the row at 1 of
        // three is gone, the entry that had position 2 finds its serial at 1 and takes that. An
        // entry that finds no row keeps -1.
        for (int i = 0; i < FListView->topLevelItemCount(); ++i)
            if (FListView->topLevelItem(i)->data(colNo, EntryIndexRole).toInt() == entry.index) {
                entry.item_index_lv = i;
                break;
            }
    }
    --FTreeUpdating;
}

// A row that is not in the table has position -1, the same value that entries without a row carry,
// so the position must also be at least 0 to count as a match.
TVirtualListForListAndTreeViewItem* TNodeokListForm::EntryOfRow(QTreeWidgetItem* Row)
{
    if (!Row)
        return nullptr;
    const int position = FListView->indexOfTopLevelItem(Row);
    for (auto& entry : FVirtualItemsLista)
        if (entry.item_type == TVirtualListForListAndTreeViewItem::itNode && !entry.torlendo_elem
            && entry.item_index_lv == position && position >= 0)
            return &entry;
    return nullptr;
}

// Gives the network the user has picked in the visible view, or null if there is none or if the
// root or a device is picked.
TVirtualListForListAndTreeViewItem* TNodeokListForm::SelectedNode()
{
    TVirtualListForListAndTreeViewItem* selected = nullptr;
    if (FListViewOrTreeViewMode) {
        selected = EntryOfTreeItem(FTree->currentItem());
    } else {
        QTreeWidgetItem* row = FListView->currentItem();
        // The current row can remain current after it has been deselected, so the selection is
        // asked for as well.
        selected = row && row->isSelected() ? EntryOfRow(row) : nullptr;
    }
    return selected && selected->item_type == TVirtualListForListAndTreeViewItem::itNode ? selected : nullptr;
}

// Marks the network and its devices and removes their tree items, but erases nothing, so callers
// may go on iterating over the list. Table rows are left to the caller, and Purge has to follow.
void TNodeokListForm::MarkNodeForRemoval(TVirtualListForListAndTreeViewItem& Node)
{
    const Integer id = Node.node.ID;
    ++FTreeUpdating;
    for (auto& entry : FVirtualItemsLista) {
        const bool mine = (&entry == &Node)
                          || (entry.item_type == TVirtualListForListAndTreeViewItem::itDevice && !entry.torlendo_elem
                              && entry.dev.NodeID == id);
        // Devices of other networks, other networks and entries already marked are left alone.
        if (!mine)
            continue;
        entry.torlendo_elem = true;
        if (entry.item_type == TVirtualListForListAndTreeViewItem::itNode)
            delete entry.tv_item_id; // its device nodes go with it
        // Deleting the network's item has also deleted the items of its devices, so their pointers
        // are cleared without a second delete.
        entry.tv_item_id = nullptr;
    }
    --FTreeUpdating;
}

// Erases the marked entries in one pass and keeps the order of the rest: root, A, a device of A, B
// with A marked becomes root, B. The search starts at the second entry, so the root survives in
// any case. Pointers and references into the list must be fetched again afterwards.
void TNodeokListForm::Purge()
{
    FVirtualItemsLista.erase(std::remove_if(FVirtualItemsLista.begin() + 1, FVirtualItemsLista.end(),
                                            [](const auto& e) { return e.torlendo_elem; }),
                             FVirtualItemsLista.end());
}

// Removal by call: it asks no permission and raises no event, unlike DelNetworkClick. False means
// that no such network exists.
bool TNodeokListForm::DelNodeID(Integer ID)
{
    TVirtualListForListAndTreeViewItem* node = NodeEntry(ID);
    if (!node)
        return false;
    FKulsoParancsJott = true;
    MarkNodeForRemoval(*node);
    RemoveMarkedRows();
    Purge();
    FNodesNum = std::max(0, FNodesNum - 1);
    FKulsoParancsJott = false;
    CountNodes();
    return true;
}

// Like DelNodeID it raises no events. It returns true for an empty list too.
bool TNodeokListForm::DelAllNode()
{
    FKulsoParancsJott = true;
    for (auto it = FVirtualItemsLista.begin() + 1; it != FVirtualItemsLista.end(); ++it)
        if (it->item_type == TVirtualListForListAndTreeViewItem::itNode && !it->torlendo_elem)
            MarkNodeForRemoval(*it);
    // After the networks and their devices, this takes in whatever else is left besides the root,
    // so Purge leaves exactly one entry.
    for (auto& entry : FVirtualItemsLista)
        if (entry.item_type != TVirtualListForListAndTreeViewItem::itRoot)
            entry.torlendo_elem = true;
    ++FTreeUpdating;
    FListView->clear();
    --FTreeUpdating;
    Purge();
    FNodesNum = 0;
    FKulsoParancsJott = false;
    CountNodes();
    return true;
}

// Writes caption and tick under the guard, so the owner hears nothing of it. The root is not
// handled here; UpdateRootCheck sets its tick.
void TNodeokListForm::RefreshNodeTreeItem(TVirtualListForListAndTreeViewItem& Entry)
{
    if (!Entry.tv_item_id)
        return;
    ++FTreeUpdating;
    if (Entry.item_type == TVirtualListForListAndTreeViewItem::itNode) {
        Entry.tv_item_id->setText(0, Entry.node.NodeCaption);
        Entry.tv_item_id->setCheckState(0, Entry.node.Enabled_stat ? Qt::Checked : Qt::Unchecked);
    } else if (Entry.item_type == TVirtualListForListAndTreeViewItem::itDevice) {
        Entry.tv_item_id->setText(0, Entry.dev.DevCaption);
        Entry.tv_item_id->setCheckState(0, Entry.dev.en_state ? Qt::Checked : Qt::Unchecked);
    }
    --FTreeUpdating;
}

void TNodeokListForm::UpdateNodeID(Integer ID, const QString& ComportNev, bool EnNode, Integer DevNum,
                                   const QString& status_str)
{
    TVirtualListForListAndTreeViewItem* entry = NodeEntry(ID);
    if (!entry)
        return;
    // Starting from the stored values preserves the fields that are not passed, such as the
    // expansion.
    TNodeType node = entry->node;
    node.ComportNev = ComportNev;
    node.Enabled_stat = EnNode;
    node.DeviceNum = DevNum;
    node.status = status_str;
    UpdateNodeID(ID, node);
}

// Replaces the whole record, the saved expansion included, with one_node; only the ID and the
// caption are not taken from it.
void TNodeokListForm::UpdateNodeID(Integer ID, const TNodeType& one_node)
{
    TVirtualListForListAndTreeViewItem* entry = NodeEntry(ID);
    if (!entry)
        return;
    entry->node = one_node;
    // Devices refer to their network by ID, so a different ID in one_node must not get in, or they
    // would lose their parent.
    entry->node.ID = ID;
    entry->node.NodeCaption = NodeCaption(ID, one_node.ComportNev);
    entry->item_caption_id = entry->node.NodeCaption;
    RefreshNodeTreeItem(*entry);
    RefreshNodeRow(*entry);
    CountNodes();
}

// The status appears only in the table, so the tree needs no refresh.
void TNodeokListForm::UpdateNodeStatusID(Integer ID, const QString& new_stat)
{
    if (TVirtualListForListAndTreeViewItem* entry = NodeEntry(ID)) {
        entry->node.status = new_stat;
        RefreshNodeRow(*entry);
    }
}

// Sets the state by call: both views and the root's tick follow, but OnChangeNodeCheckedState does
// not fire.
void TNodeokListForm::UpdateNodeEnabledStateID(Integer id, bool state)
{
    TVirtualListForListAndTreeViewItem* entry = NodeEntry(id);
    if (!entry)
        return;
    entry->node.Enabled_stat = state;
    RefreshNodeTreeItem(*entry);
    RefreshNodeRow(*entry);
    // UpdateRootCheck works from the totals, so they must be counted first.
    CountNodes();
    UpdateRootCheck();
}

// The port is part of the caption, so the caption is rebuilt before the views are written.
void TNodeokListForm::UpdateNodePortNevID(Integer ID, const QString& new_pnev)
{
    TVirtualListForListAndTreeViewItem* entry = NodeEntry(ID);
    if (!entry)
        return;
    entry->node.ComportNev = new_pnev;
    entry->node.NodeCaption = NodeCaption(ID, new_pnev);
    entry->item_caption_id = entry->node.NodeCaption;
    RefreshNodeTreeItem(*entry);
    RefreshNodeRow(*entry);
}

void TNodeokListForm::UpdateNodeDeviceNumID(Integer ID, Integer new_dev_num)
{
    if (TVirtualListForListAndTreeViewItem* entry = NodeEntry(ID)) {
        entry->node.DeviceNum = new_dev_num;
        RefreshNodeRow(*entry);
    }
}

void TNodeokListForm::AddDeviceByNode(Integer Node_ID, Integer Dev_ID, const QString& DeviceName, bool enabled,
                                      const QString& status_str, TDateTime TimeStamp)
{
    TDevType dev;
    dev.ID = Dev_ID;
    dev.DeviceName = DeviceName;
    dev.en_state = enabled;
    dev.status = status_str;
    dev.TimeStamp = TimeStamp;
    AddDeviceByNode(dev, Node_ID);
}

// A device whose network is unknown is dropped without notice. The network's DeviceNum is not
// raised here; a new count has to come through UpdateNodeDeviceNumID or UpdateNodeID.
void TNodeokListForm::AddDeviceByNode(const TDevType& new_dev, Integer Node_ID)
{
    TVirtualListForListAndTreeViewItem* node = NodeEntry(Node_ID);
    if (!node)
        return;
    // Taken before NewEntry appends to the list, so that the node pointer is not needed
    // afterwards.
    QTreeWidgetItem* parent = node->tv_item_id;
    TVirtualListForListAndTreeViewItem& entry = NewEntry(TVirtualListForListAndTreeViewItem::itDevice);
    entry.dev = new_dev;
    entry.dev.NodeID = Node_ID;
    entry.dev.DevCaption = DeviceCaption(new_dev.ID, new_dev.DeviceName);
    entry.item_caption_id = entry.dev.DevCaption;
    if (parent) {
        entry.tv_item_id = MakeTreeItem(parent, entry.item_caption_id, new_dev.en_state, new_dev.expanded);
        entry.tv_item_id->setData(0, EntryIndexRole, entry.index);
    }
}

// OnDeviceItemDelete may refuse by clearing allow. False therefore means either a refusal or a
// device that does not exist, before or after the handler ran.
bool TNodeokListForm::DelDeviceByNode(Integer Node_ID, Integer Dev_ID)
{
    TVirtualListForListAndTreeViewItem* dev = DeviceEntry(Node_ID, Dev_ID);
    if (!dev)
        return false;
    bool allow = true;
    if (OnDeviceItemDelete)
        OnDeviceItemDelete(this, Node_ID, Dev_ID, allow);
    if (!allow)
        return false;
    // The handler may have changed the list.
    dev = DeviceEntry(Node_ID, Dev_ID);
    if (!dev)
        return false;
    dev->torlendo_elem = true;
    ++FTreeUpdating;
    delete dev->tv_item_id;
    dev->tv_item_id = nullptr;
    --FTreeUpdating;
    Purge();
    // Looked up only after Purge, which may have moved the entry.
    if (TVirtualListForListAndTreeViewItem* node = NodeEntry(Node_ID)) {
        // The count stops at 0, as it is reported separately from the devices in the list and may
        // be lower than their number.
        node->node.DeviceNum = std::max(0, node->node.DeviceNum - 1);
        RefreshNodeRow(*node);
    }
    // Raised last, when list and views already agree, so the handler may query or change the list.
    if (OnDeviceItemDeleteComplete)
        OnDeviceItemDeleteComplete(this, Node_ID, Dev_ID);
    return true;
}

// Removes the devices without asking or reporting each one; the network itself stays, with a count
// of 0.
bool TNodeokListForm::DelAllDeviceByNode(Integer Node_ID)
{
    TVirtualListForListAndTreeViewItem* node = NodeEntry(Node_ID);
    if (!node)
        return false;
    node->node.DeviceNum = 0;
    ++FTreeUpdating;
    for (auto& entry : FVirtualItemsLista) {
        if (entry.item_type != TVirtualListForListAndTreeViewItem::itDevice || entry.torlendo_elem
            || entry.dev.NodeID != Node_ID)
            continue;
        entry.torlendo_elem = true;
        delete entry.tv_item_id;
        entry.tv_item_id = nullptr;
    }
    --FTreeUpdating;
    Purge();
    // Purge has erased entries, so the earlier pointer is not carried over.
    if ((node = NodeEntry(Node_ID)))
        RefreshNodeRow(*node);
    return true;
}

// An unchanged state ends the call early. A change reaches the tree under the guard, so
// OnChangeDeviceCheckedState is not raised.
void TNodeokListForm::UpdateDeviceCheckedState(Integer Node_ID, Integer Dev_ID, bool new_ch_state)
{
    TVirtualListForListAndTreeViewItem* entry = DeviceEntry(Node_ID, Dev_ID);
    if (!entry || entry->dev.en_state == new_ch_state)
        return;
    entry->dev.en_state = new_ch_state;
    entry->dev.DevCaption = DeviceCaption(Dev_ID, entry->dev.DeviceName);
    entry->item_caption_id = entry->dev.DevCaption;
    RefreshNodeTreeItem(*entry);
}

void TNodeokListForm::UpdateDeviceName(Integer Node_ID, Integer Dev_ID, const QString& DeviceName)
{
    TVirtualListForListAndTreeViewItem* entry = DeviceEntry(Node_ID, Dev_ID);
    if (!entry || entry->dev.DeviceName == DeviceName)
        return;
    entry->dev.DeviceName = DeviceName;
    entry->dev.DevCaption = DeviceCaption(Dev_ID, DeviceName);
    entry->item_caption_id = entry->dev.DevCaption;
    RefreshNodeTreeItem(*entry);
}

// Counts from the entries each time, so the totals cannot drift: three networks with two enabled
// give 3, 2 and 1. Marked entries are left out.
void TNodeokListForm::CountNodes()
{
    Level1_ItemNum = 0;
    Level1_ChItemNum = 0;
    for (const auto& entry : FVirtualItemsLista) {
        if (entry.item_type != TVirtualListForListAndTreeViewItem::itNode || entry.torlendo_elem)
            continue;
        ++Level1_ItemNum;
        if (entry.node.Enabled_stat)
            ++Level1_ChItemNum;
    }
    Level1_NoChItemNum = Level1_ItemNum - Level1_ChItemNum;
}

// Uses the totals of the last CountNodes. With a mixture, say two of three ticked, neither branch
// applies and the root keeps the tick it had; with no networks it is not touched either.
void TNodeokListForm::UpdateRootCheck()
{
    QTreeWidgetItem* root = FVirtualItemsLista.front().tv_item_id;
    if (!root || Level1_ItemNum == 0)
        return;
    ++FTreeUpdating;
    if (Level1_ChItemNum == Level1_ItemNum)
        root->setCheckState(0, Qt::Checked);
    else if (Level1_ChItemNum == 0)
        root->setCheckState(0, Qt::Unchecked);
    --FTreeUpdating;
}

// Qt raises this signal for any change to an item, not only for ticks, so the code compares the
// tick with the stored state before it reports anything to the owner.
void TNodeokListForm::ItemChanged(QTreeWidgetItem* Item)
{
    if (FTreeUpdating > 0)
        return;
    TVirtualListForListAndTreeViewItem* entry = EntryOfTreeItem(Item);
    if (!entry)
        return;
    const bool state = Item->checkState(0) == Qt::Checked;
    switch (entry->item_type) {
    case TVirtualListForListAndTreeViewItem::itRoot: {
        // Every network follows the root, each with its own event.
        std::vector<Integer> ids;
        for (const auto& e : FVirtualItemsLista)
            if (e.item_type == TVirtualListForListAndTreeViewItem::itNode && !e.torlendo_elem)
                ids.push_back(e.node.ID);
        // IDs are used and not pointers, because each tick below can run an owner's handler that
        // changes the list. Each network is looked up again, and one that has gone is skipped. The
        // guard is down on purpose: the tick comes back into this method and takes the network's
        // branch.
        for (Integer id : ids) {
            TVirtualListForListAndTreeViewItem* node = NodeEntry(id);
            if (node && node->tv_item_id)
                node->tv_item_id->setCheckState(0, state ? Qt::Checked : Qt::Unchecked);
        }
        break;
    }
    case TVirtualListForListAndTreeViewItem::itNode: NodeCheckChanged(*entry, state); break;
    case TVirtualListForListAndTreeViewItem::itDevice: {
        const Integer node = entry->dev.NodeID;
        const Integer dev = entry->dev.ID;
        // Compared before the state is overwritten; otherwise it would never look changed.
        const bool changed = entry->dev.en_state != state;
        entry->dev.en_state = state;
        entry->dev.DevCaption = DeviceCaption(dev, entry->dev.DeviceName);
        entry->item_caption_id = entry->dev.DevCaption;
        RefreshNodeTreeItem(*entry);
        if (changed && OnChangeDeviceCheckedState)
            OnChangeDeviceCheckedState(this, node, dev, state);
        break;
    }
    default: break;
    }
}

// Shared end of a tick in the tree and one in the table. It stores the state, brings the other
// view and the root into line and then informs the owner, but only if the state differs from the
// stored one.
void TNodeokListForm::NodeCheckChanged(TVirtualListForListAndTreeViewItem& Entry, bool State)
{
    // Copied so that the event at the end does not need Entry.
    const Integer id = Entry.node.ID;
    const bool changed = Entry.node.Enabled_stat != State;
    Entry.node.Enabled_stat = State;
    // The other presentation follows.
    RefreshNodeTreeItem(Entry);
    RefreshNodeRow(Entry);
    CountNodes();
    UpdateRootCheck();
    if (changed && OnChangeNodeCheckedState)
        OnChangeNodeCheckedState(this, id, State);
}

void TNodeokListForm::RowChanged(QTreeWidgetItem* Row)
{
    if (FTreeUpdating > 0)
        return;
    if (TVirtualListForListAndTreeViewItem* entry = EntryOfRow(Row))
        NodeCheckChanged(*entry, Row->checkState(colNo) == Qt::Checked);
}

void TNodeokListForm::RowDoubleClicked(QTreeWidgetItem* Row)
{
    TVirtualListForListAndTreeViewItem* entry = EntryOfRow(Row);
    if (entry && OnDBClickATNodeItem)
        OnDBClickATNodeItem(this, entry->node.ID);
}

// Ticks through the visible view with the guard down, so the changes take the same path as clicks
// and the owner hears of each network that changes.
void TNodeokListForm::SetAllNetworkChecked(bool Checked)
{
    CountNodes();
    if (Level1_ItemNum == 0)
        return;
    const Qt::CheckState state = Checked ? Qt::Checked : Qt::Unchecked;
    if (FListViewOrTreeViewMode) {
        if (QTreeWidgetItem* root = FVirtualItemsLista.front().tv_item_id) {
            // The root's change reaches every network even when the root already shows the state.
            ++FTreeUpdating;
            // Qt raises no signal when a tick is set to the value it has. The root can be ticked
            // while one of three networks is not, so it is first turned the other way in silence
            // and the next call is then a real change.
            root->setCheckState(0, Checked ? Qt::Unchecked : Qt::Checked);
            --FTreeUpdating;
            root->setCheckState(0, state);
        }
        return;
    }
    std::vector<Integer> positions;
    for (const auto& entry : FVirtualItemsLista)
        if (entry.item_type == TVirtualListForListAndTreeViewItem::itNode && !entry.torlendo_elem)
            positions.push_back(entry.item_index_lv);
    // Each row that changes runs RowChanged and then NodeCheckChanged, which also updates the
    // tree.
    for (Integer position : positions)
        if (QTreeWidgetItem* row = position >= 0 && position < FListView->topLevelItemCount()
                                       ? FListView->topLevelItem(position)
                                       : nullptr)
            row->setCheckState(colNo, state);
}

// A double click on the root reports nothing.
void TNodeokListForm::ItemDoubleClicked(QTreeWidgetItem* Item)
{
    TVirtualListForListAndTreeViewItem* entry = EntryOfTreeItem(Item);
    if (!entry)
        return;
    if (entry->item_type == TVirtualListForListAndTreeViewItem::itNode && OnDBClickATNodeItem)
        OnDBClickATNodeItem(this, entry->node.ID);
    else if (entry->item_type == TVirtualListForListAndTreeViewItem::itDevice && OnDBClickATDeviceItem)
        OnDBClickATDeviceItem(this, entry->dev.NodeID, entry->dev.ID);
}

// Records what the user opened or closed, so that RebuildTree can restore it.
void TNodeokListForm::ItemExpansion(QTreeWidgetItem* Item, bool Expanded)
{
    if (FTreeUpdating > 0)
        return;
    TVirtualListForListAndTreeViewItem* entry = EntryOfTreeItem(Item);
    if (!entry)
        return;
    if (entry->item_type == TVirtualListForListAndTreeViewItem::itRoot)
        entry->expanded = Expanded;
    else if (entry->item_type == TVirtualListForListAndTreeViewItem::itNode)
        entry->node.expanded = Expanded;
    else
        entry->dev.expanded = Expanded;
}

// Makes the tree anew from the entries. Clearing it deletes the old items, so each tv_item_id is
// stale until this method replaces it.
void TNodeokListForm::RebuildTree()
{
    ++FTreeUpdating;
    FTree->clear();
    TVirtualListForListAndTreeViewItem& root = FVirtualItemsLista.front();
    root.item_caption_id = FTreeViewRootName;
    root.tv_item_id = MakeTreeItem(nullptr, root.item_caption_id, false, false);
    root.tv_item_id->setData(0, EntryIndexRole, root.index);
    for (auto& entry : FVirtualItemsLista) {
        if (entry.torlendo_elem)
            continue;
        if (entry.item_type == TVirtualListForListAndTreeViewItem::itNode) {
            entry.tv_item_id = MakeTreeItem(root.tv_item_id, entry.node.NodeCaption, entry.node.Enabled_stat, false);
            entry.tv_item_id->setData(0, EntryIndexRole, entry.index);
        } else if (entry.item_type == TVirtualListForListAndTreeViewItem::itDevice) {
            // A device is added after its network and Purge keeps the order, so the network's new
            // item already exists here. A device without one gets a null pointer and not the stale
            // one.
            TVirtualListForListAndTreeViewItem* node = NodeEntry(entry.dev.NodeID);
            entry.tv_item_id = node && node->tv_item_id ? MakeTreeItem(node->tv_item_id, entry.dev.DevCaption,
                                                                       entry.dev.en_state, entry.dev.expanded)
                                                        : nullptr;
            if (entry.tv_item_id)
                entry.tv_item_id->setData(0, EntryIndexRole, entry.index);
        }
    }
    // Expansion once the children stand, as a node without children cannot stay expanded.
    for (auto& entry : FVirtualItemsLista)
        if (entry.item_type == TVirtualListForListAndTreeViewItem::itNode && entry.tv_item_id)
            entry.tv_item_id->setExpanded(entry.node.expanded);
    // With at least one network the root opens even if the user had closed it; the saved state
    // decides only when there is none.
    root.tv_item_id->setExpanded(root.expanded || FNodesNum > 0);
    --FTreeUpdating;
    CountNodes();
    UpdateRootCheck();
}

// Makes the table anew in the order of the entries. Positions are reset first, so entries without
// a row, such as devices, hold -1.
void TNodeokListForm::RebuildList()
{
    ++FTreeUpdating;
    FListView->clear();
    --FTreeUpdating;
    for (auto& entry : FVirtualItemsLista) {
        entry.item_index_lv = -1;
        if (entry.item_type == TVirtualListForListAndTreeViewItem::itNode && !entry.torlendo_elem)
            AddNodeRow(entry);
    }
}

// Both views are rebuilt from the entries before the form's own handling, including the one that
// is hidden.
void TNodeokListForm::DoShow()
{
    RebuildTree();
    RebuildList();
    TForm::DoShow();
}

// The owner is told after the base class has dealt with Action, and the handler does not receive
// it.
void TNodeokListForm::DoClose(TCloseAction& Action)
{
    TForm::DoClose(Action);
    if (OnFormClose)
        OnFormClose(this);
}

// Runs just before the menu opens, so the commands match the list at that moment. "Del network"
// depends on the picked network, "Del selected network" on ticked ones.
void TNodeokListForm::PopupMenuPopup()
{
    CountNodes();
    const bool any = Level1_ItemNum > 0;
    FDelNetwork->setEnabled(any && SelectedNode());
    FDelAllNetwork->setEnabled(any);
    FDelSelectedNetwork->setEnabled(any && Level1_ChItemNum > 0);
    FShowAllNetwork->setEnabled(any);
    FHideAll->setEnabled(any);
}

// Deletes the picked network after asking the owner, who can refuse by clearing allow.
void TNodeokListForm::DelNetworkClick()
{
    TVirtualListForListAndTreeViewItem* selected = SelectedNode();
    if (!selected)
        return;
    const Integer id = selected->node.ID;
    bool allow = true;
    if (OnNodeItemDelete)
        OnNodeItemDelete(this, id, allow);
    // The handler may have changed the list, so the entry is searched again by the ID saved
    // beforehand, and a network that is already gone ends the command.
    TVirtualListForListAndTreeViewItem* node = allow ? NodeEntry(id) : nullptr;
    if (!node)
        return;
    MarkNodeForRemoval(*node);
    RemoveMarkedRows();
    Purge();
    FNodesNum = std::max(0, FNodesNum - 1);
    CountNodes();
    if (OnNodeItemDeletedComplete)
        OnNodeItemDeletedComplete(this, id);
}

// The owner is asked once for all networks, then told of each one and finally of the whole.
void TNodeokListForm::DelAllNetworkClick()
{
    bool allow = true;
    if (OnNodeAllItemDelete)
        OnNodeAllItemDelete(this, allow);
    if (!allow)
        return;
    std::vector<Integer> ids;
    for (const auto& entry : FVirtualItemsLista)
        if (entry.item_type == TVirtualListForListAndTreeViewItem::itNode && !entry.torlendo_elem)
            ids.push_back(entry.node.ID);
    for (Integer id : ids) {
        if (TVirtualListForListAndTreeViewItem* node = NodeEntry(id))
            MarkNodeForRemoval(*node);
        // At this point the entry is marked but not yet erased. A handler that calls FindNode for
        // this ID gets null, as lookups pass over marked entries.
        if (OnNodeItemDeletedComplete)
            OnNodeItemDeletedComplete(this, id);
    }
    FNodesNum = 0;
    ++FTreeUpdating;
    FListView->clear();
    --FTreeUpdating;
    // The table has been cleared, so no entry may keep a position that a later row could take.
    for (auto& entry : FVirtualItemsLista)
        entry.item_index_lv = -1;
    Purge();
    CountNodes();
    if (OnNodeAllItemDeletedComplete)
        OnNodeAllItemDeletedComplete(this);
}

// "Selected" means the networks that are ticked, not the highlighted one. The IDs are gathered
// after the owner has agreed, so ticks changed by that handler count.
void TNodeokListForm::DelSelectedNetworkClick()
{
    bool allow = true;
    if (OnNodeSelectedItemDelete)
        OnNodeSelectedItemDelete(this, allow);
    if (!allow)
        return;
    std::vector<Integer> ids;
    for (const auto& entry : FVirtualItemsLista)
        if (entry.item_type == TVirtualListForListAndTreeViewItem::itNode && !entry.torlendo_elem
            && entry.node.Enabled_stat)
            ids.push_back(entry.node.ID);
    for (Integer id : ids) {
        if (TVirtualListForListAndTreeViewItem* node = NodeEntry(id)) {
            MarkNodeForRemoval(*node);
            // Lowered only for a network that was still there, so one that a handler has already
            // removed is not counted twice.
            FNodesNum = std::max(0, FNodesNum - 1);
        }
        if (OnNodeItemDeletedComplete)
            OnNodeItemDeletedComplete(this, id);
    }
    RemoveMarkedRows();
    Purge();
    CountNodes();
    if (OnNodeSelectedItemDeleteComplete)
        OnNodeSelectedItemDeleteComplete(this);
}
