#pragma once
// What the opening-stock windows ask of one opening row before they change or delete it,
// and the two procedures that write the rows.
#include <QString>
#include <QVariantList>

class QWidget;

namespace tl::masterdata {

inline const QString kOpeningClosed = QStringLiteral("本数据已经结帐，如要操作请进行反结帐。");
inline const QString kOpeningUsed = QStringLiteral("本数据已经被销售，无法反审核。");

// Why the row `dh` may not be changed or deleted (its period is closed, or its batch has
// been drawn on); empty when it may, or when there is no such row.
QString opening_row_refusal(const QString& dh);

// Before a new row: the three most recent S/N lines of the outlet's opening rows must be in
// order; otherwise their problems are shown (title "提示", error icon) and it is false.
bool recent_serials_in_order(QWidget* parent);

// The keys jxc_kucun_csh_save gives the row it stored.
struct OpeningRowKeys {
    QString dh;
    QString orderid;
};
// jxc_kucun_csh_save with its nineteen arguments; raises DbError with the server's reason.
OpeningRowKeys save_opening_row(const QVariantList& args);
// jxc_kucun_csh_del of the row `autoid`; raises DbError with the server's reason.
void delete_opening_row(qint64 autoid);

}  // namespace tl::masterdata
