#include "document_fixture.h"

namespace tl::test {

namespace {

QVector<qint64> keys_of(const tl::db::ProcResult& r) {
    QVector<qint64> keys;
    for (const QVariantList& row : r.results.value(0).rows) keys << row.value(0).toLongLong();
    return keys;
}

}  // namespace

// Every test sends its lines in both forms a batch takes: each parameter a list of
// QVariants, and a list of the type the lines' values share, as the window sends them.
class LineBatch : public DocumentTest {
protected:
    using Form = NamedValues (*)(const QVector<NamedValues>&);
    static constexpr std::pair<const char*, Form> kForms[] = {{"QVariant lists", &lines_args},
                                                              {"typed lists", &typed_lines_args}};
};

// New and stored lines in one call are stored as the line save stores them one by one, and
// the keys come back in the order of the lines.
TEST_P(LineBatch, StoresNewAndStoredLinesAsTheLineSaveDoes) {
    for (const auto& [form, batchOf] : kForms) {
        SCOPED_TRACE(form);
        const QString dh = number();
        const qint64 stored = save(dh, {tea, 1, 5});
        const QVector<qint64> keys =
            keys_of(batchOf({save_args(dh, {tea, 2, 10}), save_args(dh, {tea, 4, 20, QString::number(stored)}),
                             save_args(dh, {service, 3, 9})})
                        .call(*conn, "jxc_cg_rk_save_lines"));
        ASSERT_EQ(keys.size(), 3);
        EXPECT_EQ(keys[1], stored);
        EXPECT_NE(keys[0], keys[2]);
        const tl::db::ResultSet lines =
            conn->select("select orderid, hid, h_sl from jxc_cg_rk_mx where dh = ? order by autoid", {dh});
        ASSERT_EQ(lines.rows.size(), 3);
        const QVector<std::tuple<qint64, qint64, double>> expected{
            {stored, tea, 4}, {keys[0], tea, 2}, {keys[2], service, 3}};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(std::make_tuple(lines.rows[k][0].toLongLong(), lines.rows[k][1].toLongLong(),
                                      tl::db::valueDouble(lines.rows[k][2])),
                      expected[k]);
        EXPECT_NEAR(value("select ys_je from jxc_cg_rk_zhu where dh = ?", {dh}), (10 + 20 + 9) * 1.13, 1e-6);
    }
}

// One line at fault refuses the whole call with the refusal the line save gives that line
// alone, and nothing of the other lines is stored.
TEST_P(LineBatch, ALineAtFaultRefusesTheCallWithItsRefusalAndStoresNothing) {
    const QString open = number();
    const QString approved = posted({{tea, 1, 5}});
    const struct {
        const char* what;
        QString dh;
        NamedValues faulty;
    } cases[] = {
        {"unknown goods", open, save_args(open, {999, 1, 5})},
        {"unknown warehouse", open, save_args(open, {tea, 1, 5}).set("ckid", 999)},
        {"a quantity that is no number", open, save_args(open, {tea, 1, 5}).set("h_sl", "abc")},
        {"a text too long", open, save_args(open, {tea, 1, 5}).set("h_memo", QString(300, u'长'))},
        {"a quantity finer than its column", open, save_args(open, {tea, 1.23456, 5})},
        {"an amount beyond its column", open, save_args(open, {tea, 1, 1e15})},
        {"an approved document", approved, save_args(approved, {tea, 1, 5})},
    };
    for (const auto& c : cases) {
        const QString alone = refusal([&] { c.faulty.call(*conn, "jxc_cg_rk_save"); });
        ASSERT_FALSE(alone.isEmpty()) << c.what;
        for (const auto& [form, batchOf] : kForms) {
            const QString before = state();
            const NamedValues batch = batchOf({save_args(c.dh, {tea, 1, 5}), c.faulty, save_args(c.dh, {tea, 2, 10})});
            EXPECT_EQ(refusal([&] { batch.call(*conn, "jxc_cg_rk_save_lines"); }), alone) << c.what << ", " << form;
            EXPECT_EQ(state(), before) << c.what << ", " << form;
        }
    }
}

// New lines loaded in bulk hold every value as the line save stores it: texts holding the
// load's own separators and escape, a null text, a text to trim, fractions, an amount to
// round and a date typed another way, each on two lines alike.
TEST_P(LineBatch, LoadsEveryValueAsTheLineSaveStoresIt) {
    for (const auto& [form, batchOf] : kForms) {
        const QString dh = number();
        const NamedValues line = save_args(dh, {tea, 1.2345, 7.891234, {}, "批\t1\\N\n2\r"})
                                     .set({{"h_memo", QString()}, {"h_scrq", "2024/3/5"}, {"h_yxrq", " 2025-1-2 "}});
        line.call(*conn, "jxc_cg_rk_save");
        batchOf({line, line}).call(*conn, "jxc_cg_rk_save_lines");
        const tl::db::ResultSet rows = conn->select("select * from jxc_cg_rk_mx where dh = ? order by autoid", {dh});
        ASSERT_EQ(rows.rows.size(), 3) << form;
        for (int k = 0; k < rows.columns.size(); ++k) {
            if (rows.columns[k] == QLatin1String("autoid") || rows.columns[k] == QLatin1String("orderid")) continue;
            for (int row : {1, 2})
                EXPECT_EQ(rows.rows[row][k], rows.rows[0][k]) << rows.columns[k].toStdString() << ", " << form;
        }
    }
}

// Faults in two lines: the refusal names the earlier line's, though the later line's fault
// is in a parameter that comes first.
TEST_P(LineBatch, OfTwoLinesAtFaultTheEarlierIsNamed) {
    const QString dh = number();
    const NamedValues longMemo = save_args(dh, {tea, 1, 5}).set("h_memo", QString(300, u'长'));
    const QString alone = refusal([&] { longMemo.call(*conn, "jxc_cg_rk_save"); });
    ASSERT_FALSE(alone.isEmpty());
    for (const auto& [form, batchOf] : kForms) {
        const NamedValues batch =
            batchOf({save_args(dh, {tea, 1, 5}), longMemo, save_args(dh, {tea, 2, 10}).set("h_sl", "abc")});
        EXPECT_EQ(refusal([&] { batch.call(*conn, "jxc_cg_rk_save_lines"); }), alone) << form;
    }
}

TL_ENGINES(LineBatch);

}  // namespace tl::test
