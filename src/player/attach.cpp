// Placeholder until this command is built.
#include "../plugin/editor_context.h"

bool EditorContext::attachPlayer() { return false; }
Timestamp EditorContext::playerPosition() { return kNoTime; }
