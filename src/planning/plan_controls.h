#pragma once
// Small pieces the planning windows share.
#include <QString>

class QDateEdit;

namespace tl::db {
class Dataset;
}

namespace tl::planning {

// A date picker on today, in the Chinese date form.
QDateEdit* date_picker();
// The query `name` of DM_SHENGCHAN, the production data module.
tl::db::Dataset& shengchan(const char* name);

}  // namespace tl::planning
