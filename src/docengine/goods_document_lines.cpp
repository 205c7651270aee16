// Line entry in a goods document window: keys and the mouse in the line grid, Enter by
// the kind's Enter table, the pop-up lists under the current cell, adding and deleting
// lines, recalculation and the invoice type.
#include "docengine/document_field_panel.h"
#include "docengine/document_kind.h"
#include "docengine/goods_document_window.h"
#include "docengine/goods_popups.h"
#include "docengine/line_dataset.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/error_box.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/dm.h"
#include "shell/rights.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace tl::docengine {

namespace {

using tl::shell::DM;

bool is_enter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

const QString kFormulaError = QStringLiteral("定义公式错误，请重新定义公式或删除公式！");
const QString kNotSizeColour = QStringLiteral("当前货品不是颜色尺码货品，请直接录入数量。");
const QString kSizeColourHint = QStringLiteral("颜色尺码货品：双击数量或按任意键录入颜色尺码");

}  // namespace

void GoodsDocumentWindow::buildPopups() {
    PopupLook goodsLook = goods_popup_look(kind_.goodsPopupBrand);
    for (const PopupColumn& c : kind_.lookupOption.columns) goodsLook.columns.append({c.field, c.title, c.width});
    goodsPopup_ = new GoodsPopup(goodsLook, *DM->adoq_zl_hp_tishi, this);
    stockPopup_ = new GoodsPopup(stock_popup_look(), *DM->adoq_sl_tishi, this);
    pricePopup_ = new GoodsPopup(price_popup_look(), *DM->adoq_dj_tishi, this);
    batchPopup_ = new GoodsPopup(batch_popup_look(), *DM->adoq_zl_ph_tishi, this);
    goodsPopup_->onPick = [this] { Action_zl_hp_fillExecute(); };
    goodsPopup_->onEscape = [this] {
        grid_->setFocus();
        selectColumn("jy_h_jldw");
    };
    batchPopup_->onPick = [this] { Action_zl_ph_fillExecute(); };
    batchPopup_->onEscape = [this] {
        grid_->setFocus();
        selectColumn(afterBatchColumn());
    };
    // On a row the cell's editor is open by now; the goods pop-up then takes the focus from it.
    connect(grid_, &tl::ui::DataGrid::doubleClickedAnywhere, this,
            [this] { tl::ui::run_guarded([this] { Action_zl_hp_tishiExecute(); }); });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { tl::ui::run_guarded([this] { hintSizeColour(); }); });
    // Keys typed into a cell's editor reach the editor, not the grid: the application's
    // filter sees them first, before the editor's delegate closes it on Enter.
    qApp->installEventFilter(this);
}

bool GoodsDocumentWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool inGrid = watched == grid_ ||
                        (watched->isWidgetType() && grid_->viewport()->isAncestorOf(static_cast<QWidget*>(watched)));
    if (!inGrid) return ToolWindow::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress && watched == grid_->viewport()) {
        QTimer::singleShot(0, this, [this] { tl::ui::run_guarded([this] { gridMousePress(); }); });
    } else if (event->type() == QEvent::KeyPress && watched != grid_->viewport()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == grid_ && startsNewLine(key)) return true;
        return gridKeyDown(key) || gridKeyPress(key, watched != grid_);
    }
    return ToolWindow::eventFilter(watched, event);
}

QString GoodsDocumentWindow::lineText(const QString& field) const {
    const tl::db::Dataset& lines = model_->lines();
    if (!lines.isOpen() || lines.isEmpty()) return {};
    return lines.field(field).asString().trimmed();
}

// The open cell editor; an editor closed before may still wait to be freed.
QLineEdit* GoodsDocumentWindow::cellEditor() const {
    for (QLineEdit* editor : grid_->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible()) return editor;
    return nullptr;
}

QString GoodsDocumentWindow::editorText() const {
    if (QLineEdit* editor = cellEditor()) return editor->text();
    return lineText(kind_.columns.value(0).field);
}

void GoodsDocumentWindow::selectColumn(const QString& field) {
    const int column = columnOf(field);
    if (column >= 0) grid_->setCurrentColumn(column);
}

