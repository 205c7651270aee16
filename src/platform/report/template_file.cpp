/*
 * Turns a report template into JSON text and back, and moves that text to and from disk. The file
 * functions only add opening, saving and their errors to the two text functions, which can be used
 * without a file. Failures are thrown as TemplateFileError, except that a missing file is an
 * ordinary empty result.
 */
#include "platform/report/template_file.h"
#include "platform/report/json_codec.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace tl::report {

QByteArray template_to_text(const ReportTemplate& t) {
    // Arrays keep the bands and objects in the template's order; within an object QJsonObject
    // sorts the keys.
    QJsonArray bands;
    for (const Band& b : t.bands) {
        QJsonArray objects;
        for (const ReportObject& ob : b.objects) objects.append(object_to_json(ob));
        bands.append(QJsonObject{{"band", band_kind_name(b.kind)}, {"height", b.heightMm}, {"objects", objects}});
    }
    const QJsonObject root{{"format", "tradeloom-report 1"}, {"page", page_to_json(t.page)}, {"bands", bands}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

ReportTemplate template_from_text(const QByteArray& text) {
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    // Valid JSON is not enough: a root that is an array is refused too.
    if (doc.isNull() || !doc.isObject())
        throw TemplateFileError("not a report template: " + err.errorString().toStdString());
    const QJsonObject root = doc.object();
    ReportTemplate t;
    t.page = page_from_json(root.value("page").toObject());
    for (const QJsonValue& bv : root.value("bands").toArray()) {
        const QJsonObject bo = bv.toObject();
        Band b;
        bool ok = false;
        b.kind = band_kind_from_name(bo.value("band").toString(), &ok);
        // For an unknown name band_kind_from_name returns ReportTitle, so without this check the
        // band would silently turn into a title.
        if (!ok) throw TemplateFileError("unknown band " + bo.value("band").toString().toStdString());
        // A height that is missing or not a number keeps the Band default of 8 mm.
        b.heightMm = bo.value("height").toDouble(b.heightMm);
        for (const QJsonValue& ov : bo.value("objects").toArray()) b.objects.append(object_from_json(ov.toObject()));
        t.bands.append(b);
    }
    return t;
}

std::optional<ReportTemplate> read_template_file(const QString& path) {
    QFile f(path);
    // Only absence gives nullopt; a file that exists but cannot be opened throws, so the caller
    // can tell the two apart.
    if (!f.exists()) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly))
        throw TemplateFileError("cannot read " + path.toStdString() + ": " + f.errorString().toStdString());
    return template_from_text(f.readAll());
}

void write_template_file(const ReportTemplate& t, const QString& path) {
    QSaveFile f(path);
    // QSaveFile writes to a temporary file and commit() puts it in place, so a failure at any of
    // the three steps leaves the former template as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(template_to_text(t)) < 0 || !f.commit())
        throw TemplateFileError("cannot write " + path.toStdString() + ": " + f.errorString().toStdString());
}

}  // namespace tl::report
