// The commands of a goods document window: the tool bar in its order, the actions that
// only menus and other windows run, and the pop-up menus of the line grid and of 打印.
#include "docengine/goods_document_window.h"
#include "masterdata/browser/goods_picker.h"

#include "platform/ui/data_grid.h"

namespace tl::docengine {

// Builds the window's commands from the kind's descriptor, then the menus that refer to them by
// name. The constructor runs buildActions before buildBody, while the grid and panels are still
// null, so the commands only capture the window and reach its controls when run. buildMenus comes
// after buildBody because it attaches a menu to the grid. The action names are shared keys:
// Action_show_qxExecute and gateCommands use them later to enable, hide or gate commands by right.
void GoodsDocumentWindow::buildActions() {
    tl::ui::ActionBar* bar = actions();
    struct Button {
        QString button;
        QString action;
        QString caption;
        std::function<void()> run;
        // Decided once, from the descriptor. A button that is not present gets no action at all,
        // so later look-ups by name must allow for null.
        bool present;
    };
    // The card reader and cash buttons take their names from the kind, so gateCommands has to look
    // up the cash action by the descriptor's name too.
    const ButtonNames& card = kind_.toolbar.cardReader;
    const ButtonNames& cash = kind_.toolbar.cash;
    const QVector<Button> buttons = {
        {card.button, card.action, card.caption, [this] { readMemberCard(); }, !kind_.dialogs.cardReader.isEmpty()},
        {"tb_select", "Action_select", "查询[&S]", [this] { Action_selectExecute(); }, true},
        {"tb_add", "Action_add", "增加[&A]", [this] { Action_addExecute(); }, true},
        {"tb_del", "Action_del", "删除[&D]", [this] { Action_delExecute(); }, true},
        {"tb_save", "Action_save", "保存[&B]", [this] { Action_saveExecute(); }, true},
        {cash.button, cash.action, cash.caption, [this] { Action_xkExecute(); }, !kind_.dialogs.cash.isEmpty()},
        {"tb_bit_en", "Action_en", "审核[&O]", [this] { Action_enExecute(); }, true},
        {"tb_bit_shf", "tb_bit_shf", "反审核", [this] { tb_bit_shfClick(); }, !kind_.reverseSteps.isEmpty()},
        {"tb_print", "Action_print", "打印[&P]", [this] { Action_printExecute(); }, true},
        {"tb_excel", "Action_excel", "导出[&E]", [this] { Action_excelExecute(); }, true},
        {"tb_addrow", "Action_rowadd", "增加行", [this] { Action_rowaddExecute(); }, true},
        {"tb_delrow", "Action_rowdel", "删除行", [this] { Action_rowdelExecute(); }, true},
        {"tb_set", "Action_col_set", "列设置", [this] { Action_col_setExecute(); }, true},
        {"tb_gs", "tb_gs", "公式", [this] { tb_gsClick(); }, !kind_.formulaTable.isEmpty()},
        {"tb_xlh", "tb_xlh", kind_.toolbar.serialsCaption, [this] { tb_xlhClick(); }, !kind_.serialTable.isEmpty()},
        {"tb_close", "Action_close", "退出[&C]", [this] { Action_closeExecute(); }, true},
    };
    for (const Button& b : buttons)
        if (b.present) bar->addButton(b.button, b.action, b.caption, b.run);
    // Hidden for good: Action_show_qxExecute may hide this action again but never shows it.
    // Action_shf below does not depend on this flag.
    if (!kind_.reverseButtonShown)
        if (auto* a = bar->findChild<QAction*>("tb_bit_shf", Qt::FindDirectChildrenOnly)) a->setVisible(false);

    bar->addHidden("Action_prieve", QStringLiteral("预览"), [this] { Action_prieveExecute(); });
    bar->addHidden("Action_sheji", QStringLiteral("设计"), [this] { Action_shejiExecute(); });
    if (kind_.print.fromCatalogue) bar->addHidden("N10", QStringLiteral("模板"), [this] { N10Click(); });
    bar->addHidden("N16", QStringLiteral("保存列宽"), [this] { N16Click(); });
    QAction* browse = bar->addHidden("Action_lk_hp", QStringLiteral("查看货品"), [this] { Action_lk_hpExecute(); });
    // the goods browser serves the kinds its protocol names; another has no such item
    if (!tl::masterdata::goods_picker_labels().contains(kind_.goodsBrowserLabel())) {
        // The action exists for every kind, and Action_show_qxExecute does not touch it, so what
        // is set here is not undone by a refresh.
        browse->setVisible(false);
        browse->setEnabled(false);
    }
    bar->addHidden("Action_lk_kc", QStringLiteral("查看库存"), [this] { Action_lk_kcExecute(); });
    // Needs both the dialog and the table: a kind that names only one of them gets no Action_cc.
    if (!kind_.dialogs.sizeColour.isEmpty() && !kind_.sizeColourTable.isEmpty())
        bar->addHidden("Action_cc", QStringLiteral("颜色尺码"), [this] { Action_ccExecute(); });
    if (!kind_.source.headerTable.isEmpty())
        bar->addHidden("Action_lk_dh", kind_.source.pickCaption, [this] { Action_lk_dhExecute(); });
    // Same condition as the tb_bit_shf button, but this one runs the plain form of the reversal
    // instead of the guarded one.
    if (!kind_.reverseSteps.isEmpty())
        bar->addHidden("Action_shf", QStringLiteral("反审核"), [this] { Action_shfExecute(); });
    // Goes through refreshAsked, not straight to Action_showExecute, so unsaved entry is asked
    // about before the document is read again.
    bar->addHidden("Action_show", QStringLiteral("刷新"), [this] { refreshAsked(); });
    bar->addHidden("Action_mouse_click", QStringLiteral("计算"), [this] { Action_mouse_clickExecute(); });
    if (!kind_.replaceLinesOnSave)
        bar->addHidden("Action_save_mx", QStringLiteral("保存行"), [this] { Action_save_mxExecute(); });
}

void GoodsDocumentWindow::buildMenus() {
    tl::ui::ActionBar* bar = actions();
    printMenu_ = bar->menu(this, "PopupMenu_print", {"Action_print", "-", "Action_prieve", "Action_sheji", "-", "N10"});
    bar->setButtonMenu("Action_print", printMenu_);

    // One list serves every kind, though Action_cc and Action_lk_dh are added only for some. A
    // name changed in buildActions must be changed here as well.
    gridMenu_ = bar->menu(this, "PopupMenu_main",
                          {"Action_rowadd", "Action_rowdel", "-", "Action_save", "-", "Action_lk_hp", "Action_lk_kc",
                           "Action_cc", "Action_lk_dh", "-", "Action_print", "-", "N16"});
    tl::ui::popup_on_right_click(grid_, gridMenu_);
}

}  // namespace tl::docengine
