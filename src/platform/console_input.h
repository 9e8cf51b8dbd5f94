// The console's waiting keys, for a long task that Esc stops: FAR reads its
// keys from the console, so a plugin busy on FAR's thread looks there itself.
#pragma once

// True when Esc was pressed since the last look. The keys waiting are taken,
// as FAR would have taken them, so none of them reaches the editor afterwards.
bool escapePressed();
