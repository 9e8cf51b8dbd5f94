// Which characters of an edited phrase row the user left as the dialog showed
// them: the phrase editor keeps those characters' own bytes.
#pragma once

#include "../platform/host_text.h"

#include <cstddef>
#include <vector>

// For each character of edited, in order, the position in shown of the
// character it is, left there by the user, or kTypedCharacter for one typed or
// changed: a shortest edit script from shown to edited, so every untouched
// character is found however many edits lie between them.
std::vector<std::size_t> keptCharacters(HostText shown, HostText edited);
