// The small material animations over frames: the clock-locked scroll while shown, one shared copy
// jumped by every instance, the tint set after its frames, the marker shrinking and dimming by the
// player's distance, the glow by the view angle, the toggled float and the scroll stepped per frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/DelayedTintSetter.h"
#include "Managed/SecondaryScripts/MaterialFloatToggle.h"
#include "Managed/SecondaryScripts/ProximityShrinkMarker.h"
#include "Managed/SecondaryScripts/SharedRandomOffsetMaterial.h"
#include "Managed/SecondaryScripts/TextureScroller.h"
#include "Managed/SecondaryScripts/ViewAngleGlow.h"
#include "Managed/SecondaryScripts/VisibleUvScroller.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Renderer.h"
#include "Tests/Managed/SecondaryScripts/TintedDrawingFixture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using OrvexTest::ScriptedWorld;

// Runs small scripts that animate a renderer's material, then checks the material's values and in
// several tests also the colour it draws. Shown makes an object with a material of its own and
// notes that material in `made`, so a test can tell whether a script changed the shared material
// or a copy. Fields are set before the first world.RunFrame(), where the scripts start. Visibility
// is simulated by sending the engine's messages by hand.
class MaterialAnimations : public OrvexTest::TintedDrawingTest {
protected:
    // An object whose renderer draws with a fresh material of its own.
    GameObject& Shown(const char* name, const Vector3f& position = Vector3f(0, 0, 0)) {
        // The renderer must exist before GiveTinted puts a material on it. The newest material is
        // then made.back().
        GameObject& object = world.Make(name, position, "MeshRenderer", nullptr);
        made.push_back(&GiveTinted(object));
        return object;
    }
    static ScriptRef<OrvexEngine::Renderer> RendererOf(GameObject& object) {
        return ScriptedWorld::Managed<OrvexEngine::Renderer>(*object.QueryComponentDerived(kClassRenderer));
    }
    // Goes from the script-side reference back to the engine's material, which DrawnColour needs.
    static Material& Engine(const ScriptRef<OrvexEngine::Material>& material) {
        return *static_cast<Material*>(ScriptingObjectToObject<Object>(material.Object()));
    }
    // Engine materials in the order the objects were made, for comparison with what the scripts
    // use later.
    std::vector<Material*> made;
};

TEST_F(MaterialAnimations, TheScrollerWaitsUntilShownThenScrollsBothLayersWithTheClock) {
    GameObject& object = Shown("Scroller");
    auto scroller = world.Add<SecondaryGame::VisibleUvScroller>(object);
    scroller->scrollMaterial = RendererOf(object)->get_sharedMaterial();
    // The first frame lets the script switch itself off, so nothing scrolls until the object is
    // reported visible.
    world.RunFrame();
    EXPECT_FALSE(scroller->get_enabled());
    EXPECT_FLOAT_EQ(scroller->scrollMaterial->get_mainTextureOffset().y, 0.0f);

    ScriptedWorld::Managed<OrvexEngine::GameObject>(object)->SendMessage("OnBecameVisible"_s);
    // 700 frames take about 11.7 seconds. At a tenth of a turn per second the offset has then
    // passed 1 and wrapped, which a shorter run would not test.
    for (int i = 0; i < 700; ++i) world.RunFrame();
    // The offset comes from the clock itself, not from steps added up while visible. At 11.7
    // seconds, 1.17 wraps to 0.17, and the texture moves by its negative.
    const float o = std::fmod(OrvexEngine::Time::get_time() * 0.1f, 1.0f);
    EXPECT_GT(OrvexEngine::Time::get_time(), 10.0f);
    EXPECT_NEAR(scroller->scrollMaterial->get_mainTextureOffset().y, -o, 1e-5f);
    EXPECT_NEAR(scroller->scrollMaterial->GetTextureOffset("_DetailTex"_s).y, -o, 1e-5f);
    EXPECT_FLOAT_EQ(scroller->scrollMaterial->get_mainTextureOffset().x, 0.0f);

    ScriptedWorld::Managed<OrvexEngine::GameObject>(object)->SendMessage("OnBecameInvisible"_s);
    const float held = scroller->scrollMaterial->get_mainTextureOffset().y;
    // One long frame of 7 refreshes: a script still scrolling would have moved the offset clearly.
    world.RunFrame(7);
    EXPECT_FLOAT_EQ(scroller->scrollMaterial->get_mainTextureOffset().y, held);
}

