#pragma once
// The window of one money document (bank transfer, settlement, and the kinds after them):
// a header form above, the people and the status line below, and the commands every such
// document has. The server numbers, writes, approves, reverses and deletes it through the
// kind's procedures (<key>_zhu_dh, <key>_zhu_en, <key>_zhu_en_f, <key>_zhu_del); a kind's
// window gives its fields, how it shows and writes them, and its checks.
#include "platform/ui/tool_window.h"

#include <QHash>
#include <QVariantList>

#include <functional>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;

namespace tl::db {
class Dataset;
}
namespace tl::report {
class Report;
}
namespace tl::ui {
class DataGrid;
}

namespace tl::money {

class FormGrid;

struct MoneyDocumentKind {
    QString key;           // "a_bank": table <key>_zhu, procedures <key>_zhu_dh, ...
    QString prefix;        // "BK"
    QString caption;       // "银行存取款"
    QString module;        // the data module of its print dataset, "DM_A"
    QString printQuery;    // "adoq_a_bank_zhu"
    QString templateFile;  // "A银行存取款.frf" in rep/
    // Approval takes a fourth argument (the settlements' flag, always 0).
    bool approvalFlag = false;
    // Reverse approval refuses a document dated before the current accounting period.
    bool reverseWithinPeriod = false;
    // The lines grid's pop-up menu, by action name ("-" a separator); empty: none.
    QStringList linesMenu;

    QString header() const { return key + QStringLiteral("_zhu"); }
    QString windowName() const { return QStringLiteral("frm_") + header(); }
    QString listClass() const { return QStringLiteral("Tfrm_") + key + QStringLiteral("_select"); }
    QString procedure(const char* suffix) const { return key + QLatin1String(suffix); }
};

class MoneyDocumentWindow : public tl::ui::ToolWindow {
    Q_OBJECT
public:
    // Show and refresh for the number in 单号 (edit_dh); the document lists call it. A show
    // that fails closes the window (whole_show.h).
    Q_INVOKABLE void Action_showExecute();
    void Action_addExecute();
    void Action_delExecute();
    void Action_saveExecute();
    void Action_enExecute();
    void tb_bit_shfClick();

    QString number() const;
    bool approved() const { return approved_; }

protected:
    MoneyDocumentWindow(QWidget* owner, const MoneyDocumentKind& kind, QSize size);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Builds the tool bar (with `extra` actions before 退出), the header form (through
    // buildFields), `body` (the lines, when the kind has them) and the footer.
    void build(QWidget* body = nullptr);
    virtual void buildFields(FormGrid& form) = 0;
    virtual void addActions() {}
    // Show: the kind's lists and defaults, then, for a saved document, its stored fields
    // (from `row`, the header read with its people).
    virtual void showFields() = 0;
    // 增加: what a new document starts with before Show, besides its empty number.
    virtual void clearForNew() {}
    virtual void showStored(const tl::db::Dataset& row) = 0;
    // The header with its people: `select` of ZH, joined as the kind needs (after "from
    // <header> ZH"), for the stored fields.
    virtual QString storedColumns() const = 0;
    virtual QString storedJoins() const { return {}; }
    // Save: the checks (refuse() on the first that fails), then, inside the save's one
    // transaction after a new document was numbered, its writes.
    virtual void checkBeforeSave() = 0;
    // What the number procedure takes besides the date, outlet, operator and prefix.
    virtual QList<std::pair<QString, QVariant>> numberKeys() const { return {}; }
    virtual void write(const QString& dh, const QString& rq) = 0;
    virtual void afterSave() {}
    // Approval refuses while something typed is not saved yet.
    virtual bool unsaved() const { return false; }
    virtual void afterApprovalChange() {}
    void showApprovalChange();
    // The rights of the kind's own actions, given the approval state.
    virtual void applyKindRights() {}
    // The rows the template prints: "select ... where ZH.dh=?".
    virtual QString printSql() const = 0;

    [[noreturn]] void refuse(const QString& text);
    void say(const QString& text);
    qint64 departmentId() const;
    qint64 employeeId() const;
    // The department and employee named on the form, or refuse().
    void checkPeople();
    QString stampTime();

    const MoneyDocumentKind& kind_;
    QLineEdit* number_ = nullptr;
    QDateEdit* date_ = nullptr;
    QLineEdit* summary_ = nullptr;
    QComboBox* department_ = nullptr;
    QComboBox* employee_ = nullptr;
    // Enter in `field` runs `step` instead of moving on to the next control.
    void onEnter(QWidget* field, std::function<void()> step);
    // Enter in `field` saves, while 保存 is enabled.
    void saveOnEnter(QWidget* field);
    // Enter in `field`, the header's last, moves into `lines` shown in `grid`: to their first
    // column, or, with no line yet, to a first line (the command Action_rowadd, held to its
    // right and to the document's state) while the document may change.
    void enterLinesFrom(QWidget* field, tl::ui::DataGrid& grid, const tl::db::Dataset& lines);

private:
    void buildActions();
    void buildFooter();
    void showDocument();  // Action_showExecute's reads, which the first show runs itself
    void showHeader();
    void applyRights();
    tl::report::Report& documentReport();

    QLineEdit* outlet_ = nullptr;
    QLineEdit* maker_ = nullptr;
    QLineEdit* approver_ = nullptr;
    QLineEdit* approvedAt_ = nullptr;
    QLabel* status_ = nullptr;
    tl::report::Report* report_ = nullptr;
    QHash<QWidget*, std::function<void()>> onEnter_;
    bool approved_ = false;  // doc_bit_en
};

}  // namespace tl::money
