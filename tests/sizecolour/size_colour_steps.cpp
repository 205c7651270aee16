/*
 * Sets up goods kept by size and colour, drives the matrix dialog and reads back what was stored.
 * Typing goes through the dialog's dataset and confirming through its button, so a refusal shows
 * in the dialog's label. The read-back functions turn rows into one short string that a test can
 * compare whole.
 */
#include "sizecolour/size_colour_steps.h"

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

namespace tl::test::size_colour {

using tl::sizecolour::SizeColourDialog;

namespace {

int row_of(tl::db::Dataset& matrix, const QString& colour) {
    for (int row = 0; row < matrix.recordCount(); ++row)
        if (matrix.value(row, "color").toString() == colour) return row;
    // The failure is recorded but does not stop the test: the caller goes on with row 0.
    ADD_FAILURE() << "no row for " << colour.toStdString();
    return 0;
}

// "红M2,蓝L3" of the rows colour name, size name, quantity.
QString joined(const QString& sql, const QVariantList& params) {
    QStringList found;
    tl::db::Dataset rows(tl::shell::DM->adoc_main);
    rows.open(sql, params);
    for (int row = 0; row < rows.recordCount(); ++row)
        found << rows.value(row, 0).toString() + rows.value(row, 1).toString() +
                     QString::number(tl::db::valueDouble(rows.value(row, 2)));
    // No rows give an empty string, which tests use to assert that nothing is stored.
    return found.join(',');
}

}  // namespace

void keepBySizeAndColour(const QString& code) {
    new tl::sizecolour::TDM_CC(tl::shell::DM);
    tl::sizecolour::register_sizecolour();
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    c.exec("insert into zl_color (code, name) values ('01', '红'), ('02', '蓝')");
    c.exec("insert into zl_chima (code, name) values ('1', 'M'), ('2', 'L'), ('3', 'XL')");
    c.exec("insert into zl_zuco (name) values ('两色')");
    c.exec("insert into zl_zucm (name) values ('三码')");
    // The join has no condition, so one group and two colours give two rows; the update below
    // likewise counts on a single group of each sort.
    c.exec("insert into zl_colorzu (zuid, colorid) select Z.autoid, C.autoid from zl_zuco Z, zl_color C");
    c.exec("insert into zl_chimazu (zuid, chimaid) select Z.autoid, M.autoid from zl_zucm Z, zl_chima M");
    c.exec(
        "update zl_hp set bit_cc = 1, zucoid = (select autoid from zl_zuco), zucmid = (select autoid from zl_zucm) "
        "where h_code = ?",
        {code});
}

void dropDataModule() { delete tl::sizecolour::DM_CC; }

void withMatrix(QWidget* owner, const QString& dialogClass, const std::function<void(SizeColourDialog&)>& steps) {
    // The opener comes first because the steps run while the dialog it opens is shown.
    with_modal<SizeColourDialog>([&] { tl::shell::open_registered_window(dialogClass, owner); }, steps);
}

void type(SizeColourDialog& d, const QString& colour, const QString& size, const QString& text) {
    // Setting the dataset value bypasses the grid's cell editor, so text such as 三 stays in the
    // matrix until the confirm judges it.
    tl::db::Dataset& matrix = d.matrix();
    matrix.moveTo(row_of(matrix, colour));
    matrix.edit();
    matrix.setValue(size, text);
    matrix.post();
}

QString cell(SizeColourDialog& d, const QString& colour, const QString& size) {
    return tl::db::valueText(d.matrix().value(row_of(d.matrix(), colour), size));
}

// A refused confirm leaves the dialog open, so callers check isVisible() or error() afterwards.
void confirmCells(SizeColourDialog& d) { d.findChild<QPushButton*>("BitBtn1")->click(); }

QString error(SizeColourDialog& d) { return d.findChild<QLabel*>("lb_err")->text(); }

QString cells(const QString& table, const QString& dh) {
    // Ordering by code gives M, L, XL (1, 2, 3), where names would sort L first.
    return joined("select C.name, M.name, X.sl from " + table +
                      " X join zl_color C on C.autoid = X.colorid join zl_chima M on M.autoid = X.chimaid "
                      "where X.dh = ? order by C.code, M.code",
                  {dh});
}

QString cellStock(const QString& code) {
    // Sums over warehouses: 蓝L as 2 in one and 1 in another reads 蓝L3.
    return joined(
        "select C.name, M.name, sum(S.sl) from jxc_kucun_cc S join zl_color C on C.autoid = S.colorid "
        "join zl_chima M on M.autoid = S.chimaid join zl_hp H on H.autoid = S.hid where H.h_code = ? "
        "group by C.code, C.name, M.code, M.name having sum(S.sl) <> 0 order by C.code, M.code",
        {code});
}

}  // namespace tl::test::size_colour
