#pragma once
#include "platform/report/report_template.h"

namespace tl::report {

// One object placed on a page of a built report: its rectangle in millimetres from the
// page's top-left corner, its expressions already evaluated.
using PreparedItem = ReportObject;

struct PreparedPage {
    QVector<PreparedItem> items;
    bool operator==(const PreparedPage&) const = default;
};

// A built report: what the preview shows, prints, saves and exports.
struct PreparedReport {
    PageSetup page;
    QVector<PreparedPage> pages;
    bool operator==(const PreparedReport&) const = default;
};

}  // namespace tl::report
