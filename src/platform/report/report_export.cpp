#include "platform/report/report_export.h"
#include "platform/os/owner_only.h"
#include "platform/xlsx/cells.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

namespace tl::report {

namespace {

bool write_file(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.setPermissions(tl::os::kOwnerOnly) && f.write(bytes) == bytes.size() &&
           f.commit();
}

// RTF text: ASCII as it is (with \ { } escaped), everything else as \uN?.
QByteArray rtf_escape(const QString& s) {
    QByteArray out;
    for (QChar c : s) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') out += '\\', out += char(u);
        else if (u < 128) out += char(u);
        else out += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
    return out;
}

// The left edges of the texts, nearer than a millimetre taken as one, each a column: a
// band's text goes under the column header whose left edge it shares, however many of the
// row's cells before it are empty (a 合计 row's sums under their columns).
QVector<double> column_edges(const PreparedReport& r) {
    QVector<double> lefts;
    for (const PreparedPage& page : r.pages)
        for (const PreparedItem& it : page.items)
            if (it.kind == ObjectKind::Text) lefts << it.rect.left();
    std::sort(lefts.begin(), lefts.end());
    QVector<double> edges;
    for (double left : lefts)
        if (edges.isEmpty() || left - edges.last() >= 1.0) edges << left;
    return edges;
}

}  // namespace

QVector<QStringList> report_rows(const PreparedReport& r) {
    const QVector<double> edges = column_edges(r);
    const auto column_of = [&edges](double left) {
        // the last edge at or left of it, within the millimetre that merged it
        return int(std::upper_bound(edges.begin(), edges.end(), left + 1e-9) - edges.begin()) - 1;
    };
    QVector<QStringList> rows;
    for (const PreparedPage& page : r.pages) {
        QVector<const PreparedItem*> texts;
        for (const PreparedItem& it : page.items)
            if (it.kind == ObjectKind::Text) texts << &it;
        std::stable_sort(texts.begin(), texts.end(), [](const PreparedItem* a, const PreparedItem* b) {
            if (std::abs(a->rect.top() - b->rect.top()) >= 1.0) return a->rect.top() < b->rect.top();
            return a->rect.left() < b->rect.left();
        });
        double rowTop = -1e9;
        for (const PreparedItem* it : texts) {
            if (std::abs(it->rect.top() - rowTop) >= 1.0) {
                rows.append(QStringList());
                rowTop = it->rect.top();
            }
            QStringList& row = rows.last();
            const int column = std::max(column_of(it->rect.left()), int(row.size()) - 1);
            while (row.size() <= column) row << QString();
            // two texts at one edge of a row share its cell
            row[column] = row[column].isEmpty() ? it->text : row[column] + u' ' + it->text;
        }
    }
    return rows;
}

QString with_suffix(const QString& path, const QString& suffix) {
    const QString ending = u'.' + suffix;
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

bool export_text(const PreparedReport& r, const QString& path) {
    QString text;
    for (const QStringList& row : report_rows(r)) text += row.join('\t') + '\n';
    return write_file(path, text.toUtf8());
}

bool export_rtf(const PreparedReport& r, const QString& path) {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil WenQuanYi Micro Hei;}}\\f0\\fs20\n";
    for (const QStringList& row : report_rows(r)) rtf += rtf_escape(row.join('\t')).replace("\t", "\\tab ") + "\\par\n";
    rtf += "}\n";
    return write_file(path, rtf);
}

bool export_xlsx(const PreparedReport& r, const QString& path) {
    // The workbook is written over a file made the owner's first: its writer keeps the mode.
    QFile owned(path);
    if (!owned.open(QIODevice::WriteOnly, tl::os::kOwnerOnly) || !owned.setPermissions(tl::os::kOwnerOnly))
        return false;
    owned.close();
    lxw_workbook* wb = workbook_new(path.toUtf8().constData());
    if (!wb) return false;
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    const QVector<QStringList> rows = report_rows(r);
    for (int i = 0; i < rows.size(); ++i)
        for (int j = 0; j < rows[i].size(); ++j) {
            bool number = false;
            const double d = rows[i][j].toDouble(&number);
            if (number) tl::xlsx::write_number(ws, lxw_row_t(i), lxw_col_t(j), d);
            else tl::xlsx::write_text(ws, lxw_row_t(i), lxw_col_t(j), rows[i][j]);
        }
    return workbook_close(wb) == LXW_NO_ERROR;
}

}  // namespace tl::report
