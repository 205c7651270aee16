/*
 * Exercises IniFile against real files: name matching, GBK and UTF-8 text, order, deletion,
 * batching, failed writes and reading speed. The fixture gives each test its own temporary folder
 * and a path where no file exists yet. Tests then either write through one IniFile or put raw
 * bytes there, and look at the result through a second IniFile or the bytes on disk, so a value
 * held only in memory does not pass for a saved one. Outside a beginUpdate/endUpdate pair, a write
 * is expected on disk as soon as the call returns.
 */
#include "platform/os/gbk.h"
#include "platform/ui/ini_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>

using tl::ui::IniFile;
using tl::ui::IniWriteError;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    // A file that cannot be opened gives the same empty array as an empty file, so a comparison
    // with expected content fails in both cases.
    QByteArray bytesOnDisk() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper; the
    // calling test goes on.
    void writeBytes(const QByteArray& bytes) const {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
    // Must stay declared after dir, because members are initialised in declaration order and this
    // one uses the folder. It only builds the name and creates no file.
    QString path = dir.filePath("layout.ini");
};

TEST_F(IniFileTest, NamesMatchWithoutCaseAndTextIsGbkOnDisk) {
    {
        IniFile ini(path);
        ini.writeString("columns0", "FieldName", "货品名称");
        // Replaces the value but keeps the spelling first written, so the file has FieldName with
        // the second text and no fieldname line.
        ini.writeString("COLUMNS0", "fieldname", "货品编码");  // same key, other spelling
        ini.writeString("columns0", "Visible", "是");
    }
    const QByteArray bytes = bytesOnDisk();
    EXPECT_TRUE(bytes.contains("FieldName=\xbb\xf5\xc6\xb7\xb1\xe0\xc2\xeb")) << bytes.toHex().constData();
    EXPECT_TRUE(bytes.contains("Visible=\xca\xc7"));
    EXPECT_FALSE(bytes.contains("fieldname"));

    const IniFile again(path);
    EXPECT_EQ(again.readString("Columns0", "FIELDNAME"), "货品编码");
    EXPECT_EQ(again.keys("columns0"), QStringList({"FieldName", "Visible"}));
}

TEST_F(IniFileTest, ReadsAHandWrittenGbkFile) {
    // The raw bytes cover a comment line, spaces around a name and its value, a repeated key, an
    // empty value and a hexadecimal number.
    writeBytes("; written by hand\r\n[Server]\r\n server = db1 \r\nserver=ignored\r\n\r\n[pass]\r\npass=\r\n"
               "[columns1]\r\nTitle=\xbb\xf5\xc6\xb7\r\nWidth=0x10\r\n");
    const IniFile ini(path);
    EXPECT_EQ(ini.readString("server", "SERVER"), "db1");  // the first of two equal keys counts
    // A key that is present but empty gives the empty string; the default is for absent keys.
    EXPECT_EQ(ini.readString("pass", "pass", "default"), "");
    EXPECT_EQ(ini.readString("columns1", "title"), "货品");
    // The 0x prefix is understood, so 0x10 reads as 16, while text that is no number falls back to
    // the caller's default.
    EXPECT_EQ(ini.readInteger("columns1", "width"), 16);
    EXPECT_EQ(ini.readInteger("columns1", "title", -1), -1);
    EXPECT_EQ(ini.sections(), QStringList({"Server", "pass", "columns1"}));
}

