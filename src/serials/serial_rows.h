#pragma once
// The S/N rows of one document line in a grid the operator overtypes: the rows the server
// prepared (<kind>_xlh_save), written together by 保存, with the S/N numbers found twice
// marked and named, and a warning when the filled rows do not make the line's quantity.
// Both S/N dialogs (the documents' and the opening stock's) work on it.
#include "platform/db/dataset.h"

#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace tl::ui {
class DataGrid;
}

namespace tl::serials {

class DuplicateMarks;

// Where a kind keeps its S/N rows, and the header whose approval closes them (empty:
// the rows are never closed, as the opening stock's).
struct SerialTables {
    QString serials;
    QString header;
    // The count compares the sum of the rows' quantities (the stock count's S/N rows).
    bool sumsQuantity = false;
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
    // 保存: writes every change in one transaction ("保存成功", or "保存失败" and the rows
    // as stored), marks the duplicates, and warns "S/N号数量不一致" when the filled rows do
    // not make `quantity`. Returns whether they do.
    bool save(double quantity);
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

// What closes a document's S/N rows to every save: its approval (`header`'s bit_en of `dh`).
tl::db::Dataset::WriteGuard approval_guard(const QString& header, const QString& dh);

// What both S/N dialogs build with: a label found by its object name, and an information box.
QLabel* named_label(QWidget* parent, const char* name, const QString& caption = {});
void tip(const QString& text, QWidget* parent);

}  // namespace tl::serials
