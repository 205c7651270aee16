// Every kind that takes its lines over from another document keeps each of them once, naming
// the document and the line it came from, however the lines were saved: here the second line
// is saved alone first (as the size-colour matrix and the S/N dialog save it), taking a key
// of its own that the other line has in its source.
#include "window_walk.h"

#include "docengine/registered_document_kinds.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "shell/dm.h"
#include "support/documents/document_driver.h"

#include <QComboBox>

namespace tl::test {

using tl::docengine::DocumentKind;

class CopiedLines : public RegisteredWindowsTest, public DocumentDriver {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        addDocumentPartners();
        addPieceGoods();
    }

    void TearDown() override {
        closeWindow();
        RegisteredWindowsTest::TearDown();
    }

    // A source document `dh` of `kind`'s source, whose lines of each set are A001 and B001,
    // keyed 1 and 2 in their table (where the document's own first line saved gets key 1).
    void addSource(const DocumentKind& kind, const QString& dh) {
        QStringList columns;
        for (const QString& c : conn().select("select * from " + kind.source.headerTable + " where 1=0").columns)
            columns << c.toLower();
        QVariantMap header{{"dh", dh}, {"rq", "2026-03-01 00:00:00"}, {"wid", 1}, {"uid", 0}, {"bit_en", 1}};
        const QVariantMap keys = goodsLineKeys("A001", "一号仓", "张三");
        for (const char* key : {"ckid", "bmid", "sellid"})
            if (columns.contains(key)) header.insert(key, keys.value(key));
        if (columns.contains("kid")) header.insert("kid", scalar("select min(autoid) from " + kind.partner.table));
        insertRow(kind.source.headerTable, header);
        for (int set = 0; set < (kind.secondLines ? 2 : 1); ++set) {
            int orderid = 0;
            for (const char* goods : {"A001", "B001"}) {
                QVariantMap line = goodsLineKeys(goods, "一号仓", "张三");
                line.insert({{"dh", dh},
                             {"orderid", ++orderid},
                             {"jy_h_sl", 2},
                             {"jy_h_bv", 1},
                             {"jy_h_dj", 10},
                             {"h_sl", 2},
                             {"h_dj", 10},
                             {"zk_dj", 10},
                             {"h_je", 20},
                             {"HT_je", 20}});
                insertRow(kind.lineTarget(set).sourceLinesTable, line);
            }
        }
    }

    // What the source leaves open in the header (a warehouse, an invoice type) takes its list's first entry.
    void fillEmptyHeader() {
        for (QComboBox* combo : w->findChildren<QComboBox*>())
            if (combo->isEditable() && combo->isEnabled() && combo->currentText().isEmpty() && combo->count() > 0)
                combo->setEditText(combo->itemText(0));
    }

    tl::db::Connection& conn() { return *tl::shell::DM->adoc_main; }
};

TEST_P(CopiedLines, EveryKindStoresEachTakenLineOnceWithItsSource) {
    int kinds = 0;
    for (const DocumentKind* kind : tl::docengine::registered_document_kinds()) {
        if (kind->source.linesTable.isEmpty()) continue;
        SCOPED_TRACE(kind->windowClass.toStdString());
        ++kinds;
        const QString source = "SRC" + kind->key;
        addSource(*kind, source);
        openWindow(kind->windowClass);
        takeOverFrom(source);
        fillEmptyHeader();
        ASSERT_EQ(w->grid()->dataset()->recordCount(), 2);
        w->grid()->dataset()->moveTo(1);
        save("Action_save_mx");
        ASSERT_FALSE(line(1, "orderid").isEmpty()) << w->statusText().toStdString();
        ASSERT_EQ(save(), "保存成功");
        for (int set = 0; set < (kind->secondLines ? 2 : 1); ++set) {
            QStringList stored;
            for (const QVariantList& row :
                 conn()
                     .select("select old_dh, orderid1 from " + kind->lineTarget(set).linesTable +
                                 " where dh=? order by orderid1",
                             {w->number()})
                     .rows)
                stored << row[0].toString().trimmed() + '/' + row[1].toString();
            EXPECT_EQ(stored, QStringList({source + "/1", source + "/2"})) << "set " << set;
        }
        closeWindow();
    }
    EXPECT_GE(kinds, 6);
}

TL_ENGINES(CopiedLines);

}  // namespace tl::test
