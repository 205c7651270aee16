#include "platform/db/read_only_query.h"

#include "platform/db/reading_role.h"
#include "platform/db/sql_text.h"

#include <QRegularExpression>

namespace tl::db {

bool is_single_select(const QString& sql, Engine engine) {
    if (sql.contains(QChar(0))) return false;  // the engines stop reading there, this reading does not
    const sqltext::Script script = sqltext::parse(sql, engine);
    return script.complete && script.statements.size() == 1 && script.statements.first().firstWord == u"select";
}

bool names_a_way_out(const QString& sql) {
    static const QRegularExpression escapedName(QStringLiteral(R"(u&")"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ways(
        QStringLiteral(R"(\b(set_config|query_to_xml\w*|cursor_to_xml\w*|ts_stat|ts_rewrite|pg_(try_)?advisory\w*)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return escapedName.match(sql).hasMatch() || ways.match(QString(sql).remove(u'"')).hasMatch();
}

namespace {

// `read` in a read transaction as the reading role, each text held to one statement; the
// transaction ends rolled back.
void read_rolled_back(Connection& c, const std::function<void()>& read) {
    Transaction t(c, Access::Read);  // never committed: it ends rolled back
    takeReadingRole(c);
    class Held {
    public:
        explicit Held(Connection& c) : c_(c), before_(c.holdToOneStatement(true)) {}
        ~Held() { c_.holdToOneStatement(before_); }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        Connection& c_;
        bool before_;
    } held(c);
    read();
}

// A session's advisory lock outlives the transaction that took it, and another client
// taking the same number waits for it. The program takes its own advisory locks for a
// transaction only (pg_advisory_xact_lock), gone with it: a lock still held once the read
// has rolled back is one the read took, and is given back.
void release_session_locks(Connection& c) {
    if (c.engine() == Engine::Postgres) c.scalar(QStringLiteral("select pg_advisory_unlock_all()"));
}

}  // namespace

void run_read_only(Connection& c, const std::function<void()>& read) {
    // a read level inside a write transaction would be a savepoint that may write
    if (c.inTransaction() && !c.inReadTransaction())
        throw DbError(QStringLiteral("A text from outside the program runs only in a read transaction."));
    try {
        read_rolled_back(c, read);
    } catch (...) {
        release_session_locks(c);
        throw;
    }
    release_session_locks(c);
}

}  // namespace tl::db
