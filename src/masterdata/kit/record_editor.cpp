/*
 * Keeps one record and the controls of one window in step. Controls are bound to columns as rows
 * are added; the bound values are filled from a select by autoid and go back as an update, or as
 * an insert while the id is 0. moveTo sets the id, runs the caller's show and then takes a
 * snapshot of the controls, and unsaved typing is whatever differs from that snapshot. Buttons
 * added here retake the snapshot when their handler has raised writes_, so a save has to go
 * through writeRecord or writeRecordThrough to count.
 */
#include "masterdata/kit/record_editor.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/result_set.h"
#include "platform/db/value_text.h"
#include "platform/ui/action_button.h"
#include "platform/ui/discard_edits.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/error_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/optional_date_edit.h"
#include "platform/ui/refusal_captions.h"
#include "server/table_names.h"
#include "shell/dm.h"
#include "shell/rights.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tl::masterdata {

namespace {

tl::db::Connection& db() { return *tl::shell::DM->adoc_main; }

// A null value empties a text, unticks a box and leaves no date. A combo box that is not editable
// keeps its former choice when the text is not among its items. Any other kind of widget is left
// as it is.
void show_value(QWidget* w, const QVariant& v) {
    // a number in its digits ("0.0001", where a double's own text is "1e-04")
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(tl::db::isNumeric(v) ? tl::db::valueText(v) : v.toString());
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) t->setPlainText(v.toString());
    else if (auto* c = qobject_cast<QCheckBox*>(w)) c->setChecked(v.toInt() == 1);
    else if (auto* b = qobject_cast<QComboBox*>(w)) b->setCurrentText(v.toString());
    else if (auto* d = qobject_cast<tl::ui::OptionalDateEdit*>(w)) d->setOptionalDate(v.toDate());
}

QVariant value_of(const QWidget* w) {
    // Blank text is stored as null and the rest without its outer spaces: "  A1 " gives "A1", "
    // " gives null.
    const auto text = [](const QString& s) { return s.trimmed().isEmpty() ? QVariant() : QVariant(s.trimmed()); };
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return text(e->text());
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return text(t->toPlainText());
    if (auto* c = qobject_cast<const QCheckBox*>(w)) return c->isChecked() ? 1 : 0;
    if (auto* b = qobject_cast<const QComboBox*>(w)) return text(b->currentText());
    if (auto* d = qobject_cast<const tl::ui::OptionalDateEdit*>(w))
        return d->hasDate() ? QVariant(d->date()) : QVariant();
    // A bound widget of a kind not listed above reads as null, and a save through boundValues
    // would pass that null on for its column.
    return {};
}

}  // namespace

// The table name is joined into SQL text, where no parameter can stand for it, so it passes
// checked_identifier before it is kept. The stretch is put into the button row first, which pushes
// the buttons added later to the right.
RecordEditorWindow::RecordEditorWindow(QWidget* owner, const QString& instanceName, const QString& caption,
                                       const QString& table, QSize size)
    : MdiChildWindow(owner), table_(tl::server::checked_identifier(table)), form_(new QFormLayout),
      buttons_(new QHBoxLayout) {
    setObjectName(instanceName);
    setWindowTitle(caption);
    resize(size);
    buttons_->addStretch();
    auto* body = new QWidget(this);
    setCentralWidget(body);
    auto* layout = new QVBoxLayout(body);
    layout->addLayout(form_);
    layout->addStretch();
    layout->addLayout(buttons_);
    tl::ui::EnterMovesFocus::install(this);
}

void RecordEditorWindow::addRow(const QString& label, QWidget* control, const QString& objectName,
                                const QString& column) {
    control->setObjectName(objectName);
    auto* caption = new QLabel(label, this);
    caption->setBuddy(control);
    form_->addRow(caption, control);
    // Without a column the control stays out of bound_, so loading and saving pass it by.
    // controlValues still finds it among the child widgets, so typing in it counts as an unsaved
    // edit.
    if (column.isEmpty()) return;
    bound_ << qMakePair(column, control);
    tl::ui::set_shown_field(control, column);
}

void RecordEditorWindow::addWide(QWidget* control, const QString& objectName, const QString& column) {
    control->setObjectName(objectName);
    form_->addRow(control);
    if (!column.isEmpty()) bound_ << qMakePair(column, control);
}

QPushButton* RecordEditorWindow::addButton(const QString& caption, const QString& objectName,
                                           std::function<void()> handler) {
    QPushButton* b = tl::ui::action_button(caption, objectName, this, [this, handler = std::move(handler)] {
        // The count before and after tells whether the handler wrote, however it got there. When
        // the handler throws, the comparison is skipped and the old snapshot stays.
        const quint64 writes = writes_;
        handler();
        if (writes_ != writes) markUnchanged();
    });
    buttons_->addWidget(b);
    return b;
}

QPushButton* RecordEditorWindow::addDefaultButton(const QString& caption, const QString& objectName,
                                                  std::function<void()> handler) {
    QPushButton* b = addButton(caption, objectName, std::move(handler));
    b->setDefault(true);
    return b;
}

QPushButton* RecordEditorWindow::addCloseButton(const QString& caption, const QString& objectName) {
    QPushButton* b = addButton(caption, objectName, [this] { close(); });
    b->setShortcut(Qt::Key_Escape);
    return b;
}

QVariantMap RecordEditorWindow::readRecord() const {
    QVariantMap row;
    // A new record asks the database nothing. A record that is no longer there gives the same
    // empty map, so a caller cannot tell the two apart by the result.
    if (recordId_ == 0) return row;
    const tl::db::ResultSet rs = db().select("select * from " + table_ + " where autoid=?", {recordId_});
    if (rs.rows.isEmpty()) return row;
    // Names are lowered here and again at the lookup in loadBoundControls, so the case in which
    // the database reports a column does not matter.
    for (int i = 0; i < rs.columns.size(); ++i) row.insert(rs.columns[i].toLower(), rs.rows[0][i]);
    return row;
}

