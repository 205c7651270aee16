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

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace tl::test {

namespace {

// The smallest working editor: one box bound to the name column of zl_h_jldw, and a default button
// that writes it. The base class supplies the record key, the loading and the question about
// unsaved typing that the tests exercise.
class UnitEditor : public tl::masterdata::RecordEditorWindow {
public:
    UnitEditor() : RecordEditorWindow(nullptr, "frm_unit_edit", "单位", "zl_h_jldw", {300, 120}) {
        name = addField("名称：", new QLineEdit, "edit_name", "name");
        addDefaultButton("保存", "btn_ok", [this] {
            // The write runs inside save_or_refuse, so a duplicate name reaches the operator as
            // this message and the click does not throw into the test.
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
    // The editor starts on no record, so its first save inserts one; recordId then gives the new
    // key, which the test uses to read the row back.
    UnitEditor editor;
    editor.name->setText("盒");
    MasterDataTest::click(&editor, "btn_ok");
    const qint64 added = editor.recordId();
    EXPECT_GT(added, box);
    EXPECT_EQ(scalar("select name from zl_h_jldw where autoid=?", {added}).toString(), "盒");

    // Setting the key does not by itself fill the box, so the load follows it; the next save then
    // updates 箱 and adds no row.
    editor.setRecordId(box);
    editor.loadBoundControls();
    EXPECT_EQ(editor.name->text(), "箱");
    editor.name->setText("件");
    MasterDataTest::click(&editor, "btn_ok");
    // Finding both names shows that the second save renamed 箱 to 件 and left the added 盒 alone.
    EXPECT_EQ(scalar("select count(*) from zl_h_jldw where name in ('件','盒')").toInt(), 2);

    tl::ui::MessageScript script;
    // The name 盒 already belongs to the record added first, so this save breaks the unique name
    // and 件 must remain stored.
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
    // The second argument fills the controls once the move is allowed; the result tells whether
    // the editor went to the requested record.
    const auto moveTo = [&editor](qint64 id) { return editor.moveTo(id, [&editor] { editor.loadBoundControls(); }); };
    const QString asked = "数据已修改，是否放弃修改？";
    const struct {
        const char* what;
        std::function<void()> before;
        qint64 to;
        QStringList said;  // the messages shown, the question answered as `answer`
        bool answer;
        qint64 shown;  // the record the editor is on afterwards
        // The steps share one editor and each starts where the last ended, so their order matters.
        // The refused answer leaves 铁盒 typed on tin, which the third step then drops; the fourth
        // stores 纸箱 on box, and that makes the same name a duplicate when the fifth saves it on
        // tin.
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
        // A new script for each step keeps the messages of earlier steps out of the comparison.
        tl::ui::MessageScript script;
        script.answer(s.answer);
        s.before();
        // The move must report true only if the editor arrived: the second step asks for box but
        // stays on tin, so false is expected.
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
    // A window never shown is not visible anyway, so without this the check that it closed would
    // prove nothing.
    editor.show();
    ASSERT_TRUE(editor.moveTo(box, [&editor] { editor.loadBoundControls(); }));
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    c.close();
    EXPECT_THROW(editor.moveTo(tin, [&editor] { editor.loadBoundControls(); }), tl::db::DbError);
    // Opened again before the checks, because the query on tin below uses this same connection.
    c.open(c.settings());
    EXPECT_FALSE(editor.isVisible()) << "the editor showing 箱 as 盒 stays open";
    EXPECT_EQ(scalar("select name from zl_h_jldw where autoid=?", {tin}).toString(), "盒");
}

TEST_P(MasterKit, DeleteRefusesTheSystemRowAndRowsInUse) {
    exec("insert into zl_h_jldw (name) values ('箱')");
    exec("insert into zl_h_jldw (name) values ('盒')");
    const qint64 box = scalar("select autoid from zl_h_jldw where name='箱'").toLongLong();
    const qint64 carton = scalar("select autoid from zl_h_jldw where name='盒'").toLongLong();
    // Makes the delete look for units in zl_hp_hj.hjid; the row inserted next puts 箱 in use there.
    tl::shell::register_reference("zl_h_jldw", "zl_hp_hj", "hjid");
    exec("insert into zl_hp_hj (hid, hjid, kind) values (1, ?, '固定比例')", {box});

    tl::ui::MessageScript script;
    // The refusals come without a scripted answer; the empty handler lets them pass so that their
    // texts can be compared afterwards.
    script.unexpected = [](const tl::ui::Shown&) {};
    // Row 1 is the system row and box the one in use, so the two refusals are expected in that
    // order.
    for (qint64 id : {qint64(1), box})
        EXPECT_THROW(tl::masterdata::delete_master_row("zl_h_jldw", id), tl::ui::AbortAction);
    EXPECT_EQ(script.texts(), QStringList({"本数据是系统数据，不能删除！", "本数据已经使用，不能删除！"}));

    script.clear();
    script.answer(true);
    tl::masterdata::delete_master_row("zl_h_jldw", carton);
    // The two rows left are the system row and 箱, both refused above.
    EXPECT_EQ(scalar("select count(*) from zl_h_jldw").toInt(), 2);
}

// What is typed, key by key or committed whole by an input method, is the search text: the
// box shows the first entry holding it, Enter the next, and a text naming none stays as typed,
// refused naming the box when read.
TEST(PickerCombo, TheTypedTextFindsTheEntryOrIsRefusedNamingTheBox) {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("网点："), &window);
    // The cast is not checked at run time: it relies on make_picker_combo creating a PickerCombo.
    auto* box = static_cast<tl::masterdata::PickerCombo*>(tl::masterdata::make_picker_combo());
    box->setParent(&window);
    // The refusal takes the box's name from this buddy label, without the colon: 网点： becomes 网点.
    label->setBuddy(box);
    box->addItems({"1001-总部", "1002-分部", "1003-总部仓"});
    const auto keys = [box](const QString& text) {
        for (const QChar c : text) {
            // The character travels as the event's text under an unknown key code, so the box has
            // to search by text and not by key.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &key);
        }
    };
    const auto word = [box](const QString& text) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
    };
    // Entries 0 and 2 both hold 总部, so typing it shows 0, Enter goes to 2 and a second Enter wraps
    // to 0. After 总 and Enter the box is on 2; adding 部 keeps it there, although a new search for
    // 总部 would begin at 0.
    const struct {
        const char* what;
        std::function<void()> type;
        QString shown;
        int index;
    } cases[] = {
        {"keys", [&] { keys("总部"); }, "1001-总部", 0},
        {"word", [&] { word("总部"); }, "1001-总部", 0},
        {"keys of another", [&] { keys("分部"); }, "1002-分部", 1},
        {"a longer text", [&] { keys("总部仓"); }, "1003-总部仓", 2},
        {"words on", [&] { word("总"), word("部"), word("仓"); }, "1003-总部仓", 2},
        {"Enter: the next", [&] { keys("总部"), QTest::keyClick(box, Qt::Key_Return); }, "1003-总部仓", 2},
        {"Enter: round to the first",
         [&] { keys("总部"), QTest::keyClick(box, Qt::Key_Return), QTest::keyClick(box, Qt::Key_Return); }, "1001-总部",
         0},
        {"a longer text keeps the entry Enter gave",
         [&] { keys("总"), QTest::keyClick(box, Qt::Key_Return), keys("部"); }, "1003-总部仓", 2},
        {"Backspace", [&] { keys("总部X"), QTest::keyClick(box, Qt::Key_Backspace); }, "1001-总部", 0},
        {"Backspace to nothing", [&] { keys("总"), QTest::keyClick(box, Qt::Key_Backspace); }, "", -1},
        {"no entry", [&] { keys("总部X"); }, "总部X", -1},
    };
    for (const auto& c : cases) {
        box->setCurrentIndex(1);  // a record's value, selected as the box is entered: typing starts anew
        box->lineEdit()->selectAll();
        c.type();
        EXPECT_EQ(box->currentText().toStdString(), c.shown.toStdString()) << c.what;
        EXPECT_EQ(box->currentIndex(), c.index) << c.what;
        tl::ui::MessageScript said;
        said.unexpected = [](const tl::ui::Shown&) {};
        // Index -1 alone is no refusal: a box emptied by Backspace also has it, and picked_text
        // then returns the empty text. Only text that names no entry is refused.
        if (c.index < 0 && !c.shown.isEmpty()) {
            EXPECT_THROW(tl::masterdata::picked_text(*box), tl::ui::AbortAction) << c.what;
            // The literal 总部X is enough because just one case of the table reaches this branch.
            EXPECT_EQ(said.texts(), QStringList{"网点“总部X”不存在，请重新录入！"}) << c.what;
        } else {
            EXPECT_EQ(tl::masterdata::picked_text(*box).toStdString(), c.shown.toStdString()) << c.what;
        }
    }
    // Unlike the typed 总部X, this text is set by the program, so picked_text returns it unchanged
    // and an old record can still be saved.
    box->setEditText(QStringLiteral("9009-旧网点"));  // a stored value the list no longer offers
    EXPECT_EQ(tl::masterdata::picked_text(*box).toStdString(), "9009-旧网点");
}

// Only the TEST_P cases run per database engine; the picker test is a plain TEST, as it needs no
// database.
TL_ENGINES(MasterKit);

}  // namespace tl::test
