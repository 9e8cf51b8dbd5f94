// The host's service table, filled by SetStartupInfo.
#include "host.h"

PluginStartupInfo hostInfo;
