// Small visual behaviours: rotators and spinners, the texture-cycling screen button, particles held
// back one frame, the path tween started at start-up, and the outside service's status overlay.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Classes/InputEvent.h"
#include "Managed/Game/ConstantRotator.h"
#include "Managed/Game/DeferredParticleStart.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GuiTextureCycler.h"
#include "Managed/Game/PathTweenStarter.h"
#include "Managed/Game/PlanetCameraRig.h"
#include "Managed/Game/RandomSpinner.h"
#include "Managed/Game/ServiceStatusOverlay.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GUITexture.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/OutsideServiceRecord.h"
#include "Managed/Plugins/OutsideServiceStatus.h"
#include "Managed/Tween/NamedObjectRegistry.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Managed/OrvexEngine/GUIPassTest.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Quaternion;
using OrvexEngine::Time;
using OrvexEngine::Vector3;

// Fixture for behaviours run in a scene of their own. A test builds native game objects with
// `scene.Make`, attaches scripts with `Add`, sets their fields before the first frame, then steps
// the scene and reads the results through managed handles. Assets created with `New` are passed to
// `Keep`, which lists them for TearDown to destroy.
class VisualBehaviourTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so the scene and the components that refer to these
    // assets still exist here. Assets go in the order they were kept, for instance a material
    // before its shader.
    void TearDown() override {
        for (ScriptRef<OrvexEngine::Object>& asset : assets) OrvexEngine::Object::DestroyImmediate(asset);
    }
    // The script class comes from T, so the returned reference has the same type as the behaviour
    // just attached. `scene.Add` gives the native behaviour and `GetInstance` its managed object,
    // whose fields the tests set.
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // `scene.Make` returns the native object; component and transform calls in these tests go
    // through its managed counterpart, fetched here.
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
    }
    static ScriptRef<OrvexEngine::Transform> TransformOf(GameObject& gameObject) { return Handle(gameObject)->get_transform(); }
    // A quaternion and its negation describe the same rotation, so a plain comparison by component
    // could fail on equal rotations.
    static void ExpectSameRotation(Quaternion a, Quaternion b) {
        // A negative dot product means the two lie on opposite sides, and b is then flipped. For
        // (0, 0, 0, 1) against (0, 0, 0, -1) the dot is -1, the sign becomes -1 and w compares 1
        // with 1.
        const float sign = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0 ? -1.0f : 1.0f;
        EXPECT_NEAR(a.x, sign * b.x, 1e-4f);
        EXPECT_NEAR(a.y, sign * b.y, 1e-4f);
        EXPECT_NEAR(a.z, sign * b.z, 1e-4f);
        EXPECT_NEAR(a.w, sign * b.w, 1e-4f);
    }
    // Returns the reference it was given, so a creation can be wrapped in place.
    template <class T> ScriptRef<T> Keep(ScriptRef<T> asset) {
        assets.push_back(ScriptRef<OrvexEngine::Object>(asset));
        return asset;
    }

    OrvexTest::BehaviourScene scene;
    std::vector<ScriptRef<OrvexEngine::Object>> assets;
};

TEST_F(VisualBehaviourTest, TheConstantRotatorTurnsAboutTheWorldAxesAndAZeroRateLeavesItAlone) {
    GameObject& still = scene.Make("still");
    GameObject& turning = scene.Make("turning");
    // The tilt makes the order of turns visible: from an unrotated start, a turn about the world's
    // y and one about the object's own y would give the same result.
    const Quaternion tilted = Quaternion::Euler(30, 0, 0);
    TransformOf(still)->set_rotation(tilted);
    TransformOf(turning)->set_rotation(tilted);
    // The rate is left at its initial value, which has to be zero for the final check on `still`
    // to hold.
    Add<ConstantRotator>(still);
    Add<ConstantRotator>(turning)->degreesPerSecond = Vector3(0, 90, 0);
    // The expected turn below uses the delta time of this same frame. At 0.02 seconds, 90 degrees
    // per second would give 1.8 degrees.
    scene.RunFrame();
    ExpectSameRotation(TransformOf(still)->get_rotation(), tilted);
    // About the world's y axis: the turn comes before the tilt.
    ExpectSameRotation(TransformOf(turning)->get_rotation(), Quaternion::Euler(0, 90 * Time::get_deltaTime(), 0) * tilted);
}

