#pragma once
// The business data modules, created at start-up in a fixed order after DM. Each
// subsystem fills its own module with the datasets its windows share.
#include <QObject>

namespace tl::shell {

#define TL_DATA_MODULE(Class)                                              \
    class Class : public QObject {                                         \
    public:                                                                \
        explicit Class(QObject* parent) : QObject(parent) { setObjectName(QString(#Class).mid(1)); } \
    };

TL_DATA_MODULE(TDM_ZL)
TL_DATA_MODULE(TDM_JXC_XS)
TL_DATA_MODULE(TDM_JXC_KC)
TL_DATA_MODULE(TDM_A)
TL_DATA_MODULE(TDM_H)
TL_DATA_MODULE(TDM_JXC_CG)
TL_DATA_MODULE(TDM_POS)
TL_DATA_MODULE(TDM_GZ)
TL_DATA_MODULE(TDM_XLH)
TL_DATA_MODULE(TDM_CC)
TL_DATA_MODULE(TDM_JXC_LY)
TL_DATA_MODULE(TDM_JXC_ZUCHAI)
TL_DATA_MODULE(TDM_SHENGCHAN)
TL_DATA_MODULE(TDM_JXC_QTCHURU)

#undef TL_DATA_MODULE

}  // namespace tl::shell