// The next shown column after `field` among those Enter does something in. The ratio is
// one only where the line's unit takes a typed ratio: the unit table's would replace what
// was typed there, and a quantity typed after Enter at the unit was lost in it.
void GoodsDocumentWindow::selectNextVisible(const QString& field) {
    bool after = false;
    for (const LineColumn& c : kind_.columns) {
        if (after && c.enter != EnterAction::Nothing && (c.field != QLatin1String("jy_h_bv") || ratioTyped())) {
            const int column = columnOf(c.field);
            if (column >= 0 && grid_->column(column).visible) {
                grid_->setCurrentColumn(column);
                return;
            }
        }
        after = after || c.field.compare(field, Qt::CaseInsensitive) == 0;
    }
}

bool GoodsDocumentWindow::ratioTyped() const {
    return model_->unitRule(lineText(kind_.columns.value(0).field), lineText(QStringLiteral("jy_h_jldw"))).relation ==
           UnitRelation::Floating;
}

LinePopup GoodsDocumentWindow::popupOf(const QString& field) const {
    const LineColumn* column = kind_.column(field);
    return column ? column->popup : LinePopup::None;
}

QString GoodsDocumentWindow::afterBatchColumn() const {
    for (qsizetype i = 0; i + 1 < kind_.columns.size(); ++i)
        if (kind_.columns[i].popup == LinePopup::Batch) return kind_.columns[i + 1].field;
    return {};
}

QString GoodsDocumentWindow::currentField() const {
    const int column = grid_->currentColumn();
    return column >= 0 && column < grid_->columnCount() ? grid_->column(column).fieldName : QString();
}

// Arrow down in the goods column opens the goods pop-up; in the unit column it leaves the
// line, the unit typed there taken with its ratio, for the goods column of the next line,
// started where there is none. True when the key was taken.
bool GoodsDocumentWindow::gridKeyDown(QKeyEvent* event) {
    if (event->key() != Qt::Key_Down) return false;
    const QString field = currentField();
    const QString codeField = kind_.columns.value(0).field;
    if (field == codeField) {
        Action_zl_hp_tishiExecute();
        return true;
    }
    if (field != QLatin1String("jy_h_jldw") || event->modifiers() != Qt::NoModifier) return false;
    goodsPopup_->hide();
    const QString held = lineText(field);
    if (!grid_->commitOpenCell()) return true;
    if (lineText(field) != held) takeUnitRatio();
    const int next = grid_->currentIndex().row() + 1;
    if (next < grid_->model()->rowCount()) grid_->setCurrentIndex(grid_->model()->index(next, columnOf(codeField)));
    else if (grid_->takesKeys()) actions()->run(QStringLiteral("Action_rowadd"));
    return true;
}

// A key typed into the empty grid of an open document starts its first line, as Enter past
// the header does: an operator who clicks into the grid may type a code at once. So does a
// key typed after a click below the last line, where the next one would be, rather than
// going into the cell the click closed. True when the key is done with: Enter, or any key
// when no line was started (a closed period refuses it); a character goes on to open the new
// line's code cell.
bool GoodsDocumentWindow::startsNewLine(const QKeyEvent* event) {
    if (doc_bit_en == 1 || !grid_->keyStartsRow(*event)) return false;
    const int lines = model_->lines().recordCount();
    actions()->run(QStringLiteral("Action_rowadd"));
    return is_enter(event->key()) || model_->lines().recordCount() == lines;
}

