// Line predicates for CurrentEditor::findLine: which dialogue line is on
// screen at a time, and which comes after it.
#pragma once

#include "editor_line.h"

#include "../script/timestamp.h"

struct coversTime {
    Timestamp t;
    bool operator()(const EditorLine &line) const;  // start <= t < end
};

struct startsAfter {
    Timestamp t;
    bool operator()(const EditorLine &line) const;  // t < start (needs a valid end too)
};
