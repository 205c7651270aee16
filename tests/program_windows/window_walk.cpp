/*
 * Readies the signed-in program for tests that open its windows, walks the registered ones and
 * supplies the helpers such tests share. Each fixture's SetUp builds on the one beneath it:
 * sign-in, shipped files, registration and data modules come first, then rows and a shown host
 * where the fixture has them. TearDown goes the other way, closing windows before the registry and
 * the sign-in go. Database helpers reach the account set through the global DM, so they need a
 * signed-in test. Messages, file dialogs and pickers met on the way are answered by scripts or a
 * timer, so nothing waits for a person.
 */
#include "window_walk.h"

#include "client/register_client.h"
#include "operator_input.h"
#include "platform/db/connection.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/mdi_host.h"
#include "platform/ui/messages.h"
#include "server/sql_script.h"
#include "server/table_names.h"
#include "shell/data_modules.h"
#include "shell/dm.h"
#include "shell/main_window.h"
#include "shell/window_openers.h"
#include "support/modal_dialog.h"
#include "support/shipped_files.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace tl::test {

void RegisteredWindowsTest::signInToDemoRows() {
    for (const QString& script : tl::server::script_names(":/server/demo"))
        tl::server::run_sql_script(*tl::shell::DM->adoc_main, ":/server/demo/" + script);
    sign_in("admin");
}

void RegisteredWindowsTest::addDocumentPartners() {
    insertRow("zl_ck", {{"name", "一号仓"}, {"wid", 1}, {"bit_en", 1}});
    // The department's id is looked up by name, so without a 综合部 in zl_bumen this adds no employee
    // and raises no error.
    exec(
        "insert into zl_yg (Y_code, y_wid, y_bid, Y_name, bit_en) select 'Y01', 1, autoid, '张三', 1 from zl_bumen "
        "where name='综合部'");
    for (const char* partners : {"zl_qy_gys", "zl_qy_kehu"})
        insertRow(
            partners,
            {{"K_code", "P01"}, {"K_name", "华东"}, {"caption", "P01-华东"}, {"qyid", 1}, {"wid", 1}, {"bit_en", 1}});
}

void RegisteredWindowsTest::addPieceGoods(std::initializer_list<PieceGoods> goods) {
    // An entry of {"A001"} leaves name null, so A001 is stored as both h_code and h_name. The
    // unit's id is selected by its name 个; without that unit no item is added.
    for (const PieceGoods& g : goods)
        exec(
            "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, bit_en) "
            "select ?, ?, 1, 1, autoid, 1, 1 from zl_h_jldw where name='个'",
            {g.code, g.name ? g.name : g.code});
}

void RegisteredWindowsTest::SetUp() {
    SignedInTest::SetUp();
    // A skip raised in the base SetUp returns only from that function, so each derived SetUp has
    // to stop itself before using the connection.
    if (IsSkipped()) return;
    copy_shipped_files();
    tl::client::register_client();
    tl::shell::create_data_modules(tl::shell::DM);
}

void RegisteredWindowsTest::TearDown() {
    // Deleting null does nothing, so a test that showed no main window needs no check here.
    delete tl::shell::frm_main.data();
    close_left_windows();
    QApplication::processEvents();
    tl::shell::clear_window_registry();
    SignedInTest::TearDown();
}

void HostedDocumentsTest::SetUp() {
    RegisteredWindowsTest::SetUp();
    if (IsSkipped()) return;
    show_with_host(main_);
    addDocumentPartners();
    addPieceGoods();
}

void HostedDemoRowsTest::SetUp() {
    RegisteredWindowsTest::SetUp();
    if (IsSkipped()) return;
    // Runs after the base SetUp, whose connection the scripts use, and before the host is shown.
    signInToDemoRows();
    show_with_host(main_);
}

void HostedDocumentsTest::TearDown() {
    // The document closes while the registry and the sign-in still stand; main_ is a member and
    // outlives TearDown.
    closeWindow();
    RegisteredWindowsTest::TearDown();
}

void RegisteredWindowsTest::showMainWindow() {
    using tl::shell::frm_main;
    frm_main = new tl::shell::Tfrm_main;
    frm_main->show();
    frm_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_main));
    // The window manager resizes the window some time after it is shown, so the width is polled
    // rather than read once.
    EXPECT_TRUE(QTest::qWaitFor([] { return frm_main->width() > 1024; }));
}

