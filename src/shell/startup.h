#pragma once

namespace tl::shell {

// Start-up of the client: the main window, DM, the business data modules and the
// navigation panel in their order, then (when connected) the sign-in and the message
// loop. Returns the process exit code: the message loop's, else non-zero when no operator
// signed in (a connection failed, the sign-in was cancelled), except where config.ini is
// missing and the configuration program was started in the client's place (0).
int run_client();

// Ends the program at the next chance: the sign-in and message loop do not start,
// or the running loop ends.
void request_terminate();
bool terminate_requested();
// Forgets a request to end: each test starts without the one before it.
void clear_terminate_request();

}  // namespace tl::shell
