// Placeholder until this command is built.
#include "../plugin/editor_context.h"

bool EditorContext::showPhraseMenu() { return false; }
void EditorContext::splitLineTimed() {}
void EditorContext::splitLine() {}
void EditorContext::joinNextLine() {}
void EditorContext::moveLineUp() {}
void EditorContext::moveLineDown() {}