// A text editor that saved the file as UTF-8 put a byte-order mark before the first
// section; the next write stores GBK again.
TEST_F(IniFileTest, FileWithAUtf8MarkIsReadAsUtf8AndWrittenBackAsGbk) {
    writeBytes("\xEF\xBB\xBF[Server]\r\nserver=\xE6\x95\xB0\xE6\x8D\xAE\xE5\xBA\x93\r\n[pass]\r\npass=0A1B\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.sections(), QStringList({"Server", "pass"}));
    EXPECT_EQ(ini.readString("server", "server"), "数据库");
    EXPECT_EQ(ini.readString("pass", "pass"), "0A1B");
    ini.writeString("user", "user", "sa");
    // Compares the whole file: the mark is gone, the three characters take two bytes each instead
    // of three, untouched keys survive, and a blank line separates the sections.
    EXPECT_EQ(bytesOnDisk(), "[Server]\r\nserver=\xCA\xFD\xBE\xDD\xBF\xE2\r\n\r\n[pass]\r\npass=0A1B\r\n\r\n"
                             "[user]\r\nuser=sa\r\n");
}

// Time this thread spent, so that other work on the machine does not count.
qint64 cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Whole milliseconds, truncated: 2 s and 1,999,999 ns give 2001.
    return t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

// Writes a file of `keys` keys, half in one section and half one to a section, with Chinese
// values; reads it and asks for every key in another letter case. Returns the CPU time.
qint64 read_every_key(const QString& path, int keys) {
    // With 10,000 keys this makes 5,000 keys in [big] and 5,000 one-key sections, so both key
    // lookup and section lookup are loaded. An odd count would lose one key.
    const int half = keys / 2;
    QString text = "[big]\r\n";
    for (int i = 0; i < half; ++i) text += QString("key%1=数量%1\r\n").arg(i);
    for (int i = 0; i < half; ++i) text += QString("[columns%1]\r\nTitle=数量%1\r\n").arg(i);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(tl::os::to_gbk(text)) < 0) return -1;
    f.close();
    // The names to ask for are built before the clock starts, so their cost is not measured.
    QStringList keyNames, sectionNames;
    for (int i = 0; i < half; ++i) {
        keyNames << QString("KEY%1").arg(i);
        sectionNames << QString("Columns%1").arg(i);
    }
    const QString big = "BIG", title = "title";
    const qint64 start = cpu_ms();
    const IniFile ini(path);
    int wrong = 0;
    for (int i = 0; i < half; ++i) {
        const QString value = QString("数量%1").arg(i);
        // Adds 1 for each mismatch. Counting instead of asserting keeps the timed loop light and
        // lets the function return a value.
        wrong += ini.readString(big, keyNames[i]) != value;
        wrong += ini.readString(sectionNames[i], title) != value;
    }
    const qint64 spent = cpu_ms() - start;
    // A wrong value turns the result into -1, as a failed write does, so a fast but incorrect
    // reader cannot pass; the caller checks for a negative result first.
    return wrong == 0 ? spent : -1;
}

// Names are found through an index, so reading is linear in the size of the file: ten
// times the keys take about ten times as long (a reader that searched names in turn took
// 159 s for 100,000 keys).
TEST_F(IniFileTest, HundredThousandKeysReadInLinearTime) {
    const qint64 small = read_every_key(path, 10000);
    const qint64 large = read_every_key(path, 100000);
    ASSERT_GE(small, 0) << "values read wrong";
    ASSERT_GE(large, 0) << "values read wrong";
    // The floor of 20 ms keeps a tiny first measurement from making the limit too tight: 5 ms
    // still allows 600 ms, while 40 ms allows 1,200 ms. Linear growth needs about 10 times,
    // quadratic about 100, so 30 separates them.
    EXPECT_LT(large, 30 * std::max<qint64>(small, 20)) << small << " ms for 10,000 keys";
    EXPECT_LT(large, 3000) << "typically a few hundred ms";
}

