// The runner's strict reading of the editors after an action that wrote lines:
// a line the plugin wrote that a strict player cannot read fails the file,
// unless the scene gave that field already (a scenario about malformed lines).
#include "scenario_runner.h"

#include <string>

namespace {

// The scene's own fault: the same field with the same value, or, for a line
// short of fields, a scene line as short or shorter (a join of a short line
// with a whole one is still short).
bool given(const GivenFields &fields, const StrictFault &fault)
{
    if (fault.field != -1) return fields.count({fault.field, fault.value}) != 0;
    for (const auto &[field, value] : fields)
        if (field == -1 && std::stoi(value) <= std::stoi(fault.value)) return true;
    return false;
}

}  // namespace

void ScenarioRunner::noteGivenLines() { addGivenFields(editor().texts(), givenFields_); }

void ScenarioRunner::checkStrictReading(int actionLine)
{
    int writes = 0;
    for (const int command : {ECTL_SETSTRING, ECTL_INSERTSTRING, ECTL_INSERTTEXT}) {
        const auto found = host_.editorCalls.find(command);
        if (found != host_.editorCalls.end()) writes += found->second;
    }
    if (writes == 0) return;
    for (const auto &[id, editor] : host_.editors()) {
        const std::vector<std::string> lines = editor.texts();
        for (const StrictFault &fault : strictFaults(lines)) {
            if (given(givenFields_, fault)) continue;
            throw ScenarioError("a strict player drops the script: editor " + std::to_string(id) +
                                    " line " + std::to_string(fault.line) + " \"" +
                                    lines[fault.line] + "\" " + fault.problem,
                                actionLine);
        }
    }
}
