#include "sizecolour/matrix_owner.h"

#include "docengine/document_field_panel.h"
#include "docengine/document_model.h"
#include "docengine/goods_document_window.h"
#include "docengine/line_dataset.h"
#include "masterdata/openings/opening_stock_entry.h"
#include "platform/db/decimal_digits.h"
#include "platform/db/value_text.h"
#include "shell/dm.h"
#include "sizecolour/size_colour_kind.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tl::sizecolour {

namespace {

using tl::db::DecimalDigits;
using tl::docengine::GoodsDocumentWindow;
using tl::masterdata::Tfrm_csh_kucun_mx;

// The matrix counts the goods' base unit, as its cells' stock and the approval's check of
// the cells against a line's base quantity do; a line in a unit of `ratio` of them (a box
// of 12) counts a `ratio`th of it.
// Worked out on the digits: a quotient to 12 places, which the line's save refuses where it
// is finer than its column (13 pieces in boxes of 12), never rounds.
constexpr int kQuotientPlaces = 12;

DecimalDigits digits_of(const QString& text) { return DecimalDigits::read(text).value_or(DecimalDigits{}); }
DecimalDigits unit_ratio(const QString& ratio) {
    const DecimalDigits r = digits_of(ratio);
    return r.isZero() || r.isNegative() ? DecimalDigits::of(1) : r;
}
QString in_base_unit(const QString& lineQuantity, const DecimalDigits& ratio) {
    return digits_of(lineQuantity).times(ratio).text();
}
DecimalDigits in_line_unit(const QString& matrixQuantity, const DecimalDigits& ratio) {
    return *digits_of(matrixQuantity).dividedBy(ratio, kQuotientPlaces);
}

// A goods document window: its current line is the matrix's line, saved as the window's
// 保存 of one line does.
class DocumentOwner : public ModelLineOwner {
public:
    DocumentOwner(GoodsDocumentWindow& window, QString quantityField)
        : ModelLineOwner(window.model(), std::move(quantityField)), window_(window) {}

    QString number() const override { return window_.number(); }
    bool approved() const override { return window_.doc_bit_en == 1; }
    bool saveLineWith(const QString& quantity) override {
        showQuantity(quantity);
        // the window's own commands, held to its rights and its state as its buttons are
        window_.line_saved = false;
        window_.actions()->run(QStringLiteral("Action_mouse_click"));
        window_.actions()->run(QStringLiteral("Action_save_mx"));
        return window_.line_saved;
    }
    void forgetRolledBackSave() override {
        window_.headerPanel()->setText(QStringLiteral("edit_dh"), model_.number());
        window_.current_orderid = orderid();
    }
    void recalculateLine() override { window_.actions()->run(QStringLiteral("Action_mouse_click")); }
    // held to the window's line save as its command is
    std::optional<QVariantList> lineChangeInPlace(const QString& quantity, const QStringList& fields) override {
        if (!window_.readyToSaveLine()) return std::nullopt;
        return ModelLineOwner::lineChangeInPlace(quantity, fields);
    }
    void keepLineChange(const QStringList& fields, const QVariantList& values) override {
        ModelLineOwner::keepLineChange(fields, values);
        window_.showLineSaved();
    }

private:
    GoodsDocumentWindow& window_;
};

// The opening-stock entry: each of its rows is a line numbered on its own, never approved.
class OpeningStockOwner : public MatrixOwner {
public:
    explicit OpeningStockOwner(Tfrm_csh_kucun_mx& editor) : editor_(editor) {}

