#pragma once
// The stock data module DM_JXC_KC: the report queries of the stock reports, the transfer
// and count reports, the stock-age and expiry reports and the batch cost change, which their windows reach by name
// (tl::shell::module_dataset). The warehouse documents' own datasets join it when those
// documents come.
#include <QObject>

namespace tl::warehouse {

class TDM_JXC_KC : public QObject {
    Q_OBJECT
public:
    explicit TDM_JXC_KC(QObject* owner);
};

// Registers the module for start-up (its place in the creation order is fixed).
void register_stock_data_module();

}  // namespace tl::warehouse
