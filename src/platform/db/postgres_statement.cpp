#include "platform/db/engine_error_text.h"
#include "platform/db/engine_statement.h"
#include "platform/db/postgres_cells.h"
#include "platform/db/postgres_refusal.h"
#include "platform/db/postgres_time_cells.h"
#include "platform/db/refused_column.h"
#include "platform/db/repeated_cells.h"
#include "platform/db/sql_text.h"
#include "platform/db/value_text.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <libpq-fe.h>

// Statements run through the driver's queries; libpq reads the driver's session only to
// tell a lost server from a refusal, and its result only for the rows and a refusal's fields.
namespace tl::db::detail {

namespace {

PGconn* sessionOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    return handle.isValid() ? *static_cast<PGconn* const*>(handle.constData()) : nullptr;
}

// The driver's libpq result of the query's last run: the rows, or the server's refusal.
const PGresult* resultOf(const QSqlQuery& q) {
    const QVariant handle = q.result()->handle();
    if (qstrcmp(handle.typeName(), "pg_result*") != 0) return nullptr;  // the driver names libpq's type so
    return *static_cast<const PGresult* const*>(handle.constData());
}

bool lostSession(const PGconn* session) { return !session || PQstatus(session) == CONNECTION_BAD; }

// `refusal`: the server's fields, where the driver hands them over.
DbError engineError(const QSqlDatabase& db, const QSqlError& e, const QString& statement,
                    PostgresRefusal refusal = {}) {
    if (refusal.state.isEmpty()) refusal.state = e.nativeErrorCode();
    return postgresError(refusal, e.text(), statement, lostSession(sessionOf(db)), postgresServer(db));
}

// The server parses `text` as the driver will send it (UTF-8, its client encoding) into the
// session's unnamed prepared statement, which holds one statement at most, and refuses
// anything else; nothing of it runs. Between the driver's statements, none of which leaves
// results unread (each is finished before the next), the session is free for it.
void parseAsOneStatement(const QSqlDatabase& db, const QString& text) {
    PGconn* session = sessionOf(db);
    PGresult* parsed = session ? PQprepare(session, "", text.toUtf8().constData(), 0, nullptr) : nullptr;
    if (parsed && PQresultStatus(parsed) == PGRES_COMMAND_OK) return PQclear(parsed);
    const PostgresRefusal refusal = readRefusal(parsed);
    const QString message =
        QString::fromUtf8(parsed ? PQresultErrorMessage(parsed) : PQerrorMessage(session)).trimmed();
    PQclear(parsed);
    throw postgresError(refusal, message, text, lostSession(session), postgresServer(db));
}

// A result column's type as the server describes it: its type's number, and for a numeric
// its digits and places, for a varchar its length (the driver reads them from the type's
// modifier).
ColumnType typeOf(const QSqlField& f) {
    enum Oid { Bool = 16, Int8 = 20, Int2 = 21, Int4 = 23, Text = 25, Float4 = 700, Float8 = 701,
               Bpchar = 1042, Varchar = 1043, Date = 1082, Timestamp = 1114, TimestampTz = 1184, Numeric = 1700 };
    ColumnType t;
    switch (f.typeID()) {
    case Int2: return parseColumnType(QStringLiteral("smallint"));
    case Int4: return parseColumnType(QStringLiteral("integer"));
    case Int8: return parseColumnType(QStringLiteral("bigint"));
    case Float4: case Float8: t.kind = ColumnType::Kind::Float; break;
    case Numeric:
        t.kind = ColumnType::Kind::Decimal;
        t.precision = qMax(0, f.length());
        t.scale = t.precision > 0 ? qMax(0, f.precision()) : 0;
        t.keepsDigits = true;
        break;
    case Text: case Bpchar: case Varchar:
        t.kind = ColumnType::Kind::Text;
        t.length = qMax(0, f.length());
        break;
    case Date: case Timestamp: case TimestampTz: t.kind = ColumnType::Kind::DateTime; break;
    default: break;
    }
    return t;
}

// A value written into the text as the driver writes it into its EXECUTE: a number as its
// digits, null as NULL, bytes escaped for the session; anything else as a quoted text. In
// brackets, so that no neighbouring character (a minus before a negative number, a quote)
// joins it into another token.
QString literal(const QSqlDriver& driver, const QVariant& value) {
    QVariant v = bindable(value);
    if (!isNullValue(v) && !isNumeric(v) && v.typeId() != QMetaType::QByteArray) v = v.toString();
    QSqlField field(QString(), v.metaType());
    if (!isNullValue(v)) field.setValue(v);
    return u'(' + driver.formatValue(field) + u')';
}

// The text with its k-th '?', at `at[k]`, replaced by `values[bindings[k]]`.
QString withValues(const QSqlDriver& driver, const QString& text, const QVector<qsizetype>& at,
                   const QVector<int>& bindings, const QVariantList& values) {
    QString out;
    qsizetype from = 0;
    for (qsizetype k = 0; k < at.size(); ++k) {
        out += QStringView(text).mid(from, at[k] - from);
        out += literal(driver, values.at(bindings[k]));
        from = at[k] + 1;
    }
    out += QStringView(text).mid(from);
    return out;
}

class PostgresStatement final : public EngineStatement {
public:
    PostgresStatement(const QSqlDatabase& db, const sqltext::Statement& st, PostgresRun run)
        : EngineStatement(st.text),
          db_(db),
          q_(db),
          prepared_(run == PostgresRun::Prepared),
          oneStatement_(run == PostgresRun::OneStatement),
          preparesLater_(run == PostgresRun::Plain && !st.plannedEachRun && preparable(st)),
          valuesAt_(st.at) {
        // Rows come one by one into the caller's result set instead of being held twice.
        q_.setForwardOnly(true);
        if (prepared_ && !q_.prepare(st.text)) throw engineError(db_, q_.lastError(), st.text);
    }

