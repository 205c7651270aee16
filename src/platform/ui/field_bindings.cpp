/*
 * Moves values between a dataset's current row and the controls bound to its fields. Both
 * directions visit the bindings in the order they were added, and the control's type decides the
 * conversion. Typed text goes through one reader, which check() and store() share.
 */
#include "platform/ui/field_bindings.h"

#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/ui/typed_cell.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tl::ui {

namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

// Only the pointer is kept, so the control must outlive every later load, check or store.
void FieldBindings::bind(const QString& field, QCheckBox* box) { bindings_.append({field, box}); }

void FieldBindings::bind(const QString& field, QLineEdit* edit) { bindings_.append({field, edit}); }

void FieldBindings::load(const db::Dataset& ds) const {
    // A closed dataset or a negative record number reads no field: boxes are unticked and edits
    // cleared.
    const bool row = ds.isOpen() && ds.recNo() >= 0;
    for (const Binding& b : bindings_) {
        std::visit(Overloaded{[&](QCheckBox* box) { box->setChecked(row && ds.field(b.field).asBool()); },
                              [&](QLineEdit* edit) { edit->setText(row ? ds.field(b.field).asString() : QString()); }},
                   b.control);
    }
}

QVariant FieldBindings::typedValue(const db::Dataset& ds, const Binding& b, const QLineEdit* edit) {
    const CellType type = cell_type(ds.fieldType(ds.fieldIndex(b.field)), b.field);
    // Text fields take what was typed unparsed; other kinds are read by type, and a refusal
    // becomes a DbError.
    if (type.kind == CellKind::Text) return edit->text();
    const TypedCell typed = read_typed_cell(edit->text(), type, ds.fieldCaption(b.field));
    if (!typed.refusal.isEmpty()) throw db::DbError(typed.refusal);
    return typed.value;
}

void FieldBindings::check(const db::Dataset& ds) const {
    // Check boxes are skipped, since they can only give 1 or 0.
    for (const Binding& b : bindings_)
        if (const auto* edit = std::get_if<QLineEdit*>(&b.control)) typedValue(ds, b, *edit);
}

void FieldBindings::store(db::Dataset& ds) const {
    // Every text is read before the first write, so a bad third field does not leave the first two
    // already changed.
    check(ds);
    for (const Binding& b : bindings_) {
        std::visit(Overloaded{[&](QCheckBox* box) { ds.setValue(b.field, box->isChecked() ? 1 : 0); },
                              [&](QLineEdit* edit) { ds.setValue(b.field, typedValue(ds, b, edit)); }},
                   b.control);
    }
}

}  // namespace tl::ui
