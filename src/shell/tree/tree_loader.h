#pragma once
// Fills a tree view from a tree table stored flat: each row has its node identifier
// `ID`, its parent's `PID` (0 at the top), the node text `caption` and `bit_en`
// (1 enabled). Nodes show the pictures of ImageList1 (main_window_images.h).
//
// Each loaded tree keeps an index of its nodes by ID text, rebuilt by every load, which
// add_tree_node uses to find a parent.
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace tl::db {
class Dataset;
}

namespace tl::shell {

// Item data of a node: its row's ID as text, and the index of its picture in ImageList1.
constexpr int kTreeRowIdRole = Qt::UserRole;
constexpr int kTreePictureRole = Qt::UserRole + 1;

// Runs `sql` on `query` and shows its rows as the tree's nodes, painting suspended. Rows
// need not come parent first: a child waits for its parent. A row whose parent is no row
// of the query, or rows whose parents form a loop, are refused (std::runtime_error naming
// the row) and leave the tree empty. Afterwards the first node is selected and the tree
// has the focus, when there is a node.
void load_tree(tl::db::Dataset& query, const QString& sql, QTreeWidget& tree);

// Adds the query's current row as a node, under the node of its PID; with `select` the
// node becomes the selected one and the tree gets the focus. Refused when the tree has
// no node of that PID.
void add_tree_node(tl::db::Dataset& query, QTreeWidget& tree, bool select);

// Puts the query back on the row the node was loaded from; false when it holds no such row.
bool locate_tree_row(tl::db::Dataset& query, const QTreeWidgetItem& node);

}  // namespace tl::shell
