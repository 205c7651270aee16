/*
 * Translates band and object kinds to the names stored in template files and back, and finds a
 * band in a template. One table per enum serves both directions through a pair of shared
 * templates, so a name written is the name read. The captions for the designer are kept apart from
 * these names and can change without touching any file.
 */
#include "platform/report/report_template.h"

#include <array>
#include <utility>

namespace tl::report {

namespace {

// The order matters twice: band_kinds() hands it out as it stands, and the first entry is what
// kind_of returns for an unknown name. Renaming an entry makes template_from_text reject files
// that hold the old name.
const std::array<std::pair<BandKind, const char*>, 7> kBandNames{{
    {BandKind::ReportTitle, "report_title"},
    {BandKind::PageHeader, "page_header"},
    {BandKind::ColumnHeader, "column_header"},
    {BandKind::MasterData, "master_data"},
    {BandKind::MasterFooter, "master_footer"},
    {BandKind::PageFooter, "page_footer"},
    {BandKind::Summary, "summary"},
}};

const std::array<std::pair<ObjectKind, const char*>, 5> kObjectNames{{
    {ObjectKind::Text, "text"},
    {ObjectKind::Line, "line"},
    {ObjectKind::Frame, "frame"},
    {ObjectKind::Picture, "picture"},
    {ObjectKind::Barcode, "barcode"},
}};

template <typename Kind, std::size_t N>
QString name_of(const std::array<std::pair<Kind, const char*>, N>& table, Kind kind) {
    // A linear search; a kind that has no entry gives a null string.
    for (const auto& [k, n] : table)
        if (k == kind) return QString::fromLatin1(n);
    return {};
}

// Case is ignored, so "Page_Header" gives PageHeader. An unknown name still returns a kind, the
// table's first (ReportTitle or Text), so a caller who must notice it has to pass `ok`.
template <typename Kind, std::size_t N>
Kind kind_of(const std::array<std::pair<Kind, const char*>, N>& table, const QString& name, bool* ok) {
    for (const auto& [k, n] : table) {
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) {
            if (ok) *ok = true;
            return k;
        }
    }
    if (ok) *ok = false;
    return table.front().first;
}

}  // namespace

// The first band of that kind, or null. The pointer leads into `bands` and holds only until that
// vector is changed.
const Band* ReportTemplate::band(BandKind kind) const {
    for (const Band& b : bands)
        if (b.kind == kind) return &b;
    return nullptr;
}

QString band_kind_name(BandKind kind) { return name_of(kBandNames, kind); }

QList<BandKind> band_kinds() {
    QList<BandKind> kinds;
    for (const auto& [k, n] : kBandNames) kinds << k;
    return kinds;
}

QString band_kind_title(BandKind kind) {
    switch (kind) {
    case BandKind::ReportTitle: return QStringLiteral("报表标题");
    case BandKind::PageHeader: return QStringLiteral("页眉");
    case BandKind::ColumnHeader: return QStringLiteral("栏目头");
    case BandKind::MasterData: return QStringLiteral("主项数据");
    case BandKind::MasterFooter: return QStringLiteral("主项脚");
    case BandKind::PageFooter: return QStringLiteral("页脚");
    case BandKind::Summary: return QStringLiteral("报表合计");
    }
    // Without a default case above, a compiler can warn when a new kind has no caption; this line
    // covers values outside the enum.
    return {};
}
BandKind band_kind_from_name(const QString& name, bool* ok) { return kind_of(kBandNames, name, ok); }
QString object_kind_name(ObjectKind kind) { return name_of(kObjectNames, kind); }
ObjectKind object_kind_from_name(const QString& name, bool* ok) { return kind_of(kObjectNames, name, ok); }

}  // namespace tl::report
