#pragma once
// TDM_POS, the data module of the POS hand-over and the POS report: the print rows of one
// hand-over, its list, the lines being edited (kept on the client until the window saves
// them) and the report's rows.
#include <QObject>

namespace tl::pos {

class TDM_POS : public QObject {
    Q_OBJECT
public:
    explicit TDM_POS(QObject* owner);
    ~TDM_POS() override;
};

extern TDM_POS* DM_POS;

}  // namespace tl::pos
