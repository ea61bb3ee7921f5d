// One domain for every test of the runtime, as the engine creates it once per process.
#include "Platform/ScriptRuntime/Metadata/Domain.h"

#include "Platform/ScriptRuntime/ScriptHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Errors the runtime logged, from domain creation on.
std::vector<std::string> g_ScriptDomainErrors;

namespace { namespace ORVEX_FILE_ID {

class ScriptRuntimeEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ScriptHost host{};
        host.log = [](ScriptLogKind kind, const char* message) {
            if (kind == ScriptLogKind::Error) g_ScriptDomainErrors.push_back(message);
        };
        SetScriptHost(host);
        ASSERT_NE(Domain::Create("Orvex Root Domain", "v2.0.50727"), nullptr);
    }
    void TearDown() override { Domain::Shutdown(); }
};

const auto* const g_Environment = ::testing::AddGlobalTestEnvironment(new ScriptRuntimeEnvironment);

}}  // namespace ::ORVEX_FILE_ID
