/*
 * Registers a transfer kind and a count kind, creates their tables for each test, and drives their
 * documents through saving, approval and reversal. The registration is shared by the whole
 * process, while the tables belong to the test's own database connection. A test first saves a
 * document, which gives it its number, then approves it by that number and may reverse it.
 * Procedure names are built from the kind's key and a suffix, so key, tables and procedures must
 * agree in name.
 */
#include "stock_kind_fixture.h"

#include "server/documents/kind_parts.h"
#include "server/documents/register_document_kind.h"
#include "server/sql_script.h"

using tl::db::call;
using namespace tl::server::documents;

namespace tl::test {

namespace {

// Their tables: the goods-document blocks, the line columns added after the block and what
// each kind adds.
const char* const kTables = R"(
create table jxc_test_db_zhu (@GOODS_DOCUMENT_HEADER@);
create table jxc_test_db_mx (@GOODS_DOCUMENT_LINE@, canshu_kong varchar(6), ckid_m integer not null, hkid_m integer not null);
create table jxc_test_db_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create table jxc_test_db_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
create table jxc_test_pd_zhu (@GOODS_DOCUMENT_HEADER@);
create table jxc_test_pd_mx (@GOODS_DOCUMENT_LINE@, canshu_kong varchar(6), kc_sl numeric(18,4) not null default 0, pd_sl numeric(18,4) not null default 0);
create table jxc_test_pd_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create table jxc_test_pd_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
)";

// The fields a kind adds in `side` join the shared line fields; date, summary and business kind
// are aimed at the header, though they are handed over with each line.
DocumentKind test_kind(const QString& key, const char* prefix, const char* caption, StockDirection stock,
                       const QVector<SaveField>& side) {
    const FieldTarget header = FieldTarget::Header;
    DocumentKind k;
    k.key = key;
    k.prefix = QString::fromLatin1(prefix);
    k.caption = QString::fromUtf8(caption);
    k.stock = stock;
    k.saveFields = line_fields() + side +
                   QVector<SaveField>{date_time_field("rq", header), text_field("zhaiyao", header),
                                      text_field("yw_kind", header), key_field("orderid")};
    return k;
}

void register_test_kinds() {
    // SetUp runs before each test but the registry is a single instance that outlives them, so the
    // static initializer registers the kinds only once.
    static const bool done = [] {
        auto& r = tl::db::ProcRegistry::instance();
        register_document_kind(
            r, test_kind(kTransferKind, "TD", "测试调拨", StockDirection::Transfer,
                         {id_field("ckid_m", "zl_ck", "调入仓库"), id_field("hkid_m", "zl_hk", "调入属性")}));
        register_document_kind(r, test_kind(kCountKind, "TP", "测试盘点", StockDirection::Difference, {}));
        return true;
    }();
    (void)done;
}

}  // namespace

void StockKindTest::SetUp() {
    DocumentTest::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be checked here
    // before the connection is used.
    if (IsSkipped()) return;
    register_test_kinds();
    // The script is expanded for the engine under test, which fills in the column blocks and the
    // autoid type.
    for (const QString& statement : tl::server::script_statements(QString::fromUtf8(kTables), GetParam()))
        conn->exec(statement);
}

QString StockKindTest::saved(const QString& kind, const QVector<MoveLine>& lines) {
    return saved_on(*conn, kind, lines);
}

// Takes the connection as a parameter so that concurrent clients can each save on their own. The
// kind must be registered, as its descriptor is dereferenced for each line.
QString StockKindTest::saved_on(tl::db::Connection& c, const QString& kind, const QVector<MoveLine>& lines) {
    const DocumentKind* descriptor = nullptr;
    for (const DocumentKind* k : registered_document_kinds())
        if (k->key == kind) descriptor = k;
    const QString rq = QStringLiteral("2024-03-12 09:30:00");
    QString dh;
    // The number and all lines are saved in one transaction, so a document is not left with only
    // some of its lines.
    tl::db::in_transaction(c, [&] {
        dh = NamedValues{{"rq", rq}, {"wid", 1}, {"uid", 0}, {"my_head", ""}}
                 .call(c, kind + "_zhu_dh")
                 .output("dh")
                 .toString();
        for (const MoveLine& l : lines) {
            // A warehouse id of 0 means the default: the main store here, and the other store as
            // the transfer's destination. So {tea, 4, 0} moves 4 from the main store to the other.
            QVariantHash given{{"ckid", l.ckid ? l.ckid : store},
                               {"hid", l.hid},
                               {"hkid", attribute},
                               {"jy_hjid", unit},
                               {"bmid", department},
                               {"sellid", employee},
                               {"h_sl", l.quantity},
                               {"h_je", l.amount},
                               {"rq", rq},
                               {"zhaiyao", "月末"},
                               {"yw_kind", kind == kTransferKind ? "测试调拨" : "测试盘点"}};
            // Only the transfer's table has these columns, and they take no null. The attribute is
            // the same on both sides, so goods change warehouse alone.
            if (kind == kTransferKind) {
                given.insert("ckid_m", l.ckidIn ? l.ckidIn : otherStore);
                given.insert("hkid_m", attribute);
            }
            kindLine(*descriptor, dh, given).call(c, kind + "_save");
        }
    });
    return dh;
}

// The fixed times keep a document's life in order: saved at 09:30, approved at 10:00, reversed at
// 11:00.
void StockKindTest::approve_kind(const QString& kind, const QString& dh) {
    call(*conn, kind + "_zhu_en", {dh, 0, "2024-03-12 10:00:00"});
}

void StockKindTest::reverse_kind(const QString& kind, const QString& dh) {
    call(*conn, kind + "_zhu_en_f", {dh, 0, "2024-03-12 11:00:00"});
}

// An item without stock gives "0/0", not an empty text, because of the coalesce. Numbers print
// without trailing zeros and with six significant digits, so 2 at a value of 12 reads "2/12".
QString StockKindTest::stock_at(qint64 hid, qint64 ckid) {
    const tl::db::ResultSet r = conn->select(
        "select coalesce(sum(kc_sl), 0), coalesce(sum(kc_je), 0) from vjxc_kucun_zhu where hid = ? and ckid = ?",
        {hid, ckid});
    return QString::number(tl::db::valueDouble(r.rows[0][0])) + '/' +
           QString::number(tl::db::valueDouble(r.rows[0][1]));
}

}  // namespace tl::test
