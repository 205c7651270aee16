/*
 * Describes the tax rate list and builds its editor; what either of them adds or changes ends in
 * save_tax_rate. A row typed in the grid gets there through write_typed_rate, the list's writer,
 * and the editor through its write override, after completeValues has added the rate, the two
 * flags and the outlet. A delete does not use the procedure. A save in the editor has the list
 * read again if it is open.
 */
#include "masterdata/accounts/tax_rate_windows.h"

#include "masterdata/accounts/flag_choice.h"
#include "masterdata/dictionaries/grid_columns.h"
#include "masterdata/dm_zl.h"
#include "masterdata/kit/record_opener.h"
#include "platform/db/error.h"
#include "platform/db/named_call.h"
#include "platform/db/value_text.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tl::masterdata {

QPointer<Tfrm_zl_tv> frm_zl_tv;
QPointer<Tfrm_zl_tv_edit> frm_zl_tv_edit;

namespace {

// A rate is written only through the server's zl_tv_save, which refuses what a rate may
// not be however it was typed (in the list's grid or in the editor). Gives back its autoid.
qint64 save_tax_rate(tl::db::Connection& c, qint64 autoid, const QVariantMap& values) {
    // The map is asked by lower-case column names, and a column the caller did not put in is sent
    // as an invalid QVariant.
    const auto value = [&](const char* column) { return std::pair{QString(column), values.value(column)}; };
    const tl::db::ProcResult saved =
        tl::db::call(c, QStringLiteral("zl_tv_save"),
                     tl::db::NamedArgs{{QStringLiteral("autoid"), autoid}, value("t_name"), value("t_lv"),
                                       value("bit_ru"), value("bit_moren"), value("bit_en"), value("kmid"),
                                       value("wid")});
    // The id is the first cell of the first row of the first result; an answer without rows gives
    // 0.
    return saved.results.value(0).rows.value(0).value(0).toLongLong();
}

// A row typed in the list's grid.
void write_typed_rate(tl::db::Connection& c, tl::db::Dataset& rows, int row, tl::db::Dataset::RowChange change) {
    if (change == tl::db::Dataset::RowChange::Deleted) {
        c.exec(QStringLiteral("delete from zl_tv where autoid=?"), {rows.value(row, "autoid")});
        return;
    }
    QVariantMap values;
    // Each field is copied, the joined kmName too, but save_tax_rate takes out just the columns it
    // names. The names are lowered because map keys are case-sensitive: a field returned as T_LV
    // would not be found as t_lv.
    for (int column = 0; column < rows.fieldCount(); ++column)
        values.insert(rows.fieldName(column).toLower(), rows.value(row, column));
    // A new row without an autoid is sent with 0. The id the procedure answers with is put into
    // the row, so that a second change to it goes to the same rate.
    rows.writeBack(row, QStringLiteral("autoid"), save_tax_rate(c, values.value("autoid").toLongLong(), values));
}

const AccountListKind& tax_rates() {
    static const AccountListKind k = [] {
        AccountListKind t;
        t.table = "zl_tv";
        t.windowName = "frm_zl_tv";
        t.caption = QStringLiteral("税率设置");
        t.query = [] { return DM_ZL->adoq_zl_tv; };
        t.sql = "select Z.*,K.caption kmName from zl_tv Z  LEFT OUTER JOIN czl_km K ON Z.kmid=K.autoid";
        t.columns = {typed_column("t_name", QStringLiteral("税率名称")),
                     typed_column("t_lv", QStringLiteral("税率"), 90), hidden_column("autoid", "autoid"),
                     hidden_column("kmname", QStringLiteral("会计科目"))};
        t.openEditor = [](QWidget* owner, qint64 id) { open_record_editor(frm_zl_tv_edit, owner, id); };
        t.writer = write_typed_rate;
        return t;
    }();
    return k;
}

}  // namespace

Tfrm_zl_tv::Tfrm_zl_tv(QWidget* owner) : AccountListWindow(owner, tax_rates()) {}

Tfrm_zl_tv_edit::Tfrm_zl_tv_edit(QWidget* owner)
    : AccountEditorWindow(owner, "frm_zl_tv_edit", QStringLiteral("税率编辑"), "zl_tv", {360, 320}, [] {
          if (frm_zl_tv) frm_zl_tv->Action_activeExecute();
      }) {
    addField(QStringLiteral("税率名称："), new QLineEdit, "edit_t_name", "t_name")->setMaxLength(50);
    // Not bound to a column: showRecord formats the stored rate with valueText, and completeValues
    // trims what was typed.
    rate_ = addField(QStringLiteral("税率："), new QLineEdit, "edit_t_lv");
    side_ = new FlagChoice(QStringLiteral("进项或销项"), QStringLiteral("进项"), QStringLiteral("销项"), "rg_bit_ru");
    addWide(side_, side_->objectName());
    addField(QStringLiteral("默认显示："), new QCheckBox, "cb_bit_moren", "bit_moren");
    state_ = new FlagChoice(QStringLiteral("是否使用"), QStringLiteral("使用"), QStringLiteral("停用"), "rg_bit_en");
    addWide(state_, state_->objectName());
    addSubjectField(false);
    addSaveAndCancel();
}

void Tfrm_zl_tv_edit::showRecord(const QVariantMap& row) {
    rate_->setText(tl::db::valueText(row.value("t_lv")));
    side_->setValue(row.value("bit_ru"));
    state_->setValue(row.value("bit_en"));
}

void Tfrm_zl_tv_edit::completeValues(QVariantMap& values) {
    // The rate goes out as text: " 13 " is sent as "13", and judging whether that is a rate is
    // left to the procedure.
    values.insert("t_lv", rate_->text().trimmed());
    values.insert("bit_ru", side_->value());
    values.insert("bit_en", state_->value());
    values.insert("wid", tl::shell::cur_wid.toLongLong());
}

// The server's refusal is the operator's answer, as the list's grid shows it.
void Tfrm_zl_tv_edit::write(const QVariantMap& values) {
    try {
        // The lambda is given the autoid to save under and hands back the one the procedure
        // answers with.
        writeRecordThrough([&](qint64 autoid) { return save_tax_rate(*tl::shell::DM->adoc_main, autoid, values); });
    } catch (const tl::db::DbError& e) {
        refuse(e.text());
    }
}

}  // namespace tl::masterdata
