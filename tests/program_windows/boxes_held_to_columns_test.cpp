// Every box of every editor and document window holds what is typed into it to the column it
// is stored in, on both engines alike. Each form a registered window saves (the window, or
// the editor its 增加 opens) is first saved with a number of its own in each box, which shows
// the column each box is stored in; then, once per box, it is saved with one character more
// than that column keeps, or a number beyond its range: the save is refused naming the box by
// its caption, in words without a field name, and nothing of that save is stored.
#include "window_walk.h"

#include "platform/db/column_types.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/decimal_digits.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/mdi_host.h"
#include "platform/ui/messages.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/modal_dialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QValidator>

namespace tl::test {
namespace {

using tl::db::ColumnType;

// What a first save puts into a box, or a line's cell, that a number of its own would not
// do for: by the form's objectName and the box's objectName or the cell's field.
const QHash<QString, QString> kFitting{
    {"frm_jxc_cg_yf_mx/Edit_rq_ym", "202601"},  {"frm_jxc_xs_ys_mx/Edit_rq_ym", "202601"},
    {"frm_zl_bom_mx/DBEdit_h_code", "A2"},      {"frm_zl_tv_edit/edit_t_lv", "0.13"},
    {"frm_a_bank_zhu/combox_zhid_r", "银行"},   {"frm_a_fykz_zhu/kind_code", "1002"},
    {"frm_a_qtsr_zhu/kind_code", "1001"},       {"frm_a_qtkx_zhu/kind_code", "1001"},
    {"frm_h_huan_set/hk_name", "无"},           {"frm_jxc_scrw_mx/Edit_h_code", "A2"},
    {"frm_jxc_cg_yy_zhu/edit_rq_ym", "202601"}, {"frm_jxc_xs_ss_zhu/edit_rq_ym", "202601"},
    {"frm_jxc_cg_yy_zhu/yw_dh", "CR0001"},      {"frm_jxc_xs_ss_zhu/yw_dh", "XC0001"},
};

// A list whose entries only suggest: a text of its own is typed into it.
const QStringList kSuggesting{"frm_zl_h_km_edit/combox_name"};

// A code entered into a box (Enter pressed there), which the form looks up and fills from.
const QHash<QString, QString> kEntered{
    {"frm_csh_kucun_mx/Edit_lr", "A1"},
    {"frm_h_chong_mx/Edit_lr", "M01"},
};

// The windows whose form is the dialog a double click on a row of their list opens.
const QStringList kOpenedByRow{"Tfrm_pici_tiaojia"};

// A double click on the first row of `window`'s list, where the operator's lands.
void double_click_first_row(QWidget* window) {
    auto* grid = window->findChild<tl::ui::DataGrid*>("DBGridEh1");
    if (!grid || grid->model()->rowCount() == 0) return;
    int column = 0;
    while (grid->isColumnHidden(column)) ++column;
    const QPoint at = grid->visualRect(grid->model()->index(0, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);  // a double click follows a press
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// Where a save stored a value: a column of a table.
struct Place {
    QString table;
    QString column;
    ColumnType type;
};

// The tables of the set, but for SQLite's full-text search's own.
QStringList set_tables() {
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    const QString tables = c.engine() == tl::db::Engine::Sqlite
                               ? "select name from sqlite_master where type='table' and name not like 'sqlite%'"
                               : "select table_name from information_schema.tables where table_schema='public' "
                                 "and table_type='BASE TABLE'";
    QStringList names;
    for (const QVariantList& t : c.select(tables).rows)
        if (!t[0].toString().contains("fts")) names << t[0].toString();
    return names;
}

// The boxes of `form` the operator types into: line edits and editable combo boxes.
QList<QWidget*> boxes_of(QWidget* form) {
    QList<QWidget*> boxes;
    for (const QPointer<QWidget>& field : typed_fields(form))
        if (qobject_cast<QLineEdit*>(field.data()) || qobject_cast<QComboBox*>(field.data())) boxes << field.data();
    return boxes;
}

QString text_of(const QWidget* box) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(box)) return edit->text();
    return qobject_cast<const QComboBox*>(box)->currentText();
}

void set_text(QWidget* box, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->setText(text);
    else qobject_cast<QComboBox*>(box)->setEditText(text);
}

// The label the operator reads over `box`, without its colon.
QString caption_of(const QWidget* box) {
    for (const QLabel* label : box->window()->findChildren<QLabel*>()) {
        if (label->buddy() != box) continue;
        QString caption = label->text().trimmed();
        while (caption.endsWith(u'：') || caption.endsWith(u':')) caption.chop(1);
        return caption.remove(u'&');
    }
    return {};
}

// Whether `said` names by its caption a box of `form` that shows `value`: the box it was
// typed into, or one showing what the form worked out from it.
bool names_a_box_showing(const QString& said, const QWidget* form, const QString& value) {
    for (QWidget* box : form->findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(box) || qobject_cast<QComboBox*>(box)) && text_of(box) == value &&
            said.contains("“" + caption_of(box) + "”"))
            return true;
    return false;
}

// The save of `form`: its 保存 or 确定 action, else its button of that caption; none for a
// form that keeps nothing (a report, a list).
std::function<void()> save_of(QWidget* form) {
    for (QAction* a : form->findChildren<QAction*>())
        if ((a->objectName() == "Action_save" || a->objectName() == "Action_ok") && a->isEnabled())
            return [a] { a->trigger(); };
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() && (b->text().startsWith("保存") || b->text().startsWith("确定")))
            return [b] { b->click(); };
    return {};
}

