#pragma once
// Controls bound to fields of a dataset's current row, as data-aware controls are: a
// check box shows a flag (1 ticked, 0 not), a line edit a text, read as its field holds it
// (a number field takes a number). load() fills the controls from the row; store() writes
// them into the row, which must be in edit or insert state.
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
    // Refuses (a DbError naming the field's caption) a text its field cannot hold: asked
    // before the row is put into edit state, so that a refusal leaves it as it was.
    void check(const db::Dataset& ds) const;
    void store(db::Dataset& ds) const;

private:
    struct Binding;
    static QVariant typedValue(const db::Dataset& ds, const Binding& b, const QLineEdit* edit);

    struct Binding {
        QString field;
        std::variant<QCheckBox*, QLineEdit*> control;
    };
    QVector<Binding> bindings_;
};

}  // namespace tl::ui
