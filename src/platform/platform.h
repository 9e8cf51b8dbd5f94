// The one seam to the operating system: the real Win32, COM and DirectShow
// headers in the Windows build, our own declarations of the same names elsewhere.
#pragma once

#if defined(_WIN32)
#  ifndef WIN32_LEAN_AND_MEAN
#    define WIN32_LEAN_AND_MEAN
#  endif
#  ifndef NOMINMAX
#    define NOMINMAX
#  endif
#  include <windows.h>
#  include <mmsystem.h>
#  include <objbase.h>
#  include <strmif.h>
#  include <control.h>
#else
#  include "native_win32.h"
#endif
