#include "server/documents/line_save.h"

#include "platform/db/value_text.h"
#include "server/counters.h"
#include "server/documents/arguments.h"
#include "server/documents/document_state.h"
#include "server/documents/refusals.h"

namespace tl::server::documents {

namespace {

// The line amounts the header totals add up, and the header total of each.
const char* const kLineAmounts[] = {"h_je", "zk_je", "t_je", "HT_je"};
const char* const kHeaderTotals[] = {"h_je", "zk_je", "t_je", "ys_je"};
constexpr int kTotals = 4;

}  // namespace

struct LineSave::Values {
    QString dh;
    QString orderid;
    QString oldDh;
    QVariantList line;
    QVariantList header;
    QVector<IdValue> ids;
    QVector<double> amounts;  // the line's kLineAmounts
};

LineSave::LineSave(std::shared_ptr<const DocumentKind> kind) : kind_(std::move(kind)) {
    QStringList lineSets;
    QStringList lineColumns;
    QStringList headerSets;
    amountArgs_.fill(-1, kTotals);
    for (int i = 0; i < kind_->saveFields.size(); ++i) {
        const SaveField& f = kind_->saveFields[i];
        if (f.type == FieldType::Key) {
            if (f.name == QLatin1String("dh")) dhArg_ = i;
            if (f.name == QLatin1String("orderid")) orderidArg_ = i;
            continue;
        }
        if (f.name == QLatin1String("old_dh")) oldDhArg_ = i;
        if (f.target == FieldTarget::ServerKept) continue;
        if (f.target == FieldTarget::Header) {
            headerSets << f.columnName() + " = ?";
            continue;
        }
        lineSets << f.columnName() + " = ?";
        lineColumns << f.columnName();
        for (int t = 0; t < kTotals; ++t)
            if (f.columnName().compare(QLatin1String(kLineAmounts[t]), Qt::CaseInsensitive) == 0) amountArgs_[t] = i;
    }
    for (int t = 0; t < kTotals; ++t) headerSets << QStringLiteral("%1 = %1 + ?").arg(QLatin1String(kHeaderTotals[t]));
    headerUpdate_ = "update " + kind_->header() + " set " + headerSets.join(", ");
    lineRead_ = "select autoid, old_dh, h_je, zk_je, t_je, HT_je from " + kind_->lines() + " where dh = ? and orderid = ?";
    lineUpdate_ = "update " + kind_->lines() + " set " + lineSets.join(", ") + " where autoid = ?";
    lineColumns.prepend("orderid1");
    lineColumns.prepend("orderid");
    lineColumns.prepend("dh");
    lineInsert_ = "insert into " + kind_->lines() + " (" + lineColumns.join(", ") + ") values (" +
                  QStringList(lineColumns.size(), QStringLiteral("?")).join(", ") + ")";
}

LineSave::Values LineSave::read(const tl::db::ProcContext& p) const {
    Values v;
    v.dh = p.text(dhArg_);
    if (orderidArg_ >= 0) v.orderid = p.text(orderidArg_);
    if (oldDhArg_ >= 0) v.oldDh = p.text(oldDhArg_);
    for (int i = 0; i < kind_->saveFields.size(); ++i) {
        const SaveField& f = kind_->saveFields[i];
        if (f.type == FieldType::Key || f.target == FieldTarget::ServerKept) continue;
        const QVariant value = field_value(p, i, f);
        if (f.type == FieldType::Id) v.ids.append(IdValue{&f, value.toLongLong()});
        (f.target == FieldTarget::Line ? v.line : v.header) << value;
    }
    for (int t = 0; t < kTotals; ++t) v.amounts << (amountArgs_[t] >= 0 ? p.number(amountArgs_[t]) : 0.0);
    return v;
}

// The line first, then the header: its values, its totals raised by what the line changed,
// and the guards that the document may still change and that every id names a row (a
// refusal there undoes the line too).
void LineSave::operator()(tl::db::ProcContext& p) const {
    const Values v = read(p);
    QVector<double> change = v.amounts;
    const qint64 orderid = store(p, v, change);
    QVariantList header = v.header;
    for (double amount : change) header << amount;
    change_open_header(p, *kind_, headerUpdate_, header, v.dh, kApprovedDocument, v.ids);
    p.addResult({QStringLiteral("orderid")}).rows.append(QVariantList{orderid});
}

qint64 LineSave::store(tl::db::ProcContext& p, const Values& v, QVector<double>& change) const {
    if (v.orderid.isEmpty() || v.orderid == QLatin1String("0"))
        return insert(p, v, next_number(p.conn, kind_->lines()), {});
    bool isNumber = false;
    const qint64 given = v.orderid.toLongLong(&isNumber);
    if (!isNumber) p.fail(QStringLiteral("“orderid”的值“%1”不是数字。").arg(v.orderid));
    const tl::db::ResultSet stored = p.conn.select(lineRead_, {v.dh, given});
    if (!stored.rows.isEmpty() && (v.oldDh.isEmpty() || v.oldDh == tl::db::valueText(stored.rows[0][1]).trimmed())) {
        const QVariantList& old = stored.rows[0];
        for (int t = 0; t < kTotals; ++t) change[t] -= tl::db::valueDouble(old[2 + t]);
        p.conn.exec(lineUpdate_, QVariantList(v.line) << old[0]);
        return given;
    }
    if (v.oldDh.isEmpty()) return insert(p, v, given, {});
    return insert(p, v, next_number(p.conn, kind_->lines()), given);
}

qint64 LineSave::insert(tl::db::ProcContext& p, const Values& v, qint64 orderid, const QVariant& sourceLine) const {
    QVariantList params{v.dh, orderid, sourceLine.isValid() ? sourceLine : QVariant(QMetaType(QMetaType::LongLong))};
    params += v.line;
    p.conn.exec(lineInsert_, params);
    return orderid;
}

}  // namespace tl::server::documents
