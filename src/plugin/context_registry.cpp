// The one registry of editor contexts.
#include "context_registry.h"

ContextRegistry contextRegistry;
