#pragma once
// A production document window that takes production-task lines: its lines' menu item
// "选生产任务单" opens the task-line picker under the window's caption, and the rows the
// picker chose come back as lines in the task's unit that name their task, with the
// quantity the task still wants moved that way.
#include "docengine/goods_document_window.h"
#include "docpick/line_picker.h"

#include <QPointer>

namespace tl::production {

// What a task line still wants moved, in the goods' base unit: an issue what the task
// plans less what was issued for it and not brought back; a return what was issued for
// it and not yet brought back.
enum class TaskQuantity { StillToIssue, StillToReturn };

class TaskLineTakerWindow : public tl::docengine::GoodsDocumentWindow {
    Q_OBJECT
public:
    // One line per chosen row (DM_SHENGCHAN's adoq_jxc_scrw_tishi_ok), from the first.
    void Action_scrw_fill_duoExecute();

protected:
    TaskLineTakerWindow(QWidget* owner, const tl::docengine::DocumentKind& kind, tl::db::Dataset& lines,
                        tl::db::Dataset& printHeader, TaskQuantity quantity);

private:
    double wanted(const QString& task, qint64 goodsId, double planned) const;

    TaskQuantity quantity_;
};

template <class T>
void register_task_line_taker(const QString& caption, QPointer<T>& instance) {
    tl::docpick::register_line_taker(
        caption, [&instance]() -> QWidget* { return instance.data(); },
        [](QWidget* opener) { static_cast<T*>(opener)->Action_scrw_fill_duoExecute(); });
}

}  // namespace tl::production
