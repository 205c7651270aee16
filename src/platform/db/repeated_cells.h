#pragma once
#include <QByteArray>
#include <QVariant>
#include <QVector>
#include <cstring>

namespace tl::db::detail {

// A cell whose text repeats the last one read in its column is the value made of that one:
// a report's rows repeat their kinds, documents, dates and names, and making each of them
// anew (decoding, a string of its own) cost most of the time spent reading many rows. The
// values are the same; a repeated text now shares the string of the one before.
class RepeatedCells {
public:
    void reset(int columns) { last_.fill(Last{}, columns); }
    void clear() { last_.clear(); }

    // The value of `text` (`size` bytes) in `column`, made by `make()` unless it repeats.
    template <typename Make>
    QVariant value(int column, const char* text, qsizetype size, Make make) {
        if (column < 0 || column >= last_.size()) return make();
        Last& last = last_[column];
        if (last.held && last.text.size() == size && std::memcmp(last.text.constData(), text, size_t(size)) == 0)
            return last.value;
        last.value = make();
        last.text.resize(size);
        std::memcpy(last.text.data(), text, size_t(size));
        last.held = true;
        return last.value;
    }

private:
    struct Last {
        QByteArray text;
        QVariant value;
        bool held = false;
    };
    QVector<Last> last_;
};

}  // namespace tl::db::detail
