#include "server_openstock/opening_stock_fixture.h"
#include "support/concurrent_clients.h"

#include <QThread>
#include <thread>

using tl::db::call;

namespace tl::test {

// An opening row of tea, kept by S/N, of quantity 2 with its two rows prepared.
class OpeningSerials : public OpeningStockTest {
protected:
    void SetUp() override {
        OpeningStockTest::SetUp();
        if (IsSkipped()) return;
        conn->exec("update zl_hp set bit_xlh = 1 where autoid = ?", {tea});
        row = save_opening({tea, 2, 5});
        call(*conn, "jxc_kucun_csh_xlh_save", {row.dh, QString::number(row.mxid), "", "2"});
    }
    // Fills the row's S/N rows in order and validates them; jiaoyan.
    int validated(const QStringList& serials) {
        const tl::db::ResultSet rows =
            conn->select("select autoid from jxc_kucun_csh_xlh where mxid = ? order by autoid", {row.mxid});
        for (int i = 0; i < rows.rows.size(); ++i)
            conn->exec("update jxc_kucun_csh_xlh set xlh = ? where autoid = ?", {serials.value(i), rows.rows[i][0]});
        return call(*conn, "jxc_kucun_csh_xlh_en", {row.dh, QString::number(row.mxid)}).output("jiaoyan").toInt();
    }
    QString inStock() {
        QStringList out;
        for (const QVariantList& r :
             conn->select("select xlh, sum(sl) from jxc_kucun_xlh group by xlh having sum(sl) <> 0 order by xlh").rows)
            out << r[0].toString() + "=" + r[1].toString();
        return out.join(',');
    }
    OpeningKeys row;
};

// The row's S/N numbers are booked into stock once they are as many as its quantity, none
// twice and none in stock already; validating again books them anew, not twice; a failed
// validation leaves what was booked.
TEST_P(OpeningSerials, ValidatedSerialsAreBookedIntoStockOnce) {
    const QString received = number();
    save(received, {tea, 1, 10});
    conn->exec("insert into jxc_cg_rk_xlh (dh, mxid, xlh, sl) select dh, autoid, 'P1', 1 from jxc_cg_rk_mx");
    approve(received);
    const struct {
        QStringList serials;
        int jiaoyan;
        const char* stock;
    } steps[] = {
        {{"O1", ""}, 0, "P1=1"},
        {{"O1", "O1"}, 0, "P1=1"},
        {{"O1", "P1"}, 0, "P1=1"},
        {{"O1", "O2"}, 1, "O1=1,O2=1,P1=1"},
        {{"O1", "O3"}, 1, "O1=1,O3=1,P1=1"},
        {{"O1", "O1"}, 0, "O1=1,O3=1,P1=1"},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(validated(s.serials), s.jiaoyan) << s.serials.join(',').toStdString();
        EXPECT_EQ(inStock(), s.stock) << s.serials.join(',').toStdString();
    }
}

// An S/N number the row booked that another document has taken since cannot be changed
// away: the row's S/N stock stays as it was; one still in stock can be changed.
TEST_P(OpeningSerials, ASerialTakenSinceCannotBeChangedAway) {
    ASSERT_EQ(validated({"A1", "A2"}), 1);
    const QString returned = number(kReturnKind);
    save(returned, {tea, 1, 5}, kReturnKind);
    conn->exec("insert into jxc_cg_th_xlh (dh, mxid, xlh, sl) select dh, autoid, 'A1', 1 from jxc_cg_th_mx");
    approve(returned, kReturnKind);
    ASSERT_EQ(inStock(), "A2=1");
    const QString code = conn->scalar("select h_code from zl_hp where autoid = ?", {tea}).toString();
    EXPECT_EQ(refusal([&] { validated({"Z9", "A2"}); }), "S/N已被其他单据出库，不能修改：【" + code + ":A1】");
    EXPECT_EQ(inStock(), "A2=1");
    EXPECT_EQ(validated({"A1", "Z8"}), 1);
    EXPECT_EQ(inStock(), "Z8=1");
}

// A return of A1 approved at the moment the row's S/N numbers are changed from A1: the
// change waits for the return, then finds A1 taken and is refused.
TEST_P(OpeningSerials, ASerialChangedWhileItIsReturnedWaitsAndIsRefused) {
    ASSERT_EQ(validated({"A1", "A2"}), 1);
    const QString returned = number(kReturnKind);
    save(returned, {tea, 1, 5}, kReturnKind);
    conn->exec("insert into jxc_cg_th_xlh (dh, mxid, xlh, sl) select dh, autoid, 'A1', 1 from jxc_cg_th_mx");
    conn->exec("update jxc_kucun_csh_xlh set xlh = 'Z9' where xlh = 'A1'");
    QStringList errors;
    std::thread changing;
    {
        tl::db::Transaction returning(*conn);
        approve(returned, kReturnKind);
        changing = std::thread([&] {
            errors = run_concurrent_clients(settings(), 1, [&](tl::db::Connection& c, int) {
                call(c, "jxc_kucun_csh_xlh_en", {row.dh, QString::number(row.mxid)});
            });
        });
        QThread::msleep(500);  // the change has started and waits
        returning.commit();
    }
    changing.join();
    const QString code = conn->scalar("select h_code from zl_hp where autoid = ?", {tea}).toString();
    EXPECT_EQ(errors, QStringList{"S/N已被其他单据出库，不能修改：【" + code + ":A1】"});
    EXPECT_EQ(inStock(), "A2=1");
}

TL_ENGINES(OpeningSerials);

}  // namespace tl::test
