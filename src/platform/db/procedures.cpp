#include "platform/db/procedures.h"

#include "platform/db/decimal_digits.h"
#include "platform/db/transaction_work.h"
#include "platform/db/value_text.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <stdexcept>

namespace tl::db {

namespace {

// "@dh", ":dh" and "dh" name one parameter.
QString bareName(const QString& name) { return name.startsWith(u'@') || name.startsWith(u':') ? name.mid(1) : name; }

// What a refusal of the argument `p` calls it: the box of the window in use that shows the
// parameter, else the one that shows the column it is stored in (a header's "zh_jh_sl"
// stored in jh_sl, typed into the box of jh_sl); the parameter's name where the window
// shows neither.
QString refusedName(const ProcParam& p) {
    const QString name = bareName(p.name);
    const QString column = p.column.mid(p.column.indexOf(u'.') + 1);
    const bool namedByColumn =
        !column.isEmpty() && fieldCaptionInUse(name) == name && fieldCaptionInUse(column) != column;
    return namedByColumn ? column : name;
}

}  // namespace

ProcContext::ProcContext(Connection& c, const QVariantList& args, const ProcDef& def)
    : conn(c), args_(args), def_(def) {
    outputs.resize(def.params.size());
}

QVariant ProcContext::arg(QAnyStringView name) const { return args_.value(position(name)); }
QString ProcContext::text(QAnyStringView name) const { return valueText(arg(name)).trimmed(); }
double ProcContext::number(QAnyStringView name) const {
    const int at = position(name);
    const QVariant given = args_.value(at);
    try {
        return typedDouble(given, bareName(def_.params[at].name));
    } catch (const DbError&) {
        typedDouble(given, refusedName(def_.params[at]));  // refused again, so named
        throw;
    }
}
QVariant ProcContext::keptNumber(QAnyStringView name) const {
    const QVariant given = arg(name);
    if (given.typeId() != QMetaType::QString) return given.isNull() ? QVariant(0) : given;
    // its digits written out: " 12", "+5" and "1e3" reach either engine as 12, 5 and 1000
    const std::optional<DecimalDigits> digits = DecimalDigits::read(given.toString());
    if (digits) return digits->text();
    return given.toString().trimmed().isEmpty() ? QVariant(0) : given;
}
qint64 ProcContext::integer(QAnyStringView name) const { return valueInt(arg(name)); }
void ProcContext::setOutput(QAnyStringView name, const QVariant& v) { outputs[position(name)] = v; }

ResultSet& ProcContext::addResult(const QStringList& columns) {
    results.append(ResultSet{columns, {}});
    return results.last();
}

ResultSet& ProcContext::addQueryResult(const QString& sql, const QVariantList& params) {
    results.append(conn.select(sql, params));
    return results.last();
}

void ProcContext::fail(const QString& message) const { throw DbError(message); }

int ProcContext::position(QAnyStringView name) const {
    for (int i = 0; i < def_.params.size(); ++i)
        if (QAnyStringView::compare(bareName(def_.params[i].name), name, Qt::CaseInsensitive) == 0) return i;
    throw std::logic_error(QStringLiteral("Procedure '%1' does not declare the parameter '%2'.")
                               .arg(def_.name, name.toString())
                               .toStdString());
}

QVariant ProcResult::output(const QString& param) const {
    for (int i = 0; i < paramNames.size(); ++i)
        if (bareName(paramNames[i]).compare(bareName(param), Qt::CaseInsensitive) == 0) return outputs.value(i);
    throw DbError(QStringLiteral("Procedure has no parameter '%1'").arg(param));
}

ProcRegistry& ProcRegistry::instance() {
    static ProcRegistry registry;
    return registry;
}

// A body reads its arguments by name: a name declared twice would leave the second
// argument unread.
void ProcRegistry::add(ProcDef def) {
    for (int i = 0; i < def.params.size(); ++i)
        for (int k = 0; k < i; ++k)
            if (bareName(def.params[k].name).compare(bareName(def.params[i].name), Qt::CaseInsensitive) == 0)
                throw std::logic_error(QStringLiteral("Procedure '%1' declares the parameter '%2' twice.")
                                           .arg(def.name, def.params[i].name)
                                           .toStdString());
    const QString key = def.name.toLower();
    defs_.insert(key, std::move(def));
}

const ProcDef* ProcRegistry::find(const QString& name) const {
    const auto it = defs_.constFind(name.trimmed().toLower());
    return it == defs_.constEnd() ? nullptr : &*it;
}

QStringList ProcRegistry::names() const {
    QStringList all;
    for (const ProcDef& def : defs_) all << def.name;
    return all;
}

void ProcRegistry::storeArgument(const QString& name, const QString& parameter, const QString& column) {
    const auto it = defs_.find(name.toLower());
    if (it == defs_.end()) throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
    for (ProcParam& p : it->params)
        if (bareName(p.name).compare(bareName(parameter), Qt::CaseInsensitive) == 0) {
            p.column = column;
            p.decimals = ExtraDecimals::Refuse;
        }
}

void ProcRegistry::storeArgumentsIn(const QString& name, const QString& table) {
    const ProcDef* def = find(name);
    if (!def) throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
    for (const ProcParam& p : def->params)
        if (p.column.isEmpty() && !p.output) storeArgument(name, p.name, table + u'.' + bareName(p.name));
}

namespace {

// Runs of a call that a serialization failure or deadlock may take, the first included.
constexpr int kAttempts = 5;

void checkArguments(const ProcDef& def, const QVariantList& args) {
    const int declared = int(def.params.size());
    if (args.size() > declared)
        throw DbError(QStringLiteral("Procedure '%1' takes %2 arguments but was given %3.")
                          .arg(def.name).arg(declared).arg(args.size()));
    for (int i = int(args.size()); i < declared; ++i)
        if (!def.params[i].output)
            throw DbError(QStringLiteral("Procedure '%1' was called without its parameter '%2'.")
                              .arg(def.name, def.params[i].name));
}

// The arguments as their columns hold them; a refusal names the parameter by what the
// window calls it (refusedName), looked up only once a value is refused.
QVariantList fitted(Connection& c, const ProcDef& def, QVariantList args) {
    for (int i = 0; i < args.size(); ++i) {
        const ProcParam& p = def.params[i];
        if (p.column.isEmpty() || p.output) continue;
        const qsizetype dot = p.column.indexOf(u'.');
        const QString column = p.column.mid(dot + 1);
        const ColumnType* stored = c.columnType(p.column.left(dot), column);
        if (!stored) continue;
        try {
            args[i] = fitToColumn(args[i], *stored, bareName(p.name), p.decimals);
        } catch (const DbError&) {
            fitToColumn(args[i], *stored, refusedName(p), p.decimals);  // refused again, so named
            throw;
        }
    }
    return args;
}

void runBody(const ProcDef& def, ProcContext& ctx) {
    try {
        def.body(ctx);
    } catch (const DbError&) {
        throw;
    } catch (const std::exception& e) {
        throw DbError(QString::fromUtf8(e.what()));
    }
}

ProcResult runOnce(Connection& c, const ProcDef& def, const QVariantList& args) {
    ProcContext ctx(c, args, def);
    if (!c.inTransaction()) {
        // A refusal or a failed statement leaves the scope by exception: the transaction
        // rolls everything of the call back.
        Transaction t(c, def.access);
        runBody(def, ctx);
        t.commit();
    } else {
        // Inside the caller's transaction the call takes no savepoint of its own (two
        // statements a call, a document's line each): when it fails, the caller's level
        // can only be rolled back.
        try {
            runBody(def, ctx);
        } catch (...) {
            only_rollback(c);
            throw;
        }
    }
    ProcResult r;
    r.outputs = std::move(ctx.outputs);
    r.results = std::move(ctx.results);
    for (const ProcParam& p : def.params) r.paramNames << p.name;
    return r;
}

// A short, growing, random pause, so that two clients that collided do not collide again.
void pauseBeforeAttempt(int attempt) {
    QThread::msleep(QRandomGenerator::global()->bounded(5u << attempt));
}

[[noreturn]] void lockHeldTooLong(const ConnectionSettings& s) {
    throw DbError(QStringLiteral("其他用户正在保存数据，已等待%1秒仍未完成，本次操作没有执行，请稍后再试。")
                      .arg(s.lockRetryLimitMs / 1000.0, 0, 'f', 0),
                  DbErrorKind::LockTimeout, {}, {});
}

// Runs `once` until it does not fail retryably: a collision a few times at most, a lock
// another client holds (a long save of another workstation, which a reader never meets)
// until the connection's retry limit has passed. Inside a caller's transaction only
// once, since the failure has cost the caller's work too and only the caller can start
// again.
template <typename Once>
auto retried(Connection& c, Once once) {
    const bool outermost = !c.inTransaction();
    QElapsedTimer waiting;
    waiting.start();
    int collisions = 0;
    for (;;) {
        try {
            return once();
        } catch (const DbError& e) {
            const bool lockHeld = outermost && e.kind() == DbErrorKind::LockTimeout;
            if (lockHeld && waiting.elapsed() >= c.settings().lockRetryLimitMs) lockHeldTooLong(c.settings());
            if (!lockHeld && (!e.retryable() || !outermost || ++collisions == kAttempts)) throw;
        }
        pauseBeforeAttempt(qMax(collisions, 1));
    }
}

}  // namespace

ProcResult call(Connection& c, const QString& name, const QVariantList& args) {
    const ProcDef* def = ProcRegistry::instance().find(name);
    if (!def) throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
    checkArguments(*def, args);
    const QVariantList values = fitted(c, *def, args);
    return retried(c, [&] { return runOnce(c, *def, values); });
}

void in_transaction(Connection& c, const std::function<void()>& work) {
    retried(c, [&] {
        Transaction t(c);
        work();
        t.commit();
    });
}

}  // namespace tl::db
