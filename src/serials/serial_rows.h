#pragma once
// The S/N rows of one document line in a grid the operator overtypes: the rows the server
// prepared (<kind>_xlh_save), written together by 保存, with the S/N numbers found twice
// marked and named, and a warning when the filled rows do not make the line's quantity.
// Both S/N dialogs (the documents' and the opening stock's) work on it.
#include "platform/db/dataset.h"

#include <QObject>
#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace tl::ui {
class DataGrid;
}

namespace tl::serials {

class DuplicateMarks;

// Where a kind keeps its S/N rows, and the row of the same number that closes them: a
// document's header, closed by its approval, or the opening stock's row, closed by the
// period close (empty: the rows are never closed).
struct SerialTables {
    QString serials;
    QString header;
    // The count compares the sum of the rows' quantities (the stock count's S/N rows).
    bool sumsQuantity = false;
    // When the header's row closes them, and what a save is then told.
    QString closedWhen = QStringLiteral("bit_en = 1");
    QString closedRefusal = QStringLiteral("单据已审核，S/N不能修改。");
};

class SerialRows : public QObject {
    Q_OBJECT
public:
    SerialRows(QWidget* parent, const SerialTables& tables);

    tl::ui::DataGrid* grid() const { return grid_; }
    QLabel* errors() const { return errors_; }  // lb_err
    tl::db::Dataset& rows() const { return *rows_; }

    // Shows the rows of line `mxid` of `dh`; edits not saved are dropped.
    void show(const QString& dh, qint64 mxid);
    void close();
    bool isOpen() const;
    // 保存: writes every change in one transaction, with `withRows` (what must hold for them
    // to be kept, the opening stock's check), "保存成功", or "保存失败" with the reason and the
    // rows as stored; marks the duplicates, and warns "S/N号数量不一致" when the filled rows
    // do not make `quantity`. Returns whether they were saved and do.
    bool save(double quantity, const std::function<void()>& withRows = {});
    // 删除: the current row, only while the line has more rows than `quantity`.
    void trim(double quantity);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nextRow();  // the S/N of the row below, where there is one
    // Marks the S/N numbers found twice; returns the filled rows as stored.
    double markDuplicatesAndCountFilled();

    SerialTables tables_;
    QWidget* parent_;
    tl::db::Dataset* rows_;
    tl::ui::DataGrid* grid_;
    DuplicateMarks* marks_;
    QLabel* errors_;
    QString dh_;
    qint64 mxid_ = 0;
};

// What closes the S/N rows of `dh` to every save: its row of `tables.header`.
tl::db::Dataset::WriteGuard closing_guard(const SerialTables& tables, const QString& dh);

// What both S/N dialogs build with: a label found by its object name, and an information box.
QLabel* named_label(QWidget* parent, const char* name, const QString& caption = {});
void tip(const QString& text, QWidget* parent);

}  // namespace tl::serials
