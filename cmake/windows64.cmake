# The 64-bit Windows build belongs to FAR 3 alone: FAR 1.7x is 32-bit, so no
# FAR 1.7x DLL is made here. What FAR 3 needs is in far3.cmake; the 64-bit runner,
# which loads the 64-bit DLL as a 64-bit FAR does, and the stand-in player beside
# it are windows_common.cmake's, and this file adds their Wine tests.

include(cmake/wine_tests.cmake)