TEST_F(MaterialAnimations, AllInstancesShareOneCopyThatEachJumpsEveryFrame) {
    // The shared copy is a static field and outlives a test. Clearing it makes the first instance
    // here create a new one, and it is cleared again at the end so that no later test meets this
    // world's material.
    SecondaryGame::SharedRandomOffsetMaterial::sharedMaterial = nullptr;
    GameObject& first = Shown("First");
    GameObject& second = Shown("Second");
    world.Add<SecondaryGame::SharedRandomOffsetMaterial>(first);
    world.Add<SecondaryGame::SharedRandomOffsetMaterial>(second);
    world.RunFrame();
    ScriptRef<OrvexEngine::Material> shared = SecondaryGame::SharedRandomOffsetMaterial::sharedMaterial;
    ASSERT_TRUE(shared);
    EXPECT_EQ(RendererOf(first)->get_sharedMaterial().Object(), shared.Object());
    EXPECT_EQ(RendererOf(second)->get_sharedMaterial().Object(), shared.Object());
    EXPECT_NE(shared.Object(), ObjectToScriptingObject(made[0]));   // a copy, not the asset
    // Each instance adds its own random 1 to 2 to the one copy, so the jumps add up. The offset is
    // not wrapped, which lets the plain difference be used.
    for (int i = 0; i < 10; ++i) {
        const float before = shared->get_mainTextureOffset().x;
        world.RunFrame();
        const float jump = shared->get_mainTextureOffset().x - before;
        EXPECT_TRUE(jump >= 2 && jump <= 4) << jump;   // two instances, 1 to 2 each
    }
    // A destroyed copy is replaced by the next instance that starts.
    OrvexEngine::Object::DestroyImmediate(shared);
    // The static field still holds a reference to the destroyed copy, so a plain null test is not
    // enough. The new instance has to notice that the object behind it is gone.
    world.Add<SecondaryGame::SharedRandomOffsetMaterial>(Shown("Third"));
    world.RunFrame();
    EXPECT_TRUE(OrvexEngine::IsLiveReference(SecondaryGame::SharedRandomOffsetMaterial::sharedMaterial));
    SecondaryGame::SharedRandomOffsetMaterial::sharedMaterial = nullptr;
}

TEST_F(MaterialAnimations, TheTintIsSetOnTheFirstFrameAndAStartOfZeroNeverSetsIt) {
    GameObject& once = Shown("Once");
    GameObject& never = Shown("Never");
    auto setter = world.Add<SecondaryGame::DelayedTintSetter>(once);
    auto idle = world.Add<SecondaryGame::DelayedTintSetter>(never);
    // With 0 frames left at the start the countdown does not reach its end, so this one stays
    // enabled and its tint stays as it was.
    idle->framesLeft = 0;
    world.RunFrame();
    const Color tint = RendererOf(once)->get_material()->GetColor("_TintColor"_s);
    EXPECT_FLOAT_EQ(tint.r, 0.29f);
    EXPECT_FLOAT_EQ(tint.g, 0.64f);
    EXPECT_FLOAT_EQ(tint.b, 0.15f);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
    // The setter switches itself off once its work is done, while the idle one is still enabled
    // after the later frame.
    EXPECT_FALSE(setter->get_enabled());
    const std::array<int, 4> pixel = DrawnColour(Engine(RendererOf(once)->get_material()));
    // The tint times 255: 0.29 gives 74, 0.64 gives 163 and 0.15 gives 38.
    EXPECT_NEAR(pixel[0], 74, 2);
    EXPECT_NEAR(pixel[1], 163, 2);
    EXPECT_NEAR(pixel[2], 38, 2);
    world.RunFrame(3);
    EXPECT_TRUE(idle->get_enabled());
    EXPECT_FLOAT_EQ(RendererOf(never)->get_material()->GetColor("_TintColor"_s).g, 0.0f);
}

