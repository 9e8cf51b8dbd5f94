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

// What the editor makes of a byte that ECTL_INSERTTEXT feeds it as a key. FAR
// passes the text key by key through a signed char, so a byte 0x80 and above
// arrives as a negative key code and is looked up outside the right table:
// it comes out as the Windows form of the 866 character with that byte ('?'
// where there is none), never as itself. ASCII is kept.
char keyedChar(char c);
