// The one registry of the editors' data.
#include "editor_registry.h"

EditorRegistry editorRegistry;
