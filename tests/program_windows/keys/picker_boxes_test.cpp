// A picker box finds what the clerk types. In every registered window, and in the editors its
// 增加 and 修改 open, each picker box typed into key by key, and by an input method's whole-word
// commit, shows the first entry holding the text; a text that names no entry stays as typed,
// and the command that reads the box (an editor's save, a list's 查询) refuses it naming the
// box, writing nothing.
#include "masterdata/kit/picker_combo.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/mdi_host.h"
#include "platform/ui/messages.h"
#include "platform/ui/refusal_captions.h"
#include "program_windows/operator_input.h"
#include "program_windows/window_walk.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace tl::test {
namespace {

using tl::masterdata::PickerCombo;

// The entry the search shows for `typed`: the first holding it; -1 for none.
int first_holding(const QComboBox* box, const QString& typed) {
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).contains(typed, Qt::CaseInsensitive)) return i;
    return -1;
}

// What the clerk types for the entry `i`: its name past the code ("总部" of "1001-总部").
QString typed_for(const QComboBox* box, int i) {
    const QString entry = box->itemText(i);
    const QString name = entry.section(u'-', -1).trimmed();
    return name.isEmpty() ? entry : name;
}

// A new search: the box entered by a click, its text selected whole.
void enter_anew(QComboBox* box) {
    click_at(box, box->rect().center());
    press_key(Qt::Key_A, Qt::ControlModifier);
}

void commit_word(const QString& word) {
    QInputMethodEvent commit;
    commit.setCommitString(word);
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
    QApplication::processEvents();
}

// The command of `window` that reads its boxes: a list's 查询, an editor's save (its default
// button, else the first at its foot that saves).
std::function<void()> reading_command(QWidget* window) {
    for (tl::ui::ActionBar* bar : window->findChildren<tl::ui::ActionBar*>())
        if (bar->findChild<QAction*>(QStringLiteral("Action_select"), Qt::FindDirectChildrenOnly))
            return [bar] { bar->run(QStringLiteral("Action_select")); };
    QPushButton* save = nullptr;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->isVisible() &&
            (b->isDefault() || (!save && (b->text().startsWith(u"保存") || b->text().startsWith(u"确定")))))
            save = b;
    if (save) return [save] { save->click(); };
    return {};
}

class PickerBoxes : public RegisteredWindowsTest {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        show_with_host(main_);
        signInToDemoRows();
    }

    // Every picker box of `window` that lists entries: found by keys and by a word, then,
    // where `refused`, refused with a text that names none (a new record's editor refuses
    // its empty name first).
    void checkPickers(const std::string& at, QWidget* window, bool refused = true) {
        QList<PickerCombo*> boxes;
        for (PickerCombo* box : window->findChildren<PickerCombo*>())
            if (box->isVisible() && box->isEnabled() && box->count() > 0) boxes << box;
        if (boxes.isEmpty()) return;
        work_with_keys(window, [&] {
            for (PickerCombo* box : boxes) findEntries(at + " " + control_name(box), box);
            if (!refused) return;
            const std::function<void()> read = reading_command(window);
            ASSERT_TRUE(read) << at << ": no command reads its picker boxes";
            for (PickerCombo* box : boxes) refuseUnnamed(at + " " + control_name(box), box, read);
        });
    }

    void findEntries(const std::string& at, PickerCombo* box) {
        const QString typed = typed_for(box, box->count() - 1);
        const int found = first_holding(box, typed);
        const QString entry = box->itemText(found);
        for (const bool byWord : {false, true}) {
            enter_anew(box);
            if (byWord) commit_word(typed);
            else type_keys(typed);
            EXPECT_EQ(box->currentText().toStdString(), entry.toStdString())
                << at << (byWord ? " by a word: " : " by keys: ") << typed.toStdString();
            EXPECT_EQ(box->currentIndex(), found) << at;
        }
        ++checked_;
    }

    void refuseUnnamed(const std::string& at, PickerCombo* box, const std::function<void()>& read) {
        const QString entry = box->currentText();
        const QString unnamed = typed_for(box, box->currentIndex()) + QStringLiteral("※");
        enter_anew(box);
        type_keys(unnamed);
        ASSERT_EQ(box->currentText().toStdString(), unnamed.toStdString()) << at;
        const Tables before = every_row();
        tl::ui::MessageScript said;
        said.unexpected = [](const tl::ui::Shown&) {};
        read();
        const QString refusal = tl::ui::box_caption(box) + "“" + unnamed + "”不存在，请重新录入！";
        EXPECT_EQ(said.texts(), QStringList{refusal}) << at;
        EXPECT_EQ(changed_tables(before, every_row()), QStringList()) << at;
        enter_anew(box);
        type_keys(entry);  // found again, for the next box's turn
    }

    QMainWindow main_;
    int checked_ = 0;
};

// What is shown as a window of its own or as a child of the host.
QList<QWidget*> shown_windows() {
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::allWidgets())
        if (w->isVisible() && (w->isWindow() || qobject_cast<tl::ui::MdiChildWindow*>(w))) shown << w;
    return shown;
}

TEST_P(PickerBoxes, EveryPickerBoxFindsWhatIsTypedOrRefusesItNamingTheBox) {
    walkWindows([&](const QString& cls, QWidget* window) {
        // the editors of the windows the host shows; a window run as a dialog opens none
        auto* bar = QApplication::activeModalWidget() ? nullptr : window->findChild<tl::ui::ActionBar*>();
        for (const char* opens : {"Action_add", "Action_edit"}) {
            if (!bar || !bar->findChild<QAction*>(QString::fromLatin1(opens), Qt::FindDirectChildrenOnly)) continue;
            const QList<QWidget*> before = shown_windows();
            const std::string at = cls.toStdString() + " " + opens + " ";
            const bool editsARecord = std::string(opens) == "Action_edit";
            // a dialog it runs is worked on while it runs, then closed
            QTimer modal;
            bool working = false;
            QObject::connect(&modal, &QTimer::timeout, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (!dialog || working || qobject_cast<QMenu*>(dialog)) return;
                working = true;
                checkPickers(at + dialog->objectName().toStdString(), dialog, editsARecord);
                if (dialog->isVisible()) dialog->close();
                working = false;
            });
            modal.start(20);
            bar->run(QString::fromLatin1(opens));
            modal.stop();
            settle();
            for (QWidget* opened : shown_windows())
                if (!before.contains(opened) && opened->findChild<PickerCombo*>())
                    checkPickers(at + opened->objectName().toStdString(), opened, editsARecord);
        }
        checkPickers(cls.toStdString(), window);
    });
    EXPECT_GT(checked_, 30) << "picker boxes typed into";
}

TL_ENGINES(PickerBoxes);

}  // namespace
}  // namespace tl::test
