/*
 * Builds the navigation window from the table of navigation_groups() and passes its clicks on to
 * the main menu. The constructor makes the header, then a button and a stacked panel for each
 * group; a group button only switches the stack, while a picture button looks up its menu action
 * at the moment of the click and triggers it. The header's picture and label stay empty until
 * show_header runs, which needs the settings to have been read. Opening goes through
 * open_navigation_panel, which keeps the single window in frm_daohang.
 */
#include "shell/navigation_panel.h"

#include "platform/ui/forms.h"
#include "shell/contexts.h"
#include "shell/main_window.h"
#include "shell/maker.h"
#include "shell/menu_tree.h"
#include "shell/navigation_buttons.h"
#include "shell/picture_file.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace tl::shell {

// Becomes null by itself when the window is destroyed, so the main window's show can test it
// before use.
QPointer<Tfrm_daohang> frm_daohang;

namespace {

constexpr QSize kPanelSize(926, 587);

// The character a button's picture shows: the first one after the group's own prefix
// ("订" for 采购订单 in 采购管理).
QString tile_character(const QString& caption, const QString& group) {
    // The trim matters because the table's captions are padded with blanks: "  采购管理    " gives the
    // prefix "采购".
    const QString prefix = group.trimmed().left(2);
    // A caption without the prefix, or equal to it, falls back to its own first character; an
    // empty caption gives an empty string and so a plain tile.
    return caption.startsWith(prefix) && caption.size() > prefix.size() ? caption.mid(prefix.size(), 1)
                                                                        : caption.left(1);
}

// A picture for a button: a coloured tile with one character.
QIcon tile_icon(const QString& character, const QColor& colour) {
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(pm.rect().adjusted(2, 2, -2, -2), 9, 9);
    QFont f = p.font();
    f.setPixelSize(24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect(), Qt::AlignCenter, character);
    return QIcon(pm);
}

// Steps the hue by 40 degrees from 200: index 0 gives 200, index 4 wraps to 0 and index 8 gives
// 160. Index 9 would be back at 200.
QColor group_colour(int index) { return QColor::fromHsv((index * 40 + 200) % 360, 150, 200); }

// Runs the item's command when the main menu has it enabled; otherwise nothing.
void run_item(const QString& item) {
    if (!frm_main) return;
    QAction* a = frm_main->menu_action(item);
    // The enabled state is read at the click, so rights applied after the panel was built still
    // count. An action that holds a sub-menu has no command to run and is skipped.
    if (a && a->isEnabled() && !a->menu()) a->trigger();
}

}  // namespace

Tfrm_daohang::Tfrm_daohang(QWidget* owner) : tl::ui::MdiChildWindow(owner) {
    setObjectName("frm_daohang");
    setWindowTitle("导航");
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(build_header());
    auto* body = new QHBoxLayout;
    auto* groups = new QVBoxLayout;
    panels_ = new QStackedWidget(central);
    const QVector<NavigationGroup>& all = navigation_groups();
    for (const NavigationGroup& g : all) {
        auto* button = new QPushButton(QString::fromUtf8(g.caption), central);
        button->setObjectName(g.button);
        button->setMinimumHeight(40);
        // Capturing the entry by reference is sound because it lives in the static table, which
        // outlasts the panel.
        connect(button, &QPushButton::clicked, this, [this, &g] { show_group(g); });
        groups->addWidget(button);
        panels_->addWidget(build_group_panel(g));
    }
    groups->addStretch();
    body->addLayout(groups);
    body->addWidget(panels_, 1);
    layout->addLayout(body, 1);
    setCentralWidget(central);
    // Needs the stack filled first, since show_group finds its panel among the stack's children.
    show_group(all.first());
    resize(kPanelSize);
    // Reopened by 导航 it reads its header as the main window's show gave it the first time.
    if (frm_main && frm_main->isVisible()) show_header();
}

