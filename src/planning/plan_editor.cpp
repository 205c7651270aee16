/*
 * Edits a document made of one product and a list of goods lines, with tables, captions and
 * quantity fields taken from a PlanEditorLook and the storing of lines left to the derived class.
 * A typed code goes through lookUp, which fills the product or the current line at once on a
 * single hit and opens the pop-up on several. A pick there returns through fillFromPopup, and
 * target_ carries the destination between the two. The grid and the methods share lines_, a
 * dataset of the data module, so an edit in the grid is what a save reads.
 */
#include "planning/plan_editor.h"

#include "docengine/goods_popups.h"
#include "masterdata/search/goods_search.h"
#include "planning/plan_sql.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/db/named_call.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "platform/ui/status_line.h"
#include "platform/ui/whole_show.h"
#include "shell/class_pub.h"
#include "shell/data_modules.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace tl::planning {

namespace {

using tl::shell::DM;

QLineEdit* read_only_box() {
    auto* box = new QLineEdit;
    box->setReadOnly(true);
    box->setEnabled(false);
    return box;
}

const QString kNoSuchGoods = QStringLiteral("货品编码不存在，请重新录入！");
// Nine goods columns come first, numbered 0 to 8, so the first quantity is column 9. This must
// follow the goods list in line_columns.
const int kQuantityColumn = 9;

QVector<tl::ui::GridColumn> line_columns(const PlanEditorLook& look) {
    QVector<tl::ui::GridColumn> columns;
    const QList<std::pair<const char*, const char*>> goods = {
        {"h_code", "编码"}, {"h_tm", "条码"},     {"h_pym", "拼音码"}, {"h_name", "名称"}, {"h_xh", "型号"},
        {"h_kind", "类别"}, {"h_pinpai", "品牌"}, {"h_jldw", "单位"},  {"h_gys", "供应商"}};
    for (const auto& [field, title] : goods) {
        tl::ui::GridColumn c{QString::fromLatin1(field), QString::fromUtf8(title)};
        // The list is still empty when h_code is handled, so of the goods columns only that one
        // can be typed in; fillLine supplies the others.
        c.readOnly = columns.size() > 0;
        columns << c;
    }
    for (const QString& field : look.quantities) columns << tl::ui::GridColumn{field, field};
    columns << tl::ui::GridColumn{"dh", "dh", 80, false} << tl::ui::GridColumn{"hid", "hid", 60, false};
    for (const QString& field : look.lineTexts) columns << tl::ui::GridColumn{field, field, 150};
    return columns;
}

}  // namespace

qint64 goods_by_code(const QString& code) {
    return tl::shell::query_value("select autoid as zhi from zl_hp where h_code=?", {code}).toLongLong();
}

