#pragma once
// The delete of a master row that every master list shares: the system row (autoid 1)
// and rows still named by another table are refused with a box titled "提示" (the
// references are those registered with tl::shell::register_reference); otherwise the
// operator is asked and the row deleted (confirm_and_exec: "真的要执行此操作吗？").
// A refusal or a failed delete ends the calling action (AbortAction); declining the
// question returns normally, so the caller refreshes its list either way.
#include <QString>
#include <QVector>

namespace tl::masterdata {

inline const QString kSystemRowText = QStringLiteral("本数据是系统数据，不能删除！");
inline const QString kSystemDefaultRowText = QStringLiteral("本数据是系统默认数据，不能删除！");
inline const QString kRowInUseText = QStringLiteral("本数据已经使用，不能删除！");

// Rows of another table that belong to a master row and go with it (a group's members):
// `column` of `table` holds the master row's autoid.
struct OwnedRows {
    QString table;
    QString column;
};

// `systemRowText` empty: the table has no protected system row. The row and the rows
// `owned` by it are deleted in one transaction.
void delete_master_row(const QString& table, qint64 autoid, const QString& systemRowText = kSystemRowText,
                       const QVector<OwnedRows>& owned = {});

// Says `text` in a box titled "提示" and ends the action.
[[noreturn]] void refuse_with(const QString& text);

}  // namespace tl::masterdata
