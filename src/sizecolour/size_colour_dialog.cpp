/*
 * Shows one line's quantities as a grid of colours by sizes beside the item's stock and, on
 * confirmation, hands the cells to the line's owner. Registration finds the owner and runs the
 * dialog modally; the constructor builds the widgets, then fills both datasets through procedures
 * and derives the columns from the fields that come back. Both datasets live in data modules and
 * outlast the dialog, so showing a line closes them before opening them again. Confirmation posts,
 * reads, checks the stock where the kind asks for it, stores and closes; a fault or a shortage
 * stops it with the dialog still open.
 */
#include "sizecolour/size_colour_dialog.h"

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/ui/action_button.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/error_box.h"
#include "shell/data_modules.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "sizecolour/dm_cc.h"
#include "sizecolour/matrix_cells.h"
#include "sizecolour/matrix_confirm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace tl::sizecolour {

namespace {

const QColor kBtnFace(240, 240, 240);

// Stands in for a missing number or line id, so the matrix procedure gets "0" and not an empty
// text.
QString or_zero(const QString& text) { return text.isEmpty() ? QStringLiteral("0") : text; }

// The grid's columns follow the dataset's fields by position: `hidden` are not shown,
// `named` carry a title (and the first of them the footer "合计"), sums from `firstSum` on,
// each of those a number held to `summed` where that is given (a cell's column).
void lay_out(tl::ui::DataGrid* grid, const tl::db::Dataset& rows, const QList<int>& hidden,
             const QHash<int, QString>& named, int footerText, int firstSum,
             const tl::db::ColumnType* summed = nullptr) {
    // Built from the open dataset, since the number of size columns varies with the result; every
    // index passed in is a field position, so a changed procedure result shifts them all.
    QVector<tl::ui::GridColumn> columns;
    for (int i = 0; i < rows.fieldCount(); ++i) {
        tl::ui::GridColumn c;
        c.fieldName = rows.fieldName(i);
        c.title = named.value(i, c.fieldName);
        c.visible = !hidden.contains(i);
        if (i == footerText) {
            c.readOnly = true;
            c.background = kBtnFace;
            c.footer = {tl::ui::FooterKind::Text, QStringLiteral("合计")};
        }
        // Comes after the text footer, so a column that qualified for both would show its sum.
        // With 12 fields and firstSum 8, fields 8 to 11 are summed.
        if (i >= firstSum) c.footer = {tl::ui::FooterKind::Sum, {}};
        if (i >= firstSum && summed) c.type = *summed;
        columns << c;
    }
    grid->setColumns(columns);
}

tl::ui::DataGrid* matrix_grid(QWidget* parent, const QString& name) {
    auto* grid = new tl::ui::DataGrid(parent);
    grid->setObjectName(name);
    grid->setProperty("keepEnter", true);
    grid->setEnterAppendsRow(false);
    grid->setStyleSheet(QStringLiteral("QTableView { gridline-color: #c0c0c0; }"));
    return grid;
}

}  // namespace

// Keeps `kind` by reference, so it must outlive the dialog; the registered opener holds its own
// copy for that. The body is built before the first show, which already uses the grids and the
// button.
SizeColourDialog::SizeColourDialog(const SizeColourKind& kind, std::unique_ptr<MatrixOwner> owner, QWidget* opener)
    : QDialog(opener),
      kind_(kind),
      owner_(std::move(owner)),
      matrix_(tl::shell::module_dataset(kind.module, kind.matrixQuery)),
      stock_(*DM_CC->adoq_cc_kucun_tishi) {
    setObjectName(kind.windowClass.mid(1));
    setWindowTitle(kind.caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(622, 437);
    buildBody();
    Action_showExecute();
}

SizeColourDialog::~SizeColourDialog() = default;

void SizeColourDialog::buildBody() {
    auto* goods = new QGroupBox(QStringLiteral("货品信息"), this);
    goods->setObjectName(QStringLiteral("GroupBox1"));
    auto* fields = new QGridLayout(goods);
    const QVector<std::pair<QString, QString>> shown{
        {"货品编码：", "h_code"}, {"货品名称：", "h_name"}, {"型号：", "h_xh"}, {"参考价：", "h_dj_zl"}};
    for (int i = 0; i < shown.size(); ++i) {
        auto* edit = new QLineEdit(owner_->lineText(shown[i].second), goods);
        edit->setObjectName("DBEdit_" + shown[i].second);
        edit->setReadOnly(true);
        // Two label and edit pairs to a row: index 3 lands in row 1, its label in column 2 and its
        // edit in column 3.
        fields->addWidget(new QLabel(shown[i].first, goods), i / 2, (i % 2) * 2);
        fields->addWidget(edit, i / 2, (i % 2) * 2 + 1);
    }
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    matrixGrid_ = matrix_grid(pages, QStringLiteral("DBGridEh_cc"));
    stockGrid_ = matrix_grid(pages, QStringLiteral("DBGridEh_kc"));
    pages->addTab(matrixGrid_, QStringLiteral("请录入颜色或尺码数量"));
    pages->addTab(stockGrid_, QStringLiteral("库存信息"));
    matrixGrid_->installEventFilter(this);

    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("lb_err"));
    error_->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    error_->setWordWrap(true);
    ok_ = tl::ui::action_button(QStringLiteral("确定[&F5]"), QStringLiteral("BitBtn1"), this,
                                [this] { Action_okExecute(); });
    QPushButton* close =
        tl::ui::action_button(QStringLiteral("退出[&E]"), QStringLiteral("BitBtn2"), this, [this] { reject(); });
    // A push button in a QDialog is auto-default, so Enter could otherwise trigger it and leave
    // the dialog.
    close->setAutoDefault(false);
    auto* foot = new QHBoxLayout;
    foot->addWidget(error_, 1);
    foot->addWidget(ok_);
    foot->addWidget(close);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(goods);
    layout->addWidget(pages, 1);
    layout->addLayout(foot);
    layout->addWidget(status);
}

