// The S/N button of a goods document reads as its kind captions it.
#include "window_walk.h"

#include "shell/window_openers.h"

#include <QAction>
#include <QWidget>

class SerialButton : public tl::test::RegisteredWindowsTest {};

TEST_P(SerialButton, ReadsAsItsKindCaptionsIt) {
    // Five kinds read "S/N" and four "S/N码". The texts are compared whole, so a caption missing
    // its last character fails.
    const QVector<std::pair<QString, QString>> captions = {
        {"Tfrm_jxc_qtru_zhu", "S/N"},     {"Tfrm_jxc_qtchu_zhu", "S/N"},   {"Tfrm_jxc_ling_zhu", "S/N"},
        {"Tfrm_jxc_ltui_zhu", "S/N"},     {"Tfrm_jxc_scrk_zhu", "S/N"},    {"Tfrm_jxc_cg_rk_zhu", "S/N码"},
        {"Tfrm_jxc_xs_ck_zhu", "S/N码"}, {"Tfrm_jxc_kc_db_zhu", "S/N码"}, {"Tfrm_jxc_kc_pd_zhu", "S/N码"},
    };
    for (const auto& [cls, caption] : captions) {
        QWidget* window = tl::shell::open_registered_window(cls, nullptr);
        // A null window or button ends the test here, since the next line would dereference it; a
        // wrong caption is only recorded and the loop goes on to the remaining kinds.
        ASSERT_NE(window, nullptr) << cls.toStdString();
        auto* button = window->findChild<QAction*>("tb_xlh");
        ASSERT_NE(button, nullptr) << cls.toStdString();
        EXPECT_EQ(button->text(), caption) << cls.toStdString();
        window->close();
    }
}

// Runs on SQLite alone, so a caption that differed under PostgreSQL would not show here.
INSTANTIATE_TEST_SUITE_P(Engines, SerialButton, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);