TEST_F(MaterialAnimations, TheMarkerShrinksAndDimsByThePlayersHorizontalDistance) {
    ResetTagsAndLayers();
    // The player stands 7 units higher than the marker. Since only the horizontal distance counts,
    // x alone decides the results; at x = 1 the straight distance would be about 7.1.
    GameObject& player = world.Make("Player", Vector3f(1, 7, 0), nullptr);
    player.SetTag(6);   // the built-in "Player" tag
    GameObject& object = Shown("Marker");
    // The full size is whatever scale the object has when the marker starts, so it is set before
    // the first frame.
    object.GetTransformPtr()->SetLocalScale(Vector3f(2, 2, 2));
    auto marker = world.Add<SecondaryGame::ProximityShrinkMarker>(object);
    // The halved green shows that the brightness multiplies the tint and does not replace it.
    marker->tint = Color{1, 0.5f, 1, 1};
    world.RunFrame();
    // No target was given, so the marker found the player by its tag at the start.
    EXPECT_EQ(marker->target.Object(), ObjectToScriptingObject(player.GetTransformPtr()));
    EXPECT_FALSE(marker->get_enabled());
    ScriptedWorld::Managed<OrvexEngine::GameObject>(object)->SendMessage("OnBecameVisible"_s);

    // The size goes from 0.2 to 2 by 0.35 per unit and is full once that passes 1, as at 3 units
    // with 1.05. The brightness is a tenth of the distance, held between 0.2 and 0.5. Coming back
    // from 10 to 3 shows that each frame starts from the distance alone.
    struct Case { float distance; float scale; float tint; };
    // 1 unit: 0.35 of the way from 0.2 to 2, tint clamped up to 0.2; 10 units: full size, tint at most 0.5.
    for (const Case& c : {Case{1, 0.2f + 0.35f * 1.8f, 0.2f}, Case{2, 0.2f + 0.7f * 1.8f, 0.2f}, Case{10, 2, 0.5f},
                          Case{3, 2, 0.3f}}) {
        player.GetTransformPtr()->SetPosition(Vector3f(c.distance, 7, 0));
        world.RunFrame();
        EXPECT_NEAR(object.GetTransformPtr()->GetLocalScale().x, c.scale, 1e-5f) << c.distance;
        const Color tint = marker->markerMaterial->GetColor("_TintColor"_s);
        EXPECT_NEAR(tint.r, c.tint, 1e-6f) << c.distance;
        EXPECT_NEAR(tint.g, 0.5f * c.tint, 1e-6f) << c.distance;
        EXPECT_NEAR(tint.a, c.tint, 1e-6f) << c.distance;
        const std::array<int, 4> pixel = DrawnColour(Engine(marker->markerMaterial));
        EXPECT_NEAR(pixel[0], c.tint * 255, 2) << c.distance;
        EXPECT_NEAR(pixel[1], c.tint * 0.5f * 255, 2) << c.distance;
    }
}

TEST_F(MaterialAnimations, TheGlowIsBrightestLookingStraightDownAndDarkAtRightAngles) {
    GameObject& object = Shown("Glow");
    GameObject& viewer = world.Make("Viewer", Vector3f(0, 5, 0), nullptr);
    auto glow = world.Add<SecondaryGame::ViewAngleGlow>(object);
    glow->viewer = ScriptedWorld::Managed<OrvexEngine::Transform>(*viewer.GetTransformPtr());
    auto viewerTransform = glow->viewer;
    struct Case { OrvexEngine::Vector3 euler; float intensity; };
    // The intensity is 1.5 × (the downward part of the view direction - 0.25), and not below 0.
    // Straight down gives 1.5 × 0.75 = 1.125, and 60 degrees gives 0.924. Level and upward views
    // would be negative and are held at 0.
    for (const Case& c : {Case{{90, 0, 0}, 1.125f}, Case{{0, 0, 0}, 0}, Case{{-90, 0, 0}, 0}, Case{{60, 0, 0}, 1.5f * (0.8660254f - 0.25f)}}) {
        viewerTransform->set_eulerAngles(c.euler);
        world.RunFrame();
        EXPECT_NEAR(glow->intensity, c.intensity, 1e-5f) << c.euler.x;
        // Read from the shared material, which the glow changes directly; that is why made.back()
        // draws the new colour below.
        const Color tint = RendererOf(object)->get_sharedMaterial()->GetColor("_TintColor"_s);
        EXPECT_NEAR(tint.r, 0.5f * c.intensity, 1e-5f) << c.euler.x;
        // Alpha takes the intensity unclamped, so it may go above 1, as 1.125 does in the first
        // case.
        EXPECT_NEAR(tint.a, c.intensity, 1e-5f) << c.euler.x;
        EXPECT_NEAR(DrawnColour(*made.back())[0], std::min(255.0f, 0.5f * c.intensity * 255), 2) << c.euler.x;
    }
}

