/*
 * Puts the stock count on screen: a goods document window fed by the count's descriptor and two
 * datasets of the stock data module, with one menu action added to import current stock.
 */
#include "warehouse/count_window.h"

#include "docengine/document_field_panel.h"
#include "docengine/register_document_window.h"
#include "platform/db/dataset.h"
#include "shell/data_modules.h"
#include "shell/dm.h"
#include "warehouse/count_kind.h"
#include "warehouse/count_list.h"
#include "warehouse/count_stock_import.h"

#include <QMenu>

namespace tl::warehouse {

QPointer<Tfrm_jxc_kc_pd_zhu> frm_jxc_kc_pd_zhu;

namespace {

tl::db::Dataset& stock_data(const char* name) { return tl::shell::module_dataset("DM_JXC_KC", name); }

}  // namespace

Tfrm_jxc_kc_pd_zhu::Tfrm_jxc_kc_pd_zhu(QWidget* owner)
    : GoodsDocumentWindow(owner, stock_count_kind(), stock_data("adoq_jxc_kc_pd_mx"),
                          stock_data("adoq_jxc_kc_pd_zhu")) {
    QAction* import = actions()->addHidden("N9", QStringLiteral("引入当前库存"), [this] { N9Click(); });
    // on the lines' menu after 查看库存
    if (auto* menu = findChild<QMenu*>("PopupMenu_main")) {
        const QList<QAction*> items = menu->actions();
        const qsizetype at = items.indexOf(actions()->action("Action_lk_kc"));
        // Inserts before the entry that follows the stock action. If that action is last, value()
        // gives null and the import is appended; if it is absent, the index is -1 and the import
        // goes to the top.
        menu->insertAction(items.value(at + 1), import);
    }
}

void Tfrm_jxc_kc_pd_zhu::N9Click() {
    if (const auto refusal =
            import_current_stock(model(), *tl::shell::DM->adoc_main, headerPanel()->text("combox_ckid")))
        showRefusal(*refusal);
}

void register_stock_count() {
    tl::docengine::register_document_window(stock_count_kind(), frm_jxc_kc_pd_zhu);
    register_count_list();
}

}  // namespace tl::warehouse
