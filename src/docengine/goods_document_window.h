#pragma once
// The one window of every goods document kind (purchase receipt, sales delivery, stock
// transfer, ...), configured by the kind's descriptor: the tool bar of the document's
// commands, the header fields, the line grid DBGridEh1 with its footer, the fields below
// it, the red status panel Panel_err and the four pop-up lists of line entry. The
// document itself (its lines, checks, save, approval) is the document model's; the
// window lays it out, takes the operator's entry and reports.
//
// Its parts live in files of their own: goods_document_window.cpp (building, show,
// rights, the dialogs it opens), goods_document_toolbar.cpp (actions and menus),
// goods_document_lines.cpp and goods_document_picks.cpp (line entry),
// goods_document_actions.cpp (save, approval, reverse, delete) and
// goods_document_print.cpp (print, export, column widths).
#include "docengine/document_model.h"
#include "docengine/step_walk.h"
#include "platform/ui/tool_window.h"

#include <memory>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;

namespace tl::report {
class Report;
}
namespace tl::ui {
class DataGrid;
}

namespace tl::docengine {

class DocumentFieldPanel;
class GoodsPopup;

class GoodsDocumentWindow : public tl::ui::ToolWindow, private StepWalker {
    Q_OBJECT
public:
    ~GoodsDocumentWindow() override;

    const DocumentKind& kind() const { return kind_; }
    DocumentModel& model() const { return *model_; }
    tl::ui::DataGrid* grid() const { return grid_; }
    tl::report::Report* report() const { return report_; }
    DocumentFieldPanel* headerPanel() const { return header_; }
    DocumentFieldPanel* bottomPanel() const { return bottom_; }
    // The text of Panel_err.
    QString statusText() const;
    void setStatusText(const QString& text);
    // A refusal in Panel_err: it goes as soon as the operator changes a header field,
    // which may be what mends it.
    void showRefusal(const QString& text);
    // The number shown (edit_dh), and the text of the header field over `list` (the
    // partner; empty when the kind has none).
    QString number() const;
    QString headerText(ListSource list) const;
    // The document date's field shows `time`: the action time of an approval, a reverse
    // approval or a cash settlement.
    void showDocumentDate(const QDateTime& time);

    // --- window fields other windows read and write
    int doc_bit_en = 0;              // 1 while the document shown is approved
    QString current_orderid;         // the line being saved or whose size-colour matrix is edited
    bool line_saved = false;         // result of the last single-line save
    QString current_tax_rate = "0";  // rate of the chosen invoice type, given to new lines
    bool stock_short = false;        // an approval found a line short of stock (issuing kinds)

    // --- show and refresh
    // Show and refresh: the document of edit_dh or Edit_old_dh (lines, header, formulas),
    // layout and footers, header controls, rights, print template. A show that fails closes
    // the window (whole_show.h).
    Q_INVOKABLE void Action_showExecute();
    // Refresh asked by the operator: asks before discarding unsaved edits.
    void refreshAsked();
    Q_INVOKABLE void Action_show_setExecute();
    Q_INVOKABLE void Action_show_zhuExecute();
    // The header as the server stored it, approver and approval time among it (the cash
    // dialog runs it after settling; save, approval and reverse show it themselves).
    void showStoredHeader();
    // Rights and the approved state on the buttons (the cash dialog runs it too).
    Q_INVOKABLE void Action_show_qxExecute();

    // --- commands of the tool bar and menus
    void Action_addExecute();      // 增加[&A]
    void Action_selectExecute();   // 查询[&S]: the kind's list window
    void Action_closeExecute();    // 退出[&C]
    void Action_col_setExecute();  // 列设置
    void tb_gsClick();             // 公式
    void tb_xlhClick();            // S/N码
    void Action_lk_hpExecute();    // 查看货品: the goods browser
    void Action_lk_kcExecute();    // 查看库存
    void Action_lk_dhExecute();    // 选择订单: the source picker
    void Action_xkExecute();       // 现款[&K]

