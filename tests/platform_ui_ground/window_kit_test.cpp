// The window kit: named actions run guarded, editors refuse in their status label,
// Enter moves through an editor and saves from its last field, bound controls.
#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/ui/editor_dialog.h"
#include "platform/ui/error_box.h"
#include "platform/ui/field_bindings.h"
#include "platform/ui/list_window.h"
#include "platform/ui/messages.h"
#include "platform/ui/status_line.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tl::ui;

namespace {

class Tfrm_sample_list : public ListWindow {
public:
    explicit Tfrm_sample_list(QWidget* owner = nullptr) : ListWindow(owner, "frm_sample_list", "样例") {}
    using ListWindow::showRows;
};

class Tfrm_sample_edit : public EditorDialog {
public:
    Tfrm_sample_edit() : EditorDialog(nullptr, "frm_sample_edit", "编辑") {
        code = addField("编码：", new QLineEdit, "Edit_code");
        name = addField("名称：", new QLineEdit, "Edit_name");
        save = addDefaultButton("保存", "btn_save", [this] {
            if (name->text().isEmpty()) refuse("名称不能为空");
            ++saves;
        });
        addCancelButton();
        enterRuns(name, save);
    }
    QLineEdit* code;
    QLineEdit* name;
    QPushButton* save;
    int saves = 0;
};

}  // namespace

TEST(WindowKit, ActionsRunGuardedAndAreFoundByName) {
    MessageScript script;
    Tfrm_sample_list window;
    int runs = 0;
    window.actions()->add("Action_quiet", "静默[&Q]", [&] {
        ++runs;
        throw AbortAction{};
    });
    window.actions()->add("Action_fails", "失败[&F]", [] { throw tl::db::DbError("driver says no"); });
    window.actions()->action("Action_quiet")->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(script.shown().isEmpty());  // a refusal has said its piece already
    window.actions()->action("Action_fails")->trigger();
    ASSERT_EQ(script.texts(), QStringList{"driver says no"});
    EXPECT_EQ(script.shown()[0].title, kTitleTipInfo);  // a refusal, in the program's own box
    EXPECT_THROW(window.actions()->action("Action_missing"), std::logic_error);
    // Alt and the letter after "&" run the action within its window.
    EXPECT_EQ(window.actions()->action("Action_quiet")->shortcut(), QKeySequence("Alt+Q"));
}

// What a command said on the window's status line stands until the next command starts,
// however it is reached: a later refusal in a box is never read under an old 保存成功.
TEST(WindowKit, EachCommandStartsWithTheStatusLineEmpty) {
    MessageScript script;
    Tfrm_sample_list window;
    auto* status = new QLabel(&window);
    set_status_line(&window, status);
    window.actions()->add("Action_save", "保存[&S]", [status] { status->setText("保存成功"); });
    window.actions()->add("Action_en", "审核[&O]", [] {
        show_message("没有可审核的数据");
        throw AbortAction{};
    });
    for (const auto& run : std::vector<std::function<void()>>{[&] { window.actions()->action("Action_en")->trigger(); },
                                                              [&] { window.actions()->run("Action_en"); }}) {
        window.actions()->run("Action_save");
        EXPECT_EQ(status->text(), "保存成功");
        run();
        EXPECT_EQ(status->text(), "");
    }
    EXPECT_EQ(script.texts().size(), 2);
}

TEST(WindowKit, ListWindowShowsRowsInItsGridAndClosesThemWithIt) {
    tl::db::Dataset rows;
    auto* window = new Tfrm_sample_list;
    window->grid()->setDataset(&rows);
    rows.openResult({{"code", "name"}, {{"1", "甲"}, {"2", "乙"}}});
    EXPECT_EQ(window->grid()->objectName(), "DBGridEh1");
    EXPECT_EQ(window->grid()->model()->rowCount(), 2);
    window->show();
    window->close();
    EXPECT_FALSE(rows.isOpen());
}

TEST(WindowKit, EditorRefusesInItsStatusLabelAndEnterSavesFromTheLastField) {
    MessageScript script;
    script.strict = true;  // refusals show in the label, never in a box
    Tfrm_sample_edit editor;
    editor.show();
    QApplication::setActiveWindow(&editor);
    editor.code->setFocus();
    QTest::keyClick(editor.code, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), editor.name);
    QTest::keyClick(editor.name, Qt::Key_Return);
    EXPECT_EQ(editor.saves, 0);
    EXPECT_EQ(editor.statusLabel()->text(), "名称不能为空");
    EXPECT_EQ(editor.statusLabel()->objectName(), "lb_err");
    editor.name->setText("乙");
    QTest::keyClick(editor.name, Qt::Key_Return);
    EXPECT_EQ(editor.saves, 1);
}

TEST(WindowKit, BoundControlsShowAndWriteTheCurrentRow) {
    tl::db::Dataset row;
    row.openResult({{"bit_2", "memo"}, {{1, "备注"}}});
    QCheckBox box;
    QLineEdit memo;
    FieldBindings bindings;
    bindings.bind("bit_2", &box);
    bindings.bind("memo", &memo);
    bindings.load(row);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(memo.text(), "备注");
    box.setChecked(false);
    memo.setText("新");
    row.edit();
    bindings.store(row);
    row.post();
    EXPECT_EQ(row.field("bit_2").asInt(), 0);
    EXPECT_EQ(row.field("memo").asString(), "新");
    row.close();
    bindings.load(row);  // no row: empty controls
    EXPECT_TRUE(memo.text().isEmpty());
}