PlanEditor::PlanEditor(QWidget* owner, const PlanEditorLook& look)
    : ToolWindow(owner, look.instanceName, look.caption, {900, 560}),
      look_(look),
      lines_(tl::shell::module_dataset(QStringLiteral("DM_SHENGCHAN"), look.linesQuery)) {
    tl::ui::ActionBar* bar = actions();
    bar->addButton("tb_add", "Action_add", QStringLiteral("增加[&A]"), [this] {
        showDocument({});
        focusFirstField();
    });
    bar->addButton("tb_del", "Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    bar->addButton("tb_save", "Action_save", QStringLiteral("保存[&S]"), [this] { Action_saveExecute(); });
    bar->addButton("tb_addrow", "Action_rowadd", QStringLiteral("增加行"), [this] { Action_rowaddExecute(); });
    bar->addButton("tb_delrow", "Action_rowdel", QStringLiteral("删除行"), [this] { Action_rowdelExecute(); });
    bar->addButton("tb_close", "Action_close", QStringLiteral("退出[&C]"), [this] { close(); });

    // The cut removes the six characters of h_code, so DBEdit_h_code gives DBEdit_ and then
    // DBEdit_h_name. A codeControl with another ending would give the other boxes wrong names.
    const QString boxes = look.codeControl.chopped(6);  // "DBEdit_" or "Edit_"
    header_ = new tl::ui::FilterPanel(QString(), this, 4);
    code_ = header_->add(QStringLiteral("产品编码："), new QLineEdit, look.codeControl);
    name_ = header_->add(QStringLiteral("产品名称："), read_only_box(), boxes + "h_name");
    model_ = header_->add(QStringLiteral("产品型号："), read_only_box(), boxes + "h_xh");
    unit_ = header_->add(look.unitLabel, read_only_box(), boxes + "h_jldw");
    number_ = header_->add(QStringLiteral("单号："), read_only_box(), boxes + "dh");
    addToBody(header_);
    code_->setProperty("keepEnter", true);
    code_->installEventFilter(this);
    connect(code_, &QLineEdit::returnPressed, this,
            [this] { tl::ui::run_guarded([this] { lookUp(LookupTarget::Product, code_->text()); }); });

    grid_ = new tl::ui::DataGrid;
    grid_->setObjectName(QStringLiteral("DBGridEh1"));
    grid_->setColumns(line_columns(look));
    grid_->setTotals({9});
    grid_->setStriping(tl::ui::Striping::CellColour);
    grid_->setEnterMovesColumn(true);
    grid_->setDataset(&lines_);
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    addToBody(grid_, 1);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("panel_err"));
    status_->setStyleSheet(QStringLiteral("QLabel { color: red; background: white; font-weight: bold; }"));
    tl::ui::set_status_line(this, status_);
    addToBody(status_);
    // Enter in the code column looks the typed text up; in the last quantity (the BOM's one,
    // the task's actual after its planned) it adds a line.
    grid_->setEnterHandler([this] {
        if (lines_.recNo() < 0) return false;
        if (grid_->currentColumn() == 0) {
            lookUp(LookupTarget::Line, lines_.field("h_code").asString());
            return true;
        }
        // With one quantity field the last is column 9, with two it is column 10.
        if (grid_->currentColumn() != kQuantityColumn + look_.quantities.size() - 1) return false;
        actions()->run(QStringLiteral("Action_rowadd"));
        return true;
    });
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        tl::ui::run_guarded([this] {
            if (grid_->currentColumn() == 0 && lines_.recNo() >= 0)
                lookUp(LookupTarget::Line, lines_.field("h_code").asString());
        });
    });
    popup_ = new tl::docengine::GoodsPopup(tl::docengine::goods_popup_look(true), *DM->adoq_zl_hp_tishi, this);
    popup_->onPick = [this] { fillFromPopup(); };
    popup_->onEscape = [this] {
        if (target_ == LookupTarget::Product) return code_->setFocus();
        grid_->setFocus();
        grid_->setCurrentColumn(kQuantityColumn);
    };
}

QString PlanEditor::number() const { return number_->text(); }
QString PlanEditor::statusText() const { return status_->text(); }
void PlanEditor::say(const QString& text) { status_->setText(text); }

// Throwing ends the calling action as well, so code after a refuse() can rely on the check having
// passed.
void PlanEditor::refuse(const QString& text) {
    say(text);
    throw tl::ui::AbortAction{};
}

qint64 PlanEditor::productId() const { return goods_by_code(code_->text()); }

QString PlanEditor::lineText(int row, const QString& field) const {
    const QString text = tl::db::valueText(lines_.value(row, field)).trimmed();
    return text.isEmpty() ? QStringLiteral("0") : text;
}

void PlanEditor::showDocument(const QString& dh) {
    tl::ui::show_whole_or_close(*this, [this, &dh] { readDocument(dh); });
}

