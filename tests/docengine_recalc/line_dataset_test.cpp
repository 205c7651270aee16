#include "docengine/line_dataset.h"
#include "platform/db/dataset.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tl::docengine;

namespace {

// A grid of lines from memory, in batch mode so that a posted row stays a pending change.
std::unique_ptr<tl::db::Dataset> grid(const QStringList& columns, const QVariantList& row) {
    auto lines = std::make_unique<tl::db::Dataset>();
    lines->setBatchOptimistic(true);
    lines->openResult(tl::db::ResultSet{columns, {row}});
    return lines;
}

}  // namespace

// A line read from the grid and written back: the fields it changed go into their columns
// and only those (one cell changed, one signal), whatever case the name is set in; a field
// the grid lacks is kept on the line and skipped; a line left as read changes nothing.
TEST(LineDataset, LineWrittenBackChangesOnlyWhatChanged) {
    const auto lines = grid({"h_code", "H_SL", "h_je", "note"}, {"G01", 2.0, QVariant(), " a "});
    LineFields line = read_line(*lines);
    EXPECT_EQ(line.text("H_CODE"), "G01");
    EXPECT_EQ(line.text("note"), "a");
    EXPECT_TRUE(line.has("h_je"));
    EXPECT_TRUE(line.isEmpty("h_je"));
    EXPECT_FALSE(line.has("zk_je"));

    line.set("H_Je", 25.0);
    line.set("h_sl", 2.0);  // as held: no change to show
    line.set("zk_je", 1.5);
    EXPECT_EQ(line.digits("h_je").toDouble(), 25);
    EXPECT_EQ(line.digits("ZK_JE").toDouble(), 1.5);
    QSignalSpy changed(lines.get(), &tl::db::Dataset::dataChanged);
    write_line(*lines, line);
    lines->post();
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(lines->rowValues(0), (QVariantList{"G01", 2.0, 25.0, " a "}));
    EXPECT_TRUE(lines->hasPendingChanges());

    const auto untouched = grid({"h_code", "h_sl"}, {"G01", 2.0});
    write_line(*untouched, read_line(*untouched));
    untouched->post();
    EXPECT_FALSE(untouched->hasPendingChanges());
}

// A line built by hand or read from another grid goes into the columns of the names both
// have; a name given to two columns reads as the last of them and is written to the first.
TEST(LineDataset, LinesOfOtherShapesGoByName) {
    LineFields typed;
    typed.set("H_CODE", "G02");
    typed.set("h_sl", 3);
    typed.set("unknown", 1);
    const auto lines = grid({"h_code", "h_sl", "h_je"}, {"G01", 2.0, 0.0});
    write_line(*lines, typed);
    lines->post();
    EXPECT_EQ(lines->rowValues(0), (QVariantList{"G02", 3, 0.0}));

    const auto twice = grid({"h_sl", "h_code", "H_SL"}, {1.0, "G03", 4.0});
    const LineFields read = read_line(*twice);
    EXPECT_EQ(read.digits("h_sl").toDouble(), 4);
    write_line(*lines, read);
    lines->post();
    EXPECT_EQ(lines->rowValues(0), (QVariantList{"G03", 4.0, 0.0}));
    write_line(*twice, read);
    twice->post();
    EXPECT_EQ(twice->rowValues(0), (QVariantList{4.0, "G03", 4.0}));
}
