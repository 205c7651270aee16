#pragma once
// The picker combo boxes of the master editors and filters (class, outlet, subject,
// category, brand): the operator types part of a name, and each change of the text, or
// Enter, selects the first item after the selected one whose text contains what was
// typed; without a hit the text stays as typed.
class QComboBox;

namespace tl::masterdata {

QComboBox* make_picker_combo();

}  // namespace tl::masterdata
