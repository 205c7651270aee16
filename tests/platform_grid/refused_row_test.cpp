// A row its dataset refuses to store can be left: Esc puts it back as it was, and a list
// closing over it asks whether to drop the change instead of storing it again and again.
#include "grid_fixture.h"
#include "platform/ui/list_window.h"
#include "platform/ui/messages.h"

#include <QTest>

namespace {

const QString kDiscard = QStringLiteral("数据已修改，是否放弃修改？");

class Tfrm_rows : public tl::ui::ListWindow {
public:
    Tfrm_rows() : ListWindow(nullptr, "frm_rows", "行") {}
};

struct RefusedRow : ::testing::Test {
    RefusedRow() {
        window.grid()->setDataset(&ds);
        ds.openResult(tl::test::goods_rows());
        // without a connection every row stored is refused
        ds.setWriter([](tl::db::Connection&, tl::db::Dataset&, int, tl::db::Dataset::RowChange) {});
        window.show();
        window.grid()->setCurrentIndex(window.grid()->model()->index(0, 0));
        ds.edit();
        ds.setValue("code", "改");
    }
    tl::db::Dataset ds;
    Tfrm_rows window;
};

TEST_F(RefusedRow, EscPutsTheRowBackAsItWas) {
    tl::ui::MessageScript script;
    script.strict = true;
    QTest::keyClick(window.grid(), Qt::Key_Escape);
    EXPECT_EQ(ds.value(0, "code").toString(), "A");
    EXPECT_EQ(ds.state(), tl::db::Dataset::State::Browse);
    EXPECT_TRUE(window.isVisible());
}

// Each answer: the question asked once after the refusal, and the window closed (its rows
// with it), or left open with the change kept to be mended.
TEST_F(RefusedRow, ClosingAsksWhetherToDropTheChange) {
    for (const bool drop : {false, true}) {
        tl::ui::MessageScript script;
        script.answer(drop);
        window.close();
        ASSERT_EQ(script.shown().size(), 2) << drop;
        EXPECT_FALSE(script.shown()[0].question);
        EXPECT_EQ(script.shown()[1].text, kDiscard);
        EXPECT_EQ(window.isVisible(), !drop);
        if (!drop) {
            EXPECT_EQ(ds.value(0, "code").toString(), "改");
        }
    }
}

}  // namespace
