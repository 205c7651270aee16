// Which documents the receipt list shows for each filter, on the fixture's receipts.
#include "doclist_lists/list_fixture.h"

#include <QDateEdit>
#include <gtest/gtest.h>

namespace tl::test {

class ListFilters : public ListTest {};

// One query on the list: the filters to set, as control names with their texts, and the document
// numbers expected, in ascending order.
struct FilterCase {
    const char* what;
    int beginDaysBack;  // the first day: today minus this
    QVector<std::pair<const char*, QString>> texts;
    QStringList shown;
};

// CR0004 is expected only in cases that begin yesterday, so a case meant to find it needs
// beginDaysBack of 1.
TEST_P(ListFilters, EachFilterNarrowsTheDocumentsOfTheVisibleOutlets) {
    const FilterCase cases[] = {
        {"today, this outlet and those below it", 0, {}, {"CR0001", "CR0002", "CR0005"}},
        {"from yesterday", 1, {}, {"CR0001", "CR0002", "CR0004", "CR0005"}},
        {"part of the number", 0, {{"Edit_dh", "0002"}}, {"CR0002"}},
        {"the partner chosen", 1, {{"combox_kid", "G02-华南电器"}}, {"CR0002", "CR0004"}},
        {"part of a partner's caption is no partner", 0, {{"combox_kid", "华南电器"}}, {}},
        {"contact: the telephone", 0, {{"Edit_lx_info", "5555"}}, {"CR0001"}},
        {"contact: the invoice number", 0, {{"Edit_lx_info", "fp-7"}}, {"CR0001"}},
        {"contact: blanks are a text", 0, {{"Edit_lx_info", " "}}, {"CR0002"}},
        {"contact: a quote", 1, {{"Edit_lx_info", "O'Brien"}}, {"CR0004"}},
        {"goods on two lines, listed once", 0, {{"Edit_hp_info", "扳手"}}, {"CR0001"}},
        {"goods by model, any case", 0, {{"Edit_hp_info", "m8"}}, {"CR0001", "CR0002"}},
        {"goods by barcode", 0, {{"Edit_hp_info", "690123"}}, {"CR0001"}},
        {"people: the approver", 0, {{"Edit_ry_info", "王审核"}}, {"CR0001"}},
        {"people: the maker", 0, {{"Edit_ry_info", "系统管理员"}}, {"CR0001", "CR0002", "CR0005"}},
        {"people: a line's employee", 0, {{"Edit_ry_info", "赵六"}}, {"CR0002"}},
        {"people: a line's warehouse", 0, {{"Edit_ry_info", "二号"}}, {"CR0002"}},
        {"people: the lines' department", 0, {{"Edit_ry_info", "综合部"}}, {"CR0001", "CR0002"}},
        {"memo: the header's", 0, {{"Edit_zy_info", "月初"}}, {"CR0001"}},
        {"memo: a line's", 0, {{"Edit_zy_info", "加急"}}, {"CR0001"}},
        {"memo: % is a plain character", 0, {{"Edit_zy_info", "%"}}, {"CR0002"}},
        {"memo: _ is a plain character", 0, {{"Edit_zy_info", "_"}}, {}},
        {"filters together", 1, {{"combox_kid", "G01-华东五金"}, {"Edit_hp_info", "A1"}}, {"CR0001"}},
    };
    // One window serves all the cases, so whatever a case sets is still there when the next
    // begins.
    openReceiptList();
    ASSERT_NE(list, nullptr);
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases set only their own controls and rely on this to clear the others. If 0002 stayed
        // in Edit_dh, the partner case after it would lose CR0004.
        trigger(list, "Action_chong");
        // Set after the reset, which could otherwise replace it.
        list->findChild<QDateEdit*>("dtp_begrq")->setDate(today.addDays(-c.beginDaysBack));
        for (const auto& [control, text] : c.texts) setFilter(control, text);
        trigger(list, "Action_select");
        QStringList shown = shownNumbers();
        // The order on screen is not under test. Sorting keeps duplicates, so a document listed
        // twice would still fail.
        shown.sort();
        EXPECT_EQ(shown, c.shown);
    }
}

// With both ends on yesterday the list must still find that day's document, so the last day is
// included, and today's receipts stay out.
TEST_P(ListFilters, DatesBoundTheWholeDays) {
    openReceiptList();
    list->findChild<QDateEdit*>("dtp_begrq")->setDate(today.addDays(-1));
    list->findChild<QDateEdit*>("dtp_endrq")->setDate(today.addDays(-1));
    trigger(list, "Action_select");
    EXPECT_EQ(shownNumbers(), QStringList{"CR0004"});
}

TL_ENGINES(ListFilters);

}  // namespace tl::test
