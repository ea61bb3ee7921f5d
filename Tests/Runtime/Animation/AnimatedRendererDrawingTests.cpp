// Clips playing on drawn objects: a material colour curve writes the renderer's own material
// instance, which the next draw shows, and blend-shape curves drive a skinned renderer's weights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/SkinnedMeshRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Tests/Runtime/Animation/ClipTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Plays animation clips on drawn objects and checks both the values they write and the pixels that
// result. The fixture installs a time manager and marks the world as playing; Play adds an
// Animation component, starts the clip and records the start time. Tests then call UpdateAnimation
// with times from At, so the pose depends on a chosen second and not on a running clock.
// DrawCentre renders one object and reads back its middle pixel. Play must come before At, because
// At is relative to the start time that Play stores.
class AnimatedRendererTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        m_Time = static_cast<TimeManager*>(Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault));
        SetManagerPtrInContext(kTimeManagerIndex, m_Time);
        SetIsWorldPlaying(true);
    }
    void TearDown() override {
        SetIsWorldPlaying(false);
        // Objects are looked up by ID, so one that no longer exists is skipped. They go before the
        // clips because their Animation components still list those clips.
        for (int id : m_GameObjects)
            if (Object* object = Object::IDToPointer(id)) DestroyObjectHighLevel(object, true);
        for (Object* clip : m_Clips) Object::DestroySingleObject(clip);
        // The context slot is emptied before the manager is destroyed, so it never holds a
        // dangling pointer.
        SetManagerPtrInContext(kTimeManagerIndex, nullptr);
        Object::DestroySingleObject(m_Time);
        DrawingTest::TearDown();
    }
    // Plays the clip from the current time on the renderer's game object.
    Animation& Play(Renderer& renderer, AnimationClip& clip) {
        // Registers the object and clip for TearDown first, so they are cleaned up even if playing
        // fails. The first update at the start time applies the clip's opening pose before the
        // caller looks at anything.
        GameObject& gameObject = renderer.GetGameObject();
        m_GameObjects.push_back(gameObject.GetInstanceID());
        m_Clips.push_back(&clip);
        auto& animation = *static_cast<Animation*>(AddComponent(gameObject, kClassAnimation, nullptr, nullptr));
        animation.GetClips().push_back(&clip);
        EXPECT_TRUE(animation.Play(clip.GetName(), kPlayModeSameLayer));
        m_Start = m_Time->GetCurTime();
        animation.UpdateAnimation(m_Start);
        return animation;
    }
    double At(double seconds) const { return m_Start + seconds; }
    // The centre pixel of the renderer drawn alone with its first material.
    std::array<int, 4> DrawCentre(MeshRenderer& renderer) {
        // The target is made on the first draw and reused by later draws in the same test.
        RenderTexture& target = m_Target != nullptr ? *m_Target : *(m_Target = &MakeTarget());
        BeginTargetFrame(target);
        // The material is fetched anew for each draw, so an instance that has replaced the shared
        // one is the one shown. SetPass yields the channel bindings that Render needs, so it has
        // to run first.
        const ChannelBindingSet* channels = renderer.GetMaterial(0)->SetPass(0, 0);
        // Render is called directly here, so the object's transform has to be handed to the device
        // by hand.
        GetGfxDevice().SetWorldMatrixAndTransformType(renderer.GetWorldMatrix().m_Data, renderer.GetTransformType());
        renderer.Render(0, *channels);
        // The pixel is read while the target frame is still open.
        const std::array<int, 4> pixel = ReadPixel(kBackBufferSize / 2, kBackBufferSize / 2);
        EndTargetFrame();
        return pixel;
    }

    TimeManager* m_Time = nullptr;
    RenderTexture* m_Target = nullptr;
    // Clock time at which the last Play began; a second Play moves the origin for At.
    double m_Start = 0.0;
    // Instance IDs rather than pointers, so TearDown can tell whether an object still exists.
    std::vector<int> m_GameObjects;
    std::vector<Object*> m_Clips;
};

// Compares each channel within a small tolerance, since curve evaluation may round.
void ExpectColor(const ColorRGBAf& color, float r, float g, float b, float a) {
    EXPECT_NEAR(color.r, r, 1e-5f);
    EXPECT_NEAR(color.g, g, 1e-5f);
    EXPECT_NEAR(color.b, b, 1e-5f);
    EXPECT_NEAR(color.a, a, 1e-5f);
}

