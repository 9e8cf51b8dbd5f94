// Placeholder until this command is built.
#include "../plugin/editor_context.h"

int EditorContext::processInput(const INPUT_RECORD *) { return 0; }
void EditorContext::followPlayback() {}