TEST_F(MaterialAnimations, WithoutAViewerTheGlowWatchesTheMainCamera) {
    GameObject& eye = world.Make("Eye", Vector3f(0, 5, 0), "Camera", nullptr);
    // The tag is what makes this the main camera, and it has to be set before the glow starts and
    // looks for a viewer.
    eye.SetTag(kMainCameraTag);
    auto glow = world.Add<SecondaryGame::ViewAngleGlow>(Shown("Glow"));
    world.RunFrame();
    EXPECT_EQ(glow->viewer.Object(), ObjectToScriptingObject(eye.GetTransformPtr()));
    EXPECT_FLOAT_EQ(glow->intensity, 0.0f);   // the camera looks along +z, across the up axis
}

TEST_F(MaterialAnimations, TogglingTwiceReturnsTheFloatAndTheSharedMaterialFollows) {
    GameObject& object = Shown("Toggle");
    auto toggle = world.Add<SecondaryGame::MaterialFloatToggle>(object);
    toggle->value = 0.3f;
    // A toggle swaps the value for 1 minus itself: 0.3 becomes 0.7, and the next one brings 0.3
    // back. The material is checked after a frame has run.
    ScriptedWorld::Managed<OrvexEngine::GameObject>(object)->SendMessage("toggle"_s);
    world.RunFrame();
    EXPECT_FLOAT_EQ(toggle->value, 0.7f);
    EXPECT_FLOAT_EQ(ScriptedWorld::Managed<OrvexEngine::Material>(*made.back())->GetFloat("_Blend"_s), 0.7f);
    ScriptedWorld::Managed<OrvexEngine::GameObject>(object)->SendMessage("toggle"_s);
    world.RunFrame();
    EXPECT_FLOAT_EQ(toggle->value, 0.3f);
    EXPECT_FLOAT_EQ(RendererOf(object)->get_sharedMaterial()->GetFloat("_Blend"_s), 0.3f);
}

TEST_F(MaterialAnimations, TheTextureScrollerStepsItsOwnCopyOncePerFrameWhateverTheFrameLasts) {
    GameObject& object = Shown("Scrolled");
    auto scroller = world.Add<SecondaryGame::TextureScroller>(object);
    scroller->step = OrvexEngine::Vector2(0.25f, -0.125f);
    // The frames last 7 refreshes together, but only their number counts: 3 × 0.25 = 0.75 and 3 ×
    // -0.125 = -0.375. A scroll scaled by time would give other sums.
    for (int refreshes : {1, 2, 4}) world.RunFrame(refreshes);   // three frames of three lengths
    ScriptRef<OrvexEngine::Material> own = RendererOf(object)->get_material();
    EXPECT_FLOAT_EQ(own->get_mainTextureOffset().x, 0.75f);
    EXPECT_FLOAT_EQ(own->get_mainTextureOffset().y, -0.375f);
    // The scroller works on the renderer's own copy, so other objects drawing with the shared
    // material do not scroll along.
    EXPECT_NE(own.Object(), ObjectToScriptingObject(made.back()));
    EXPECT_EQ(ScriptedWorld::Managed<OrvexEngine::Material>(*made.back())->get_mainTextureOffset().x, 0.0f)
        << "the shared material stays put";
}

}}  // namespace ::ORVEX_FILE_ID
