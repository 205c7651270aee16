#pragma once
#include "platform/ui/editor_dialog.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tl::shell {

// The system operator: keeps the system role, stays enabled and is never deleted.
inline const QString kSystemOperatorId = QStringLiteral("0");

// "操作员编辑": adds an operator or changes one. The password is stored only as its
// salted hash; the box starts empty, and when changing an operator an empty box keeps
// the stored password. Codes are unique, since the sign-in finds the operator by code.
class Tfrm_csys_user_edit : public tl::ui::EditorDialog {
    Q_OBJECT
public:
    // `edit_user_id`: the operator's autoid, empty to add one. `saved` runs after each
    // save (the list reads its rows again).
    Tfrm_csys_user_edit(QWidget* owner, const QString& edit_user_id, std::function<void()> saved);

    // Show: fills the outlet and role boxes and, when changing, the operator's fields.
    void Action_showExecute();
    // 保存: checks the fields, then adds or changes the operator in one statement. The
    // editor stays open.
    void Action_okExecute();

private:
    QComboBox* picker(const QString& label, const QString& objectName);
    void showOperator();
    struct Choice {
        QString wid;
        QString roleid;
    };
    Choice checkedChoice();
    void checkSystemOperator(const Choice& choice);
    void checkCodeFree(const QString& code);
    void store(const QString& code, const Choice& choice);

    QLineEdit* usercode_;
    QLineEdit* username_;
    QLineEdit* password_;
    QComboBox* outlet_;
    QComboBox* role_;
    QRadioButton* enabled_;
    QRadioButton* disabled_;
    QString edit_user_id_;
    std::function<void()> saved_;
};

}  // namespace tl::shell
