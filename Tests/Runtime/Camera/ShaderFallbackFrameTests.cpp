// A shader whose program the device cannot use draws with the error shader and is switched to it
// for good before the next camera renders: at the start of each camera's render and once per frame
// by the player loop. A camera rendered from inside another camera's render leaves the shaders the
// outer render draws with alone until that render is over.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Player/PlayerLoop.h"
#include "Tests/Runtime/Camera/CameraDrawingFixture.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kClassPostRenderAction = 217;

// Runs the test's action when its camera is told it has rendered, as a script's OnPostRender may.
class PostRenderAction : public Component {
public:
    explicit PostRenderAction(MemoryLabel label) : Component(label) {}
    int GetClassID() const override { return kClassPostRenderAction; }
};

std::function<void()>& Action() {
    static std::function<void()> action;
    return action;
}

void RunAction(void*, int, MessageData&) {
    if (Action()) Action()();
}

void RegisterPostRenderAction() {
    Object::RegisterClass(kClassPostRenderAction, kClassComponent, "PostRenderAction", sizeof(PostRenderAction),
                          &ProduceObject<PostRenderAction>, false);
}

void InitializePostRenderAction() {
    RegisterMessageHandler(kClassPostRenderAction, kMsgOnPostRender, &RunAction, kMsgOnPostRender.parameterKind);
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_REGISTER_CLASS_CALLBACKS(PostRenderAction, ORVEX_FILE_ID::kClassPostRenderAction,
                               &ORVEX_FILE_ID::RegisterPostRenderAction, &ORVEX_FILE_ID::InitializePostRenderAction,
                               nullptr, nullptr)

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// A GLSL program in the fragment slot only: no vertex variant, so the pass cannot be used.
const std::string kFragmentOnlyShader = WithES3SubPrograms(
    "Shader \"Fallback/FragmentOnly\" { SubShader { Pass { Program \"fp\" { SubProgram \"gles \" { \"!!GLES\n"
    "#ifdef VERTEX\nattribute vec4 _glesVertex;\nuniform mat4 glstate_matrix_mvp;\n"
    "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n#endif\n"
    "#ifdef FRAGMENT\nvoid main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }\n#endif\n\" } } } } }");

class ShaderFallbackFrameTest : public CameraDrawingTest {
protected:
    void SetUp() override {
        CameraDrawingTest::SetUp();
        m_Shader = MakeShader(kFragmentOnlyShader);
        ASSERT_TRUE(m_Shader->IsSupported());
        m_Material = Material::CreateMaterial(*m_Shader, 0);
        MakeRenderer(MakeQuads({{-0.5f, Vector3f(0, 0, -1)}}), m_Material, Vector3f(0, 0, 0));
    }
    void TearDown() override {
        Action() = nullptr;
        CameraDrawingTest::TearDown();
        DestroyTestObject(m_Material);
        DestroyTestObject(m_Shader);
    }
    bool OnDefaultShader() const { return m_Shader->GetRuntimeShader() == Shader::GetDefaultRuntimeShader(); }
    // The error shader's magenta where the quad is.
    static bool DrewTheErrorShader() { return PixelNear(ReadPixel(32, 32), 255, 0, 255, 255); }

    Shader* m_Shader = nullptr;
    Material* m_Material = nullptr;
};

// The player loop without the modules that this program does not set up.
class ScopedBarePlayerLoop {
public:
    ScopedBarePlayerLoop() : m_Saved(GetPlayerLoopHooks()) { GetPlayerLoopHooks() = PlayerLoopHooks{}; }
    ~ScopedBarePlayerLoop() { GetPlayerLoopHooks() = m_Saved; }
    ScopedBarePlayerLoop(const ScopedBarePlayerLoop&) = delete;
    ScopedBarePlayerLoop& operator=(const ScopedBarePlayerLoop&) = delete;

private:
    PlayerLoopHooks m_Saved;
};

TEST_F(ShaderFallbackFrameTest, ThePlayerLoopSwitchesTheShaderAfterTheFrameThatDrewIt) {
    const ScopedBarePlayerLoop bare;
    MakeCamera(false);
    ASSERT_TRUE(PlayerLoop());
    EXPECT_TRUE(DrewTheErrorShader());
    EXPECT_TRUE(OnDefaultShader());
    EXPECT_FALSE(m_Shader->IsSupported());
    // Drawn from the default shader, later frames queue nothing more and draw the same.
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(PlayerLoop());
        EXPECT_TRUE(DrewTheErrorShader());
        EXPECT_TRUE(OnDefaultShader());
    }
}

TEST_F(ShaderFallbackFrameTest, TheNextCameraSwitchesTheShaderBeforeItRenders) {
    Camera& first = MakeCamera(false);
    MakeCamera(false);
    bool onDefaultAfterFirst = true;
    AddComponent(first.GetGameObject(), kClassPostRenderAction, nullptr, nullptr);
    Action() = [&] { onDefaultAfterFirst = OnDefaultShader(); };
    RenderFrame();
    EXPECT_FALSE(onDefaultAfterFirst);
    EXPECT_TRUE(OnDefaultShader());
    EXPECT_TRUE(DrewTheErrorShader());
}

// A camera rendered from the outer camera's OnPostRender: the outer camera queued the shader as it
// drew, and the inner render leaves it on the runtime shader the outer render still holds.
TEST_F(ShaderFallbackFrameTest, ACameraRenderedInsideAnotherLeavesTheQueueToTheOuterRender) {
    Camera& outer = MakeCamera(false);
    Camera& inner = MakeCamera(false);
    inner.SetEnabled(false);
    AddComponent(outer.GetGameObject(), kClassPostRenderAction, nullptr, nullptr);
    const Quillet::RuntimeShader* own = m_Shader->GetRuntimeShader();
    const Quillet::RuntimeShader* afterInner = nullptr;
    int innerRenders = 0;
    Action() = [&] {
        if (innerRenders++ > 0) return;
        inner.StandaloneRender(0, nullptr, -1, true);
        afterInner = m_Shader->GetRuntimeShader();
    };
    RenderFrame();
    EXPECT_EQ(innerRenders, 1);
    EXPECT_EQ(afterInner, own);
    EXPECT_TRUE(DrewTheErrorShader());
    // The next camera to start a render of its own applies it.
    Action() = nullptr;
    RenderFrame();
    EXPECT_TRUE(OnDefaultShader());
}

}}  // namespace ::ORVEX_FILE_ID
