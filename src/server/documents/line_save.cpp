#include "server/documents/line_save.h"

#include "server/counters.h"
#include "server/documents/arguments.h"
#include "server/documents/document_state.h"
#include "server/documents/refusals.h"
#include "server/documents/totals.h"

namespace tl::server::documents {

struct LineSave::Values {
    QString dh;
    QString orderid;
    QString oldDh;
    QVariantList line;
    QVariantList header;
    QVector<IdValue> ids;
};

LineSave::LineSave(std::shared_ptr<const DocumentKind> kind) : kind_(std::move(kind)) {
    QStringList lineSets;
    QStringList lineColumns;
    QStringList headerSets;
    for (int i = 0; i < kind_->saveFields.size(); ++i) {
        const SaveField& f = kind_->saveFields[i];
        if (f.type == FieldType::Key) {
            if (f.name == QLatin1String("dh")) dhArg_ = i;
            if (f.name == QLatin1String("orderid")) orderidArg_ = i;
            continue;
        }
        if (f.name == QLatin1String("old_dh")) oldDhArg_ = i;
        (f.target == FieldTarget::Line ? lineSets : headerSets) << f.columnName() + " = ?";
        if (f.target == FieldTarget::Line) lineColumns << f.columnName();
    }
    headerUpdate_ = "update " + kind_->header() + " set " + (headerSets.isEmpty() ? "bit_en = bit_en" : headerSets.join(", "));
    lineUpdate_ = "update " + kind_->lines() + " set " + lineSets.join(", ") + " where dh = ? and orderid = ?";
    lineColumns.prepend("orderid1");
    lineColumns.prepend("orderid");
    lineColumns.prepend("dh");
    lineInsert_ = "insert into " + kind_->lines() + " (" + lineColumns.join(", ") + ") values (" +
                  QStringList(lineColumns.size(), QStringLiteral("?")).join(", ") + ")";
}

LineSave::Values LineSave::read(const tl::db::ProcContext& p) const {
    Values v;
    v.dh = p.text(dhArg_);
    v.orderid = p.text(orderidArg_);
    if (oldDhArg_ >= 0) v.oldDh = p.text(oldDhArg_);
    for (int i = 0; i < kind_->saveFields.size(); ++i) {
        const SaveField& f = kind_->saveFields[i];
        if (f.type == FieldType::Key) continue;
        const QVariant value = field_value(p, i, f);
        if (f.type == FieldType::Id) v.ids.append({&f, value.toLongLong()});
        (f.target == FieldTarget::Line ? v.line : v.header) << value;
    }
    return v;
}

void LineSave::operator()(tl::db::ProcContext& p) const {
    const Values v = read(p);
    change_open_header(p, *kind_, headerUpdate_, v.header, v.dh, kApprovedDocument);
    refuse_missing_rows(p, v.ids);
    const qint64 orderid = store(p, v);
    refresh_totals(p.conn, *kind_, v.dh);
    p.addResult({QStringLiteral("orderid")}).rows.append(QVariantList{orderid});
}

qint64 LineSave::store(tl::db::ProcContext& p, const Values& v) const {
    if (v.orderid.isEmpty() || v.orderid == QLatin1String("0"))
        return insert(p, v, next_number(p.conn, kind_->lines()), {});
    bool isNumber = false;
    const qint64 given = v.orderid.toLongLong(&isNumber);
    if (!isNumber) p.fail(QStringLiteral("“orderid”的值“%1”不是数字。").arg(v.orderid));
    QString sql = lineUpdate_;
    QVariantList params = v.line;
    params << v.dh << given;
    if (!v.oldDh.isEmpty()) {
        sql += QStringLiteral(" and old_dh = ?");
        params << v.oldDh;
    }
    if (p.conn.execCount(sql, params) > 0) return given;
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
