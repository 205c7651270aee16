#pragma once
#include <QString>

class QComboBox;

namespace tl::masterdata {

// fill_combo, then nothing chosen: a list box gets its first item chosen as soon as
// items arrive, and a filter or an editor must show empty until something is chosen.
void fill_unchosen(QComboBox& list, const QString& sql);

}  // namespace tl::masterdata
