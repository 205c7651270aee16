/*
 * Runs grid column layouts through ini files on disk: applying a file to a grid, writing one where
 * none exists, and saving widths back. The fixture puts a three-column grid beside a temporary
 * folder, and the tests prepare the file, the grid or both, make one call and then look at the
 * other side. Sections are matched to columns by position, columns0 being the first, and each
 * names the field that position shows. The text is GBK on disk, so the fixture encodes what it
 * writes and one test looks at the raw bytes.
 */
#include "grid_fixture.h"
#include "platform/os/gbk.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/ini_file.h"

#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>

using namespace tl::ui;

namespace {

struct LayoutFile : tl::test::GridFixture {
    QString path(const QString& name = "jxc_xs_ck.ini") const { return layout_path(name, dir.path()); }
    // Replaces the whole file. The name is used exactly as given, without layout_path, so a test
    // can put a mixed-case name on disk.
    void write(const QString& text, const QString& name = "jxc_xs_ck.ini") const {
        QFile f(dir.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tl::os::to_gbk(text));
    }
    // Builds a new IniFile on every call, so a value is looked up after the save or apply under
    // test, not before it.
    QString read(const QString& section, const QString& key) const { return IniFile(path()).readString(section, key); }
    QTemporaryDir dir;
};

// Nothing is written beforehand, which is what sends apply_grid_layout down its writing path.
TEST_F(LayoutFile, MissingFileIsWrittenWithTheGridsTitlesAllShownSoTheNextShowLooksTheSame) {
    GridColumn c = grid.column(1);
    c.title = "数量";
    c.width = 77;
    grid.setColumn(1, c);
    apply_grid_layout(grid, path());
    EXPECT_EQ(grid.column(1).title, "数量");
    EXPECT_EQ(read("columns1", "FieldName"), "qty");
    EXPECT_EQ(read("columns1", "Title"), "数量");
    EXPECT_EQ(read("columns0", "Title"), read("columns0", "FieldName")) << "a column without a title keeps its field name";
    EXPECT_EQ(read("columns1", "Width"), "77");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(read(layout_section(i), "Visible"), "是");
    // Read as bytes, since going through IniFile would not show which encoding the file has.
    QFile raw(path());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.readAll().contains(tl::os::to_gbk("Visible=是"))) << "GBK on disk";
}

TEST_F(LayoutFile, ApplyGivesFieldsTitlesWidthsAndVisibilityByPosition) {
    // columns0 names qty, the dataset's second field, so position 0 must then show 10, 9.5, 100.
    // Its upper-case section and key must match too, and columns3 has no column to go to in a grid
    // of three.
    write("[COLUMNS0]\nFIELDNAME=qty\nTitle=数量\nWidth=60\nVisible=是\n"
          "[columns1]\nFieldName=code\nTitle=编码\nWidth=90\nVisible=否\n"
          "[columns2]\nFieldName=rq\nTitle=日期\nWidth=120\nVisible=\n"
          "[columns3]\nFieldName=extra\nTitle=x\nWidth=1\nVisible=是\n");
    apply_grid_layout(grid, path());
    EXPECT_EQ(titles(), QStringList({"数量", "编码", "日期"}));
    EXPECT_EQ(column_texts(0), QStringList({"10", "9.5", "100"}));
    EXPECT_EQ(grid.column(0).width, 60);
    EXPECT_TRUE(grid.column(0).visible);
    EXPECT_FALSE(grid.column(1).visible);
    EXPECT_FALSE(grid.column(2).visible) << "anything but 是 hides";
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.columnWidth(0), 60);
    EXPECT_EQ(read("columns3", "FieldName"), "extra") << "extra sections are kept";
}

TEST_F(LayoutFile, FileNamesMatchWithoutRegardToCase) {
    write("[columns0]\nfieldname=code\nTitle=编码\nWidth=50\nVisible=是\n", "JXC_qtru.ini");
    // A file already there gives its own spelling; with none, the name comes back in lower case.
    EXPECT_EQ(layout_path("jxc_qtru.ini", dir.path()), dir.path() + "/JXC_qtru.ini");
    EXPECT_EQ(layout_path("New_File.ini", dir.path()), dir.path() + "/new_file.ini");
}

