// The FAR 3 service table, filled by SetStartupInfoW.
#include "far3_host.h"

namespace far3host {

far3::PluginStartupInfo info;
far3::FarStandardFunctions standardFunctions;

std::intptr_t currentEditorId()
{
    far3::EditorInfo editor{};
    editor.StructSize = sizeof editor;
    if (!editorControl(far3::ECTL_GETINFO, &editor)) return -1;
    return editor.EditorID;
}

}  // namespace far3host
