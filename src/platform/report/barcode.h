#pragma once
#include <QImage>
#include <QStringList>

namespace tl::report {

// The barcode kinds a template may name.
QStringList barcode_types();  // "code128", "code39", "ean13", "qrcode"

// The symbol drawn by zint, black on white; a null image with `error` set when the data
// cannot be encoded in that kind.
QImage barcode_image(const QString& type, const QString& data, QString* error);

}  // namespace tl::report
