// Goods and batches onto document lines: the typed code, the goods pop-up, the goods
// browser's single and multiple pick, and the batch pop-up.
#include "docengine/document_field_panel.h"
#include "docengine/goods_document_window.h"
#include "docengine/goods_popups.h"
#include "docengine/line_dataset.h"
#include "masterdata/dm_zl.h"
#include "masterdata/search/goods_search.h"
#include "platform/db/dataset.h"
#include "platform/db/decimal_digits.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "shell/dm.h"

namespace tl::docengine {

namespace {

using tl::shell::DM;

const QString kNoSuchGoods = QStringLiteral("货品编码不存在，请重新录入！");

QString text_or(const QString& text, const QString& whenEmpty) { return text.isEmpty() ? whenEmpty : text; }

}  // namespace

// Enter in the goods column: one enabled item found fills the line, several open the
// goods pop-up, none is refused. With the look-up option the goods the text finds decide
// as well, whatever rows of theirs the option offers: one item fills the line from its
// first row (or is refused when it has none), several open the pop-up of their rows.
void GoodsDocumentWindow::typedCodeSearch(const QString& typed) {
    const QString text = QString(typed).remove('\'');
    openGoodsSearch(text);
    const int found = lookupOptionTicked() ? tl::masterdata::count_enabled_goods(*DM->adoc_main, text, 2)
                                           : DM->adoq_zl_hp_tishi->recordCount();
    if (found == 1) {
        Action_zl_hp_fillExecute();
    } else if (found == 0) {
        goodsPopup_->hide();
        tl::ui::show_message(kNoSuchGoods, tl::ui::kTitleTip, tl::ui::Icon::Information, this);
        grid_->setFocus();
        selectColumn(kind_.columns.value(0).field);
    } else {
        placePopup(goodsPopup_, true, true);
    }
}

bool GoodsDocumentWindow::lookupOptionTicked() const {
    const LookupOption& o = kind_.lookupOption;
    return !o.sql.isEmpty() && (o.control.isEmpty() || header_->text(o.control) == QLatin1String("1"));
}

// The goods pop-up's rows: the enabled goods the one goods search finds for the text, or
// with the look-up option ticked the option's rows of those goods, of every item for an
// empty text.
void GoodsDocumentWindow::openGoodsSearch(const QString& text) {
    if (lookupOptionTicked()) {
        QStringList marks;
        QVariantList ids;
        for (qint64 id : tl::masterdata::search_goods(*DM->adoc_main, text)) {
            marks << QStringLiteral("?");
            ids << id;
        }
        const QString goods = text.trimmed().isEmpty() ? QStringLiteral("select autoid from zl_hp")
                              : marks.isEmpty()        ? QStringLiteral("null")
                                                       : marks.join(',');
        DM->adoq_zl_hp_tishi->open(kind_.lookupOption.sql.arg(goods), ids);
        return;
    }
    QString columns = "H.h_code,H.h_name,H.h_xh,J.name h_jldw,H." + kind_.lineDefaults.referencePrice +
                      " h_danjia,H.kc_sl,K.caption K_caption,P.name h_pp";
    for (const PopupColumn& c : kind_.lookupOption.columns) columns += ",null " + c.field;
    const tl::masterdata::GoodsSearchStatement s = tl::masterdata::goods_popup_statement(*DM->adoc_main, text, columns);
    DM->adoq_zl_hp_tishi->open(s.sql, s.params);
}

PickedGoods GoodsDocumentWindow::goodsOfRow(const tl::db::Dataset& rows, const QString& priceField) const {
    PickedGoods goods;
    goods.code = rows.field("h_code").asString();
    goods.name = rows.field("h_name").asString();
    goods.model = rows.field("h_xh").asString();
    goods.referencePrice = text_or(rows.field(priceField).asString(), "0");
    return goods;
}

// The item onto the current line with its defaults.
void GoodsDocumentWindow::pickOntoLine(const PickedGoods& goods) {
    tl::db::Dataset& lines = model_->lines();
    if (lines.isEmpty()) lines.append();
    if (lines.state() == tl::db::Dataset::State::Browse) lines.edit();
    const LineDefaults defaults = model_->lineDefaults(goods.code);
    LineFields line = read_line(lines);
    model_->applyPick(line, goods, defaults);
    write_line(lines, line);
}

bool GoodsDocumentWindow::approvedLinesRefused() {
    if (doc_bit_en != 1) return false;
    tl::ui::show_message(kApprovedLinesText, tl::ui::kTitleTipInfo, tl::ui::Icon::Information, this);
    return true;
}

bool GoodsDocumentWindow::pickPreconditionsMet() {
    const std::optional<PickPrecondition> refusal = model_->pickRefusal();
    if (!refusal) return true;
    showRefusal(refusal->panelText);
    tl::ui::show_message(refusal->messageText, tl::ui::kTitleTip, tl::ui::Icon::Information, this);
    return false;
}

void GoodsDocumentWindow::Action_zl_hp_fillExecute() {
    if (approvedLinesRefused()) return;
    pushHeader();
    if (!pickPreconditionsMet()) return;
    tl::db::Dataset& found = *DM->adoq_zl_hp_tishi;
    if (!found.isOpen() || found.isEmpty()) {
        goodsPopup_->hide();
        tl::ui::show_message(kNoSuchGoods, tl::ui::kTitleTip, tl::ui::Icon::Information, this);
        grid_->setFocus();
        selectColumn(kind_.columns.value(0).field);
        return;
    }
    pickOntoLine(goodsOfRow(found, "h_danjia"));
    if (!kind_.lookupOption.columns.isEmpty()) {
        LineFields line = read_line(model_->lines());
        for (const PopupColumn& c : kind_.lookupOption.columns)
            if (line.has(c.field)) line.set(c.field, found.field(c.field).value());
        if (lookupOptionTicked()) proposeFromRow(line, found);
        write_line(model_->lines(), line);
    }
    grid_->setFocus();
    selectColumn("jy_h_jldw");
    goodsPopup_->hide();
}

void GoodsDocumentWindow::proposeFromRow(LineFields& line, const tl::db::Dataset& row) const {
    for (const RowProposal& p : kind_.lookupOption.proposals) {
        QVariantList params;
        for (const QString& name : p.params)
            params << (name == QLatin1String("dh") ? QVariant(number()) : row.field(name).value());
        // its digits as the database gives them (0 for none), never through a double
        const QVariant proposed = DM->adoc_main->scalar(p.sql, params);
        line.set(p.field, tl::db::DecimalDigits::ofValue(proposed).value_or(tl::db::DecimalDigits{}).held());
    }
}

void GoodsDocumentWindow::Action_zl_hp_fill_xuanzeExecute() {
    if (approvedLinesRefused()) return;
    pushHeader();
    tl::db::Dataset& chosen = *tl::masterdata::DM_ZL->adoq_zl_hp_return;
    if (!chosen.isOpen() || chosen.isEmpty()) {
        goodsPopup_->hide();
        tl::ui::show_message(kNoSuchGoods, tl::ui::kTitleTip, tl::ui::Icon::Information, this);
        grid_->setFocus();
        selectColumn(kind_.columns.value(0).field);
        return;
    }
    pickOntoLine(goodsOfRow(chosen, kind_.lineDefaults.referencePrice));
    grid_->setFocus();
    selectColumn("jy_h_jldw");
    goodsPopup_->hide();
}

// One line per chosen goods, from the first; an empty current line takes the first.
void GoodsDocumentWindow::Action_zl_hp_fill_xuanze_duoExecute() {
    if (approvedLinesRefused()) return;
    pushHeader();
    tl::db::Dataset& chosen = *tl::masterdata::DM_ZL->adoq_zl_hp_return_ok;
    if (!chosen.isOpen() || chosen.isEmpty()) return;
    tl::db::Dataset& lines = model_->lines();
    const QString codeField = kind_.columns.value(0).field;
    chosen.forEachRow([&] {
        if (lines.isEmpty() || !lineText(codeField).isEmpty()) {
            lines.append();
            LineFields start;
            model_->startLine(start);
            write_line(lines, start);
        }
        pickOntoLine(goodsOfRow(chosen, kind_.lineDefaults.referencePrice));
    });
}

void GoodsDocumentWindow::Action_zl_ph_fillExecute() {
    if (approvedLinesRefused()) return;
    pushHeader();
    if (!pickPreconditionsMet()) return;
    tl::db::Dataset& batches = *DM->adoq_zl_ph_tishi;
    tl::db::Dataset& lines = model_->lines();
    if (batches.isOpen() && !batches.isEmpty() && !lines.isEmpty()) {
        LineFields line = read_line(lines);
        line.set("h_pihao", text_or(batches.field("h_pihao").asString(), "0"));
        // a batch without dates gives the line none (saved as the empty-date value)
        line.set("h_scrq", batches.field("h_scrq").asString());
        line.set("h_yxrq", batches.field("h_yxrq").asString());
        write_line(lines, line);
    }
    grid_->setFocus();
    selectColumn(afterBatchColumn());
    batchPopup_->hide();
}

}  // namespace tl::docengine
