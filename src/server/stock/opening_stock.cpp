#include "server/stock/opening_stock.h"

#include "platform/db/column_types.h"
#include "platform/db/connection.h"
#include "platform/db/decimal_digits.h"
#include "platform/db/error.h"
#include "platform/db/value_text.h"
#include "server/counters.h"
#include "server/documents/arguments.h"
#include "server/documents/document_procedures.h"
#include "server/documents/kind_parts.h"
#include "server/documents/refusals.h"
#include "server/shell/closed_period_guard.h"
#include "server/shell/period_close.h"
#include "server/stock/ledger.h"
#include "server/stock/serial_stock.h"

namespace tl::server::stock {

namespace {

using documents::FieldTarget;
using documents::FieldType;
using documents::IdValue;
using documents::SaveField;

// The table is its own kind in the ledger: a row's batch and S/N stock carry this key.
const QString kTable = QStringLiteral("jxc_kucun_csh");
const QString kPrefix = QStringLiteral("CS");
const QString kNoRow = QStringLiteral("本数据已经不存在，请刷新后再操作。");

// The save's parameters in their order. The keys (dh, orderid) and my_head select the row;
// every other one is a column of it.
const QVector<SaveField>& save_fields() {
    static const QVector<SaveField> fields{
        {"dh", FieldType::Key},
        {"rq", FieldType::DateTime, FieldTarget::Header},
        {"hid", FieldType::Id, FieldTarget::Line, {}, "zl_hp", QStringLiteral("货品")},
        {"ckid", FieldType::Id, FieldTarget::Line, {}, "zl_ck", QStringLiteral("仓库")},
        {"hkid", FieldType::Id, FieldTarget::Line, {}, "zl_hk", QStringLiteral("属性")},
        {"jy_hjid", FieldType::Id, FieldTarget::Line, {}, "zl_h_jldw", QStringLiteral("计量单位")},
        documents::typed_number_field("h_sl"),
        documents::typed_number_field("h_dj"),
        documents::typed_number_field("h_je"),
        {"h_pihao", FieldType::Text},
        {"h_scrq", FieldType::DateTime},
        {"h_yxrq", FieldType::DateTime},
        {"wid", FieldType::Id, FieldTarget::Line, {}, "csys_wd", QStringLiteral("网点")},
        {"uid", FieldType::Id, FieldTarget::Line, {}, "csys_user", QStringLiteral("操作员")},
        {"my_head", FieldType::Key},
        {"jy_h_bv", FieldType::Number, FieldTarget::Line, {}, {}, {}, 1},
        documents::typed_number_field("jy_h_dj"),
        documents::typed_number_field("jy_h_sl"),
        {"orderid", FieldType::Key},
    };
    return fields;
}

// The row's columns as the save's arguments give them, read and checked.
struct OpeningRow {
    QStringList columns;
    QVariantList values;
    QVector<IdValue> ids;