// Every key typed in the grid or a cell's editor: the goods flags, the batch pop-up, the
// size-colour dialog, then Enter by the kind's Enter table. True when the key is taken.
bool GoodsDocumentWindow::gridKeyPress(QKeyEvent* event, bool editing) {
    const QString field = currentField();
    const QString codeField = kind_.columns.value(0).field;
    if (field != codeField) goodsPopup_->hide();
    readGoodsFlags();
    const LinePopup popup = popupOf(field);
    // Enter in a typed batch number moves on, and the list beside it goes
    if (line_is_batch && popup == LinePopup::Batch && !(batchesTyped() && is_enter(event->key()))) showBatches();
    else batchPopup_->hide();
    // A typed character opens the matrix, which writes the quantity: the key is not typed
    // into the cell as well (its editor would take it and open the matrix again). A letter
    // held with Alt is a command's that no shortcut took, not typing.
    if (line_is_size_colour && popup == LinePopup::Stock && !kind_.dialogs.sizeColour.isEmpty() &&
        !event->text().isEmpty() && !(event->modifiers() & Qt::AltModifier)) {
        openSizeColour();
        if (!is_enter(event->key())) return true;
    }
    if (!is_enter(event->key())) return false;
    if (editing && field != codeField) {
        // The typed text goes into the line before Enter acts on it: left to the editor's
        // delegate, it would arrive only after the recalculation had written the line. A text
        // the cell cannot take was refused, and its editor stays on it to be mended.
        const bool unit = field == QLatin1String("jy_h_jldw");
        const QString held = unit ? lineText(field) : QString();
        if (!grid_->commitOpenCell()) return true;
        // A unit chosen takes its ratio, as one clicked does; Enter over the unit the line had
        // keeps the ratio typed for it (a floating one).
        const bool chosen = unit && lineText(field) != held;
        tl::ui::run_guarded([this, &field, chosen] {
            if (chosen) takeUnitRatio();
            enterInColumn(field, {});
        });
        return true;
    }
    if (!editing && field == codeField && lineFilled()) {
        // Enter walking over the code of a line filled from it moves on to the unit, as the
        // fill did: looked up again, the goods would fill the line anew and drop the
        // quantity and price typed or taken over into it.
        selectColumn(QStringLiteral("jy_h_jldw"));
        return true;
    }
    const QString typed = editorText();
    if (QLineEdit* editor = cellEditor(); editing && editor) emit grid_->itemDelegate()->closeEditor(editor);
    enterInColumn(field, typed);
    return true;
}

bool GoodsDocumentWindow::lineFilled() const {
    return model_->lines().fieldIndex(QStringLiteral("h_name")) >= 0 && !lineText(QStringLiteral("h_name")).isEmpty();
}

// The ratio shown is the unit's, so that a floating ratio is never left at the unit the line
// had before.
void GoodsDocumentWindow::takeUnitRatio() {
    tl::db::Dataset& lines = model_->lines();
    LineFields line = read_line(lines);
    model_->takeUnit(line, line.digits("jy_h_bv"));
    write_line(lines, line);
}

void GoodsDocumentWindow::enterInColumn(const QString& field, const QString& typed) {
    const LineColumn* column = kind_.column(field);
    if (!column) return;
    switch (column->enter) {
    case EnterAction::Nothing: return;
    case EnterAction::SearchCode: typedCodeSearch(typed); return;
    case EnterAction::NextVisible:
        grid_->setFocus();
        selectNextVisible(field);
        return;
    case EnterAction::RecalcNextVisible:
        grid_->setFocus();
        actions()->run(QStringLiteral("Action_mouse_click"));
        selectNextVisible(field);
        return;
    case EnterAction::SelectTarget:
        grid_->setFocus();
        selectColumn(column->enterTarget);
        return;
    case EnterAction::RecalcSelectTarget:
        actions()->run(QStringLiteral("Action_mouse_click"));
        selectColumn(column->enterTarget);
        return;
    case EnterAction::AppendLine: actions()->run(QStringLiteral("Action_rowadd")); return;
    }
}

// What the operator typed into the line (its price) is in the line the matrix saves.
void GoodsDocumentWindow::openSizeColour() {
    // The matrix saves the document's lines, and numbers the blank document: an approved
    // document's matrix is only looked at.
    if (doc_bit_en != 1) {
        if (number().isEmpty()) tl::shell::require(tl::shell::Right::Add);
        tl::shell::require(tl::shell::Right::Edit);
    }
    if (!grid_->commitOpenCell()) return;
    current_orderid = lineText("orderid");
    openByClass(kind_.dialogs.sizeColour);
}

// 颜色尺码 on the lines' menu: the matrix of the current line's size-colour goods.
void GoodsDocumentWindow::Action_ccExecute() {
    tl::db::Dataset& lines = model_->lines();
    if (!lines.isOpen() || lines.isEmpty()) return;
    readGoodsFlags();
    if (!line_is_size_colour) {
        tl::ui::show_message(kNotSizeColour, tl::ui::kTitleTip, tl::ui::Icon::Information, this);
        return;
    }
    selectColumn(quantityColumn());
    openSizeColour();
}

// The quantity of a size-colour line is entered in its matrix: the status panel says how,
// as the cell is reached.
void GoodsDocumentWindow::hintSizeColour() {
    if (kind_.dialogs.sizeColour.isEmpty() || popupOf(currentField()) != LinePopup::Stock) return;
    readGoodsFlags();
    if (line_is_size_colour) setStatusText(kSizeColourHint);
}

