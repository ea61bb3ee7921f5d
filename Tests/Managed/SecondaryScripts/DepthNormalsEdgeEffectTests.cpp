// The depth-and-normals edge effect: it asks its camera for depth and normals, leaves the source
// in point filtering, sends its sensitivities, and with edges only paints the background where
// nothing jumps.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/SecondaryScripts/DepthNormalsEdgeEffect.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Managed/SecondaryScripts/EffectDrawingFixture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tools/DataBuilder/SecondaryEffectShaders.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using SecondaryGame::DepthNormalsEdgeEffect;

// Builds the effect on a camera of its own, whose depth texture mode the tests read and change
// directly.
class DepthNormalsEdges : public EffectDrawingTest {
protected:
    ScriptRef<DepthNormalsEdgeEffect> MakeEffect() {
        static Shader* edges = MakeShader(DepthNormalsEdgeShaderText());
        EXPECT_TRUE(edges->IsSupported());
        // Inactive until the shader is assigned, so that the effect does not start up without it.
        GameObject& object = scene.Make("Edge Camera", false);
        std::string error;
        camera = static_cast<Camera*>(AddComponent(object, kClassCamera, nullptr, &error));
        auto effect = ScriptRef<DepthNormalsEdgeEffect>::FromObject(
            scene.Add(object, DepthNormalsEdgeEffect::StaticClass()).GetInstance());
        effect->edgeShader = Managed<OrvexEngine::Shader>(edges);
        object.Activate();
        scene.RunFrame();   // its start-up
        return effect;
    }
    // Filled in by MakeEffect and null until then.
    Camera* camera = nullptr;
};

TEST_F(DepthNormalsEdges, EnablingAsksForDepthAndNormalsBesideTheCamerasOtherFlags) {
    ScriptRef<DepthNormalsEdgeEffect> effect = MakeEffect();
    EXPECT_TRUE(effect->get_enabled());
    // A camera that had no flags ends up with just the effect's own, bit value 2.
    EXPECT_EQ(camera->GetDepthTextureMode(), 2u);
    effect->set_enabled(false);
    // The mode is overwritten while the effect is off, which removes the bit it had set. Enabling
    // it again must add 2 to the 1 found there and give 3; a plain assignment would give 2.
    camera->SetDepthTextureMode(1);
    effect->set_enabled(true);
    EXPECT_EQ(camera->GetDepthTextureMode(), 3u);
}

TEST_F(DepthNormalsEdges, EdgesOnlyPaintsTheBackgroundAndTheSourceStaysInPointFiltering) {
    ScriptRef<DepthNormalsEdgeEffect> effect = MakeEffect();
    effect->edgeOnlyAmount = 1;
    effect->edgeBackground = OrvexEngine::Color{0, 0, 1, 1};
    effect->normalsSensitivity = 2;
    // Nothing is painted into the source. With an edge-only amount of 1 the background replaces
    // its colours, so its content does not matter to the result.
    RenderTexture& source = MakeSizedTarget(64, 64);
    RenderTexture& dest = MakeSizedTarget(64, 64);
    // OnRenderImage is called directly, inside DrawInto, which supplies the device frame and
    // clears the destination to black first. Blue pixels can therefore only come from the effect.
    DrawInto(dest, [&] { effect->OnRenderImage(Managed<OrvexEngine::RenderTexture>(&source), Managed<OrvexEngine::RenderTexture>(&dest)); });
    // The samples cover a corner, the centre and a spot near the right border, so an edge wrongly
    // found at the frame's border would show as well.
    for (const auto& [x, y] : {std::pair{1, 1}, {32, 32}, {62, 40}}) EXPECT_TRUE(PixelNear(ReadPixel(x, y), 0, 0, 255, 255)) << x << "," << y;
    EndRead();
    EXPECT_EQ(source.GetFilterMode(), 0) << "point filtering stays";
    // Only the normals sensitivity was changed, so the value 2 marks the components it fills:
    // green and alpha. Red and blue keep 1, which shows that the two settings are not mixed up.
    const OrvexEngine::Color sensitivity = effect->edgeMaterial->GetColor(ScriptString::FromUtf8("_Sensitivity"));
    EXPECT_FLOAT_EQ(sensitivity.r, 1.0f);
    EXPECT_FLOAT_EQ(sensitivity.g, 2.0f);
    EXPECT_FLOAT_EQ(sensitivity.b, 1.0f);
    EXPECT_FLOAT_EQ(sensitivity.a, 2.0f);
}

}}  // namespace ::ORVEX_FILE_ID
