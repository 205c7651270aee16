// An outlet or an operator that a stored document names cannot be deleted: the lists and
// reports join them, so the document would vanish from every one of them.
#include "admin_fixture.h"
#include "platform/db/procedures.h"
#include "platform/ui/messages.h"
#include "server/documents/register_document_kind.h"
#include "shell/admin/operator_window.h"
#include "shell/admin/outlet_tree.h"
#include "shell/references.h"
#include "shell_tree/tree_window_driver.h"

using namespace tl::shell;
using tl::server::documents::DocumentKind;
using tl::server::documents::FieldType;

namespace tl::test {

class DocumentReferences : public AdminWindowTest {
protected:
    void SetUp() override {
        AdminWindowTest::SetUp();
        if (IsSkipped()) return;
        register_shell_references();
        exec("insert into csys_wd (pid, code, name) values (0, '1002', '二店')");
        outlet = scalar("select autoid from csys_wd where code='1002'").toLongLong();
        for (const char* code : {"maker", "approver"})
            exec("insert into csys_user (usercode, password, wid, roleid) values (?, '', 1, 1)", {code});
        maker = scalar("select autoid from csys_user where usercode='maker'").toLongLong();
        approver = scalar("select autoid from csys_user where usercode='approver'").toLongLong();
        for (const char* table : {"zl_qy_gys", "zl_qy_kehu"})
            exec(QString("insert into %1 (K_code, K_name, qyid) values ('P01', '伙伴', 1)").arg(table));
        // the handling employee of the kinds that number by department and employee
        exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) select 'Y01', 1, autoid, '张三' from zl_bumen");
    }

    // A new document of the kind, made in the outlet by the maker and approved by the approver.
    QString document(const DocumentKind& kind) {
        QVariantList args;
        for (const auto& key : kind.numberKeys)
            args << (key.type == FieldType::Id ? scalar("select min(autoid) from " + key.refTable) : QVariant(""));
        args << "2024-03-10 09:30:00" << outlet << maker << "";
        const QString dh = tl::db::call(*DM->adoc_main, kind.procedure("_zhu_dh"), args).output("dh").toString();
        exec("update " + kind.header() + " set shid=? where dh=?", {approver, dh});
        return dh;
    }

    // What deleting the outlet, the maker and the approver says, each in its window, of
    // those still stored; a delete that is asked about is answered Yes.
    QStringList deleteAll() {
        tl::ui::MessageScript script;
        script.answer(true).answer(true).answer(true);
        auto* outlets = new Tfrm_csys_wd(nullptr);
        outlets->show();
        select_code(*outlets, "1002");
        trigger(outlets, "Action_del");
        outlets->close();
        auto* operators = new Tfrm_csys_user(nullptr);
        operators->show();
        for (const qint64 id : {maker, approver}) {
            if (DM->adoq_csys_user->locate("autoid", id)) trigger(operators, "Action_del");
        }
        operators->close();
        return script.texts();
    }

    qint64 outlet = 0, maker = 0, approver = 0;
};

TEST_P(DocumentReferences, EveryDocumentKindKeepsItsOutletMakerAndApprover) {
    const QString inUse = "本数据已经使用，不能删除！";
    const QStringList refused{inUse, inUse, inUse};
    const auto kinds = tl::server::documents::registered_document_kinds();
    ASSERT_FALSE(kinds.isEmpty());
    for (const DocumentKind* kind : kinds) {
        SCOPED_TRACE(kind->key.toStdString());
        const QString dh = document(*kind);
        EXPECT_EQ(deleteAll(), refused);
        exec("delete from " + kind->header() + " where dh=?", {dh});
        if (kind->settlementHeader.isEmpty()) continue;
        exec("insert into " + kind->settlementHeader + " (dh, wid, uid, shid) values ('S1', ?, ?, ?)",
             {outlet, maker, approver});
        EXPECT_EQ(deleteAll(), refused) << kind->settlementHeader.toStdString();
        exec("delete from " + kind->settlementHeader);
    }
    exec(
        "insert into jxc_kucun_csh (dh, orderid, rq, hid, ckid, hkid, jy_hjid, wid, uid)"
        " values ('CS1', 1, '2024-03-10 09:30:00', 1, 1, 1, 1, ?, ?)",
        {outlet, maker});
    EXPECT_EQ(deleteAll(), QStringList({inUse, inUse, "真的要执行此操作吗？", "执行成功！"})) << "opening stock";
    exec("delete from jxc_kucun_csh");
    EXPECT_EQ(deleteAll(), QStringList({"真的要执行此操作吗？", "执行成功！", "真的要执行此操作吗？", "执行成功！"}));
    EXPECT_EQ(scalar("select count(*) from csys_wd where autoid=?", {outlet}).toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from csys_user where autoid in (?, ?)", {maker, approver}).toInt(), 0);
}

TL_ENGINES(DocumentReferences);

}  // namespace tl::test
