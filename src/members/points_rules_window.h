#pragma once
// "积分设置": the points rules of h_jifen_set, a dictionary grid edited in place. The
// table has no name column, so 状态 asks about a rule by its amount and points.
#include "masterdata/dictionaries/dictionary_window.h"

#include <QPointer>

namespace tl::members {

class Tfrm_h_jifen_set : public tl::masterdata::DictionaryWindow {
    Q_OBJECT
public:
    explicit Tfrm_h_jifen_set(QWidget* owner);
};

extern QPointer<Tfrm_h_jifen_set> frm_h_jifen_set;

// What the status question calls a rule: "每100元积10分".
QString points_rule_name(const QVariant& je, const QVariant& fen);

void register_points_rules_window();

}  // namespace tl::members
