// FAR 3's character type, apart from the rest of its interface so that the
// plugin's own text types can name it without the platform's headers.
#pragma once

namespace far3 {

// FAR 3's text is UTF-16. Windows' wchar_t is that; elsewhere (the emulator's build)
// wchar_t is wider, so the same code uses char16_t there.
#if defined(_WIN32)
using FarChar = wchar_t;
#else
using FarChar = char16_t;
#endif
static_assert(sizeof(FarChar) == 2, "FAR 3 text is UTF-16");

}  // namespace far3
