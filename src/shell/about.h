#pragma once
#include <QDialog>
#include <QPointer>

class QLabel;

namespace tl::shell {

// The About box of the help menu: the version picture and text, and the way to the
// licence agreement. Shown modally.
class Tfrm_abort : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_abort(QWidget* owner = nullptr);

    // "查看最终用户许可协议": the agreement viewer, modal.
    void show_licence();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel* picture_;
    QLabel* lb_banben_;
};

extern QPointer<Tfrm_abort> frm_abort;

}  // namespace tl::shell
