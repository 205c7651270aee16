/*
 * Edits one supplier or customer record, taking what differs between the two sides from a
 * PartnerKind. showRecord ties the window to a record id, refills the pickers and loads the
 * values. Both save buttons set save_mode and run Action_okExecute, which resolves the pickers,
 * checks them, gathers the values, fills in a missing code, refuses a taken card number and only
 * then writes. Pickers hold captions while the table holds ids, so a query translates them on the
 * way in and another on the way out. Record id 0 stands for a new partner.
 */
#include "masterdata/partners/partner_editor.h"

#include "masterdata/kit/picker_combo.h"
#include "masterdata/partners/pickers.h"
#include "masterdata/partners/partner_list.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace tl::masterdata {

// A QPointer turns null by itself when its window is destroyed, so a closed editor never leaves a
// dangling pointer here.
QPointer<Tfrm_zl_qy_gys_edit> frm_zl_qy_gys_edit;
QPointer<Tfrm_zl_qy_kehu_edit> frm_zl_qy_kehu_edit;

// kind_ keeps a reference, so the PartnerKind must outlive the window; both subclasses pass a
// function-local static, which does. buildFields may read kind_ because it is initialised before
// this body runs.
PartnerEditorWindow::PartnerEditorWindow(QWidget* owner, const PartnerKind& kind)
    : RecordEditorWindow(owner, kind.editorName(), kind.editorCaption, kind.table, kind.editorSize), kind_(kind) {
    buildFields();
    addButton(kind.saveCaption, QStringLiteral("BitBtn1"), [this] { BitBtn1Click(); });
    addButton(QStringLiteral("保存新增"), QStringLiteral("BitBtn3"), [this] { BitBtn3Click(); });
    addCloseButton(QStringLiteral("退出"), QStringLiteral("BitBtn2"));
}

// In the order Enter walks them. The account subjects are not shown: a partner keeps
// the subjects it has, which the checks read when vouchers are made automatically.
void PartnerEditorWindow::buildFields() {
    code_ = addField(QStringLiteral("编码："), new QLineEdit, QStringLiteral("Edit_k_code"), QStringLiteral("K_code"));
    name_ = addField(QStringLiteral("名称："), new QLineEdit, QStringLiteral("Edit_k_name"), QStringLiteral("K_name"));
    // The pickers are added without a column name, unlike the text boxes. Their values therefore
    // travel through showPickers and recordValues instead of boundValues.
    class_ = addField(QStringLiteral("类别："), make_picker_combo(), QStringLiteral("combox_qyid"));
    const struct {
        const char* column;
        const char* label;
    } contact[] = {{"K_lxr", "联系人："},    {"K_tel", "电话："},       {"K_shouji", "手机："},
                   {"K_dizhi", "地址："},    {"K_bank", "开户银行："}, {"K_bankNo", "银行账户："},
                   {"K_taxno", "税号："}};
    for (const auto& c : contact) {
        const QString column = QString::fromLatin1(c.column);
        // The object name is lower-cased but the column keeps its case: K_bankNo gives a box named
        // Edit_k_bankno bound to K_bankNo.
        addField(QString::fromUtf8(c.label), new QLineEdit, "Edit_" + column.toLower(), column);
    }
    outlet_ = addField(QStringLiteral("归属网点："), make_picker_combo(), QStringLiteral("combox_wid"));
    if (kind_.members) buildMemberFields();
    addField(QStringLiteral("备注："), new QLineEdit, QStringLiteral("Edit_memo"), QStringLiteral("memo"));
    enabled_ = new QCheckBox(QStringLiteral("是否有效"));
    addWide(enabled_, QStringLiteral("CheckBox_bit_en"));
    subject_ = addField(kind_.subjectLabel, make_picker_combo(), QStringLiteral("combox_kmid"));
    advanceSubject_ = addField(kind_.advanceSubjectLabel, make_picker_combo(), QStringLiteral("combox_kmid_yf"));
    // The hidden pickers still do work: showPickers puts the stored subjects in them and
    // resolvePickers reads them back at each save. Removing them would leave recordValues with no
    // source for kmid and kmid_yf.
    form()->setRowVisible(subject_, false);
    form()->setRowVisible(advanceSubject_, false);
}

