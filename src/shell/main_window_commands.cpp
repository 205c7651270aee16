// The main window's menu commands: the common shape (log row, then the window) and
// the commands that are the main window's own.
#include "platform/os/desktop.h"
#include "platform/os/process.h"
#include "platform/ui/messages.h"
#include "shell/about.h"
#include "shell/main_window.h"
#include "shell/maker.h"
#include "shell/operation_log.h"
#include "shell/startup.h"
#include "shell/window_openers.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tl::shell {

void Tfrm_main::register_own_commands() {
    own_commands_ = {
        {"Bookwarden", [this] { new_account_set(); }},
        {"PrinterSetupDialog1", [this] { printer_setup(); }},
        {"exit", [this] { close(); }},
        {"lanshi_q8.chm", [] { tl::os::open_file("lanshi_q8.chm"); }},
        {"maker_website", [] { tl::os::open_url(QUrl(kMakerWebsite)); }},
        {"Tfrm_abort", [this] { show_about(); }},
    };
}

bool Tfrm_main::runnable(const MenuEntry& e) const {
    if (!e.target) return false;
    const QString target = QString::fromLatin1(e.target);
    return own_commands_.contains(target) || window_registered(target);
}

QWidget* Tfrm_main::run_target(const QString& target) {
    if (const auto own = own_commands_.constFind(target); own != own_commands_.constEnd()) {
        (*own)();
        return nullptr;
    }
    return open_registered_window(target, this);
}

void Tfrm_main::menu_click(const QString& item) {
    const MenuEntry* e = find_menu_entry(item);
    if (!e || !e->target) return;
    const bool log_first = e->log && !e->has(MenuFlag::LogAfterOpening);
    if (log_first) write_log(QString::fromUtf8(e->log));
    QWidget* window = run_target(QString::fromLatin1(e->target));
    if (window && e->has(MenuFlag::CaptionFromMenu)) window->setWindowTitle(menu_action(item)->text());
    if (e->log && !log_first) write_log(QString::fromUtf8(e->log));
}

void Tfrm_main::new_account_set() {
    if (!tl::ui::ask_yes_no("新增帐套会关闭当前系统。确定新增帐套吗？", "澜石系列软件", this)) return;
    tl::os::start_program("Bookwarden.exe");
    request_terminate();
}

void Tfrm_main::printer_setup() {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        tl::ui::show_message("没有找到打印机，请检查打印机是否已安装或联机！", tl::ui::kTitleTip, tl::ui::Icon::Error, this);
        return;
    }
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName("PrinterSetupDialog1");
    dialog.exec();
}

void Tfrm_main::show_about() {
    frm_abort = new Tfrm_abort(this);
    frm_abort->exec();
    delete frm_abort.data();
}

}  // namespace tl::shell