// What `form` said: its messages, then its status line.
QStringList said_by(const tl::ui::MessageScript& script, const QWidget* form) {
    QStringList said = script.texts();
    for (const QLabel* status : form->findChildren<QLabel*>())
        if (status->objectName().compare("Panel_err", Qt::CaseInsensitive) == 0 || status->objectName() == "lb_err")
            if (!status->text().isEmpty()) said << status->text();
    return said;
}

// Each list of `form` still empty takes its first entry.
void choose_first_entries(QWidget* form) {
    for (QComboBox* combo : form->findChildren<QComboBox*>()) {
        if (!combo->isVisible() || !combo->isEnabled() || !combo->currentText().isEmpty() || combo->count() == 0)
            continue;
        combo->setCurrentIndex(0);
        if (combo->isEditable()) combo->setEditText(combo->itemText(0));
    }
}

// Puts `text` into `cell` as its editor takes it and presses Enter there.
void enter_in_cell(tl::ui::DataGrid& grid, const QModelIndex& cell, const QString& text) {
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    QWidget* editor = grid.indexWidget(cell);
    if (!editor) return;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) combo->setCurrentText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

// A line the save of `form` takes in the grid it shows, where it keeps lines: the goods A1,
// each list cell its first entry, each number 1.
void add_line_to_shown_grid(QWidget* form) {
    auto* rowAdd = form->findChild<QAction*>("Action_rowadd");
    if (!rowAdd || !rowAdd->isEnabled()) return;
    rowAdd->trigger();
    for (tl::ui::DataGrid* grid : form->findChildren<tl::ui::DataGrid*>()) {
        auto* model = qobject_cast<tl::ui::GridModel*>(grid->model());
        if (!grid->isVisible() || !model || !grid->dataset() || grid->dataset()->isEmpty() ||
            grid->editTriggers() == QAbstractItemView::NoEditTriggers)
            continue;
        const int row = grid->dataset()->recNo();
        for (int c = 0; c < grid->columnCount(); ++c) {
            const tl::ui::GridColumn& column = grid->column(c);
            const QModelIndex cell = model->index(row, c);
            if (grid->isColumnHidden(c) || !cell.flags().testFlag(Qt::ItemIsEditable)) continue;
            const QString held = cell.data(Qt::EditRole).toString();
            if (const QString given = kFitting.value(form->objectName() + "/" + column.fieldName); !given.isEmpty())
                enter_in_cell(*grid, cell, given);
            else if (column.fieldName.compare("h_code", Qt::CaseInsensitive) == 0 && held.isEmpty())
                enter_in_cell(*grid, cell, "A1");
            else if (!grid->pickList(cell).isEmpty() && held.isEmpty())
                enter_in_cell(*grid, cell, grid->pickList(cell).first());
            else if (model->cellType(cell).kind == tl::ui::CellKind::Number && tl::db::valueDouble(held) == 0)
                enter_in_cell(*grid, cell, "1");
        }
        // Enter in a line's last cell may start the next line, which the operator takes away
        tl::db::Dataset& lines = *grid->dataset();
        auto* rowDel = form->findChild<QAction*>("Action_rowdel");
        if (rowDel && lines.fieldIndex("h_code") >= 0 && lines.recordCount() > 1 &&
            lines.value(lines.recordCount() - 1, "h_code").toString().isEmpty()) {
            lines.last();
            rowDel->trigger();
        }
        return;
    }
}

// A line in each set of lines of `form`: a form of two (the goods an assembly takes in and
// those it gives out) keeps each on a page of its own.
void add_line(QWidget* form) {
    auto* pages = form->findChild<QTabBar*>("PageControl1");
    if (!pages) return add_line_to_shown_grid(form);
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        add_line_to_shown_grid(form);
    }
    pages->setCurrentIndex(0);
}

QList<tl::ui::MdiChildWindow*> open_children() {
    QList<tl::ui::MdiChildWindow*> children;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* child = qobject_cast<tl::ui::MdiChildWindow*>(w); child && child->isVisible() && !child->isClosing())
            children << child;
    return children;
}

