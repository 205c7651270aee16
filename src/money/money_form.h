#pragma once
// What the money windows share in their forms: the controls, the look-up of a typed
// name, the accounting month and the time a document is numbered or approved at.
#include <QString>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace tl::money {

// A combo box the operator types into or picks from; the text is looked up on save.
QComboBox* editable_combo();
QLineEdit* read_only_box();
QDateEdit* date_picker();

// Lays labelled controls out in rows of `columns` pairs.
class FormGrid {
public:
    FormGrid(QGridLayout* grid, int columns) : grid_(grid), columns_(columns) {}
    // The next cell: "单号：" and its control, which gets the objectName.
    template <class Control>
    Control* add(const QString& label, Control* control, const char* name) {
        place(label, control, name);
        return control;
    }
    // A control across the next row.
    void addWide(QWidget* control);

private:
    void place(const QString& label, QWidget* control, const char* name);
    QGridLayout* grid_;
    int columns_;
    int cell_ = 0;
};

// The autoid of the row of `table` whose `column` is exactly `text`; 0 when none is (an
// empty text included).
qint64 id_named(const QString& table, const QString& column, const QString& text);

// "yyyymm": its first six characters name a year and a month.
bool valid_month(const QString& text);

// The time a new document or an approval is stamped with: the server's clock when the
// settings say so (the picker then shows its date), else the picker's date at the local
// time of day; "yyyy-MM-dd hh:mm:ss".
QString stamp_time(QDateEdit& picker);

// The picker at the document's date: the server's when the settings say so (the picker
// then cannot be changed), else the local one.
void show_today(QDateEdit& picker);

}  // namespace tl::money