    // --- member card (kinds with a card reader)
    void readMemberCard();  // 读卡: the kind's reader, which calls setMemberCard for a card found
    // The customer of a card read into combox_kid (no change handler runs), the number
    // read into lb_h_code; combox_kid stays locked until the window closes.
    void setMemberCard(const QString& card, const QString& partner);

    // --- line entry
    void Action_zl_hp_tishiExecute();  // goods pop-up (double click in the grid)
    void Action_ccExecute();           // 颜色尺码: the current line's size-colour matrix
    void Action_zl_hp_fillExecute();   // the goods pop-up's row onto the line
    // The goods browser's single and multiple pick.
    void Action_zl_hp_fill_xuanzeExecute();
    void Action_zl_hp_fill_xuanze_duoExecute();
    void Action_zl_sl_tishiExecute();  // stock pop-up
    void Action_zl_dj_tishiExecute();  // last prices pop-up
    void Action_zl_ph_tishiExecute();  // batch pop-up
    void Action_zl_ph_fillExecute();   // the batch onto the line
    void Action_tishi_visExecute();    // hides the pop-ups that do not belong to the column
    void Action_rowaddExecute();       // 增加行
    void Action_rowdelExecute();       // 删除行
    // Recalculates the current line (also run by the size-colour dialog).
    Q_INVOKABLE void Action_mouse_clickExecute();
    // The invoice type chosen by the operator (and shown, where the kind says so): its rate,
    // which new lines take, and the rate columns it shows or hides.
    void combox_tidChange();

    // --- save, approval, reverse approval, delete
    void Action_saveExecute();                 // 保存[&B]
    Q_INVOKABLE void Action_save_mxExecute();  // the current line only; sets line_saved
    // Before the size-colour 确定 stores the current line in place of Action_save_mx: what
    // that command does first (the open cell to its row, the header's texts to the model);
    // false when the command would not run (its right, the window's state).
    bool readyToSaveLine();
    // The current line was stored in place of Action_save_mx: shown as that command shows
    // its save.
    void showLineSaved();
    void Action_enExecute();   // 审核[&O]
    void tb_bit_shfClick();    // 反审核, guarded form
    void Action_shfExecute();  // reverse approval, plain form
    void Action_delExecute();  // 删除[&D]
    // The lines an approval found short of stock into Panel_err, one entry each (emptied
    // when there are none), and `step`'s message when there are.
    void showShortages(const QStringList& shortages, const Step& step);

    // --- printing and export
    void Action_printExecute();   // 打印
    void Action_prieveExecute();  // 预览
    void Action_shejiExecute();   // 设计
    void N10Click();              // 模板: the print-template chooser
    void Action_excelExecute();   // 导出[&E]
    void N16Click();              // 保存列宽