// Removing a name renumbers the index of a large section.
TEST_F(IniFileTest, RemovingFromLargeSectionsKeepsTheRestFound) {
    QByteArray text = "[big]\r\n";
    for (int i = 0; i < 100; ++i) text += "key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    for (int i = 0; i < 100; ++i) text += "[columns" + QByteArray::number(i) + "]\r\nWidth=1\r\n";
    writeBytes(text);
    IniFile ini(path);
    // Removing the first entry is the hardest case, since each later one moves up a place: key1
    // goes from position 1 to 0. An index left unchanged would miss or return a neighbour's value.
    ini.deleteKey("big", "key0");
    ini.eraseSection("columns0");
    const IniFile again(path);
    EXPECT_EQ(again.readString("big", "key0", "none"), "none");
    EXPECT_EQ(again.readInteger("BIG", "key1"), 1);
    EXPECT_EQ(again.readInteger("big", "KEY99"), 99);
    EXPECT_FALSE(again.sectionExists("columns0"));
    EXPECT_EQ(again.readInteger("columns99", "Width"), 1);
    // [big] and 100 column sections make 101, less the one erased.
    EXPECT_EQ(again.sections().size(), 100);
}

TEST_F(IniFileTest, MissingFileReadsDefaultsAndReadingCreatesNothing) {
    const IniFile ini(path);
    EXPECT_EQ(ini.readString("Server", "server", "none"), "none");
    EXPECT_EQ(ini.readInteger("columns0", "Width", 64), 64);
    EXPECT_FALSE(ini.sectionExists("Server"));
    EXPECT_TRUE(ini.sections().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(IniFileTest, KeepsOrderAndErasesSections) {
    IniFile ini(path);
    for (const QString section : {"columns2", "columns0", "sql", "columns1"}) ini.writeString(section, "Width", "1");
    ini.writeString("columns0", "Title", "t");
    ini.eraseSection("SQL");
    // Deletes the only key of the section. The section itself stays listed, with no keys, unlike
    // the erased one.
    ini.deleteKey("columns2", "width");
    const IniFile reread(path);
    EXPECT_EQ(reread.sections(), QStringList({"columns2", "columns0", "columns1"}));
    EXPECT_EQ(reread.keys("columns0"), QStringList({"Width", "Title"}));
    EXPECT_TRUE(reread.keys("columns2").isEmpty());
}

TEST_F(IniFileTest, SeesWhatAnotherObjectWrote) {
    IniFile owner(path);
    IniFile dialog(path);
    // This read comes before the other object writes, so owner has already seen the file without
    // the title and must notice the change later.
    EXPECT_EQ(owner.readString("columns0", "Title"), "");
    dialog.writeString("columns0", "Title", "数量");
    EXPECT_EQ(owner.readString("columns0", "Title"), "数量");
    owner.writeString("columns0", "Width", "80");  // must not drop the dialog's title
    EXPECT_EQ(IniFile(path).readString("columns0", "Title"), "数量");
}

TEST_F(IniFileTest, BatchWritesOnceAtTheOutermostEnd) {
    IniFile ini(path);
    ini.beginUpdate();
    ini.beginUpdate();
    for (int i = 0; i < 30; ++i) ini.writeInteger(QString("columns%1").arg(i), "Width", 60 + i);
    // Closes only the inner level, so nothing is on disk yet, though the same object already reads
    // its pending value, 60 + 29 = 89.
    ini.endUpdate();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(ini.readInteger("columns29", "Width"), 89);
    ini.endUpdate();
    EXPECT_EQ(IniFile(path).readInteger("columns29", "Width"), 89);
}

TEST_F(IniFileTest, FailedWriteNamesTheFile) {
    struct Case {
        const char* name;
        QString path;
    };
    // A folder named set.ini makes the second path impossible to open as a file. The first fails
    // because no folder named set exists.
    ASSERT_TRUE(QDir(dir.path()).mkdir("set.ini"));
    const Case cases[] = {
        {"folder missing", dir.filePath("set/jxc_xs_ck.ini")},
        {"path is a folder", dir.filePath("set.ini")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini(c.path);
        try {
            ini.writeString("columns0", "Width", "80");
            ADD_FAILURE() << "no error";
        } catch (const IniWriteError& e) {
            EXPECT_EQ(e.text(), "Unable to write to " + c.path);
        }
        // After the failed write the object must not keep the value in memory, or it would report
        // a setting that was never saved.
        EXPECT_EQ(ini.readString("columns0", "Width", "none"), "none");
    }
}

}  // namespace
