#include "server/serials/serial_procedures.h"

#include "platform/db/value_text.h"
#include "server/shell/closed_period_guard.h"
#include "server/stock/serial_stock.h"
#include "server/table_names.h"

#include <cmath>

namespace tl::server::serials {

namespace {

// Where one kind keeps a line and its S/N rows, and the row of the same number whose
// `closedColumn` at 1 closes them: a document's header by its approval; the opening stock's
// rows, in stock once saved, each by the period close.
struct SerialTables {
    QString key;
    QString lines;
    QString serials;
    QString header;
    // A row carries the direction of its line: 1 for an S/N found, -1 for one missing
    // (the count, whose line quantity is a signed difference).
    bool signedRows = false;
    QString closedColumn = QStringLiteral("bit_en");
};

SerialTables document_tables(const QString& key, bool signedRows) {
    return {key, key + "_mx", key + "_xlh", key + "_zhu", signedRows};
}

const SerialTables kOpening{QStringLiteral("jxc_kucun_csh"),
                            QStringLiteral("jxc_kucun_csh"),
                            QStringLiteral("jxc_kucun_csh_xlh"),
                            QStringLiteral("jxc_kucun_csh"),
                            false,
                            QStringLiteral("bit_jz")};

const QString kNoLine = QStringLiteral("单据“%1”中没有这一行货品，请刷新后再录入S/N。");

// The line `mxid` of document `dh`, locked so that two clients preparing it take turns;
// refused when the line is not (or no longer) on that document.
double locked_line_quantity(tl::db::ProcContext& p, const SerialTables& t, const QString& dh, qint64 mxid) {
    const QString lines = checked_identifier(t.lines);
    if (p.conn.execCount("update " + lines + " set hid = hid where dh = ? and autoid = ?", {dh, mxid}) == 0)
        p.fail(kNoLine.arg(dh));
    return tl::db::valueDouble(p.conn.scalar("select h_sl from " + lines + " where autoid = ?", {mxid}));
}

bool closed(tl::db::ProcContext& p, const SerialTables& t, const QString& dh) {
    return tl::db::valueInt(p.conn.scalar("select " + checked_identifier(t.closedColumn) + " from " +
                                              checked_identifier(t.header) + " where dh = ?",
                                          {dh})) == 1;
}

// Gives the line as many rows as its quantity (rows already there stay, filled or not);
// closed rows (an approved document's, a closed opening row's) are left as they are. The quantity the dialog shows must
// still be the stored one, so that no rows are made for a quantity since changed. Signed
// rows all take the direction the line has now, made before or not.
void prepare_rows(tl::db::ProcContext& p, const SerialTables& t) {
    const QString dh = p.text("dh");
    const qint64 mxid = p.integer("mxid");
    const double quantity = locked_line_quantity(p, t, dh, mxid);
    if (std::abs(quantity - p.number("h_sl")) > 0.00005)
        p.fail(QStringLiteral("这一行货品的数量已改为%1，请刷新后再录入S/N。").arg(tl::db::valueText(quantity)));
    if (closed(p, t, dh)) return;
    const QString serials = checked_identifier(t.serials);
    const int direction = t.signedRows && quantity < 0 ? -1 : 1;
    if (t.signedRows)
        p.conn.exec("update " + serials + " set sl = ? where dh = ? and mxid = ? and sl <> ?",
                    {direction, dh, mxid, direction});
    const int present =
        tl::db::valueInt(p.conn.scalar("select count(*) from " + serials + " where dh = ? and mxid = ?", {dh, mxid}));
    const int wanted = static_cast<int>(std::ceil(std::abs(quantity) - 0.00005));
    for (int i = present; i < wanted; ++i)
        p.conn.exec("insert into " + serials + " (dh, mxid, xlh, sl) values (?, ?, coalesce(?, ''), ?)",
                    {dh, mxid, p.text("xlh"), direction});
}

// The opening row's S/N numbers are checked: as many filled as its quantity, none twice,
// none in stock from elsewhere (what other documents moved of it adds up to nothing or less:
// one the row booked may since have left). Then they replace what the row had booked in stock, and
// jiaoyan is 1; a row that fails the check keeps its stock and gets 0. An S/N number the
// row booked that another document has taken since cannot be changed away: refused.
void validate_opening_serials(tl::db::ProcContext& p) {
    const QString dh = p.text("dh");
    const qint64 mxid = p.integer("mxid");
    const double quantity = locked_line_quantity(p, kOpening, dh, mxid);
    const tl::db::ResultSet counts = p.conn.select(
        "select count(*), count(distinct xlh), "
        "(select coalesce(sum(S.sl), 0) from jxc_kucun_xlh S join jxc_kucun_csh R on R.hid = S.hid "
        "  where R.autoid = X.mxid and S.xlh = X.xlh and not (S.doc_kind = ? and S.dh = ?)) "
        "from jxc_kucun_csh_xlh X where X.dh = ? and X.mxid = ? and X.xlh <> '' group by X.mxid, X.xlh",
        {kOpening.key, dh, dh, mxid});
    int filled = 0;
    bool sound = true;
    for (const QVariantList& row : counts.rows) {
        filled += tl::db::valueInt(row[0]);
        sound = sound && tl::db::valueInt(row[0]) == 1 && tl::db::valueDouble(row[2]) <= 0;
    }
    sound = sound && std::abs(filled - quantity) < 0.00005;
    if (sound) {
        const stock::DocumentDetails row{kOpening.key, kOpening.lines, kOpening.serials, kOpening.key + "_cc", dh};
        p.conn.exec("delete from jxc_kucun_xlh where doc_kind = ? and dh = ?", {kOpening.key, dh});
        stock::post_serials(p.conn, row, 1);
        stock::refuse_serials_changed_away(p.conn, kOpening.lines, dh);
        stock::refuse_serials_in_stock_twice(p.conn, kOpening.key, dh);
    }
    p.setOutput("jiaoyan", sound ? 1 : 0);
}

const QVector<tl::db::ProcParam> kPrepareParams{{"dh"}, {"mxid"}, {"xlh"}, {"h_sl"}};

void add_prepare_rows(tl::db::ProcRegistry& r, const SerialTables& t) {
    r.add({t.serials + "_save", kPrepareParams, [t](tl::db::ProcContext& p) { prepare_rows(p, t); }});
}

}  // namespace

void register_line_serials(tl::db::ProcRegistry& r, const QString& kindKey, bool signedRows) {
    add_prepare_rows(r, document_tables(kindKey, signedRows));
}

void register_opening_serials(tl::db::ProcRegistry& r) {
    add_prepare_rows(r, kOpening);
    r.add({"jxc_kucun_csh_xlh_en", {{"dh"}, {"mxid"}, {"jiaoyan", true}}, validate_opening_serials});
    guard_document_books(r, QStringLiteral("jxc_kucun_csh_xlh_en"), kOpening.key);
}

}  // namespace tl::server::serials