    // The grid column showing `field`; -1 when the grid has none.
    int columnOf(const QString& field) const;
    // The drop-down of the line column `field`, when the kind shows it.
    void setPicklist(const QString& field, const QStringList& items);

protected:
    // `lines` is the kind's lines dataset of its data module, `printHeader` the header
    // dataset its templates print from, `secondLines` the lines of its second set, for a
    // kind that has one.
    GoodsDocumentWindow(QWidget* owner, const DocumentKind& kind, tl::db::Dataset& lines, tl::db::Dataset& printHeader,
                        tl::db::Dataset* secondLines = nullptr);

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void pushHeader();  // the header controls' texts into the model

private:
    // goods_document_window.cpp
    void buildBody();
    // A kind with a second set of lines: the pages PageControl1 over the grid, each page
    // showing its set in the grid.
    void buildPages();
    void showLineSet(int set);
    void showPicklists();
    void offerLineOwnLists();
    void watchLineChanges();
    void showDocument();  // Action_showExecute's reads, which the first show runs itself
    void showModelState();
    void showHeaderValues();  // the model's header into the controls
    void gateCommands();      // each command's right, on every way to it
    // An approved document's lines take nothing from a picker: says so and answers true.
    bool approvedLinesRefused();
    // The panel showing `f`.
    DocumentFieldPanel* panelOf(const HeaderField& f) const;
    // The operator changed `changed`: its change rule runs.
    void headerChanged(const HeaderField& changed);
    void partnerChanged(const QString& partner);
    void departmentChanged(const QString& department);
    bool discardEditsAsked();
    QString sourceNumber() const;
    void openByClass(const QString& windowClass);
    // goods_document_toolbar.cpp
    void buildActions();
    void buildMenus();
    // goods_document_lines.cpp
    void buildPopups();
    // `editing`: the key reached a cell's editor.
    bool gridKeyPress(QKeyEvent* event, bool editing);
    bool startsNewLine(const QKeyEvent* event);
    bool gridKeyDown(QKeyEvent* event);
    void gridMousePress();
    // `typed`: the goods column's text when Enter was pressed.
    void enterInColumn(const QString& field, const QString& typed);
    QString currentField() const;
    // The pop-up of the column `field`; None for a column the kind lacks.
    LinePopup popupOf(const QString& field) const;
    // The column after the batch column, where a batch pick moves on to.
    QString afterBatchColumn() const;
    // The lines shown take the batch number typed (DocumentKind::receivesBatches).
    bool batchesTyped() const;
    void showBatches();
    void selectColumn(const QString& field);
    void selectNextVisible(const QString& field);
    // Whether the current line's unit takes a ratio typed on the line (a floating one).
    bool ratioTyped() const;
    // Whether the current line holds the goods its code was looked up for.
    bool lineFilled() const;
    void readGoodsFlags();
    void openSizeColour();
    void hintSizeColour();
    QString quantityColumn() const;
    QString lineText(const QString& field) const;
    void placePopup(GoodsPopup* popup, bool atGridLeft, bool focus);
    void hidePopups();
    bool pickPreconditionsMet();
    bool closedPeriodRefused();
    QLineEdit* cellEditor() const;
    QString editorText() const;
    // goods_document_picks.cpp
    void typedCodeSearch(const QString& typed);
    void openGoodsSearch(const QString& text);
    bool lookupOptionTicked() const;
    void takeUnitRatio();
    // The look-up option's proposals for the line from the row picked.
    void proposeFromRow(LineFields& line, const tl::db::Dataset& row) const;
    void pickOntoLine(const PickedGoods& goods);
    PickedGoods goodsOfRow(const tl::db::Dataset& rows, const QString& priceField) const;
    // goods_document_actions.cpp
    bool reportSave(const SaveResult& result);
    bool runSteps(const QVector<Step>& steps, const std::function<CallResult()>& call);
    // The walker of runSteps(): the window's save, boxes and panel.
    bool save() override;
    bool ask(const QString& question, const Step& step) override;
    void refuse(const Notice& notice) override;
    void stockChecked(const QStringList& shortages, const Step& step) override;
    CallResult callApproval(bool approve);
    // goods_document_print.cpp
    void buildReport();
    void loadTemplate();
    void preparePrintData();

    const DocumentKind& kind_;
    std::unique_ptr<DocumentModel> model_;
    tl::db::Dataset& printHeader_;
    DocumentFieldPanel* header_ = nullptr;
    DocumentFieldPanel* bottom_ = nullptr;
    tl::ui::DataGrid* grid_ = nullptr;
    QLabel* status_ = nullptr;
    bool refusalShown_ = false;  // Panel_err holds a refusal, not a result
    GoodsPopup* goodsPopup_ = nullptr;
    GoodsPopup* stockPopup_ = nullptr;
    GoodsPopup* pricePopup_ = nullptr;
    GoodsPopup* batchPopup_ = nullptr;
    QMenu* gridMenu_ = nullptr;
    QMenu* printMenu_ = nullptr;
    tl::report::Report* report_ = nullptr;
    // The goods flags of the current line's item.
    bool line_is_size_colour = false;
    bool line_is_batch = false;
    // The current line (its row, then its values) as it stood when its recalculation was
    // last refused; empty while none is.
    QVariantList refusedLine_;
};

}  // namespace tl::docengine
