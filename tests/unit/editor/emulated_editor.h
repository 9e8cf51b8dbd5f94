// A fresh emulated host with one open editor per test, the plugin's service
// table pointing at it, and every editor command it was asked recorded.
#pragma once

#include "editor/current_editor.h"
#include "far_host.h"
#include "platform/far1/host_info.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

class EmulatedEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        hostInfo = host.startupInfo("/plugins/Cuewright.dll");
        editor = &host.openEditor(1);
        host.trace = [this](const std::string &call) { calls.push_back(call); };
    }

    // How many recorded calls begin with prefix ("EditorControl ECTL_SETSTRING").
    int callsTo(std::string_view prefix) const
    {
        int n = 0;
        for (const std::string &call : calls) n += call.rfind(prefix, 0) == 0;
        return n;
    }

    FarHost host;
    EditorModel *editor = nullptr;
    std::vector<std::string> calls;
};
