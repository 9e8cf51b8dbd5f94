// Placeholder until this command is built.
#include "../plugin/editor_context.h"

bool EditorContext::showTimingMenu() { return false; }
