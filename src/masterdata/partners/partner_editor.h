#pragma once
// The editor of one partner (suppliers "供应商编辑", customers "客户编辑", who also hold
// a member card): a multiple-document child that edits the record it was shown with and
// writes only that record. 确定/保存 saves and closes; 保存新增 saves and starts the next
// partner empty, keeping class, outlet, subjects and 是否有效.
#include "masterdata/kit/record_editor.h"
#include "masterdata/partners/partner_kind.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tl::masterdata {

class PartnerEditorWindow : public RecordEditorWindow {
    Q_OBJECT
public:
    const PartnerKind& kind() const { return kind_; }

    // Edits this partner from now on (0: a new one): fills the pickers and shows its values.
    void showRecord(qint64 autoid);
    // 确定 / 保存: save, then close.
    void BitBtn1Click();
    // 保存新增: save, then the next partner.
    void BitBtn3Click();
    // The save both buttons run: the checks in this side's order, then the record.
    void Action_okExecute();

    // "save" closes after a save, "add" starts the next partner.
    QString save_mode;

protected:
    PartnerEditorWindow(QWidget* owner, const PartnerKind& kind);

private:
    // The pickers' texts resolved to ids ("" when a class or outlet names no row, "0"
    // for a subject that names none).
    struct Picked {
        QString qyid, kmid, kmid_yf, wid;
    };

    void buildFields();
    void buildMemberFields();
    void fillPickers();
    void showPickers(const QVariantMap& row);
    void showMemberCard(const QVariantMap& row);
    Picked resolvePickers() const;
    void check(const Picked& picked);
    QVariantMap recordValues(const Picked& picked);
    QVariantMap memberCardValues();
    void refuseDuplicates(const QVariantMap& values);
    void startNextRecord();

    const PartnerKind& kind_;
    QLineEdit* code_;
    QLineEdit* name_;
    QComboBox* class_;
    QComboBox* outlet_;
    QComboBox* subject_;
    QComboBox* advanceSubject_;
    QCheckBox* enabled_;
    QComboBox* cardKind_ = nullptr;
    QLineEdit* credit_ = nullptr;
};

// "供应商编辑"
class Tfrm_zl_qy_gys_edit : public PartnerEditorWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_qy_gys_edit(QWidget* owner);
};

// "客户编辑"
class Tfrm_zl_qy_kehu_edit : public PartnerEditorWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_qy_kehu_edit(QWidget* owner);
};

extern QPointer<Tfrm_zl_qy_gys_edit> frm_zl_qy_gys_edit;
extern QPointer<Tfrm_zl_qy_kehu_edit> frm_zl_qy_kehu_edit;

}  // namespace tl::masterdata
