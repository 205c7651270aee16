// Saving, approval, reverse approval, deletion and cash settlement of the document shown:
// the window walks the kind's steps, asks and reports; the model checks, saves and calls.
#include "docengine/document_field_panel.h"
#include "docengine/document_kind.h"
#include "docengine/goods_document_window.h"
#include "platform/db/dataset.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "shell/contexts.h"

namespace tl::docengine {

namespace {

void show_notice(const Notice& n, QWidget* parent) {
    const QString title = n.title.isEmpty() ? tl::ui::kTitleTip : n.title;
    tl::ui::show_message(n.text, title, n.shown == Shown::ErrorBox ? tl::ui::Icon::Error : tl::ui::Icon::Information,
                         parent);
}

}  // namespace

void GoodsDocumentWindow::pushHeader() {
    for (const HeaderField& f : kind_.header) model_->header().set(f.key, panelOf(f)->text(f.control));
}

bool GoodsDocumentWindow::reportSave(const SaveResult& result) {
    if (result.ok()) showHeaderValues();  // as stored: the model read it back
    if (result.outcome == SaveResult::ClosedPeriod)
        tl::ui::show_message(kClosedPeriodText, tl::ui::kTitleTipInfo, tl::ui::Icon::Information, this);
    else if (result.ok()) setStatusText(result.panelText);
    else showRefusal(result.panelText);
    header_->setText("edit_dh", model_->number());
    if (result.ok()) keepTypedWork();
    return result.ok();
}

// The pop-ups belong to the cell being typed in, which a save leaves.
void GoodsDocumentWindow::Action_saveExecute() {
    hidePopups();
    save();
}

void GoodsDocumentWindow::Action_save_mxExecute() {
    if (!model_->lines().isOpen() || model_->lines().isEmpty()) return;  // no line to save
    pushHeader();
    current_orderid = lineText("orderid");
    line_saved = reportSave(model_->saveCurrentLine());
    current_orderid = lineText("orderid");  // a new line has its key now
}

bool GoodsDocumentWindow::readyToSaveLine() {
    if (!actions()->allows(QStringLiteral("Action_save_mx"))) return false;
    tl::ui::commit_open_cells(this);
    pushHeader();
    return true;
}

void GoodsDocumentWindow::showLineSaved() {
    current_orderid = lineText("orderid");
    line_saved = true;
    setStatusText(QStringLiteral("保存成功"));
}

// The checks read the partner shown.
bool GoodsDocumentWindow::runSteps(const QVector<Step>& steps, const std::function<CallResult()>& call) {
    pushHeader();
    return walk_steps(*model_, steps, *this, call);
}

bool GoodsDocumentWindow::save() {
    pushHeader();
    return reportSave(model_->save());
}

bool GoodsDocumentWindow::ask(const QString& question, const Step& step) {
    return tl::ui::ask_yes_no(question, step.title.isEmpty() ? tl::ui::kTitleTipInfo : step.title, this);
}

void GoodsDocumentWindow::refuse(const Notice& notice) {
    if (notice.shown == Shown::PanelErr) showRefusal(notice.text);
    else show_notice(notice, this);
}

// stock_short stays set until the lines change.
void GoodsDocumentWindow::stockChecked(const QStringList& shortages, const Step& step) {
    showShortages(shortages, step);
    stock_short = true;
}

void GoodsDocumentWindow::showShortages(const QStringList& shortages, const Step& step) {
    setStatusText(shortages.join(QString()));
    if (!shortages.isEmpty()) show_notice({step.text, step.shown, step.title}, this);
}

void GoodsDocumentWindow::showDocumentDate(const QDateTime& time) {
    if (const HeaderField* date = kind_.headerField(kDocumentDateKey)) panelOf(*date)->setDateTime(date->control, time);
}

// Approval or reverse approval at the action time, which the date picker then shows.
CallResult GoodsDocumentWindow::callApproval(bool approve) {
    pushHeader();
    const QDateTime time = model_->actionTime();
    showDocumentDate(time);
    QVariantList options;
    if (!kind_.approvalOption.control.isEmpty()) options << header_->text(kind_.approvalOption.control).toInt();
    const CallResult result = approve ? model_->approve(time, options) : model_->reverse(time);
    showHeaderValues();  // as stored: the model read it back
    // The server's reason names what to mend (the line short of stock, the S/N already in).
    setStatusText(result.ok ? result.panelText : tl::ui::with_reason(result.panelText, result.reason));
    if (!result.ok) return result;
    doc_bit_en = approve ? 1 : 0;
    // The approval option may price the stored lines anew (at the cost their issue took):
    // the document is shown as it is stored now.
    if (approve && !kind_.approvalOption.control.isEmpty()) {
        Action_showExecute();
        setStatusText(result.panelText);
    }
    Action_show_qxExecute();
    keepTypedWork();  // the document as stored, its approval's time and people shown
    return result;
}

void GoodsDocumentWindow::Action_enExecute() {
    runSteps(kind_.approveSteps, [this] { return callApproval(true); });
}

void GoodsDocumentWindow::tb_bit_shfClick() {
    runSteps(kind_.reverseSteps, [this] { return callApproval(false); });
}

// The plain form: no guard but the approved state, one shorter question.
void GoodsDocumentWindow::Action_shfExecute() {
    QVector<Step> plain;
    for (const Step& step : kind_.reverseSteps)
        if (step.kind == StepKind::MustBeApproved) plain << step;
    plain << Step{StepKind::Confirm, QStringLiteral("真的要反审核吗？"), Shown::Question, tl::ui::kTitleTipInfo}
          << Step{StepKind::Call};
    runSteps(plain, [this] { return callApproval(false); });
}

void GoodsDocumentWindow::Action_delExecute() {
    runSteps(kind_.deleteSteps, [this] {
        model_->remove();
        header_->clearTexts();
        bottom_->clearTexts();
        showModelState();
        return CallResult{true};
    });
}

// 现款: an unapproved document passes the kind's cash steps first (its S/N and
// size-colour checks, a save of pending edits); the cash dialog settles a saved document.
void GoodsDocumentWindow::Action_xkExecute() {
    if (doc_bit_en != 1 && !runSteps(kind_.cashSteps, {})) return;
    if (!number().isEmpty()) openByClass(kind_.dialogs.cash);
}

}  // namespace tl::docengine
