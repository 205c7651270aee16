// The reverse-approval guards a window asks before its question are the server's: for each
// guard of the purchase receipt the window refuses in the very words the reverse approval
// itself refuses with when it is called directly, and neither changes the document.
#include "docengine_model/receipt_fixture.h"

#include "platform/db/procedures.h"
#include "purchasing/purchase_receipt_kind.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"

#include <gtest/gtest.h>

#include <functional>

namespace tl::test {
namespace {

using tl::docengine::Step;
using tl::docengine::StepKind;

class ReverseGuards : public ReceiptTest {
protected:
    // The window's refusal: the first guard step of the reverse approval that refuses.
    QString windowRefusal() {
        for (const Step& s : kind.reverseSteps)
            if (s.kind == StepKind::Guard)
                if (const auto notice = model->check(s)) return notice->text;
        return {};
    }
    // The server's own: the reverse approval called without asking the guards first.
    QString serverRefusal() {
        try {
            tl::db::call(*tl::shell::DM->adoc_main, kind.reverseProc,
                         {model->number(), tl::shell::cur_uid, "2024-03-10 10:00:00"});
        } catch (const tl::db::DbError& e) {
            return e.text();
        }
        return {};
    }
    const tl::docengine::DocumentKind& kind = tl::purchasing::purchase_receipt_kind();
};

TEST_P(ReverseGuards, TheWindowRefusesInTheServersWords) {
    fillHeader();
    addLine("A01", 2, 60);
    ASSERT_TRUE(model->save().ok());
    const QString dh = model->number();
    ASSERT_TRUE(model->approve(model->actionTime()).ok);

    struct Case {
        const char* guard;
        std::function<void()> refusing;
        std::function<void()> undo;
        QString text;
    };
    const Case cases[] = {
        {"voucher", [&] { exec("insert into cpz_zhu (dh, yw_dh) values ('PZ1', ?)", {dh}); },
         [&] { exec("delete from cpz_zhu"); }, "本数据已生成凭证，请删除凭证后才能操作。"},
        {"payable settlement", [&] { exec("insert into jxc_cg_yy_mx (dh, yw_dh) values ('YY1', ?)", {dh}); },
         [&] { exec("delete from jxc_cg_yy_mx"); }, "本数据存在应付冲款中使用，请删除应付后才能操作。"},
        {"approved return taken over from it",
         [&] {
             exec("insert into jxc_cg_th_zhu (dh, rq, wid, uid, kid, bit_en) "
                  "select 'CT1', rq, wid, uid, kid, 1 from jxc_cg_rk_zhu where dh=?",
                  {dh});
             exec("insert into jxc_cg_th_mx (dh, orderid, hid, jy_hjid, hkid, ckid, bmid, sellid, old_dh) "
                  "values ('CT1', 1, 0, 0, 0, 0, 0, 0, ?)",
                  {dh});
         },
         [&] {
             exec("delete from jxc_cg_th_mx");
             exec("delete from jxc_cg_th_zhu");
         },
         "单据“CT1”已引用本数据，请先反审核该单据后再操作。"},
        {"batch drawn on",
         [&] { exec("update jxc_kucun set h_sl_c=1 where doc_kind='jxc_cg_rk' and dh=?", {dh}); },
         [&] { exec("update jxc_kucun set h_sl_c=0"); }, "本数据已经被销售，无法反审核。"},
    };
    for (const Case& c : cases) {
        c.refusing();
        EXPECT_EQ(windowRefusal(), c.text) << c.guard;
        EXPECT_EQ(serverRefusal(), c.text) << c.guard;
        EXPECT_EQ(scalar("select bit_en from jxc_cg_rk_zhu where dh=?", {dh}).toInt(), 1) << c.guard;
        c.undo();
    }
    EXPECT_EQ(windowRefusal(), "");
    EXPECT_TRUE(model->reverse(model->actionTime()).ok);
}

// A check asks the server about a kind by its key only; a key no kind has is refused
// rather than read as a table.
TEST_P(ReverseGuards, AGuardOfAnUnknownKindIsRefused) {
    try {
        tl::db::call(*tl::shell::DM->adoc_main, "jxc_doc_voucher_guard", {"cpz_zhu where 1=1 --", "CR1"});
        ADD_FAILURE() << "no refusal";
    } catch (const tl::db::DbError& e) {
        EXPECT_EQ(e.text(), "单据种类“cpz_zhu where 1=1 --”不存在。");
    }
}

TL_ENGINES(ReverseGuards);

}  // namespace
}  // namespace tl::test
