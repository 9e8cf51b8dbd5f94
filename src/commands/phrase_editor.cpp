// Placeholder until this command is built.
#include "../plugin/editor_context.h"

void EditorContext::editPhrases() {}
