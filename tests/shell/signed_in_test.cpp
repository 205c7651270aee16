/*
 * Checks the signed-in state that other tests build on: the cur_ and sys_ globals after sign-in,
 * an operator added by a test, and the seeding of extra rows. Signing in fills the globals from
 * the operator's record and role, so a second sign-in replaces what the first one set. Seeding
 * accepts either SQL text or the path of a script file.
 */
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/sign_in.h"
#include "shell/sign_in_context.h"
#include "support/seeding.h"
#include "support/signed_in.h"

#include <QFile>

using namespace tl::shell;

namespace tl::test {

class SignedIn : public SignedInTest {
protected:
    // Sorted by code, so that the result can be compared as a list.
    QStringList outlets() {
        QStringList codes;
        for (const QVariantList& row : dm->adoc_main->select("select code from csys_wd order by code").rows)
            codes << row[0].toString();
        return codes;
    }
};

TEST_P(SignedIn, AdminIsSignedInWithTheSettingsTheMainWindowReads) {
    EXPECT_EQ(cur_usercode, "admin");
    EXPECT_EQ(cur_uid, "0");
    EXPECT_TRUE(cur_bit_sh && cur_bit_del);
    EXPECT_EQ(sys_banben, "V1.0");
    EXPECT_TRUE(sys_bit_2);
}

TEST_P(SignedIn, AnAddedOperatorSignsInWithItsOwnRole) {
    add_operator("clerk", {"m_910403", "m_910402"}, {"bit_add", "bit_select"});
    EXPECT_TRUE(operator_password_ok("clerk", ""));
    sign_in("clerk");
    EXPECT_EQ(cur_username, "clerk");
    EXPECT_EQ(cur_wd, "总部");
    // Each code is preceded by a semicolon, the first one too, in the order given to add_operator.
    EXPECT_EQ(cur_role_jxc, ";m_910403;m_910402");
    EXPECT_TRUE(cur_bit_add && cur_bit_select);
    // Rights not named when the operator was added are off, although admin, signed in before, had
    // two of these.
    EXPECT_FALSE(cur_bit_edit || cur_bit_sh || cur_bit_del);
}

// Statements and files run as the schema scripts do, and all of them or none.
TEST_P(SignedIn, SeedRunsAllOrNothing) {
    seed("insert into csys_wd (code, name) values ('1002', '分店');\n"
         "insert into csys_wd (code, name) values ('1003', '仓库');");
    EXPECT_EQ(outlets(), QStringList({"1001", "1002", "1003"}));
    // The first statement is valid, but 1002 already exists. The failure of the second has to take
    // 1004 back as well.
    EXPECT_THROW(seed("insert into csys_wd (code, name) values ('1004', '新店');\n"
                      "insert into csys_wd (code, name) values ('1002', '重复');"),
                 tl::db::DbError);
    EXPECT_EQ(outlets(), QStringList({"1001", "1002", "1003"}));
    QFile file(programDir.filePath("outlets.sql"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("-- sqlite only\ninsert into csys_wd (code, name) values ('2001', 'sqlite');\n"
               "-- postgres only\ninsert into csys_wd (code, name) values ('2002', 'postgres');\n");
    // Closing writes the buffered text to disk before seed reads the file by its path.
    file.close();
    seed(file.fileName());
    // The marker line above a statement ties it to one engine, so just one of the two rows
    // arrives.
    EXPECT_EQ(outlets().last(), GetParam() == Engine::Sqlite ? "2001" : "2002");
    EXPECT_THROW(seed(programDir.filePath("missing.sql")), tl::db::DbError);
}

TL_ENGINES(SignedIn);

}  // namespace tl::test
