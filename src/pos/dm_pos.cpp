/*
 * Sets up the POS datasets on one module: three are read-only, while the hand-over lines are a
 * batch whose edits stay pending until the window saves.
 */
#include "pos/dm_pos.h"

#include "shell/data_modules.h"

namespace tl::pos {

TDM_POS* DM_POS = nullptr;

TDM_POS::TDM_POS(QObject* owner) : QObject(owner) {
    setObjectName("DM_POS");
    DM_POS = this;
    const bool batch = true;
    const bool readOnly = true;
    for (const char* name : {"adoq_pos_jk_zhu", "adoq_pos_jk_select", "adoq_pos_rep"})
        tl::shell::module_query(this, name, false, readOnly);
    tl::shell::module_query(this, "adoq_pos_jk_mx", batch);
}

TDM_POS::~TDM_POS() {
    if (DM_POS == this) DM_POS = nullptr;
}

}  // namespace tl::pos