// A width the grid could not sensibly show keeps the column's width, and the rest of the
// file still applies.
TEST_F(LayoutFile, WidthsOutsideZeroTo2000OrNotWholeNumbersKeepTheColumnsWidth) {
    // Both ends of the range are accepted and surrounding spaces are ignored. 2147483647 still
    // fits an int but is over 2000, while 99999999999 does not fit one.
    const struct {
        const char* text;
        int width;
    } cases[] = {
        {"0", 0},     {"2000", 2000}, {" 150 ", 150},      {"-5", 77},          {"2001", 77},
        {"12.5", 77}, {"", 77},       {"2147483647", 77}, {"99999999999", 77}, {"abc", 77}, {"0x10", 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ds.openResult(tl::test::rows_of({"x", "y", "z"}, {}));  // fresh columns
        GridColumn before = grid.column(1);
        // Set again for every case, so a width accepted earlier, such as 150, cannot be mistaken
        // for the kept one.
        before.width = 77;
        grid.setColumn(1, before);
        write(QString("[columns0]\nFieldName=z\nTitle=甲\nWidth=40\nVisible=是\n"
                      "[columns1]\nFieldName=x\nTitle=乙\nWidth=%1\nVisible=是\n"
                      "[columns2]\nFieldName=y\nTitle=丙\nWidth=40\nVisible=否\n")
                  .arg(c.text));
        apply_grid_layout(grid, path());
        EXPECT_EQ(titles(), QStringList({"甲", "乙", "丙"}));
        EXPECT_EQ(grid.column(1).width, c.width);
        EXPECT_EQ(grid.columnWidth(1), c.width);
        EXPECT_FALSE(grid.column(2).visible);
    }
}

TEST_F(LayoutFile, ColumnsWithoutASectionKeepWhatTheyHave) {
    // The gap at columns1 must not stop columns2 from being read. Afterwards positions 1 and 2
    // both show qty, which is allowed.
    write("[columns0]\nFieldName=code\nTitle=编码\nWidth=50\nVisible=是\n[columns2]\nFieldName=qty\nWidth=70\n");
    const GridColumn second = grid.column(1);
    apply_grid_layout(grid, path());
    EXPECT_EQ(grid.column(0).title, "编码");
    EXPECT_EQ(grid.column(1).fieldName, second.fieldName);
    EXPECT_EQ(grid.column(1).title, second.title);
    EXPECT_EQ(grid.column(1).width, second.width);
    EXPECT_TRUE(grid.column(1).visible);
    EXPECT_EQ(grid.column(2).fieldName, "qty");
    EXPECT_EQ(grid.column(2).title, "") << "a key the section lacks reads as empty";
    EXPECT_FALSE(grid.column(2).visible);
}

TEST_F(LayoutFile, SavingWidthsTouchesOnlyWidthsOfAnExistingFile) {
    EXPECT_FALSE(save_grid_widths(grid, path()));
    EXPECT_FALSE(QFile::exists(path())) << "no file is created";
    write("[columns0]\nFieldName=code\nTitle=编码\nWidth=50\nVisible=否\n");
    GridColumn c = grid.column(0);
    c.width = 133;
    grid.setColumn(0, c);
    EXPECT_TRUE(save_grid_widths(grid, path()));
    EXPECT_EQ(read("columns0", "Width"), "133");
    EXPECT_EQ(read("columns0", "Title"), "编码");
    EXPECT_EQ(read("columns0", "Visible"), "否");
    // The file had no columns2 section, so saving adds the width there as well; 80 is that
    // column's untouched width.
    EXPECT_EQ(read("columns2", "Width"), "80");
}

TEST_F(LayoutFile, DraggedWidthsAreTheOnesSaved) {
    write("[columns0]\nWidth=50\n");
    // Resizes through the header, as a drag does, without setColumn, so the save has to pick up
    // the width on screen. The file is written first because saving never creates one.
    grid.horizontalHeader()->resizeSection(0, 144);
    save_grid_widths(grid, path());
    EXPECT_EQ(read("columns0", "Width"), "144");
}

TEST_F(LayoutFile, WriteIntoAMissingFolderFailsNamingTheFile) {
    const QString where = dir.path() + "/no_such_folder/zl_hp.ini";
    try {
        // The file is missing, so applying tries to write it, and the absent folder makes that
        // fail.
        apply_grid_layout(grid, where);
        ADD_FAILURE() << "no write error";
    } catch (const IniWriteError& e) {
        EXPECT_EQ(e.text(), "Unable to write to " + where);
    }
}

}  // namespace
