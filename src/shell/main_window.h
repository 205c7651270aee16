#pragma once
#include "shell/main_menu.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

namespace tl::ui {
class MdiHost;
}

namespace tl::shell {

// The client's main window: the multiple-document host of every business window, with
// the main menu MainMenu1 filtered by the operator's role and the status bar StatusBar1.
class Tfrm_main : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfrm_main(QWidget* parent = nullptr);

    // The show sequence: settings and defaults, menu captions and rights, title, the
    // navigation panel's header, the log purge. Runs once, when the window first shows.
    void FormShow();

    // Runs the command of a main-menu item, as choosing it does: the log row, then its
    // window. Checks no rights: only granted items are enabled.
    void menu_click(const QString& item);
    // The commands other windows call directly.
    void m_910607Click() { menu_click("m_910607"); }
    void m_910608Click() { menu_click("m_910608"); }
    void m_920201Click() { menu_click("m_920201"); }

    // The action of a menu item, menu or sub-menu; nullptr for an unknown name.
    QAction* menu_action(const QString& item) const { return actions_.value(item); }
    // Whether the item's command can run in this program (its window is part of it).
    bool runnable(const QString& item) const;

    // Panel i (0 to 4) of StatusBar1.
    void set_status_panel(int i, const QString& text);
    QString status_panel(int i) const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void build_status_bar();
    void build_buttons();
    void press_lone_alt();
    void register_own_commands();
    bool runnable(const MenuEntry& e) const;
    QWidget* run_target(const QString& target);
    void new_account_set();
    void printer_setup();
    void open_help();
    void open_website();
    void show_about();

    tl::ui::MdiHost* host_;
    MenuActions actions_;
    QVector<QLabel*> panels_;
    QPushButton* navigation_button_;
    QToolButton* report_definitions_button_;
    QHash<QString, std::function<void()>> own_commands_;
    bool shown_once_ = false;
};

extern QPointer<Tfrm_main> frm_main;

// The navigation panel, created last at start-up.
void create_navigation_panel();

// The modal sign-in; false when the operator cancelled (the program then ends).
bool sign_in();

}  // namespace tl::shell
