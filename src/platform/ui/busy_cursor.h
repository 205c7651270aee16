#pragma once

namespace tl::ui {

// The hourglass for the life of the object: long work on the user-interface thread
// shows it, and it goes away however the work ends. Nested objects keep it until the
// outermost one ends.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace tl::ui
