/*
 * Looks up the zint symbology for a type name, has zint encode and draw the data into memory, and
 * copies the pixels into a QImage that outlives the zint symbol.
 */
#include "platform/report/barcode.h"

#include <zint.h>

#include <array>
#include <memory>

namespace tl::report {

namespace {

struct Kind {
    const char* name;
    int symbology;
};
constexpr std::array<Kind, 4> kKinds{{{"code128", BARCODE_CODE128},
                                      {"code39", BARCODE_CODE39},
                                      {"ean13", BARCODE_EANX},
                                      {"qrcode", BARCODE_QRCODE}}};

}  // namespace

QStringList barcode_types() {
    QStringList out;
    for (const Kind& k : kKinds) out << QString::fromLatin1(k.name);
    return out;
}

QImage barcode_image(const QString& type, const QString& data, QString* error) {
    // A type name that matches no entry of kKinds keeps this default and is drawn as Code 128.
    int symbology = BARCODE_CODE128;
    for (const Kind& k : kKinds)
        if (type.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) symbology = k.symbology;
    // The symbol owns its bitmap and error text, so both must be copied out before this pointer
    // frees it.
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> sym(ZBarcode_Create(), &ZBarcode_Delete);
    sym->symbology = symbology;
    // Tells zint that the input bytes are UTF-8, which is what toUtf8 supplies below.
    sym->input_mode = UNICODE_MODE;
    sym->show_hrt = 0;
    const QByteArray utf8 = data.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer(sym.get(), reinterpret_cast<const unsigned char*>(utf8.constData()),
                                              int(utf8.size()), 0);
    // Codes below ZINT_ERROR are warnings; the symbol was still drawn and is returned.
    if (rc >= ZINT_ERROR || !sym->bitmap) {
        if (error) *error = QString::fromLatin1(sym->errtxt);
        return {};
    }
    QImage img(sym->bitmap_width, sym->bitmap_height, QImage::Format_RGB32);
    // The bitmap holds three bytes a pixel, row after row without padding, so px simply runs on
    // across row ends.
    const unsigned char* px = sym->bitmap;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x, px += 3) img.setPixel(x, y, qRgb(px[0], px[1], px[2]));
    return img;
}

}  // namespace tl::report
