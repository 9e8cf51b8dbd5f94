// The settings store on FAR 3: the plugin's own key (root 0) of its settings
// database, reached by SettingsControl. Each store is one handle, and so one
// transaction: what was set reaches the database when it is freed.
#include "far3_host.h"

#include "../../editor/settings_store.h"

namespace {

// Calls the service pointer without testing it: the members get here only with a non-null handle_,
// which the constructor sets after finding the service present.
std::intptr_t control(void *handle, far3::FAR_SETTINGS_CONTROL_COMMANDS command, void *param)
{
    return far3host::info.SettingsControl(handle, command, 0, param);
}

// The record borrows the name's characters, so the Topic must outlive it; callers therefore keep
// the key in a local until their control() call is done. Value starts zeroed, and the setters fill
// it in afterwards.
far3::FarSettingsItem itemOf(const far3host::Topic &name, far3::FARSETTINGSTYPES type)
{
    far3::FarSettingsItem item{};
    item.StructSize = sizeof item;
    item.Root = 0;
    item.Name = name.text();
    item.Type = type;
    return item;
}

}  // namespace

// The access argument is ignored: a store opened for reading is created like one for writing. When
// creation fails handle_ is not assigned, and the readers then answer nullopt and the writers
// false.
SettingsStore::SettingsStore(Access)
{
    if (!far3host::info.SettingsControl) return;
    far3::FarSettingsCreate create{};
    create.StructSize = sizeof create;
    create.Guid = far3host::kPluginGuid;
    create.Handle = INVALID_HANDLE_VALUE;
    // Null and INVALID_HANDLE_VALUE are both turned away here, because the other members test
    // handle_ for null alone.
    if (far3host::info.SettingsControl(INVALID_HANDLE_VALUE, far3::SCTL_CREATE, far3::PSL_ROAMING,
                                       &create) &&
        create.Handle && create.Handle != INVALID_HANDLE_VALUE)
        handle_ = create.Handle;
}

SettingsStore::~SettingsStore()
{
    if (handle_) control(handle_, far3::SCTL_FREE, nullptr);
}

std::optional<unsigned long long> SettingsStore::number(const char *name) const
{
    if (!handle_) return std::nullopt;
    const far3host::Topic key(name);
    far3::FarSettingsItem item = itemOf(key, far3::FST_QWORD);
    // A failed read gives nullopt, not 0, so a caller can tell a stored zero from no value.
    if (!control(handle_, far3::SCTL_GET, &item)) return std::nullopt;
    return item.Value.Number;
}

std::optional<HostString> SettingsStore::text(const char *name) const
{
    if (!handle_) return std::nullopt;
    const far3host::Topic key(name);
    far3::FarSettingsItem item = itemOf(key, far3::FST_STRING);
    if (!control(handle_, far3::SCTL_GET, &item) || !item.Value.String) return std::nullopt;
    return HostString(item.Value.String);  // the handle's own storage: copied now
}

bool SettingsStore::setNumber(const char *name, unsigned long long value)
{
    if (!handle_) return false;
    const far3host::Topic key(name);
    far3::FarSettingsItem item = itemOf(key, far3::FST_QWORD);
    item.Value.Number = value;
    return control(handle_, far3::SCTL_SET, &item) != 0;
}

bool SettingsStore::setText(const char *name, HostText value)
{
    if (!handle_) return false;
    const far3host::Topic key(name);
    // A HostText is a counted view with no terminator, while FAR reads up to one. The copy must
    // live until SCTL_SET returns, since the item only points into it.
    const HostString terminated(value);
    far3::FarSettingsItem item = itemOf(key, far3::FST_STRING);
    item.Value.String = terminated.c_str();
    return control(handle_, far3::SCTL_SET, &item) != 0;
}

bool SettingsStore::remove(const char *name)
{
    if (!handle_) return false;
    const far3host::Topic key(name);
    // Deletion takes a record of its own, with the key and the value's name but no type.
    far3::FarSettingsValue value{};
    value.StructSize = sizeof value;
    value.Root = 0;
    value.Value = key.text();
    return control(handle_, far3::SCTL_DELETE, &value) != 0;
}
