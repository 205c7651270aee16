/*
 * Adds a pick action to a goods document window and turns the rows chosen in the picker into
 * document lines. The action opens the picker under the trimmed caption; the taker registered
 * under that caption then calls Action_scrw_fill_duoExecute, which reads the rows from a shared
 * module dataset, not from arguments.
 */
#include "production/task_line_taker.h"

#include "docengine/document_model.h"
#include "docengine/line_filler.h"
#include "platform/db/dataset.h"
#include "shell/data_modules.h"
#include "shell/dm.h"

#include <QAction>
#include <QMenu>

namespace tl::production {

TaskLineTakerWindow::TaskLineTakerWindow(QWidget* owner, const tl::docengine::DocumentKind& kind,
                                         tl::db::Dataset& lines, tl::db::Dataset& printHeader)
    : GoodsDocumentWindow(owner, kind, lines, printHeader) {
    QAction* pick = actions()->addHidden("N_scrw", QStringLiteral("选生产任务单"), [this] {
        tl::docpick::open_line_picker(QStringLiteral("Tfrm_jxc_scrw_tishi"), this->kind().caption.trimmed(), this);
    });
    // on the lines' menu after the items that look things up and pick (查看库存, 选择领用单),
    // before the separator over 打印
    if (auto* menu = findChild<QMenu*>("PopupMenu_main")) {
        // With 打印 at index 5 and its separator at 4, the action goes in before index 4. If
        // Action_print is not in the menu, the index becomes -2, value() yields null and
        // insertAction appends at the end.
        const QList<QAction*> items = menu->actions();
        menu->insertAction(items.value(items.indexOf(actions()->action("Action_print")) - 1), pick);
    }
}

void TaskLineTakerWindow::Action_scrw_fill_duoExecute() {
    using tl::docengine::LineFields;
    tl::db::Dataset& chosen = tl::shell::module_dataset(QStringLiteral("DM_SHENGCHAN"), "adoq_jxc_scrw_tishi_ok");
    // Leaves before pushHeader, so an empty choice changes nothing in the document.
    if (!chosen.isOpen() || chosen.isEmpty()) return;
    pushHeader();  // the lines take the warehouse chosen above them
    tl::docengine::DocumentModel& doc = model();
    struct TaskLine {
        tl::docengine::PickedGoods goods;
        QString task;
    };
    QVector<TaskLine> picked;
    chosen.forEachRow([&] {
        picked.append({{chosen.field("h_code").asString(), chosen.field("h_name").asString(),
                        chosen.field("h_xh").asString(), QStringLiteral("0")},
                       chosen.field("dh").asString()});
    });
    tl::docengine::LineFiller filler(doc);
    for (const TaskLine& t : picked) {
        LineFields line = filler.next();
        doc.applyPick(line, t.goods, doc.lineDefaults(t.goods.code));
        line.set("scrw_dh", t.task);
        filler.write(line);
    }
}

}  // namespace tl::production
