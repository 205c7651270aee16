#pragma once
// Suppliers and customers are one list window and one editor, configured by side: what
// differs between them is the table, the side of the partner-class tree, a few texts,
// the order of the editor's checks, the customers' member card and rights, and the
// tables that refer to a partner.
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QWidget;

namespace tl::db {
class Dataset;
}

namespace tl::masterdata {

class PartnerListWindow;
class PartnerEditorWindow;

// The editor's checks before a save, each refused with its box titled "提示".
enum class PartnerCheck {
    Class,     // the class combo names no class of this side
    Subjects,  // with sys_bit_autopz: either account subject names no subject
    Outlet,    // the outlet combo names no outlet
    Name,      // the name is empty
};

// The windows, the layout file and dialog and the print template are named after the
// table: frm_zl_qy_gys, frm_zl_qy_gys_edit, zl_qy_gys.ini, Tfrm_zl_qy_gys_set, zl_qy_gys.frf.
struct PartnerKind {
    QString table;  // "zl_qy_gys"
    int bitGys;     // zl_qy.bit_gys of this side's classes

    QString listCaption;  // "供应商资料"
    QSize listSize;
    QString codeFilterLabel;                 // "编号：", "卡号/编号："
    QStringList codeFilterColumns;           // the columns the code filter searches
    bool alwaysStriped;                      // else striped only with sys_bit_2
    std::function<tl::db::Dataset*()> rows;  // the list's query (DM_ZL's)

    QString editorCaption;  // "供应商编辑"
    QSize editorSize;
    QString saveCaption;  // "确定", "保存"
    QString subjectLabel, advanceSubjectLabel;
    QString subjectMissing, advanceSubjectMissing;
    QVector<PartnerCheck> checks;  // in the order they run
    bool members;  // the member card fields (customers)

    // Tables whose column holds this side's partner autoid: a partner they name is kept.
    QVector<QPair<QString, QString>> references;

    // This side's list when it is open (its program-wide instance), and show_form_once
    // of this side's editor.
    std::function<PartnerListWindow*()> openList;
    std::function<PartnerEditorWindow*(QWidget* owner)> showEditor;

    QString listName() const { return "frm_" + table; }
    QString editorName() const { return "frm_" + table + "_edit"; }
    QString layoutFile() const { return table + ".ini"; }
    QString layoutDialog() const { return "Tfrm_" + table + "_set"; }
    QString templateFile() const { return table + ".frf"; }
    // The captions of this side's classes, as the class pickers list them.
    QString classCaptionsSql() const {
        return "select caption as name from zl_qy where bit_gys=" + QString::number(bitGys) + " order by code asc";
    }
};

const PartnerKind& supplier_kind();
const PartnerKind& customer_kind();

}  // namespace tl::masterdata