// `idle` covers the random start without any spin, `spinning` the steady spin about one flagged
// axis.
TEST_F(VisualBehaviourTest, TheRandomSpinnerTurnsOnlyAboutItsFlaggedLocalAxes) {
    GameObject& idle = scene.Make("idle");
    GameObject& spinning = scene.Make("spinning");
    ScriptRef<RandomSpinner> still = Add<RandomSpinner>(idle);
    // The y speed is already non-zero, but the y spin flag is not set here, so speed alone must
    // not turn the object.
    EXPECT_EQ(still->speedY, 1.0f);
    still->randomizeY = true;
    // Away from the origin, so that a random turn which swung the object around the origin instead
    // of in place would show in its position.
    TransformOf(idle)->set_position(Vector3(3, 4, 5));
    ScriptRef<RandomSpinner> spinner = Add<RandomSpinner>(spinning);
    spinner->spinX = true;
    spinner->speedX = 45.0f;
    spinner->speedZ = 90.0f;   // not flagged
    const Quaternion tilted = Quaternion::Euler(0, 0, 20);
    TransformOf(spinning)->set_rotation(tilted);
    scene.RunFrame();   // starts both and spins once
    // The starting angle is random and cannot be predicted, so it is recorded here and later
    // compared with itself.
    const Quaternion started = TransformOf(idle)->get_rotation();
    const Vector3 startedEuler = TransformOf(idle)->get_eulerAngles();
    EXPECT_NEAR(startedEuler.x, 0.0f, 1e-3f);   // the random start turns about the world's y only
    EXPECT_NEAR(startedEuler.z, 0.0f, 1e-3f);
    OrvexTest::ExpectNear(TransformOf(idle)->get_position(), Vector3(3, 4, 5));
    // The spin is multiplied on the right of the tilt, which makes it a turn about the object's
    // own x axis. The constant rotator's turn goes on the left.
    ExpectSameRotation(TransformOf(spinning)->get_rotation(), tilted * Quaternion::Euler(45 * Time::get_deltaTime(), 0, 0));
    // Three further frames must leave `idle` where its random start put it.
    scene.RunFrame(3);
    ExpectSameRotation(TransformOf(idle)->get_rotation(), started);
}

