#pragma once
// The statement a report window's 查询 runs, from its descriptor and what its controls
// hold; the window and anything that must run the same statement without the window (the
// report benchmark) build it here, so that the two cannot differ.
#include "reports/report_window_kind.h"

#include <QDate>
#include <QString>

namespace tl::reports {

// What `kind`'s controls hold as its window opens on the dates `begin` to `end` for the
// outlet `outletCode`: each text box its initialText, each check box that startsTicked its
// caption, the level list its first item, every other control nothing.
tl::reportengine::ConditionValues opening_values(const ReportWindowKind& kind, const QDate& begin, const QDate& end,
                                                 const QString& outletCode);

// The statement of the type `definition` with the controls holding `values` and the
// source list (if the window has one) on `sourceItem`; raises
// tl::reportengine::ConditionError for a typed value that is refused.
QString report_statement(const ReportWindowKind& kind, const tl::reportengine::ReportDefinition& definition,
                         const tl::reportengine::ConditionValues& values, const QString& sourceItem,
                         const tl::reportengine::SqlLiteral& literal);

}  // namespace tl::reports
