// The two character tables of a Russian Windows setting: Windows-1251 (ANSI)
// and 866 (OEM), for the editor's ECTL_EDITORTOOEM and ECTL_OEMTOEDITOR.
#pragma once

#include <cstddef>

// A byte without a counterpart in the other table becomes '?'; ASCII is kept.
char ansiToOem(char c);
char oemToAnsi(char c);

// In place, bounded by length.
void ansiToOem(char *text, std::size_t length);
void oemToAnsi(char *text, std::size_t length);
