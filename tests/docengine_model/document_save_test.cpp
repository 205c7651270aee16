#include "docengine_model/receipt_fixture.h"

#include "docengine/document_model_queries.h"
#include "purchasing/purchase_receipt_kind.h"

#include <gtest/gtest.h>

namespace tl::test {
namespace {

using tl::docengine::DocumentState;
using tl::docengine::SaveResult;

class DocumentSave : public ReceiptTest {};

TEST_P(DocumentSave, NewDocumentGetsNumberAndServerKeysThatASecondSaveKeeps) {
    fillHeader();
    addLine("A01", 2, 60);
    addLine("B01", 3, 5);
    const SaveResult first = model->save();
    ASSERT_TRUE(first.ok()) << first.panelText.toStdString();
    EXPECT_EQ(first.panelText, "保存成功");
    const QString dh = model->number();
    EXPECT_TRUE(dh.startsWith("CR")) << dh.toStdString();
    const QString key0 = lineText(0, "orderid"), key1 = lineText(1, "orderid");
    EXPECT_FALSE(key0.isEmpty());
    EXPECT_NE(key0, key1);
    EXPECT_FALSE(model->hasUnsavedEdits());
    // the line was recalculated before it was sent: 2 boxes of 12 at 60 a box
    EXPECT_EQ(scalar("select h_sl from jxc_cg_rk_mx where dh=? and orderid=?", {dh, key0}).toDouble(), 24);
    const QString date = scalar("select rq from jxc_cg_rk_zhu where dh=?", {dh}).toString();

    model->header().set("rq", "2001-01-01 08:00:00");  // the picker changed after the first save
    ASSERT_TRUE(model->save().ok());
    EXPECT_EQ(model->number(), dh);
    EXPECT_EQ(lineText(0, "orderid"), key0);
    EXPECT_EQ(lineText(1, "orderid"), key1);
    EXPECT_EQ(scalar("select rq from jxc_cg_rk_zhu where dh=?", {dh}).toString(), date);
    EXPECT_EQ(scalar("select count(1) from jxc_cg_rk_mx where dh=?", {dh}).toInt(), 2);

    model->show();  // loaded again: what was stored, in order
    EXPECT_EQ(model->state(), DocumentState::Loaded);
    ASSERT_EQ(lines->recordCount(), 2);
    EXPECT_EQ(lineText(0, "h_code"), "A01");
    EXPECT_EQ(lineText(1, "orderid"), key1);
    EXPECT_EQ(model->header().value("kid"), kSupplier);
}

TEST_P(DocumentSave, AFailureInALaterLineLeavesNothingStoredAndConsumesNoNumber) {
    fillHeader();
    addLine("A01", 1, 10);
    addLine("B01", 1, 10);
    lines->moveTo(1);
    lines->edit();
    lines->setValue("fy_je", "not a number");  // the second line's parameters cannot be made
    lines->post();
    const QVariant counters = scalar("select count(1) from csys_counter");
    const QVariant counterSum = scalar("select coalesce(sum(last_no),0) from csys_counter");

    const SaveResult r = model->save();
    EXPECT_EQ(r.outcome, SaveResult::Failed);
    EXPECT_TRUE(r.panelText.startsWith("保存失败")) << r.panelText.toStdString();
    EXPECT_TRUE(model->number().isEmpty());
    EXPECT_EQ(scalar("select count(1) from jxc_cg_rk_zhu").toInt(), 0);
    EXPECT_EQ(scalar("select count(1) from jxc_cg_rk_mx").toInt(), 0);
    EXPECT_EQ(scalar("select count(1) from csys_counter"), counters);
    EXPECT_EQ(scalar("select coalesce(sum(last_no),0) from csys_counter"), counterSum);
    EXPECT_TRUE(lineText(0, "orderid").isEmpty());  // the key the rolled-back save gave is gone
    EXPECT_TRUE(model->hasUnsavedEdits());
}

TEST_P(DocumentSave, StoredLinesNoLongerInTheGridGoWithTheSave) {
    fillHeader();
    addLine("A01", 1, 10);
    addLine("B01", 1, 10);
    ASSERT_TRUE(model->save().ok());
    const QString dh = model->number();
    lines->moveTo(0);
    lines->remove();  // gone from the grid without the line delete (a source taken over)
    ASSERT_TRUE(model->save().ok());
    EXPECT_EQ(scalar("select count(1) from jxc_cg_rk_mx where dh=?", {dh}).toInt(), 1);
    EXPECT_EQ(scalar("select H.h_code from jxc_cg_rk_mx M join zl_hp H on M.hid=H.autoid where M.dh=?", {dh}).toString(),
              "B01");
}

// The line is stored after the unsaved lines above it, so that it comes back in its place;
// the lines below it wait for the whole save.
TEST_P(DocumentSave, OneLineSaveNumbersTheDocumentAndStoresThatLineAfterTheUnsavedOnesAboveIt) {
    fillHeader();
    addLine("A01", 1, 10);
    addLine("B01", 2, 10);
    addLine("A01", 3, 10);
    lines->moveTo(1);
    const SaveResult r = model->saveCurrentLine();
    ASSERT_TRUE(r.ok()) << r.panelText.toStdString();
    EXPECT_TRUE(model->number().startsWith("CR"));
    EXPECT_EQ(lines->recNo(), 1);
    EXPECT_FALSE(lineText(0, "orderid").isEmpty());
    EXPECT_FALSE(lineText(1, "orderid").isEmpty());
    EXPECT_TRUE(lineText(2, "orderid").isEmpty());
    EXPECT_EQ(scalar("select count(1) from jxc_cg_rk_mx where dh=?", {model->number()}).toInt(), 2);
    EXPECT_LT(scalar("select autoid from jxc_cg_rk_mx where orderid=?", {lineText(0, "orderid")}).toLongLong(),
              scalar("select autoid from jxc_cg_rk_mx where orderid=?", {lineText(1, "orderid")}).toLongLong());
}

// A line stored before keeps its place: saved again alone, it leaves the unsaved lines
// above it to the whole save, as those below.
TEST_P(DocumentSave, AStoredLineSavedAgainAloneLeavesTheUnsavedLinesAboveIt) {
    fillHeader();
    addLine("A01", 1, 10);
    lines->moveTo(0);
    ASSERT_TRUE(model->saveCurrentLine().ok());
    lines->insert();  // a new line above it, typed as addLine types one
    tl::docengine::LineFields line = tl::docengine::read_line(*lines);
    model->startLine(line);
    model->applyPick(line, {"B01", "货品B01", "X1", "4.5"}, model->lineDefaults("B01"));
    line.set("jy_h_sl", 2);
    line.set("jy_h_dj", 10);
    model->recalculate(line);
    tl::docengine::write_line(*lines, line);
    lines->post();
    ASSERT_EQ(lineText(1, "h_code"), "A01");
    ASSERT_FALSE(lineText(1, "orderid").isEmpty());
    const SaveResult r = model->saveCurrentLine();
    ASSERT_TRUE(r.ok()) << r.panelText.toStdString();
    EXPECT_TRUE(lineText(0, "orderid").isEmpty());
    EXPECT_EQ(scalar("select count(1) from jxc_cg_rk_mx where dh=?", {model->number()}).toInt(), 1);
}

TEST_P(DocumentSave, DeletingALineReachesTheServerOnlyForAStoredLine) {
    fillHeader();
    addLine("A01", 1, 10);
    lines->moveTo(0);
    model->deleteCurrentLine();  // never saved: no call, which would find no document
    EXPECT_EQ(lines->recordCount(), 0);

    addLine("A01", 1, 10);
    addLine("B01", 1, 10);
    ASSERT_TRUE(model->save().ok());
    lines->moveTo(0);
    const QString key = lineText(0, "orderid");
    model->deleteCurrentLine();
    EXPECT_EQ(lines->recordCount(), 1);
    EXPECT_EQ(scalar("select count(1) from jxc_cg_rk_mx where dh=? and orderid=?", {model->number(), key.toLongLong()}).toInt(), 0);
    EXPECT_EQ(scalar("select count(1) from jxc_cg_rk_mx where dh=?", {model->number()}).toInt(), 1);
}

TL_ENGINES(DocumentSave);

}  // namespace
}  // namespace tl::test
