#pragma once
// A class tree beside a list filters the list by the node the operator chooses there, the
// same whether the node was clicked or reached by the keys.
#include <functional>

class QObject;
class QTreeWidget;
class QTreeWidgetItem;

namespace tl::shell {

// Runs `choose` (guarded) with each node the operator moves to in `tree`, by the keys or by
// a click, and with a node pressed while it was current already (the first, which loading a
// tree makes current without choosing it). A click that moves to a node chooses it once.
// Loading a tree under a QSignalBlocker chooses nothing.
void on_node_chosen(QTreeWidget& tree, QObject* context, std::function<void(const QTreeWidgetItem&)> choose);

}  // namespace tl::shell
