#pragma once
// The filters over production tasks that the task list and the task-line picker share:
// number, product, summary, finished flag, date kind and range, variance and its ratio.
// The ratio is a percentage from -100 to 100 on an up-down box, so that what is typed there
// is always a number: (actual − planned) / planned × 100 above it; a task planned at 0 has
// no ratio and never passes.
#include <QString>
#include <QVariantList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;

namespace tl::ui {
class FilterPanel;
}

namespace tl::planning {

class TaskFilters {
public:
    // Builds the controls into a new "查询条件" panel, 是否结束 showing `finished`.
    explicit TaskFilters(const QString& finished = {});
    tl::ui::FilterPanel* panel() const { return panel_; }

    // The condition over jxc_scrw_zhu ZH and its product H, with its values in `params`.
    QString condition(QVariantList& params) const;
    // 重录: the texts emptied, both dates today; the date kind and finished flag kept.
    void reset();
    void setDates(const QDate& from, const QDate& to);

private:
    tl::ui::FilterPanel* panel_;
    QLineEdit* number_;
    QLineEdit* code_;
    QLineEdit* name_;
    QLineEdit* model_;
    QLineEdit* summary_;
    QComboBox* finished_;
    QComboBox* dateKind_;
    QDateEdit* from_;
    QDateEdit* to_;
    QCheckBox* differs_;
    QSpinBox* ratio_;
};

}  // namespace tl::planning
