/*
 * Describes the auxiliary subject list and builds its editor on the shared bases. With fixedRows
 * set, the list's way into the editor is 修改 on an existing row, and a save there has the list read
 * again if it is open. The editor carries the kind and the state by hand: showRecord puts them
 * into their controls, and completeValues takes back the state alone.
 */
#include "masterdata/accounts/subject_windows.h"

#include "masterdata/accounts/flag_choice.h"
#include "masterdata/dictionaries/grid_columns.h"
#include "masterdata/dm_zl.h"
#include "masterdata/kit/record_opener.h"
#include "shell/sign_in_context.h"

#include <QLineEdit>

namespace tl::masterdata {

QPointer<Tfrm_zl_qt_km> frm_zl_qt_km;
QPointer<Tfrm_zl_qt_km_edit> frm_zl_qt_km_edit;

namespace {

// Only items whose subject and outlet exist are listed.
const AccountListKind& auxiliary_subjects() {
    static const AccountListKind k = [] {
        AccountListKind s;
        s.table = "zl_qt_km";
        s.windowName = "frm_zl_qt_km";
        s.caption = QStringLiteral("辅助业务科目");
        s.query = [] { return DM_ZL->adoq_zl_qt_km; };
        // These are inner joins, unlike the left joins of the account and tax rate lists: a row
        // whose kmid or wid finds no partner disappears from the list.
        s.sql =
            "select Z.*,K.caption kmName,W.name wd from zl_qt_km Z,czl_km K,csys_wd W "
            "where Z.kmid=K.autoid and Z.wid=W.autoid";
        s.columns = {typed_column("name", QStringLiteral("辅助业务名称")), shown_column("kind", QStringLiteral("类型")),
                     shown_column("kmname", QStringLiteral("会计科目"), 160), hidden_column("autoid", "autoid")};
        s.fixedRows = true;
        s.openEditor = [](QWidget* owner, qint64 id) { open_record_editor(frm_zl_qt_km_edit, owner, id); };
        return s;
    }();
    return k;
}

}  // namespace

Tfrm_zl_qt_km::Tfrm_zl_qt_km(QWidget* owner) : AccountListWindow(owner, auxiliary_subjects()) {}

Tfrm_zl_qt_km_edit::Tfrm_zl_qt_km_edit(QWidget* owner)
    : AccountEditorWindow(owner, "frm_zl_qt_km_edit", QStringLiteral("辅助业务科目编辑"), "zl_qt_km", {380, 260}, [] {
          if (frm_zl_qt_km) frm_zl_qt_km->Action_activeExecute();
      }) {
    addField(QStringLiteral("辅助业务："), new QLineEdit, "edit_name", "name")->setMaxLength(50);
    kind_ = addField(QStringLiteral("类别："), new QLineEdit, "edit_kind");
    // The kind can be read but not changed here; it has no column bound above, and completeValues
    // leaves it out.
    kind_->setReadOnly(true);
    addSubjectField(true);
    state_ = new FlagChoice(QStringLiteral("是否使用"), QStringLiteral("使用"), QStringLiteral("停用"), "rg_bit_en");
    addWide(state_, state_->objectName());
    addSaveAndCancel();
}

void Tfrm_zl_qt_km_edit::showRecord(const QVariantMap& row) {
    kind_->setText(row.value("kind").toString());
    state_->setValue(row.value("bit_en"));
}

void Tfrm_zl_qt_km_edit::completeValues(QVariantMap& values) {
    values.insert("bit_en", state_->value());
    // The outlet is replaced at each save, even when only the name was changed. A cur_wid that is
    // not a number would be stored as 0.
    values.insert("wid", tl::shell::cur_wid.toLongLong());
}

}  // namespace tl::masterdata
