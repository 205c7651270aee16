#include "platform/db/engine_error_text.h"

#include <sqlite3.h>

namespace tl::db::detail {

namespace {

const QString kDiskFull = QStringLiteral("数据库所在的磁盘已满，本次操作没有保存，请清理磁盘空间后再试。");
const QString kNoMemory = QStringLiteral("数据库内存不足，本次操作没有执行，请关闭其他程序后再试。");
const QString kReadError = QStringLiteral("读写数据库文件出错（磁盘或文件系统故障），本次操作没有保存。");
const QString kDamaged = QStringLiteral("数据库文件已损坏，本次操作没有执行，请从备份恢复帐套。");

}  // namespace

QString sqliteCauseText(int code) {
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

QString postgresCauseText(const QString& sqlState) {
    if (sqlState == u"53100") return kDiskFull;
    if (sqlState == u"53200") return kNoMemory;
    if (sqlState == u"53300") return QStringLiteral("数据库服务器的连接数已满，本次操作没有执行，请稍后再试。");
    if (sqlState == u"58030") return kReadError;
    if (sqlState == u"XX001" || sqlState == u"XX002") return kDamaged;
    return {};
}

}  // namespace tl::db::detail
