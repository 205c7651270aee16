#pragma once
// A panel of labelled header fields of a goods document (the header above the lines, the
// panel below them), laid out from a list of fields in tab order. Every control carries
// its system name; the window reads and writes them by that name. Enter walks the fields
// marked for the Enter chain in order; Enter in the last one runs `onChainEnd`.
#include <QDateTime>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;

namespace tl::docengine {

// Label: a text shown, never typed (the member card read). Check: a check box captioned
// with the field's label, whose text is "1" ticked and "0" not.
enum class FieldControl { Combo, Edit, ReadOnly, Date, Hidden, Label, Check };

struct PanelField {
    QString name;   // objectName: "combox_kid"
    QString label;  // "供应商："; empty for a hidden field
    FieldControl control = FieldControl::Edit;
    bool enterChain = true;  // Enter here moves to the next chained field
    QString labelName;       // objectName of the caption label, when others refer to it
};

class DocumentFieldPanel : public QWidget {
    Q_OBJECT
public:
    // `perRow` label/control pairs side by side.
    DocumentFieldPanel(const QString& objectName, const QVector<PanelField>& fields, int perRow, QWidget* parent);

    bool has(const QString& name) const;
    QString text(const QString& name) const;  // trimmed; empty for a field the panel lacks
    void setText(const QString& name, const QString& text);  // runs no change handler
    QDateTime dateTime(const QString& name) const;
    void setDateTime(const QString& name, const QDateTime& value);
    QComboBox* combo(const QString& name) const;      // null when absent
    QDateTimeEdit* date(const QString& name) const;   // null when absent
    QLineEdit* edit(const QString& name) const;       // null when absent
    // Empties every text field and combo text (dates and labels stay).
    void clearTexts();

    std::function<void()> onChainEnd;

signals:
    // The operator changed a field (typed, chose, ticked); setText and the like do not.
    void userEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeControl(const PanelField& f);
    void announceEdits(QWidget* w);
    QWidget* control(const QString& name) const;

    QVector<QWidget*> chain_;
};

}  // namespace tl::docengine
