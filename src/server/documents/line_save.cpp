#include "server/documents/line_save.h"

#include "platform/db/column_types.h"
#include "platform/db/transaction_work.h"
#include "platform/db/value_text.h"
#include "server/counters.h"
#include "server/documents/arguments.h"
#include "server/documents/document_state.h"
#include "server/documents/refusals.h"
#include "server/documents/source_lines.h"
#include "server/documents/totals.h"
#include "server/table_names.h"

#include <QHash>
#include <QMutex>
#include <cmath>
#include <optional>

namespace tl::server::documents {

namespace {

// The header values each connection's transaction wrote last, by header table and number:
// a line that brings the same ones leaves the header alone. And whether the transaction
// adds the header's totals up again before its commit (a save of many lines), which a
// line saved alone then leaves to it.
class WrittenHeaders {
public:
    // What the transaction wrote to the header last; none when it has not written it.
    std::optional<QVariantList> last(const tl::db::Connection& c, const QString& header, const QString& dh) {
        QMutexLocker lock(&mutex_);
        const auto it = written_.constFind(key(c, header, dh));
        return it == written_.cend() ? std::nullopt : it->values;
    }
    // Remembers `values` until the level that wrote them ends: at the commit, or at a
    // rollback, which takes the header's change back.
    void remember(tl::db::Connection& c, const QString& header, const QString& dh, const QVariantList& values) {
        entry(c, header, dh).values = values;
    }
    bool refreshesTotals(const tl::db::Connection& c, const QString& header, const QString& dh) {
        QMutexLocker lock(&mutex_);
        const auto it = written_.constFind(key(c, header, dh));
        return it != written_.cend() && it->refreshesTotals;
    }
    // Marks the totals as added up before the commit; false when they already were.
    bool refreshTotals(tl::db::Connection& c, const QString& header, const QString& dh) {
        if (refreshesTotals(c, header, dh)) return false;
        entry(c, header, dh).refreshesTotals = true;
        return true;
    }

private:
    using Key = std::pair<const tl::db::Connection*, QString>;
    struct Entry {
        std::optional<QVariantList> values;
        bool refreshesTotals = false;
    };
    static Key key(const tl::db::Connection& c, const QString& header, const QString& dh) {
        return {&c, header + u'/' + dh};
    }
    // The transaction's entry, forgotten when the level now running ends.
    Entry& entry(tl::db::Connection& c, const QString& header, const QString& dh) {
        const Key at = key(c, header, dh);
        c.whenSettled([this, at](bool) {
            QMutexLocker lock(&mutex_);
            written_.remove(at);
        });
        QMutexLocker lock(&mutex_);
        return written_[at];
    }
    QMutex mutex_;
    QHash<Key, Entry> written_;
};

WrittenHeaders& written_headers() {
    static WrittenHeaders headers;
    return headers;
}

}  // namespace

LineSave::LineSave(std::shared_ptr<const DocumentKind> kind) : kind_(std::move(kind)) {
    QStringList lineSets;
    QStringList lineColumns;
    QStringList headerSets;
    QStringList guards{"(select count(*) from " + kind_->header() + " where dh = ? and " +
                       changeable_condition(*kind_) + ")"};
    QStringList insertGuards{"exists (select 1 from " + kind_->header() + " where dh = ? and " +
                             changeable_condition(*kind_) + ")"};
    static const QHash<QString, Role> roles{{"dh", Role::Dh},
                                            {"orderid", Role::Orderid},
                                            {"orderid1", Role::SourceLine},
                                            {"hid", Role::Hid},
                                            {"h_sl", Role::Quantity}};
    for (int i = 0; i < kind_->saveFields.size(); ++i) {
        const SaveField& f = kind_->saveFields[i];
        roles_ << roles.value(f.name, Role::Other);
        if (roles_.last() == Role::Dh) dhField_ = i;
        if (roles_.last() == Role::Orderid) orderidField_ = i;
        if (roles_.last() == Role::SourceLine) sourceLineField_ = i;
        if (f.type == FieldType::Key || f.target == FieldTarget::ServerKept) continue;
        if (f.target != FieldTarget::Line) headerFields_ << i;
        if (f.target != FieldTarget::Header) lineFields_ << i;
        if (f.type == FieldType::Id) {
            idFields_ << i;
            guards << "(select count(*) from " + checked_identifier(f.refTable) + " where autoid = ?)";
            insertGuards << "exists (select 1 from " + checked_identifier(f.refTable) + " where autoid = ?)";
        }
        if (f.target != FieldTarget::Line) {
            if (kind_->keepsMemberCard && f.name == QLatin1String("kid")) memberCardCustomer_ = int(headerSets.size());
            headerSets << f.columnName() + " = ?";
        }
        if (f.target == FieldTarget::Header) continue;
        lineSets << f.columnName() + " = ?";
        lineColumns << f.columnName();
    }
    guard_ = "select " + guards.join(", ");
    if (headerSets.isEmpty()) headerSets << QStringLiteral("bit_en = bit_en");  // the guard and the lock only
    // the customer's member card as the customer the same write stores
    if (memberCardCustomer_ >= 0) headerSets << QStringLiteral("hy_code = (select K.H_code from zl_qy_kehu K where K.autoid = ?)");
    headerUpdate_ = "update " + kind_->header() + " set " + headerSets.join(", ");
    // a line saved alone moves the totals by its own change: its amounts as they were go out
    const QString amounts = totals_add_own_lines(*kind_) ? ", " + line_amount_columns() : QString();
    lineRead_ = "select autoid, hid, old_sl" + amounts + " from " + kind_->lines() + " where dh = ? and orderid = ?";
    lineUpdate_ = "update " + kind_->lines() + " set " + lineSets.join(", ") + " where autoid = ?";
    lineColumns.prepend("orderid1");
    lineColumns.prepend("orderid");
    lineColumns.prepend("dh");
    lineColumns_ = lineColumns;
    lineInsert_ = "insert into " + kind_->lines() + " (" + lineColumns.join(", ") + ") select " +
                  QStringList(lineColumns.size(), QStringLiteral("?")).join(", ") + " where " +
                  insertGuards.join(" and ");
}

LineSave::Values LineSave::read(const tl::db::ProcContext& p) const {
    // the arguments as call() fitted them: digits a double would change are there only where
    // their column keeps them all
    return assemble([&](int i) { return kept_field_value(p.arg(kind_->saveFields[i].name), kind_->saveFields[i]); });
}

template <typename Value>
LineSave::Values LineSave::assemble(const Value& value) const {
    Values v;
    v.line.reserve(lineColumns_.size());
    v.header.reserve(headerFields_.size());
    v.ids.reserve(idFields_.size());
    for (int i = 0; i < kind_->saveFields.size(); ++i) {
        const SaveField& f = kind_->saveFields[i];
        if (f.target == FieldTarget::ServerKept) continue;
        const QVariant& given = value(i);
        switch (roles_[i]) {
        case Role::Dh: v.dh = given.toString(); break;
        case Role::Orderid: v.orderid = given.toString(); break;
        case Role::SourceLine: v.sourceLine = given.toString(); break;
        case Role::Hid: v.hid = given.toLongLong(); break;
        case Role::Quantity: v.quantity = given.toDouble(); break;
        case Role::Other: break;
        }
        if (f.type == FieldType::Key) continue;
        if (f.type == FieldType::Id) v.ids.append(IdValue{&f, given.toLongLong()});
        if (f.target != FieldTarget::Header) v.line << given;
        if (f.target != FieldTarget::Line) v.header << given;
    }
    return v;
}

// The guards first (a refusal changes nothing): a stored line's go with the header's write
// where its values are new to this transaction, or alone; then the line. A new line
// carries the guards in its insert: one statement a line, as the lines of a long document
// come.
void LineSave::operator()(tl::db::ProcContext& p) const {
    const Values v = read(p);
    if (!writeHeader(p, v, isNew(v) ? QVector<IdValue>{} : v.ids) && !isNew(v)) refuseUnlessOpen(p, v);
    QVariantList before;
    const qint64 orderid = store(p, v, &before);
    if (!written_headers().refreshesTotals(p.conn, kind_->header(), v.dh))
        add_line_change(p.conn, *kind_, v.dh, orderid, before);
    p.addResult({QStringLiteral("orderid")}).rows.append(QVariantList{orderid});
}

// Every id names a row, and the document exists and may change.
void LineSave::refuseUnlessOpen(const tl::db::ProcContext& p, const Values& v) const {
    const QVariantList found = p.conn.select(guard_, QVariantList{v.dh} + id_params(v.ids)).rows.value(0);
    for (int k = 0; k < v.ids.size(); ++k)
        if (found.value(1 + k).toInt() == 0)
            p.fail(QStringLiteral("找不到%1（编号“%2”）").arg(v.ids[k].field->label).arg(v.ids[k].id));
    if (found.value(0).toInt() == 0) refuse_unchangeable(p, *kind_, v.dh, kApprovedDocument);
}

// The header's values, written once per transaction unless a line brings others (the
// write keeps the header locked against other clients' approval until the commit). The
// write waits for every id of `named` to name a row and refuses as refuseUnlessOpen would.
// False when the header was left as it was.
bool LineSave::writeHeader(tl::db::ProcContext& p, const Values& v, const QVector<IdValue>& named) const {
    WrittenHeaders& written = written_headers();
    if (written.last(p.conn, kind_->header(), v.dh) == v.header) return false;
    QVariantList values = v.header;
    if (memberCardCustomer_ >= 0) values << v.header[memberCardCustomer_];
    change_open_header(p, *kind_, headerUpdate_, values, v.dh, kApprovedDocument, named);
    written.remember(p.conn, kind_->header(), v.dh, v.header);
    return true;
}

// The header's totals added up again from the lines just before the commit, once per
// transaction however many lines it saves.
void LineSave::refreshTotalsAtCommit(tl::db::ProcContext& p, const QString& dh) const {
    if (written_headers().refreshTotals(p.conn, kind_->header(), dh))
        tl::db::before_commit(p.conn, [&c = p.conn, kind = kind_, dh] { refresh_totals(c, *kind, dh); });
}

bool LineSave::isNew(const Values& v) { return v.orderid.isEmpty() || v.orderid == QLatin1String("0"); }

// A line is found by its own key alone; the key of the line it was copied from only goes
// with it when it is first stored.
qint64 LineSave::store(tl::db::ProcContext& p, const Values& v, QVariantList* before) const {
    const QVariant source = sourceLine(p, v.sourceLine);
    if (isNew(v)) return insert(p, v, next_key(p.conn, kind_->lines()), source);
    bool isNumber = false;
    const qint64 given = v.orderid.toLongLong(&isNumber);
    if (!isNumber) p.fail(QStringLiteral("“orderid”的值“%1”不是数字。").arg(v.orderid));
    const tl::db::ResultSet stored = p.conn.select(lineRead_, {v.dh, given});
    if (stored.rows.isEmpty()) return insert(p, v, given, source);
    refuseShrinkingTaken(p, v, stored.rows[0], given);
    p.conn.exec(lineUpdate_, QVariantList(v.line) << stored.rows[0][0]);
    if (before) *before = stored.rows[0].mid(3);
    return given;
}

// The source line's key as stored: none for an empty one or "0".
QVariant LineSave::sourceLine(const tl::db::ProcContext& p, const QString& text) {
    if (text.isEmpty() || text == QLatin1String("0")) return QVariant(QMetaType(QMetaType::LongLong));
    bool isNumber = false;
    const qint64 key = text.toLongLong(&isNumber);
    if (!isNumber) p.fail(QStringLiteral("“orderid1”的值“%1”不是数字。").arg(text));
    return key;
}

// A line that approved later documents took from (old_sl) keeps its goods and at least what
// they took: other goods or less would leave their lines without the source they count on.
// The header's lock, taken before, makes an approval that takes from it wait or be seen.
void LineSave::refuseShrinkingTaken(const tl::db::ProcContext& p, const Values& v, const QVariantList& stored,
                                    qint64 orderid) const {
    const qint64 taken = tl::db::fixedPoint(tl::db::valueDouble(stored[2]), 4, QStringLiteral("old_sl"));
    if (taken == 0) return;
    if (v.hid == tl::db::valueInt(stored[1]) && tl::db::fixedPoint(v.quantity, 4, QStringLiteral("h_sl")) >= taken)
        return;
    refuse_while_taken(p, *kind_, v.dh, orderid);
}

qint64 LineSave::insert(tl::db::ProcContext& p, const Values& v, qint64 orderid, const QVariant& sourceLine) const {
    QVariantList params{v.dh, orderid, sourceLine};
    params += v.line;
    params << v.dh;
    params += id_params(v.ids);
    if (p.conn.execCount(lineInsert_, params) == 0) {
        refuseUnlessOpen(p, v);  // names what the insert's guards found missing
        throw tl::db::DbError(kind_->lines() + ": the line was not stored.");
    }
    return orderid;
}

}  // namespace tl::server::documents
