#pragma once
#include "platform/report/report_template.h"

#include <QFont>

class QPainter;

namespace tl::report {

// How a text object sets its text: word-wrapped inside its rectangle less a small inner
// margin (so that numbers keep clear of the frame), in painting units (page_painter.h);
// a word wider than that, such as a long document number, in a smaller font that fits it.

QFont font_of(const FontSpec& f);

// The height in millimetres the object's text needs when it wraps onto more than one
// line within the object's width, inner margin included; 0 when it fits on one line.
double wrapped_height_mm(const ReportObject& ob);

// Paints the text inside `r` (painting units); nothing is drawn outside `r`.
void paint_text(QPainter& p, const ReportObject& ob, const QRectF& r);

}  // namespace tl::report
