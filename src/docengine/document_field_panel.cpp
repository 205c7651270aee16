/*
 * Builds a grid of named controls from a field list and gives access to them by object name, so
 * the names given in makeControl are the keys for every later read and write. The constructor also
 * fixes the tab order and the Enter chain, which eventFilter then walks. Changes by the operator
 * leave through userEdited, wired per control type in announceEdits, while setText writes with the
 * control's signals blocked.
 */
#include "docengine/document_field_panel.h"

#include "platform/ui/enter_focus.h"
#include "platform/ui/guarded.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tl::docengine {

// `perRow` must be above 0, as each slot is divided by it.
DocumentFieldPanel::DocumentFieldPanel(const QString& objectName, const QVector<PanelField>& fields, int perRow,
                                       QWidget* parent)
    : QWidget(parent) {
    setObjectName(objectName);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    int slot = 0;
    QWidget* previous = nullptr;
    for (const PanelField& f : fields) {
        QWidget* w = makeControl(f);
        // A hidden control takes no slot, tab stop or place in the chain, yet stays a child, so
        // its text can still be read and written by name.
        if (f.control == FieldControl::Hidden) {
            w->hide();
            continue;
        }
        // The check box shows the label itself; its empty caption keeps the two-column pairs
        // aligned.
        auto* caption = new QLabel(f.control == FieldControl::Check ? QString() : f.label, this);
        caption->setObjectName(f.labelName);
        caption->setBuddy(w);  // what a refusal of the value typed there calls the box
        // With perRow 3, slot 4 lands in row 1, its caption in column 2 and its control in column
        // 3.
        grid->addWidget(caption, slot / perRow, (slot % perRow) * 2, Qt::AlignRight);
        grid->addWidget(w, slot / perRow, (slot % perRow) * 2 + 1);
        ++slot;
        if (previous) setTabOrder(previous, w);
        previous = w;
        // enterChain is true by default, so fields that cannot be typed in are kept out here even
        // when their entry does not say so.
        if (f.enterChain && f.control != FieldControl::ReadOnly && f.control != FieldControl::Label) {
            chain_ << w;
            w->installEventFilter(this);
        }
    }
}

QWidget* DocumentFieldPanel::makeControl(const PanelField& f) {
    QWidget* w = nullptr;
    switch (f.control) {
    case FieldControl::Combo: {
        auto* c = new QComboBox(this);
        c->setEditable(true);
        // Without this, Enter on a typed text would add it to the list as a new item.
        c->setInsertPolicy(QComboBox::NoInsert);
        w = c;
        break;
    }
    case FieldControl::Date: {
        auto* d = new QDateTimeEdit(QDateTime::currentDateTime(), this);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        d->setCalendarPopup(true);
        w = d;
        break;
    }
    case FieldControl::ReadOnly: {
        auto* e = new QLineEdit(this);
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("QLineEdit { background: #E0E0E0; }"));
        w = e;
        break;
    }
    case FieldControl::Label: {
        auto* l = new QLabel(this);
        l->setStyleSheet(QStringLiteral("QLabel { color: maroon; font-weight: bold; }"));
        w = l;
        break;
    }
    case FieldControl::Check: w = new QCheckBox(f.label, this); break;
    case FieldControl::Edit:
    case FieldControl::Hidden:
        w = new QLineEdit(this);
        break;
    }
    w->setObjectName(f.name);
    announceEdits(w);
    return w;
}

// Combo, line edit and check box use signals Qt emits for the user's actions alone, so values set
// by code stay silent.
void DocumentFieldPanel::announceEdits(QWidget* w) {
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        connect(c, &QComboBox::activated, this, &DocumentFieldPanel::userEdited);
        connect(c->lineEdit(), &QLineEdit::textEdited, this, &DocumentFieldPanel::userEdited);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        connect(e, &QLineEdit::textEdited, this, &DocumentFieldPanel::userEdited);
    } else if (auto* d = qobject_cast<QDateTimeEdit*>(w)) {
        // dateTimeChanged also fires for values set by code, so focus decides whether the change
        // is announced.
        connect(d, &QDateTimeEdit::dateTimeChanged, this, [this, d] {
            if (d->hasFocus()) emit userEdited();
        });
    } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
        connect(b, &QCheckBox::clicked, this, &DocumentFieldPanel::userEdited);
    }
}

// Captions are direct children too, so one given a labelName can be read and rewritten by that
// name.
QWidget* DocumentFieldPanel::control(const QString& name) const {
    return findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

bool DocumentFieldPanel::has(const QString& name) const { return control(name) != nullptr; }

QComboBox* DocumentFieldPanel::combo(const QString& name) const { return qobject_cast<QComboBox*>(control(name)); }
QDateTimeEdit* DocumentFieldPanel::date(const QString& name) const {
    return qobject_cast<QDateTimeEdit*>(control(name));
}
QLineEdit* DocumentFieldPanel::edit(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }

// A date comes back with its time part although the box shows the day alone.
QString DocumentFieldPanel::text(const QString& name) const {
    if (QComboBox* c = combo(name)) return c->currentText().trimmed();
    if (QLineEdit* e = edit(name)) return e->text().trimmed();
    if (QDateTimeEdit* d = date(name)) return d->dateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (auto* l = qobject_cast<QLabel*>(control(name))) return l->text();
    if (auto* b = qobject_cast<QCheckBox*>(control(name))) return b->isChecked() ? "1" : "0";
    return {};
}

// An unknown name is ignored, and a date field is left as it was. A check box is ticked by "1" and
// unticked by any other text.
void DocumentFieldPanel::setText(const QString& name, const QString& text) {
    QWidget* w = control(name);
    if (!w) return;
    const QSignalBlocker quiet(w);
    if (QComboBox* c = combo(name)) {
        // The list's place follows the text, so Down moves on from what is shown.
        c->setCurrentIndex(c->findText(text));
        // Must follow setCurrentIndex: a text the list lacks gives index -1, which empties the
        // edit.
        c->setEditText(text);
    }
    else if (QLineEdit* e = edit(name))
        e->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QCheckBox*>(w)) b->setChecked(text == QLatin1String("1"));
}

QDateTime DocumentFieldPanel::dateTime(const QString& name) const {
    QDateTimeEdit* d = date(name);
    // An invalid QDateTime tells the caller there is no date field of that name.
    return d ? d->dateTime() : QDateTime();
}

void DocumentFieldPanel::setDateTime(const QString& name, const QDateTime& value) {
    if (QDateTimeEdit* d = date(name)) d->setDateTime(value);
}

// The search stops at direct children, so the line edits inside date boxes are not emptied;
// read-only and hidden fields are.
void DocumentFieldPanel::clearTexts() {
    for (QLineEdit* e : findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) setText(e->objectName(), {});
    for (QComboBox* c : findChildren<QComboBox*>(QString(), Qt::FindDirectChildrenOnly)) setText(c->objectName(), {});
}

// In a chain of three, Enter in the second field moves to the third, and Enter there runs
// onChainEnd.
bool DocumentFieldPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return QWidget::eventFilter(watched, event);
    const auto at = chain_.indexOf(static_cast<QWidget*>(watched));
    if (at < 0) return QWidget::eventFilter(watched, event);
    if (at + 1 < chain_.size())
        tl::ui::enter_into(chain_[at + 1]);
    else if (onChainEnd)
        tl::ui::run_guarded(onChainEnd);
    // Enter is consumed even at the end of a chain without onChainEnd, so it does not reach the
    // control.
    return true;
}

}  // namespace tl::docengine