// Red fades out while green fades in over one second; alpha is left alone.
TEST_F(AnimatedRendererTest, AColourCurveWritesTheRenderersOwnMaterialAndTheDrawShowsIt) {
    MeshRenderer& renderer = MakeRenderer(MakeQuadMesh({{0.0f, 0.0f, 1.0f, 1.0f}}), Vector3f(0, 0, 0));
    Material& shared = *m_Material;
    const int32_t color = Quillet::FastPropertyName("_Color").index;
    AnimationClip& clip = NewClip("fade");
    // Red runs from 1 to 0 and green from 0 to 1, so at 0.25 s they are 0.75 and 0.25. Blue and
    // alpha have no curve and must keep the material's own 0 and 1.
    const AnimationCurve red = Line(0, 1, 1, 0), green = Line(0, 0, 1, 1);
    clip.SetCurve("", kClassMaterial, PPtr<MonoScript>(), "_Color.r", &red);
    clip.SetCurve("", kClassMaterial, PPtr<MonoScript>(), "_Color.g", &green);
    Animation& animation = Play(renderer, clip);

    Material* instance = renderer.GetMaterial(0);
    ASSERT_NE(instance, nullptr);
    // By the time Play returns, the renderer must already hold a material of its own; otherwise
    // the curve would recolour everything that uses the shared one.
    ASSERT_NE(instance, &shared);
    animation.UpdateAnimation(At(0.25));
    ExpectColor(instance->GetColor(color), 0.75f, 0.25f, 0.0f, 1.0f);
    // 0.75 * 255 is 191.25 and 0.25 * 255 is 63.75, which round to 191 and 64.
    EXPECT_TRUE(PixelNear(DrawCentre(renderer), 191, 64, 0, 255));

    animation.UpdateAnimation(At(0.5));
    ExpectColor(instance->GetColor(color), 0.5f, 0.5f, 0.0f, 1.0f);
    // The same instance all along; the shared material keeps its colour.
    EXPECT_EQ(renderer.GetMaterial(0).Get(), instance);
    ExpectColor(shared.GetColor(color), 1.0f, 0.0f, 0.0f, 1.0f);

    // Two seconds is past the last key at one second: the end colour must stay, neither wrapping
    // to the start nor returning to red.
    animation.UpdateAnimation(At(2.0));
    ExpectColor(instance->GetColor(color), 0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_TRUE(PixelNear(DrawCentre(renderer), 0, 255, 0, 255));
}

// A forged slot number past the int range names no slot: the renderer's one material is left as it is.
TEST_F(AnimatedRendererTest, AMaterialSlotPastTheIntRangeAnimatesNoMaterial) {
    MeshRenderer& renderer = MakeRenderer(MakeQuadMesh({{0.0f, 0.0f, 1.0f, 1.0f}}), Vector3f(0, 0, 0));
    Material& shared = *m_Material;
    const int32_t color = Quillet::FastPropertyName("_Color").index;
    AnimationClip& clip = NewClip("forged");
    const AnimationCurve green = Line(0, 0, 1, 1);
    // The number is 2 to the power 32. Cut to 32 bits it would become 0 and wrongly select the
    // first slot.
    clip.SetCurve("", kClassMaterial, PPtr<MonoScript>(), "[4294967296]._Color.g", &green);
    Animation& animation = Play(renderer, clip);
    animation.UpdateAnimation(At(0.5));
    // Pointer equality shows that not even an instance was made, which a check of the colour alone
    // would miss.
    EXPECT_EQ(renderer.GetMaterial(0).Get(), &shared);
    ExpectColor(shared.GetColor(color), 1.0f, 0.0f, 0.0f, 1.0f);
}

// Channel names only: the stored name hashes are left 0, which the legacy binding never reads.
void AddNamedChannels(Mesh& mesh, std::initializer_list<const char*> names) {
    BlendShapeData& data = mesh.GetBlendShapeData();
    for (const char* name : names) {
        MeshBlendShapeChannel channel;
        channel.name = name;
        data.channels.push_back(channel);
    }
    // Called after the channel list is complete, so the mesh takes note of all the added names at
    // once.
    mesh.OnBlendShapesChanged();
}

TEST_F(AnimatedRendererTest, BlendShapeCurvesDriveTheWeightOfTheChannelOfThatName) {
    Mesh& mesh = MakeQuadMesh({{0.0f, 0.0f, 0.5f, 1.0f}});
    // "Blink" appears twice, at indices 1 and 2, to pin down which channel a repeated name drives.
    AddNamedChannels(mesh, {"Smile", "Blink", "Blink"});
    GameObject& object = *CreateGameObject("Face", "Transform", "SkinnedMeshRenderer", nullptr);
    auto& renderer = *static_cast<SkinnedMeshRenderer*>(object.QueryComponentExactClassID(kClassSkinnedMeshRenderer));
    renderer.SetMaterial(m_Material, 0);
    renderer.SetMesh(&mesh);

    AnimationClip& clip = NewClip("blink");
    const AnimationCurve blink = Line(0, 0, 1, 100), frown = Line(0, 0, 1, 100);
    clip.SetCurve("", kClassSkinnedMeshRenderer, PPtr<MonoScript>(), "blendShape.Blink", &blink);
    // No such channel and no such field: unbound, and nothing is written or logged.
    clip.SetCurve("", kClassSkinnedMeshRenderer, PPtr<MonoScript>(), "blendShape.Frown", &frown);
    // Capture starts before Play, so messages logged while the curves are bound are caught as
    // well.
    LogCapture log;
    Animation& animation = Play(renderer, clip);
    animation.UpdateAnimation(At(0.5));
    // Halfway along a line from 0 to 100 the weight is 50. Only the first "Blink" moves; "Smile"
    // and the second "Blink" stay at 0.
    EXPECT_NEAR(renderer.GetBlendShapeWeight(1), 50.0f, 1e-4f);
    EXPECT_EQ(renderer.GetBlendShapeWeight(0), 0.0f);
    EXPECT_EQ(renderer.GetBlendShapeWeight(2), 0.0f);
    animation.UpdateAnimation(At(1.0));
    EXPECT_NEAR(renderer.GetBlendShapeWeight(1), 100.0f, 1e-4f);
    EXPECT_TRUE(log.Get().empty());
}

}}  // namespace ::ORVEX_FILE_ID
