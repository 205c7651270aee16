#include "platform/ui/action_bar.h"
#include "platform/ui/forms.h"
#include "platform/ui/mdi_host.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>

using namespace tl::ui;

namespace {

class Tfrm_list : public MdiChildWindow {
public:
    explicit Tfrm_list(QWidget* owner) : MdiChildWindow(owner) { resize(400, 300); }
};
class Tfrm_list_special : public Tfrm_list {
public:
    using Tfrm_list::Tfrm_list;
};
class Tfrm_tool : public QWidget {
public:
    explicit Tfrm_tool(QWidget* owner) : QWidget(owner) { resize(200, 100); }
};

QPointer<Tfrm_list> frm_list;
QPointer<Tfrm_list_special> frm_list_special;
QPointer<Tfrm_tool> frm_tool;

void free_closed_windows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class ShowFormOnce : public ::testing::Test {
protected:
    void SetUp() override {
        main.setCentralWidget(host);
        main.resize(1000, 700);
        main.show();
    }
    void TearDown() override { free_closed_windows(); }
    QMainWindow main;
    MdiHost* host = new MdiHost;
};

TEST_F(ShowFormOnce, OneWindowPerExactClass) {
    Tfrm_list* first = show_form_once(frm_list, &main);
    ASSERT_EQ(frm_list, first);
    first->subWindow()->showMinimized();
    EXPECT_EQ(show_form_once(frm_list, &main), first);
    EXPECT_FALSE(first->subWindow()->isMinimized());
    EXPECT_EQ(host->activeSubWindow(), first->subWindow());

    // A subclass is a class of its own.
    Tfrm_list_special* special = show_form_once(frm_list_special, &main);
    EXPECT_NE(static_cast<Tfrm_list*>(special), first);
    EXPECT_EQ(show_form_once(frm_list, &main), first);
    EXPECT_EQ(host->subWindowList().size(), 2);
    EXPECT_EQ(host->activeSubWindow(), first->subWindow());
}

TEST_F(ShowFormOnce, ClosedWindowFreesItselfAndItsFrame) {
    Tfrm_list* first = show_form_once(frm_list, &main);
    QPointer<QMdiSubWindow> frame = first->subWindow();
    first->close();
    // Closed but not yet freed: a new window opens, the closing one is not reused.
    Tfrm_list* second = show_form_once(frm_list, &main);
    EXPECT_NE(second, first);
    free_closed_windows();
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(frm_list, second);
    second->close();
    free_closed_windows();
    EXPECT_TRUE(frm_list.isNull());
    EXPECT_TRUE(host->subWindowList().isEmpty());
}

// The frame in the host is made before the window sets its size in its constructor.
TEST_F(ShowFormOnce, OpensAtTheSizeTheWindowAskedFor) {
    Tfrm_list* list = show_form_once(frm_list, &main);
    EXPECT_EQ(list->size(), QSize(400, 300));
    list->close();
}

TEST_F(ShowFormOnce, PlacesTheWindowAboveTheCentre) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize area = host->viewport()->size();
    Tfrm_list* list = show_form_once(frm_list, &main);
    EXPECT_EQ(list->subWindow()->pos(), form_position(area, list->subWindow()->size())) << "a child in the host's area";
    list->subWindow()->move(0, 0);
    show_form_once(frm_list, &main);
    EXPECT_EQ(list->subWindow()->pos(), form_position(area, list->subWindow()->size()));

    Tfrm_tool* tool = show_form_once(frm_tool, &main);  // not a child window: a window of its own
    EXPECT_TRUE(tool->isWindow());
    EXPECT_EQ(tool->parentWidget(), &main);
    EXPECT_EQ(tool->pos(), form_position(screen, tool->size()));
    tool->close();
}

// The host of a main window of a given size, as the operator meets it: child windows
// open inside its visible area and fit it, whatever was maximised before, and can be
// closed by their button or Ctrl+F4.
class MdiGeometry : public ShowFormOnce {
protected:
    void SetUp() override {
        ShowFormOnce::SetUp();
        main.resize(800, 500);
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }
    QRect area() const { return host->viewport()->rect(); }
};

