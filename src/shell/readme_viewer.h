#pragma once
#include <QDialog>
#include <QPointer>

class QPlainTextEdit;

namespace tl::shell {

// The licence agreement "readme.txt" beside the program, read only. The
// administration program shows it too.
class Tfrm_readme : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_readme(QWidget* owner = nullptr);
    QString text() const;

private:
    QPlainTextEdit* memo_;
};

extern QPointer<Tfrm_readme> frm_readme;

}  // namespace tl::shell