QString GoodsDocumentWindow::quantityColumn() const {
    for (const LineColumn& c : kind_.columns)
        if (c.popup == LinePopup::Stock) return c.field;
    return {};
}

void GoodsDocumentWindow::readGoodsFlags() {
    const GoodsFlags flags = model_->goodsFlags(lineText(kind_.columns.value(0).field));
    // a kind without the matrix or the batch pop-up takes every item as a plain one
    line_is_size_colour = flags.sizeColour && !kind_.sizeColourTable.isEmpty();
    line_is_batch = flags.batch && kind_.batchPopup;
}

void GoodsDocumentWindow::gridMousePress() {
    tl::db::Dataset& lines = model_->lines();
    if (!lines.isOpen() || lines.isEmpty()) return;
    if (lines.state() == tl::db::Dataset::State::Browse) lines.edit();
    if (currentField() == QLatin1String("jy_h_jldw")) takeUnitRatio();
    actions()->run(QStringLiteral("Action_mouse_click"));
    Action_tishi_visExecute();
}

// A recalculation refused (a price beyond its column, a formula that fails) is said once for
// the line as it stands: clicks and Enter on it say nothing more until a value of it changes.
void GoodsDocumentWindow::Action_mouse_clickExecute() {
    tl::db::Dataset& lines = model_->lines();
    if (!lines.isOpen() || lines.isEmpty()) return;
    QVariantList line = lines.rowValues(lines.recNo());
    line.prepend(lines.recNo());
    const bool saidBefore = line == refusedLine_;
    refusedLine_ = line;
    try {
        // a figure its column cannot hold is refused naming the cell typed, the current one
        if (model_->recalculateCurrentLine(kind_.column(currentField()) ? currentField() : QString()))
            return refusedLine_.clear();
    } catch (const tl::db::DbError&) {
        if (saidBefore) throw tl::ui::AbortAction{};
        throw;
    }
    if (!saidBefore) tl::ui::show_message(kFormulaError, tl::ui::kTitleTip, tl::ui::Icon::Information, this);
}

void GoodsDocumentWindow::Action_tishi_visExecute() {
    const QString field = currentField();
    const LinePopup popup = popupOf(field);
    goodsPopup_->setVisible(goodsPopup_->isVisible() && field == kind_.columns.value(0).field);
    stockPopup_->setVisible(stockPopup_->isVisible() && popup == LinePopup::Stock);
    pricePopup_->setVisible(pricePopup_->isVisible() && popup == LinePopup::Prices);
    batchPopup_->setVisible(batchPopup_->isVisible() && popup == LinePopup::Batch);
}

void GoodsDocumentWindow::hidePopups() {
    for (GoodsPopup* p : {goodsPopup_, stockPopup_, pricePopup_, batchPopup_}) p->hide();
}

// Under the current cell; the goods list from the grid's left edge, the others from the cell's.
void GoodsDocumentWindow::placePopup(GoodsPopup* popup, bool atGridLeft, bool focus) {
    const QModelIndex cell = grid_->currentIndex();
    const QRect rect = grid_->visualRect(cell);
    QPoint at = grid_->viewport()->mapTo(this, rect.bottomLeft());
    if (atGridLeft) at.setX(grid_->mapTo(this, QPoint(10, 0)).x());
    popup->popUp(at, focus);
}

void GoodsDocumentWindow::Action_zl_hp_tishiExecute() {
    const QString field = currentField();
    const QString codeField = kind_.columns.value(0).field;
    // Where the lines take no keys (approved, or a role that may not save) no goods are put in.
    if (field == codeField && !grid_->takesKeys()) return;
    tl::db::Dataset& lines = model_->lines();
    if (lines.isOpen() && !lines.isEmpty() && lines.state() == tl::db::Dataset::State::Browse) lines.edit();
    if (field == codeField) {
        placePopup(goodsPopup_, true, true);
        openGoodsSearch(editorText().remove('\''));
    } else {
        goodsPopup_->hide();
    }
    readGoodsFlags();
    const LinePopup popup = popupOf(field);
    if (line_is_batch && popup == LinePopup::Batch) showBatches();
    if (line_is_size_colour) {
        if (popup == LinePopup::Stock && !kind_.dialogs.sizeColour.isEmpty()) openSizeColour();
        return;
    }
    // The stock and the last prices show under their column only when they hold a row: an
    // empty list tells the operator nothing and hides the cells below it.
    const auto showFilled = [this](GoodsPopup* shown, bool wanted, void (GoodsDocumentWindow::*fill)()) {
        if (wanted) (this->*fill)();
        if (wanted && !shown->rows().isEmpty()) placePopup(shown, false, false);
        else shown->hide();
    };
    showFilled(stockPopup_, popup == LinePopup::Stock, &GoodsDocumentWindow::Action_zl_sl_tishiExecute);
    showFilled(pricePopup_, popup == LinePopup::Prices, &GoodsDocumentWindow::Action_zl_dj_tishiExecute);
}

