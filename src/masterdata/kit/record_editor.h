#pragma once
// The editor window of one master record (goods, partner, employee, account, ...): a
// multiple-document child with labelled fields, buttons at the foot and Enter moving
// from field to field. It works on the record it was opened for, by autoid (0: a new
// record), never on whatever row a shared list happens to stand on: show reads that
// record into the controls, save writes exactly that record (an insert for a new one,
// after which the editor holds the new autoid). Moving to another record asks first
// when the controls hold typing that no save has written.
#include "platform/ui/mdi_host.h"

#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <optional>

class QFormLayout;
class QHBoxLayout;
class QPushButton;

namespace tl::db {
class DbError;
}

namespace tl::masterdata {

class RecordEditorWindow : public tl::ui::MdiChildWindow {
    Q_OBJECT
public:
    qint64 recordId() const { return recordId_; }
    // The record to edit from the next show on (0: a new record).
    void setRecordId(qint64 id) { recordId_ = id; }
    const QString& table() const { return table_; }

    // Whether a control holds other than what the record shown or saved last put there.
    bool hasUnsavedEdits() const;
    // Puts the editor on the record `id` (0: a new one) and shows it with `show`, unless
    // the operator, asked because typing would be lost, keeps the record shown. Returns
    // whether it moved. A show that fails (the server down) closes the editor and raises.
    bool moveTo(qint64 id, const std::function<void()>& show);

protected:
    // `instanceName` is the window's objectName ("frm_zl_yg_edit").
    RecordEditorWindow(QWidget* owner, const QString& instanceName, const QString& caption, const QString& table,
                       QSize size);

    // A labelled row; the control gets the objectName. With `column` the control shows and
    // stores that column of the record (QLineEdit, QPlainTextEdit, QCheckBox 1/0,
    // QComboBox text, tl::ui::OptionalDateEdit: a null column is no date).
    template <class Control>
    Control* addField(const QString& label, Control* control, const QString& objectName, const QString& column = {}) {
        addRow(label, control, objectName, column);
        return control;
    }
    // A control on a row of its own (a check box, a group), optionally bound to a column.
    void addWide(QWidget* control, const QString& objectName, const QString& column = {});
    // The form the rows go into, for windows that lay out pages of their own.
    QFormLayout* form() const { return form_; }
    // A button at the foot. When its handler writes the record, what the controls then
    // hold counts as saved.
    QPushButton* addButton(const QString& caption, const QString& objectName, std::function<void()> handler);
    QPushButton* addDefaultButton(const QString& caption, const QString& objectName, std::function<void()> handler);
    // Closes the editor without saving.
    QPushButton* addCloseButton(const QString& caption = QStringLiteral("退出"),
                                const QString& objectName = QStringLiteral("btn_close"));

    // The stored record's columns (empty for a new record).
    QVariantMap readRecord() const;
    // Fills the bound controls from the record; a new record empties them.
    void loadBoundControls();
    // The bound controls' values by column (empty texts as null).
    QVariantMap boundValues() const;
    // Writes `values` into the record: an update of that autoid, or an insert that makes
    // this editor hold the new record's autoid, under the operator's 修改 or 增加 right
    // (refused, writing nothing, without it). Each value is held to its column first
    // (tl::db::fitToTable): one too long or too large is refused naming its box, and nothing
    // is written. Raises the database's refusal.
    void writeRecord(const QVariantMap& values);
    // Writes the record with `write`, which a table saved through a procedure gives: it
    // stores the record `autoid` (0: a new one) and gives back its autoid, which the editor
    // then holds. Raises the refusal.
    void writeRecordThrough(const std::function<qint64(qint64 autoid)>& write);

    // A box titled "提示" with the text, then the action ends (AbortAction).
    [[noreturn]] void refuse(const QString& text);

private:
    void addRow(const QString& label, QWidget* control, const QString& objectName, const QString& column);
    // What every control the operator can change holds, in the window's order.
    QStringList controlValues() const;
    void markUnchanged();

    QString table_;
    qint64 recordId_ = 0;
    std::optional<QStringList> unchanged_;  // none until moveTo shows a record
    quint64 writes_ = 0;
    QFormLayout* form_;
    QHBoxLayout* buttons_;
    QVector<QPair<QString, QWidget*>> bound_;
};

// Runs a save and turns the database's refusal into the window's words: a duplicate key
// gives `duplicateText` ("保存失败！编码重复"), any other refusal `failureText` followed
// by the database's reason on a line of its own. Either way a box titled "提示" says
// it and the action ends (AbortAction); nothing was written.
void save_or_refuse(const std::function<void()>& save, const QString& duplicateText,
                    const QString& failureText = QStringLiteral("保存失败！"));

}  // namespace tl::masterdata