// The status is cleared first, so a message about the new state has to be set after this returns.
// The header hook comes last, when number, lines and product are already in place for it.
void PlanEditor::readDocument(const QString& dh) {
    say({});
    number_->setText(dh);
    lines_.open(look_.linesSql, {dh});
    tl::ui::apply_grid_layout(*grid_, tl::ui::layout_path(look_.layoutFile));
    const QString product = tl::shell::query_value(
        "select H.h_code as zhi from " + look_.key + "_zhu ZH join zl_hp H on H.autoid=ZH.hid where ZH.dh=?", {dh});
    // setProduct leaves the boxes alone when it finds nothing, so without this clearing a new
    // document would show the product of the one before.
    if (!setProduct(product))
        for (QLineEdit* box : {code_, name_, model_, unit_}) box->clear();
    code_->setEnabled(true);
    showHeader(dh);
}

bool PlanEditor::setProduct(const QString& code) {
    tl::db::Dataset q(DM->adoc_main);
    q.open(
        "select H.h_code,H.h_name,H.h_xh,J.name h_jldw from zl_hp H left outer join zl_h_jldw J"
        " on J.autoid=H.h_jid where H.h_code=?",
        {code});
    if (q.isEmpty()) return false;
    code_->setText(q.field("h_code").asString());
    name_->setText(q.field("h_name").asString());
    model_->setText(q.field("h_xh").asString());
    unit_->setText(q.field("h_jldw").asString());
    return true;
}

// An unknown code is dropped before the append, so no half filled line remains. The quantities go
// in while the appended line is still open, since fillLine adds the goods columns and posts it.
void PlanEditor::addLine(const QString& code, const QVariantMap& quantities) {
    const qint64 hid = goods_by_code(code);
    if (hid == 0) return;
    lines_.append();
    for (auto it = quantities.begin(); it != quantities.end(); ++it) lines_.setValue(it.key(), it.value());
    fillLine(hid);
}

// The target is noted first, because a pick or Escape arrives later without saying who asked.
// Apostrophes and outer blanks are removed, so ab'12 with a trailing blank is searched as ab12.
void PlanEditor::findGoods(LookupTarget target, const QString& typed) {
    target_ = target;
    const tl::masterdata::GoodsSearchStatement s = tl::masterdata::goods_popup_statement(
        *DM->adoc_main, QString(typed).remove(u'\'').trimmed(),
        "H.h_code,H.h_name,H.h_xh,J.name h_jldw,H.h_jia_cg_can h_danjia,H.kc_sl,K.caption K_caption,P.name h_pp");
    popup_->rows().open(s.sql, s.params);
}

void PlanEditor::showPopup() {
    const QPoint at = target_ == LookupTarget::Product
                          ? QPoint(72, 77)
                          : grid_->mapTo(this, grid_->visualRect(grid_->currentIndex()).bottomLeft() + QPoint(10, 0));
    popup_->popUp(at, true);
}

void PlanEditor::lookUp(LookupTarget target, const QString& typed) {
    findGoods(target, typed);
    tl::db::Dataset& found = popup_->rows();
    // A single hit is taken without asking. On a line the cursor then goes to column 3, h_name,
    // past h_tm and h_pym.
    if (found.recordCount() == 1) {
        const QString code = found.field("h_code").asString();
        if (target == LookupTarget::Product) return fillProduct(code);
        fillTypedLine(code);
        return grid_->setCurrentColumn(3);
    }
    if (found.isEmpty()) {
        popup_->hide();
        tl::ui::show_message(kNoSuchGoods);
        if (target == LookupTarget::Product) return code_->setFocus();
        grid_->setFocus();
        return grid_->setCurrentColumn(0);
    }
    showPopup();
}

