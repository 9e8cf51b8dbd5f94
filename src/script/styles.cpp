// Placeholder until this command is built.
#include "../plugin/editor_context.h"

bool EditorContext::showStyleMenu() { return false; }
