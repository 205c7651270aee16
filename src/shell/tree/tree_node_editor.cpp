/*
 * Fills a form from the selected tree row and writes it back as an insert or an update.
 * Action_showExecute has to run before a save: it reads the row, keeps its code, id and pid in
 * members and decides which code boxes show, and both save paths build on those. BitBtn1Click then
 * joins the code from the boxes and picks the path by mode. Each path makes its checks ahead of
 * its one write, so a refusal leaves the table as it was.
 */
#include "shell/tree/tree_node_editor.h"

#include "platform/db/column_types.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/ui/messages.h"
#include "platform/ui/refusal_captions.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/tree/tree_code.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace tl::shell {

namespace {

// The pattern has to accept fewer digits than asked, or nothing could be typed one key at a time;
// enteredCode therefore checks the full length on saving.
QLineEdit* digits_box(int digits) {
    auto* box = new QLineEdit;
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), box));
    return box;
}

// One placeholder per value, so marks(4) gives "?,?,?,?".
QString marks(qsizetype count) { return QStringList(count, QStringLiteral("?")).join(','); }

}  // namespace

// The pattern 1001% also matches 1001 itself; the length test leaves that row out and counts
// 1001002.
bool tree_has_rows_below(const QString& table, const QString& code) {
    return query_has_rows("select count(1) as rows from " + table + " where code like ? and length(code)>?",
                          {code + "%", code.size()});
}

// `kind` is kept by reference and has to outlive the editor. The trailing () runs the maker at
// once: the state is a field like those of the list, but held apart because the save checks read
// its value.
TreeNodeEditor::TreeNodeEditor(QWidget* owner, const TreeNodeKind& kind, EditMode edit_mode, const QString& node_text)
    : EditorDialog(owner, kind.editorName, kind.editorCaption),
      kind_(kind),
      edit_mode_(edit_mode),
      node_text_(node_text),
      code_(digits_box(4)),
      dash_(new QLabel(QStringLiteral("-"))),
      subcode_(digits_box(3)),
      name_(new QLineEdit),
      state_(flag_choice("bit_en", QStringLiteral("是否使用"), QStringLiteral("使用"), QStringLiteral("停用"),
                         QStringLiteral("RadioGroup1"))()) {
    buildForm();
}

// Destroying own_row_ needs the complete Dataset type, which dataset.h brings in here.
TreeNodeEditor::~TreeNodeEditor() = default;

void TreeNodeEditor::buildForm() {
    auto* codes = new QWidget;
    auto* row = new QHBoxLayout(codes);
    row->setContentsMargins(0, 0, 0, 0);
    code_->setObjectName(QStringLiteral("Edit_code"));
    dash_->setObjectName(QStringLiteral("Label_dash"));
    subcode_->setObjectName(QStringLiteral("Edit_subcode"));
    row->addWidget(code_);
    row->addWidget(dash_);
    row->addWidget(subcode_);
    addField(kind_.texts.codeLabel, codes, QStringLiteral("Panel_code"));
    addField(kind_.texts.nameLabel, name_, QStringLiteral("Edit_name"));
    // Starts at the name, so a list without further text boxes saves from there; a radio group at
    // the end does not take the place of the last text box.
    QWidget* lastBox = name_;
    for (const TreeNodeFieldMaker& make : kind_.fields) {
        fields_.push_back(make());
        TreeNodeField& f = *fields_.back();
        QWidget* control = f.control();
        if (f.label().isEmpty()) addWide(control);
        else addField(f.label(), control, control->objectName());
        tl::ui::set_shown_field(control, f.column());
        if (qobject_cast<QLineEdit*>(control)) lastBox = control;
    }
    addWide(state_->control());
    QPushButton* save = addDefaultButton(QStringLiteral("保存"), QStringLiteral("BitBtn1"), [this] { BitBtn1Click(); });
    addCancelButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    enterRuns(lastBox, save);
}

// Called again after the row was read, so a list's rowQuery must hand out the same dataset each
// time, and not null. That dataset is reopened on the selected row.
tl::db::Dataset& TreeNodeEditor::selectedRow() {
    if (kind_.rowQuery) return *kind_.rowQuery();
    if (!own_row_) own_row_ = std::make_unique<tl::db::Dataset>(DM->adoc_main);
    return *own_row_;
}

