#pragma once
// Controls bound to fields of a dataset's current row, as data-aware controls are: a
// check box shows a flag (1 ticked, 0 not), a line edit a text. load() fills the
// controls from the row; store() writes them into the row, which must be in edit or
// insert state.
#include <QString>
#include <QVector>
#include <variant>

class QCheckBox;
class QLineEdit;

namespace tl::db {
class Dataset;
}

namespace tl::ui {

class FieldBindings {
public:
    void bind(const QString& field, QCheckBox* box);
    void bind(const QString& field, QLineEdit* edit);

    // Without a current row every control is emptied.
    void load(const db::Dataset& ds) const;
    void store(db::Dataset& ds) const;

private:
    struct Binding {
        QString field;
        std::variant<QCheckBox*, QLineEdit*> control;
    };
    QVector<Binding> bindings_;
};

}  // namespace tl::ui