class BoxesHeldToColumns : public RegisteredWindowsTest {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        show_with_host(main_);
        addDocumentPartners();
        addPieceGoods({{"A1", "螺栓"}, {"A2", "螺母"}});
        exec(
            "insert into zl_hp_hj (hid, hjid, bv, kind, bit_en, bit_cg, bit_xs, bit_kc) "
            "select autoid, h_Jid, 1, '固定比例', 1, 1, 1, 1 from zl_hp where h_code in ('A1', 'A2')");
        exec("insert into zl_zhanghu (name, wid, bit_en) values ('银行', 1, 1)");
        exec("update zl_qy_kehu set H_code='M01', H_kind='储值卡' where K_code='P01'");
        // what the forms checked only through their procedures take their lines from: an open
        // production task of A1, an exchange plan offering A1 now
        const QString now = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss");
        exec(
            "insert into jxc_scrw_zhu (dh, rq, hid, jh_sl, sj_sl, wid, uid, bit_end) "
            "select 'SC0001', ?, autoid, 1, 0, 1, 1, 0 from zl_hp where h_code='A1'",
            {now});
        exec("insert into h_huan_set_zhu (dh, rq, begrq, endrq, wid, uid, bit_en) values ('HS0001', ?, ?, ?, 1, 1, 1)",
             {now, QDateTime::currentDateTime().addDays(-1).toString("yyyy-MM-dd hh:mm:ss"),
              QDateTime::currentDateTime().addDays(1).toString("yyyy-MM-dd hh:mm:ss")});
        exec(
            "insert into h_huan_set_mx (dh, hid, hkid, h_dj, h_sl, fen, bit_yx) "
            "select 'HS0001', autoid, (select min(autoid) from zl_hk), 5, 10, 1, 1 from zl_hp where h_code='A1'");
        // a receipt from P01 and a delivery to it, approved and not yet paid, for the settlements
        for (const auto& [table, dh, partners] :
             {std::tuple{"jxc_cg_rk_zhu", "CR0001", "zl_qy_gys"}, std::tuple{"jxc_xs_ck_zhu", "XC0001", "zl_qy_kehu"}})
            exec(QString("insert into %1 (dh, rq, uid, wid, kid, h_je, ys_je, ws_je, bit_en) "
                         "select '%2', ?, 1, 1, autoid, 100, 100, 100, 1 from %3 where K_code='P01'")
                     .arg(table, dh, partners),
                 {now});
        // and a batch of A2 brought in now, whose cost 批次调价 changes
        const QVariant goods = scalar("select autoid from zl_hp where h_code='A2'");
        tl::db::call(
            *tl::shell::DM->adoc_main, "jxc_kucun_csh_save",
            {"", now, goods, scalar("select autoid from zl_ck where name='一号仓'"),
             scalar("select min(autoid) from zl_hk"), scalar("select h_Jid from zl_hp where autoid=?", {goods}), 4, 3,
             12, "", now, now, tl::shell::cur_wid, tl::shell::cur_uid, "CS", 1, 3, 4, ""});
    }

    // Opens `cls` and hands `work` the form its 增加 shows: the editor it opens, in the host
    // or as a modal dialog, else the window itself; closes both afterwards.
    void withNewForm(const QString& cls, const std::function<void(QWidget* form)>& work) {
        tl::ui::MessageScript closing;  // a question on closing what was typed gives it up
        closing.unexpected = [](const tl::ui::Shown&) {};
        for (int question = 0; question < 3; ++question) closing.answer(true);
        look_at_opened([&]() -> QWidget* { return tl::shell::open_registered_window(cls, nullptr); },
                       [&](QWidget* window) {
                           QAction* add = window->findChild<QAction*>("Action_add");
                           if (!add) add = window->findChild<QAction*>("Action_add_tongji");
                           const bool byRow = kOpenedByRow.contains(cls);
                           if (!byRow && (!add || !add->isEnabled())) return work(window);
                           const QList<tl::ui::MdiChildWindow*> before = open_children();
                           QWidget* editor = nullptr;
                           look_at_opened(
                               [&]() -> QWidget* {
                                   if (byRow) double_click_first_row(window);
                                   else add->trigger();
                                   for (tl::ui::MdiChildWindow* child : open_children())
                                       if (!before.contains(child)) return child;
                                   return nullptr;
                               },
                               [&](QWidget* opened) {
                                   editor = opened;
                                   work(opened);
                               });
                           if (!editor) work(window);
                       });
        QApplication::processEvents();
    }

    QString nextMarker() { return QString::number(++marker_); }

    // Types `text` into `box` as the operator does: its window the active one, the box the
    // focused field.
    static void typeInto(QWidget* form, QWidget* box, const QString& text) {
        if (auto* child = qobject_cast<tl::ui::MdiChildWindow*>(form); child && child->subWindow())
            child->subWindow()->mdiArea()->setActiveSubWindow(child->subWindow());
        box->setFocus();
        set_text(box, text);
    }

    // Fills `form` as a save takes it: each empty combo its first entry, each empty box a
    // number of its own (returned by box), or what kFitting gives it.
    QHash<QWidget*, QString> fillBaseline(QWidget* form) {
        choose_first_entries(form);
        QHash<QWidget*, QString> markers;
        for (QWidget* box : boxes_of(form)) {
            const QString key = form->objectName() + "/" + box->objectName();
            const QString given = kFitting.value(key, kEntered.value(key));
            if (!given.isEmpty()) set_text(box, given);
            if (kEntered.contains(key)) {
                // Enter looks the code up; Enter in the list it shows takes its first row
                QTest::keyClick(box, Qt::Key_Return);
                for (tl::ui::DataGrid* list : form->findChildren<tl::ui::DataGrid*>())
                    if (list->isVisible()) QTest::keyClick(list, Qt::Key_Return);
            }
            // a list takes one of its entries
            const auto* list = qobject_cast<QComboBox*>(box);
            const bool chosen =
                list && (list->count() > 0 || !list->currentText().isEmpty()) && !kSuggesting.contains(key);
            if (!given.isEmpty() || chosen) continue;
            // a box that takes only its own form of text (a tree's code) keeps what it shows
            QString marker = nextMarker();
            int at = 0;
            const auto* edit = qobject_cast<QLineEdit*>(box);
            if (edit && edit->validator() && edit->validator()->validate(marker, at) != QValidator::Acceptable)
                continue;
            set_text(box, marker);
            markers.insert(box, marker);
        }
        choose_first_entries(form);  // the lists a code entered has filled
        add_line(form);
        return markers;
    }

    // Every column of the set's tables that holds one of `values`, by value; not the goods'
    // stock figures, which are worked out from what a form stores.
    QHash<QString, Place> placesOf(const QStringList& values) {
        static const QStringList workedOut{"zl_hp.kc_sl", "zl_hp.kc_dj", "zl_hp.kc_je"};
        tl::db::Connection& c = *tl::shell::DM->adoc_main;
        QHash<QString, Place> places;
        for (const QString& table : set_tables()) {
            const tl::db::ResultSet rows = c.select("select * from " + table);
            for (const QVariantList& row : rows.rows)
                for (int i = 0; i < row.size(); ++i) {
                    const QString text = tl::db::valueText(row[i]);
                    if (!values.contains(text) || places.contains(text) ||
                        workedOut.contains(table.toLower() + "." + rows.columns[i].toLower()))
                        continue;
                    const ColumnType* type = c.columnType(table, rows.columns[i]);
                    places.insert(text, {table, rows.columns[i], type ? *type : ColumnType{}});
                }
        }
        return places;
    }

    // Where each box of the form of `cls` is stored, by the box's objectName, from a save of
    // numbers of their own; the form's objectName goes to `reached` where it stored any.
    QHash<QString, Place> boxPlaces(const QString& cls, QStringList* reached = nullptr) {
        QHash<QString, Place> placeOf;
        withNewForm(cls, [&](QWidget* form) {
            const std::function<void()> save = save_of(form);
            if (!save) return;
            tl::ui::MessageScript said;
            said.unexpected = [](const tl::ui::Shown&) {};
            for (int question = 0; question < 3; ++question) said.answer(true);
            const QHash<QWidget*, QString> markers = fillBaseline(form);
            if (markers.isEmpty()) return;
            save();
            const QHash<QString, Place> places = placesOf(markers.values());
            for (auto m = markers.cbegin(); m != markers.cend(); ++m)
                if (places.contains(*m)) placeOf.insert(m.key()->objectName(), places.value(*m));
            if (!placeOf.isEmpty() && reached) *reached << form->objectName();
        });
        return placeOf;
    }

    // How many rows hold `value` where `place` is.
    static int storedAt(const Place& place, const QString& value) {
        int count = 0;
        for (const QVariantList& row :
             tl::shell::DM->adoc_main->select("select " + place.column + " from " + place.table).rows)
            count += tl::db::valueText(row[0]) == value;
        return count;
    }

    // Opens `cls`, a list, on its row holding one of `values` (what an editor saved) and
    // hands `work` the editor its 修改 opens there; nothing where the list shows no such row.
    void withSavedRecord(const QString& cls, const QStringList& values, const std::function<void(QWidget*)>& work) {
        tl::ui::MessageScript closing;
        closing.unexpected = [](const tl::ui::Shown&) {};
        look_at_opened([&]() -> QWidget* { return tl::shell::open_registered_window(cls, nullptr); },
                       [&](QWidget* window) {
                           auto* edit = window->findChild<QAction*>("Action_edit");
                           auto* grid = window->findChild<tl::ui::DataGrid*>("DBGridEh1");
                           if (!edit || !grid || !grid->dataset()) return;
                           tl::db::Dataset& rows = *grid->dataset();
                           const auto savedRow = [&] {
                               for (int row = 0; row < rows.recordCount(); ++row)
                                   for (const QVariant& v : rows.rowValues(row))
                                       if (values.contains(tl::db::valueText(v))) return row;
                               return -1;
                           };
                           // a list that shows nothing until asked shows its rows by its 查询
                           auto* select = window->findChild<QAction*>("Action_select");
                           if (savedRow() < 0 && select && select->isEnabled()) select->trigger();
                           const int row = savedRow();
                           if (row < 0) return;
                           rows.moveTo(row);
                           const QList<tl::ui::MdiChildWindow*> before = open_children();
                           look_at_opened(
                               [&]() -> QWidget* {
                                   edit->trigger();
                                   for (tl::ui::MdiChildWindow* child : open_children())
                                       if (!before.contains(child)) return child;
                                   return nullptr;
                               },
                               work);
                       });
        QApplication::processEvents();
    }

    int marker_ = 730000;
    QMainWindow main_;
};

