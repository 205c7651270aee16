#pragma once
// Where a document line's stock is, and which lines move it: the columns of the line that
// hold its warehouse and its attribute (most kinds keep one side in ckid and hkid; the
// transfer's goods enter a second side, ckid_m and hkid_m), and the lines a posting takes
// (a count books part of its lines one way, part the other).
#include <QString>

namespace tl::server::stock {

struct StockSide {
    QString warehouse = QStringLiteral("ckid");
    QString attribute = QStringLiteral("hkid");
};

// Which lines of a document are booked: every line by its h_sl; or, for a count, the lines
// with a positive h_sl (gains), those with a negative one, by its size (losses), or both, each
// by its signed h_sl (differences).
enum class LinePortion { Whole, Gains, Losses, Differences };

// The condition that narrows a document's lines (alias M) to the portion, to follow a
// where clause: "" for every line.
inline QString portion_condition(LinePortion portion) {
    switch (portion) {
    case LinePortion::Whole: break;
    case LinePortion::Gains: return QStringLiteral(" and M.h_sl > 0");
    case LinePortion::Losses: return QStringLiteral(" and M.h_sl < 0");
    case LinePortion::Differences: return QStringLiteral(" and M.h_sl <> 0");
    }
    return {};
}

}  // namespace tl::server::stock
