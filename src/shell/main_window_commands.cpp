// The main window's menu commands: the common shape (log row, then the window) and
// the commands that are the main window's own.
#include "platform/os/desktop.h"
#include "platform/os/process.h"
#include "platform/os/program_dir.h"
#include "platform/report/report_print.h"
#include "platform/ui/messages.h"
#include "shell/about.h"
#include "shell/main_window.h"
#include "shell/maker.h"
#include "shell/operation_log.h"
#include "shell/startup.h"
#include "shell/window_openers.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tl::shell {

namespace {

const QString kAdministrationProgram = QStringLiteral("Bookwarden.exe");
const QString kHelpFile = QStringLiteral("lanshi_q8.chm");

void say(const QString& text, QWidget* owner) {
    tl::ui::show_message(text, tl::ui::kTitleTip, tl::ui::Icon::Information, owner);
}

}  // namespace

// Keys are matched against the target of a menu entry. run_target looks here before it looks among
// the registered windows, so a key here takes precedence over a window of the same name.
void Tfrm_main::register_own_commands() {
    own_commands_ = {
        {"Bookwarden", [this] { new_account_set(); }},
        {"PrinterSetupDialog1", [this] { printer_setup(); }},
        {"exit", [this] { close(); }},
        {"lanshi_q8.chm", [this] { open_help(); }},
        {"maker_website", [this] { open_website(); }},
        {"Tfrm_abort", [this] { show_about(); }},
    };
}

bool Tfrm_main::runnable(const MenuEntry& e) const {
    if (!e.target) return false;
    const QString target = QString::fromLatin1(e.target);
    // Looks in the same two places as run_target. The two must stay in step, or an item could be
    // shown whose command cannot run.
    return own_commands_.contains(target) || window_registered(target);
}

bool Tfrm_main::runnable(const QString& item) const {
    const MenuEntry* e = find_menu_entry(item);
    return e && runnable(*e);
}

// Returns the opened window so that menu_click can retitle it; an own command gives nullptr, which
// skips that step.
QWidget* Tfrm_main::run_target(const QString& target) {
    if (const auto own = own_commands_.constFind(target); own != own_commands_.constEnd()) {
        (*own)();
        return nullptr;
    }
    return open_registered_window(target, this);
}

void Tfrm_main::menu_click(const QString& item) {
    const MenuEntry* e = find_menu_entry(item);
    // An unknown name or an entry without a target ends here silently, with no log row.
    if (!e || !e->target) return;
    // Only another window calls a command whose window is missing: its item is hidden.
    if (!runnable(*e)) return say("“" + QString::fromUtf8(e->caption) + "”不在本程序中。", this);
    // False both for an entry without log text and for one logged after opening; the last line of
    // the method tells the two apart by testing the text again.
    const bool log_first = e->log && !e->has(MenuFlag::LogAfterOpening);
    if (log_first) write_log(QString::fromUtf8(e->log));
    QWidget* window = run_target(QString::fromLatin1(e->target));
    // Takes the text from the action, which apply_menu_rights filled from the catalogue, and not
    // the design caption in the entry.
    if (window && e->has(MenuFlag::CaptionFromMenu)) window->setWindowTitle(menu_action(item)->text());
    // Reached only when opening did not raise, so a window that failed to open leaves no row here,
    // unlike an entry logged first.
    if (e->log && !log_first) write_log(QString::fromUtf8(e->log));
}

// The client ends only when the administration program has started in its place.
void Tfrm_main::new_account_set() {
    // Checked before the question, so the operator is not asked to agree to something that cannot
    // start.
    if (!tl::os::program_installed(kAdministrationProgram))
        return say("没有找到帐套管理程序 Bookwarden，不能新增帐套。请把它安装在本程序所在的文件夹。", this);
    if (!tl::ui::ask_yes_no("新增帐套会关闭当前系统。确定新增帐套吗？", "澜石系列软件", this)) return;
    if (!tl::os::start_program(kAdministrationProgram)) return say("帐套管理程序 Bookwarden 没能启动。", this);
    request_terminate();
}

// The printer chosen here is the one printing uses until the program ends.
void Tfrm_main::printer_setup() {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        tl::ui::show_message("没有找到打印机，请检查打印机是否已安装或联机！", tl::ui::kTitleTip, tl::ui::Icon::Error, this);
        return;
    }
    QPrinter printer;
    // Opens the dialog on the printer chosen earlier in this run; with none chosen, QPrinter's own
    // default stands. Cancelling leaves the current choice as it was.
    if (!tl::report::current_printer().isEmpty()) printer.setPrinterName(tl::report::current_printer());
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("PrinterSetupDialog1");
    if (dialog.exec() == QDialog::Accepted) tl::report::set_current_printer(printer.printerName());
}

void Tfrm_main::open_help() {
    if (!QFileInfo::exists(tl::os::beside_program(kHelpFile))) return say("没有找到帮助文件 " + kHelpFile + "。", this);
    if (!tl::os::open_file(kHelpFile)) say("没有可以打开帮助文件 " + kHelpFile + " 的程序。", this);
}

void Tfrm_main::open_website() {
    if (!tl::os::open_url(QUrl(kMakerWebsite))) say("没有找到浏览器，不能打开公司网站 " + kMakerWebsite + "。", this);
}

void Tfrm_main::show_about() {
    frm_abort = new Tfrm_abort(this);
    frm_abort->exec();
    // exec() returns once the dialog is closed. Without the delete, each opening would leave
    // another hidden child on the main window until that window goes.
    delete frm_abort.data();
}

}  // namespace tl::shell
