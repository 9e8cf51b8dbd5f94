// The runner's side of the settings that outlast FAR: Plugins configuration,
// FAR's restart, and the two stores as a scenario plants and reads them
// (FAR 1.7x's registry key of the plugin, FAR 3's database of the plugin).
#include "scenario_runner.h"

#include "scenario_values.h"

namespace {

bool filled(const far3::FarChar *text) { return text && text[0]; }

}  // namespace

// sceneStore plants values under this key and expectStore reads them back from it, so both must
// build the name here. The root comes from the registry object, which keeps each run's values
// below that run's own root.
std::string ScenarioRunner::far1SettingsKey() const { return registry_->rootKey() + "\\Cuewright"; }

// The count is optional: a build that cannot count keys gives nothing, and the check then passes
// silently. A leak is recorded through host_.fail, and sceneRestart turns the first recorded
// failure into an error.
void ScenarioRunner::checkOpenKeys()
{
    const std::optional<int> open = registry_->openKeys();
    if (open && *open > 0)
        host_.fail(std::to_string(*open) + " registry key(s) opened and never closed");
}

// An argument is let through the count check only so that `configure f11` gets a message saying
// why it cannot work here; every argument ends in an error.
void ScenarioRunner::actionConfigure(const ScenarioCommand &c)
{
    wantArgs(c, 0, 1);
    if (!c.args.empty())
        throw ScenarioError(word(c.args[0]) == "f11"
                                ? "FAR 1.7x's F11 menu has no key that configures a plugin "
                                  "(`configure f11` is FAR 3's Shift+F9)"
                                : "`configure` takes only f11");
    PluginInfo info{};
    plugin_.GetPluginInfo(&info);
    if (info.PluginConfigStringsNumber < 1 || !info.PluginConfigStrings ||
        !info.PluginConfigStrings[0] || !info.PluginConfigStrings[0][0])
        throw ScenarioError("the plugin has no line in Plugins configuration");
    if (!plugin_.Configure)
        throw ScenarioError("the plugin does not export Configure: its line does nothing");
    result_ = plugin_.Configure(0);
    // Either way FAR asks again and writes its plugin cache from the answer.
    PluginInfo after{};
    // The answer goes into a fresh, zeroed structure, so a plugin that stops filling in its
    // configuration line during Configure is caught instead of passing on the earlier pointers.
    plugin_.GetPluginInfo(&after);
    if (after.PluginConfigStringsNumber < 1 || !after.PluginConfigStrings ||
        !after.PluginConfigStrings[0] || !after.PluginConfigStrings[0][0])
        throw ScenarioError("after Configure the plugin has no line in Plugins configuration");
}

void ScenarioRunner::actionConfigure3(const ScenarioCommand &c)
{
    wantArgs(c, 0, 1);
    const bool f11 = !c.args.empty();
    if (f11 && word(c.args[0]) != "f11") throw ScenarioError("`configure` takes only f11");
    if (f11) editor();  // Shift+F9 on the plugin's line of the editor's F11 menu
    far3::PluginInfo info{};
    info.StructSize = sizeof info;
    plugin_.far3.GetPluginInfoW(&info);
    // Both menus have the same item type, so one set of checks serves either. The first GUID of
    // the chosen menu is what ConfigureW receives.
    const far3::PluginMenuItem &line = f11 ? info.PluginMenu : info.PluginConfig;
    if (line.Count < 1 || !line.Guids || !line.Strings || !filled(line.Strings[0]))
        throw ScenarioError(f11 ? "the plugin has no line in the editor's plugin menu"
                                : "the plugin has no line in Plugins configuration");
    if (!plugin_.far3.ConfigureW)
        throw ScenarioError("the plugin does not export ConfigureW: its line does nothing");
    far3::ConfigureInfo configure{};
    configure.StructSize = sizeof configure;
    configure.Guid = &line.Guids[0];
    result_ = plugin_.far3.ConfigureW(&configure);
    // FAR asks again when ConfigureW says something changed, to rewrite its cache.
    if (*result_) {
        far3::PluginInfo after{};
        after.StructSize = sizeof after;
        plugin_.far3.GetPluginInfoW(&after);
    }
}

