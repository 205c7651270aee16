#pragma once
// "领用管理", "退还管理 " and "产品入仓": the goods document window on the material issue's,
// the material return's and the production receipt's descriptors.
#include "docengine/goods_document_window.h"
#include "production/task_line_taker.h"

#include <QPointer>

namespace tl::production {

class Tfrm_jxc_ling_zhu : public TaskLineTakerWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_ling_zhu(QWidget* owner);
};

class Tfrm_jxc_ltui_zhu : public TaskLineTakerWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_ltui_zhu(QWidget* owner);
};

class Tfrm_jxc_scrk_zhu : public tl::docengine::GoodsDocumentWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_scrk_zhu(QWidget* owner);
};

extern QPointer<Tfrm_jxc_ling_zhu> frm_jxc_ling_zhu;
extern QPointer<Tfrm_jxc_ltui_zhu> frm_jxc_ltui_zhu;
extern QPointer<Tfrm_jxc_scrk_zhu> frm_jxc_scrk_zhu;

// The three windows for the menu, their column-layout dialogs and the goods browser's
// picks under their captions.
void register_production_windows();

}  // namespace tl::production
