// The six entry points FAR calls. They only find the editor's context, call the
// operation and catch at the edge.
#include "exports.h"

#include "host_info.h"

#include "../../editor/current_editor.h"
#include "../../plugin/context_registry.h"
#include "../../plugin/guarded.h"

#include <cstdint>

namespace {

EditorContext &currentContext() { return contextRegistry.lookup(currentEditor.state().editorId); }

const char *const pluginMenuStrings[] = {"Cuewright"};

}  // namespace

extern "C" {

void WINAPI SetStartupInfo(const PluginStartupInfo *info)
{
    hostInfo = *info;  // the host passes a copy on its own stack
    CoInitialize(nullptr);
}

void WINAPI GetPluginInfo(PluginInfo *info)
{
    *info = PluginInfo{};
    info->StructSize = sizeof(PluginInfo);
    info->Flags = PF_EDITOR | PF_DISABLEPANELS;
    info->PluginMenuStrings = pluginMenuStrings;
    info->PluginMenuStringsNumber = 1;
}

HANDLE WINAPI OpenPlugin(int /*openFrom*/, int /*item*/)
{
    guarded(false, [] { return currentContext().showMainMenu(); });
    textChanged();  // the command may have written: the follow step reads the file again
    return INVALID_HANDLE_VALUE;
}

int WINAPI ProcessEditorEvent(int event, void *param)
{
    return guarded(0, [&] {
        if (event == EE_CLOSE) contextRegistry.erase(*static_cast<const int *>(param));
        // FAR's report that the text changed since it last drew, or a file read in.
        if (event == EE_READ ||
            (event == EE_REDRAW && reinterpret_cast<std::intptr_t>(param) == EEREDRAW_CHANGE))
            textChanged();
        return 0;
    });
}

int WINAPI ProcessEditorInput(const INPUT_RECORD *rec)
{
    return guarded(0, [&] {
        const EditorState editor = currentEditor.state();
        return contextRegistry.lookup(editor.editorId).processInput(rec, editor);
    });
}

void WINAPI ExitFAR()
{
    contextRegistry.clear();  // every player reference goes before COM does
    CoUninitialize();
}

}  // extern "C"
