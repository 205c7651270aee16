#pragma once
// The report window: the operator picks a report type and filters; 查询 reads the type's
// row of the window's definition table, builds the condition from the filters, composes
// it with the row's SQL and shows the rows in DBGridEh1 under the row's layout file and
// footer sums; 打印, 预览 and 设计 use the row's template; 导出 writes the grid to a
// workbook. Configured entirely by its ReportWindowKind.
#include "reports/background_fetch.h"
#include "reports/report_window_kind.h"
#include "platform/ui/list_window.h"

#include <QHash>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QRadioButton;

namespace tl::report {
class Report;
}

namespace tl::ui {
class FilterPanel;
}

namespace tl::reports {

// What the operator reads when the engine refuses the statement of a report type.
QString definition_fault_text(const QString& caption, const QString& rep);

class ReportWindow : public tl::ui::ListWindow {
    Q_OBJECT
    // The layout file of the type last run (the column-layout dialog reads it).
    Q_PROPERTY(QString report_ini READ reportIni)
public:
    ReportWindow(QWidget* owner, const ReportWindowKind& kind);

    const ReportWindowKind& kind() const { return kind_; }
    const tl::reportengine::ReportDefinition& definition() const { return definition_; }
    QString reportIni() const { return definition_.ini; }
    tl::report::Report* report() const { return report_; }
    SelectOutcome lastOutcome() const { return lastOutcome_; }
    // An asynchronous window's rows are on their way (rowsArrived follows).
    bool isFetching() const;

    // First show: the lists, the default type for today, the query, then the rights.
    Q_INVOKABLE void Action_showExecute();
    void Action_show_fillExecute();
    // 查询 (the column-layout dialog runs it after a save).
    Q_INVOKABLE void Action_selectExecute();
    // 重录: dates today, the text filters empty; the type, level, switch and custom
    // condition stay; no query runs.
    void Action_chongExecute();
    void Action_excelExecute();
    void Action_printExecute();
    void Action_prieveExecute();
    void Action_shejiExecute();
    void Action_col_setExecute();  // 列设置
    void Action_qx_caozuoExecute();
    void Action_closeExecute();
    void N1Click();  // 保存列宽

signals:
    // An asynchronous fetch ended: its rows are shown, or its failure was reported.
    void rowsArrived();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFilters();
    void addFilter(tl::ui::FilterPanel* panel, const ReportFilter& f);
    void followDates();
    void narrowLists();
    void buildKindChooser(tl::ui::FilterPanel* panel);
    tl::reportengine::DefinitionSource definitions() const;  // of the kind chosen
    void fillTypes();
    QString chosenType() const;  // the type 查询 runs
    void fillChoice(const ReportFilter& f);
    void buildCustomCondition();
    void buildSourceSwitch();
    void buildSourceList(tl::ui::FilterPanel* panel);
    void buildActions();
    void buildFetchIndicator();
    void resetDates();
    QDate beginDate() const;  // today for a window without a date range
    QDate endDate() const;
    QComboBox* addList(tl::ui::FilterPanel* panel, const QString& label, const QString& name,
                       const QStringList& items);
    void fillChoices();
    QString sqlColumn() const;
    tl::reportengine::ConditionValues conditionValues() const;
    SelectOutcome runSelect();
    QString statement(const tl::reportengine::ReportDefinition& def) const;
    bool openRows(const std::function<void(tl::db::Dataset&)>& show);
    void showNoRows();
    void showResult(tl::db::Dataset& query, const tl::db::ResultSet& rows);
    tl::db::ResultSet procedureResult() const;
    void fetchRows(tl::db::Dataset& query, const QString& sql);
    void showArrivedRows(const tl::db::ResultSet& rows);
    void showFetchFailure(const QString& driverText);
    void setSums();
    void setPercents();
    void loadTemplate();

    const ReportWindowKind& kind_;
    tl::reportengine::ReportDefinition definition_;
    SelectOutcome lastOutcome_ = SelectOutcome::Shown;
    QDateEdit* begin_ = nullptr;
    QDateEdit* end_ = nullptr;
    QHash<QString, QLineEdit*> edits_;
    QHash<QString, QComboBox*> choices_;
    QHash<QString, QComboBox*> picks_;
    QHash<QString, QCheckBox*> checks_;
    QComboBox* kindBox_ = nullptr;
    QComboBox* type_ = nullptr;
    QComboBox* level_ = nullptr;
    QComboBox* link_ = nullptr;
    QComboBox* field_ = nullptr;
    QComboBox* operator_ = nullptr;
    QLineEdit* value_ = nullptr;
    QHash<QString, QRadioButton*> sources_;
    QComboBox* sourceList_ = nullptr;
    tl::report::Report* report_ = nullptr;
    BackgroundFetch* fetch_ = nullptr;  // only for an asynchronous window
    QProgressBar* fetching_ = nullptr;
};

}  // namespace tl::reports
