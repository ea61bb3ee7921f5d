// Engine memory and a shader cache folder of its own for the whole executable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Platform/GL/GLContext.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Tests/Support/TemporaryFolder.h"

namespace { namespace ORVEX_FILE_ID {

class ShellTestEnvironment : public testing::Environment {
public:
    void SetUp() override {
        ThreadInitializeMemory();
        m_ShaderCache = std::make_unique<OrvexTest::TemporaryFolder>();
        setenv("MESA_SHADER_CACHE_DIR", m_ShaderCache->Path().c_str(), 1);
    }
    void TearDown() override {
        OrvexTerminateGL();
        m_ShaderCache.reset();
        ThreadCleanupMemory();
    }

private:
    std::unique_ptr<OrvexTest::TemporaryFolder> m_ShaderCache;
};

testing::Environment* const s_Environment = testing::AddGlobalTestEnvironment(new ShellTestEnvironment);

}}  // namespace ::ORVEX_FILE_ID
