// The scenario's `call`: a macro calls the plugin by name, as FAR 1.75's
// callplugin(SysID, "Name") does, as FAR 3's Plugin.Call(GUID, "Name", ...)
// does, or (via=wrapper) as FAR 3's wrapper passes Plugin.Call to a 1.7x plugin.
#include "scenario_runner.h"

#include "scenario_values.h"
#include "unicode_text.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The SysID the help and the FAR 1.75 key map give to callplugin.
constexpr DWORD kMacroSysId = 0x77657543;
// Windows maps nothing below this: FAR 3 takes a smaller handle as "true".
constexpr std::intptr_t kLowestAddress = 0x10000;

struct MacroArgs {
    std::vector<Token> values;  // quoted strings and numbers, in order
    bool wrapper = false;
};

MacroArgs macroArgs(const ScenarioCommand &c)
{
    MacroArgs args;
    for (const Token &token : c.args) {
        if (token.hasKey) {
            if (token.key != "via" || token.text != "wrapper")
                throw ScenarioError("expected via=wrapper, not `" + token.key + "=" + token.text +
                                    "`");
            args.wrapper = true;
        } else {
            args.values.push_back(token);
        }
    }
    if (args.values.empty()) throw ScenarioError("call needs the command's name");
    return args;
}

double numberValue(const Token &token)
{
    char *end = nullptr;
    const double value = std::strtod(token.text.c_str(), &end);
    if (token.text.empty() || *end)
        throw ScenarioError("expected a string or a number, not `" + token.text + "`");
    return value;
}

}  // namespace

void ScenarioRunner::actionCall(const ScenarioCommand &c)
{
    const MacroArgs args = macroArgs(c);
    if (args.values.size() > 1)
        throw ScenarioError("a 1.7x plugin gets one value from a macro: the name (\"Shift 1.5\")");
    EditorModel *editor = host_.currentEditor();
    PluginInfo info{};
    plugin_.GetPluginInfo(&info);
    const Token &value = args.values.front();
    // A string reaches the plugin as a pointer to FAR's copy of it, a number as itself;
    // the wrapper always passes a string.
    std::string text = value.text;
    std::intptr_t item = reinterpret_cast<std::intptr_t>(text.c_str());
    if (!value.quoted && !args.wrapper) item = intValue(value);
    if (args.wrapper) {
        const int area = editor ? FAR3_MACROAREA_EDITOR : 1;  // FAR 3's editor or panels
        plugin_.OpenPlugin(OPEN_FROMMACRO | area, item);
        result_ = 0;  // the wrapper gives the macro false for either answer
    } else {
        // FAR 1.75 finds the plugin by the SysID the macro names, never 0 or all ones.
        if (info.SysID != kMacroSysId || info.SysID == 0 || info.SysID == 0xFFFFFFFF) {
            result_ = 0;
            return;
        }
        const int area = editor ? OPEN_EDITOR : OPEN_COMMANDLINE;
        const HANDLE handle = plugin_.OpenPlugin(OPEN_FROMMACRO | area, item);
        if (!handle)
            host_.fail(
                "OpenPlugin from a macro returned NULL: FAR 1.75 takes the plugin as faulty "
                "and unloads it");
        else if (handle != INVALID_HANDLE_VALUE)
            host_.fail("OpenPlugin from a macro returned a handle: FAR 1.75 puts it on a panel");
        result_ = 1;  // callplugin's value: the plugin was found and called
    }
    if (editor) {
        editor->textChanged = true;
        host_.draw(*editor);
    }
}

void ScenarioRunner::actionCall3(const ScenarioCommand &c)
{
    const MacroArgs args = macroArgs(c);
    if (args.wrapper)
        throw ScenarioError("via=wrapper calls a 1.7x plugin: mark the file only far1");
    // The macro engine's copies, valid during the call.
    std::vector<std::u16string> strings;
    strings.reserve(args.values.size());
    std::vector<far3::FarMacroValue> values(args.values.size());
    for (std::size_t i = 0; i < args.values.size(); ++i) {
        const Token &token = args.values[i];
        if (token.quoted) {
            const std::optional<std::u16string> utf16 = utf8ToUtf16(token.text);
            if (!utf16) throw ScenarioError("the string is not UTF-8");
            strings.push_back(*utf16);
            values[i].Type = far3::FMVT_STRING;
            values[i].Value.String =
                reinterpret_cast<const far3::FarChar *>(strings.back().c_str());
        } else {
            values[i].Type = far3::FMVT_DOUBLE;  // a Lua number
            values[i].Value.Double = numberValue(token);
        }
    }
    far3::OpenMacroInfo call{};
    call.StructSize = sizeof call;
    call.Count = values.size();
    call.Values = values.data();
    static const GUID zero{};
    far3::OpenInfo open{};
    open.StructSize = sizeof open;
    open.OpenFrom = far3::OPEN_FROMMACRO;
    open.Guid = &zero;
    open.Data = reinterpret_cast<std::intptr_t>(&call);
    const HANDLE handle = plugin_.far3.OpenW(&open);
    const auto value = reinterpret_cast<std::intptr_t>(handle);
    if (handle && handle != INVALID_HANDLE_VALUE && value >= kLowestAddress)
        host_.fail("OpenW from a macro returned a FarMacroCall, which the emulator does not read");
    result_ = handle ? 1 : 0;  // what Plugin.Call gives the macro
}