// One character more than a text column keeps, the least number a decimal or integer column
// cannot keep; empty where the column keeps anything typed.
QString beyond(const ColumnType& type) {
    switch (type.kind) {
    case ColumnType::Kind::Text: return type.length > 0 ? QString(type.length + 1, u'甲') : QString();
    case ColumnType::Kind::Decimal:
        return type.precision > 0 ? "1" + QString(type.precision - type.scale, u'0') : QString();
    case ColumnType::Kind::Integer: return QString::number(double(type.largest) + 1, 'f', 0);
    default: return {};
    }
}

// The forms the walk must reach, each with a box it stores: the master editors, the tree
// lists', the settings, the goods and money documents, prepayments and the members' windows,
// and the forms whose boxes only their procedures hold to their columns (production, the
// assembly, the exchange sale, both settlements and the batch cost change).
const QStringList kReached{
    "frm_zl_qy_gys_edit", "frm_zl_qy_kehu_edit", "frm_zl_hp_edit",      "frm_zl_hp_return_edit", "frm_zl_yg_edit",
    "frm_zl_ck_edit",     "frm_zl_h_km_edit",    "frm_zl_zhanghu_edit", "frm_zl_tv_edit",        "frm_zl_qy_edit",
    "frm_zl_h_kind_edit", "frm_csys_user_edit",  "frm_jxc_cg_rk_zhu",   "frm_jxc_xs_ck_zhu",     "frm_jxc_kc_db_zhu",
    "frm_jxc_qtru_zhu",   "frm_a_bank_zhu",      "frm_a_fykz_zhu",      "frm_a_qtsr_zhu",        "frm_jxc_cg_yf_mx",
    "frm_h_chong_mx",     "frm_h_huan_set",      "frm_zl_bom_mx",       "frm_pos_jk_zhu",        "frm_csh_kucun_mx",
    "frm_sys_set",        "frm_csys_wd_edit",    "frm_jxc_scrk_zhu",    "frm_jxc_scrw_mx",       "frm_jxc_zuchai_zhu",
    "frm_h_huan_zhu",     "frm_jxc_cg_yy_zhu",   "frm_jxc_xs_ss_zhu",   "frm_pici_tiaojia_mx",
};

