// The goods search: any part of a code, search code, name, model or barcode, any
// letter case, the text taken literally, and in step with every change of the goods.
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
        // One or two characters match at the start of a column only.
        {"hp", {"HP-1001", "HP-1002"}},
        {"绿茶", {"HP-1001"}},
        {"茶饮", {}},
        {"T", {"TX_50%"}},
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

TEST_P(GoodsSearch, StaysInStepWhenGoodsAreAddedChangedAndDeleted) {
    addSearchGoods();
    const qint64 id = addGoods("NEW-7", "不锈钢勺", "1001", {{"h_tm", "6900000000777"}});
    EXPECT_EQ(found("锈钢勺"), QStringList({"NEW-7"}));
    exec("update zl_hp set h_name='木勺', h_tm=null, kc_sl=5 where autoid=?", {id});
    EXPECT_EQ(found("锈钢勺"), QStringList());
    EXPECT_EQ(found("0777"), QStringList());
    EXPECT_EQ(found("木勺"), QStringList({"NEW-7"}));
    exec("update zl_hp set kc_sl=9 where autoid=?", {id});
    EXPECT_EQ(found("ew-7"), QStringList({"NEW-7"}));
    exec("delete from zl_hp where autoid=?", {id});
    EXPECT_EQ(found("ew-7"), QStringList());
    EXPECT_EQ(found("p-10"), QStringList({"HP-1001", "HP-1002"}));
    if (tl::shell::DM->adoc_main->engine() == tl::db::Engine::Sqlite)
        exec("insert into zl_hp_search (zl_hp_search) values ('integrity-check')");
}

TL_ENGINES(GoodsSearch);

}  // namespace tl::test
