#pragma once
// "组拆模板" and "组装拆分": the goods document window on the template's and the
// document's descriptors, their two sets of lines on two pages, with the cost split 分摊.
#include "docengine/goods_document_window.h"

#include <QPointer>

namespace tl::assembly {

class AssemblyWindow : public tl::docengine::GoodsDocumentWindow {
    Q_OBJECT
public:
    // 分摊: the incoming lines' amount shared over the outgoing lines by their base-unit
    // quantities (cost_split.h); nothing is saved. A line's transaction price follows, so
    // that its recalculation keeps the share.
    void Action_fentanExecute();

protected:
    AssemblyWindow(QWidget* owner, const tl::docengine::DocumentKind& kind, tl::db::Dataset& incoming,
                   tl::db::Dataset& outgoing, tl::db::Dataset& printHeader);
};

class Tfrm_jxc_zuchai_mb_zhu : public AssemblyWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_zuchai_mb_zhu(QWidget* owner);
};

class Tfrm_jxc_zuchai_zhu : public AssemblyWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_zuchai_zhu(QWidget* owner);
};

extern QPointer<Tfrm_jxc_zuchai_mb_zhu> frm_jxc_zuchai_mb_zhu;
extern QPointer<Tfrm_jxc_zuchai_zhu> frm_jxc_zuchai_zhu;

void register_assembly_windows();

}  // namespace tl::assembly
