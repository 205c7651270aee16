/*
 * Merges two tree signals into one call of the handler per choice, using a flag that both
 * connections share.
 */
#include "shell/tree/node_chosen.h"

#include "platform/ui/guarded.h"

#include <QGuiApplication>
#include <QTreeWidget>

#include <memory>
#include <utility>

namespace tl::shell {

void on_node_chosen(QTreeWidget& tree, QObject* context, std::function<void(const QTreeWidgetItem&)> choose) {
    const auto run = [choose = std::move(choose)](const QTreeWidgetItem* node) {
        // The current node is null when the tree is emptied, which is no choice.
        if (node) tl::ui::run_guarded([&choose, node] { choose(*node); });
    };
    // The view makes the pressed node current before it says it was pressed.
    const auto movedByPress = std::make_shared<bool>(false);
    QObject::connect(&tree, &QTreeWidget::currentItemChanged, context,
                     [run, movedByPress](const QTreeWidgetItem* node) {
                         *movedByPress = QGuiApplication::mouseButtons() != Qt::NoButton;
                         run(node);
                     });
    QObject::connect(&tree, &QTreeWidget::itemPressed, context, [run, movedByPress](const QTreeWidgetItem* node) {
        // Reads and resets the flag. A click on another node has already run the handler through
        // currentItemChanged, so its press is skipped; a press on the current node finds false and
        // runs it.
        if (!std::exchange(*movedByPress, false)) run(node);
    });
}

}  // namespace tl::shell
