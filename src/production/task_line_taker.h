#pragma once
#include "docengine/goods_document_window.h"
#include "docpick/line_picker.h"

#include <QPointer>

namespace tl::production {

// A production document window that takes production-task lines: its lines' menu item
// "选生产任务单" opens the task-line picker under the window's caption, and the rows the
// picker chose come back as lines filled as a pick of their goods fills one, at quantity
// 0 and reference price 0, each naming its task. The task's planned and actual quantities
// are not copied: the operator enters what is moved.
class TaskLineTakerWindow : public tl::docengine::GoodsDocumentWindow {
    Q_OBJECT
public:
    // One line per chosen row (DM_SHENGCHAN's adoq_jxc_scrw_tishi_ok), from the first.
    void Action_scrw_fill_duoExecute();

protected:
    TaskLineTakerWindow(QWidget* owner, const tl::docengine::DocumentKind& kind, tl::db::Dataset& lines,
                        tl::db::Dataset& printHeader);
};

template <class T>
void register_task_line_taker(const QString& caption, QPointer<T>& instance) {
    tl::docpick::register_line_taker(
        caption, [&instance]() -> QWidget* { return instance.data(); },
        [](QWidget* opener) { static_cast<T*>(opener)->Action_scrw_fill_duoExecute(); });
}

}  // namespace tl::production
