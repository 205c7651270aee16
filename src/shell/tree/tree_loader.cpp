#include "shell/tree/tree_loader.h"

#include "platform/db/dataset.h"
#include "shell/main_window_images.h"

#include <QHash>
#include <QPersistentModelIndex>
#include <QSet>
#include <QTreeWidget>
#include <stdexcept>

namespace tl::shell {

namespace {

struct TreeRow {
    QString id;
    QString pid;
    QString caption;
    bool enabled;

    bool topLevel() const { return pid.isEmpty() || pid == u"0"; }
};

TreeRow current_row(const tl::db::Dataset& q) {
    return {q.field("ID").asString(), q.field("PID").asString(), q.field("caption").asString(),
            q.field("bit_en").asInt() == 1};
}

[[noreturn]] void refuse(const TreeRow& row, const char* what) {
    throw std::runtime_error(QStringLiteral("“%1”（ID %2，上级 ID %3）%4，不能装入树。")
                                 .arg(row.caption, row.id, row.pid, QString::fromUtf8(what))
                                 .toStdString());
}

// The nodes of one tree by ID text; a child of the tree, so it goes with it. Indexes
// of nodes that were removed since are no longer valid and count as missing.
class NodeIndex : public QObject {
public:
    explicit NodeIndex(QTreeWidget& tree) : QObject(&tree), tree_(tree) { setObjectName(kName); }

    static NodeIndex& of(QTreeWidget& tree) {
        auto* found = dynamic_cast<NodeIndex*>(tree.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
        return found ? *found : *new NodeIndex(tree);
    }

    QTreeWidgetItem* node(const QString& id) const {
        const QPersistentModelIndex i = nodes_.value(id);
        return i.isValid() ? tree_.itemFromIndex(i) : nullptr;
    }
    void add(const QString& id, QTreeWidgetItem* item) { nodes_.insert(id, tree_.indexFromItem(item)); }
    void clear() { nodes_.clear(); }

private:
    static constexpr const char* kName = "tree_node_index";
    QTreeWidget& tree_;
    QHash<QString, QPersistentModelIndex> nodes_;
};

int picture_of(const TreeRow& row) {
    if (!row.enabled) return kTreeDisabled;
    return row.topLevel() ? kTreeTopEnabled : kTreeLowerEnabled;
}

QTreeWidgetItem* add_node(QTreeWidget& tree, const TreeRow& row, QTreeWidgetItem* parent) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
    item->setText(0, row.caption);
    item->setData(0, kTreeRowIdRole, row.id);
    const int picture = picture_of(row);
    item->setData(0, kTreePictureRole, picture);
    item->setIcon(0, ImageList1().icon(picture, kTreeSelected));
    NodeIndex::of(tree).add(row.id, item);
    return item;
}

QVector<TreeRow> read_rows(tl::db::Dataset& query) {
    QVector<TreeRow> rows;
    for (query.first(); !query.eof(); query.next()) rows << current_row(query);
    return rows;
}

void check_parents(const QVector<TreeRow>& rows) {
    QSet<QString> ids;
    for (const TreeRow& row : rows) {
        if (ids.contains(row.id)) refuse(row, "的 ID 重复");
        ids.insert(row.id);
    }
    for (const TreeRow& row : rows)
        if (!row.topLevel() && !ids.contains(row.pid)) refuse(row, "的上级不存在");
}

// Adds the rows in their order; a row whose parent comes later waits for it and is
// added right after it, followed by the rows waiting for itself. Children of one parent
// keep their order.
void add_rows(QTreeWidget& tree, const QVector<TreeRow>& rows) {
    const NodeIndex& index = NodeIndex::of(tree);
    QHash<QString, QVector<TreeRow>> waiting;  // by the parent's ID
    qsizetype added = 0;
    for (const TreeRow& row : rows) {
        QTreeWidgetItem* parent = row.topLevel() ? nullptr : index.node(row.pid);
        if (!row.topLevel() && !parent) {
            waiting[row.pid] << row;
            continue;
        }
        QVector<std::pair<TreeRow, QTreeWidgetItem*>> ready{{row, parent}};
        while (!ready.isEmpty()) {
            const auto [next, under] = ready.takeFirst();
            QTreeWidgetItem* item = add_node(tree, next, under);
            ++added;
            for (const TreeRow& child : waiting.take(next.id)) ready.append({child, item});
        }
    }
    if (added < rows.size()) refuse(waiting.begin()->first(), "的上级关系成环");
}

// Painting stays off while nodes are added one by one.
class PaintingSuspended {
public:
    // What the tree itself was told, not what it takes from a window whose painting is held
    // for a moment (a window opening maximised): restoring that would keep it unpainted for good.
    explicit PaintingSuspended(QWidget& w) : w_(w), was_(!w.testAttribute(Qt::WA_ForceUpdatesDisabled)) {
        w_.setUpdatesEnabled(false);
    }
    ~PaintingSuspended() { w_.setUpdatesEnabled(was_); }

private:
    QWidget& w_;
    bool was_;
};

void clear_tree(QTreeWidget& tree) {
    NodeIndex::of(tree).clear();
    tree.clear();
}

}  // namespace

void load_tree(tl::db::Dataset& query, const QString& sql, QTreeWidget& tree) {
    {
        PaintingSuspended suspended(tree);
        clear_tree(tree);
        query.close();
        query.setSql(sql);
        query.open();
        const QVector<TreeRow> rows = read_rows(query);
        try {
            check_parents(rows);
            add_rows(tree, rows);
        } catch (...) {
            clear_tree(tree);
            throw;
        }
    }
    if (tree.topLevelItemCount() == 0) return;
    tree.setCurrentItem(tree.topLevelItem(0));
    tree.setFocus();
}

void add_tree_node(tl::db::Dataset& query, QTreeWidget& tree, bool select) {
    const TreeRow row = current_row(query);
    QTreeWidgetItem* parent = row.topLevel() ? nullptr : NodeIndex::of(tree).node(row.pid);
    if (!row.topLevel() && !parent) refuse(row, "的上级不在树中");
    QTreeWidgetItem* item = add_node(tree, row, parent);
    if (!select) return;
    tree.setCurrentItem(item);
    tree.setFocus();
}

bool locate_tree_row(tl::db::Dataset& query, const QTreeWidgetItem& node) {
    return query.locate("ID", node.data(0, kTreeRowIdRole));
}

}  // namespace tl::shell
