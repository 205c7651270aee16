/*
 * Opens a source picker from a document window's menu and works it as an operator would, in either
 * of two forms: a modal dialog, or a window left open beside the others. pick_source goes through
 * the modal one, visits every document to total its open lines, and can then take one over.
 */
#include "support/documents/source_picking.h"

#include "docpick/source_picker.h"
#include "platform/db/dataset.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/data_grid.h"
#include "support/modal_dialog.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>

namespace tl::test {

void run_menu_item(QWidget& window, const QString& caption) {
    // Searches all menus under the window and triggers the first item whose text matches exactly,
    // so a caption used twice runs only once.
    for (QMenu* menu : window.findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (a->text() == caption) {
                a->trigger();
                return;
            }
    ADD_FAILURE() << "no menu item " << caption.toStdString();
}

void with_hosted_picker(const std::function<void()>& open,
                        const std::function<void(tl::docpick::SourcePicker&)>& steps) {
    open();
    tl::docpick::SourcePicker* picker = nullptr;
    // The picker is not returned by `open`, so it is looked for among the top-level windows. One
    // that is closing but not yet deleted is passed over.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<tl::docpick::SourcePicker*>(window); found && !found->isClosing())
            picker = found;
    ASSERT_NE(picker, nullptr) << "no picker opened";
    EXPECT_FALSE(picker->isModal()) << "it leaves the other windows usable";
    // The steps may close the picker and so delete it; this pointer then turns null instead of
    // dangling.
    const QPointer<tl::docpick::SourcePicker> alive(picker);
    steps(*picker);
    if (alive && !alive->isClosing()) alive->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

OpenQuantities pick_source(QWidget& window, const QString& caption, const QString& take) {
    OpenQuantities open;
    with_modal<tl::docpick::SourcePicker>(
        [&] { run_menu_item(window, caption); },
        [&](tl::docpick::SourcePicker& picker) {
            auto* documentsGrid = picker.findChild<tl::ui::DataGrid*>("DBGridEh_zhu");
            tl::db::Dataset* documents = documentsGrid->dataset();
            tl::db::Dataset* lines = picker.findChild<tl::ui::DataGrid*>("DBGridEh_mx")->dataset();
            int chosen = -1;
            for (int row = 0; row < documents->recordCount(); ++row) {
                const QPoint at = documentsGrid->visualRect(documentsGrid->model()->index(row, 1)).center();
                // Clicks need a point on the viewport, so the centre of the row's cell in column 1
                // is used. They make the row current, and `lines` is then read for that document.
                QTest::mouseClick(documentsGrid->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(documentsGrid->viewport(), Qt::LeftButton, {}, at);
                std::pair<double, double> outstanding{0, 0};
                // Sums over the lines: two with h_sl 10 and 5 give 15 as the first number, and
                // jy_h_sl adds up likewise in the second.
                lines->forEachRow([&] {
                    outstanding.first += lines->field("h_sl").asDouble();
                    outstanding.second += lines->field("jy_h_sl").asDouble();
                });
                const QString dh = documents->value(row, "dh").toString();
                open.insert(dh, outstanding);
                if (dh == take) chosen = row;
            }
            if (take.isEmpty()) return;
            ASSERT_GE(chosen, 0) << take.toStdString() << " not offered";
            // The loop left the last document current, so the chosen one must be made current
            // again before 确定.
            documentsGrid->setCurrentIndex(documentsGrid->model()->index(chosen, 0));
            picker.actions()->action("Action_ok")->trigger();
        });
    return open;
}

}  // namespace tl::test
