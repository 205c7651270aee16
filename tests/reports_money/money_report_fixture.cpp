/*
 * Reads the open report window's grid for the cases: column values from its dataset, where a
 * closed or absent one gives an empty list, and footers as text.
 */
#include "reports_money/money_report_fixture.h"

#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"

namespace tl::test {

QStringList MoneyReportTest::shown(const char* column) const {
    const tl::db::Dataset* rows = window->grid()->dataset();
    QStringList values;
    if (!rows || !rows->isOpen()) return values;
    for (int r = 0; r < rows->recordCount(); ++r) {
        const QString text = rows->value(r, column).toString();
        // Amounts as numbers, whatever scale the engine gives them; codes as they are.
        bool number = false;
        const double value = text.toDouble(&number);
        // "300.00" becomes "300", while a code such as "1001" has no point and stays as it is.
        values << (number && text.contains('.') ? QString::number(value) : text);
    }
    return values;
}

QString MoneyReportTest::footer(int column) const { return window->grid()->footerText(column); }

}  // namespace tl::test
