// Engine memory and a Mesa shader cache folder of its own for the whole executable; GL is shut
// down after the last test.
#pragma once
#include <cstdlib>
#include <memory>

#include "Platform/GL/GLContext.h"
#include "Tests/Support/EngineMemoryEnvironment.h"
#include "Tests/Support/TemporaryFolder.h"

namespace OrvexTest {

class GLTestEnvironment : public EngineMemoryEnvironment {
public:
    void SetUp() override {
        EngineMemoryEnvironment::SetUp();
        m_ShaderCache = std::make_unique<TemporaryFolder>();
        setenv("MESA_SHADER_CACHE_DIR", m_ShaderCache->Path().c_str(), 1);
    }
    void TearDown() override {
        OrvexTerminateGL();
        m_ShaderCache.reset();
        EngineMemoryEnvironment::TearDown();
    }

private:
    std::unique_ptr<TemporaryFolder> m_ShaderCache;
};

}  // namespace OrvexTest
