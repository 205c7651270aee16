// A stored definition runs only as one select inside a read transaction: a definition
// that writes is refused, in the window and on the background fetch alike, and the goods
// keep their names.
#include "platform/db/connection.h"
#include "reports_windows/report_fixture.h"
#include "reportengine/reading_statement.h"
#include "reports/background_fetch.h"
#include "shell/dm.h"
#include "support/message_script_guard.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tl::test {

using tl::reports::SelectOutcome;

class ReadingDefinition : public ReportTest {
protected:
    bool postgres() const { return tl::shell::DM->adoc_main->engine() == tl::db::Engine::Postgres; }
    QStringList goodsNames() {
        QStringList names;
        for (const QVariantList& row :
             tl::shell::DM->adoc_main->select("select h_name from zl_hp order by h_code").rows)
            names << row[0].toString();
        return names;
    }
};

TEST_P(ReadingDefinition, ADefinitionThatWritesIsRefusedAndChangesNothing) {
    {
        ScriptedMessages silent;
        open("Tfrm_jxc_xs_ckrep");
    }
    ASSERT_NE(window, nullptr);
    const QStringList names = goodsNames();
    const QString base = scalar("select sqlstr from jxc_xs_ckrep_set where rep='明细表'").toString();
    const QString readsOnly = tl::reportengine::definition_reads_only_text("销售出库报表", "明细表");
    const QString fault = tl::reports::definition_fault_text("销售出库报表", "明细表");
    const struct {
        const char* why;
        QString sql;
        QString message;
        bool postgresOnly;
    } cases[] = {
        {"a write before the select", "update zl_hp set h_name='改名'; " + base, readsOnly, false},
        {"a write after the select", base + " and 1=1; update zl_hp set h_name='改名' where 1=1", readsOnly, false},
        {"a data-modifying WITH", "with d as (update zl_hp set h_name='改名' returning 1) " + base, readsOnly, true},
        // One select, but it calls a function that writes: the read transaction refuses it.
        {"a select that writes",
         QString(base).replace(0, 6, "select setval(pg_get_serial_sequence('zl_hp', 'autoid'), 99999) w,"), fault,
         true},
    };
    for (const auto& c : cases) {
        if (c.postgresOnly && !postgres()) continue;
        exec("update jxc_xs_ckrep_set set sqlstr=? where rep='明细表'", {c.sql});
        ScriptedMessages script;
        trigger(window, "Action_select");
        EXPECT_EQ(script.texts(), QStringList{c.message}) << c.why;
        EXPECT_EQ(window->lastOutcome(), SelectOutcome::Failed) << c.why;
        EXPECT_TRUE(shownLines().isEmpty()) << c.why;
        EXPECT_EQ(goodsNames(), names) << c.why;
    }
    if (postgres()) {
        EXPECT_LT(scalar("select last_value from zl_hp_autoid_seq").toInt(), 99999);
    }
}

TEST_P(ReadingDefinition, TheBackgroundFetchReadsOnly) {
    const QStringList names = goodsNames();
    tl::reports::BackgroundFetch fetch;
    QSignalSpy failed(&fetch, &tl::reports::BackgroundFetch::failed);
    QSignalSpy arrived(&fetch, &tl::reports::BackgroundFetch::arrived);
    qsizetype rows = -1;
    QObject::connect(&fetch, &tl::reports::BackgroundFetch::arrived,
                     [&rows](const tl::db::ResultSet& r) { rows = r.rows.size(); });
    QStringList statements{"update zl_hp set h_name='改名'; select h_name from zl_hp"};
    if (postgres()) statements << "with d as (update zl_hp set h_name='改名' returning 1) select * from d";
    for (const QString& sql : statements) {
        fetch.start(tl::shell::DM->adoc_main->settings(), sql);
        ASSERT_TRUE(failed.wait(10000)) << sql.toStdString();
        EXPECT_EQ(goodsNames(), names) << sql.toStdString();
    }
    fetch.start(tl::shell::DM->adoc_main->settings(), "select h_name from zl_hp");
    ASSERT_TRUE(arrived.wait(10000));
    EXPECT_EQ(rows, names.size());
}

TL_ENGINES(ReadingDefinition);

}  // namespace tl::test
