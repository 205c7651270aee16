#pragma once
#include "platform/ui/editor_dialog.h"

class QDateEdit;

namespace tl::shell {

// "结帐": freezes the goods documents dated up to the chosen day (jxc_jiezhang).
class Tfrm_jiezhang : public tl::ui::EditorDialog {
    Q_OBJECT
public:
    explicit Tfrm_jiezhang(QWidget* owner);

    // The day shown at opening: the server's with sys_bit_server_dt, else the local one.
    void Action_showExecute();
    // Confirm: asks, runs the procedure once with the chosen day's last second, says how it went.
    void Action_okExecute();

    // What the close and its reversal differ in.
    struct Kind {
        const char* instanceName;
        const char* caption;
        const char* dateLabel;
        const char* procedure;
    };

protected:
    Tfrm_jiezhang(QWidget* owner, const Kind& kind);

private:
    const Kind& kind_;
    QDateEdit* day_;
};

// "反结帐": opens the documents dated up to the chosen day again (jxc_jiezhang_fan).
class Tfrm_jiezhang_fan : public Tfrm_jiezhang {
    Q_OBJECT
public:
    explicit Tfrm_jiezhang_fan(QWidget* owner);
};

}  // namespace tl::shell
