/*
 * An editor for the rows of one report-definition table, working on a query that belongs to DM and
 * not to the window. The combo's text is checked against the known tables, and a match reopens the
 * query on that table with a writer that also logs each change. Moving to another row fills the
 * boxes from the dataset; leaving a box compares all of them with the row and posts what differs.
 * A failed post is cancelled and the boxes are reloaded, so boxes and row agree again.
 */
#include "reports/report_definition_editor.h"

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/table_writer.h"
#include "platform/ui/forms.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "reports/definition_tables.h"
#include "shell/dm.h"
#include "shell/operation_log.h"
#include "shell/window_openers.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlDatabase>

#include <algorithm>

namespace tl::reports {

// A QPointer turns null by itself when the window is destroyed, so it never dangles.
QPointer<Tfrm_rep_set> frm_rep_set;

namespace {

using tl::db::Dataset;

const int kLogLength = 100;

// DM and its query must exist before the editor is built, since both are dereferenced here without
// a check.
Dataset& rows() { return *tl::shell::DM->adoq_rep_set; }

// The editor's list, as operators know it: its empty entries and a blank, a table listed
// twice and one no account set has. The others are reached by typing their names.
const QStringList kEditorTableList = {
    "jxc_xlh_rep_set",
    "",
    "jxc_qtchururep_set",
    "jxc_zuchairep_set",
    "jxc_scrkrep_set",
    " ",
    "jxc_cc_ltqt_rep_set",
    "",
    "jxc_cc_csh_rep_set",
    "jxc_cc_cg_rep_set",
    "jxc_cc_xs_rep_set",
    "jxc_cc_kucun_rep_set",
    "jxc_cc_kcsl_rep_set",
    "",
    "",
    "jxc_cg_ydrep_set",
    "jxc_cg_rkrep_set",
    "jxc_cg_threp_set",
    "",
    "jxc_xs_ydrep_set",
    "jxc_xs_ckrep_set",
    "jxc_xs_threp_set",
    "jxc_xs_lrrep_set",
    "",
    "jxc_kucunrep_set",
    "jxc_kcqtrep_set",
    "",
    "h_rep_set",
    "pos_rep_set",
    "gz_rep_set",
    "pici_tiaojia_set",
    "",
    "jxc_xlh_rep_set",
    "",
    "jxc_kuling_rep_set",
};

// The definition table `text` names, when this account set has it; empty otherwise.
QString definition_table_named(const QString& text) {
    const QString name = text.trimmed();
    // Case is ignored, and the result is the spelling held in definition_tables(), not the typed
    // one, so no typed text is passed on to the SQL.
    const auto known = std::find_if(definition_tables().begin(), definition_tables().end(),
                                    [&](const QString& t) { return t.compare(name, Qt::CaseInsensitive) == 0; });
    if (known == definition_tables().end()) return {};
    // The database is asked for its tables only once the name is a known one, so half-typed names
    // cost no query.
    return tl::shell::DM->adoc_main->database().tables().contains(*known, Qt::CaseInsensitive) ? *known : QString();
}

// The operation log's text of a change: what was done to which table's row.
QString log_text(const QString& what, const QString& table, const QString& rep) {
    // The cut falls on the end, so a long rep loses its tail first. For a deletion in h_rep_set
    // the prefix, action, table and blanks take 6 + 2 + 1 + 9 + 1 = 19 characters, which leaves 81
    // for rep.
    return (QStringLiteral("报表自定义：") + what + ' ' + table + ' ' + rep).left(kLogLength);
}

}  // namespace

Tfrm_rep_set::Tfrm_rep_set(QWidget* owner)
    : ListWindow(owner, QStringLiteral("frm_rep_set"), QStringLiteral("报表自定义"), {900, 640}) {
    auto* top = new QWidget;
    auto* row = new QHBoxLayout(top);
    table_ = new QComboBox;
    table_->setObjectName(QStringLiteral("combox_table"));
    table_->setEditable(true);
    table_->addItems(kEditorTableList);
    table_->setCurrentIndex(-1);  // no table chosen yet: the rows the query last held show
    refusal_ = new QLabel;
    refusal_->setObjectName(QStringLiteral("lb_err"));
    refusal_->setStyleSheet(QStringLiteral("color: red"));
    row->addWidget(table_, 1);
    row->addWidget(refusal_, 2);
    addAboveGrid(top);
    buildEditors();
    grid()->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid()->installEventFilter(this);
    grid()->setDataset(&rows());
    // Connected only after the list is filled and the index cleared; earlier, those steps would
    // themselves count as a table change and close the rows. The signal also comes with every
    // typed character, not only with a pick.
    connect(table_, &QComboBox::currentTextChanged, this, tl::ui::guarded([this] { combox_tableChange(); }));
    // The dataset outlives the window; giving this as the context ends the connection when the
    // window is destroyed.
    connect(&rows(), &Dataset::currentChanged, this, [this] { loadEdits(); });
}

void Tfrm_rep_set::buildEditors() {
    auto* panel = new QWidget;
    auto* layout = new QGridLayout(panel);
    auto* rep = new QLineEdit;
    rep->setObjectName(QStringLiteral("DBEdit1"));
    layout->addWidget(new QLabel(QStringLiteral("rep")), 0, 0);
    layout->addWidget(rep, 0, 1, 1, 3);
    lines_ << qMakePair(QStringLiteral("rep"), rep);
    for (int i = 1; i <= 8; ++i) {
        auto* sum = new QLineEdit;
        sum->setObjectName("DBEdit" + QString::number(i + 1));
        sum->setValidator(new QIntValidator(0, 999, sum));
        // Four label and box pairs to a row: sum6 has (6 - 1) / 4 = 1 and (6 - 1) % 4 = 1, so its
        // label goes to row 2, column 2 and its box to column 3.
        layout->addWidget(new QLabel("sum" + QString::number(i)), 1 + (i - 1) / 4, ((i - 1) % 4) * 2);
        layout->addWidget(sum, 1 + (i - 1) / 4, ((i - 1) % 4) * 2 + 1);
        lines_ << qMakePair("sum" + QString::number(i), sum);
    }
    const QStringList memoFields{"sqlstr", "groupstr"};
    for (int i = 0; i < memoFields.size(); ++i) {
        auto* memo = new QPlainTextEdit;
        memo->setObjectName("DBMemo" + QString::number(i + 1));
        // QPlainTextEdit has no editingFinished signal, so the event filter watches for its loss
        // of focus instead.
        memo->installEventFilter(this);
        layout->addWidget(memo, 3, i * 4, 1, 4);
        memos_ << qMakePair(memoFields[i], memo);
    }
    for (const auto& [field, edit] : lines_)
        connect(edit, &QLineEdit::editingFinished, this, tl::ui::guarded([this] { postEdits(); }));
    addToBody(panel);
}

// Only a definition table of this account set reaches SQL; any other text empties the
// grid until one is chosen.
void Tfrm_rep_set::combox_tableChange() {
    const QString table = definition_table_named(table_->currentText());
    if (table.isEmpty()) {
        rows().close();
        loadEdits();
        refusal_->setText(QStringLiteral("请选择本帐套的报表定义表。"));
        return;
    }
    refusal_->clear();
    openTable(table);
}

void Tfrm_rep_set::openTable(const QString& table) {
    auto writer = std::make_shared<tl::db::TableWriter>(table, QStringList{"autoid"});
    // The writer outlives this window with the query; it holds nothing of the window.
    rows().setWriter([table, writer](tl::db::Connection& c, Dataset& ds, int row, Dataset::RowChange change) {
        // Written first, so that a write that throws leaves no log entry behind.
        writer->write(c, ds, row, change);
        const QString what = change == Dataset::RowChange::Deleted ? QStringLiteral("删除") : QStringLiteral("修改");
        tl::shell::write_log(log_text(what, table, ds.value(row, "rep").toString()));
    });
    rows().setBatchOptimistic(false);
    rows().setReadOnly(false);
    rows().setUpdateTable(table);
    rows().open("select * from " + table + " order by autoid");
    grid()->setDataset(&rows());
    loadEdits();
}

void Tfrm_rep_set::loadEdits() {
    // Filling the boxes from code does not emit editingFinished, so a reload never posts back.
    // With no current row the boxes are emptied, which keeps the last row's texts from lingering.
    const bool onRow = rows().isOpen() && !rows().isEmpty();
    for (const auto& [field, edit] : lines_) edit->setText(onRow ? rows().field(field).asString() : QString());
    for (const auto& [field, memo] : memos_) memo->setPlainText(onRow ? rows().field(field).asString() : QString());
}

void Tfrm_rep_set::postEdits() {
    if (!rows().isOpen() || rows().isEmpty()) return;
    // Differences are gathered before edit() is called, so leaving an untouched box neither writes
    // the row nor logs a change.
    QVector<QPair<QString, QString>> changed;
    for (const auto& [field, edit] : lines_)
        if (edit->text() != rows().field(field).asString()) changed << qMakePair(field, edit->text());
    for (const auto& [field, memo] : memos_)
        if (memo->toPlainText() != rows().field(field).asString()) changed << qMakePair(field, memo->toPlainText());
    if (changed.isEmpty()) return;
    rows().edit();
    // The sum fields are stored as numbers and the rest as text: "012" in sum1 is posted as 12,
    // while rep, sqlstr and groupstr go in as typed.
    for (const auto& [field, value] : changed)
        rows().setValue(field, field.startsWith("sum") ? QVariant(value.toInt()) : QVariant(value));  // empty: 0
    try {
        rows().post();
    } catch (...) {
        // Without the reload the refused texts would still differ from the row, and the next loss
        // of focus would try the same write again. The exception goes on to the caller's guarded
        // wrapper.
        rows().cancel();
        loadEdits();
        throw;
    }
}

void Tfrm_rep_set::deleteCurrentRow() {
    if (!rows().isOpen() || rows().isEmpty()) return;
    if (!tl::ui::ask_yes_no(QStringLiteral("删除记录吗？"), tl::ui::kTitleTip, this)) return;
    // The boxes must follow to whichever row is current now, or be cleared if none is left;
    // otherwise the deleted row's texts could be posted into another row.
    rows().remove();
    loadEdits();
}

bool Tfrm_rep_set::eventFilter(QObject* watched, QEvent* event) {
    // The grid shares this filter only for its delete key, so its own loss of focus posts nothing.
    if (event->type() == QEvent::FocusOut && watched != grid()) tl::ui::guarded([this] { postEdits(); })();
    if (watched == grid() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must be exactly Ctrl; with Shift held as well the key goes on to the base
        // class. Returning true keeps the handled key from the grid.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
            tl::ui::guarded([this] { deleteCurrentRow(); })();
            return true;
        }
    }
    return ListWindow::eventFilter(watched, event);
}

// The query stays open on the last table for the next editor, as it belongs to DM.
void Tfrm_rep_set::closeEvent(QCloseEvent* event) {
    // A box may still hold the focus with unposted text when the window closes, so the row is
    // written before the base class handles the event.
    tl::ui::guarded([this] { postEdits(); })();
    ToolWindow::closeEvent(event);
}

void register_report_definition_editor() {
    tl::shell::register_window("Tfrm_rep_set", frm_rep_set);
}

}  // namespace tl::reports