void TreeNodeEditor::Action_showExecute() {
    const QString code = node_text_.section('-', 0, 0);
    // Comes before the boxes are filled: it throws when the row is gone, and the lines below use
    // the row it opened.
    readSelectedRow(code);
    // With nothing selected the code is empty and counts as top, which makes "tongji" propose a
    // four-digit code. For 1001002 the parent is 1001.
    const bool top = code.size() <= 4;
    const QString parent = top ? QString() : code.chopped(3);
    switch (edit_mode_) {
    case EditMode::tongji:
        if (top)
            showTopCode(
                next_tree_code("select max(code) as maxcode from " + kind_.table + " where length(code)=4", "4"), true);
        else showSubcode(parent, nextChildSubcode(parent), true);
        break;
    case EditMode::xiaji: showSubcode(code, nextChildSubcode(code), true); break;
    case EditMode::up:
        // A code with rows below stays; so does one below the second level.
        if (top) showTopCode(code, !tree_has_rows_below(kind_.table, code));
        else showSubcode(parent, code.right(3), code.size() == 7 && !tree_has_rows_below(kind_.table, code));
        break;
    }
    const tl::db::Dataset& row = selectedRow();
    const bool changing = edit_mode_ == EditMode::up;
    // A new node gets the selected name just where the list asks for it; otherwise the box is
    // cleared.
    const bool nameShown = !row.isEmpty() && (changing || kind_.nameInherited);
    name_->setText(nameShown ? row.field("name").asString() : QString());
    state_->load(row, changing);
    for (const auto& f : fields_) f->load(row, changing);
}

// An empty code means no selection and is no error: id and pid become null, and adding stores a
// null pid as 0. A code whose row has vanished aborts before the members change.
void TreeNodeEditor::readSelectedRow(const QString& code) {
    tl::db::Dataset& row = selectedRow();
    row.open("select * from " + kind_.table + " where code=?", {code});
    if (!code.isEmpty() && row.isEmpty()) {
        tl::ui::show_message(QStringLiteral("“%1”已不存在，请刷新后再操作。").arg(node_text_));
        throw AbortAction{};
    }
    selected_code_ = code;
    node_id = row.isEmpty() ? QVariant() : row.field("id").value();
    node_pid = row.isEmpty() ? QVariant() : row.field("pid").value();
}

// Hiding the second box is also the sign by which enteredCode knows a top-level code.
void TreeNodeEditor::showTopCode(const QString& code, bool editable) {
    code_->setText(code);
    code_->setEnabled(kind_.codeEditable && editable);
    dash_->hide();
    subcode_->hide();
}

void TreeNodeEditor::showSubcode(const QString& parent, const QString& subcode, bool editable) {
    // Below the second level the parent has more than four digits, such as 1001002. The validator
    // limits typing, not setText; a maximum length on this box would cut the code.
    code_->setText(parent);
    code_->setEnabled(false);
    dash_->show();
    subcode_->show();
    subcode_->setText(subcode);
    subcode_->setEnabled(kind_.codeEditable && editable);
}

// The length test keeps the parent and deeper levels out of the maximum: under 1001 it looks at
// seven-digit codes. Of a result 1001003, right(3) keeps 003.
QString TreeNodeEditor::nextChildSubcode(const QString& parent) const {
    const QString sql = "select max(code) as maxcode from " + kind_.table + " where code like ? and length(code)=?";
    return next_tree_code(sql, "3", {parent + "%", parent.size() + 3}).right(3);
}

QString TreeNodeEditor::enteredCode() {
    // isHidden tells whether the box itself was hidden; isVisible would also be false while the
    // whole window is not on screen.
    if (subcode_->isHidden()) {
        if (code_->text().size() != 4) refuse(QStringLiteral("编码必须是4位数字！"));
        return code_->text();
    }
    if (subcode_->text().size() != 3) refuse(QStringLiteral("下级编码必须是3位数字！"));
    return code_->text() + subcode_->text();
}

// A name of blanks becomes empty here and is refused as missing.
QString TreeNodeEditor::enteredName() const { return name_->text().trimmed(); }

void TreeNodeEditor::BitBtn1Click() {
    const QString code = enteredCode();
    if (edit_mode_ == EditMode::up) Action_saveExecute(code);
    else Action_addExecute(code);
    // Reached when the save has returned without an exception; a refusal keeps the form open with
    // what was entered.
    saved_code_ = code;
    accept();
}