void RecordEditorWindow::loadBoundControls() {
    const QVariantMap row = readRecord();
    // A key the row lacks gives a null value, which is how the empty map of a new record clears
    // the fields.
    for (const auto& [column, control] : bound_) show_value(control, row.value(column.toLower()));
}

QVariantMap RecordEditorWindow::boundValues() const {
    QVariantMap values;
    // The map holds one value for a column: of two controls bound to the same name, the one added
    // later wins.
    for (const auto& [column, control] : bound_) values.insert(column, value_of(control));
    return values;
}

void RecordEditorWindow::writeRecord(const QVariantMap& values) {
    // An editor reached by any way (a double click, another window) writes only under the
    // right that adding, or changing, a record asks.
    tl::shell::require(recordId_ == 0 ? tl::shell::Right::Add : tl::shell::Right::Edit);
    const QVariantMap fitted = tl::db::fitToTable(db(), table_, values);
    QStringList columns;
    QVariantList params;
    // Names and values are collected in one pass, so the nth placeholder belongs to the nth
    // parameter. For record 7 with code and name the update reads "set code=?,name=? where
    // autoid=?".
    for (auto it = fitted.cbegin(); it != fitted.cend(); ++it) {
        columns << tl::server::checked_identifier(it.key());
        params << it.value();
    }
    if (recordId_ != 0) {
        QStringList sets;
        for (const QString& c : columns) sets << c + "=?";
        // The id goes in last because its placeholder stands after those of the set list.
        params << recordId_;
        db().exec("update " + table_ + " set " + sets.join(',') + " where autoid=?", params);
    } else {
        const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(',');
        // Once the new autoid is held, the next save is an update of the same record. If the
        // insert raises, recordId_ stays 0 and a further try inserts again.
        recordId_ = db().scalar("insert into " + table_ + " (" + columns.join(',') + ") values (" + marks +
                                    ") returning autoid",
                                params)
                        .toLongLong();
    }
    // Reached only when the statement raised nothing, so a refused write never counts as a save.
    ++writes_;
}

// The right and the column fit that writeRecord checks first are not checked here and rest with
// `write`. If it raises, the id and the count stay as they were.
void RecordEditorWindow::writeRecordThrough(const std::function<qint64(qint64 autoid)>& write) {
    recordId_ = write(recordId_);
    ++writes_;
}

// Before the first snapshot there is nothing to compare with, so the answer is no.
bool RecordEditorWindow::hasUnsavedEdits() const { return unchanged_ && controlValues() != *unchanged_; }

bool RecordEditorWindow::moveTo(qint64 id, const std::function<void()>& show) {
    if (hasUnsavedEdits() && !tl::ui::ask_discard_edits(this)) return false;
    // The id is set before `show` runs, since readRecord selects by it.
    setRecordId(id);
    try {
        show();
    } catch (...) {
        // Its fields still hold the record shown before, which a save would now write over
        // this one: the editor goes, and opens whole the next time.
        unchanged_.reset();
        // With the snapshot dropped first, hasUnsavedEdits() is already false when the window
        // closes.
        close();
        throw;
    }
    // Taken after `show` has filled the controls; any earlier, the loaded values themselves would
    // count as typing.
    markUnchanged();
    focusFirstField();  // the record shown starts where the editor starts, its text selected
    return true;
}

void RecordEditorWindow::markUnchanged() { unchanged_ = controlValues(); }

// The line edits inside combo and date boxes are read through their owners.
QStringList RecordEditorWindow::controlValues() const {
    QStringList values;
    // The lists are compared place by place, so this relies on the child widgets keeping their
    // order between two calls. A control added after the snapshot makes the lists differ as well.
    for (const QWidget* w : findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<const QLineEdit*>(w)) {
            const QWidget* owner = e->parentWidget();
            if (!qobject_cast<const QComboBox*>(owner) && !qobject_cast<const QAbstractSpinBox*>(owner))
                values << e->text();
        } else if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) {
            values << t->toPlainText();
        } else if (auto* b = qobject_cast<const QComboBox*>(w)) {
            // The current text covers both a chosen item and text typed into an editable box.
            values << b->currentText();
        } else if (auto* c = qobject_cast<const QAbstractButton*>(w); c && c->isCheckable()) {
            // Ordinary push buttons are not checkable and so hold no value here.
            values << QString::number(c->isChecked());
        } else if (auto* d = qobject_cast<const QDateTimeEdit*>(w)) {
            values << d->dateTime().toString(Qt::ISODate);
        }
    }
    return values;
}

void RecordEditorWindow::refuse(const QString& text) {
    tl::ui::show_message(text, tl::ui::kTitleTip, tl::ui::Icon::Information);
    throw tl::ui::AbortAction{};
}

void save_or_refuse(const std::function<void()>& save, const QString& duplicateText, const QString& failureText) {
    try {
        // Only a DbError is put into words here. An AbortAction from a refusal inside `save`
        // passes through, so the operator does not get a second box for it.
        save();
    } catch (const tl::db::DbError& e) {
        const QString text = e.kind() == tl::db::DbErrorKind::DuplicateKey ? duplicateText
                                                                          : failureText + "\n" + e.text();
        tl::ui::show_message(text, tl::ui::kTitleTip, tl::ui::Icon::Information);
        throw tl::ui::AbortAction{};
    }
}

}  // namespace tl::masterdata
