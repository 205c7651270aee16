// A window whose opening failed is never left half-built: the server goes down as each
// registered window shows (after its class was let in and it was made), and comes back.
// What the failed show left closes at once, and the next opening is whole, as one without
// the outage: its commands, with a role that may only look, refused as that role's rights
// say, its dates today's, its drop-downs filled.
#include "platform/db/connection.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/messages.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/modal_dialog.h"
#include "window_walk.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

// What an opening builds that the operator relies on.
std::string built(QWidget* window) {
    QStringList what;
    for (const tl::ui::ActionBar* bar : window->findChildren<tl::ui::ActionBar*>())
        for (const QAction* a : bar->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
            what << QStringLiteral("%1 enabled %2 visible %3")
                        .arg(a->objectName())
                        .arg(a->isEnabled())
                        .arg(a->isVisible());
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        what << QStringLiteral("%1 enabled %2").arg(b->objectName()).arg(b->isEnabled());
    for (const QDateEdit* d : window->findChildren<QDateEdit*>())
        what << QStringLiteral("%1 %2").arg(d->objectName(), d->date().toString(Qt::ISODate));
    for (const QComboBox* c : window->findChildren<QComboBox*>())
        what << QStringLiteral("%1 items %2").arg(c->objectName()).arg(c->count());
    return what.join(u'\n').toStdString();
}

// The account set's connection goes down at the next show of any widget: once the window
// being opened was let in and made, before its show runs.
class OutageAtShow : public QObject {
public:
    OutageAtShow() { qApp->installEventFilter(this); }
    ~OutageAtShow() override { recover(); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && !down_) {
            down_ = true;
            tl::shell::DM->adoc_main->close();
        }
        return false;
    }
    void recover() {
        qApp->removeEventFilter(this);
        tl::db::Connection& c = *tl::shell::DM->adoc_main;
        if (!c.isOpen()) c.open(c.settings());
    }

private:
    bool down_ = false;
};

// Opens the class during an outage: whether its show failed, and whether what it left
// (a window, a dialog) stays open after the failure.
struct OutageOpening {
    bool failed = false;
    bool leftOpen = false;
};

OutageOpening open_during_outage(const QString& cls) {
    OutageOpening result;
    tl::ui::MessageScript told;
    told.unexpected = [](const tl::ui::Shown&) {};
    QTimer modal;
    modal.setSingleShot(true);
    QObject::connect(&modal, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || qobject_cast<QMenu*>(dialog)) return;
        result.leftOpen = true;
        dialog->close();
    });
    QPointer<QWidget> window;
    {
        OutageAtShow outage;
        modal.start(200);
        try {
            window = tl::shell::open_registered_window(cls, nullptr);
        } catch (const std::exception&) {
            result.failed = true;  // refused before it showed
        }
        QApplication::processEvents();
        modal.stop();
    }
    for (const tl::ui::Shown& s : told.shown()) result.failed = result.failed || s.icon == tl::ui::Icon::Error;
    if (window && window->isVisible()) result.leftOpen = true;
    if (!result.failed) result.leftOpen = false;  // a show that reads nothing is whole
    return result;
}

}  // namespace

class FailedOpening : public tl::test::RegisteredWindowsTest {};

TEST_P(FailedOpening, AWindowWhoseShowFailedClosesAndOpensWholeNextTime) {
    using namespace tl::shell;
    cur_bit_add = cur_bit_edit = cur_bit_del = cur_bit_excel = cur_bit_print = false;
    cur_bit_sh = cur_bit_shf = cur_bit_sheji = cur_bit_colset = false;
    cur_bit_select = true;
    tl::ui::MessageScript quiet;
    quiet.unexpected = [](const tl::ui::Shown&) {};
    const auto open = [](const QString& cls) { return [cls] { return open_registered_window(cls, nullptr); }; };
    int failed = 0;
    for (const QString& cls : registered_windows()) {
        std::string whole;
        tl::test::look_at_opened(open(cls), [&](QWidget* window) { whole = built(window); });
        QApplication::processEvents();
        const OutageOpening during = open_during_outage(cls);
        if (during.failed) ++failed;
        EXPECT_FALSE(during.leftOpen) << cls.toStdString() << " stays open half-built after its show failed";
        std::string again;
        tl::test::look_at_opened(open(cls), [&](QWidget* window) { again = built(window); });
        QApplication::processEvents();
        EXPECT_EQ(again, whole) << cls.toStdString() << " opens other than whole after a failed opening";
    }
    EXPECT_GT(failed, 50) << "the outage reached the windows' shows";
}

INSTANTIATE_TEST_SUITE_P(Engines, FailedOpening, ::testing::Values(tl::db::Engine::Sqlite, tl::db::Engine::Postgres),
                         tl::test::engine_name);