// The id comes first because showPickers branches on recordId(). The pickers are refilled on each
// call, so classes, subjects and outlets added since the last one are offered.
void PartnerEditorWindow::showRecord(qint64 autoid) {
    setRecordId(autoid);
    fillPickers();
    const QVariantMap row = readRecord();
    loadBoundControls();
    showPickers(row);
    if (kind_.members) showMemberCard(row);
    code_->setFocus();
}

// Only subjects and outlets in use are offered. showPickers and resolvePickers look them up
// without that condition, so a partner that already has a disabled one still gets its caption and
// id.
void PartnerEditorWindow::fillPickers() {
    tl::shell::fill_combo(*class_, kind_.classCaptionsSql());
    for (QComboBox* subject : {subject_, advanceSubject_})
        tl::shell::fill_combo(*subject, QStringLiteral("select allname as name from czl_km where bit_en=1 order by code asc"));
    tl::shell::fill_combo(*outlet_, QStringLiteral("select caption as name from csys_wd where bit_en=1 order by code asc"));
}

// A new partner is in use and takes the class chosen in the list.
void PartnerEditorWindow::showPickers(const QVariantMap& row) {
    using tl::shell::query_value;
    // With the list closed, openList gives null and the class starts empty. Outlet and subjects
    // are not set in this branch, and row is not read.
    if (recordId() == 0) {
        const PartnerListWindow* list = kind_.openList();
        show_choice(*class_, list ? list->classCombo()->currentText() : QString());
        enabled_->setChecked(true);
        return;
    }
    show_choice(*class_, query_value(QStringLiteral("select caption as zhi from zl_qy where autoid=?"), {row["qyid"]}));
    show_choice(*outlet_, query_value(QStringLiteral("select caption as zhi from csys_wd where autoid=?"), {row["wid"]}));
    const QString subjectSql = QStringLiteral("select allname as zhi from czl_km where autoid=?");
    show_choice(*subject_, query_value(subjectSql, {row["kmid"]}));
    show_choice(*advanceSubject_, query_value(subjectSql, {row["kmid_yf"]}));
    // Any value other than 1, a null included, shows as unchecked, and the next save then stores
    // 0.
    enabled_->setChecked(row["bit_en"].toInt() == 1);
}

void PartnerEditorWindow::BitBtn1Click() {
    // The mode has to be set before the save, which reads it after the write to choose between
    // closing and starting the next partner.
    save_mode = QStringLiteral("save");
    Action_okExecute();
}

void PartnerEditorWindow::BitBtn3Click() {
    save_mode = QStringLiteral("add");
    Action_okExecute();
}

void PartnerEditorWindow::Action_okExecute() {
    const Picked picked = resolvePickers();
    check(picked);
    QVariantMap values = recordValues(picked);
    // Without a typed code, one is made from the name. Both the box and the map are set, because
    // values was gathered before the code existed.
    if (values["K_code"].isNull()) {
        code_->setText(tl::shell::pinyin_code(name_->text()));
        values["K_code"] = code_->text();
    }
    refuseDuplicates(values);
    save_or_refuse([&] { writeRecord(values); }, QStringLiteral("保存失败！编码重复"));
    tl::ui::show_message(QStringLiteral("保存成功！"), tl::ui::kTitleTip, tl::ui::Icon::Information);
    // The list is queried again only after the write, so that it shows the saved values; openList
    // gives null when no list is open.
    if (PartnerListWindow* list = kind_.openList()) list->Action_selectExecute();
    if (save_mode == u"save")
        close();
    else
        startNextRecord();
}

