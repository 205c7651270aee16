#pragma once
// "会员充值" entry: one top-up of points and money onto a member card. The member is
// found by card, mobile, identity number or name; 保存 numbers a new top-up (only once
// its values pass) and writes it, 审核 approves it, 保存新增 saves and clears the member
// for the next one. The top-up opened is the list's current_dh (empty: a new one).
#include "platform/ui/editor_dialog.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tl::ui {
class DataGrid;
}

namespace tl::members {

class Tfrm_h_chong_mx : public tl::ui::EditorDialog {
    Q_OBJECT
public:
    explicit Tfrm_h_chong_mx(QWidget* owner);

    void Action_showExecute();
    void Action_saveExecute();
    void Action_enExecute();
    void Button1Click();
    // Enter in 录入卡信息: the members whose card, name, mobile or identity number holds the text.
    void searchMembers();
    // Enter or a double click in the picker: its member into the card boxes.
    void pickMember();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showStored(const QString& dh);
    void applyState();
    // 保存: whether the top-up was stored (an approved one, or one without a card, is not).
    bool save();
    void say(const QString& text);
    QString memberId() const;

    QLineEdit* search_;
    QWidget* pickerPanel_;
    tl::ui::DataGrid* picker_;
    QLineEdit* code_;
    QLineEdit* kind_;
    QLineEdit* name_;
    QLineEdit* mobile_;
    QLineEdit* points_;
    QLineEdit* money_;
    QComboBox* account_;
    QLineEdit* memo_;
    QLineEdit* dh_;
    QDateEdit* date_;
    QPushButton* save_;
    QPushButton* approve_;
    bool approved_ = false;
};

}  // namespace tl::members
