#include "production/task_line_taker.h"

#include "docengine/document_model.h"
#include "docengine/line_filler.h"
#include "platform/db/dataset.h"
#include "shell/data_modules.h"
#include "shell/dm.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace tl::production {

TaskLineTakerWindow::TaskLineTakerWindow(QWidget* owner, const tl::docengine::DocumentKind& kind,
                                         tl::db::Dataset& lines, tl::db::Dataset& printHeader, TaskQuantity quantity)
    : GoodsDocumentWindow(owner, kind, lines, printHeader), quantity_(quantity) {
    QAction* pick = actions()->addHidden("N_scrw", QStringLiteral("选生产任务单"), [this] {
        tl::docpick::open_line_picker(QStringLiteral("Tfrm_jxc_scrw_tishi"), this->kind().caption.trimmed(), this);
    });
    // on the lines' menu after 查看货品
    if (auto* menu = findChild<QMenu*>("PopupMenu_main")) {
        const QList<QAction*> items = menu->actions();
        menu->insertAction(items.value(items.indexOf(actions()->action("Action_lk_hp")) + 1), pick);
    }
}

namespace {

// Every document's lines but those of the one shown, which its own save replaces.
const QString kIssuedForTask =
    QStringLiteral("select coalesce(sum(M.h_sl), 0) from jxc_ling_mx M where M.scrw_dh=? and M.hid=? and M.dh<>?");
// A return belongs to the task it names, or to that of the issue line it brings back.
const QString kReturnedForTask = QStringLiteral(
    "select coalesce(sum(L.h_sl), 0) from jxc_ltui_mx L left join jxc_ling_mx I on I.dh=L.old_dh and "
    "I.orderid=L.orderid1 where coalesce(nullif(L.scrw_dh, ''), I.scrw_dh)=? and L.hid=? and L.dh<>?");

}  // namespace

double TaskLineTakerWindow::wanted(const QString& task, qint64 goodsId, double planned) const {
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    const QVariantList params = {task, goodsId, number()};
    const double issued = c.scalar(kIssuedForTask, params).toDouble();
    const double returned = c.scalar(kReturnedForTask, params).toDouble();
    const double left = quantity_ == TaskQuantity::StillToIssue ? planned - issued + returned : issued - returned;
    return std::max(left, 0.0);
}

void TaskLineTakerWindow::Action_scrw_fill_duoExecute() {
    using tl::docengine::LineFields;
    tl::db::Dataset& chosen = tl::shell::module_dataset(QStringLiteral("DM_SHENGCHAN"), "adoq_jxc_scrw_tishi_ok");
    if (!chosen.isOpen() || chosen.isEmpty()) return;
    pushHeader();  // the lines take the warehouse chosen above them
    tl::docengine::DocumentModel& doc = model();
    struct TaskLine {
        tl::docengine::PickedGoods goods;
        QString task;
        QString unit;
        double quantity;
    };
    QVector<TaskLine> picked;
    chosen.forEachRow([&] {
        const QString task = chosen.field("dh").asString();
        picked.append({{chosen.field("h_code").asString(), chosen.field("h_name").asString(),
                        chosen.field("h_xh").asString(), QStringLiteral("0")},
                       task,
                       chosen.field("h_jldw").asString(),
                       wanted(task, chosen.field("hid").asString().toLongLong(), chosen.field("jh_sl").asDouble())});
    });
    tl::docengine::LineFiller filler(doc);
    for (const TaskLine& t : picked) {
        LineFields line = filler.next();
        doc.applyPick(line, t.goods, doc.lineDefaults(t.goods.code));
        line.set("scrw_dh", t.task);
        // the task counts in the goods' base unit, whatever unit the kind would propose; the
        // proposed price follows the unit
        line.set("jy_h_jldw", t.unit);
        doc.takeUnit(line, line.number("jy_h_bv"));
        line.set("jy_h_sl", t.quantity / line.number("jy_h_bv"));
        doc.recalculate(line);
        filler.write(line);
    }
}

}  // namespace tl::production
