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
        QStringLiteral(R"(\b(set_config|query_to_xml\w*|cursor_to_xml\w*|ts_stat|ts_rewrite)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return escapedName.match(sql).hasMatch() || ways.match(QString(sql).remove(u'"')).hasMatch();
}

void run_read_only(Connection& c, const std::function<void()>& read) {
    // a read level inside a write transaction would be a savepoint that may write
    if (c.inTransaction() && !c.inReadTransaction())
        throw DbError(QStringLiteral("A text from outside the program runs only in a read transaction."));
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

}  // namespace tl::db
