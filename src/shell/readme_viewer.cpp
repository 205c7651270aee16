/*
 * Shows readme.txt in a fixed-size, read-only dialog whose text is loaded once, in the
 * constructor.
 */
#include "shell/readme_viewer.h"

#include "shell/picture_file.h"

#include <QPlainTextEdit>

namespace tl::shell {

QPointer<Tfrm_readme> frm_readme;

// CustomizeWindowHint drops the default title-bar buttons, so only those listed appear, without
// minimise or maximise.
Tfrm_readme::Tfrm_readme(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName("frm_readme");
    setWindowTitle("最终用户许可协议");
    setFixedSize(444, 439);
    setStyleSheet("QDialog { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f8fc, stop:1 #c9dcef); }");
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName("Memo1");
    // Placed by hand without a layout, which the fixed size allows: 23 + 393 leaves 23 of the 439
    // pixels below.
    memo_->setGeometry(18, 23, 407, 393);
    memo_->setReadOnly(true);
    memo_->setFrameShape(QFrame::NoFrame);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // If the file cannot be opened, the error box appears during construction and the memo stays
    // empty.
    memo_->setPlainText(load_program_text("readme.txt"));
}

QString Tfrm_readme::text() const { return memo_->toPlainText(); }

}  // namespace tl::shell
