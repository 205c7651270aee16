#pragma once
#include "platform/report/prepared_report.h"

namespace tl::report {

// Grows a band whose texts wrap onto more lines than their objects hold: each such text
// gets the height its lines take, the band grows to hold it, and every object that
// reached the band's foot reaches the new foot (a line lying on the foot moves down with
// it), so the cells and rules of a row keep one height. Items are at the band's own
// coordinates; returns the band's height, unchanged when everything fits.
double stretch_band(QVector<PreparedItem>& items, double heightMm);

}  // namespace tl::report
