#include "sizecolour/size_colour_fixture.h"

#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "shell/dm.h"
#include "shell/window_openers.h"
#include "sizecolour/dm_cc.h"
#include "sizecolour/register_sizecolour.h"
#include "support/modal_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace tl::test {

using tl::sizecolour::SizeColourDialog;

void SizeColourTest::SetUp() {
    InOutTest::SetUp();
    if (IsSkipped()) return;
    new tl::sizecolour::TDM_CC(tl::shell::DM);
    tl::sizecolour::register_sizecolour();
    exec("insert into zl_color (code, name) values ('01', '红'), ('02', '蓝')");
    exec("insert into zl_chima (code, name) values ('1', 'M'), ('2', 'L'), ('3', 'XL')");
    exec("insert into zl_zuco (name) values ('两色')");
    exec("insert into zl_zucm (name) values ('三码')");
    exec("insert into zl_colorzu (zuid, colorid) select Z.autoid, C.autoid from zl_zuco Z, zl_color C");
    exec("insert into zl_chimazu (zuid, chimaid) select Z.autoid, M.autoid from zl_zucm Z, zl_chima M");
    exec(
        "update zl_hp set bit_cc = 1, zucoid = (select autoid from zl_zuco), zucmid = (select autoid from zl_zucm) "
        "where h_code = 'A2'");
}

void SizeColourTest::TearDown() {
    closeWindow();
    delete tl::sizecolour::DM_CC;
    InOutTest::TearDown();
}

void SizeColourTest::withMatrix(const std::function<void(SizeColourDialog&)>& steps) {
    with_modal<SizeColourDialog>([&] { tl::shell::open_registered_window("Tfrm_" + w->kind().key + "_cc", w); }, steps);
}

namespace {

int row_of(tl::db::Dataset& matrix, const QString& colour) {
    for (int row = 0; row < matrix.recordCount(); ++row)
        if (matrix.value(row, "color").toString() == colour) return row;
    ADD_FAILURE() << "no row for " << colour.toStdString();
    return 0;
}

}  // namespace

void SizeColourTest::type(SizeColourDialog& d, const QString& colour, const QString& size, const QString& text) {
    tl::db::Dataset& matrix = d.matrix();
    matrix.moveTo(row_of(matrix, colour));
    matrix.edit();
    matrix.setValue(size, text);
    matrix.post();
}

QString SizeColourTest::cell(SizeColourDialog& d, const QString& colour, const QString& size) {
    return tl::db::valueText(d.matrix().value(row_of(d.matrix(), colour), size));
}

void SizeColourTest::confirm(SizeColourDialog& d) { d.findChild<QPushButton*>("BitBtn1")->click(); }

QString SizeColourTest::error(SizeColourDialog& d) { return d.findChild<QLabel*>("lb_err")->text(); }

QString SizeColourTest::cells(const QString& table, const QString& dh) {
    QStringList found;
    tl::db::Dataset rows(tl::shell::DM->adoc_main);
    rows.open("select C.name, M.name, X.sl from " + table +
                  " X join zl_color C on C.autoid = X.colorid join zl_chima M on M.autoid = X.chimaid "
                  "where X.dh = ? order by C.code, M.code",
              {dh});
    for (int row = 0; row < rows.recordCount(); ++row)
        found << rows.value(row, 0).toString() + rows.value(row, 1).toString() +
                     QString::number(tl::db::valueDouble(rows.value(row, 2)));
    return found.join(',');
}

void SizeColourTest::receivedByMatrix(const QVector<std::tuple<QString, QString, QString>>& entered) {
    openFilled("Tfrm_jxc_qtru_zhu", "其他入库");
    addLine("A2", 1, 5);
    withMatrix([&](SizeColourDialog& d) {
        for (const auto& [colour, size, quantity] : entered) type(d, colour, size, quantity);
        confirm(d);
        EXPECT_FALSE(d.isVisible()) << error(d).toStdString();
    });
    ASSERT_EQ(save(), "保存成功");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    closeWindow();
}

}  // namespace tl::test
