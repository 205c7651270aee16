#pragma once

namespace tl::exchange {

// The member data module and the exchange windows: the exchange sale with its dialogs and
// list, the exchange set-up with its list.
void register_exchange();

}  // namespace tl::exchange
