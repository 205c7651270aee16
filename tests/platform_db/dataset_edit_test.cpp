#include "db_test.h"
#include "platform/db/dataset.h"

#include <QSignalSpy>

using tl::db::Connection;
using tl::db::Dataset;
using tl::db::DbError;

namespace tl::test {

class DatasetEditTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped()) return;
        conn->exec("create table unit (autoid " + autoid() +
                   ", name varchar(10) not null unique, bit_en integer not null default 1)");
        conn->exec("insert into unit (name) values ('box'); insert into unit (name) values ('bag')");
        ds = std::make_unique<Dataset>(conn.get());
        ds->setSql("select u.*, 'extra' as note from unit u order by autoid");
        ds->setUpdateTable("unit");
        ds->open();
    }
    QString names() {
        QStringList out;
        for (const auto& row : conn->select("select name from unit order by name").rows) out << row[0].toString();
        return out.join(',');
    }
    std::unique_ptr<Dataset> ds;
};

TEST_P(DatasetEditTest, PostWritesAtOnceAndReadsTheNewAutoidBack) {
    ds->append();
    ds->setValue("name", "crate");
    ds->post();
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
    EXPECT_EQ(ds->field("autoid").asInt(), conn->scalar("select autoid from unit where name = 'crate'").toInt());
    EXPECT_EQ(ds->field("bit_en").asString(), "") << "columns left empty take the table's default, unread";
    ds->first();
    ds->edit();
    ds->field("name").setValue("carton");
    ds->post();
    ds->next();
    ds->remove();
    EXPECT_EQ(names(), "carton,crate");
    EXPECT_EQ(ds->recordCount(), 2);
}

TEST_P(DatasetEditTest, AFailedPostStaysInEditWithNothingWritten) {
    ds->edit();
    ds->setValue("name", "bag");  // unique
    EXPECT_THROW(ds->post(), DbError);
    EXPECT_EQ(ds->state(), Dataset::State::Edit);
    ds->cancel();
    EXPECT_EQ(ds->field("name").asString(), "box");
    EXPECT_EQ(names(), "bag,box");
    ds->setReadOnly(true);
    EXPECT_THROW(ds->edit(), DbError);
}

TEST_P(DatasetEditTest, BatchAppliesEverythingInOneTransactionOrNothing) {
    ds->setBatchOptimistic(true);
    ds->first();
    ds->edit();
    ds->setValue("name", "BOX");
    ds->next();
    ds->remove();  // bag
    ds->append();
    ds->setValue("name", "bag");  // fine once the old bag is gone
    ds->append();
    ds->setValue("name", "BOX");  // a second BOX breaks the unique name
    ds->post();
    EXPECT_EQ(names(), "bag,box") << "nothing is written before applyUpdates";
    EXPECT_THROW(ds->applyUpdates(), DbError);
    EXPECT_EQ(names(), "bag,box");
    EXPECT_TRUE(ds->hasPendingChanges());
    EXPECT_TRUE(ds->value(1, "autoid").isNull()) << "a key read back in the failed attempt is not kept";
    ds->last();
    ds->remove();
    ds->applyUpdates();
    EXPECT_FALSE(ds->hasPendingChanges());
    EXPECT_EQ(names(), "BOX,bag");
    EXPECT_FALSE(ds->value(1, "autoid").isNull());
}

TEST_P(DatasetEditTest, CancelUpdatesRestoresTheRowsAsRead) {
    ds->setBatchOptimistic(true);
    ds->edit();
    ds->setValue("name", "x");
    ds->next();
    ds->remove();
    ds->append();
    ds->setValue("name", "y");
    ds->cancelUpdates();
    QStringList shown;
    for (ds->first(); !ds->eof(); ds->next()) shown << ds->field("name").asString();
    EXPECT_EQ(shown, QStringList({"box", "bag"}));
    EXPECT_FALSE(ds->hasPendingChanges());
}

TEST_P(DatasetEditTest, AWriterTakesThePlaceOfTheTable) {
    QStringList calls;
    ds->setWriter([&](Connection& c, Dataset& d, int row, Dataset::RowChange change) {
        calls << QString("%1:%2").arg(int(change)).arg(d.value(row, "name").toString());
        if (change == Dataset::RowChange::Deleted)
            c.exec("update unit set bit_en = 0 where autoid = ?", {d.oldValue(row, "autoid")});
    });
    ds->setBatchOptimistic(true);
    ds->remove();
    ds->edit();
    ds->setValue("name", "sack");
    ds->applyUpdates();
    EXPECT_EQ(calls, QStringList({"2:box", "1:sack"}));
    EXPECT_EQ(conn->scalar("select bit_en from unit where name = 'box'").toInt(), 0);
}

TEST_P(DatasetEditTest, GridEditsGoThroughTheModel) {
    QSignalSpy changed(ds.get(), &Dataset::dataChanged);
    const int nameColumn = ds->fieldIndex("name");
    EXPECT_TRUE(ds->flags(ds->index(1, nameColumn)) & Qt::ItemIsEditable);
    EXPECT_TRUE(ds->setData(ds->index(1, nameColumn), "pouch"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(ds->state(), Dataset::State::Edit);
    ds->first();  // leaving the row posts it
    EXPECT_EQ(names(), "box,pouch");
}

TL_ENGINES(DatasetEditTest);

}  // namespace tl::test
