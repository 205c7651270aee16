#pragma once
// Drives the tree-list windows in tests: their modal dialogs (the node editor, the
// warehouse window) are worked on while they are shown, and the node editor's boxes
// are reached by name.
#include "shell/tree/tree_list_window.h"
#include "support/modal_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace tl::test {

// The node editor's boxes by their names.
struct NodeEditorView {
    tl::shell::TreeNodeEditor& editor;

    QLineEdit* box(const char* name) const { return editor.findChild<QLineEdit*>(name); }
    QString code() const { return box("Edit_code")->text(); }
    QString subcode() const { return box("Edit_subcode")->isHidden() ? QString() : box("Edit_subcode")->text(); }
    QString name() const { return box("Edit_name")->text(); }
    bool enabled() const { return editor.findChild<QRadioButton*>("RadioGroup1_1")->isChecked(); }
    void setEnabled(bool on) const { editor.findChild<QRadioButton*>(on ? "RadioGroup1_1" : "RadioGroup1_0")->setChecked(true); }
    void set(const char* name, const QString& text) const { box(name)->setText(text); }
    void save() const { editor.findChild<QPushButton*>("BitBtn1")->click(); }
    QString status() const { return editor.statusLabel()->isHidden() ? QString() : editor.statusLabel()->text(); }
};

// Selects the node whose code is `code`; fails when the tree shows none.
inline void select_code(tl::shell::TreeListWindow& list, const QString& code) {
    for (QTreeWidgetItemIterator it(list.tree()); *it; ++it) {
        if ((*it)->text(0).section('-', 0, 0) != code) continue;
        list.tree()->setCurrentItem(*it);
        return;
    }
    ADD_FAILURE() << "no node " << code.toStdString();
}

// The codes the tree shows, in tree order.
inline QStringList shown_codes(const tl::shell::TreeListWindow& list) {
    QStringList codes;
    for (QTreeWidgetItemIterator it(list.tree()); *it; ++it) codes << (*it)->text(0).section('-', 0, 0);
    return codes;
}

// Opens the editor with the window's action `action` on the node `code` and runs
// `steps` on it.
inline void edit_node(tl::shell::TreeListWindow& list, const QString& code, const char* action,
                      const std::function<void(const NodeEditorView&)>& steps) {
    if (!code.isEmpty()) select_code(list, code);
    with_modal<tl::shell::TreeNodeEditor>([&] { list.actions()->action(action)->trigger(); },
                                          [&](tl::shell::TreeNodeEditor& e) { steps(NodeEditorView{e}); });
}

}  // namespace tl::test
