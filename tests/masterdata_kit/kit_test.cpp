// The shared pieces of the master lists: the record editor, the master-row delete and
// the picker combo box.
#include "masterdata/kit/master_rows.h"
#include "masterdata/kit/picker_combo.h"
#include "masterdata/kit/record_editor.h"
#include "masterdata_kit/masterdata_fixture.h"
#include "platform/db/connection.h"
#include "platform/ui/error_box.h"
#include "platform/ui/messages.h"
#include "shell/dm.h"
#include "shell/references.h"

#include <QComboBox>
#include <QLineEdit>

namespace tl::test {

namespace {

class UnitEditor : public tl::masterdata::RecordEditorWindow {
public:
    UnitEditor() : RecordEditorWindow(nullptr, "frm_unit_edit", "单位", "zl_h_jldw", {300, 120}) {
        name = addField("名称：", new QLineEdit, "edit_name", "name");
        addDefaultButton("保存", "btn_ok", [this] {
            tl::masterdata::save_or_refuse([this] { writeRecord(boundValues()); }, "保存失败！名称重复");
        });
    }
    using RecordEditorWindow::loadBoundControls;
    QLineEdit* name;
};

}  // namespace

class MasterKit : public MasterDataTest {};

TEST_P(MasterKit, EditorWritesOnlyItsOwnRecordAndSaysWhyASaveFails) {
    exec("insert into zl_h_jldw (name) values ('箱')");
    const qint64 box = scalar("select autoid from zl_h_jldw where name='箱'").toLongLong();
    UnitEditor editor;
    editor.name->setText("盒");
    MasterDataTest::click(&editor, "btn_ok");
    const qint64 added = editor.recordId();
    EXPECT_GT(added, box);
    EXPECT_EQ(scalar("select name from zl_h_jldw where autoid=?", {added}).toString(), "盒");

    editor.setRecordId(box);
    editor.loadBoundControls();
    EXPECT_EQ(editor.name->text(), "箱");
    editor.name->setText("件");
    MasterDataTest::click(&editor, "btn_ok");
    EXPECT_EQ(scalar("select count(*) from zl_h_jldw where name in ('件','盒')").toInt(), 2);

    tl::ui::MessageScript script;
    editor.name->setText("盒");
    MasterDataTest::click(&editor, "btn_ok");
    EXPECT_EQ(script.texts(), QStringList({"保存失败！名称重复"}));
    EXPECT_EQ(scalar("select name from zl_h_jldw where autoid=?", {box}).toString(), "件");
}

// Typing no save has written is dropped only when the operator agrees; what a save wrote,
// or an untouched record, is left without a question.
TEST_P(MasterKit, MovingToAnotherRecordAsksBeforeUnsavedTypingIsDropped) {
    exec("insert into zl_h_jldw (name) values ('箱'), ('盒')");
    const qint64 box = scalar("select autoid from zl_h_jldw where name='箱'").toLongLong();
    const qint64 tin = scalar("select autoid from zl_h_jldw where name='盒'").toLongLong();
    UnitEditor editor;
    const auto moveTo = [&editor](qint64 id) { return editor.moveTo(id, [&editor] { editor.loadBoundControls(); }); };
    const QString asked = "数据已修改，是否放弃修改？";
    const struct {
        const char* what;
        std::function<void()> before;
        qint64 to;
        QStringList said;  // the messages shown, the question answered as `answer`
        bool answer;
        qint64 shown;  // the record the editor is on afterwards
        QString name;
    } steps[] = {
        {"untouched", [] {}, tin, {}, false, tin, "盒"},
        {"typed, kept", [&] { editor.name->setText("铁盒"); }, box, {asked}, false, tin, "铁盒"},
        {"typed, dropped", [] {}, box, {asked}, true, box, "箱"},
        {"saved",
         [&] {
             editor.name->setText("纸箱");
             click(&editor, "btn_ok");
         },
         tin,
         {},
         false,
         tin,
         "盒"},
        {"refused save",
         [&] {
             editor.name->setText("纸箱");
             click(&editor, "btn_ok");
         },
         box,
         {"保存失败！名称重复", asked},
         false,
         tin,
         "纸箱"},
    };
    for (const auto& s : steps) {
        tl::ui::MessageScript script;
        script.answer(s.answer);
        s.before();
        EXPECT_EQ(moveTo(s.to), s.shown == s.to) << s.what;
        EXPECT_EQ(script.texts(), s.said) << s.what;
        EXPECT_EQ(editor.recordId(), s.shown) << s.what;
        EXPECT_EQ(editor.name->text(), s.name) << s.what;
    }
    EXPECT_EQ(scalar("select name from zl_h_jldw where autoid=?", {box}).toString(), "纸箱");
}

// An editor asked for another record while the server is down never offers the record it
// showed before under the other's key: it closes.
TEST_P(MasterKit, AnEditorWhoseRecordCannotBeShownCloses) {
    exec("insert into zl_h_jldw (name) values ('箱'), ('盒')");
    const qint64 box = scalar("select autoid from zl_h_jldw where name='箱'").toLongLong();
    const qint64 tin = scalar("select autoid from zl_h_jldw where name='盒'").toLongLong();
    UnitEditor editor;
    editor.show();
    ASSERT_TRUE(editor.moveTo(box, [&editor] { editor.loadBoundControls(); }));
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    c.close();
    EXPECT_THROW(editor.moveTo(tin, [&editor] { editor.loadBoundControls(); }), tl::db::DbError);
    c.open(c.settings());
    EXPECT_FALSE(editor.isVisible()) << "the editor showing 箱 as 盒 stays open";
    EXPECT_EQ(scalar("select name from zl_h_jldw where autoid=?", {tin}).toString(), "盒");
}

TEST_P(MasterKit, DeleteRefusesTheSystemRowAndRowsInUse) {
    exec("insert into zl_h_jldw (name) values ('箱')");
    exec("insert into zl_h_jldw (name) values ('盒')");
    const qint64 box = scalar("select autoid from zl_h_jldw where name='箱'").toLongLong();
    const qint64 carton = scalar("select autoid from zl_h_jldw where name='盒'").toLongLong();
    tl::shell::register_reference("zl_h_jldw", "zl_hp_hj", "hjid");
    exec("insert into zl_hp_hj (hid, hjid, kind) values (1, ?, '固定比例')", {box});

    tl::ui::MessageScript script;
    script.unexpected = [](const tl::ui::Shown&) {};
    for (qint64 id : {qint64(1), box})
        EXPECT_THROW(tl::masterdata::delete_master_row("zl_h_jldw", id), tl::ui::AbortAction);
    EXPECT_EQ(script.texts(), QStringList({"本数据是系统数据，不能删除！", "本数据已经使用，不能删除！"}));

    script.clear();
    script.answer(true);
    tl::masterdata::delete_master_row("zl_h_jldw", carton);
    EXPECT_EQ(scalar("select count(*) from zl_h_jldw").toInt(), 2);
}

TEST(PickerCombo, TypingSelectsTheNextItemContainingTheText) {
    QComboBox* box = tl::masterdata::make_picker_combo();
    box->addItems({"1001-供应商", "1002-客户", "1002001-零售客户"});
    box->setCurrentIndex(-1);
    const auto type = [box](const QString& text) {
        box->lineEdit()->setText(text);
        emit box->lineEdit()->textEdited(text);
    };
    type("客户");
    EXPECT_EQ(box->currentIndex(), 1);
    type("客户");
    EXPECT_EQ(box->currentIndex(), 2);
    type("供应");
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_EQ(box->currentText(), "供应");
    delete box;
}

TL_ENGINES(MasterKit);

}  // namespace tl::test
