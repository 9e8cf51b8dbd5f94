# The 64-bit Windows build belongs to FAR 3 alone: FAR 1.7x is 32-bit, so no
# FAR 1.7x DLL, runner or player is made here. What FAR 3 needs is in far3.cmake.
