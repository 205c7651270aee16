#pragma once
// The date box of the plan windows: a day, in the Chinese form, with a calendar pop-up.
class QDateEdit;

namespace tl::exchange {

QDateEdit* day_picker();

}  // namespace tl::exchange
