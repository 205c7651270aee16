#pragma once
// The stock an issue may not pass: over all of a document's lines of one goods item, warehouse
// and attribute (a key), no more than the key holds, which is what its open batches hold less
// what was issued beyond them. The issue works it out from the very rows it draws from, after
// it has locked the goods, so that no other client's issue comes between the check and the
// draw. Goods whose stock is not accounted (zl_hp.bit_sell = 1) are never held to it.
#include "platform/db/connection.h"
#include "platform/db/error.h"

#include <QStringList>
#include <map>
#include <tuple>

namespace tl::server::stock {

struct DocumentLines;

// The refusal of an issue whose lines ask more of a key than it holds. Its text names the
// goods of the first such key in the order the issue draws them ("<code><name>库存不够。", as a
// line its batches cannot serve is refused); `lines` lists each line of those keys in the
// order the lines were entered, "<code>><attribute>><warehouse>><stock>库存不够。   ", as the
// document window shows them.
class StockShortage : public tl::db::DbError {
public:
    StockShortage(const QString& text, QStringList lines) : DbError(text), lines_(std::move(lines)) {}
    const QStringList& lines() const { return lines_; }

private:
    QStringList lines_;
};

// What a document's lines ask of each key and what the key holds, gathered line by line and
// batch by batch as the draw reads them.
class KeyDemand {
public:
    // A line asking `quantity` of key (hid, ckid, hkid); `beyond` is what the key issued
    // beyond its batches. True for the key's first line, whose open batches the caller then
    // adds: every line of a key meets the same ones.
    bool addLine(qint64 hid, qint64 ckid, qint64 hkid, double quantity, double beyond);
    // An open batch of the last line's key holding `held`.
    void addBatch(double held);
    // Raises StockShortage when a key of goods whose stock is accounted is asked for more
    // than it holds; `doc` names the lines and the columns of their key.
    void refuseShortKeys(tl::db::Connection& c, const DocumentLines& doc) const;

private:
    using KeyIds = std::tuple<qint64, qint64, qint64>;  // hid, ckid, hkid
    struct Key {
        double asked = 0;
        double held = 0;
    };
    std::map<KeyIds, Key> keys_;
    Key* last_ = nullptr;
};

}  // namespace tl::server::stock