TEST_P(BoxesHeldToColumns, EveryBoxRefusesWhatItsColumnCannotKeepNamingItsCaptionAndStoresNothing) {
    QStringList reached;
    for (const QString& cls : tl::shell::registered_windows()) {
        const QHash<QString, Place> placeOf = boxPlaces(cls, &reached);
        for (auto p = placeOf.cbegin(); p != placeOf.cend(); ++p) {
            const QString over = beyond(p->type);
            if (over.isEmpty()) continue;
            const std::string where = (cls + " " + p.key() + " " + p->table + "." + p->column).toStdString();
            withNewForm(cls, [&](QWidget* form) {
                QWidget* box = form->findChild<QWidget*>(p.key());
                ASSERT_NE(box, nullptr) << where;
                tl::ui::MessageScript script;
                script.unexpected = [](const tl::ui::Shown&) {};
                for (int question = 0; question < 3; ++question) script.answer(true);
                const QHash<QWidget*, QString> markers = fillBaseline(form);
                typeInto(form, box, over);
                // a box that takes no more than its column keeps holds it as it is typed
                if (p->type.kind == ColumnType::Kind::Text && text_of(box).size() <= p->type.length) return;
                save_of(form)();
                const QString said = said_by(script, form).join(" / ");
                EXPECT_TRUE(names_a_box_showing(said, form, over)) << where << " said " << said.toStdString();
                EXPECT_FALSE(QString(said).remove(over).contains(QRegularExpression("[A-Za-z]")))
                    << where << " said " << said.toStdString();
                EXPECT_EQ(storedAt(*p, over), 0) << where;
                for (auto m = markers.cbegin(); m != markers.cend(); ++m) {
                    if (m.key() == box || !placeOf.contains(m.key()->objectName())) continue;
                    EXPECT_EQ(storedAt(placeOf.value(m.key()->objectName()), *m), 0)
                        << where << ": " << m.key()->objectName().toStdString() << " was stored";
                }
            });
        }
    }
    for (const QString& form : kReached) EXPECT_TRUE(reached.contains(form)) << form.toStdString() << " saved nothing";
}

