#pragma once
// The six dictionary windows, each a DictionaryWindow over its descriptor.
#include "masterdata/dictionaries/dictionary_window.h"

#include <QPointer>

namespace tl::masterdata {

// "部门资料": zl_bumen.
class Tfrm_zl_bumen : public DictionaryWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_bumen(QWidget* owner);
};

// "计量单位": zl_h_jldw.
class Tfrm_zl_h_jldw : public DictionaryWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_h_jldw(QWidget* owner);
};

// "辅助属性": zl_hk, with 采购默认 and 销售默认.
class Tfrm_zl_hk : public DictionaryWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_hk(QWidget* owner);
    // 采购默认, 销售默认: the current attribute becomes the only purchase (sales) default.
    void ToolButton10Click();
    void ToolButton11Click();
};

// "品牌资料": zl_h_pinpai.
class Tfrm_zl_h_pinpai : public DictionaryWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_h_pinpai(QWidget* owner);
};

// "收付款方式": zl_fangshi, with its 现款默认 flag.
class Tfrm_zl_fangshi : public DictionaryWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_fangshi(QWidget* owner);
};

// "出入库类别": zl_churu, its flags as check boxes.
class Tfrm_zl_churu : public DictionaryWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_churu(QWidget* owner);
};

extern QPointer<Tfrm_zl_bumen> frm_zl_bumen;
extern QPointer<Tfrm_zl_h_jldw> frm_zl_h_jldw;
extern QPointer<Tfrm_zl_hk> frm_zl_hk;
extern QPointer<Tfrm_zl_h_pinpai> frm_zl_h_pinpai;
extern QPointer<Tfrm_zl_fangshi> frm_zl_fangshi;
extern QPointer<Tfrm_zl_churu> frm_zl_churu;

}  // namespace tl::masterdata
