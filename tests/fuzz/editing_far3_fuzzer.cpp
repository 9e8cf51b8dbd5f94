// The editing fuzzer against FAR 3's build of the plugin: the same commands and
// checks, the text in UTF-16 through FAR 3's editor, the follow index kept by
// EE_CHANGE. It replays the FAR 1.7x fuzzer's corpus.
#include "editing_fuzzer.cpp"