TEST_F(VisualBehaviourTest, TheTextureCyclerWrapsBothWaysAndShowsTheTextureOnItsMaterialAndItself) {
    GameObject& button = scene.Make("button");
    ScriptRef<OrvexEngine::GUITexture> screenTexture = Handle(button)->AddComponent<OrvexEngine::GUITexture>();
    ScriptRef<GuiTextureCycler> cycler = Add<GuiTextureCycler>(button);
    // The shader declares a 2D property so that the material has a texture slot, which `shown`
    // reads back by name.
    cycler->material = Keep(New<OrvexEngine::Material>(
        "Shader \"Test/Screen\" { Properties { _Screen (\"Screen\", 2D) = \"white\" {} } SubShader { Pass { } } }"_s));
    Keep(cycler->material->get_shader());   // a material made from shader text owns a shader of its own
    // A separate list of the textures, since the cycler's own array is replaced twice below while
    // the expectations still need them by number.
    std::vector<ScriptRef<OrvexEngine::Texture>> textures;
    for (int i = 0; i < 3; ++i) textures.push_back(Keep(New<OrvexEngine::Texture2D>(4, 4)));
    cycler->textures = ScriptArrayOf<ScriptRef<OrvexEngine::Texture>>::Create(3);
    for (int i = 0; i < 3; ++i) cycler->textures->Set(i, textures[i]);
    // Checks the index, the screen texture and the material together, as one step has to update
    // all three. It holds only while the cycler's array has the same order as `textures`.
    const auto shown = [&](int index) {
        EXPECT_EQ(cycler->index, index);
        EXPECT_EQ(screenTexture->get_texture(), textures[index]);
        EXPECT_EQ(cycler->material->GetTexture(ScriptString::FromUtf8(Names::kCycledTextureProperty)), textures[index]);
    };
    // From index 0 of three, stepping back wraps to 2; the two steps forward then give 0 and 1.
    cycler->Previous();
    shown(2);
    cycler->Next();
    shown(0);
    cycler->Next();
    shown(1);

    // With a single texture both directions wrap to index 0. That slot now holds `textures[2]`, so
    // `shown(0)` would not fit here.
    cycler->textures = ScriptArrayOf<ScriptRef<OrvexEngine::Texture>>::Create(1);
    cycler->textures->Set(0, textures[2]);
    cycler->index = 0;
    for (bool forward : {true, false}) {
        // Cleared before each step; otherwise the texture left by the previous one would hide a
        // step that applied nothing because the index stayed the same.
        screenTexture->set_texture(nullptr);
        forward ? cycler->Next() : cycler->Previous();
        EXPECT_EQ(cycler->index, 0);
        EXPECT_EQ(screenTexture->get_texture(), textures[2]);   // applied again all the same
    }

    // An index saved past the textures comes back into range either way.
    cycler->textures = ScriptArrayOf<ScriptRef<OrvexEngine::Texture>>::Create(3);
    for (int i = 0; i < 3; ++i) cycler->textures->Set(i, textures[i]);
    // Going forward from 7 gives the first texture, not a remainder: 8 modulo 3 would be 2.
    cycler->index = 7;
    cycler->Next();
    shown(0);
    cycler->index = 7;
    // Going back from 7 gives 6, still past the end, so the last index, 2, is taken. A remainder
    // would have given 0.
    cycler->Previous();
    shown(2);
}

// Over a 100x100 screen with the test's own input: the button covers (10, 10) to (50, 50).
class TextureCyclerInputTest : public OrvexTest::InputManagerFixture {
protected:
    // The base fixture goes first because it provides the input that `Frame` writes to.
    void SetUp() override {
        InputManagerFixture::SetUp();
        // The screen manager is global and may already exist from another test, so it is created
        // only when absent. Its size is set either way.
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        GetScreenManager().SetScreenSize(100, 100);
        GameObject& button = scene.Make("button");
        const ScriptRef<OrvexEngine::GameObject> handle = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&button));
        handle->get_transform()->set_position(Vector3(0, 0, 0));
        handle->get_transform()->set_localScale(Vector3(0, 0, 0));   // the pixel inset alone
        screenTexture = handle->AddComponent<OrvexEngine::GUITexture>();
        screenTexture->set_pixelInset(OrvexEngine::Rect(10, 10, 40, 40));
        cycler = ScriptRef<GuiTextureCycler>::FromObject(scene.Add(button, GuiTextureCycler::StaticClass()).GetInstance());
        // This shader has no texture property; the test here looks only at the index and the
        // colour.
        cycler->material = New<OrvexEngine::Material>("Shader \"Test/Plain\" { SubShader { Pass { } } }"_s);
        cycler->textures = ScriptArrayOf<ScriptRef<OrvexEngine::Texture>>::Create(3);
        for (int i = 0; i < 3; ++i) cycler->textures->Set(i, New<OrvexEngine::Texture2D>(4, 4));
    }
    // The textures are found through the cycler's array, so a test must leave its three entries in
    // place.
    void TearDown() override {
        for (int i = 0; i < 3; ++i) OrvexEngine::Object::DestroyImmediate(cycler->textures->Get(i));
        // Fetched before the material is destroyed, since the material is the only way to reach
        // it.
        const ScriptRef<OrvexEngine::Shader> shader = cycler->material->get_shader();
        OrvexEngine::Object::DestroyImmediate(cycler->material);
        OrvexEngine::Object::DestroyImmediate(shader);
        InputManagerFixture::TearDown();
    }
    // One frame with the mouse there and the buttons that go down in it.
    void Frame(float x, float y, std::initializer_list<int> buttons) {
        m_Input->mousePosition[0] = x;
        m_Input->mousePosition[1] = y;
        // Button n is key 323 + n, so {0, 2} presses keys 323 and 325.
        for (int button : buttons) m_Input->SetKeyState(323 + button, true);
        scene.RunFrame();
        // Ends this frame's presses before the keys are released, so the releases belong to the
        // next frame and a later press of the same button counts as new.
        m_Input->ClearFrameInput();
        for (int button : buttons) m_Input->SetKeyState(323 + button, false);
    }
    // Uses a much tighter tolerance than the default of `ExpectNear`, as the colours are set
    // outright and not computed from frame times.
    void ExpectColour(OrvexEngine::Color expected) {
        const OrvexEngine::Color colour = screenTexture->get_color();
        EXPECT_NEAR(colour.r, expected.r, 1e-6f);
        EXPECT_NEAR(colour.g, expected.g, 1e-6f);
        EXPECT_NEAR(colour.b, expected.b, 1e-6f);
        EXPECT_NEAR(colour.a, expected.a, 1e-6f);
    }

    OrvexTest::BehaviourScene scene;
    ScriptRef<OrvexEngine::GUITexture> screenTexture;
    ScriptRef<GuiTextureCycler> cycler;
};

