// The goods search: any part of a code, search code, name, model or barcode at any
// length, any letter case, the text taken literally, the enabled goods first, and in
// step with every change of the goods.
#include "masterdata/search/goods_search.h"
#include "masterdata_browser/browser_fixture.h"
#include "platform/db/connection.h"
#include "shell/dm.h"

#include <algorithm>

namespace tl::test {

class GoodsSearch : public BrowserTest {
protected:
    // The codes found, sorted, except that the first stays first.
    QStringList found(const QString& text, int limit = tl::masterdata::kGoodsSearchLimit) {
        QStringList codes;
        for (qint64 id : tl::masterdata::search_goods(*tl::shell::DM->adoc_main, text, limit))
            codes << scalar("select h_code from zl_hp where autoid=?", {id}).toString();
        if (codes.size() > 1) std::sort(codes.begin() + 1, codes.end());
        return codes;
    }

    void addSearchGoods() {
        addGoods("HP-1001", "绿茶饮料", "1001",
                 {{"h_pym", "lcyl"}, {"h_xh", "XL-500"}, {"h_tm", "6901234567892"}});
        addGoods("HP-1002", "红茶包装", "1001", {{"h_pym", "hcbz"}, {"h_xh", "BZ-250"}, {"h_tm", "6901234500001"}});
        addGoods("TX_50%", "铁锹", "1001", {{"h_pym", "tq"}, {"h_xh", "Tq'1"}});
        addGoods("M7", "华为手机", "1001");
    }

    // The pieces index holds exactly the pieces of the goods as they now are.
    void expectPiecesInStep() {
        for (const char* sql :
             {"select gram, bit_en, hid from zl_hp_gram except select gram, bit_en, hid from zl_hp_grams",
              "select gram, bit_en, hid from zl_hp_grams except select gram, bit_en, hid from zl_hp_gram"})
            EXPECT_EQ(scalar(QString("select count(*) from (%1) as differing").arg(sql)).toInt(), 0) << sql;
        if (tl::shell::DM->adoc_main->engine() == tl::db::Engine::Sqlite)
            exec("insert into zl_hp_search (zl_hp_search) values ('integrity-check')");
    }
};

TEST_P(GoodsSearch, FindsAnyPartOfEachColumnInAnyCaseAndTakesTheTextLiterally) {
    addSearchGoods();
    const struct {
        QString text;
        QStringList codes;
    } cases[] = {
        {"p-10", {"HP-1001", "HP-1002"}},  // code, inside, other case
        {"CYL", {"HP-1001"}},              // search code
        {"茶饮料", {"HP-1001"}},           // name
        {"xl-5", {"HP-1001"}},             // model
        {"4567", {"HP-1001"}},             // barcode
        {"50%", {"TX_50%"}},               // wildcards are characters
        {"x_5", {"TX_50%"}},
        {"l_5", {}},
        {"q'1", {"TX_50%"}},
        {"\"50", {}},
        {"zzz", {}},
        {"为手机", {"M7"}},
        // One or two characters, anywhere.
        {"手机", {"M7"}},
        {"机", {"M7"}},
        {"茶饮", {"HP-1001"}},
        {"茶", {"HP-1001", "HP-1002"}},
        {"hp", {"HP-1001", "HP-1002"}},
        {"P", {"HP-1001", "HP-1002"}},  // code
        {"-1", {"HP-1001", "HP-1002"}},
        {"cy", {"HP-1001"}},  // search code
        {"B", {"HP-1002"}},
        {"l-", {"HP-1001"}},  // model
        {"Z-", {"HP-1002"}},
        {"92", {"HP-1001"}},  // barcode
        {"45", {"HP-1001", "HP-1002"}},
        {"T", {"TX_50%"}},
        {"%", {"TX_50%"}},
        {"_", {"TX_50%"}},
        {"'", {"TX_50%"}},
        {"锹", {"TX_50%"}},
        {"\"", {}},
        {"  ", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(found(c.text), c.codes) << c.text.toStdString();
}

TEST_P(GoodsSearch, TheGoodsOfTheTypedCodeComesFirstWithinTheLimit) {
    for (const char* code : {"XABC", "ABCD", "ABC", "ZABC"}) addGoods(code, "货品", "1001");
    EXPECT_EQ(found(" abc "), QStringList({"ABC", "ABCD", "XABC", "ZABC"}));
    EXPECT_EQ(found("abc", 2).size(), 2);
    EXPECT_EQ(found("abc", 1), QStringList({"ABC"}));
}

TEST_P(GoodsSearch, TheDisabledGoodsComeAfterTheEnabledOnesAtAnyLength) {
    // Added disabled first, so that a search in the order of the rows would meet them first.
    for (const char* code : {"D1", "D2"}) addGoods(code, "旧手机壳", "1001", {{"bit_en", 0}});
    for (const char* code : {"E1", "E2"}) addGoods(code, "新手机壳", "1001");
    for (const QString text : {"机", "手机", "手机壳"}) {
        EXPECT_EQ(found(text, 2), QStringList({"E1", "E2"})) << text.toStdString();
        QStringList all;  // in the order found
        for (qint64 id : tl::masterdata::search_goods(*tl::shell::DM->adoc_main, text))
            all << scalar("select h_code from zl_hp where autoid=?", {id}).toString();
        ASSERT_EQ(all.size(), 4) << text.toStdString();
        std::sort(all.begin(), all.begin() + 2);
        std::sort(all.begin() + 2, all.end());
        EXPECT_EQ(all, QStringList({"E1", "E2", "D1", "D2"})) << text.toStdString();
    }
    // A disabled goods of the typed code leads the disabled ones.
    EXPECT_EQ(found("d2").value(0), "D2");
}

TEST_P(GoodsSearch, StaysInStepWhenGoodsAreAddedChangedAndDeleted) {
    addSearchGoods();
    const qint64 id = addGoods("NEW-7", "不锈钢勺", "1001", {{"h_tm", "6900000000777"}});
    EXPECT_EQ(found("锈钢勺"), QStringList({"NEW-7"}));
    exec("update zl_hp set h_name='木勺', h_tm=null, kc_sl=5 where autoid=?", {id});
    EXPECT_EQ(found("锈钢勺"), QStringList());
    EXPECT_EQ(found("0777"), QStringList());
    EXPECT_EQ(found("木勺"), QStringList({"NEW-7"}));
    EXPECT_EQ(found("锈"), QStringList());
    EXPECT_EQ(found("木"), QStringList({"NEW-7"}));
    expectPiecesInStep();
    exec("update zl_hp set bit_en=0 where autoid=?", {id});
    EXPECT_EQ(found("勺"), QStringList({"NEW-7"}));
    expectPiecesInStep();
    exec("update zl_hp set kc_sl=9 where autoid=?", {id});
    EXPECT_EQ(found("ew-7"), QStringList({"NEW-7"}));
    exec("delete from zl_hp where autoid=?", {id});
    EXPECT_EQ(found("ew-7"), QStringList());
    EXPECT_EQ(found("p-10"), QStringList({"HP-1001", "HP-1002"}));
    EXPECT_EQ(scalar("select count(*) from zl_hp_gram where hid=?", {id}).toInt(), 0);
    expectPiecesInStep();
}

TL_ENGINES(GoodsSearch);

}  // namespace tl::test
