#pragma once

namespace tl::members {

// The member business's data module and windows: points rules, top-ups, birthdays.
void register_members();

}  // namespace tl::members
