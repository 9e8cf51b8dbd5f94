// The host's service table, filled by SetStartupInfo.
#include "host_info.h"

PluginStartupInfo hostInfo;
std::string hostRootKey;
