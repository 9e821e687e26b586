/*
 * Moves rows of a tree between the top level and their group headers, and puts those headers into
 * the tree or takes them out. Items are detached and inserted again, not deleted, so the pointers
 * in Rows and Headers stay valid throughout. A header is shown by its child count at the moment of
 * the call, so only rows placed before that call count.
 */
#include "progwindows/ParameterRowGroups.h"

#include <QTreeWidget>

#include <algorithm>

void PlaceParameterRow(QTreeWidget* View, const std::vector<QTreeWidgetItem*>& Rows, QTreeWidgetItem* Row,
                       QTreeWidgetItem* Parent)
{
    QTreeWidgetItem* parent = Row->parent();
    const bool inView = Row->treeWidget() != nullptr;
    if (inView && parent == Parent)
        return;
    // Taking an item out of the tree drops its selection, so it is read before the move and set
    // again at the end.
    const bool selected = inView && Row->isSelected();
    if (parent)
        parent->removeChild(Row);
    else if (inView)
        View->takeTopLevelItem(View->indexOfTopLevelItem(Row));
    const auto pos = std::find(Rows.begin(), Rows.end(), Row);
    int at = 0;
    for (auto it = Rows.begin(); it != pos; ++it) {
        QTreeWidgetItem* before = *it;
        if (before->parent() == Parent && before->treeWidget()) {
            const int index = Parent ? Parent->indexOfChild(before) : View->indexOfTopLevelItem(before);
            // With A, B, C in Rows, A at index 0 of Parent and B under another parent, C goes to
            // index 1.
            at = std::max(at, index + 1);
        }
    }
    if (Parent)
        Parent->insertChild(at, Row);
    else
        View->insertTopLevelItem(at, Row);
    Row->setSelected(selected);
}

void ShowParameterGroupHeaders(QTreeWidget* View, QTreeWidgetItem* const* Headers, int Count, bool GroupViewOn)
{
    for (int g = 0; g < Count; ++g) {
        QTreeWidgetItem* header = Headers[g];
        const bool wanted = GroupViewOn && header->childCount() > 0;
        const int index = View->indexOfTopLevelItem(header);
        if (wanted && index < 0) {
            // Counts the lower groups already shown: with groups 0 and 3 in the tree, group 2 goes
            // in at 1.
            int at = 0;
            for (int h = 0; h < g; ++h)
                if (View->indexOfTopLevelItem(Headers[h]) >= 0)
                    ++at;
            View->insertTopLevelItem(at, header);
            header->setExpanded(true);
            header->setFirstColumnSpanned(true);
        } else if (!wanted && index >= 0) {
            View->takeTopLevelItem(index);
        }
    }
}
