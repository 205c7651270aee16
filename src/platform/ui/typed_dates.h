#pragma once
// A whole date typed into a date box sets it, year included ("2025-06-15", also with "/"
// or "." between), wherever the cursor stood and whatever was selected: the box's own
// editing takes the digits section by section and keeps the year it held. In a box that
// shows the time too, the date typed keeps the time, and a whole "2025-06-15 08:30:00"
// sets both.
class QDateTimeEdit;

namespace tl::ui {

// Once per box; the application object does it for every date box it polishes.
void accept_typed_dates(QDateTimeEdit& picker);

}  // namespace tl::ui
