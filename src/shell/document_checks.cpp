#include "shell/document_checks.h"

#include "platform/db/value_text.h"
#include "server/table_names.h"
#include "shell/class_pub.h"
#include "shell/dm.h"

#include <functional>

namespace tl::shell {

namespace {

using tl::server::checked_identifier;

QString entry(const QString& dh, const QString& code) { return "【" + dh + "->" + code + "】"; }

bool same_quantity(double a, double b) { return qAbs(a - b) < 1e-9; }

// Opens the SQL on ADOQ_pub1 and visits each row, the query standing on it.
void walk(const QString& sql, const QVariantList& params, const std::function<void(const Dataset&)>& visit) {
    Dataset& rows = *DM->ADOQ_pub1;
    rows.open(sql, params);
    rows.forEachRow([&] { visit(rows); });
}

// Every name a routine pastes into its statements, whatever else it is given.
void check_names(std::initializer_list<QString> tables) {
    for (const QString& table : tables) checked_identifier(table);
}

// The S/N lines of a kind's documents that have at least one S/N row, each with its goods
// and header.
QString serial_lines(const QString& columns, const QString& header, const QString& lines, const QString& serials) {
    return "select " + columns + " from zl_hp H," + lines + " M," + header +
           " ZH where H.bit_xlh=1 and ZH.dh=M.dh and M.hid=H.autoid and exists (select 1 from " + serials +
           " X where X.dh=M.dh and X.mxid=M.autoid)";
}

// A line's own columns and what its serial numbers (not the prepared rows) add up to: how
// many are given more than once over (`twice`) and their quantity (`entered`), each read
// by the line's own S/N rows.
QString line_columns(const QString& serials) {
    const QString own = " from " + serials + " X where X.xlh<>'' and X.dh=M.dh and X.mxid=M.autoid)";
    return "M.dh,M.autoid mxid,M.h_sl,H.h_code,(select count(X.xlh)-count(distinct X.xlh)" + own +
           " twice,(select sum(X.sl)" + own + " entered";
}

// What the per-line S/N test finds over the lines it is given.
class SerialProblems {
public:
    // A serial number given twice on the line; serial numbers that do not add up to the
    // line's quantity. The line is a row of line_columns().
    void testLine(const Dataset& line) {
        const QString dh = line.field("dh").asString();
        const QString code = line.field("h_code").asString();
        if (dh.isEmpty() || code.isEmpty()) return;
        if (line.field("twice").asDouble() > 0) duplicates_ += entry(dh, code) + '\n';
        if (!same_quantity(line.field("entered").asDouble(), line.field("h_sl").asDouble()))
            quantities_ += entry(dh, code);
    }

    bool hasDuplicates() const { return !duplicates_.isEmpty(); }

    QString duplicatesText() const { return hasDuplicates() ? "S/N重复:" + duplicates_ : QString(); }
    QString quantitiesText() const { return quantities_.isEmpty() ? QString() : "S/N数量:" + quantities_; }

private:
    QString duplicates_;
    QString quantities_;
};

}  // namespace

QString check_recent_serials(const QString& wid, const QString& header, const QString& lines, const QString& serials) {
    check_names({header, lines, serials});
    const QString from = server_date_minus(nullptr, "3").toString(tl::db::kDateFormat) + " 00:00:00";
    const QString to = server_date_minus(nullptr, "0").toString(tl::db::kDateFormat) + " 23:59:00";
    SerialProblems problems;
    walk(serial_lines("ZH.rq," + line_columns(serials), header, lines, serials) +
             " and ZH.rq>=? and ZH.rq<=? and ZH.wid=? order by ZH.rq desc,M.dh,mxid limit 3",
         {from, to, wid}, [&](const Dataset& line) { problems.testLine(line); });
    return problems.duplicatesText() + problems.quantitiesText();
}

QString check_doc_serials(const QString& dh, const QString& header, const QString& lines, const QString& serials,
                          bool signedLines) {
    check_names({header, lines, serials});
    if (dh.isEmpty()) return {};
    // every S/N line of the document in one statement: those holding S/N rows are tested,
    // the others only counted
    SerialProblems problems;
    int tested = 0;
    int serialLines = 0;
    walk("select " + line_columns(serials) + ",case when exists (select 1 from " + serials +
             " X where X.dh=M.dh and X.mxid=M.autoid) then 1 else 0 end has_rows from zl_hp H," + lines +
             " M where H.bit_xlh=1 and M.hid=H.autoid and M.dh=? order by mxid",
         {dh}, [&](const Dataset& line) {
             if (!signedLines || !same_quantity(line.field("h_sl").asDouble(), 0)) ++serialLines;
             if (line.field("has_rows").asInt() == 0) return;
             problems.testLine(line);
             ++tested;
         });
    const QString nothingEntered =
        tested == 0 && serialLines > 0 ? QStringLiteral("S/N重复:请录入S/N后再进行此操作!") : QString();
    return (problems.hasDuplicates() ? problems.duplicatesText() : nothingEntered) + problems.quantitiesText();
}

QString check_serials_in_stock(const QString& dh, const QString& header, const QString& lines, const QString& serials,
                               const QString& stock) {
    check_names({header, lines, serials, stock});
    if (dh.isEmpty()) return {};
    // each S/N row's number summed over its own rows of the ledger
    QString missing;
    walk("select M.dh,H.h_code,(select sum(S.sl) from " + stock +
             " S where S.xlh=X.xlh and S.hid=M.hid and S.ckid=M.ckid and S.hkid=M.hkid) kc_sl from zl_hp H," + lines +
             " M," + header + " ZH," + serials +
             " X where H.bit_xlh=1 and ZH.dh=M.dh and M.dh=X.dh and M.hid=H.autoid and M.autoid=X.mxid"
             " and ZH.dh=? order by M.autoid,X.xlh",
         {dh}, [&](const Dataset& row) {
             const QString code = row.field("h_code").asString();
             if (row.field("dh").asString().isEmpty() || code.isEmpty()) return;
             if (!(row.field("kc_sl").asDouble() > 0)) missing += entry(dh, code);
         });
    return missing.isEmpty() ? QString() : "S/N库存数量不足或s/n不对:" + missing;
}

QString check_size_colour_qty(const QString& dh, const QString& header, const QString& lines, const QString& sizeColour,
                              bool signedLines) {
    check_names({header, lines, sizeColour});
    if (dh.isEmpty()) return {};
    // the document's cells summed a line at a time, in one pass, once: a planner that knows
    // nothing yet of a new document's cells otherwise summed them all again for each line
    QString problems;
    walk("with C as materialized (select mxid,sum(sl) sl from " + sizeColour +
             " where dh=? group by mxid) select H.h_code,M.dh,M.h_sl,C.sl cc_sl from zl_hp H," + lines +
             " M left join C on C.mxid=M.autoid where M.hid=H.autoid and H.bit_cc=1 and M.dh=? order by M.autoid",
         {dh, dh}, [&](const Dataset& line) {
             const QString code = line.field("h_code").asString();
             if (line.field("dh").asString().isEmpty() || code.isEmpty()) return;
             const double entered = line.field("cc_sl").asDouble();
             const double lineQuantity = line.field("h_sl").asDouble();
             const bool unlike = !same_quantity(entered, lineQuantity);
             for (bool listed :
                  {unlike, !signedLines && same_quantity(entered, 0), !signedLines && same_quantity(lineQuantity, 0)})
                 if (listed) problems += entry(dh, code);
         });
    return problems.isEmpty() ? QString() : problems + "数量不一致或为0";
}

}  // namespace tl::shell
