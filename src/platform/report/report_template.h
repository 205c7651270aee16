#pragma once
#include <QColor>
#include <QRectF>
#include <QString>
#include <QVector>

namespace tl::report {

// Page set-up: paper size in millimetres, orientation and margins.
struct PageSetup {
    double widthMm = 210;
    double heightMm = 297;
    bool landscape = false;
    double leftMm = 10, topMm = 10, rightMm = 10, bottomMm = 10;

    double pageWidth() const { return landscape ? heightMm : widthMm; }
    double pageHeight() const { return landscape ? widthMm : heightMm; }
    double usableWidth() const { return pageWidth() - leftMm - rightMm; }
    bool operator==(const PageSetup&) const = default;
};

enum class ObjectKind { Text, Line, Frame, Picture, Barcode };

// Sides of a frame around a text object.
enum FrameSide { FrameNone = 0, FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8, FrameAll = 15 };

struct FontSpec {
    QString family = QStringLiteral("WenQuanYi Micro Hei");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

// One object of a band. Its rectangle is in millimetres from the band's top-left
// corner; `text` holds literal text with [expressions] (for a picture: the file name
// relative to the program folder; for a barcode: the data, expressions allowed).
struct ReportObject {
    ObjectKind kind = ObjectKind::Text;
    QString name;
    QRectF rect;
    QString text;
    FontSpec font;
    int alignment = 0x0001 | 0x0080;  // Qt::AlignLeft | Qt::AlignVCenter
    int frame = FrameNone;
    double lineWidthMm = 0.2;
    QColor color = Qt::black;
    QString barcodeType = QStringLiteral("code128");
    bool operator==(const ReportObject&) const = default;
};

enum class BandKind { ReportTitle, PageHeader, ColumnHeader, MasterData, MasterFooter, PageFooter, Summary };

struct Band {
    BandKind kind = BandKind::MasterData;
    double heightMm = 8;
    QVector<ReportObject> objects;
    bool operator==(const Band&) const = default;
};

// A report template: what a .frf file holds.
struct ReportTemplate {
    PageSetup page;
    QVector<Band> bands;

    const Band* band(BandKind kind) const;
    bool operator==(const ReportTemplate&) const = default;
};

QString band_kind_name(BandKind kind);   // the name used in the file
QString band_kind_title(BandKind kind);  // the caption the designer shows
QList<BandKind> band_kinds();            // every kind, in page order
BandKind band_kind_from_name(const QString& name, bool* ok = nullptr);
QString object_kind_name(ObjectKind kind);
ObjectKind object_kind_from_name(const QString& name, bool* ok = nullptr);

}  // namespace tl::report
