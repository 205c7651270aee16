#pragma once
// The lists of sizes and colours and of their groups: dictionaries edited in place. A
// group list adds 增删尺码 (增删颜色), which opens the items' list, and 组设置, which edits
// the current group's members; deleting a group takes its members with it.
#include "masterdata/dictionaries/dictionary_window.h"

#include <QPointer>

namespace tl::masterdata {

// "尺码资料": zl_chima.
class Tfrm_zl_chima : public DictionaryWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_chima(QWidget* owner);
};

// "颜色资料": zl_color.
class Tfrm_zl_color : public DictionaryWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_color(QWidget* owner);
};

// "尺码组": zl_zucm.
class Tfrm_zl_zucm : public DictionaryWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_zucm(QWidget* owner);
};

// "颜色组": zl_zuco.
class Tfrm_zl_zuco : public DictionaryWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_zuco(QWidget* owner);
};

extern QPointer<Tfrm_zl_chima> frm_zl_chima;
extern QPointer<Tfrm_zl_color> frm_zl_color;
extern QPointer<Tfrm_zl_zucm> frm_zl_zucm;
extern QPointer<Tfrm_zl_zuco> frm_zl_zuco;

}  // namespace tl::masterdata
