/*
 * Derives a picker's descriptor from the descriptor of the list that shows the same source
 * documents, so both share the columns and the layout file. Joins are found by alias and filters
 * by control name; what the list lacks leaves its field empty or false. A list without a K join
 * thus gives an empty partnerTable, which makes SourcePicker offer department and person instead.
 */
#include "docpick/source_picker_kind.h"

#include "doclist/document_list_kind.h"

#include <algorithm>

namespace tl::docpick {

namespace {

// The list's filter on `control`, or null when it has none.
const tl::doclist::ListFilter* filter_of(const tl::doclist::DocumentListKind& list, const QString& control) {
    const auto found = std::find_if(list.filters.begin(), list.filters.end(),
                                    [&](const tl::doclist::ListFilter& f) { return f.control == control; });
    // Points into the list's own filters, so it holds only while that list exists unchanged.
    return found == list.filters.end() ? nullptr : &*found;
}

// The partner's table joined as K; empty for a kind without a partner.
QString partner_table(const tl::doclist::DocumentListKind& list) {
    const auto partner = std::find_if(list.headerJoins.begin(), list.headerJoins.end(),
                                      [](const tl::doclist::ListJoin& j) { return j.alias == QLatin1String("K"); });
    return partner == list.headerJoins.end() ? QString() : partner->table;
}

}  // namespace

// The contact column is the third of its filter, index 2; with fewer columns value() gives an
// empty string, not a failure.
SourcePickerKind picker_of(const tl::doclist::DocumentListKind& sourceList) {
    SourcePickerKind k;
    k.sourceKey = sourceList.key;
    k.linesTable = sourceList.linesTable();
    k.partnerTable = partner_table(sourceList);
    if (const tl::doclist::ListFilter* partner = filter_of(sourceList, QStringLiteral("combox_kid")))
        k.partnerLabel = partner->label;
    if (const tl::doclist::ListFilter* person = filter_of(sourceList, QStringLiteral("combox_sellid")))
        k.personLabel = person->label;
    k.headerColumns = sourceList.columns.join(u',');
    // after the contact person and the telephone
    if (const tl::doclist::ListFilter* contact = filter_of(sourceList, QStringLiteral("Edit_lx_info")))
        k.contactColumn = contact->columns.value(2);
    k.warehouseFilter = filter_of(sourceList, QStringLiteral("Edit_ck_info")) != nullptr;
    k.headerLayoutFile = sourceList.layoutFile();
    // A source key "jxc_cg_yd" gives "jxc_cg_yd.ini".
    k.linesLayoutFile = sourceList.key + ".ini";
    return k;
}

}  // namespace tl::docpick
