/*
 * Describes the points rules as a dictionary and leaves the editing itself to the general
 * dictionary window. The descriptor names the table, the query, the columns and the way a rule is
 * called in messages.
 */
#include "members/points_rules_window.h"

#include "masterdata/dictionaries/grid_columns.h"
#include "members/dm_h.h"
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "shell/window_openers.h"

namespace tl::members {

QPointer<Tfrm_h_jifen_set> frm_h_jifen_set;

namespace {

using namespace tl::masterdata;

const DictionaryKind& points_rules() {
    // Built once at the first call and kept until the program ends, so it outlives the windows
    // that receive it.
    static const DictionaryKind k = [] {
        DictionaryKind r;
        r.table = "h_jifen_set";
        r.windowName = "frm_h_jifen_set";
        r.caption = QStringLiteral("积分设置");
        r.query = [] { return DM_H->adoq_h_jifen_set; };
        // The join supplies bit_name, the status in words. A rule whose bit_en has no match in
        // Czl_bit_en is not listed.
        r.sql = "select  Z.*,E.bit_name from h_jifen_set Z,Czl_bit_en E where Z.bit_en=E.bit_en ";
        r.columns = {
            typed_column("je", QStringLiteral("金额"), 90),    typed_column("fen", QStringLiteral("积分"), 90),
            typed_column("memo", QStringLiteral("备注"), 160), typed_column("rq", QStringLiteral("日期"), 100),
            shown_column("bit_name", QStringLiteral("状态")),  hidden_column("autoid", QStringLiteral("编号"))};
        r.rowName = [](const tl::db::Dataset& row) {
            return points_rule_name(row.field("je").value(), row.field("fen").value());
        };
        return r;
    }();
    return k;
}

}  // namespace

QString points_rule_name(const QVariant& je, const QVariant& fen) {
    // Both values go into one arg call, so a percent sign inside the first cannot be taken for a
    // placeholder of the second.
    return QStringLiteral("每%1元积%2分").arg(tl::db::valueText(je), tl::db::valueText(fen));
}

Tfrm_h_jifen_set::Tfrm_h_jifen_set(QWidget* owner) : DictionaryWindow(owner, points_rules()) {}

void register_points_rules_window() { tl::shell::register_window("Tfrm_h_jifen_set", frm_h_jifen_set); }

}  // namespace tl::members