void SizeColourDialog::Action_showExecute() {
    const QString dh = or_zero(owner_->number());
    const QString mxid = or_zero(matrix_line_id(*owner_, kind_, dh, or_zero(owner_->orderid())));
    const QString code = owner_->lineText(QStringLiteral("h_code"));
    matrix_.close();
    // Set on every show, because the dataset is shared and could still carry the state of the line
    // shown before.
    matrix_.setReadOnly(owner_->approved());
    matrix_.openProcedure(kind_.key + "_cc_lr", {dh, mxid, code});
    matrixGrid_->setDataset(&matrix_);
    stock_.close();
    stock_.openProcedure(QStringLiteral("jxc_kucun_cc_lr"), {code, tl::shell::cur_wcode});
    stockGrid_->setDataset(&stock_);
    // Needs both datasets open, as the columns are made from their fields.
    Action_col_showExecute();
    matrixGrid_->setFocus();
    // Starts on the second size, or on the last field when the matrix has no second size.
    matrixGrid_->setCurrentColumn(std::min(kFirstSize + 1, matrix_.fieldCount() - 1));
    if (owner_->approved()) {
        ok_->setEnabled(false);
        matrixGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
}

void SizeColourDialog::Action_col_showExecute() {
    // a cell typed is held to the column that keeps it: 12.34567 is refused in its cell, not
    // in the line's quantity that its sum would make
    lay_out(matrixGrid_, matrix_, {0, 1, kColourId}, {{kColourName, QStringLiteral("颜色")}}, kColourName, kFirstSize,
            owner_->connection().columnType(kind_.key + "_cc", QStringLiteral("sl")));
    // Fields 0, 1, 2, 4, 5 and 7 stay hidden, which leaves the warehouse, the colour and the sizes
    // from field 8 on.
    lay_out(stockGrid_, stock_, {0, 1, 2, 4, 5, 7}, {{3, QStringLiteral("仓库")}, {6, QStringLiteral("颜色")}}, 3, 8);
}

// Enter stays in the row: from the colour on to the second size, from the last size back
// to it, else one size to the right.
bool SizeColourDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == matrixGrid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterInMatrix();
            // Consumes the key, so the grid's own Enter handling does not move the cell a second
            // time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Never leaves the field range: with 10 fields, Enter in field 9 goes back to the second size
// instead of on to a field 10 that does not exist.
void SizeColourDialog::enterInMatrix() {
    const int last = matrix_.fieldCount() - 1;
    const int second = std::min(kFirstSize + 1, last);
    int column = matrixGrid_->currentColumn();
    if (column == kColourId) column = second;
    else column = column >= last ? second : column + 1;
    matrixGrid_->setCurrentColumn(column);
}

void SizeColourDialog::Action_okExecute() {
    // Repeats what the disabled button enforces, because this method is public and can be called
    // without it.
    if (owner_->approved()) return;
    // A row still being edited is posted first, so that the cell typed last is among those read.
    if (matrix_.state() != tl::db::Dataset::State::Browse) matrix_.post();
    const MatrixCells read = read_cells(matrix_);
    if (!read.fault.isEmpty()) {
        error_->setText(read.fault);
        return;
    }
    if (kind_.stockCheck) {
        const QString text = shortage(read);
        // Set even when the text is empty, which wipes the message of an earlier attempt.
        error_->setText(text);
        if (!text.isEmpty()) return;
    }
    error_->clear();
    // Runs before accept(), so the dialog closes as accepted only once the owner's line and cells
    // have been dealt with.
    confirm_matrix(*owner_, kind_, read);
    accept();
}

QString SizeColourDialog::shortage(const MatrixCells& read) const {
    const tl::db::ProcResult stock =
        tl::db::call(owner_->connection(), kind_.key + "_cc_kc",
                     {owner_->number(), owner_->orderid(), owner_->lineText(QStringLiteral("h_code")),
                      owner_->lineText(QStringLiteral("ck_name")), owner_->lineText(QStringLiteral("hk_name"))});
    AvailableStock available;
    // Without a result set value(0) gives an empty one, and nothing counts as available. Rows are
    // keyed by their first two columns; a repeated key keeps the last quantity.
    for (const QVariantList& r : stock.results.value(0).rows)
        available[{tl::db::valueInt(r[0]), r[1].toString()}] = tl::db::valueDouble(r[2]);
    return shortage_text(read.cells, available);
}

// Returns nullptr in either case: without an owner no dialog is made, and otherwise it lives on
// the stack and is gone once exec() ends, so there is no window to hand back.
void register_size_colour_dialog(const SizeColourKind& kind) {
    tl::shell::register_window(kind.windowClass, [kind](QWidget* opener) -> QWidget* {
        std::unique_ptr<MatrixOwner> owner = matrix_owner(kind, opener);
        if (!owner) return nullptr;
        SizeColourDialog dialog(kind, std::move(owner), opener);
        dialog.exec();
        return nullptr;
    });
}

}  // namespace tl::sizecolour
