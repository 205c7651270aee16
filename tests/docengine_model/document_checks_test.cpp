#include "docengine_model/receipt_fixture.h"

#include "docengine/line_dataset.h"

#include <gtest/gtest.h>

namespace tl::test {
namespace {

using tl::docengine::LineFields;
using tl::docengine::SaveResult;

class DocumentChecks : public ReceiptTest {};

struct CheckCase {
    const char* what;
    QString key;    // header key or line field to change
    QString value;
    bool onLine;
    QString text;   // the refusal expected
    QString goods = QStringLiteral("A01");  // the line's goods before the change
};

TEST_P(DocumentChecks, EachCheckRefusesWithItsTextAndSendsNothing) {
    exec("update zl_hp set bit_ph=1 where h_code='B01'");
    const QVector<CheckCase> cases = {
        {"unknown supplier", "kid", "nobody", false, "供应商为空或不正确,请重新选择"},
        {"empty warehouse", "ckid", "", false, "仓库名称为空或不正确,请重新选择"},
        {"unknown department", "bmid", "x", false, "部门为空或不正确,请重新选择"},
        {"unknown employee", "sellid", "x", false, "经办人员为空或不正确,请重新选择"},
        {"unknown invoice type", "tid", "x", false, "发票类型为空或不正确,请重新选择"},
        {"unknown code", "h_code", "ZZ", true, "货品编码为空或不正确,请重新选择"},
        {"unknown unit", "jy_h_jldw", "桶", true, "计量单位为空或不正确,请重新选择"},
        {"unknown attribute", "hk_name", "x", true, "属性为空或不正确,请重新选择"},
        {"unknown line warehouse", "ck_name", "x", true, "仓库为空或不正确,请重新选择"},
        // on a line of B01 itself: A01's purchase unit 箱 has no ratio for B01
        {"batch item without batch", "h_code", "B01", true, "B01的批号/生产批号不能为空", "B01"},
        {"zero quantity", "jy_h_sl", "0", true, "存在数量为0的货品，请重新录入"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        lines->close();
        model->newDocument();
        fillHeader();
        addLine(c.goods, 1, 10);
        if (c.onLine) {
            lines->edit();
            lines->setValue(c.key, c.value);
            lines->post();
        } else {
            model->header().set(c.key, c.value);
        }
        const SaveResult r = model->save();
        EXPECT_EQ(r.outcome, SaveResult::Refused);
        EXPECT_EQ(r.panelText, c.text);
        EXPECT_TRUE(model->number().isEmpty());
    }
    EXPECT_EQ(scalar("select count(1) from jxc_cg_rk_zhu").toInt(), 0);
}

// The whole save reads the lines' names for all lines at once; the refusal is still that of
// the first failing line, by the checks' order, and leaves that line current, the lines
// before it recalculated.
TEST_P(DocumentChecks, TheFirstFailingLineRefusesAndStaysCurrent) {
    fillHeader();
    addLine("A01", 1, 10);
    addLine("B01", 1, 10);
    addLine("A01", 1, 10);
    addLine("B01", 1, 10);
    const auto set = [this](int row, const char* field, const QVariant& value) {
        lines->moveTo(row);
        lines->edit();
        lines->setValue(field, value);
        lines->post();
    };
    set(0, "jy_h_sl", 3);  // typed, not yet recalculated: 3 boxes of 12
    set(2, "h_code", "ZZ");
    set(2, "jy_h_jldw", "桶");  // both unknown: the code is checked first
    set(3, "hk_name", "x");
    lines->moveTo(3);

    const SaveResult r = model->save();
    EXPECT_EQ(r.panelText, "货品编码为空或不正确,请重新选择");
    EXPECT_EQ(lines->recNo(), 2);
    EXPECT_EQ(lineText(0, "h_sl"), "36");
    EXPECT_TRUE(model->number().isEmpty());

    set(2, "h_code", "A01");  // mended: the unit of that line is the next refusal
    EXPECT_EQ(model->save().panelText, "计量单位为空或不正确,请重新选择");
    EXPECT_EQ(lines->recNo(), 2);
    set(2, "jy_h_jldw", "箱");
    EXPECT_EQ(model->save().panelText, "属性为空或不正确,请重新选择");
    EXPECT_EQ(lines->recNo(), 3);
}

TEST_P(DocumentChecks, BatchItemNeedsExpiryButNotProductionDate) {
    exec("update zl_hp set bit_ph=1 where h_code='A01'");
    LineFields line;
    for (const char* f : {"h_code", "jy_h_jldw", "hk_name", "ck_name"}) line.set(f, QString());
    line.set("h_code", "A01");
    line.set("jy_h_jldw", "个");
    line.set("hk_name", "无");
    line.set("ck_name", kWarehouse);
    line.set("h_sl", 1);
    line.set("h_pihao", "P1");
    EXPECT_EQ(model->checkLine(line), "A01有效日期不能为空");
    line.set("h_yxrq", "2030-01-01");
    EXPECT_EQ(model->checkLine(line), "");
}

TEST_P(DocumentChecks, ADocumentWithoutLinesIsRefusedOnlyByTheWholeSave) {
    fillHeader();
    EXPECT_EQ(model->checkHeader(true), "请录入货品信息后再保存");
    EXPECT_EQ(model->checkHeader(false), "");
}

TL_ENGINES(DocumentChecks);

}  // namespace
}  // namespace tl::test
