#include "masterdata/kit/picker_combo.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

namespace tl::masterdata {

namespace {

void select_next_containing(QComboBox* box, const QString& typed) {
    if (typed.isEmpty()) return;
    for (int i = box->currentIndex() + 1; i < box->count(); ++i) {
        if (!box->itemText(i).contains(typed, Qt::CaseInsensitive)) continue;
        const QSignalBlocker quiet(box->lineEdit());
        box->setCurrentIndex(i);
        return;
    }
}

}  // namespace

QComboBox* make_picker_combo() {
    auto* box = new QComboBox;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box,
                     [box](const QString& typed) { select_next_containing(box, typed); });
    QObject::connect(box->lineEdit(), &QLineEdit::returnPressed, box,
                     [box] { select_next_containing(box, box->currentText()); });
    return box;
}

}  // namespace tl::masterdata
