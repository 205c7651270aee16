#pragma once
// The editor the BOM and the production task share: a product typed by its code above,
// the lines of component or material goods in the grid DBGridEh1, the status panel
// panel_err under it, and 增加, 删除, 保存, 增加行, 删除行, 退出. A save checks the
// product, the kind's header and every line before anything is written, then numbers a
// new document and writes every line in one transaction, so a refused save leaves
// neither a number nor part of its lines behind.
#include "platform/ui/tool_window.h"

#include <QVariantMap>

class QLabel;
class QLineEdit;

namespace tl::db {
class Connection;
class Dataset;
}  // namespace tl::db
namespace tl::docengine {
class GoodsPopup;
}
namespace tl::ui {
class DataGrid;
class FilterPanel;
}  // namespace tl::ui

namespace tl::planning {

struct PlanEditorLook {
    QString instanceName;    // "frm_zl_bom_mx"
    QString caption;         // "BOM编辑"
    QString key;             // "zl_bom": procedures <key>_zhu_dh
    QString prefix;          // "BM"
    QString codeControl;     // the product code box, "DBEdit_h_code"
    QString unitLabel;       // "计量单位："
    QString linesQuery;      // the lines dataset of DM_SHENGCHAN
    QString linesSql;        // the lines of the document numbered by its one parameter
    QString layoutFile;      // "zl_bom.ini"
    QStringList quantities;  // the line's quantity fields, "h_sl"
    QStringList lineTexts;   // the line's text fields after them, "memo"
    bool askBeforeLineDelete = false;
};

class PlanEditor : public tl::ui::ToolWindow {
    Q_OBJECT
public:
    // Shows the document numbered `dh`, or a new one for an empty number, in place of the one
    // shown; when that fails part way the editor closes (tl::ui::show_whole_or_close).
    void showDocument(const QString& dh);
    // Sets the product by its code (name, model and unit follow); false when no goods
    // item has that code.
    bool setProduct(const QString& code);
    // Appends a line of the goods item `code` with these quantities (field → value).
    void addLine(const QString& code, const QVariantMap& quantities);
    QString number() const;
    QString statusText() const;

    void Action_saveExecute();
    void Action_delExecute();
    void Action_rowaddExecute();
    void Action_rowdelExecute();

protected:
    PlanEditor(QWidget* owner, const PlanEditorLook& look);

    // Reads the document numbered `dh` (a new one for an empty number) into the editor: as it
    // is made, where a failure ends the opening.
    void readDocument(const QString& dh);
    // The header panel: the product boxes are in; a kind adds its own.
    tl::ui::FilterPanel* header() const { return header_; }
    // What the kind does with its own header when a document shows ("" for a new one).
    virtual void showHeader(const QString& dh) = 0;
    // Refuses (refuse()) what the kind's header lacks, before anything is written.
    virtual void checkHeader() = 0;
    // The number's extra arguments and each line's save, inside the save's transaction.
    virtual void saveLine(tl::db::Connection& c, const QString& dh, qint64 productId, int row) = 0;
    virtual void deleteDocument(const QString& dh, qint64 productId) = 0;
    virtual void deleteLine(const QString& dh, qint64 hid) = 0;
    // After the document left: the list refreshes.
    virtual void documentDeleted() {}
    // After a look-up filled the product: the kind starts its quantity and moves the cursor on.
    virtual void productFilled() = 0;

    // Enter in the header's last field: into the lines' code column, starting the first
    // line of a document that has none, so that a code can be typed at once.
    void enterLines();
    // Says `text` in the status panel and ends the action.
    [[noreturn]] void refuse(const QString& text);
    void say(const QString& text);
    tl::db::Dataset& lines() const { return lines_; }
    tl::ui::DataGrid* linesGrid() const { return grid_; }
    QLineEdit* productCode() const { return code_; }
    // The product's autoid, 0 when the code names none.
    qint64 productId() const;
    // The typed value of line `row`'s field as a number ("0" when empty).
    QString lineText(int row, const QString& field) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class LookupTarget { Product, Line };
    // Opens the pop-up's query on the goods found for `typed`, for the product or a line.
    void findGoods(LookupTarget target, const QString& typed);
    // Shows the pop-up at the product box or under the current line, the focus in it.
    void showPopup();
    // The goods documents' look-up of a typed text: one enabled item found fills, several
    // open the pop-up, none is refused.
    void lookUp(LookupTarget target, const QString& typed);
    void fillFromPopup();
    void fillProduct(const QString& code);
    // The current line takes the item with the first quantity 1, the others 0.
    void fillTypedLine(const QString& code);
    void fillLine(qint64 hid);

    PlanEditorLook look_;
    tl::db::Dataset& lines_;
    tl::ui::FilterPanel* header_;
    QLineEdit* code_;
    QLineEdit* name_;
    QLineEdit* model_;
    QLineEdit* unit_;
    QLineEdit* number_;
    tl::ui::DataGrid* grid_;
    QLabel* status_;
    tl::docengine::GoodsPopup* popup_;
    LookupTarget target_ = LookupTarget::Line;
    QString pickedProduct_;  // the code the look-up last filled the product with
};

// The autoid of the goods item whose code is `code`, 0 when none.
qint64 goods_by_code(const QString& code);

}  // namespace tl::planning
