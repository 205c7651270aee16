/*
 * Turns failures of SQLite and PostgreSQL into Chinese sentences for the user. SQLite failures are
 * told apart by result code, PostgreSQL ones by SQLSTATE, and failed connections by the words in
 * the driver's text. The functions for causes and values return an empty string for a failure they
 * do not recognise, so the caller must test for that; a failed connection always gets a sentence.
 */
#include "platform/db/engine_error_text.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace tl::db::detail {

namespace {

// These four are shared by both engines, so that the same cause reads the same on either.
const QString kDiskFull = QStringLiteral("数据库所在的磁盘已满，本次操作没有保存，请清理磁盘空间后再试。");
const QString kNoMemory = QStringLiteral("数据库内存不足，本次操作没有执行，请关闭其他程序后再试。");
const QString kReadError = QStringLiteral("读写数据库文件出错（磁盘或文件系统故障），本次操作没有保存。");
const QString kDamaged = QStringLiteral("数据库文件已损坏，本次操作没有执行，请从备份恢复帐套。");

// As in the helpers below, an empty column name selects a sentence that names no column.
QString emptyRequiredText(const QString& column) {
    return column.isEmpty() ? QStringLiteral("有必须填写的内容没有填写。")
                            : QStringLiteral("“%1”不能为空。").arg(column);
}

// "value too long for type character varying(50)": 50.
QString tooLongText(const QString& message, const QString& column) {
    static const QRegularExpression length(QStringLiteral("\\((\\d+)\\)"));
    // Empty when the message carries no length in brackets; the sentence then gives no limit.
    const QString limit = length.match(message).captured(1);
    if (limit.isEmpty())
        return column.isEmpty() ? QStringLiteral("有一项内容太长。") : QStringLiteral("“%1”的内容太长。").arg(column);
    return column.isEmpty() ? QStringLiteral("有一项内容太长，最多只能有%1个字符。").arg(limit)
                            : QStringLiteral("“%1”的内容太长，最多只能有%2个字符。").arg(column, limit);
}

// "A field with precision 18, scale 4 must round to an absolute value less than 10^14.":
// 100000000000000.
QString outOfRangeText(const QString& detail, const QString& column) {
    // The bound is a power of ten or a plain 1, which is what a column with as many places as
    // digits allows. The closing \b keeps the lone 1 from matching the start of a longer number.
    static const QRegularExpression bound(QStringLiteral("less than (?:10\\^(\\d+)|(1))\\b"));
    const QRegularExpressionMatch m = bound.match(detail);
    const QString what = column.isEmpty() ? QStringLiteral("有一项数值") : QStringLiteral("“%1”的值").arg(column);
    // Without a bound in the detail, the sentence says only that the value is out of range.
    if (!m.hasMatch()) return what + QStringLiteral("超出了可保存的范围。");
    // "10^14" is written out as a 1 and fourteen zeros.
    const QString limit = m.captured(2).isEmpty() ? u'1' + QString(m.captured(1).toInt(), u'0') : QStringLiteral("1");
    return what + QStringLiteral("超出了可保存的范围（绝对值须小于%1）。").arg(limit);
}

QString badDateText(const QString& column) {
    return column.isEmpty() ? QStringLiteral("有一项日期时间无效。")
                            : QStringLiteral("“%1”的值不是有效的日期时间。").arg(column);
}

}  // namespace

QString sqliteCauseText(int code) {
    // The low byte is the primary result code; extended codes add detail above it.
    // SQLITE_IOERR_READ, 266, is 10 + 256 and so is handled as SQLITE_IOERR, 10.
    switch (code & 0xff) {
    case SQLITE_FULL: return kDiskFull;
    case SQLITE_NOMEM: return kNoMemory;
    case SQLITE_IOERR: return kReadError;
    case SQLITE_READONLY: return QStringLiteral("数据库文件不能写入（只读），本次操作没有保存。");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return kDamaged;
    }
    return {};
}

// Matches whole five-character states, not classes, so other states of class 53 give an empty
// string.
QString postgresCauseText(const QString& sqlState) {
    if (sqlState == u"53100") return kDiskFull;
    if (sqlState == u"53200") return kNoMemory;
    if (sqlState == u"53300") return QStringLiteral("数据库服务器的连接数已满，本次操作没有执行，请稍后再试。");
    if (sqlState == u"58030") return kReadError;
    if (sqlState == u"XX001" || sqlState == u"XX002") return kDamaged;
    return {};
}