    // A new row's number stays off the entry after its save: its key finds it (unique there).
    QString number() const override {
        if (editor_.current_orderid.isEmpty()) return text<QLabel>("lb_dh");
        return tl::db::valueText(connection()
                                     .select(QStringLiteral("select dh from jxc_kucun_csh where orderid = ?"),
                                             {editor_.current_orderid.toLongLong()})
                                     .rows.value(0)
                                     .value(0));
    }
    QString orderid() const override { return editor_.current_orderid; }
    bool approved() const override { return false; }
    // The entry shows the code and name together; the matrix shows the name alone, as the
    // documents' matrices do, so it is read from the goods item.
    QString lineText(const QString& field) const override {
        if (field == QLatin1String("h_name"))
            return tl::db::valueText(connection()
                                         .select(QStringLiteral("select h_name from zl_hp where autoid = ?"),
                                                 {text<QLineEdit>("Edit_hid").toLongLong()})
                                         .rows.value(0)
                                         .value(0));
        static const QHash<QString, QString> controls{
            {"h_code", "lb_h_code"}, {"h_xh", "Edit_h_xh"}, {"h_dj_zl", "Edit_h_dj"}};
        const QString control = controls.value(field);
        if (control.isEmpty()) return {};
        return field == QLatin1String("h_code") ? text<QLabel>(control) : text<QLineEdit>(control);
    }
    QString quantity() const override { return in_base_unit(text<QLineEdit>("Edit_jy_h_sl"), ratio()); }
    void showQuantity(const QString& quantity) override {
        editor_.findChild<QLineEdit*>(QStringLiteral("Edit_jy_h_sl"))->setText(in_line_unit(quantity, ratio()).text());
    }
    // The matrix shows the cells of the row its key finds, one this entry saved a moment
    // ago included: its 确定 saves that row, where the entry's own number would add another.
    bool saveLineWith(const QString& quantity) override {
        if (const QString dh = number(); !dh.isEmpty())
            editor_.findChild<QLabel*>(QStringLiteral("lb_dh"))->setText(dh);
        showQuantity(quantity);
        editor_.Action_jisuanExecute();
        editor_.Action_okExecute();
        return editor_.line_saved;
    }
    void recalculateLine() override { editor_.Action_jisuanExecute(); }
    tl::db::Connection& connection() const override { return *tl::shell::DM->adoc_main; }

private:
    template <class Control>
    QString text(const QString& name) const {
        const Control* c = editor_.findChild<Control*>(name);
        return c ? c->text().trimmed() : QString();
    }
    DecimalDigits ratio() const {
        const QComboBox* ratio = editor_.findChild<QComboBox*>(QStringLiteral("combox_jy_h_bv"));
        return unit_ratio(ratio ? ratio->currentText() : QString());
    }

    Tfrm_csh_kucun_mx& editor_;
};

}  // namespace

ModelLineOwner::ModelLineOwner(tl::docengine::DocumentModel& model, QString quantityField)
    : model_(model), quantityField_(std::move(quantityField)) {}

QString ModelLineOwner::number() const { return model_.number(); }

bool ModelLineOwner::approved() const { return model_.approved() == 1; }

QString ModelLineOwner::lineText(const QString& field) const {
    return tl::docengine::read_line(model_.lines()).text(field);
}

QString ModelLineOwner::quantity() const { return in_base_unit(lineText(quantityField_), unitRatio()); }

void ModelLineOwner::showQuantity(const QString& quantity) {
    tl::db::Dataset& lines = model_.lines();
    if (lines.state() == tl::db::Dataset::State::Browse) lines.edit();
    // The cells' sum in the line's unit, as its digits: a quantity typed through the cells,
    // which the save judges as typed, refusing one its column cannot keep (13 pieces in
    // boxes of 12) rather than rounding it.
    lines.setValue(quantityField_, lineQuantity(quantity).text());
}

bool ModelLineOwner::saveLineWith(const QString& quantity) {
    showQuantity(quantity);
    return model_.recalculateCurrentLine() && model_.saveCurrentLine().ok();
}

void ModelLineOwner::recalculateLine() { model_.recalculateCurrentLine(); }

std::optional<QVariantList> ModelLineOwner::lineChangeInPlace(const QString& quantity, const QStringList& fields) {
    return model_.lineChangeInPlace(quantityField_, lineQuantity(quantity).held(), fields);
}

DecimalDigits ModelLineOwner::unitRatio() const {
    return quantityField_ == QLatin1String("jy_h_sl") ? unit_ratio(lineText(QStringLiteral("jy_h_bv")))
                                                      : DecimalDigits::of(1);
}

DecimalDigits ModelLineOwner::lineQuantity(const QString& quantity) const {
    return in_line_unit(quantity, unitRatio());
}

void ModelLineOwner::keepLineChange(const QStringList& fields, const QVariantList& values) {
    model_.keepLineChange(fields, values);
}

tl::db::Connection& ModelLineOwner::connection() const { return *model_.lines().connection(); }

std::unique_ptr<MatrixOwner> matrix_owner(const SizeColourKind& kind, QWidget* opener) {
    if (kind.owner == Owner::OpeningStock) {
        auto* editor = qobject_cast<Tfrm_csh_kucun_mx*>(opener);
        return editor ? std::make_unique<OpeningStockOwner>(*editor) : nullptr;
    }
    auto* window = qobject_cast<GoodsDocumentWindow*>(opener);
    return window ? std::make_unique<DocumentOwner>(*window, kind.quantityField) : nullptr;
}

}  // namespace tl::sizecolour
