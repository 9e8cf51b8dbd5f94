// FAR 1.7x's settings store on the registry as Windows keeps it: values of
// another type, a string stored without its terminator, one too long, and a
// key that cannot be made.
#include "editor/settings_store.h"
#include "platform/far1/host_info.h"
#include "settings_stores.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

class SettingsStoreFar1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        registry = makeRegistry();  // a fresh one for each test
        hostRootKey = registry->rootKey();
    }
    void TearDown() override { hostRootKey.clear(); }

    std::string key() const { return registry->rootKey() + "\\Cuewright"; }
    // A value written as another program may have left it: any type, any bytes.
    void plant(const char *name, DWORD type, const std::string &bytes)
    {
        HKEY h = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key().c_str(), 0, nullptr, 0, KEY_WRITE,
                                  nullptr, &h, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExA(h, name, 0, type, reinterpret_cast<const BYTE *>(bytes.data()),
                       static_cast<DWORD>(bytes.size()));
        RegCloseKey(h);
    }

    std::unique_ptr<Registry> registry;
};

TEST_F(SettingsStoreFar1, ReadsOnlyWhatItsTypeAndSizeAllow)
{
    plant("Number", REG_DWORD, std::string("\x2a\0\0\0", 4));
    plant("Short", REG_DWORD, std::string("\x2a\0", 2));
    plant("Text", REG_SZ, std::string("mpvsocket\0", 10));
    plant("Unterminated", REG_SZ, "abc");  // its length says where it ends
    plant("Long", REG_SZ, std::string(5000, 'x') + '\0');
    plant("Binary", REG_BINARY, "abc");
    const SettingsStore store(SettingsStore::Access::Read);
    EXPECT_EQ(store.number("Number"), 42u);
    EXPECT_EQ(store.number("Short"), std::nullopt);
    EXPECT_EQ(store.number("Text"), std::nullopt);
    EXPECT_EQ(store.text("Text"), "mpvsocket");
    EXPECT_EQ(store.text("Unterminated"), "abc");
    EXPECT_EQ(store.text("Long"), std::nullopt);
    EXPECT_EQ(store.text("Binary"), std::nullopt);
    EXPECT_EQ(store.text("Number"), std::nullopt);
    EXPECT_EQ(store.text("Absent"), std::nullopt);
}

TEST_F(SettingsStoreFar1, WritesUnderTheRootKeyAndTakesNothingWhenRefused)
{
    {
        SettingsStore store(SettingsStore::Access::Write);
        EXPECT_TRUE(store.setNumber("Lead", 700));
        EXPECT_TRUE(store.setText("Pipe", "mpvtimer"));
        EXPECT_FALSE(store.setNumber("Huge", 1ull << 32));  // no DWORD holds it
        EXPECT_TRUE(store.remove("Absent"));                // nothing to remove is no failure
    }
    EXPECT_EQ(registry->value(key(), "Lead"), (StoredValue{true, 700, ""}));
    EXPECT_EQ(registry->value(key(), "Pipe"), (StoredValue{false, 0, "mpvtimer"}));
    registry->refuseWrites(true);
    SettingsStore refused(SettingsStore::Access::Write);
    EXPECT_FALSE(refused.setNumber("Lead", 800));
    EXPECT_FALSE(refused.setText("Pipe", "other"));
    EXPECT_EQ(refused.number("Lead"), std::nullopt);  // a store that could not be opened is empty
    EXPECT_EQ(registry->value(key(), "Lead"), (StoredValue{true, 700, ""}));
}

TEST_F(SettingsStoreFar1, IsEmptyWithoutARootKeyOrItsKey)
{
    const SettingsStore fresh(SettingsStore::Access::Read);  // first run: no key yet
    EXPECT_EQ(fresh.number("Lead"), std::nullopt);
    hostRootKey.clear();
    SettingsStore none(SettingsStore::Access::Write);
    EXPECT_FALSE(none.setNumber("Lead", 1));
}

}  // namespace
