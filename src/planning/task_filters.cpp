/*
 * Builds the filter controls for production tasks and turns their state into a condition with
 * bound values. The text uses the aliases ZH and H, so it fits queries such as task_sql that
 * define both. Column names come from fixed strings here, while dates, texts and the ratio travel
 * as parameters.
 */
#include "planning/task_filters.h"

#include "planning/plan_controls.h"
#include "platform/ui/filter_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>

namespace tl::planning {

namespace {

QComboBox* items(const QStringList& texts) {
    auto* combo = new QComboBox;
    combo->addItems(texts);
    return combo;
}

// The date column each date kind filters by; an empty kind is the entry date.
QString date_column(const QString& kind) {
    if (kind == QStringLiteral("开始生产日期")) return QStringLiteral("ZH.beg_rq");
    if (kind == QStringLiteral("计划完成日期")) return QStringLiteral("ZH.jhend_rq");
    if (kind == QStringLiteral("实际完成日期")) return QStringLiteral("ZH.sjend_rq");
    // "录入日期" is not tested by name: it ends here along with the empty kind.
    return QStringLiteral("ZH.rq");
}

}  // namespace

// The panel is created without a parent, so the window that uses it has to place it. The other
// members point at controls inside it, so the filters must not be used once the panel is gone.
TaskFilters::TaskFilters(const QString& finished)
    : panel_(new tl::ui::FilterPanel(QStringLiteral("查询条件"), nullptr, 5)) {
    number_ = panel_->add(QStringLiteral("任务单号："), new QLineEdit, QStringLiteral("Edit_dh"));
    code_ = panel_->add(QStringLiteral("产品编号："), new QLineEdit, QStringLiteral("edit_h_code"));
    name_ = panel_->add(QStringLiteral("产品名称："), new QLineEdit, QStringLiteral("edit_h_name"));
    model_ = panel_->add(QStringLiteral("型号："), new QLineEdit, QStringLiteral("edit_h_xh"));
    summary_ = panel_->add(QStringLiteral("摘要："), new QLineEdit, QStringLiteral("edit_zhaiyao"));
    finished_ =
        panel_->add(QStringLiteral("是否结束："), items({QString(), "是", "否"}), QStringLiteral("combox_bit_end"));
    // The combo is not editable: a text other than empty, 是 or 否 matches no item and leaves the
    // empty first one selected.
    finished_->setCurrentText(finished);
    dateKind_ = panel_->add(QStringLiteral("日期方式："),
                            items({QString(), "录入日期", "开始生产日期", "计划完成日期", "实际完成日期"}),
                            QStringLiteral("combox_rq"));
    from_ = panel_->add(QStringLiteral("起始日期："), date_picker(), QStringLiteral("dtp_begrq"));
    to_ = panel_->add(QStringLiteral("终止日期："), date_picker(), QStringLiteral("dtp_endrq"));
    differs_ = panel_->add(QString(), new QCheckBox(QStringLiteral("实际和标配差异")), QStringLiteral("CheckBox1"));
    ratio_ = panel_->add(QStringLiteral("% 比率"), new QSpinBox, QStringLiteral("Edit_cy_bv"));
    // A QSpinBox starts with the range 0 to 99, which would shut out negative ratios.
    ratio_->setRange(-100, 100);
}

QString TaskFilters::condition(QVariantList& params) const {
    const QString column = date_column(dateKind_->currentText());
    // The date range is present in every condition, so each later part can begin with " and ".
    // With the 1st and the 3rd chosen, the bounds are the 1st at 00:00:00 and the 3rd at 23:59:59,
    // so both days count in full.
    QString sql = column + " >= ? and " + column + " <= ?";
    params << from_->date().toString(QStringLiteral("yyyy-MM-dd 00:00:00"))
           << to_->date().toString(QStringLiteral("yyyy-MM-dd 23:59:59"));
    const std::pair<QLineEdit*, const char*> filters[] = {
        {summary_, "ZH.zhaiyao"}, {code_, "H.h_code"}, {name_, "H.h_name"}, {model_, "H.h_xh"}, {number_, "ZH.dh"}};
    // Runs after the dates were added to `params`, since values must follow the order of their
    // placeholders. `column` here is the text column and hides the date column above.
    for (const auto& [box, column] : filters) add_like(sql, params, box->text(), {QString::fromLatin1(column)});
    if (finished_->currentText() == QStringLiteral("是")) sql += QStringLiteral(" and ZH.bit_end=1");
    if (finished_->currentText() == QStringLiteral("否")) sql += QStringLiteral(" and ZH.bit_end=0");
    if (differs_->isChecked()) sql += QStringLiteral(" and ZH.jh_sl<>ZH.sj_sl");
    // 0 switches the ratio filter off. Planned 80 and actual 100 give 20*100.0/80 = 25, which
    // passes a ratio of 20 but not 25. At -10, planned 100 passes with actual 95 (-5) and fails
    // with 85 (-15). A plan of 0 makes the divisor null, which avoids a division by zero and makes
    // the comparison fail.
    if (const int ratio = ratio_->value(); ratio != 0) {
        sql += QStringLiteral(" and (ZH.sj_sl-ZH.jh_sl)*100.0/(case when ZH.jh_sl=0 then null else ZH.jh_sl end)>?");
        params << ratio;
    }
    return sql;
}

void TaskFilters::reset() {
    for (QLineEdit* box : {summary_, code_, name_, model_, number_}) box->clear();
    differs_->setChecked(false);
    ratio_->setValue(0);
    setDates(QDate::currentDate(), QDate::currentDate());
}

void TaskFilters::setDates(const QDate& from, const QDate& to) {
    from_->setDate(from);
    to_->setDate(to);
}

}  // namespace tl::planning
