// The height-layered blur drawn into 64x64 frames: what lies above the reference blurs in the
// first layer and what lies below it by its depth in the second, the work textures follow the
// resolution and all go back to the pool, the stand-in reference is the camera, a reference's
// collider gives three quarters of its half height, and the support class hands back a matching
// material and refuses unsupported shaders.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/HeightLayeredBlurEffect.h"
#include "Managed/SecondaryScripts/ImageEffectSupport.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/RenderBufferManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"
#include "Tests/Managed/SecondaryScripts/ScriptedWorld.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tools/DataBuilder/SecondaryEffectShaders.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using SecondaryGame::HeightBlurResolution;
using SecondaryGame::HeightLayeredBlurEffect;
using SecondaryGame::ImageEffectSupport;

// Only a desktop sub-program: nothing this device can run.
const char* const kUnsupportedShader =
    R"(Shader "Test/DesktopOnlyHeight" { SubShader { Pass { Program "vp" { SubProgram "opengl " { "!!ARBvp1.0 END" } } } } Fallback Off })";

// Holds what the tests share: an effect with both shaders set, and a helper that draws a frame
// with a vertical edge and samples it high and low. The camera and the depth textures come from
// the base fixture.
class HeightLayeredBlur : public EffectDrawingTest {
protected:
    ScriptRef<HeightLayeredBlurEffect> MakeEffect() {
        // Both shaders are made once per process and reused by later tests.
        static Shader* blur = MakeShader(HeightBlurShaderText());
        static Shader* composite = MakeShader(HeightBlurCompositeShaderText());
        EXPECT_TRUE(blur->IsSupported() && composite->IsSupported());
        auto effect = MakeCameraEffect<HeightLayeredBlurEffect>("Height Blur Camera", [&](HeightLayeredBlurEffect& e) {
            e.blurShader = Managed<OrvexEngine::Shader>(blur);
            e.compositeShader = Managed<OrvexEngine::Shader>(composite);
        });
        effect->blurSpread = 32;   // four texels of the full-size work textures
        return effect;
    }
    // Red of a pixel just right of the edge, in a row near the top and one near the bottom.
    std::tuple<int, int> TopAndBottom(const ScriptRef<HeightLayeredBlurEffect>& effect) {
        RenderTexture& dest = MakeSizedTarget(64, 64);
        RunEffect(effect, EdgeFrame(64, 64), dest);
        const int top = ReadPixel(36, 60)[0];
        const int bottom = ReadPixel(36, 4)[0];
        EndRead();
        return {top, bottom};
    }
};

TEST_F(HeightLayeredBlur, AboveTheReferenceBlursAndBelowItByDepth) {
    ScriptRef<HeightLayeredBlurEffect> effect = MakeEffect();
    ASSERT_TRUE(effect->get_enabled());
    // The same depth everywhere, so the top and bottom samples differ by height alone. The camera
    // looks level, which puts row 60 above its height and row 4 below.
    FlatDepthTexture(0.1f);
    const auto [nearTop, nearBottom] = TopAndBottom(effect);
    EXPECT_GT(nearTop, 20) << "above the camera's height";
    EXPECT_LT(nearBottom, 12) << "below it and near";
    FlatDepthTexture(1);
    // Nothing but the depth has changed. The lower sample must rise from under 12 to over 20,
    // while the upper one passes 20 at both depths.
    const auto [farTop, farBottom] = TopAndBottom(effect);
    EXPECT_GT(farTop, 20);
    EXPECT_GT(farBottom, 20) << "below it and far";
    EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
}

TEST_F(HeightLayeredBlur, TheAlternateCompositeMixesTheShorterFirstBlurInstead) {
    ScriptRef<HeightLayeredBlurEffect> effect = MakeEffect();
    FlatDepthTexture(0.1f);
    // The last number is a lower bound for the usual composite and an upper bound for the
    // alternate one. Usually red must exceed 15 at column 36. With the alternate, red still
    // exceeds 30 at column 34 but must be 0 at column 36, two pixels farther on.
    const struct { bool alternate; int nearEdge, farther; } cases[] = {{false, 40, 15}, {true, 30, 0}};
    for (const auto& c : cases) {
        effect->alternateComposite = c.alternate;
        RenderTexture& dest = MakeSizedTarget(64, 64);
        RunEffect(effect, EdgeFrame(64, 64), dest);
        EXPECT_GT(ReadPixel(34, 60)[0], c.nearEdge) << c.alternate;
        if (c.alternate) EXPECT_LE(ReadPixel(36, 60)[0], c.farther) << "only the first, shorter blur";
        else EXPECT_GT(ReadPixel(36, 60)[0], c.farther);
        EndRead();
    }
}

