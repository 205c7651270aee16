#pragma once
// An account set with admin signed in, a supplier, a department, an employee of admin's
// outlet, a warehouse, two goods items, and the purchase receipt's model over a lines
// dataset of its own; with helpers that fill and save a receipt as the window would.
#include "docengine/document_model.h"
#include "platform/db/dataset.h"
#include "support/signed_in.h"

#include <memory>

namespace tl::test {

class ReceiptTest : public SignedInTest {
protected:
    void SetUp() override;
    void TearDown() override;

    QVariant scalar(const QString& sql, const QVariantList& params = {});
    void exec(const QString& sql, const QVariantList& params = {});

    // The header a saved receipt needs: the supplier, warehouse and invoice type.
    void fillHeader();
    // Appends a line of `code` picked as the window picks it, with quantity and price typed
    // and the line recalculated.
    void addLine(const QString& code, double qty, double price);
    QString lineText(int row, const QString& field);

    std::unique_ptr<tl::db::Dataset> lines;
    std::unique_ptr<tl::docengine::DocumentModel> model;
    static constexpr const char* kSupplier = "G01-供应商甲";
    static constexpr const char* kWarehouse = "一号仓";
    static constexpr const char* kEmployee = "张三";
};

}  // namespace tl::test
