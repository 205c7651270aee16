/*
 * Shows two tickable grids, the enabled attributes and those of one goods, and copies ticked rows
 * from one to the other or removes them. Ticks are stored in the database as they are made,
 * through a writer set on each dataset. The two buttons collect the ticked ids, change zl_hp_hk in
 * one transaction and then read both grids again. setGoodsId has to come before the goods' grid is
 * read, as its query is bound to that id.
 */
#include "masterdata/goods/goods_attributes_page.h"

#include "masterdata/dm_zl.h"
#include "masterdata/goods/tick_column.h"
#include "masterdata/kit/master_rows.h"
#include "platform/ui/action_button.h"
#include "platform/ui/data_grid.h"
#include "shell/dm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tl::masterdata {

namespace {

// A grid of attribute names and their tick; a tick is written to `table` at once.
tl::ui::DataGrid* attribute_grid(const char* objectName, tl::db::Dataset& rows, const QString& table) {
    // Created without a parent; the layout of the box it is placed in takes it over.
    auto* grid = new tl::ui::DataGrid;
    grid->setObjectName(QLatin1String(objectName));
    tl::ui::GridColumn name{QStringLiteral("name"), QStringLiteral("辅助属性"), 140};
    name.readOnly = true;
    grid->setColumns({name, tick_column(QStringLiteral("bit_check"), QStringLiteral("选择"), 50)});
    // The writer outlives this function, so it holds the table name by value. It writes bit_check
    // alone and finds the row by autoid, so each query opened on the dataset must return both
    // columns, with the autoid of `table` itself.
    rows.setWriter([table](tl::db::Connection& c, tl::db::Dataset& ds, int row, tl::db::Dataset::RowChange) {
        c.exec("update " + table + " set bit_check=? where autoid=?",
               {ds.value(row, "bit_check"), ds.value(row, "autoid")});
    });
    grid->setDataset(&rows);
    return grid;
}

QGroupBox* titled(const QString& title, QWidget* content) {
    auto* box = new QGroupBox(title);
    (new QVBoxLayout(box))->addWidget(content);
    return box;
}

// The ids of the ticked rows, after any tick still being edited is stored.
QVariantList ticked(tl::db::Dataset& rows) {
    // Without the post, a tick still in the editor would be neither in the table nor in the values
    // read below.
    rows.post();
    QVariantList ids;
    for (int r = 0; r < rows.recordCount(); ++r)
        if (rows.value(r, "bit_check").toInt() == 1) ids << rows.value(r, "autoid");
    return ids;
}

}  // namespace

// The grids are bound to datasets of DM_ZL in the initializers, so that module must exist before
// the page is built.
GoodsAttributesPage::GoodsAttributesPage(QWidget* parent)
    : QWidget(parent),
      all_(attribute_grid("DBGridEh2", *DM_ZL->adoq_zl_hk1, QStringLiteral("zl_hk"))),
      goods_(attribute_grid("DBGridEh3", *DM_ZL->adoq_zl_hp_hk, QStringLiteral("zl_hp_hk"))) {
    QPushButton* add = tl::ui::action_button({}, "SpeedButton2", this, [this] { SpeedButton2Click(); });
    add->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    QPushButton* remove = tl::ui::action_button({}, "SpeedButton1", this, [this] { SpeedButton1Click(); });
    remove->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(titled(QStringLiteral("全部辅助属性"), all_), 1);
    layout->addLayout(buttons);
    layout->addWidget(titled(QStringLiteral("本货品辅助属性"), goods_), 1);
}

void GoodsAttributesPage::Action_hk1_showExecute() {
    DM_ZL->adoq_zl_hk1->open(QStringLiteral("select * from zl_hk where bit_en=1 order by autoid"));
}

void GoodsAttributesPage::Action_hp_hk_showExecute() {
    // HP.* brings the autoid and bit_check of the link row, not of the attribute; both the tick
    // writer and the removal depend on that. Only the name comes from zl_hk.
    DM_ZL->adoq_zl_hp_hk->open(QStringLiteral("select HK.name,HP.* from zl_hk HK,zl_hp_hk HP "
                                              "where HP.hkid=HK.autoid and HP.hid=? order by HP.autoid"),
                               {goodsId_});
}

void GoodsAttributesPage::showBoth() {
    Action_hk1_showExecute();
    Action_hp_hk_showExecute();
}

void GoodsAttributesPage::SpeedButton2Click() {
    // Id 0 stands for a goods not stored yet, which has no row for a link to name.
    if (goodsId_ == 0) refuse_with(QStringLiteral("货品资料没保存或请重新选择货品资料后操作！"));
    // Collected before the transaction starts, because collecting may itself post a tick through
    // the dataset's writer.
    const QVariantList attributes = ticked(*DM_ZL->adoq_zl_hk1);
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    tl::db::Transaction t(c);
    for (const QVariant& attribute : attributes) {
        // Deleting first keeps the pair unique. Adding attribute 4 to a goods that already has it
        // replaces the link, and its flags are taken afresh from zl_hk.
        c.exec("delete from zl_hp_hk where hkid=? and hid=?", {attribute, goodsId_});
        // Selecting from both tables means that nothing is inserted if the goods or the attribute
        // has been deleted meanwhile.
        c.exec(
            "insert into zl_hp_hk (hid,hkid,bit_en,bit_cg,bit_xs) "
            "select H.autoid,K.autoid,K.bit_en,K.bit_cg,K.bit_xs from zl_hp H,zl_hk K where H.autoid=? and K.autoid=?",
            {goodsId_, attribute});
    }
    t.commit();
    showBoth();
}

void GoodsAttributesPage::SpeedButton1Click() {
    const QVariantList rows = ticked(*DM_ZL->adoq_zl_hp_hk);
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    tl::db::Transaction t(c);
    // These ids are autoids of zl_hp_hk, unlike the attribute ids used when adding; hid also
    // confines the delete to the goods on show.
    for (const QVariant& row : rows) c.exec("delete from zl_hp_hk where autoid=? and hid=?", {row, goodsId_});
    t.commit();
    showBoth();
}

}  // namespace tl::masterdata
