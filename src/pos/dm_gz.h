#pragma once
// TDM_GZ, the data module of the commission settings and the commission report: the
// goods rows whose commission parameters the settings window edits (a changed row is
// written when it is posted, through zl_hp_gz_save: its commission columns only, for the
// signed-in operator) and the report's rows.
#include <QObject>

namespace tl::pos {

class TDM_GZ : public QObject {
    Q_OBJECT
public:
    explicit TDM_GZ(QObject* owner);
    ~TDM_GZ() override;
};

extern TDM_GZ* DM_GZ;

}  // namespace tl::pos