// Without goods (or a partner) the lists are emptied: they never show another item's rows.
void GoodsDocumentWindow::Action_zl_sl_tishiExecute() {
    const QString code = lineText(kind_.columns.value(0).field);
    DM->adoq_sl_tishi->close();
    if (code.isEmpty()) return;
    DM->adoq_sl_tishi->open("select ck_name,hk_name,kc_sl from vjxc_kucun_zhu where h_code=?", {code});
}

void GoodsDocumentWindow::Action_zl_dj_tishiExecute() {
    const QString code = lineText(kind_.columns.value(0).field);
    const HeaderField* partner = kind_.listField(ListSource::Partners);
    DM->adoq_dj_tishi->close();
    if (code.isEmpty() || !partner) return;
    DM->adoq_dj_tishi->open("select J.name jy_h_jlname,M.jy_h_dj,M.zk_bl from " + kind_.linesTable + " M," +
                                kind_.headerTable + " ZH,zl_h_jldw J," + kind_.partner.table +
                                " K,zl_hp H where M.dh=ZH.dh and M.hid=H.autoid and ZH." + partner->key +
                                "=K.autoid and M.jy_hjid=J.autoid and H.h_code=? and K.caption=? "
                                "order by ZH.rq desc limit 6",
                            {code, headerText(ListSource::Partners)});
}

bool GoodsDocumentWindow::batchesTyped() const { return kind_.receivesBatches && model_->lineSet() == 0; }

// The batch pop-up under the batch cell: beside a number being typed, or to pick from.
void GoodsDocumentWindow::showBatches() {
    placePopup(batchPopup_, false, !batchesTyped());
    Action_zl_ph_tishiExecute();
}

void GoodsDocumentWindow::Action_zl_ph_tishiExecute() {
    const QString code = lineText(kind_.columns.value(0).field);
    if (code.isEmpty()) return;
    const QString inStock = kind_.batchesInStockOnly ? " and kc_sl>0 order by h_code,h_pihao" : "";
    DM->adoq_zl_ph_tishi->open("select * from vjxc_zl_ph where h_code=? and ck_name=? and hk_name=?" + inStock,
                               {code, lineText("ck_name"), lineText("hk_name")});
}

bool GoodsDocumentWindow::closedPeriodRefused() {
    if (!kind_.closedPeriod.onRowChange || !model_->inClosedPeriod()) return false;
    tl::ui::show_message(kClosedPeriodText, tl::ui::kTitleTipInfo, tl::ui::Icon::Information, this);
    return true;
}

void GoodsDocumentWindow::Action_rowaddExecute() {
    if (closedPeriodRefused()) return;
    tl::db::Dataset& lines = model_->lines();
    lines.append();
    LineFields line;
    model_->startLine(line);
    write_line(lines, line);
    noteStartedRow(*grid_);
    grid_->setFocus();
    selectColumn(kind_.columns.value(0).field);
}

void GoodsDocumentWindow::Action_rowdelExecute() {
    if (closedPeriodRefused()) return;
    if (model_->lines().isEmpty()) return;
    model_->deleteCurrentLine();
}

void GoodsDocumentWindow::combox_tidChange() {
    const std::optional<QString> rate = model_->chooseTaxType(headerText(ListSource::TaxTypes));
    if (!rate) {
        setStatusText(QStringLiteral("本发票类型不存在，请重新选择"));
        return;
    }
    current_tax_rate = *rate;
    const bool shown = rate->toDouble() != 0;
    for (const QString& field : kind_.rateColumns.fields) {
        const int i = columnOf(field);
        if (i < 0) continue;
        tl::ui::GridColumn column = grid_->column(i);
        column.visible = shown;
        grid_->setColumn(i, column);
    }
}

}  // namespace tl::docengine