// Down in the product's code, or in the lines' code column (its cell open or not), lists the
// goods found for the text there and takes the operator into the list, as a double click on
// the product's code does; Down in another column of the lines leaves the list. A click into
// the product's code puts back the product last picked, over what was typed since.
bool PlanEditor::eventFilter(QObject* watched, QEvent* event) {
    // Unlike lookUp, this opens the list whatever the number of hits, even for one item. It
    // returns true so that the key or click goes no further.
    const auto listGoods = [this](LookupTarget target, const QString& typed) {
        tl::ui::run_guarded([this, target, typed] {
            findGoods(target, typed);
            showPopup();
        });
        return true;
    };
    const bool down = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down;
    if (watched == code_) {
        if (event->type() == QEvent::MouseButtonPress && !pickedProduct_.isEmpty()) code_->setText(pickedProduct_);
        if (down || event->type() == QEvent::MouseButtonDblClick)
            return listGoods(LookupTarget::Product, code_->text());
        return ToolWindow::eventFilter(watched, event);
    }
    // An editor exists only while its cell is open, so it gets the filter when it appears; without
    // it Down in an open cell would not arrive here.
    if (event->type() == QEvent::ChildAdded && watched == grid_->viewport())
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);  // a cell's editor
    const bool inGrid = watched == grid_ || (watched->isWidgetType() && watched->parent() == grid_->viewport());
    // Where the lines take no keys (a role that may not save) no goods are listed for them.
    if (!down || !inGrid || !grid_->takesKeys()) return ToolWindow::eventFilter(watched, event);
    if (grid_->currentColumn() != 0 || lines_.recNo() < 0) {
        popup_->hide();
        return ToolWindow::eventFilter(watched, event);
    }
    // While a cell is open its text may not be in lines_ yet, so the editor itself is asked;
    // otherwise the cast gives null and the stored code is used.
    auto* cell = qobject_cast<QLineEdit*>(watched);
    return listGoods(LookupTarget::Line, cell ? cell->text() : lines_.field("h_code").asString());
}

// The destination comes from target_, set by findGoods. After a line pick the cursor goes straight
// to the first quantity, whereas a direct hit in lookUp stops at column 3.
void PlanEditor::fillFromPopup() {
    tl::db::Dataset& found = popup_->rows();
    popup_->hide();
    if (!found.isOpen() || found.isEmpty()) {
        tl::ui::show_message(kNoSuchGoods);
        grid_->setFocus();
        return grid_->setCurrentColumn(0);
    }
    const QString code = found.field("h_code").asString();
    if (target_ == LookupTarget::Product) return fillProduct(code);
    fillTypedLine(code);
    grid_->setFocus();
    grid_->setCurrentColumn(kQuantityColumn);
}

// productFilled runs last because the derived class carries on from there and may read the new
// product. The code is remembered so that a later click into the box can bring it back.
void PlanEditor::fillProduct(const QString& code) {
    popup_->hide();
    setProduct(code);
    pickedProduct_ = code;
    productFilled();
}

// A look-up replaces the goods of the current line, and only an empty list gets a new one. The
// quantities start over even if the line already had some: with two fields they become 1 and 0.
void PlanEditor::fillTypedLine(const QString& code) {
    if (lines_.isEmpty()) lines_.append();
    else lines_.edit();
    for (const QString& field : look_.quantities) lines_.setValue(field, field == look_.quantities.first() ? 1 : 0);
    fillLine(goods_by_code(code));
}

// Writes the goods columns of `hid` into the line being edited and posts it.
void PlanEditor::fillLine(qint64 hid) {
    tl::db::Dataset q(DM->adoc_main);
    q.open("select " + kGoodsColumns + "H.autoid hid from zl_hp H" + kGoodsJoins + " where H.autoid=?", {hid});
    // If the joined select gives no row, the item is read from its own table alone, and the goods
    // columns missing there keep what the line held before.
    if (q.isEmpty()) q.open("select h_code,h_name,h_xh,autoid hid from zl_hp where autoid=?", {hid});
    // Values are matched by column name, so a column of either select, such as the alias hid, must
    // carry the name of a line field.
    for (int i = 0; i < q.fieldCount(); ++i) lines_.setValue(q.fieldName(i), q.field(i).value());
    lines_.post();
}

void PlanEditor::enterLines() {
    if (lines_.isEmpty()) actions()->run(QStringLiteral("Action_rowadd"));
    grid_->setFocus();
    grid_->setCurrentColumn(0);
}