QString sqliteValueText(int code, const QString& engineText) {
    // This is an extended code, compared in full: the plain SQLITE_CONSTRAINT does not match, so
    // the caller must pass the extended one.
    if (code != SQLITE_CONSTRAINT_NOTNULL) return {};
    // "NOT NULL constraint failed: table.column"
    static const QRegularExpression named(QStringLiteral(":\\s*(?:[^.\\s]+\\.)?([^.\\s]+)\\s*$"));
    // "… failed: customer.Name" gives "name"; the table part is optional. If nothing matches, the
    // capture is empty and the general sentence results.
    return emptyRequiredText(named.match(engineText).captured(1).toLower());
}

// Covers a required value left null, a text too long, a number out of range and an invalid date or
// time, in that order. The length limit is read from the message but the numeric bound from the
// detail, so both must be passed on.
QString postgresValueText(const QString& sqlState, const QString& message, const QString& detail,
                          const QString& column) {
    const QString name = column.toLower();
    if (sqlState == u"23502") return emptyRequiredText(name);
    if (sqlState == u"22001") return tooLongText(message, name);
    if (sqlState == u"22003") return outOfRangeText(detail, name);
    if (sqlState == u"22007" || sqlState == u"22008") return badDateText(name);
    return {};
}

QString postgresMessageForLog(const QString& sqlState, const QString& message) {
    // Class 22 is data exceptions, whose messages can quote the value that was entered. Each
    // quoted stretch is blanked to keep such values out of the log; messages of other classes keep
    // their quotes, which may name tables or constraints.
    if (!sqlState.startsWith(QLatin1String("22"))) return message;
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
    return QString(message).replace(quoted, QStringLiteral("\"…\""));
}

// The first matching phrase decides. The flag in the result is true where the server turned down
// this login or database, and false where it could not be reached or was not ready. The phrases
// are English, so a driver text in another language ends at the general sentence.
OpenFailure postgresOpenFailure(const QString& driverText, const QString& server, const QString& user,
                                const QString& database) {
    const auto says = [&](const char* words) { return driverText.contains(QLatin1String(words), Qt::CaseInsensitive); };
    const auto refused = [](const QString& text) { return OpenFailure{text, true}; };
    const auto outage = [](const QString& text) { return OpenFailure{text, false}; };
    if (says("password authentication failed"))
        return refused(QStringLiteral("数据库服务器 %1 拒绝了用户“%2”的登录：密码不正确。").arg(server, user));
    if (says("no password supplied"))
        return refused(QStringLiteral("数据库服务器 %1 要求用户“%2”的密码，但没有给出密码。").arg(server, user));
    if (says("no pg_hba.conf entry"))
        return refused(
            QStringLiteral("数据库服务器 %1 不允许本机以用户“%2”连接数据库“%3”。").arg(server, user, database));
    // Both phrases are needed, since "does not exist" is also said of a database, which is tested
    // next.
    if (says("role \"") && says("does not exist"))
        return refused(QStringLiteral("数据库服务器 %1 上没有用户“%2”。").arg(server, user));
    if (says("database \"") && says("does not exist"))
        return refused(QStringLiteral("数据库服务器 %1 上没有数据库“%2”。").arg(server, database));
    if (says("permission denied for database"))
        return refused(
            QStringLiteral("用户“%1”没有连接数据库服务器 %2 上数据库“%3”的权限。").arg(user, server, database));
    if (says("the database system is starting up"))
        return outage(QStringLiteral("数据库服务器 %1 正在启动，请稍后再试。").arg(server));
    if (says("the database system is shutting down"))
        return outage(QStringLiteral("数据库服务器 %1 正在停止，请稍后再试。").arg(server));
    if (says("too many clients") || says("remaining connection slots"))
        return outage(QStringLiteral("数据库服务器 %1 的连接数已满，请稍后再试。").arg(server));
    if (says("could not translate host name"))
        return outage(QStringLiteral("无法连接数据库服务器 %1：找不到这个服务器名称。").arg(server));
    if (says("connection refused") || says("timeout expired") || says("no route to host") ||
        says("network is unreachable"))
        return outage(QStringLiteral("无法连接数据库服务器 %1：服务器没有响应。").arg(server));
    // An unrecognised text counts as an outage, not a refusal.
    return outage(QStringLiteral("无法连接数据库服务器 %1。").arg(server));
}

QString sqliteMissingText(const QString& database, const QString& path) {
    // Both values go in with one arg call, so a "%2" inside the database name is not taken for a
    // placeholder.
    return QStringLiteral("数据库“%1”不存在（找不到文件 %2）。").arg(database, path);
}

QString connectionLostText(const QString& server) {
    return QStringLiteral(
               "与数据库服务器 %1 的连接已断开（服务器停止了，或连接被中止），本次操作没有完成，请稍后再试。")
        .arg(server);
}

}  // namespace tl::db::detail
