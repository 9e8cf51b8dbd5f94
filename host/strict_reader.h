// The script read as a strict player reads it: the runner's check, after every
// action that wrote lines, that the plugin left nothing for which a player
// would drop the whole script.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

// One event field that a strict player cannot read. field is the field's
// place in its Format line (0: the first, the layer or Marked), or -1 for a
// line with fewer fields than the format names, whose value is then the
// number it has.
struct StrictFault {
    int line = 0;  // from 0
    int field = 0;
    std::string value;
    std::string problem;
};

// Every fault of the event lines ("Dialogue:" and "Comment:"): fewer fields
// than the events' Format line names (ten without one); a first field that is
// not an integer in a v4.00+ script, nor "Marked=" and an integer in a v4.00
// one (ScriptType: says which, else the Format line's first name; a script
// that says neither may use either); a start or end that is not H:MM:SS.CC.
std::vector<StrictFault> strictFaults(const std::vector<std::string> &lines);

// The fields of the event lines a scene put into an editor, as (field, value)
// pairs with (-1, count) for each line's count of fields: the runner takes a
// fault that the scene already held for the scene's own, not the plugin's.
using GivenFields = std::set<std::pair<int, std::string>>;
void addGivenFields(const std::vector<std::string> &lines, GivenFields &given);
