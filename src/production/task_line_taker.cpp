#include "production/task_line_taker.h"

#include "docengine/document_model.h"
#include "docengine/line_filler.h"
#include "platform/db/dataset.h"
#include "shell/data_modules.h"

#include <QAction>
#include <QMenu>

namespace tl::production {

TaskLineTakerWindow::TaskLineTakerWindow(QWidget* owner, const tl::docengine::DocumentKind& kind,
                                         tl::db::Dataset& lines, tl::db::Dataset& printHeader)
    : GoodsDocumentWindow(owner, kind, lines, printHeader) {
    QAction* pick = actions()->addHidden("N_scrw", QStringLiteral("选生产任务单"), [this] {
        tl::docpick::open_line_picker(QStringLiteral("Tfrm_jxc_scrw_tishi"), this->kind().caption.trimmed(), this);
    });
    // on the lines' menu after 查看货品
    if (auto* menu = findChild<QMenu*>("PopupMenu_main")) {
        const QList<QAction*> items = menu->actions();
        menu->insertAction(items.value(items.indexOf(actions()->action("Action_lk_hp")) + 1), pick);
    }
}

void TaskLineTakerWindow::Action_scrw_fill_duoExecute() {
    using tl::docengine::LineFields;
    tl::db::Dataset& chosen = tl::shell::module_dataset(QStringLiteral("DM_SHENGCHAN"), "adoq_jxc_scrw_tishi_ok");
    if (!chosen.isOpen() || chosen.isEmpty()) return;
    tl::docengine::DocumentModel& doc = model();
    QVector<std::pair<tl::docengine::PickedGoods, QString>> picked;
    chosen.forEachRow([&] {
        picked.append({{chosen.field("h_code").asString(), chosen.field("h_name").asString(),
                        chosen.field("h_xh").asString(), QStringLiteral("0")},
                       chosen.field("dh").asString()});
    });
    tl::docengine::LineFiller filler(doc);
    for (const auto& [goods, task] : picked) {
        LineFields line = filler.next();
        doc.applyPick(line, goods, doc.lineDefaults(goods.code));
        line.set("scrw_dh", task);
        for (const char* quantity : {"jy_h_sl", "h_sl"}) line.set(quantity, 0);
        filler.write(line);
    }
}

}  // namespace tl::production
