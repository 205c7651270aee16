#pragma once
// Goods under a small category tree for the goods browser's tests, and a document
// window standing in for the browser's openers.
#include "masterdata_kit/masterdata_fixture.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/mdi_host.h"

#include <QPointer>
#include <QStringList>
#include <memory>

namespace tl::masterdata {
class Tfrm_zl_hp_return;
}

namespace tl::test {

// An opener as the document windows are: its instance variable is set while it is
// open, and its two call-backs read the browser's lists as the documents do.
class TestOpener : public tl::ui::MdiChildWindow {
public:
    explicit TestOpener(QWidget* owner = nullptr) : MdiChildWindow(owner) {}
    // The single pick: the result list's current goods.
    void Action_zl_hp_fill_xuanzeExecute();
    // The multi pick: the chosen list from its current row to its end, one line each.
    void Action_zl_hp_fill_xuanze_duoExecute();

    QStringList lines;  // codes, in the order they arrived
    int singlePicks = 0;
    int multiPicks = 0;
};

extern QPointer<TestOpener> frm_test_opener;

class BrowserTest : public MasterDataTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A category below `parentCode` ("" at the top); its autoid.
    qint64 addKind(const QString& code, const QString& name, const QString& parentCode = {});
    // A goods item in the category of that code, with the system brand, unit and class.
    qint64 addGoods(const QString& code, const QString& name, const QString& kindCode,
                    const QVariantMap& more = {});
    // The browser opened by a new TestOpener under `label`.
    tl::masterdata::Tfrm_zl_hp_return* openBrowser(const QString& label = QStringLiteral("采购订单"));
    // The codes of the browser's result list / chosen list, in row order.
    static QStringList resultCodes();
    static QStringList chosenCodes();
    // Ticks the row (of that code) in the grid, as a click on its tick would.
    static void tickRow(tl::ui::DataGrid* grid, int row);
    static void tick(tl::ui::DataGrid* grid, const QString& code);

    // A1 绿茶 and A2 红茶 (食品), A3 果汁 (饮料, below 食品), B1 扳手 (五金, disabled).
    void addSampleGoods();

private:
    // The main window's client area, which the windows join as in the program (so a
    // window outlives the one that opened it).
    std::unique_ptr<tl::ui::MdiHost> host_;
};

}  // namespace tl::test
