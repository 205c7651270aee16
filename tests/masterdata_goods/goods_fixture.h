#pragma once
// Goods items, their units, attributes and size-colour groups, as the goods windows'
// tests need them, over the master-data fixture; the shipped templates and the folder of
// layout files beside the program.
#include "masterdata_kit/masterdata_fixture.h"

#include <QVariantMap>

namespace tl::test {

class GoodsTest : public MasterDataTest {
protected:
    void SetUp() override;

    // A goods item in the system category, brand, unit and account class; `columns`
    // adds or overrides columns of zl_hp. Returns its autoid.
    qint64 addGoods(const QString& code, const QVariantMap& columns = {});
    // A row of `table` with `name` (a unit, brand, attribute, ...), its autoid.
    qint64 addNamed(const QString& table, const QString& name);
    // A colour or size group holding one member per code (the member's name is the code
    // with "色" or "码"); its autoid.
    qint64 addColourGroup(const QString& name, const QStringList& codes);
    qint64 addSizeGroup(const QString& name, const QStringList& codes);
    // A stock table of a later subsystem, with one row naming the goods.
    void addStockRow(const QString& table, qint64 goodsId);

private:
    qint64 addGroup(const QString& kind, const QString& name, const QStringList& codes, const QString& suffix);
};

}  // namespace tl::test