class Tfrm_report : public MdiChildWindow {
public:
    explicit Tfrm_report(QWidget* owner) : MdiChildWindow(owner) { resize(1100, 700); }
};
class Tfrm_doc : public MdiChildWindow {
public:
    explicit Tfrm_doc(QWidget* owner) : MdiChildWindow(owner) { resize(500, 350); }
};
QPointer<Tfrm_report> frm_report;
QPointer<Tfrm_doc> frm_doc;

TEST_F(MdiGeometry, AWindowLargerThanTheHostFitsItsVisibleArea) {
    Tfrm_report* report = show_form_once(frm_report, &main);
    EXPECT_TRUE(area().contains(report->subWindow()->geometry())) << "its title bar and close button in reach";
    EXPECT_EQ(report->subWindow()->size(), area().size());
}

TEST_F(MdiGeometry, WindowsOpenedAfterAMaximisedOneAreMaximisedAndRestoreToTheirOwnSize) {
    Tfrm_list* list = show_form_once(frm_list, &main);
    list->subWindow()->showMaximized();
    Tfrm_doc* doc = show_form_once(frm_doc, &main);
    QMdiSubWindow* frame = doc->subWindow();
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->geometry(), area()) << "full size";
    EXPECT_EQ(host->activeSubWindow(), frame);
    show_form_once(frm_doc, &main);  // brought forward again: stays as it is
    EXPECT_EQ(frame->geometry(), area());

    frame->showNormal();
    EXPECT_EQ(doc->size(), QSize(500, 350)) << "restored to the size it asked for";
    EXPECT_TRUE(area().contains(frame->geometry()));
    list->subWindow()->showNormal();
    EXPECT_EQ(list->size(), QSize(400, 300));
    EXPECT_TRUE(area().contains(list->subWindow()->geometry()));
}

TEST_F(MdiGeometry, CtrlF4ClosesTheActiveWindow) {
    for (const bool maximised : {false, true}) {
        Tfrm_list* list = show_form_once(frm_list, &main);
        Tfrm_doc* doc = show_form_once(frm_doc, &main);
        if (maximised) doc->subWindow()->showMaximized();
        QTest::keyClick(doc, Qt::Key_F4, Qt::ControlModifier);
        free_closed_windows();
        EXPECT_TRUE(frm_doc.isNull()) << maximised;
        EXPECT_FALSE(frm_list.isNull()) << maximised;
        list->close();
        free_closed_windows();
    }
}

TEST_F(MdiGeometry, ADocumentOpenedFromAListComesToTheFront) {
    for (const bool maximised : {false, true}) {
        Tfrm_list* list = show_form_once(frm_list, &main);
        if (maximised) list->subWindow()->showMaximized();
        // The list's 查看单据: the document opens (or is brought forward), the list makes way.
        for (int again = 0; again < 2; ++again) {
            Tfrm_doc* doc = show_form_once(frm_doc, list);
            list->subWindow()->showMinimized();
            bring_to_front(doc);
            QApplication::processEvents();
            EXPECT_EQ(host->activeSubWindow(), doc->subWindow()) << maximised << again;
            EXPECT_EQ(host->subWindowList(QMdiArea::StackingOrder).last(), doc->subWindow()) << maximised << again;
            EXPECT_TRUE(area().contains(doc->subWindow()->geometry())) << maximised << again;
            show_form_once(frm_list, &main);
        }
        frm_doc->close();
        list->close();
        free_closed_windows();
    }
}

// An editor that never sets its own size opens at the size its fields need, not as a bare
// title bar, whether or not the window behind it is maximised.
class Tfrm_editor : public MdiChildWindow {
public:
    explicit Tfrm_editor(QWidget* owner) : MdiChildWindow(owner) {
        auto* body = new QWidget;
        auto* form = new QFormLayout(body);
        for (const char* label : {"编码：", "名称：", "规格：", "单位：", "备注："}) form->addRow(label, new QLineEdit);
        setCentralWidget(body);
    }
};
QPointer<Tfrm_editor> frm_editor;

