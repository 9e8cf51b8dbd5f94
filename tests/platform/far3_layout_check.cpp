// Compiles the FAR 3 declarations on their own, so that each build checks them: the
// Windows builds hold every record to its x86 or x64 layout, and no DLL carries this.
#include "platform/far3.h"