// The order matters: editors close while the plugin still runs, the plugin exits, leftovers are
// counted, and only then is it reloaded. Neither settings store is touched, so planted and saved
// values carry over.
void ScenarioRunner::sceneRestart(const ScenarioCommand &c)
{
    wantArgs(c, 0, 0);
    host_.clearRecords();
    // FAR closes its editors, telling the plugin of each, then exits.
    std::vector<int> open;
    // The ids are copied first because closing an editor changes the collection being walked.
    for (const auto &entry : host_.editors()) open.push_back(entry.first);
    for (const int id : open) {
        // A plugin that has not started, or has already exited, must get no close event, so its
        // editors are just dropped from the host.
        if (started_ && !exited_) {
            ScenarioCommand closing;
            closing.line = c.line;
            closing.name = "close";
            // The id travels as an unquoted argument, so editor 3 closes as if the scenario said
            // `close 3`, whether or not it is the current one.
            closing.args.push_back(Token{"", std::to_string(id), false, false});
            far3() ? actionClose3(closing) : actionClose(closing);
        } else {
            host_.closeEditor(id);
        }
    }
    if (started_ && !exited_) far3() ? exit3() : plugin_.ExitFAR();
    if (far3()) checkFar3Leftovers();
    checkOpenKeys();
    // Thrown before the reload, so a leak is reported against the run that caused it.
    if (!host_.failures.empty()) throw ScenarioError(host_.failures.front(), host_.failureLine);
    // The next action starts the plugin as it was just loaded.
    if (plugin_.reload) {
        const std::string refused = plugin_.reload(plugin_);
        if (!refused.empty()) throw ScenarioError(refused);
    }
    started_ = exited_ = false;
}

namespace {

// Quotes decide the type: 700 becomes a number, while "700" stays a text.
StoredValue storedValue(const Token &token)
{
    StoredValue value;
    if (token.quoted) {
        value.text = stringValue(token);
        return value;
    }
    const long long n = intValue(token);
    // Without the lower bound, -1 would turn into a huge unsigned number in the cast below.
    if (n < 0 || n > 0xFFFFFFFFll) throw ScenarioError("a stored number is from 0 to 4294967295");
    value.isNumber = true;
    value.number = static_cast<std::uint64_t>(n);
    return value;
}

}  // namespace

void ScenarioRunner::sceneStore(const ScenarioCommand &c)
{
    wantArgs(c, 2, 3);
    const std::string what = word(c.args[0]);
    if (what == "refuse") {
        wantArgs(c, 2, 2);
        const bool refuse = onOffValue(c.args[1]);
        // Both stores get the switch whichever FAR is emulated, and it stays set until another
        // `store refuse` changes it.
        registry_->refuseWrites(refuse);
        host_.refuseSettings = refuse;
        return;
    }
    if (what != "set") throw ScenarioError("`store` takes set NAME VALUE or refuse on|off");
    wantArgs(c, 3, 3);
    const std::string name = c.args[1].text;
    const StoredValue value = storedValue(c.args[2]);
    if (far3())
        host_.far3Settings[name] = value;
    else
        registry_->setValue(far1SettingsKey(), name, value);
}

void ScenarioRunner::expectStore(const ScenarioCommand &c)
{
    wantArgs(c, 2, 2);
    const std::string name = c.args[0].text;
    std::optional<StoredValue> seen;
    if (far3()) {
        const auto it = host_.far3Settings.find(name);
        if (it != host_.far3Settings.end()) seen = it->second;
    } else {
        seen = registry_->value(far1SettingsKey(), name);
    }
    // Only a bare none means absent; a quoted "none" is compared as a stored text.
    const bool none = !c.args[1].quoted && c.args[1].text == "none";
    const std::string shown = seen ? seen->describe() : "none";
    if (none) {
        if (seen) expected(name + " not stored", shown);
        return;
    }
    const StoredValue wanted = storedValue(c.args[1]);
    // Equality covers the type as well, so a stored text "700" does not satisfy an expected 700,
    // and the quotes in the message show the difference.
    if (!seen || !(*seen == wanted)) expected(name + " = " + wanted.describe(), shown);
}