// The numbers typed into a box stored in a decimal column of `type`: 0.0001, one place past
// the column, the column's largest value and a number of eighteen digits.
QStringList typed_numbers(const ColumnType& type) {
    const QString places = type.scale > 0 ? "." + QString(type.scale, u'9') : QString();
    return {"0.0001", "1." + QString(type.scale, u'0') + "1", QString(type.precision - type.scale, u'9') + places,
            "12345678901234.5678"};
}

// Whether the column keeps `typed` to its last digit: within its digits and places, and
// where a double carries it (SQLite), one that reads back as those digits.
bool kept_whole(const ColumnType& type, tl::db::Engine engine, const QString& typed) {
    const tl::db::DecimalDigits digits = *tl::db::DecimalDigits::read(typed);
    return digits.wholeDigits() <= type.precision - type.scale && digits.places() <= type.scale &&
           (engine == tl::db::Engine::Postgres || digits.heldByDouble());
}

// How many rows of `place` hold the number `typed`, on its digits.
int stored_number(const Place& place, const QString& typed) {
    const QString digits = tl::db::DecimalDigits::read(typed)->text();
    int count = 0;
    for (const QVariantList& row :
         tl::shell::DM->adoc_main->select("select " + place.column + " from " + place.table).rows) {
        const std::optional<tl::db::DecimalDigits> held = tl::db::DecimalDigits::read(tl::db::valueText(row[0]));
        count += held && held->text() == digits;
    }
    return count;
}

// The boxes whose form holds what is typed to a range of its own beyond its column's: a
// number it refuses there is refused in its own words.
const QHash<QString, QString> kOwnRange{
    {"frm_zl_tv_edit/edit_t_lv", "税率请录入0到1之间的小数"},
};

TEST_P(BoxesHeldToColumns, EveryNumberBoxStoresTheDigitsTypedOrRefusesThemNamingItsCaptionAndQuotingThem) {
    const tl::db::Engine engine = tl::shell::DM->adoc_main->engine();
    int judged = 0;
    for (const QString& cls : tl::shell::registered_windows()) {
        const QHash<QString, Place> placeOf = boxPlaces(cls);
        for (auto p = placeOf.cbegin(); p != placeOf.cend(); ++p) {
            if (p->type.kind != ColumnType::Kind::Decimal || p->type.precision == 0) continue;
            for (const QString& typed : typed_numbers(p->type)) {
                const std::string where =
                    (cls + " " + p.key() + " " + p->table + "." + p->column + " " + typed).toStdString();
                const int before = stored_number(*p, typed);
                withNewForm(cls, [&](QWidget* form) {
                    QWidget* box = form->findChild<QWidget*>(p.key());
                    ASSERT_NE(box, nullptr) << where;
                    tl::ui::MessageScript script;
                    script.unexpected = [](const tl::ui::Shown&) {};
                    for (int question = 0; question < 3; ++question) script.answer(true);
                    fillBaseline(form);
                    typeInto(form, box, typed);
                    save_of(form)();
                    ++judged;
                    const QString said = said_by(script, form).join(" / ");
                    const bool stored = stored_number(*p, typed) > before;
                    const QString ownRange = kOwnRange.value(form->objectName() + "/" + p.key());
                    if (!ownRange.isEmpty() && said.contains(ownRange)) return;
                    if (kept_whole(p->type, engine, typed)) {
                        // stored, or refused for what it means (a total beyond its column, a
                        // row already there), never for its digits and never said stored
                        EXPECT_FALSE(said.contains("“" + typed + "”")) << where << " said " << said.toStdString();
                        if (!stored) EXPECT_FALSE(said.contains("成功")) << where << " said " << said.toStdString();
                    } else {
                        EXPECT_FALSE(stored) << where;
                        EXPECT_TRUE(names_a_box_showing(said, form, typed)) << where << " said " << said.toStdString();
                        EXPECT_TRUE(said.contains("“" + typed + "”")) << where << " said " << said.toStdString();
                    }
                });
            }
        }
    }
    EXPECT_GT(judged, 0);
}

// The tables of the set with a column named `field`.
QStringList tables_with(const QString& field) {
    QStringList with;
    for (const QString& table : set_tables())
        if (tl::shell::DM->adoc_main->columnType(table, field)) with << table;
    return with;
}

// How many rows of the columns `field` of `tables` hold the number `typed`, on its digits.
int stored_in(const QStringList& tables, const QString& field, const QString& typed) {
    int count = 0;
    for (const QString& table : tables) count += stored_number({table, field, {}}, typed);
    return count;
}

// A number line cell of a form: its grid, column, field, title and type.
struct NumberCell {
    QString grid;
    int column = 0;
    QString field, title;
    ColumnType type;
};

