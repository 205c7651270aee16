#pragma once
// Controls and texts the member windows share.
#include <QString>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QVariant;

namespace tl::members {

QDateEdit* date_picker();
// A drop-down of fixed items that also takes typing.
QComboBox* item_combo(const QStringList& items);
QLineEdit* read_only_box();

// "%text%" for a LIKE parameter.
QString containing(const QString& text);

// "是" as 1 and "否" as 0 for a flag filter; any other text filters nothing (null).
QVariant yes_no_flag(const QString& text);

// The time a top-up is stamped with: the server's clock when the settings say so, else
// the picker's date at the local time of day; "yyyy-MM-dd hh:mm:ss".
QString stamp_time(const QDateEdit& picker);

}  // namespace tl::members
