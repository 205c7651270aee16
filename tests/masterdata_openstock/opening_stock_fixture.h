#pragma once
// The opening-stock windows over an account set with two warehouses of the signed-in
// outlet, a second attribute, a box unit and three goods items.
#include "masterdata_kit/masterdata_fixture.h"

class QComboBox;
class QLineEdit;

namespace tl::masterdata {
class Tfrm_csh_kucun_zhu;
class Tfrm_csh_kucun_mx;
}  // namespace tl::masterdata

namespace tl::test {

class OpeningStockWindows : public MasterDataTest {
protected:
    void SetUp() override;

    // The list, opened as the menu opens it.
    tl::masterdata::Tfrm_csh_kucun_zhu* openList();
    // Runs `drive` on the entry dialog once the list's action has opened it, then closes
    // the dialog; the action returns when the dialog has closed.
    void inEntry(tl::masterdata::Tfrm_csh_kucun_zhu* list, const char* action,
                 const std::function<void(tl::masterdata::Tfrm_csh_kucun_mx*)>& drive);
    // A row saved as the entry dialog saves it; returns its number.
    QString saveRow(qint64 hid, qint64 ckid, double quantity, double cost, qint64 hkid = 0);
    // The goods codes the list shows, in its order.
    static QStringList listedCodes(tl::masterdata::Tfrm_csh_kucun_zhu* list);

    static QLineEdit* edit(QWidget* w, const char* name);
    static QComboBox* combo(QWidget* w, const char* name);
    static QString errorText(tl::masterdata::Tfrm_csh_kucun_mx* entry);

    qint64 mainStore = 0, sideStore = 0;  // 主仓, 边仓
    qint64 plain = 0, other = 0;          // the seed's attribute 无, and 特价
    qint64 piece = 0, box = 0, pack = 0;  // 个 (base), 箱 (12, fixed), 包 (no ratio)
    qint64 tea = 0;                       // T01 红茶, units 个, 箱 and 包
    qint64 cup = 0;                       // C01 茶杯, base unit only, batch-tracked
    qint64 pot = 0;                       // P01 茶壶, S/N goods
};

}  // namespace tl::test
