// Rows of a parameter list under the headers of their groups: what both parameter list frames share.
#pragma once

#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// Puts Row under Parent (null: at the top level) unless it stands there already, after the last row that
// comes before it in Rows and stands under the same parent, so that list order holds within each parent.
// The row keeps its selection.
void PlaceParameterRow(QTreeWidget* View, const std::vector<QTreeWidgetItem*>& Rows, QTreeWidgetItem* Row,
                       QTreeWidgetItem* Parent);
// Shows each group header that has rows while the group view is on, in group order, and takes away the others.
void ShowParameterGroupHeaders(QTreeWidget* View, QTreeWidgetItem* const* Headers, int Count, bool GroupViewOn);
