#pragma once
// The window whose line the size-colour matrix belongs to, as the dialog sees it: the
// document's number and the line's key, the line's goods and side, whether the document
// is approved, and the line's quantity, which the owner recalculates and saves.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

class QWidget;

namespace tl::db {
class Connection;
class DecimalDigits;
}
namespace tl::docengine {
class DocumentModel;
}

namespace tl::sizecolour {

struct SizeColourKind;

class MatrixOwner {
public:
    virtual ~MatrixOwner() = default;

    virtual QString number() const = 0;   // the document number; empty before the first save
    virtual QString orderid() const = 0;  // the line's key; empty before its first save
    virtual bool approved() const = 0;    // the matrix is shown read-only
    // A field of the line: h_code, h_name, h_xh, h_dj_zl, ck_name, hk_name.
    virtual QString lineText(const QString& field) const = 0;
    virtual QString quantity() const = 0;
    // Writes the quantity into the line without saving it.
    virtual void showQuantity(const QString& quantity) = 0;
    // Writes the quantity, recalculates the line and saves it (numbering a new document);
    // false when the owner refused or failed, having said why.
    virtual bool saveLineWith(const QString& quantity) = 0;
    // After a save that was rolled back: shows the number and line key as stored.
    virtual void forgetRolledBackSave() {}
    // Recalculates the line from the quantity it shows (its amounts follow it again).
    virtual void recalculateLine() = 0;
    // The values of `fields` (the line's quantity and amounts) that the line takes with
    // `quantity`, when the 确定 may store them in place, with the cells in one call: the
    // document and the line are stored as shown and the line changes nothing else. None:
    // the 确定 saves the line through saveLineWith.
    virtual std::optional<QVariantList> lineChangeInPlace(const QString& /*quantity*/, const QStringList& /*fields*/) {
        return std::nullopt;
    }
    // Those values were stored: the line holds them as stored, and the owner shows it saved.
    virtual void keepLineChange(const QStringList& /*fields*/, const QVariantList& /*values*/) {}
    virtual tl::db::Connection& connection() const = 0;
};

// The current line of a goods document's model. Its save is the model's own: the line
// recalculated, then saved alone (a new document numbered). The matrix counts the goods'
// base unit: a line in a unit of 12 takes a twelfth of the matrix total.
class ModelLineOwner : public MatrixOwner {
public:
    ModelLineOwner(tl::docengine::DocumentModel& model, QString quantityField);

    QString number() const override;
    QString orderid() const override { return lineText(QStringLiteral("orderid")); }
    bool approved() const override;
    QString lineText(const QString& field) const override;
    QString quantity() const override;
    void showQuantity(const QString& quantity) override;
    bool saveLineWith(const QString& quantity) override;
    void recalculateLine() override;
    std::optional<QVariantList> lineChangeInPlace(const QString& quantity, const QStringList& fields) override;
    void keepLineChange(const QStringList& fields, const QVariantList& values) override;
    tl::db::Connection& connection() const override;

protected:
    tl::docengine::DocumentModel& model_;

private:
    // How many of the base unit the line's quantity counts in one of its own.
    tl::db::DecimalDigits unitRatio() const;
    tl::db::DecimalDigits lineQuantity(const QString& matrixQuantity) const;

    QString quantityField_;
};

// The owner of the dialog opened from `opener`; null when the opener is not the kind's.
std::unique_ptr<MatrixOwner> matrix_owner(const SizeColourKind& kind, QWidget* opener);

}  // namespace tl::sizecolour