    bool readOnly() const override { return true; }
    // Not once a run handed over many rows: the server runs a prepared statement through
    // EXECUTE, which holds every row of the result (on disk past a few megabytes) before it
    // sends the first, where a plain text's rows go out as they are made and are read while
    // the rest are; a year's ledger rows took 0.5 s as text and 1.0 s through EXECUTE. The
    // planning a prepared statement spares costs less than holding that many rows.
    bool preparesLater() const override { return preparesLater_ && !handedOverMany_; }

    void run(const QVector<int>& bindings, const QVariantList& values) override {
        bool ok;
        if (prepared_) {
            for (int k = 0; k < bindings.size(); ++k) q_.bindValue(k, bindable(values.at(bindings[k])));
            ok = q_.exec();
        } else {
            const QString sent =
                valuesAt_.isEmpty() ? text() : withValues(*db_.driver(), text(), valuesAt_, bindings, values);
            if (oneStatement_) parseAsOneStatement(db_, sent);
            ok = q_.exec(sent);
        }
        if (!ok) throw refusal(bindings, values);
        const QSqlRecord columns = q_.record();
        times_.reset(columns);
        cells_.reset(columns);
        repeats_.reset(columns.count());
        current_ = Row{};
        rowsRead_ = 0;
    }

    int changes() const override { return qMax(0, q_.numRowsAffected()); }

    QStringList columns() const override {
        QStringList names;
        const QSqlRecord rec = q_.record();
        for (int i = 0; i < rec.count(); ++i) names << rec.fieldName(i);
        return names;
    }

    QVector<ColumnType> columnTypes() const override {
        QVector<ColumnType> types;
        const QSqlRecord rec = q_.record();
        for (int i = 0; i < rec.count(); ++i) types << typeOf(rec.field(i));
        return types;
    }

    bool next() override {
        const bool on = q_.next();
        current_ = on ? currentRow() : Row{};
        if (on && ++rowsRead_ > kManyRows) handedOverMany_ = true;
        return on;
    }

