#include "docpick/source_picker_kind.h"

#include "doclist/document_list_kind.h"

#include <algorithm>

namespace tl::docpick {

namespace {

const tl::doclist::ListFilter& filter_of(const tl::doclist::DocumentListKind& list, const QString& control) {
    return *std::find_if(list.filters.begin(), list.filters.end(),
                         [&](const tl::doclist::ListFilter& f) { return f.control == control; });
}

QString partner_table(const tl::doclist::DocumentListKind& list) {
    return std::find_if(list.headerJoins.begin(), list.headerJoins.end(),
                        [](const tl::doclist::ListJoin& j) { return j.alias == QLatin1String("K"); })
        ->table;
}

}  // namespace

SourcePickerKind picker_of(const tl::doclist::DocumentListKind& sourceList) {
    SourcePickerKind k;
    k.sourceKey = sourceList.key;
    k.partnerTable = partner_table(sourceList);
    k.partnerLabel = filter_of(sourceList, QStringLiteral("combox_kid")).label;
    k.headerColumns = sourceList.columns.join(u',');
    // after the contact person and the telephone
    k.contactColumn = filter_of(sourceList, QStringLiteral("Edit_lx_info")).columns.value(2);
    k.headerLayoutFile = sourceList.layoutFile();
    k.linesLayoutFile = sourceList.key + ".ini";
    return k;
}

}  // namespace tl::docpick
