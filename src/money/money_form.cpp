/*
 * Makes the controls of a money form, lays them out, and turns what they hold into row ids, month
 * checks and time stamps. FormGrid's two ways of placing a control share one running cell counter,
 * so controls appear in the order they are added. The two date functions ask the same setting
 * which clock counts, so the date shown and the time stamped follow one source.
 */
#include "money/money_form.h"

#include "platform/ui/chinese_dates.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace tl::money {

QComboBox* editable_combo() {
    auto* box = new QComboBox;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Its items come after the window is laid out: it is made wide enough for an account's
    // or a person's usual name from the start.
    box->setMinimumContentsLength(16);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

QLineEdit* read_only_box() {
    auto* box = new QLineEdit;
    box->setReadOnly(true);
    return box;
}

QDateEdit* date_picker() {
    auto* picker = new QDateEdit(QDate::currentDate());
    picker->setCalendarPopup(true);
    tl::ui::use_chinese_date_form(*picker);
    return picker;
}

// Each cell is two grid columns, caption then control: with three columns, cell 4 lands in row 1,
// at grid columns 2 and 3.
void FormGrid::place(const QString& label, QWidget* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    auto* caption = new QLabel(label);
    caption->setBuddy(control);
    grid_->addWidget(caption, cell_ / columns_, (cell_ % columns_) * 2);
    grid_->addWidget(control, cell_ / columns_, (cell_ % columns_) * 2 + 1);
    ++cell_;
}

void FormGrid::addWide(QWidget* control) {
    // Rounds up to the start of a row: with three columns, cell 4 becomes 6 (row 2), while cell 3
    // stays where it is. The counter then skips that whole row.
    cell_ = (cell_ + columns_ - 1) / columns_ * columns_;
    grid_->addWidget(control, cell_ / columns_, 0, 1, columns_ * 2);
    cell_ += columns_;
}

qint64 id_named(const QString& table, const QString& column, const QString& text) {
    if (text.trimmed().isEmpty()) return 0;
    // `table` and `column` become part of the SQL text, so they must be names fixed in the code;
    // only `text` is bound.
    return tl::shell::query_value("select autoid as zhi from " + table + " where " + column + "=?", {text.trimmed()})
        .toLongLong();
}

bool valid_month(const QString& text) {
    // Adding day 01 lets QDate judge the month: "202413" becomes "20241301", which is no date.
    // Whatever follows the sixth character is ignored.
    return QDate::fromString(text.trimmed().left(6) + QStringLiteral("01"), QStringLiteral("yyyyMMdd")).isValid();
}

QString stamp_time(QDateEdit& picker) {
    const QString form = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    if (tl::shell::sys_bit_server_dt) {
        // Read once, so that the picker's date and the returned stamp cannot fall on different
        // days.
        const QDateTime now = tl::shell::server_date_minus(nullptr, QStringLiteral("0"));
        picker.setDate(now.date());
        return now.toString(form);
    }
    return QDateTime(picker.date(), QTime::currentTime()).toString(form);
}

void show_today(QDateEdit& picker) {
    picker.setEnabled(!tl::shell::sys_bit_server_dt);
    picker.setDate(tl::shell::sys_bit_server_dt ? tl::shell::server_date_minus(nullptr, QStringLiteral("0")).date()
                                                : QDate::currentDate());
}

}  // namespace tl::money