// The number cells of the line a form's baseline adds, in the grid it is added to.
QVector<NumberCell> number_cells(QWidget* form) {
    QVector<NumberCell> cells;
    for (tl::ui::DataGrid* grid : form->findChildren<tl::ui::DataGrid*>()) {
        auto* model = qobject_cast<tl::ui::GridModel*>(grid->model());
        if (!grid->isVisible() || !model || !grid->dataset() || grid->dataset()->isEmpty() ||
            grid->editTriggers() == QAbstractItemView::NoEditTriggers)
            continue;
        const QModelIndex any = model->index(grid->dataset()->recNo(), 0);
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QModelIndex cell = any.siblingAtColumn(c);
            const tl::ui::CellType type = model->cellType(cell);
            if (grid->isColumnHidden(c) || !cell.flags().testFlag(Qt::ItemIsEditable) ||
                type.kind != tl::ui::CellKind::Number || type.column.kind != ColumnType::Kind::Decimal ||
                type.column.precision == 0 || !grid->pickList(cell).isEmpty())
                continue;
            cells.append({grid->objectName(), c, grid->column(c).fieldName, model->caption(c), type.column});
        }
        return cells;
    }
    return cells;
}

// The line cells a save stores as typed, whatever else the line's formulas work out from
// them: a goods line's quantity, a money line's amount.
const QStringList kStoredAsTyped{"jy_h_sl", "je"};

TEST_P(BoxesHeldToColumns, EveryNumberLineCellStoresTheDigitsTypedOrRefusesThemNamingItsTitleAndQuotingThem) {
    const tl::db::Engine engine = tl::shell::DM->adoc_main->engine();
    int judged = 0;
    for (const QString& cls : tl::shell::registered_windows()) {
        QVector<NumberCell> cells;
        withNewForm(cls, [&](QWidget* form) {
            if (!save_of(form)) return;
            tl::ui::MessageScript said;
            said.unexpected = [](const tl::ui::Shown&) {};
            fillBaseline(form);
            cells = number_cells(form);
        });
        for (const NumberCell& n : cells) {
            const QStringList tables = tables_with(n.field);
            if (tables.isEmpty()) continue;  // a cell the form works with, stored nowhere as it is
            for (const QString& typed : typed_numbers(n.type)) {
                const std::string where = (cls + " " + n.grid + " " + n.field + " " + typed).toStdString();
                const int before = stored_in(tables, n.field, typed);
                withNewForm(cls, [&](QWidget* form) {
                    tl::ui::MessageScript script;
                    script.unexpected = [](const tl::ui::Shown&) {};
                    for (int question = 0; question < 3; ++question) script.answer(true);
                    fillBaseline(form);
                    auto* grid = form->findChild<tl::ui::DataGrid*>(n.grid);
                    ASSERT_NE(grid, nullptr) << where;
                    enter_in_cell(*grid, grid->model()->index(grid->dataset()->recNo(), n.column), typed);
                    if (grid->indexWidget(grid->currentIndex()))
                        QTest::keyClick(grid->indexWidget(grid->currentIndex()), Qt::Key_Escape);
                    save_of(form)();
                    ++judged;
                    const QString said = said_by(script, form).join(" / ");
                    const bool stored = stored_in(tables, n.field, typed) > before;
                    if (kept_whole(n.type, engine, typed)) {
                        // never refused for its digits; a cell the line's formulas start from is
                        // stored as typed or the save refused for what it means (a total beyond its
                        // column), while the others may be worked out again from it
                        EXPECT_FALSE(said.contains("“" + typed + "”")) << where << " said " << said.toStdString();
                        if (!stored && kStoredAsTyped.contains(n.field))
                            EXPECT_FALSE(said.contains("成功")) << where << " said " << said.toStdString();
                    } else {
                        EXPECT_FALSE(stored) << where;
                        EXPECT_TRUE(said.contains("“" + n.title + "”的值“" + typed + "”"))
                            << where << " said " << said.toStdString();
                    }
                });
            }
        }
    }
    EXPECT_GT(judged, 0);
}

// A number of as many digits as `type` keeps where the engine keeps them all (PostgreSQL:
// 12345678901234.5678 in a numeric(18,4)), else one a double holds (12.3456).
QString digits_kept(const ColumnType& type, tl::db::Engine engine) {
    const bool all = engine == tl::db::Engine::Postgres;
    const QString whole =
        all ? QStringLiteral("123456789012345678").left(qMax(1, type.precision - type.scale)) : QStringLiteral("12");
    const QString places = (all ? QStringLiteral("567812345678") : QStringLiteral("3456")).left(type.scale);
    return places.isEmpty() ? whole : whole + "." + places;
}

// Every row of the set's tables as text, by table, but for the log of what operators did, the
// counters, SQLite's goods search index and the keys rows were given: a quotation's lines,
// which have no key of their own, are stored anew by each save.
const QStringList kKeys{"autoid"};
const QString kQuotationKey = QStringLiteral("jxc_xs_bj_mx.orderid");