// The blank line is posted at once with its quantities at 0. It has no goods yet, so a save is
// refused until its code is filled in.
void PlanEditor::Action_rowaddExecute() {
    lines_.append();
    for (const QString& field : look_.quantities) lines_.setValue(field, 0);
    lines_.post();
    grid_->setFocus();
    grid_->setCurrentColumn(0);
}

// A stored line leaves the server at once; a line never saved only leaves the grid.
void PlanEditor::Action_rowdelExecute() {
    if (lines_.isEmpty() || lines_.recNo() < 0) return;
    const qint64 hid = lines_.field("hid").asLargeInt();
    const QString dh = number();
    // The tests on the number and hid come first and spare the query for a new document or a blank
    // line. A line not found under this number counts as unsaved.
    const bool stored =
        !dh.isEmpty() && hid != 0 &&
        tl::shell::query_value("select count(1) as zhi from " + look_.key + "_mx where dh=? and hid=?", {dh, hid})
                .toInt() > 0;
    if (stored) {
        if (look_.askBeforeLineDelete && !tl::ui::ask_yes_no(QStringLiteral("真的要删除吗？删除数据将不能恢复")))
            return;
        deleteLine(dh, hid);
    }
    lines_.remove();
}

// The checks cover every line before the transaction starts, so one bad code in row 3 of 5 stops
// the save with nothing written. A failed product check returns after a message box; the line
// checks leave through refuse().
void PlanEditor::Action_saveExecute() {
    const qint64 product = productId();
    if (product == 0) {
        tl::ui::show_message(QStringLiteral("产品编码不存在，请重新录入。"), tl::ui::kTitleTipInfo);
        return;
    }
    checkHeader();
    if (lines_.isEmpty()) refuse(QStringLiteral("明细中录入货品信息后再保存"));
    for (int row = 0; row < lines_.recordCount(); ++row)
        if (goods_by_code(lines_.value(row, "h_code").toString()) == 0)
            refuse(QStringLiteral("货品编码为空或不正确,请重新选择"));
    tl::db::Connection& c = *DM->adoc_main;
    // The new number goes into this copy, not into the box, so after a failure the document still
    // counts as new and the next save asks for a number again.
    QString dh = number();
    try {
        tl::db::in_transaction(c, [&] {
            if (dh.isEmpty()) {
                const QString rq = tl::shell::server_date_minus(nullptr, QStringLiteral("0"))
                                       .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
                dh = tl::db::call(c, look_.key + QStringLiteral("_zhu_dh"),
                                  {{"rq", rq},
                                   {"wid", tl::shell::cur_wid},
                                   {"uid", tl::shell::cur_uid},
                                   {"my_head", look_.prefix}})
                         .output("dh")
                         .toString();
            }
            for (int row = 0; row < lines_.recordCount(); ++row) saveLine(c, dh, product, row);
        });
    } catch (const tl::db::DbError& e) {
        say(QStringLiteral("保存失败"));
        tl::ui::show_message(e.text(), tl::ui::kTitleTipInfo);
        return;
    }
    // Reloading shows the lines as stored. The success text must follow it, because readDocument
    // clears the status.
    showDocument(dh);
    say(QStringLiteral("保存成功"));
}

// Asked once; 否 keeps the editor as it is, edits and all.
void PlanEditor::Action_delExecute() {
    const QString dh = number();
    if (dh.isEmpty()) return;
    if (!tl::ui::ask_yes_no(QStringLiteral("真的要删除吗？删除数据将不能恢复"))) return;
    // The product is read from the stored document, because the code box may have been changed
    // since it was shown.
    const qint64 product =
        tl::shell::query_value("select hid as zhi from " + look_.key + "_zhu where dh=?", {dh}).toLongLong();
    try {
        deleteDocument(dh, product);
    } catch (const tl::db::DbError& e) {
        tl::ui::show_message(QStringLiteral("执行失败！") + e.text(), tl::ui::kTitleTipInfo);
        return;
    }
    showDocument({});
    documentDeleted();
}

}  // namespace tl::planning
