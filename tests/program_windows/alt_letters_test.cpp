// Alt and a letter runs one command of a window: two captions of one window with the same
// letter make the key do nothing ("Ambiguous shortcut"). Every registered window is
// opened offscreen, as the program registers and opens it, and its letters are read.

#include "platform/ui/command_letters.h"
#include "window_walk.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {

QString letter_of(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? QString() : key.toString();
}

// Each Alt letter of the window -> the captions that carry it. Actions count where a
// widget of the window holds them (a pop-up menu's letters work only inside the menu).
QMap<QString, QStringList> letters_of(QWidget* window) {
    QMap<QString, QStringList> letters;
    QSet<QAction*> seen;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window;
    for (QWidget* w : widgets) {
        if (qobject_cast<QMenu*>(w)) continue;
        for (QAction* a : w->actions()) {
            if (seen.contains(a) || a->shortcut().isEmpty() ||
                !(a->shortcut()[0].keyboardModifiers() & Qt::AltModifier))
                continue;
            seen << a;
            letters[a->shortcut().toString()] << a->text();
        }
        const auto* tool = qobject_cast<QToolButton*>(w);
        if (tool && tool->defaultAction()) continue;
        QString caption;
        if (const auto* button = qobject_cast<QAbstractButton*>(w)) caption = button->text();
        else if (const auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) caption = label->text();
        if (const QString letter = letter_of(caption); !letter.isEmpty()) letters[letter] << caption;
    }
    return letters;
}

}  // namespace

class AltLetters : public tl::test::RegisteredWindowsTest {};

TEST_P(AltLetters, NoLetterIsUsedTwiceWithinOneWindow) {
    walkWindows([](const QString& cls, QWidget* window) {
        const QMap<QString, QStringList> letters = letters_of(window);
        for (auto it = letters.cbegin(); it != letters.cend(); ++it)
            EXPECT_EQ(it.value().size(), 1)
                << cls.toStdString() << " " << it.key().toStdString() << ": " << it.value().join(" ").toStdString();
    });
}

// Captions whose letter the system fixes for the windows named, other than the shared
// table's: they keep it. (Where two fixed letters of one window met, the table settled it.)
bool fixed_letter(const QString& cls, const QString& caption) {
    const QStringList trees = {"Tfrm_csys_wd", "Tfrm_zl_h_kind", "Tfrm_zl_qtkx", "Tfrm_zl_qy", "Tfrm_zl_shzhi"};
    static const QHash<QString, QStringList> fixed = {
        {"保存[&S]",
         {"Tfrm_csh_zl_qy_gys", "Tfrm_csh_zl_qy_kehu", "Tfrm_csh_zl_zhanghu", "Tfrm_csys_role", "Tfrm_h_jifen_set",
          "Tfrm_jxc_scrw_mx", "Tfrm_pos_set", "Tfrm_zl_bom_mx", "Tfrm_zl_bumen", "Tfrm_zl_chima", "Tfrm_zl_churu",
          "Tfrm_zl_color", "Tfrm_zl_fangshi", "Tfrm_zl_h_jldw", "Tfrm_zl_h_pinpai", "Tfrm_zl_hk", "Tfrm_zl_zucm",
          "Tfrm_zl_zuco"}},
        {"打印[&L]",
         {"Tfrm_gz_set", "Tfrm_h_brith", "Tfrm_h_chong", "Tfrm_jxc_cg_yf_zhu", "Tfrm_jxc_scrw_zhu",
          "Tfrm_jxc_xs_ys_zhu", "Tfrm_zl_bom_zhu", "Tfrm_zl_ck", "Tfrm_zl_hp", "Tfrm_zl_qy_gys", "Tfrm_zl_qy_kehu",
          "Tfrm_zl_yg"}},
        {"修改[&S]", {"Tfrm_csys_user", "Tfrm_zl_h_km", "Tfrm_zl_qt_km", "Tfrm_zl_tv", "Tfrm_zl_zhanghu"}},
        {"修改[&E]", trees},
        {"刷新[&S]", trees},
        {"退出[&X]", trees},
    };
    return fixed.value(caption).contains(cls);
}

TEST_P(AltLetters, ACommandTakesTheTablesLetterWhereTheWindowIsFreeToChoose) {
    walkWindows([](const QString& cls, QWidget* window) {
        const QMap<QString, QStringList> letters = letters_of(window);
        for (auto it = letters.cbegin(); it != letters.cend(); ++it)
            for (const QString& caption : it.value()) {
                const QChar letter = tl::ui::command_letter(tl::ui::command_of(caption));
                if (letter.isNull() || it.key().endsWith(letter) || fixed_letter(cls, caption)) continue;
                ADD_FAILURE() << cls.toStdString() << " " << caption.toStdString() << ": the table says "
                              << tl::ui::lettered(tl::ui::command_of(caption)).toStdString();
            }
    });
}

// The windows are the same on either engine.
INSTANTIATE_TEST_SUITE_P(Engines, AltLetters, ::testing::Values(tl::db::Engine::Sqlite), tl::test::engine_name);