TEST_F(TextureCyclerInputTest, OverTheButtonTheLeftButtonWinsOverTheMiddleOneAndAwayFromItNothingCounts) {
    const OrvexEngine::Color lit(0.65f, 0.65f, 0.65f, 0.5f);
    const OrvexEngine::Color dim(0.5f, 0.5f, 0.5f, 1.0f);
    // Hovering without a press changes the colour but not the index.
    Frame(30, 30, {});
    ExpectColour(lit);
    EXPECT_EQ(cycler->index, 0);
    // Both go down in one frame. The left button alone gives 1; the middle one alone would wrap to
    // 2, and both together would end at 0.
    Frame(30, 30, {0, 2});
    EXPECT_EQ(cycler->index, 1);
    // Each middle press steps back once: 1 to 0, then 0 to 2. The empty frame in between takes in
    // the release.
    for (int press = 0; press < 2; ++press) {
        Frame(30, 30, {2});
        Frame(30, 30, {});
    }
    EXPECT_EQ(cycler->index, 2);
    // The remaining button does nothing even over the button's area.
    Frame(30, 30, {1});
    EXPECT_EQ(cycler->index, 2);
    // (80, 80) lies outside 10 to 50, so the left press is ignored and the colour turns to the dim
    // one.
    Frame(80, 80, {0});
    ExpectColour(dim);
    EXPECT_EQ(cycler->index, 2);
}

TEST_F(VisualBehaviourTest, ParticleSystemsOfTheObjectStartOneFrameAfterIt) {
    GameObject& effect = scene.Make("effect");
    ScriptRef<OrvexEngine::ParticleSystem> particles = Handle(effect)->AddComponent<OrvexEngine::ParticleSystem>();
    // The emission and playing state are read from the native system behind the managed component.
    ParticleSystem* system = ScriptingObjectToObject<ParticleSystem>(particles.Object());
    ASSERT_NE(system, nullptr);
    // Stopped first, so that playing at the end can be put down to the starter.
    system->Stop();
    ScriptRef<DeferredParticleStart> starter = Add<DeferredParticleStart>(effect);
    scene.RunFrame();   // starts it
    ASSERT_TRUE(starter->particleSystems);
    EXPECT_EQ(starter->particleSystems->GetLength(), 1);
    // In its first frame the starter has collected the systems but emission is held off; the next
    // frame switches it on.
    EXPECT_FALSE(system->GetEmissionModule().enabled);
    scene.RunFrame();
    EXPECT_TRUE(system->GetEmissionModule().enabled);
    EXPECT_TRUE(system->GetState().playing);
}

