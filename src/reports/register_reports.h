#pragma once

namespace tl::reports {

// Registers the report windows and the report-definition editor.
void register_reports();

}  // namespace tl::reports
