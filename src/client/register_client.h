#pragma once
// Every window, dialog, kind, layout owner and report function of the Tradeloom client,
// registered as the program registers them at start-up (the window tests share this).

namespace tl::client {

void register_client();

}  // namespace tl::client
