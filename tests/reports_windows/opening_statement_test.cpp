// The statement each report window runs as it opens is the one its descriptor says it
// opens with (opening_values, report_statement): what runs the reports without a window,
// as the report benchmark does, runs what the operator first sees, the filters' opening
// texts and ticks included.
#include "platform/db/dataset.h"
#include "reports_windows/report_fixture.h"
#include "reports/report_statement.h"
#include "reports/report_windows.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "support/message_script_guard.h"

#include <gtest/gtest.h>

namespace tl::test {

using tl::reports::ReportWindowKind;

class OpeningStatement : public ReportTest {
protected:
    // The statement of the type `kind` opens on, as its descriptor gives it.
    QString described(const ReportWindowKind& kind) const {
        tl::db::Connection& c = *tl::shell::DM->adoc_main;
        tl::reportengine::DefinitionSource source = kind.definitions;
        if (!kind.kindChooser.isEmpty()) source.kindValue = kind.kindChooser.initial;
        const auto definition = kind.fixedDefinition
                                    ? kind.fixedDefinition
                                    : tl::reportengine::read_definition(c, source, kind.defaultType,
                                                                        QStringLiteral("sqlstr"), kind.extraColumns());
        if (!definition) return QStringLiteral("no definition ") + kind.defaultType;
        const QDate begin = kind.monthDates ? tl::shell::month_first_day() : today;
        const QDate end = kind.monthDates ? tl::shell::month_last_day() : today;
        return report_statement(kind, *definition, opening_values(kind, begin, end, tl::shell::cur_wcode), {},
                                tl::reportengine::SqlLiteral(c.engine() == tl::db::Engine::Postgres));
    }
};

// Windows whose rows come from a procedure have no statement; those that fetch in the
// background hand theirs to another connection, out of sight of the data module.
TEST_P(OpeningStatement, EveryWindowOpensWithTheStatementItsDescriptorGives) {
    ScriptedMessages script;
    int compared = 0;
    for (const ReportWindowKind* kind : tl::reports::registered_report_kinds()) {
        if (!kind->procedure.isEmpty() || kind->asyncFetch) continue;
        ASSERT_NE(open(kind->windowClass), nullptr) << kind->windowClass.toStdString();
        EXPECT_EQ(kind->dataset().sql(), described(*kind)) << kind->windowClass.toStdString();
        window->close();
        window = nullptr;
        ++compared;
    }
    EXPECT_GT(compared, 30);
}

TL_ENGINES(OpeningStatement);

}  // namespace tl::test
