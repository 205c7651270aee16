#pragma once

namespace tl::os {

// Makes the C library read the local time zone once, not again for every date and time the
// program converts: with TZ unset it looks at /etc/localtime anew each time (3.3 µs a value,
// ten times the conversion itself, and a year's list of documents holds tens of thousands
// of times). Naming that same file in TZ keeps the zone the system gives; a TZ already set
// is left alone. Call it first in main, before any thread starts.
void read_time_zone_once();

}  // namespace tl::os
