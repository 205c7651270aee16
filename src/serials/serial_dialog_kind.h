#pragma once
// What makes one document kind's S/N dialog: its class and caption, the partner or
// department it names, how its line count is measured and the messages it gives for a
// document without S/N lines. The tables are its document window's kind's.
#include "docengine/document_kind.h"

#include <QString>

namespace tl::serials {

struct SerialDialogKind {
    QString windowClass;   // "Tfrm_jxc_xs_ck_xlh"; the dialog's objectName drops the "T"
    QString caption;       // "销售出库S/N"
    QString partnerLabel;  // "客户名：": the text of the header's list below
    tl::docengine::ListSource partner = tl::docengine::ListSource::Partners;
    bool sumsQuantity = false;  // the count adds the rows' quantities (stock count)
    // Shown when the document has no S/N lines: on a click on the lines, on 保存, on 删除;
    // testsLines false: these are not tested at all.
    bool testsLines = true;
    QString noLinesOnClick = QStringLiteral("没有S/N货品，无需录入S/N！");
    QString noLinesOnSave = QStringLiteral("没有货品，无需录入S/N！");
    QString noLinesOnDelete = QStringLiteral("没有s/n货品，无需录入S/N！");
    // Shown by 保存 while no line is chosen; empty: nothing is said.
    QString noLineChosen;
};

}  // namespace tl::serials
