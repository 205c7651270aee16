#pragma once
// Tests that open every registered window as the program registers and opens them (offscreen,
// or on the window system the keys tests run on): the client's folders registered, its data
// modules made, the shipped layouts and templates beside the program.
#include "support/documents/document_driver.h"
#include "support/signed_in.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <string>

class QWidget;

namespace tl::ui {
class MdiChildWindow;
}

namespace tl::test {

// A goods item kept by the piece (个), named by its code where no name is given.
struct PieceGoods {
    const char* code;
    const char* name = nullptr;
};

class RegisteredWindowsTest : public SignedInTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens each registered window in turn and hands it to `look` with its class, then closes
    // it; a modal dialog is handed over while its exec() runs. A window may ask on opening
    // (answered No); one that does not open fails the test.
    void walkWindows(const std::function<void(const QString& cls, QWidget* window)>& look);
    // What a goods document's header offers: the warehouse 一号仓, the employee 张三 of 综合部,
    // and P01-华东 as supplier and as customer.
    void addDocumentPartners();
    void addPieceGoods(std::initializer_list<PieceGoods> goods = {{"A001"}, {"B001"}});
    // The demo account set's rows, signed in again as admin so that its switches and warehouses
    // are read as a sign-in reads them.
    void signInToDemoRows();
    // The program's main window shown and active, maximised as the window manager makes it
    // (its menus then have room); freed with the test.
    void showMainWindow();
};

// Goods documents worked in the host as the program shows it: a main window holding the host,
// the partners of addDocumentPartners and the goods of addPieceGoods; the window `w` the
// test opened is closed afterwards, its unsaved lines given up.
class HostedDocumentsTest : public RegisteredWindowsTest, public DocumentDriver {
protected:
    void SetUp() override;
    void TearDown() override;

    QMainWindow main_;
};

// The windows over the demo set's rows, in the host as the program shows it.
class HostedDemoRowsTest : public RegisteredWindowsTest {
protected:
    void SetUp() override;

    QMainWindow main_;
};

// Every row of every table but the operation log (which names each window opened), as text,
// by table.
using Tables = QMap<QString, QStringList>;
Tables every_row();
// The tables whose rows differ between `before` and `after`.
QStringList changed_tables(const Tables& before, const Tables& after);

// The fields of `window` the operator types into (line edits that are not read-only,
// editable combo boxes, spin and date boxes), outside grids, whose cells keep their keys.
QList<QPointer<QWidget>> typed_fields(QWidget* window);

// Works on `window` as the operator would with keys: `work` runs on it made active, while
// whatever the keys open on top (a picker run as a dialog) is closed at once; afterwards
// the window closes, giving up what was typed.
void work_with_keys(QWidget* window, const std::function<void()>& work);

// "class objectName" of a control, for a failure message; "no control" for none.
std::string control_name(const QWidget* w);

// `main` shown and active with the host as its body, as the program's main window holds the
// windows it opens.
void show_with_host(QMainWindow& main);

// How the host's children are shown when a window opens among them.
enum class HostState { Normal, Maximised, Minimised };
const char* host_state_name(HostState state);

// A child of the host (a line edit its one field) in `state`: maximised, every window the host
// shows after it opens maximised too, as in a host the operator keeps maximised; minimised, it
// waits at the bottom of the host. Nullptr for Normal, which needs no other child.
tl::ui::MdiChildWindow* show_other_child(HostState state);
// Puts that child back in `state`, which the host's other windows may have changed since (a
// window restored from maximised restores the host).
void put_back(tl::ui::MdiChildWindow* other, HostState state);

}  // namespace tl::test
