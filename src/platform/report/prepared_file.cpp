/*
 * Turns a built report into compact JSON and back. The root object holds a format mark, the page
 * setup and an array of pages, each of them an array of items. The format mark must match exactly
 * on reading, before anything else is taken from the file.
 */
#include "platform/report/prepared_file.h"
#include "platform/os/owner_only.h"
#include "platform/report/json_codec.h"
#include "platform/report/template_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace tl::report {

namespace {
const QString kFormat = QStringLiteral("tradeloom-prepared 1");
}

void write_prepared_file(const PreparedReport& r, const QString& path) {
    QJsonArray pages;
    for (const PreparedPage& p : r.pages) {
        QJsonArray items;
        for (const PreparedItem& it : p.items) items.append(object_to_json(it));
        pages.append(items);
    }
    const QJsonObject root{{"format", kFormat}, {"page", page_to_json(r.page)}, {"pages", pages}};
    QSaveFile f(path);
    // The permissions are set before the content is written. QSaveFile replaces the target only at
    // commit, so a failed step leaves an earlier file at this path as it was.
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(tl::os::kOwnerOnly) ||
        f.write(QJsonDocument(root).toJson(QJsonDocument::Compact)) < 0 || !f.commit())
        throw TemplateFileError("cannot write " + path.toStdString() + ": " + f.errorString().toStdString());
}

PreparedReport read_prepared_file(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw TemplateFileError("cannot read " + path.toStdString() + ": " + f.errorString().toStdString());
    const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    // Text that is not JSON gives an empty object, whose missing mark fails this test too.
    if (root.value("format").toString() != kFormat)
        throw TemplateFileError(path.toStdString() + " is not a prepared report");
    PreparedReport r;
    r.page = page_from_json(root.value("page").toObject());
    for (const QJsonValue& pv : root.value("pages").toArray()) {
        PreparedPage page;
        for (const QJsonValue& iv : pv.toArray()) page.items.append(object_from_json(iv.toObject()));
        r.pages.append(std::move(page));
    }
    return r;
}

}  // namespace tl::report
