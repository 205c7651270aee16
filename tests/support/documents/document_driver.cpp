/*
 * Drives a goods-document window through its named controls and actions, so that its own handlers
 * do the work. Edits go either through a real cell editor and key presses or straight into the
 * grid's dataset, and results are read back from the controls, the dataset or the stock view.
 * Apart from `stock`, the methods need openWindow to have set `w` first; closeWindow alone accepts
 * that there is none.
 */
#include "support/documents/document_driver.h"

#include "docengine/document_field_panel.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "shell/dm.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace tl::test {

using tl::docengine::GoodsDocumentWindow;

GoodsDocumentWindow* DocumentDriver::openWindow(const QString& windowClass) {
    // A window of another type casts to null, which the check below reports; the caller still gets
    // the null pointer.
    w = qobject_cast<GoodsDocumentWindow*>(tl::shell::open_registered_window(windowClass, nullptr));
    EXPECT_NE(w, nullptr) << windowClass.toStdString();
    return w;
}

void DocumentDriver::showDocument(const QString& dh) {
    w->headerPanel()->setText("edit_dh", dh);
    w->Action_showExecute();
}

void DocumentDriver::takeOverFrom(const QString& dh) {
    auto* source = w->findChild<QLineEdit*>("Edit_old_dh");
    ASSERT_NE(source, nullptr);
    source->setText(dh);
    w->Action_showExecute();
    // The number is needed only while the action runs; left in the box, it would still be there at
    // the next 查看.
    source->clear();
}

void DocumentDriver::closeWindow() {
    if (w) {
        tl::ui::MessageScript discard;  // unsaved lines go without a word
        discard.answer(true);
        w->close();
    }
    // Windows deleted with deleteLater go now, not at some later event loop, so the next step does
    // not find them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DocumentDriver::choose(const char* combo, const QString& value) {
    auto* c = w->findChild<QComboBox*>(combo);
    ASSERT_NE(c, nullptr) << combo;
    // Works only on an editable combo; Qt ignores the call on others.
    c->setEditText(value);
}

QString DocumentDriver::text(const char* control) const {
    if (auto* c = w->findChild<QComboBox*>(control)) return c->currentText();
    auto* e = w->findChild<QLineEdit*>(control);
    return e ? e->text() : QString();
}

// The code comes first, through its cell editor, then quantity and price go straight into the
// dataset. The closing Enter in the price cell sets off the grid's own handling of the finished
// entry.
void DocumentDriver::addLine(const QString& code, double quantity, double price) {
    run("Action_rowadd");
    typeAndEnter("h_code", code);
    setLine("jy_h_sl", quantity);
    setLine("jy_h_dj", price);
    enterIn("jy_h_dj");
}

void DocumentDriver::typeAndEnter(const QString& field, const QString& value) {
    tl::ui::DataGrid* grid = w->grid();
    const QModelIndex cell = grid->model()->index(grid->dataset()->recNo(), w->columnOf(field));
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    QLineEdit* editor = nullptr;
    // An editor from an earlier cell may still be a child of the viewport, hidden and waiting for
    // deletion, so only a visible one counts.
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr) << field.toStdString();
    editor->setText(value);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void DocumentDriver::enterIn(const QString& field) {
    tl::ui::DataGrid* grid = w->grid();
    grid->setCurrentColumn(w->columnOf(field));
    QTest::keyClick(grid, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void DocumentDriver::setLine(const QString& field, const QVariant& value) {
    tl::db::Dataset& lines = *w->grid()->dataset();
    // A line already being edited or inserted is left in that state; only a browsed one has to be
    // opened for editing first.
    if (lines.state() == tl::db::Dataset::State::Browse) lines.edit();
    lines.setValue(field, value);
}

QString DocumentDriver::currentField() const { return w->grid()->column(w->grid()->currentColumn()).fieldName; }

QString DocumentDriver::line(int row, const QString& field) const {
    return w->grid()->dataset()->value(row, field).toString();
}

void DocumentDriver::run(const char* action) {
    auto* a = w->findChild<QAction*>(action);
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
}

QString DocumentDriver::save(const char* action) {
    run(action);
    return w->statusText();
}

QStringList DocumentDriver::confirm(const char* action) {
    // Exists only for this action, so the returned texts hold nothing from earlier steps.
    ScriptedMessages script;
    script.answer(true);
    run(action);
    return script.texts();
}

double DocumentDriver::stock(const QString& code) {
    // The coalesce turns the null sum of a code without stock rows into 0.
    return tl::shell::DM->adoc_main->scalar("select coalesce(sum(kc_sl), 0) from vjxc_kucun_zhu where h_code=?", {code})
        .toDouble();
}

}  // namespace tl::test