    QVariant value(const char* column) const { return values.value(columns.indexOf(QLatin1String(column))); }
};

OpeningRow read_row(const tl::db::ProcContext& p) {
    OpeningRow row;
    for (const SaveField& f : save_fields()) {
        if (f.type == FieldType::Key) continue;
        // a number whose digits a double would change comes as its digits where the column keeps them
        const tl::db::ColumnType* column = p.conn.columnType(kTable, f.name);
        const QVariant v = column && column->keepsDigits ? documents::kept_field_value(p.arg(f.name), f)
                                                         : documents::field_value(p, f);
        row.columns << f.name;
        row.values << v;
        if (f.type == FieldType::Id) row.ids.append({&f, v.toLongLong()});
    }
    return row;
}

// Refusals of what the row says by itself: a foreign prefix, a row that names a missing
// master, a negative quantity or cost, a batch-tracked item without its batch number.
void refuse_bad_row(const tl::db::ProcContext& p, const OpeningRow& row) {
    const QString head = p.text("my_head");
    if (!head.isEmpty() && head != kPrefix)
        p.fail(QStringLiteral("单号前缀“%1”不是存货初始化的前缀“%2”。").arg(head, kPrefix));
    documents::refuse_missing_rows(p, row.ids);
    const auto negative = [&row](const char* column) {
        const std::optional<tl::db::DecimalDigits> d = tl::db::DecimalDigits::ofValue(row.value(column));
        return d && d->isNegative();
    };
    if (negative("h_sl")) p.fail(QStringLiteral("库存数量不能小于0。"));
    if (negative("h_dj")) p.fail(QStringLiteral("成本价不能小于0。"));
    const tl::db::ResultSet goods =
        p.conn.select(QStringLiteral("select bit_ph, h_code, h_name from zl_hp where autoid = ?"), {row.value("hid")});
    const QVariantList& item = goods.rows.value(0);
    if (tl::db::valueInt(item.value(0)) == 1 && row.value("h_pihao").toString().isEmpty())
        p.fail(item.value(1).toString() + item.value(2).toString() + QStringLiteral("的批号/生产批号不能为空"));
}

// Runs a statement that writes the row; the unique index of goods item, warehouse and
// attribute turns a second row (also one saved by another client at the same moment)
// into the refusal.
void write_row(tl::db::ProcContext& p, const QString& sql, const QVariantList& params) {
    try {
        p.conn.exec(sql, params);
    } catch (const tl::db::DbError& e) {
        if (e.kind() == tl::db::DbErrorKind::DuplicateKey) p.fail(kOpeningStockTwice);
        throw;
    }
}

// A new row's key: drawn from the table's counter (the one next_autoid draws from) unless
// the client brings one drawn there, which no row may hold yet.
qint64 new_orderid(tl::db::ProcContext& p) {
    const QString given = p.text("orderid");
    if (given.isEmpty() || given == QLatin1String("0")) return next_number(p.conn, kTable);
    bool isNumber = false;
    const qint64 orderid = given.toLongLong(&isNumber);
    if (!isNumber) p.fail(QStringLiteral("“orderid”的值“%1”不是数字。").arg(given));
    if (p.conn.scalar("select count(*) from " + kTable + " where orderid = ?", {orderid}).toInt() > 0)
        p.fail(QStringLiteral("行号“%1”已被其他初始化数据使用。").arg(given));
    return orderid;
}

// Numbers and inserts a new row; returns its number.
QString insert_row(tl::db::ProcContext& p, const OpeningRow& row) {
    const qint64 orderid = new_orderid(p);
    const QString rq = row.value("rq").toString();
    const QString dh = documents::document_number(kPrefix, rq, next_number(p.conn, kTable + "_dh"));
    const QStringList columns = QStringList{"dh", "orderid"} + row.columns;
    const QString markers = QStringList(columns.size(), QStringLiteral("?")).join(", ");
    write_row(p, "insert into " + kTable + " (" + columns.join(", ") + ") values (" + markers + ")",
              QVariantList{dh, orderid} + row.values);
    return dh;
}

// Locks the row `dh` (two clients changing one row take turns) and refuses it when it is
// gone, lies in a closed period or was saved under another key.
void lock_open_row(tl::db::ProcContext& p, const QString& where, const QVariant& key) {
    if (p.conn.execCount("update " + kTable + " set bit_jz = bit_jz where " + where, {key}) == 0) p.fail(kNoRow);
    if (p.conn.scalar("select bit_jz from " + kTable + " where " + where, {key}).toInt() == 1)
        p.fail(documents::kClosedPeriod);
}

// Takes the row's batch and S/N stock back out of the ledger; refuses when any of it was
// used, an S/N number or a cell taken from another batch of the item included.
void take_out_of_stock(tl::db::ProcContext& p, const QString& dh) {
    undo_receive(p.conn, {kTable, kTable, dh}, kOpeningStockUsed);
    refuse_undo_of_what_left(p.conn, kTable, dh, kOpeningStockUsed);
    undo_serials_and_cells(p.conn, kTable, dh);
}

void put_into_stock(tl::db::ProcContext& p, const QString& dh) {
    receive(p.conn, {kTable, kTable, dh, {}, QStringLiteral("库存初始化")});
    post_serials_and_cells(p.conn, {kTable, kTable, kTable + "_xlh", kTable + "_cc", dh}, 1);
    refuse_serials_in_stock_twice(p.conn, kTable, dh);
}

// Changes the row `dh` in place: its stock leaves the ledger and comes back as it now is.
void change_row(tl::db::ProcContext& p, const OpeningRow& row, const QString& dh) {
    lock_open_row(p, QStringLiteral("dh = ?"), dh);
    const QString given = p.text("orderid");
    const QString stored = p.conn.scalar("select orderid from " + kTable + " where dh = ?", {dh}).toString();
    if (!given.isEmpty() && given != QLatin1String("0") && given != stored)
        p.fail(QStringLiteral("行号“%1”不是初始化数据“%2”的行号。").arg(given, dh));
    take_out_of_stock(p, dh);
    QStringList assignments;
    for (const QString& column : row.columns) assignments << column + " = ?";
    write_row(p, "update " + kTable + " set " + assignments.join(", ") + " where dh = ?",
              row.values + QVariantList{dh});
}

// jxc_kucun_csh_save: an empty number adds a row, numbered "CS" + date + sequence; a number
// changes that row. Either way the row is then one batch of the ledger. Returns one row
// with the row's keys: dh, orderid and mxid (its autoid).
void jxc_kucun_csh_save(tl::db::ProcContext& p) {
    const OpeningRow row = read_row(p);
    refuse_bad_row(p, row);
    QString dh = p.text("dh");
    if (dh.isEmpty()) dh = insert_row(p, row);
    else change_row(p, row, dh);
    put_into_stock(p, dh);
    p.addQueryResult("select dh, orderid, autoid mxid from " + kTable + " where dh = ?", {dh});
}

// jxc_kucun_csh_del(autoid): the row with its batch, S/N rows and size-colour cells. A row
// that is no longer there is nothing to delete.
void jxc_kucun_csh_del(tl::db::ProcContext& p) {
    const qint64 autoid = p.integer("autoid");
    const QString dh = p.conn.scalar("select dh from " + kTable + " where autoid = ?", {autoid}).toString();
    if (dh.isEmpty()) return;
    lock_open_row(p, QStringLiteral("autoid = ?"), autoid);
    take_out_of_stock(p, dh);
    for (const QString& table : {kTable + "_xlh", kTable + "_cc"})
        p.conn.exec("delete from " + table + " where mxid = ?", {autoid});
    p.conn.exec("delete from " + kTable + " where autoid = ?", {autoid});
}

}  // namespace

void register_opening_stock(tl::db::ProcRegistry& r) {
    QVector<tl::db::ProcParam> params;
    // the quantities, prices and amount are refused finer than their columns, the rest rounded
    for (const SaveField& f : save_fields()) {
        const bool typed = f.decimals == tl::db::ExtraDecimals::Refuse;
        params.append({f.name, false, typed ? kTable + u'.' + f.name : QString(), f.decimals});
    }
    r.add({"jxc_kucun_csh_save", params, jxc_kucun_csh_save});
    r.add({"jxc_kucun_csh_del", {{"autoid"}}, jxc_kucun_csh_del});
    register_closable_table(kTable, QStringLiteral("rq"));
    guard_document_books(r, "jxc_kucun_csh_save", kTable);
    guard_document_books(r, "jxc_kucun_csh_del", kTable, QStringLiteral("autoid"));
}

}  // namespace tl::server::stock