QHash<QString, QStringList> all_rows() {
    QHash<QString, QStringList> rows;
    for (const QString& name : set_tables()) {
        const QString table = name.toLower();
        if (table.startsWith("zl_hp_search") || table == "csys_log" || table == "csys_counter") continue;
        const tl::db::ResultSet read = tl::shell::DM->adoc_main->select("select * from " + table);
        QStringList texts;
        for (const QVariantList& row : read.rows) {
            QStringList values;
            for (int i = 0; i < row.size(); ++i)
                if (!kKeys.contains(read.columns[i].toLower()) &&
                    table + "." + read.columns[i].toLower() != kQuotationKey)
                    values << tl::db::valueText(row[i]);
            texts << values.join(u'|');
        }
        texts.sort();
        rows.insert(table, texts);
    }
    return rows;
}

// The rows of `after` that are not in `before` and the other way round, table by table.
QStringList changed_rows(const QHash<QString, QStringList>& before, const QHash<QString, QStringList>& after) {
    QStringList changed;
    for (auto t = after.cbegin(); t != after.cend(); ++t) {
        const QStringList& was = before.value(t.key());
        if (was == *t) continue;
        for (const QString& row : *t)
            if (!was.contains(row)) changed << t.key() + " now " + row;
        for (const QString& row : was)
            if (!t->contains(row)) changed << t.key() + " was " + row;
    }
    return changed;
}

// The forms the walk below must save twice: the editors and document windows whose boxes
// hold numbers.
const QStringList kSavedTwice{"frm_jxc_cg_rk_zhu", "frm_jxc_scrw_mx", "frm_zl_bom_mx",    "frm_jxc_scrk_zhu",
                              "frm_h_chong_mx",    "frm_a_bank_zhu",  "frm_jxc_cg_yf_mx", "frm_zl_hp_edit"};

// Every form a registered window saves, saved with each number box holding as many digits as
// its column keeps, shown again from what it stored (its 刷新, where it has one) and saved
// once more without an edit, leaves every row of the set as the first save left it.
TEST_P(BoxesHeldToColumns, EveryFormSavedAgainUnchangedLeavesItsRowsUnchanged) {
    const tl::db::Engine engine = tl::shell::DM->adoc_main->engine();
    QStringList judged;
    for (const QString& cls : tl::shell::registered_windows()) {
        const QHash<QString, Place> placeOf = boxPlaces(cls);
        for (const bool withDigits : {true, false}) {
            bool saved = false;
            QString name;
            QStringList typed;  // what the form saved, by which its list finds it again
            QHash<QString, QStringList> first;
            bool closedOnSave = false;
            withNewForm(cls, [&](QWidget* form) {
                const std::function<void()> save = save_of(form);
                if (!save) return;
                tl::ui::MessageScript script;
                script.unexpected = [](const tl::ui::Shown&) {};
                for (int question = 0; question < 6; ++question) script.answer(true);
                typed = fillBaseline(form).values();
                if (withDigits)
                    for (auto p = placeOf.cbegin(); p != placeOf.cend(); ++p)
                        if (QWidget* box = form->findChild<QWidget*>(p.key());
                            box && p->type.kind == ColumnType::Kind::Decimal && p->type.precision > 0)
                            typeInto(form, box, digits_kept(p->type, engine));
                name = form->objectName();
                const QPointer<QWidget> open(form);
                const QHash<QString, QStringList> empty = all_rows();
                save();
                first = all_rows();
                if (first == empty) return;  // the form refused what the walk typed
                saved = true;
                QApplication::processEvents();
                closedOnSave = !open;
                if (closedOnSave) return;
                if (auto* show = form->findChild<QAction*>("Action_show"); show && show->isEnabled()) show->trigger();
                if (const std::function<void()> again = save_of(form)) again();
                const QStringList changed = changed_rows(first, all_rows());
                EXPECT_TRUE(changed.isEmpty()) << cls.toStdString() << (withDigits ? " with digits" : "") << ":\n"
                                               << changed.join("\n").toStdString();
                judged << name;
            });
            if (closedOnSave) {
                // an editor that closes once it has saved: opened again on the row it saved
                withSavedRecord(cls, typed, [&](QWidget* editor) {
                    tl::ui::MessageScript script;
                    script.unexpected = [](const tl::ui::Shown&) {};
                    for (int question = 0; question < 6; ++question) script.answer(true);
                    if (const std::function<void()> again = save_of(editor)) again();
                    judged << name;
                });
                const QStringList changed = changed_rows(first, all_rows());
                EXPECT_TRUE(changed.isEmpty())
                    << cls.toStdString() << (withDigits ? " with digits" : "") << ", opened again:\n"
                    << changed.join("\n").toStdString();
            }
            if (saved) break;
        }
    }
    for (const QString& form : kSavedTwice) EXPECT_TRUE(judged.contains(form)) << form.toStdString() << " not saved";
}

INSTANTIATE_TEST_SUITE_P(Engines, BoxesHeldToColumns,
                         ::testing::Values(tl::db::Engine::Sqlite, tl::db::Engine::Postgres), tl::test::engine_name);

}  // namespace
}  // namespace tl::test
