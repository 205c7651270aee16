/*
 * Describes six dictionaries as data and gives each a window class. A constructor passes its
 * descriptor to DictionaryWindow, which does the actual work; four descriptors come straight from
 * plain_kind, the attributes extend one with their own SQL and two actions, and the in/out kinds
 * are put together by hand. The two attribute actions lead back through Tfrm_zl_hk to
 * make_only_default, which moves a default flag to the current row.
 */
#include "masterdata/dictionaries/dictionary_windows.h"

#include "masterdata/dictionaries/grid_columns.h"
#include "masterdata/dm_zl.h"
#include "platform/db/connection.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/dm.h"

namespace tl::masterdata {

// QPointers turn null by themselves when their window is destroyed, so a non-null one points to a
// window that still exists.
QPointer<Tfrm_zl_bumen> frm_zl_bumen;
QPointer<Tfrm_zl_h_jldw> frm_zl_h_jldw;
QPointer<Tfrm_zl_hk> frm_zl_hk;
QPointer<Tfrm_zl_h_pinpai> frm_zl_h_pinpai;
QPointer<Tfrm_zl_fangshi> frm_zl_fangshi;
QPointer<Tfrm_zl_churu> frm_zl_churu;

namespace {

using tl::ui::GridColumn;

// The pattern: the name typed in place, the state as its text, and what else the
// dictionary shows.
DictionaryKind plain_kind(const QString& table, const QString& caption, Dataset* TDM_ZL::*query,
                          const QVector<GridColumn>& more = {}) {
    // Starts from the joined query, which supplies bit_name, and sets the columns to name and
    // state; `more` follows them, so its order is the order on screen.
    DictionaryKind k = stated_rows_kind(table, caption, query);
    k.columns = {typed_column("name", QStringLiteral("名称")), shown_column("bit_name", QStringLiteral("状态"))};
    k.columns += more;
    return k;
}

const DictionaryKind& departments() {
    // Built on the first call and kept until the program ends. DictionaryWindow stores a reference
    // to the descriptor, so a plain local or a temporary would leave the window with a dangling
    // one.
    static const DictionaryKind k = plain_kind("zl_bumen", QStringLiteral("部门资料"), &TDM_ZL::adoq_zl_bumen);
    return k;
}

const DictionaryKind& units() {
    static const DictionaryKind k = plain_kind("zl_h_jldw", QStringLiteral("计量单位"), &TDM_ZL::adoq_zl_h_jldw);
    return k;
}

const DictionaryKind& brands() {
    static const DictionaryKind k = plain_kind("zl_h_pinpai", QStringLiteral("品牌资料"), &TDM_ZL::adoq_zl_h_pinpai);
    return k;
}

// Several methods may be the cash default at once; nothing here keeps it to one.
const DictionaryKind& payment_methods() {
    // bit_mrxk is a column of the table itself and arrives with Z.*, so the common SQL serves here
    // unchanged.
    static const DictionaryKind k = plain_kind("zl_fangshi", QStringLiteral("收付款方式"), &TDM_ZL::adoq_zl_fangshi,
                                               {ticked_column("bit_mrxk", QStringLiteral("现款默认"))});
    return k;
}

const DictionaryKind& attributes() {
    static const DictionaryKind k = [] {
        DictionaryKind a = plain_kind("zl_hk", QStringLiteral("辅助属性"), &TDM_ZL::adoq_zl_hk,
                                      {shown_column("bit_cgname", QStringLiteral("采购默认")),
                                       shown_column("bit_xsname", QStringLiteral("销售默认"))});
        // The state table is joined once per flag, as one join gives one text. A row with
        // bit_en=1, bit_cg=0 and bit_xs=1 takes bit_name from state 1, bit_cgname from state 0 and
        // bit_xsname from state 1. A flag without a matching state drops the row from the list.
        // The aliases must match the column names given above.
        a.sql =
            "select  Z.*,E.bit_name,CG.bit_name bit_cgname,XS.bit_name bit_xsname "
            "from zl_hk Z,czl_bit_en E,czl_bit_en CG,czl_bit_en XS "
            "where Z.bit_en=E.bit_en and Z.bit_cg=CG.bit_en and Z.bit_xs=XS.bit_en ";
        // The casts hold because Tfrm_zl_hk is the one class constructed over this descriptor.
        // Another window using it would need actions of its own.
        a.extraActions = {
            {"ToolButton10", QStringLiteral("采购默认"),
             [](DictionaryWindow& w) { static_cast<Tfrm_zl_hk&>(w).ToolButton10Click(); }, tl::shell::Right::Edit},
            {"ToolButton11", QStringLiteral("销售默认"),
             [](DictionaryWindow& w) { static_cast<Tfrm_zl_hk&>(w).ToolButton11Click(); }, tl::shell::Right::Edit},
        };
        return a;
    }();
    return k;
}

const DictionaryKind& in_out_kinds() {
    static const DictionaryKind k = [] {
        // Not built from plain_kind: bit_en is ticked as a 0/1 value here, so there is no state
        // text to join and a plain select is enough.
        DictionaryKind c;
        c.table = "zl_churu";
        c.windowName = "frm_zl_churu";
        c.caption = QStringLiteral("出入库类别");
        c.query = [] { return DM_ZL->adoq_zl_churu; };
        c.sql = "select * from zl_churu";
        c.columns = {typed_column("name", QStringLiteral("出入库类别")),
                     ticked_column("bit_ru", QStringLiteral("入库类")),
                     ticked_column("bit_en", QStringLiteral("有效"))};
        c.checkBoxGrid = true;
        return c;
    }();
    return k;
}

// The attribute becomes the only one with the flag, both updates in one transaction.
// The main window reads the defaults once, so they count from the next sign-in on.
void make_only_default(DictionaryWindow& w, const QString& flag) {
    const qint64 id = w.currentAutoid();
    // This stops the empty list too: with id 0 the second update would match each attribute and
    // clear the flag everywhere.
    if (id == 0) return;
    // With attributes 3, 5 and 7 and the current row 5, the first update sets 5 to 1 and the
    // second sets 3 and 7 to 0. The flag is a column name, which cannot be bound as a parameter,
    // so it is joined into the text and must stay one of the fixed names passed below. It is
    // captured by reference, so the lambda must run before this function returns.
    tl::shell::confirm_and_exec([&flag, id] {
        tl::db::Connection& c = *tl::shell::DM->adoc_main;
        tl::db::Transaction t(c);
        c.exec("update zl_hk set " + flag + "=1 where autoid=?", {id});
        c.exec("update zl_hk set " + flag + "=0 where autoid<>?", {id});
        t.commit();
    });
    // The grid shows the flags as joined texts, which change only with a new read.
    w.Action_activeExecute();
    tl::ui::show_message(QStringLiteral("重新登录后生效"));
}

}  // namespace

Tfrm_zl_bumen::Tfrm_zl_bumen(QWidget* owner) : DictionaryWindow(owner, departments()) {}
Tfrm_zl_h_jldw::Tfrm_zl_h_jldw(QWidget* owner) : DictionaryWindow(owner, units()) {}
Tfrm_zl_h_pinpai::Tfrm_zl_h_pinpai(QWidget* owner) : DictionaryWindow(owner, brands()) {}
Tfrm_zl_fangshi::Tfrm_zl_fangshi(QWidget* owner) : DictionaryWindow(owner, payment_methods()) {}
Tfrm_zl_churu::Tfrm_zl_churu(QWidget* owner) : DictionaryWindow(owner, in_out_kinds()) {}
Tfrm_zl_hk::Tfrm_zl_hk(QWidget* owner) : DictionaryWindow(owner, attributes()) {}

void Tfrm_zl_hk::ToolButton10Click() { make_only_default(*this, QStringLiteral("bit_cg")); }
void Tfrm_zl_hk::ToolButton11Click() { make_only_default(*this, QStringLiteral("bit_xs")); }

}  // namespace tl::masterdata