TEST_F(HeightLayeredBlur, TheCameraStandsInForAMissingReference) {
    ScriptRef<HeightLayeredBlurEffect> effect = MakeEffect();
    // The height and the divisor are chosen so that each shows in its own component: red is 0.25
    // under the camera's height, 2 - 0.25 = 1.75, and green is the camera's scale of 1 divided by
    // 4.
    camera->GetGameObject().GetTransformPtr()->SetPosition(Vector3f(0, 2, 0));
    effect->heightScaleDivisor = 4;
    FlatDepthTexture(1);
    TopAndBottom(effect);
    const OrvexEngine::Color reference = effect->compositeMaterial->GetColor(ScriptString::FromUtf8("_HeightReference"));
    EXPECT_FLOAT_EQ(reference.r, 1.75f);
    EXPECT_FLOAT_EQ(reference.g, 0.25f);
    EXPECT_FLOAT_EQ(reference.b, 1.0f);
    // The half height used when there is no reference to measure. The next test expects the same
    // 0.55 for a reference without a collider.
    EXPECT_FLOAT_EQ(reference.a, 0.55f);
    EXPECT_FLOAT_EQ(effect->nearClip, 0.3f);
    EXPECT_FLOAT_EQ(effect->farClip, 100.0f);
    EXPECT_FLOAT_EQ(effect->cameraAspect, 1.0f);
}

TEST_F(HeightLayeredBlur, AReferenceGivesItsHeightAndScaleAndItsColliderThreeQuartersOfItsHalfHeight) {
    OrvexTest::PhysicsSlot physics;   // outlives the collider, which goes at the end
    ScriptRef<HeightLayeredBlurEffect> effect = MakeEffect();
    GameObject& plain = scene.Make("Reference");
    GameObject& body = scene.Make("Body");
    std::string error;
    auto* box = static_cast<BoxCollider*>(AddComponentByName(body, "BoxCollider", &error));
    ASSERT_NE(box, nullptr) << error;
    // The size is in local units and the object is scaled by 2 in height: 4 * 2 = 8 high, half of
    // that is 4, and three quarters of 4 is the 3.0 expected below.
    box->SetSize(Vector3f(1, 4, 1));   // 8 high once scaled: half height 4
    // Without a collider, the stand-in's half height instead of a failure.
    const struct { GameObject* object; float halfHeight; } cases[] = {{&plain, 0.55f}, {&body, 3.0f}};
    // Both objects get the same position and scale, so red and green must agree, 3 - 0.25 = 2.75
    // and the height scale 2, and only the half height may differ. The reference is replaced on
    // the same effect, so the second round also shows that it is read anew.
    for (const auto& c : cases) {
        c.object->GetTransformPtr()->SetPosition(Vector3f(0, 3, 0));
        c.object->GetTransformPtr()->SetLocalScale(Vector3f(1, 2, 1));
        effect->reference = Managed<OrvexEngine::Component>(c.object->GetTransformPtr());
        FlatDepthTexture(1);
        TopAndBottom(effect);
        const OrvexEngine::Color reference = effect->compositeMaterial->GetColor(ScriptString::FromUtf8("_HeightReference"));
        EXPECT_FLOAT_EQ(reference.r, 2.75f) << c.object->GetName();
        EXPECT_FLOAT_EQ(reference.g, 2.0f) << c.object->GetName();
        EXPECT_NEAR(reference.a, c.halfHeight, 1e-4f) << c.object->GetName();
        EXPECT_EQ(GetRenderBufferManager().GetHandedOutCount(), 0u);
    }
    // The scene belongs to the fixture and outlives the local physics slot, so the body and its
    // collider have to be destroyed before the test returns.
    DestroyObjectHighLevel(&body);
}