// Whether the editor is made by show_form_once or by its opener first (which hands it the
// record to edit) and then shown by show_form_once.
TEST_F(MdiGeometry, AnEditorWithoutASizeOfItsOwnOpensAtTheSizeItsFieldsNeed) {
    for (const auto& [maximised, madeByOpener] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        Tfrm_list* list = show_form_once(frm_list, &main);
        if (maximised) list->subWindow()->showMaximized();
        if (madeByOpener) frm_editor = new Tfrm_editor(list);
        Tfrm_editor* editor = show_form_once(frm_editor, list);
        editor->subWindow()->showNormal();
        EXPECT_GE(editor->height(), editor->minimumSizeHint().height()) << maximised << madeByOpener;
        EXPECT_GE(editor->width(), editor->minimumSizeHint().width()) << maximised << madeByOpener;
        EXPECT_TRUE(area().contains(editor->subWindow()->geometry())) << maximised << madeByOpener;
        editor->close();
        list->close();
        free_closed_windows();
    }
}

// The menu bar and a window of the host share Alt letters: the window in use answers
// first, and the menu bar takes the letters the window does not have.
TEST_F(MdiGeometry, TheWindowInUseAnswersItsAltLettersBeforeTheMenuBar) {
    QMenu* reports = main.menuBar()->addMenu("采购报表(&B)");
    reports->addAction("采购入库报表");
    QMenu* system = main.menuBar()->addMenu("系统设置(&X)");
    system->addAction("系统参数");
    Tfrm_editor* editor = show_form_once(frm_editor, &main);
    auto* bar = new ActionBar(editor);
    editor->addToolBar(bar);
    int saved = 0;
    bar->add("Action_save", "保存[&B]", [&] { ++saved; });
    QLineEdit* field = editor->findChild<QLineEdit*>();
    field->setFocus();
    QApplication::processEvents();

    QTest::keyClick(field, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(main.menuBar()->activeAction(), nullptr);

    QTest::keyClick(field, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(main.menuBar()->activeAction(), system->menuAction());
    system->close();
    editor->close();
}

// Closing a window returns to the one the operator came from, not to the oldest window.
TEST_F(MdiGeometry, ClosingAWindowReturnsToTheOneItWasOpenedFrom) {
    Tfrm_doc* navigation = show_form_once(frm_doc, &main);
    Tfrm_report* report = show_form_once(frm_report, &main);
    Tfrm_list* list = show_form_once(frm_list, &main);
    Tfrm_editor* editor = show_form_once(frm_editor, list);
    editor->close();
    free_closed_windows();
    QApplication::processEvents();
    EXPECT_EQ(host->activeSubWindow(), list->subWindow());
    EXPECT_EQ(host->subWindowList(QMdiArea::StackingOrder).last(), list->subWindow());
    list->close();
    free_closed_windows();
    QApplication::processEvents();
    EXPECT_EQ(host->activeSubWindow(), report->subWindow());
    report->close();
    navigation->close();
    free_closed_windows();
}

TEST(FormPosition, Formula) {
    struct Case {
        QSize screen, window;
        QPoint expected;
    };
    const Case cases[] = {
        {{800, 600}, {400, 300}, {200, 132}},   // 300 - 2700/16
        {{800, 600}, {401, 301}, {199, 131}},   // divisions truncate
        {{1024, 768}, {1024, 768}, {0, 0}},     // 384 - 432 would hide the title bar
        {{800, 600}, {900, 200}, {0, 188}},
    };
    for (const Case& c : cases) EXPECT_EQ(form_position(c.screen, c.window), c.expected) << c.window.width();
}

TEST(MdiChildWindow, StandsAloneWithoutAHost) {
    ASSERT_EQ(MdiHost::instance(), nullptr);
    QWidget owner;
    Tfrm_list* list = show_form_once(frm_list, &owner);
    EXPECT_EQ(list->subWindow(), nullptr);
    EXPECT_TRUE(list->isWindow());
    EXPECT_TRUE(list->isVisible());
    list->close();
    free_closed_windows();
    EXPECT_TRUE(frm_list.isNull());
}

}  // namespace