QWidget* Tfrm_daohang::build_header() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    banner_ = new QLabel(header);
    banner_->setObjectName("Image1");
    banner_->setFixedSize(300, 60);
    banner_->setScaledContents(true);
    lb_banben_ = new QLabel(header);
    lb_banben_->setObjectName("lb_banben");
    auto* site = new QLabel(kMakerWebsite, header);
    site->setObjectName("lb_website");
    row->addWidget(banner_);
    row->addWidget(lb_banben_);
    row->addStretch();
    row->addWidget(site);
    return header;
}

QWidget* Tfrm_daohang::build_group_panel(const NavigationGroup& g) {
    auto* panel = new QWidget(this);
    panel->setObjectName(g.panel);
    auto* grid = new QGridLayout(panel);
    auto* heading = new QLabel(QString::fromUtf8(g.caption), panel);
    heading->setObjectName(g.heading);
    QFont f = heading->font();
    f.setPixelSize(18);
    f.setBold(true);
    heading->setFont(f);
    grid->addWidget(heading, 0, 0, 1, 4);
    // The group's index is its distance from the start of the table, so g must be an element of
    // navigation_groups() itself; a copy would give a meaningless number.
    const int colour = static_cast<int>(&g - navigation_groups().constData());
    for (int i = 0; i < g.buttons.size(); ++i) {
        const NavigationButton& b = g.buttons[i];
        const MenuEntry* item = find_menu_entry(b.item);
        // An item missing from the main menu leaves the button with no text and a tile without a
        // character.
        const QString caption = item ? QString::fromUtf8(item->caption) : QString();
        auto* button = new QToolButton(panel);
        button->setObjectName(b.name);
        button->setText(caption);
        button->setIcon(tile_icon(tile_character(caption, QString::fromUtf8(g.caption)), group_colour(colour)));
        button->setIconSize(QSize(48, 48));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        button->setMinimumWidth(170);
        const QString code = QString::fromLatin1(b.item);
        // Like its menu item, a button whose window is not part of the program is out of use.
        button->setEnabled(frm_main && frm_main->runnable(code));
        // The code is captured by value, as the local string is gone by the time of a click.
        connect(button, &QToolButton::clicked, this, [code] { run_item(code); });
        // Row 0 holds the heading across all four columns, so buttons start at row 1: i = 5 lands
        // in row 2, column 1.
        grid->addWidget(button, 1 + i / 4, i % 4);
    }
    // rowCount() is one past the last used row, so an empty row takes the spare height and the
    // buttons stay at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    return panel;
}

// Both lookups go by object name and their results are used directly, so g must be a group whose
// panel the constructor has already built.
void Tfrm_daohang::show_group(const NavigationGroup& g) {
    QWidget* panel = panels_->findChild<QWidget*>(g.panel);
    panel->findChild<QLabel*>(g.heading)->setText(QString::fromUtf8(g.caption));
    panels_->setCurrentWidget(panel);
}

void Tfrm_daohang::show_header() {
    lb_banben_->setText("【" + sys_banben + sys_hangye + "】");
    // A picture that cannot be loaded is reported in an error box and leaves the banner blank.
    banner_->setPixmap(load_program_picture(sys_url1));
}

void Tfrm_daohang::place_top_left() {
    // Inside the host it is the surrounding sub-window that has to move; without one the panel
    // places itself.
    QWidget* target = subWindow() ? static_cast<QWidget*>(subWindow()) : this;
    if (target->isMaximized() || target->isMinimized()) return;  // as the host shows its windows
    target->resize(kPanelSize);
    target->move(0, 0);
}

void open_navigation_panel() {
    // The pointer is used only after show_form_once has returned true; otherwise the window keeps
    // its size and place.
    if (tl::ui::show_form_once(frm_daohang, frm_main.data())) frm_daohang->place_top_left();
}

void create_navigation_panel() { open_navigation_panel(); }

}  // namespace tl::shell