void RegisteredWindowsTest::walkWindows(const std::function<void(const QString&, QWidget*)>& look) {
    // Both scripts stay in scope for the whole walk, covering the opening of a window as well as
    // what `look` does to it.
    tl::ui::MessageScript quiet;
    quiet.unexpected = [](const tl::ui::Shown&) {};
    tl::ui::FileDialogScript noFiles;  // an export or backup pressed by a walk writes nothing
    noFiles.cancelUnanswered();
    const QStringList classes = tl::shell::registered_windows();
    // With an empty registry the loop would pass having looked at nothing.
    ASSERT_GT(classes.size(), 50);
    for (const QString& cls : classes) {
        look_at_opened(
            [&cls]() -> QWidget* {
                // Caught here, an exception becomes a failure naming the class instead of ending
                // the walk.
                try {
                    return tl::shell::open_registered_window(cls, nullptr);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << cls.toStdString() << " does not open: " << e.what();
                    return nullptr;
                }
            },
            [&](QWidget* window) { look(cls, window); });
        QApplication::processEvents();
    }
}

namespace {

// A cell editor's parent is the view's viewport, not the view, so the whole chain of parents is
// searched. The search starts above `w`: a grid is not inside itself.
bool inside_grid(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p)) return true;
    return false;
}

// The line edit inside a combo or spin box is typed into through its box.
bool part_of_a_box(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w->parentWidget()) ||
           qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
}

}  // namespace

Tables every_row() {
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    Tables tables;
    for (const QString& table : tl::server::table_names(c)) {
        if (table.compare(QLatin1String("csys_log"), Qt::CaseInsensitive) == 0) continue;
        // Taking the reference enters the table even when it has no rows, so a table emptied later
        // still shows up in changed_tables.
        QStringList& rows = tables[table];
        // Cells are joined with a separator character so that "ab", "c" and "a", "bc" stay
        // different rows. A null reads as empty text.
        for (const QVariantList& row : c.select("select * from " + table).rows) {
            QStringList cells;
            for (const QVariant& v : row) cells << v.toString();
            rows << cells.join(u'\x1f');
        }
        // The select has no order, so equal contents could otherwise compare as different.
        rows.sort();
    }
    return tables;
}

// Goes through the tables of `after`. One missing from `before` compares with an empty list, so it
// is named only if it has rows.
QStringList changed_tables(const Tables& before, const Tables& after) {
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value()) changed << it.key();
    return changed;
}

// The pointers are guarded because working in one field may destroy others; a caller finds null
// instead of a dangling pointer.
QList<QPointer<QWidget>> typed_fields(QWidget* window) {
    QList<QPointer<QWidget>> fields;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || inside_grid(w)) continue;
        const auto* line = qobject_cast<QLineEdit*>(w);
        const auto* combo = qobject_cast<QComboBox*>(w);
        if ((line && !line->isReadOnly() && !part_of_a_box(w)) || (combo && combo->isEditable()) ||
            qobject_cast<QAbstractSpinBox*>(w))
            fields << w;
    }
    return fields;
}

void work_with_keys(QWidget* window, const std::function<void()>& work) {
    QTimer closer;
    // The timer also fires inside a dialog's own exec() loop, which is what lets it end a dialog
    // that `work` is waiting on. The window itself, which may be modal, and menus are spared.
    QObject::connect(&closer, &QTimer::timeout, [window] {
        QWidget* top = QApplication::activeModalWidget();
        if (top && top != window && !qobject_cast<QMenu*>(top)) top->close();
    });
    closer.start(10);
    window->activateWindow();
    if (QTest::qWaitForWindowActive(window)) work();
    else ADD_FAILURE() << window->objectName().toStdString() << " did not become active";
    // Up to three questions on closing are answered yes; the timer still runs, so a dialog raised
    // by the close is closed too.
    tl::ui::MessageScript giveUp;
    giveUp.unexpected = [](const tl::ui::Shown&) {};
    for (int question = 0; question < 3; ++question) giveUp.answer(true);
    window->close();
}

std::string control_name(const QWidget* w) {
    if (!w) return "no control";
    return w->metaObject()->className() + std::string(" ") + w->objectName().toStdString();
}

const char* host_state_name(HostState state) {
    switch (state) {
    case HostState::Normal: return "normal";
    case HostState::Maximised: return "maximised";
    case HostState::Minimised: return "minimised";
    }
    return "";
}

void show_with_host(QMainWindow& main) {
    // The main window takes ownership of the host and frees it.
    main.setCentralWidget(new tl::ui::MdiHost);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
}

tl::ui::MdiChildWindow* show_other_child(HostState state) {
    if (state == HostState::Normal) return nullptr;
    auto* child = new tl::ui::MdiChildWindow;
    child->setCentralWidget(new QLineEdit);
    child->show();
    put_back(child, state);
    return child;
}

// Null is what show_other_child returns for Normal, so callers can pass its result on unchecked.
void put_back(tl::ui::MdiChildWindow* other, HostState state) {
    if (!other) return;
    if (state == HostState::Maximised) other->subWindow()->showMaximized();
    if (state == HostState::Minimised) other->subWindow()->showMinimized();
    settle();
}

}  // namespace tl::test
