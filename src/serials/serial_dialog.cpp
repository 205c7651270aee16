/*
 * Lets an operator enter a goods document's S/N numbers line by line. The first show reads the
 * owner's document and its S/N lines; a click on a line has the server prepare its rows and passes
 * document number and line id to SerialRows, which does the editing and writing. The labels double
 * as state: number_ and quantity_ are read back by the query, save, delete and clean-up, so their
 * texts must stay bare values. Every way out ends in done(), which clears the empty rows.
 */
#include "serials/serial_dialog.h"

#include "docengine/goods_document_window.h"
#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "serials/serial_rows.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/rights.h"
#include "shell/window_openers.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tl::serials {

namespace {

// The action is copied into the connection, with the parent as context, so the connection ends
// when the parent is destroyed.
QPushButton* button(QWidget* parent, const QString& caption, const char* name, std::function<void()> action) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    QObject::connect(b, &QPushButton::clicked, parent, [action] { tl::ui::run_guarded(action); });
    return b;
}

}  // namespace

// Only a reference to the kind is kept, so the caller's descriptor must outlive the dialog.
SerialDialog::SerialDialog(const SerialDialogKind& kind, tl::docengine::GoodsDocumentWindow& owner)
    : QDialog(&owner), kind_(kind), owner_(owner) {
    setObjectName(kind.windowClass.mid(1));
    setWindowTitle(kind.caption);
    rows_ = new SerialRows(this, {owner.kind().serialTable, owner.kind().headerTable, kind.sumsQuantity});

    auto* shown = new QGroupBox(QStringLiteral("本单显示的货品"), this);
    shown->setObjectName(QStringLiteral("GroupBox1"));
    number_ = named_label(shown, "lb_dh");
    // The label's object name follows the kind of list: lb_bm_name for a department, lb_k_name for
    // a partner.
    const bool department = kind.partner == tl::docengine::ListSource::Departments;
    partner_ = named_label(shown, department ? "lb_bm_name" : "lb_k_name");
    auto* shownLayout = new QHBoxLayout(shown);
    shownLayout->addWidget(new QLabel(QStringLiteral("单  号："), shown));
    shownLayout->addWidget(number_);
    shownLayout->addWidget(new QLabel(kind.partnerLabel, shown));
    shownLayout->addWidget(partner_);
    shownLayout->addWidget(rows_->errors());

    lines_ = new tl::db::Dataset(tl::shell::DM->adoc_main, this);
    lines_->setReadOnly(true);
    linesGrid_ = new tl::ui::DataGrid(this);
    linesGrid_->setObjectName(QStringLiteral("DBGridEh_xlh_hp"));
    linesGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    linesGrid_->setDataset(lines_);
    linesGrid_->setColumns({{"h_code", QStringLiteral("货品编码"), 100},
                            {"h_name", QStringLiteral("货品名称"), 160},
                            {"h_xh", QStringLiteral("规格/型号"), 100},
                            {"h_sl", QStringLiteral("数量"), 70}});
    connect(linesGrid_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // The handler reads the dataset's current line, not the index, so the dataset has to be
        // moved to the clicked row first.
        lines_->moveTo(index.row());
        tl::ui::run_guarded([this] { DBGridEh_xlh_hpCellClick(); });
    });

    auto* chosen = new QGroupBox(QStringLiteral("正在操作的货品"), this);
    chosen->setObjectName(QStringLiteral("GroupBox2"));
    goods_ = named_label(chosen, "lb_hp");
    quantity_ = named_label(chosen, "lb_h_sl");
    mxid_ = named_label(chosen, "lb_mxid");
    mxid_->hide();
    del_ = button(chosen, QStringLiteral("删除"), "Button_del", [this] { Action_delExecute(); });
    save_ = button(chosen, QStringLiteral("保存"), "Button_save", [this] { Action_saveExecute(); });
    auto* quit = button(chosen, QStringLiteral("退出"), "Button2", [this] { reject(); });
    auto* chosenLayout = new QFormLayout(chosen);
    chosenLayout->addRow(QStringLiteral("货品："), goods_);
    chosenLayout->addRow(QStringLiteral("数量："), quantity_);
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(mxid_), static_cast<QWidget*>(del_), static_cast<QWidget*>(save_),
                       static_cast<QWidget*>(quit)})
        buttons->addWidget(w);
    chosenLayout->addRow(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shown);
    layout->addWidget(linesGrid_, 1);
    layout->addWidget(chosen);
    layout->addWidget(rows_->grid(), 2);
    resize(560, 560);
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
}

QString SerialDialog::linesTable() const { return owner_.kind().linesTable; }