// The class lookup is limited to this side, so a caption that exists only among the other side's
// classes resolves to "". A subject without a match becomes "0", the value check compares with and
// recordValues stores.
PartnerEditorWindow::Picked PartnerEditorWindow::resolvePickers() const {
    using tl::shell::query_value;
    const auto subject = [](QComboBox* box) {
        const QString id =
            query_value(QStringLiteral("select autoid as zhi from czl_km where allname=?"), {picked_text(*box)});
        return id.isEmpty() ? QStringLiteral("0") : id;
    };
    return {query_value(QStringLiteral("select autoid as zhi from zl_qy where caption=? and bit_gys=?"),
                        {picked_text(*class_), kind_.bitGys}),
            subject(subject_), subject(advanceSubject_),
            query_value(QStringLiteral("select autoid as zhi from csys_wd where caption=?"), {picked_text(*outlet_)})};
}

void PartnerEditorWindow::check(const Picked& picked) {
    // The first failing check decides the message. With both class and outlet wrong, a supplier is
    // refused for the outlet and a customer for the class, since their lists order the two
    // differently.
    for (const PartnerCheck c : kind_.checks) {
        switch (c) {
        case PartnerCheck::Class:
            if (picked.qyid.isEmpty()) refuse(QStringLiteral("类别名称不正确，请重新选择！"));
            break;
        case PartnerCheck::Subjects:
            // This break leaves only the switch, so the remaining checks still run when vouchers
            // are not made automatically.
            if (!tl::shell::sys_bit_autopz) break;
            if (picked.kmid == u"0") refuse(kind_.subjectMissing);
            if (picked.kmid_yf == u"0") refuse(kind_.advanceSubjectMissing);
            break;
        case PartnerCheck::Outlet:
            if (picked.wid.isEmpty()) refuse(QStringLiteral("网点名称不正确，请重新选择！"));
            break;
        case PartnerCheck::Name:
            if (name_->text().trimmed().isEmpty()) refuse(QStringLiteral("名称不能为空,请重新录入！"));
            break;
        }
    }
}

// Run check first: toLongLong turns an empty class or outlet id into 0, which would be stored
// without a word.
QVariantMap PartnerEditorWindow::recordValues(const Picked& picked) {
    QVariantMap values = boundValues();
    values.insert(QStringLiteral("qyid"), picked.qyid.toLongLong());
    values.insert(QStringLiteral("kmid"), picked.kmid.toLongLong());
    values.insert(QStringLiteral("kmid_yf"), picked.kmid_yf.toLongLong());
    values.insert(QStringLiteral("wid"), picked.wid.toLongLong());
    values.insert(QStringLiteral("bit_en"), enabled_->isChecked() ? 1 : 0);
    if (kind_.members) values.insert(memberCardValues());
    return values;
}

// The database keeps card numbers unique as well; asking first names the value that
// is taken, where the refused write could only say that something was. Names may repeat
// (two members may share one); the code tells partners apart.
void PartnerEditorWindow::refuseDuplicates(const QVariantMap& values) {
    // The record's own row is left out of the count, so saving partner 12 with its card number
    // unchanged finds 0. A new partner has id 0, so existing rows are all counted. A null value
    // counts as no card number and is not looked up.
    const auto taken = [this, &values](const QString& column) {
        const QVariant value = values[column];
        return !value.isNull() && tl::shell::query_value("select count(1) as zhi from " + table() + " where " + column +
                                                             "=? and autoid<>?",
                                                         {value, recordId()}) != u"0";
    };
    if (kind_.members && taken(QStringLiteral("H_code"))) refuse(QStringLiteral("保存失败！会员卡号重复"));
}

// The next partner starts empty, with the class, outlet, subjects and 是否有效 kept.
void PartnerEditorWindow::startNextRecord() {
    // The id must go back to 0 before anything is loaded, or the next save would still be aimed at
    // the partner just saved. showPickers is not called, which is why the picker choices stay.
    setRecordId(0);
    loadBoundControls();
    if (kind_.members) showMemberCard({});
    code_->setFocus();
}

Tfrm_zl_qy_gys_edit::Tfrm_zl_qy_gys_edit(QWidget* owner) : PartnerEditorWindow(owner, supplier_kind()) {}

Tfrm_zl_qy_kehu_edit::Tfrm_zl_qy_kehu_edit(QWidget* owner) : PartnerEditorWindow(owner, customer_kind()) {}

}  // namespace tl::masterdata
