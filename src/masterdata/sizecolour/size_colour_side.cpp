/*
 * Holds the two sets of names that let one piece of code serve both sizes and colours. Each set is
 * built at its first use and lives until the program ends, so callers may keep the reference.
 */
#include "masterdata/sizecolour/size_colour_side.h"

namespace tl::masterdata {

const SizeColourSide& size_side() {
    // The values go by position, in the order of the struct's members. Most are QStrings, so two
    // swapped ones still compile and show up only as wrong SQL or a wrong caption. The two
    // `&TDM_ZL::` entries are pointers to members: they name a dataset without needing a module to
    // exist yet.
    static const SizeColourSide s{"zl_chima",
                                  "zl_zucm",
                                  "zl_chimazu",
                                  "chimaid",
                                  "zucmid",
                                  &TDM_ZL::adoq_zl_chima,
                                  &TDM_ZL::adoq_zl_zucm,
                                  QStringLiteral("尺码资料"),
                                  QStringLiteral("尺码组"),
                                  QStringLiteral("尺码组设置"),
                                  QStringLiteral("尺码组名称："),
                                  QStringLiteral("增删尺码"),
                                  "Action_addcm",
                                  "DBGridEh_chimazu",
                                  "DBGridEh_chima",
                                  QStringLiteral("本尺码组下内容"),
                                  QStringLiteral("所有尺码内容")};
    return s;
}

const SizeColourSide& colour_side() {
    // Must match the size side entry by entry. For example, "colorid" becomes the join
    // `CM.colorid=C.autoid` in the members dialog, and "zucoid" is the zl_hp column registered as
    // a reference to "zl_zuco".
    static const SizeColourSide s{"zl_color",
                                  "zl_zuco",
                                  "zl_colorzu",
                                  "colorid",
                                  "zucoid",
                                  &TDM_ZL::adoq_zl_color,
                                  &TDM_ZL::adoq_zl_zuco,
                                  QStringLiteral("颜色资料"),
                                  QStringLiteral("颜色组"),
                                  QStringLiteral("颜色组设置"),
                                  QStringLiteral("颜色组名称："),
                                  QStringLiteral("增删颜色"),
                                  "Action_addco",
                                  "DBGridEh_colorzu",
                                  "DBGridEh_color",
                                  QStringLiteral("本颜色组下内容"),
                                  QStringLiteral("所有颜色内容")};
    return s;
}

}  // namespace tl::masterdata
