/*
 * Converts report objects and page set-ups to JSON and back. Writing an object leaves out values
 * equal to the defaults, and reading starts from a default object and overrides what the JSON
 * contains, so the two directions depend on the same defaults. A missing kind or rectangle has no
 * such fallback and is rejected with TemplateFileError.
 */
#include "platform/report/json_codec.h"
#include "platform/report/template_file.h"

#include <QJsonArray>

namespace tl::report {

namespace {


// The yardstick for leaving values out. Changing a default in ReportObject also changes how
// existing files read wherever they omit that value.
const ReportObject kDefaultObject;

QJsonObject font_to_json(const FontSpec& f) {
    QJsonObject o{{"family", f.family}, {"size", f.pointSize}};
    if (f.bold) o["bold"] = true;
    if (f.italic) o["italic"] = true;
    if (f.underline) o["underline"] = true;
    return o;
}

FontSpec font_from_json(const QJsonObject& o) {
    FontSpec f;
    f.family = o.value("family").toString(f.family);
    f.pointSize = o.value("size").toDouble(f.pointSize);
    // A missing flag reads as false, which matches the writer storing flags only when set.
    f.bold = o.value("bold").toBool();
    f.italic = o.value("italic").toBool();
    f.underline = o.value("underline").toBool();
    return f;
}

QJsonArray rect_to_json(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QRectF rect_from_json(const QJsonValue& v) {
    const QJsonArray a = v.toArray();
    // A missing or non-array "rect" arrives as an empty array and is caught here too.
    if (a.size() != 4) throw TemplateFileError("an object needs a rectangle [x, y, width, height]");
    return {a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()};
}

}  // namespace

QJsonObject object_to_json(const ReportObject& ob) {
    QJsonObject o{{"kind", object_kind_name(ob.kind)}, {"rect", rect_to_json(ob.rect)}};
    if (!ob.name.isEmpty()) o["name"] = ob.name;
    if (!ob.text.isEmpty()) o["text"] = ob.text;
    // A font that differs in one property is written with its family and size as well.
    if (!(ob.font == kDefaultObject.font)) o["font"] = font_to_json(ob.font);
    if (ob.alignment != kDefaultObject.alignment) o["align"] = ob.alignment;
    if (ob.frame != kDefaultObject.frame) o["frame"] = ob.frame;
    if (ob.lineWidthMm != kDefaultObject.lineWidthMm) o["line_width"] = ob.lineWidthMm;
    if (ob.color != kDefaultObject.color) o["color"] = ob.color.name();
    // Written for barcodes even when it is the default type; for other kinds it is dropped.
    if (ob.kind == ObjectKind::Barcode) o["barcode"] = ob.barcodeType;
    return o;
}

ReportObject object_from_json(const QJsonObject& o) {
    ReportObject ob;
    bool ok = false;
    ob.kind = object_kind_from_name(o.value("kind").toString(), &ok);
    if (!ok) throw TemplateFileError("unknown object kind " + o.value("kind").toString().toStdString());
    ob.rect = rect_from_json(o.value("rect"));
    ob.name = o.value("name").toString();
    ob.text = o.value("text").toString();
    if (o.contains("font")) ob.font = font_from_json(o.value("font").toObject());
    ob.alignment = o.value("align").toInt(ob.alignment);
    ob.frame = o.value("frame").toInt(ob.frame);
    ob.lineWidthMm = o.value("line_width").toDouble(ob.lineWidthMm);
    if (o.contains("color")) ob.color = QColor(o.value("color").toString());
    ob.barcodeType = o.value("barcode").toString(ob.barcodeType);
    return ob;
}

QJsonObject page_to_json(const PageSetup& p) {
    // Unlike objects, a page is written in full, defaults included.
    return {{"width", p.widthMm},   {"height", p.heightMm}, {"landscape", p.landscape},
            {"margins", QJsonArray{p.leftMm, p.topMm, p.rightMm, p.bottomMm}}};
}

PageSetup page_from_json(const QJsonObject& o) {
    PageSetup p;
    p.widthMm = o.value("width").toDouble(p.widthMm);
    p.heightMm = o.value("height").toDouble(p.heightMm);
    p.landscape = o.value("landscape").toBool();
    const QJsonArray m = o.value("margins").toArray();
    // The margins are taken as a group in the order left, top, right, bottom. With any other count
    // all four defaults stay.
    if (m.size() == 4) {
        p.leftMm = m[0].toDouble();
        p.topMm = m[1].toDouble();
        p.rightMm = m[2].toDouble();
        p.bottomMm = m[3].toDouble();
    }
    return p;
}


}  // namespace tl::report
