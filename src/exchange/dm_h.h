#pragma once
// The member data module: the exchange sale's lines, its printed header, its list and its
// size-colour matrix, and the exchange plans' lines, printed header and list. Every query
// runs on DM's account-set connection; the batch ones keep their edits on the client until
// their window saves them.
#include "platform/db/dataset.h"

#include <QObject>

namespace tl::exchange {

using tl::db::Dataset;

class TDM_H : public QObject {
    Q_OBJECT
public:
    explicit TDM_H(QObject* owner);
    ~TDM_H() override;

    // exchange sale: lines (batch), header for printing, the list, one line's matrix (batch)
    Dataset* adoq_h_huan_mx;
    Dataset* adoq_h_huan_zhu;
    Dataset* adoq_h_huan_select;
    Dataset* adoq_h_huan_cc;
    // exchange plan: lines (batch), header for printing, the list
    Dataset* adoq_h_huan_set_mx;
    Dataset* adoq_h_huan_set_zhu;
    Dataset* adoq_h_huan_set_select;
};

// The one instance, created at start-up in the modules' order.
extern TDM_H* DM_H;

}  // namespace tl::exchange