TEST_F(HeightLayeredBlur, WorkTexturesFollowTheResolution) {
    ScriptRef<HeightLayeredBlurEffect> effect = MakeEffect();
    using Size = std::tuple<int, int>;
    // For a 301 x 200 frame, 2 works at full size, 3 at half (150 x 100) and 4 at a third (100 x
    // 66), with remainders dropped. The small texture is half the work size, such as 66 / 2 = 33.
    // Values outside the named steps still give a size: 0 acts like 2, and 9 like 4.
    const struct { int32_t resolution; Size work, small; } cases[] = {
        {2, {301, 200}, {150, 100}}, {0, {301, 200}, {150, 100}}, {3, {150, 100}, {75, 50}}, {4, {100, 66}, {50, 33}}, {9, {100, 66}, {50, 33}}};
    for (const auto& c : cases) {
        effect->resolution = static_cast<HeightBlurResolution>(c.resolution);
        RenderTexture& source = MakeSizedTarget(301, 200);
        RunEffect(effect, source, MakeSizedTarget(301, 200));
        EndRead();
        // Four textures are expected in the pool after a frame: one at the frame's size whatever
        // the resolution, two at the work size and one at half of that.
        ExpectPooled({{301, 200}, c.work, c.work, c.small});
    }
}

TEST_F(HeightLayeredBlur, DisablingDestroysTheMaterialsAndTheNextFrameAfterEnablingMakesThemAgain) {
    ScriptRef<HeightLayeredBlurEffect> effect = MakeEffect();
    // Kept apart from the effect's field, which disabling clears, so the destruction of the
    // material itself can be checked.
    ScriptRef<OrvexEngine::Material> blur = effect->blurMaterial;
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(blur));
    effect->set_enabled(false);
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(blur));
    EXPECT_EQ(effect->blurMaterial, nullptr);
    EXPECT_EQ(effect->compositeMaterial, nullptr);
    effect->set_enabled(true);
    FlatDepthTexture(0.1f);
    // The materials are checked after this frame has been drawn, because drawing is what has to
    // bring them back. The blur has to be as strong as before the effect was disabled.
    EXPECT_GT(std::get<0>(TopAndBottom(effect)), 20) << "enabled again, the next frame makes them and blurs";
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(effect->blurMaterial));
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(effect->compositeMaterial));
}

TEST_F(HeightLayeredBlur, MissingOrUnsupportedShadersSwitchTheEffectOff) {
    static Shader* unsupported = MakeShader(kUnsupportedShader);
    // The rest of the test means nothing if the device can run this shader, so it stops here in
    // that case.
    ASSERT_FALSE(unsupported->IsSupported());
    auto effect = MakeCameraEffect<HeightLayeredBlurEffect>("Unsupported Blur Camera", [&](HeightLayeredBlurEffect& e) {
        e.blurShader = Managed<OrvexEngine::Shader>(unsupported);
        e.compositeShader = Managed<OrvexEngine::Shader>(unsupported);
    });
    EXPECT_FALSE(effect->get_enabled());
    EXPECT_EQ(effect->blurMaterial, nullptr) << "an unsupported shader gets no material";
    // No shader and no earlier material must give null without failing.
    EXPECT_EQ(ImageEffectSupport::materialFor(nullptr, nullptr), nullptr);

    static Shader* blur = MakeShader(HeightBlurShaderText());
    // With no earlier material a new one is made. Passing that one back with the same shader must
    // return the same object, so repeated calls do not pile up materials.
    ScriptRef<OrvexEngine::Material> made = ImageEffectSupport::materialFor(Managed<OrvexEngine::Shader>(blur), nullptr);
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(made));
    EXPECT_EQ(ImageEffectSupport::materialFor(Managed<OrvexEngine::Shader>(blur), made), made) << "a matching material is kept";
    // No effect holds this material, so the test has to destroy it itself.
    OrvexEngine::Object::DestroyImmediate(made);
}

}}  // namespace ::ORVEX_FILE_ID
