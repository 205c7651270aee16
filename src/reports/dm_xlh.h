#pragma once
// The S/N reports' data module DM_XLH: one read-only report query per S/N report window,
// which the window reaches by name (tl::shell::module_dataset).
#include <QObject>

namespace tl::reports {

class TDM_XLH : public QObject {
public:
    explicit TDM_XLH(QObject* owner);
};

// Registers the module for start-up (its place in the creation order is fixed).
void register_serial_data_module();

}  // namespace tl::reports
