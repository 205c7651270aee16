// The main window after sign-in, offscreen: the Chinese captions must be drawn with a
// font that holds them, not as empty boxes. The picture is kept for a look by eye.
#include "shell/main_window.h"
#include "shell/navigation_panel.h"
#include "shell_fixture.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

using namespace tl::shell;

class Screenshot : public tl::test::ShellTest {};

namespace {

// Pixels of the area that differ clearly from its most common colour.
int drawn_pixels(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) counts[image.pixel(x, y)]++;
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background)) background = it.key();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            drawn += qAbs(qGray(p) - qGray(background)) > 60;
        }
    return drawn;
}

}  // namespace

TEST_P(Screenshot, MainWindowShowsChineseCaptions) {
    windows.register_all();
    ASSERT_TRUE(sign_in_as("admin", ""));
    open_navigation_panel();
    frm_main->resize(1280, 800);
    frm_main->show();
    QApplication::processEvents();
    QMenuBar* bar = frm_main->menuBar();
    const QFont font = bar->font();
    EXPECT_EQ(QFontInfo(font).family(), "WenQuanYi Micro Hei");
    const QFontMetrics metrics(font);
    QString captions;
    for (const QAction* a : bar->actions())
        if (a->isVisible()) captions += a->text();
    captions += frm_main->status_panel(0) + frm_main->status_panel(3);
    EXPECT_GE(captions.size(), 40);
    for (const QChar c : captions) EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString();

    const QImage shot = frm_main->grab().toImage();
    const QString path = QStringLiteral(TL_SCREENSHOT_DIR) + "/main_window.png";
    ASSERT_TRUE(shot.save(path));
    const QImage menu_area = shot.copy(bar->geometry());
    const QImage status_area = shot.copy(frm_main->statusBar()->geometry());
    EXPECT_GT(drawn_pixels(menu_area), 800) << path.toStdString();
    EXPECT_GT(drawn_pixels(status_area), 300) << path.toStdString();
}

// One picture is enough: the window looks the same on either engine.
INSTANTIATE_TEST_SUITE_P(Engines, Screenshot, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);