// Adding: the new node hangs below the selected node's parent ("tongji") or below the
// selected node ("xiaji").
void TreeNodeEditor::Action_addExecute(const QString& code) {
    // A sibling shares the selected node's pid, a child takes the selected node's id as its pid.
    const QVariant pid = edit_mode_ == EditMode::tongji ? node_pid : node_id;
    refuseTakenCode(code);
    if (enteredName().isEmpty()) refuse(kind_.texts.nameMissingOnAdd);
    const QVariant bit = state_->value();
    // A disabled node may be added under a disabled one, so the upper rows matter for state 1
    // alone.
    if (bit.toInt() == 1) refuseUpperDisabled(code, kind_.texts.upperDisabledOnAdd);
    // Names and values pair by position: pid, code, name, bit_en, then the list's fields. A column
    // added here needs its value at the same place below.
    const QStringList columns = QStringList{"pid", "code", "name", "bit_en"} + fieldColumns();
    const QVariantList values =
        fitted(columns, QVariantList{pid.isNull() ? QVariant(0) : pid, code, enteredName(), bit} + fieldValues());
    writeRow("insert into " + kind_.table + "(" + columns.join(',') + ") values(" + marks(columns.size()) + ")", values,
             kind_.insertAsks);
}

// Changing: the selected node's row, found by its id (its autoid).
void TreeNodeEditor::Action_saveExecute(const QString& code) {
    refuseTakenCode(code, selected_code_);
    refuseCodeChangeAboveRows(code);
    if (enteredName().isEmpty()) refuse(kind_.texts.nameMissingOnChange);
    const QVariant bit = state_->value();
    // Disabling looks at longer codes, enabling at shorter ones, both in the branch of the code as
    // entered.
    if (bit.toInt() == 0) refuseLowerEnabled(code);
    if (bit.toInt() == 1) refuseUpperDisabled(code, kind_.texts.upperDisabledOnChange);
    // pid stays out: a change does not move the node, and the parent's part of the code is locked.
    const QStringList columns = QStringList{"code", "name", "bit_en"} + fieldColumns();
    const QVariantList values = fitted(columns, QVariantList{code, enteredName(), bit} + fieldValues());
    // join puts "=?," between the names, giving "code=?,name=?,bit_en=?" for a list without
    // fields; node_id must come last to meet the autoid mark.
    writeRow("update " + kind_.table + " set " + columns.join("=?,") + "=? where autoid=?",
             values + QVariantList{node_id}, true);
}

// Each value as its column keeps it, before anything is asked or written: one too long is
// refused alike on both engines, naming its box.
QVariantList TreeNodeEditor::fitted(const QStringList& columns, const QVariantList& values) {
    try {
        return tl::db::fitToTable(*DM->adoc_main, kind_.table, columns, values);
    } catch (const tl::db::DbError& e) {
        // refuse has to leave by exception, since no value is returned after it.
        refuse(e.text());
    }
}

// Codes are unique: rows are found and deleted by them. The code a changed node keeps is its
// own; a new node has none.
void TreeNodeEditor::refuseTakenCode(const QString& code, const QString& except) {
    if (code == except) return;
    if (query_has_rows("select count(1) as rows from " + kind_.table + " where code=?", {code}))
        refuse(kind_.texts.codeTaken);
}

// The box showed the code locked when a row lay below it; one added since locks it too.
void TreeNodeEditor::refuseCodeChangeAboveRows(const QString& code) {
    if (code != selected_code_ && tree_has_rows_below(kind_.table, selected_code_))
        refuse(QStringLiteral("本数据存在下级信息，不能修改编码！"));
}

// For 1001002003 a disabled 1001005 is enough to refuse, though it is not an ancestor: it is
// shorter and shares 1001.
void TreeNodeEditor::refuseUpperDisabled(const QString& code, const QString& text) {
    if (branchHasRows("bit_en=0 and length(code)<?", code)) refuse(text);
}

void TreeNodeEditor::refuseLowerEnabled(const QString& code) {
    if (branchHasRows("bit_en=1 and length(code)>?", code)) refuse(kind_.texts.lowerEnabled);
}

// Whether a row of the code's top-level branch (the codes that begin with its first four
// digits) meets `condition`, which compares with the code's length.
bool TreeNodeEditor::branchHasRows(const char* condition, const QString& code) const {
    // `condition` goes into the SQL as it is and must hold exactly one mark, ahead of the one for
    // the pattern; the values follow that order. The strict comparisons leave out the row itself.
    return query_has_rows(
        "select count(1) as rows from " + kind_.table + " where " + QLatin1String(condition) + " and code like ?",
        {code.size(), code.left(4) + "%"});
}

void TreeNodeEditor::writeRow(const QString& sql, const QVariantList& values, bool asks) {
    if (asks) confirm_and_exec(sql, values);
    else exec_sql_quiet(sql, values);
}

// Walks fields_ in the same order as fieldValues, which keeps each column beside its value.
QStringList TreeNodeEditor::fieldColumns() const {
    QStringList columns;
    for (const auto& f : fields_) columns << f->column();
    return columns;
}

QVariantList TreeNodeEditor::fieldValues() const {
    QVariantList values;
    for (const auto& f : fields_) values << f->value();
    return values;
}

}  // namespace tl::shell
