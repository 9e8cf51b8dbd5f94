// The FAR 3 build's main menu and error box, until its commands reach FAR 3
// through the editor and UI facades.
#pragma once

#include <exception>

namespace far3main {

// The main menu as for a detached editor; true when a command ran.
bool showMainMenu();

// The "Error" warning box with the exception's text.
void reportException(const std::exception &e);

}  // namespace far3main
