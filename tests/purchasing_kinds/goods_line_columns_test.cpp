// The shared line columns are declared once and made into four lists: the line tables' block,
// the server's line save, the window's line grid and the window's save parameters. A declared
// column one of them leaves out would be shown and never saved, sent and never stored, or
// stored and never shown; the purchase receipt, which has every shared column, shows it.
#include "platform/goodsline/goods_line_columns.h"
#include "purchasing/purchase_receipt_kind.h"
#include "server/purchasing/purchase_kinds.h"
#include "server/sql_script.h"
#include "support/engines.h"

namespace tl::test {

using GoodsLineColumns = EngineTest;

namespace {

template <class T, class Name>
QStringList names_of(const QVector<T>& items, Name name) {
    QStringList names;
    for (const T& item : items) names << (item.*name).toLower();
    return names;
}

}  // namespace

TEST_P(GoodsLineColumns, EveryDeclaredColumnIsInTheTableTheServerSaveTheGridAndTheWindowSave) {
    for (const QString& statement :
         tl::server::script_statements("create table line_block (@GOODS_DOCUMENT_LINE@);", GetParam()))
        conn->exec(statement);
    QStringList table;
    for (const QString& name : conn->select("select * from line_block where 1 = 0").columns) table << name.toLower();
    const tl::docengine::DocumentKind& window = tl::purchasing::purchase_receipt_kind();
    const QStringList serverSave =
        names_of(tl::server::purchasing::purchase_receipt().saveFields, &tl::server::documents::SaveField::name);
    const QStringList windowSave = names_of(window.saveParams, &tl::docengine::SaveParam::name);
    const QStringList grid = names_of(window.columns, &tl::docengine::LineColumn::field);

    for (const tl::goodsline::Column& c : tl::goodsline::columns()) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(table.contains(name.toLower()), c.inBlock)
            << c.name << (c.inBlock ? " is not" : " is") << " in the block";
        if (c.save != tl::goodsline::SaveAs::Nothing) {
            EXPECT_TRUE(serverSave.contains(c.parameter())) << c.name << " is not in the server's line save";
            EXPECT_TRUE(windowSave.contains(c.parameter())) << c.name << " is not sent by the window";
        }
        for (const tl::goodsline::Shown& s : c.shown)
            EXPECT_TRUE(grid.contains(QString::fromLatin1(s.field).toLower())) << s.field << " is not in the grid";
    }
}

TL_ENGINES(GoodsLineColumns);

}  // namespace tl::test