    // The value the driver gives, made from the cell's text where that is the same, and
    // made once for a text that repeats in its column.
    QVariant value(int column) const override {
        const auto driver = [&] { return q_.value(column); };
        if (!current_.rows || column < 0 || column >= PQnfields(current_.rows) || PQgetisnull(current_.rows, current_.row, column))
            return driver();
        const char* text = PQgetvalue(current_.rows, current_.row, column);
        if (times_.holdsTimes(column)) return times_.value(column, text, driver);
        const int size = PQgetlength(current_.rows, current_.row, column);
        return repeats_.value(column, text, size, [&] { return cells_.value(column, text, size, driver); });
    }

    void finish() override {
        current_ = Row{};
        times_.clear();
        cells_.clear();
        repeats_.clear();
        q_.finish();
    }

private:
    // The server's refusal of the run; a value it refused without naming the column is
    // known by the column the statement writes it into.
    DbError refusal(const QVector<int>& bindings, const QVariantList& values) const {
        PostgresRefusal r = readRefusal(resultOf(q_));
        if (r.column.isEmpty())
            r.column = refusedColumn(text(), valuesAt_, bindings, values, r.state, r.message, r.detail);
        return engineError(db_, q_.lastError(), text(), r);
    }

    // The current row as libpq holds it, where the driver tells.
    struct Row {
        const PGresult* rows = nullptr;
        int row = 0;
    };
    Row currentRow() const {
        const PGresult* rows = resultOf(q_);
        // a forward-only query holds the current row alone
        const int row = PQntuples(rows) == 1 ? 0 : q_.at();
        return rows && row >= 0 && row < PQntuples(rows) ? Row{rows, row} : Row{};
    }

    // Rows past which a statement is not worth preparing (preparesLater()).
    static constexpr int kManyRows = 1000;

    QSqlDatabase db_;
    QSqlQuery q_;
    bool prepared_;
    bool oneStatement_;
    bool preparesLater_;
    bool handedOverMany_ = false;
    int rowsRead_ = 0;  // in the current run
    QVector<qsizetype> valuesAt_;  // where the values go into the text of a statement not prepared
    Row current_;
    mutable TimeCells times_;
    PostgresCells cells_;
    mutable RepeatedCells repeats_;
};

}  // namespace

std::unique_ptr<EngineStatement> preparePostgres(const QSqlDatabase& db, const sqltext::Statement& st,
                                                 PostgresRun run) {
    return std::make_unique<PostgresStatement>(db, st, run);
}

bool preparable(const sqltext::Statement& st) {
    static const QStringList words{"select", "with", "insert", "update", "delete", "values"};
    return words.contains(st.firstWord);
}

bool changesSchema(const sqltext::Statement& st) {
    static const QStringList words{"create", "alter", "drop"};
    return words.contains(st.firstWord);
}

bool postgresAlive(const QSqlDatabase& db) {
    PGconn* session = sessionOf(db);
    // Twice: a server that ends a session first sends why, then closes the socket.
    for (int i = 0; i < 2 && session && PQstatus(session) == CONNECTION_OK; ++i) {
        PQconsumeInput(session);
        PQisBusy(session);  // hands a message that came while idle to the notice processor
    }
    return session && PQstatus(session) == CONNECTION_OK;
}

DbError postgresOpenError(const QSqlDatabase& db) {
    const QSqlError e = db.lastError();
    const OpenFailure failure = postgresOpenFailure(e.text(), postgresServer(db), db.userName(), db.databaseName());
    return DbError(failure.text, failure.refused ? DbErrorKind::ConnectionRefused : DbErrorKind::ConnectionLost,
                   e.nativeErrorCode(), {}, e.text());
}

bool isStalePlan(const DbError& e) {
    static const QString missing = QStringLiteral("26000");  // invalid_sql_statement_name
    return e.engineCode() == missing ||
           (e.engineCode() == u"0A000" && e.text().contains(QLatin1String("cached plan must not change result type")));
}

}  // namespace tl::db::detail
