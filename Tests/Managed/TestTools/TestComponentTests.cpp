/*
 * Checks how a test component matches raised exceptions, chooses its platforms and limits its
 * time. The methods are called directly on one component, and no frame is run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Managed/TestTools/TestComponent.h"
#include "Tests/Managed/TestTools/TestToolsSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TestToolsTests;
using TestTools::TestComponent;

class TestComponentTest : public testing::Test {
protected:
    // The object is made inactive, so only the calls in the tests act on the component.
    TestComponentTest() { m_Test = AddScript<TestComponent>(m_Scene, m_Scene.Make("Test", false)); }
    // Replaces the list on each call but leaves exceptionExpected alone, which the test has to
    // switch on itself.
    bool Expects(const char* list, const char* name) {
        m_Test->expectedExceptionNames = ScriptString::FromUtf8(list);
        return m_Test->IsExpectedException(ScriptString::FromUtf8(name));
    }
    OrvexTest::BehaviourScene m_Scene;
    ScriptRef<TestComponent> m_Test;
};

TEST_F(TestComponentTest, ExpectedErrorsMatchByTrimmedNameOrByBaseType) {
    EXPECT_FALSE(Expects("ArgumentException", "ArgumentException")) << "nothing is expected until the test says so";
    m_Test->exceptionExpected = true;
    // Both the list entries and the raised name carry spaces here, so both sides need trimming.
    EXPECT_TRUE(Expects(" First ,  ArgumentException ", " ArgumentException"));
    // ArgumentException derives from SystemException, so the expected base type covers it.
    EXPECT_TRUE(Expects("SystemException", "ArgumentException"));
    EXPECT_FALSE(Expects("ArgumentException", "SystemException")) << "a derived expected type does not cover its base";
    EXPECT_FALSE(Expects("Unknown", "Other"));
}

TEST_F(TestComponentTest, ThePlatformMaskChoosesWhereTheTestRunsAndTheTimeLimitHasAFloor) {
    EXPECT_FALSE(m_Test->IsExcludedOnCurrentPlatform());
    m_Test->platformMask = 0;
    EXPECT_TRUE(m_Test->IsExcludedOnCurrentPlatform());
    m_Test->platformMask = int32_t(TestComponent::PlatformFlags::IPhonePlayer);
    EXPECT_FALSE(m_Test->IsExcludedOnCurrentPlatform());
    // 0.001 is raised to the floor of 0.01, while the floor itself and 3 stay as they are.
    for (const auto& [given, clamped] : {std::pair{0.001f, 0.01f}, std::pair{0.01f, 0.01f}, std::pair{3.0f, 3.0f}}) {
        m_Test->timeLimitSeconds = given;
        m_Test->ClampTimeLimit();
        EXPECT_EQ(m_Test->timeLimitSeconds, clamped);
    }
    m_Test->timeLimitSeconds = std::numeric_limits<float>::quiet_NaN();
    m_Test->ClampTimeLimit();
    // NaN passes through the clamp unchanged. It never equals itself, so isnan is needed here.
    EXPECT_TRUE(std::isnan(m_Test->timeLimitSeconds));
}

}}  // namespace ::ORVEX_FILE_ID