void SerialDialog::Action_showExecute() {
    // Must be set before the query below, which takes the document number from this label; done()
    // does the same.
    number_->setText(owner_.number());
    partner_->setText(owner_.headerText(kind_.partner));
    lines_->close();
    // A table name cannot be a bound parameter, so it is concatenated from the document's
    // descriptor; the number is bound. The join keeps only lines whose goods carry bit_xlh = 1,
    // and M.autoid comes back as mxid, the id that ties S/N rows to their line.
    lines_->open("select M.dh, H.h_code, H.h_name, H.h_xh, M.h_sl, M.autoid as mxid from " + linesTable() +
                     " M join zl_hp H on M.hid = H.autoid where H.bit_xlh = 1 and M.dh = ? order by M.autoid",
                 {number_->text()});
    linesGrid_->setFocus();
    // an approved document's S/N numbers are read, never written
    const bool open = owner_.doc_bit_en != 1 && tl::shell::granted(tl::shell::Right::Edit);
    del_->setEnabled(open);
    save_->setEnabled(open);
}

// True does not prove that there are lines: with testsLines off an empty document passes as well
// and no message is given.
bool SerialDialog::hasLines(const QString& message) {
    if (!kind_.testsLines || !lines_->isEmpty()) return true;
    tip(message, this);
    return false;
}

void SerialDialog::DBGridEh_xlh_hpCellClick() {
    // The second test covers the kinds that hasLines() lets through untested; without it the
    // fields of an empty dataset would be read.
    if (!hasLines(kind_.noLinesOnClick) || lines_->isEmpty()) return;
    const QString dh = lines_->field("dh").asString();
    const qint64 mxid = lines_->field("mxid").asLargeInt();
    const QString quantity = tl::db::valueText(lines_->field("h_sl").value());
    mxid_->setText(QString::number(mxid));
    goods_->setText(lines_->field("h_code").asString() + "/" + lines_->field("h_name").asString() + "/" +
                    lines_->field("h_xh").asString());
    // Besides showing the quantity, this marks a line as chosen: save and delete do nothing with
    // the rows while the text is empty.
    quantity_->setText(quantity);
    // the line's empty rows to type into are made only for an operator who may fill them
    if (tl::shell::granted(tl::shell::Right::Edit)) {
        try {
            tl::db::call(*tl::shell::DM->adoc_main, owner_.kind().serialTable + "_save",
                         {dh, QString::number(mxid), QString(), quantity});
        } catch (const tl::db::DbError&) {
            tip(QStringLiteral("生成失败！"), this);
            return;
        }
    }
    rows_->show(dh, mxid);
}

void SerialDialog::Action_saveExecute() {
    // No line has been clicked yet. A kind with an empty noLineChosen ends here silently, one such
    // as the sales return asks for an S/N first.
    if (quantity_->text().isEmpty()) {
        if (!kind_.noLineChosen.isEmpty()) tip(kind_.noLineChosen, this);
        return;
    }
    if (!hasLines(kind_.noLinesOnSave)) return;
    // The result can be ignored, since save() reports success, failure and a wrong count itself.
    rows_->save(quantity_->text().toDouble());
}

void SerialDialog::Action_delExecute() {
    if (quantity_->text().isEmpty() || !hasLines(kind_.noLinesOnDelete)) return;
    // The line's quantity is the floor: with 3 units and 4 rows a row may go, with 3 rows nothing
    // happens.
    rows_->trim(quantity_->text().toDouble());
}

// Any close: the document's rows left empty go, unless it is approved (also when another
// client approved it meanwhile); edits not saved are dropped.
void SerialDialog::done(int result) {
    // QDialog sends accept(), reject() and the window's close button through done(), so the
    // clean-up is needed in this one place.
    const QString table = owner_.kind().serialTable;
    // There is no mxid in the condition, so the empty rows of all lines clicked while the dialog
    // was open are covered, not just the last one's. The approval is tested inside the delete
    // itself, against the stored header rather than the state read at opening.
    tl::shell::exec_sql_quiet("delete from " + table + " where dh = ? and xlh = '' and exists (select 1 from " +
                                  owner_.kind().headerTable + " where dh = ? and bit_en <> 1)",
                              {number_->text(), number_->text()});
    lines_->close();
    rows_->close();
    QDialog::done(result);
}

void register_serial_dialog(const SerialDialogKind& kind) {
    // The kind is captured by value, and the dialog's kind_ refers to that copy, which stays as
    // long as the registration does.
    tl::shell::register_window(kind.windowClass, [kind](QWidget* owner) -> QWidget* {
        auto* opener = qobject_cast<tl::docengine::GoodsDocumentWindow*>(owner);
        // An owner that is not a goods document window opens nothing, as the dialog takes its
        // tables and number from it.
        if (!opener) return nullptr;
        SerialDialog dialog(kind, *opener);
        dialog.exec();
        return nullptr;
    });
}

}  // namespace tl::serials