TEST_F(VisualBehaviourTest, ThePathTweenStarterLaunchesAFifteenSecondTweenAlongTheRegisteredPath) {
    // Created inactive, so the path's name and nodes are complete before `Activate` brings the
    // registry to life.
    GameObject& route = scene.Make("route", false);
    auto path = Add<Tween::NamedObjectRegistry>(route);
    path->pathName = ScriptString::FromUtf8(Names::kPathTweenPathName);
    // Drops whatever nodes the registry starts with, leaving exactly the three added next.
    path->nodes->Clear();
    for (Vector3 node : {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 10, 0)}) path->nodes->Add(node);
    route.Activate();
    GameObject& ship = scene.Make("ship");
    // Set before the first frame, in which the starter reads it and launches the tween. The path
    // has to be active by then too.
    Add<PathTweenStarter>(ship)->tweenDelay = 2.0f;
    scene.RunFrame();
    // The test adds no TweenKit itself, so finding one on the ship shows that the starter attached
    // it.
    ScriptRef<Tween::TweenKit> tween = Handle(ship)->GetComponent<Tween::TweenKit>();
    ASSERT_TRUE(tween);
    EXPECT_EQ(tween->duration, 15.0f);
    EXPECT_EQ(tween->startDelay, 2.0f);
    EXPECT_EQ(tween->easeCurve, Tween::TweenKit::EaseType(14));
}

// The touch camera of the battle is the planet camera rig.
TEST_F(VisualBehaviourTest, TheTouchCameraFollowsWithItsFixedSmoothingAndDistance) {
    // Created without a game object and never run, so the values checked are the ones construction
    // leaves in the fields.
    ScriptRef<PlanetCameraRig> rig = New<PlanetCameraRig>();
    EXPECT_EQ(rig->smoothTime, 0.3f);
    EXPECT_EQ(rig->heightOffset, 5.0f);
}

// The outside service is not carried: every query raises, so each GUI event ends at the first one.
class ServiceStatusOverlayTest : public OrvexTest::GUIPassTest {
protected:
    void SetUp() override {
        GUIPassTest::SetUp();
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);   // the overlay reads the screen's width
    }
    OrvexTest::BehaviourScene scene;
};

TEST_F(ServiceStatusOverlayTest, EveryServiceOperationRaisesAndTheOverlayStopsAtTheFirstQuery) {
    using Plugins::OutsideServiceStatus;
    const ScriptRef<Plugins::OutsideServiceRecord> record = New<Plugins::OutsideServiceRecord>();
    // The calls are wrapped so that each runs inside its own EXPECT_THROW, and one that raises
    // does not keep the rest from being tried.
    const std::function<void()> operations[] = {
        [] { OutsideServiceStatus::IsAvailable(); }, [] { OutsideServiceStatus::CurrentRecord(); },
        [&] { OutsideServiceStatus::FirstStatus(record); }, [&] { OutsideServiceStatus::SecondStatus(record); },
        [] { OutsideServiceStatus::StartAction(); }};
    for (const std::function<void()>& operation : operations) EXPECT_THROW(operation(), ScriptException);

    ScriptRef<ServiceStatusOverlay> overlay =
        ScriptRef<ServiceStatusOverlay>::FromObject(scene.Add(scene.Make("overlay"), ServiceStatusOverlay::StaticClass()).GetInstance());
    // Looked up by name and called through the script runtime, so a raised exception is handed
    // back in `failure` instead of leaving the test body.
    const ScriptMethod* onGUI = ServiceStatusOverlay::StaticClass()->FindMethod("OnGUI");
    ASSERT_NE(onGUI, nullptr);
    for (uint32_t type : {kInputEventLayout, kInputEventRepaint}) {
        // Declared inside the loop, so a failure from the layout pass cannot satisfy the check for
        // the repaint pass.
        ScriptRef<ScriptObject> failure;
        Pass(type, 0, 0, [&] { Invoke(onGUI, overlay.Object(), nullptr, &failure); });
        EXPECT_TRUE(failure) << type;
    }
}

}}  // namespace ::ORVEX_FILE_ID
