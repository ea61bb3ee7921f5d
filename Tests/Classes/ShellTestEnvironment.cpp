// Engine memory, a shader cache folder of its own and the input manager of slot 1 for the
// whole executable.
#include "Classes/InputManager.h"
#include "Tests/Support/GLTestEnvironment.h"

namespace { namespace ORVEX_FILE_ID {

class InputManagerEnvironment : public testing::Environment {
public:
    void SetUp() override {
        m_Manager = std::make_unique<InputManager>(kMemManager);
        SetManagerPtrInContext(kInputManagerIndex, m_Manager.get());
    }
    void TearDown() override { m_Manager.reset(); }

private:
    std::unique_ptr<InputManager> m_Manager;
};

testing::Environment* const s_Environment = testing::AddGlobalTestEnvironment(new OrvexTest::GLTestEnvironment);
testing::Environment* const s_Input = testing::AddGlobalTestEnvironment(new InputManagerEnvironment);

}}  // namespace ::ORVEX_FILE_ID
