/*
 * Edits the S/N numbers of one opening-stock row. On first show the dialog copies number, line id
 * and quantity from the row current in the owner's list, has the server prepare the S/N rows and
 * hands them to SerialRows. Save and delete work from those copies, and a save runs the server's
 * check inside the same transaction as the row updates.
 */
#include "serials/opening_serial_dialog.h"

#include "masterdata/openings/opening_stock_list.h"
#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "serials/serial_rows.h"
#include "shell/dm.h"
#include "shell/rights.h"
#include "shell/window_openers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tl::serials {

namespace {

// Stem of the other names: the S/N rows' table adds "_xlh" to it, the procedure that prepares them
// "_xlh_save".
const QString kTable = QStringLiteral("jxc_kucun_csh");

}  // namespace

Tfrm_csh_kucun_xlh::Tfrm_csh_kucun_xlh(tl::masterdata::Tfrm_csh_kucun_zhu& owner) : QDialog(&owner), owner_(owner) {
    setObjectName(QStringLiteral("frm_csh_kucun_xlh"));
    setWindowTitle(QStringLiteral("初始库存S/N"));
    // the period close sets the row's bit_jz, and no row is saved into a closed period after it
    rows_ = new SerialRows(this, {kTable + "_xlh", kTable, false, QStringLiteral("bit_jz = 1"),
                                  QStringLiteral("本数据已经结帐，如要操作请进行反结帐。")});
    rows_->grid()->setObjectName(QStringLiteral("DBGrid1"));
    number_ = named_label(this, "lb_dh", QStringLiteral("单号："));
    goods_ = named_label(this, "lb_hp", QStringLiteral("货品："));
    quantityLabel_ = named_label(this, "lb_h_sl", QStringLiteral("数量："));
    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, QString> captions[] = {
        {"Button1", QStringLiteral("保存")}, {"Button3", QStringLiteral("删除")}, {"Button2", QStringLiteral("退出")}};
    for (const auto& [name, caption] : captions) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        // The QByteArray makes the == tests compare text; on a const char* they would compare
        // addresses.
        connect(b, &QPushButton::clicked, this, [this, n = QByteArray(name)] {
            if (n == "Button2") return reject();
            tl::ui::run_guarded([this, n] { n == "Button1" ? Action_saveExecute() : Button3Click(); });
        });
    }
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(number_), static_cast<QWidget*>(goods_),
                       static_cast<QWidget*>(quantityLabel_), static_cast<QWidget*>(rows_->errors())})
        layout->addWidget(w);
    layout->addWidget(rows_->grid(), 1);
    layout->addLayout(buttons);
    resize(420, 460);
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
}

void Tfrm_csh_kucun_xlh::Action_showExecute() {
    const tl::db::Dataset& row = owner_.query();
    dh_ = row.field("dh").asString();
    mxid_ = row.field("mxid").asLargeInt();
    quantity_ = row.field("h_sl").asDouble();
    // The quantity is kept in two forms: the double is compared with the count of filled rows, the
    // text goes to the procedure and the label.
    const QString quantity = tl::db::valueText(row.field("h_sl").value());
    // the line's empty rows to type into are made only for an operator who may fill them
    if (tl::shell::granted(tl::shell::Right::Edit)) {
        try {
            tl::db::call(*tl::shell::DM->adoc_main, kTable + "_xlh_save",
                         {dh_, QString::number(mxid_), QString(), quantity});
        } catch (const tl::db::DbError&) {
            // Returning here leaves the rows unopened, which is why Action_saveExecute tests
            // isOpen() first.
            tip(QStringLiteral("生成失败！"), this);
            return;
        }
    }
    rows_->show(dh_, mxid_);
    number_->setText(QStringLiteral("单号：") + dh_);
    goods_->setText(QStringLiteral("货品：") + row.field("h_code").asString() + "/" + row.field("h_name").asString() +
                    "/" + row.field("h_xh").asString());
    quantityLabel_->setText(QStringLiteral("数量：") + quantity);
}

// The rows are validated in their save's transaction: what the server refuses (an S/N
// another document has taken since) leaves them as stored, as it leaves the stock.
void Tfrm_csh_kucun_xlh::Action_saveExecute() {
    if (!rows_->isOpen()) return;
    // Written inside the transaction by the callback; it stays 0 if the save fails before the
    // procedure has answered.
    qint64 checked = 0;
    const bool complete = rows_->save(quantity_, [&] {
        const tl::db::ProcResult r = tl::db::call(*tl::shell::DM->adoc_main, QStringLiteral("jxc_kucun_csh_xlh_en"),
                                                  {dh_, QString::number(mxid_)});
        checked = tl::db::valueInt(r.output(QStringLiteral("jiaoyan")));
    });
    // When complete is false, save() has already told the operator why. This message is for the
    // remaining case: 5 of 5 numbers filled and stored, but jiaoyan came back 0.
    if (complete && checked == 0) tip(QStringLiteral("校验数据有问题，请再次点击保存"), this);
}

void Tfrm_csh_kucun_xlh::Button3Click() { rows_->trim(quantity_); }

void register_opening_serial_dialog() {
    tl::shell::register_window(QStringLiteral("Tfrm_csh_kucun_xlh"), [](QWidget* owner) -> QWidget* {
        auto* list = qobject_cast<tl::masterdata::Tfrm_csh_kucun_zhu*>(owner);
        if (!list) return nullptr;
        // The dialog lives on the stack although it has a parent: exec() blocks until it is
        // closed, and its destructor then takes it off the parent's child list, so it is not
        // deleted twice. Nothing is left to hand back, hence the nullptr.
        Tfrm_csh_kucun_xlh dialog(*list);
        dialog.exec();
        return nullptr;
    });
}

}  // namespace tl::serials
