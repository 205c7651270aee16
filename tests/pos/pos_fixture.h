#pragma once
// The money documents' masters (MoneyMastersTest) with the POS module and windows
// registered, a second outlet "分店" below 总部 and one "外地" beside it.
#include "masterdata_kit/money_masters_fixture.h"

namespace tl::test {

class PosTest : public MoneyMastersTest {
protected:
    void SetUp() override;

    qint64 branch = 0;  // "分店", below 总部
    qint64 remote = 0;  // "外地", not below 总部
};

}  // namespace tl::test
