#pragma once
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace tl::ui {

// Named items kept in the order they were added and found by name without regard to
// case in constant time, so a file of many names reads in time linear in its size.
// An item keeps the spelling of its name from when it was added.
// A small map (a layout section holds four keys) is searched item by item: an index for
// each of thousands of them would cost more time and memory than it saves.
template <class T>
class CaselessMap {
public:
    using Item = QPair<QString, T>;

    const QList<Item>& items() const { return items_; }

    const T* find(const QString& name) const {
        const qsizetype i = indexOf(name);
        return i < 0 ? nullptr : &items_[i].second;
    }
    T* find(const QString& name) {
        const qsizetype i = indexOf(name);
        return i < 0 ? nullptr : &items_[i].second;
    }

    // The item of that name, appended (holding `value`) when there is none.
    T& findOrAdd(const QString& name, const T& value = T()) {
        if (positions_.isEmpty()) {
            if (T* found = find(name)) return *found;
            items_.append({name, value});
            if (items_.size() >= kIndexFrom) reindex();
        } else {
            const QString folded = name.toCaseFolded();
            if (const auto at = positions_.constFind(folded); at != positions_.cend()) return items_[*at].second;
            positions_.insert(folded, items_.size());
            items_.append({name, value});
        }
        return items_.last().second;
    }

    // False when there was no item of that name.
    bool remove(const QString& name) {
        const qsizetype i = indexOf(name);
        if (i < 0) return false;
        items_.removeAt(i);
        reindex();
        return true;
    }

    void clear() {
        items_.clear();
        positions_.clear();
    }

private:
    static constexpr qsizetype kIndexFrom = 16;

    qsizetype indexOf(const QString& name) const {
        if (!positions_.isEmpty()) return positions_.value(name.toCaseFolded(), -1);
        for (qsizetype i = 0; i < items_.size(); ++i)
            if (items_[i].first.compare(name, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }

    void reindex() {
        positions_.clear();
        if (items_.size() < kIndexFrom) return;
        for (qsizetype i = 0; i < items_.size(); ++i) positions_.insert(items_[i].first.toCaseFolded(), i);
    }

    QList<Item> items_;
    // Folded name -> index in items_; kept only from kIndexFrom items on.
    QHash<QString, qsizetype> positions_;
};

}  // namespace tl::ui
