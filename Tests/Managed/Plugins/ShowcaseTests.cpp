// The effect showcases and the small effect behaviours: the sweep's places, the selection's wrap
// and backdrop, the scaled showcase's heights, drift, random start angles, the light fade, the
// empty holder going, and the showcase's pool handing out its copies in rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Light.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/AutoDestroyWhenEmpty.h"
#include "Managed/Plugins/EffectShowcase.h"
#include "Managed/Plugins/EffectShowcaseScaled.h"
#include "Managed/Plugins/LightFade.h"
#include "Managed/Plugins/OrbitSpin.h"
#include "Managed/Plugins/ParticleAutoDestruct.h"
#include "Managed/Plugins/RandomDrift.h"
#include "Managed/Plugins/RandomStartRotation.h"
#include "Managed/Plugins/ShowcasePrefabPool.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Plugins/GestureWorld.h"
#include "Tests/Managed/OrvexEngine/PanelGUI.h"
#include "Tests/Managed/Plugins/ServiceTestScripts.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using Prefab = ScriptRef<OrvexEngine::GameObject>;

// Goes from the native object to its script-side one: the scene helpers deal in native GameObject,
// while the effect arrays and Object::Destroy take script references.
Prefab Handle(GameObject& gameObject) { return Prefab::FromObject(ObjectToScriptingObject(&gameObject)); }

// The cast is unchecked, so T must be the class the behaviour was added with.
template <class T> T& Script(MonoBehaviour& behaviour) { return *static_cast<T*>(behaviour.GetInstance()); }

class Showcase : public testing::Test {
protected:
    // The game runs: objects go by Destroy at the end of the frame.
    Showcase() : scene(m_Scene.emplace()) { SetIsWorldPlaying(true); }
    // Members are destroyed only after this body ends, so without the explicit reset the scene
    // would still be alive when Sweep runs.
    ~Showcase() override {
        SetIsWorldPlaying(false);
        m_Scene.reset();
        made.Sweep();
    }

    // An inactive effect prefab with an active child.
    Prefab Effect(const char* name, float height) {
        // The effect itself is inactive so that the checks on a copy's activeSelf prove that
        // spawning switches it on.
        GameObject& effect = scene.Make(name, false);
        scene.MakeChild("Sparks", effect);
        Prefab handle = Handle(effect);
        // Only the height is meant to carry over to a copy. With x and z at 3, a copy that kept
        // the prefab's whole position would miss the expected places.
        handle->get_transform()->set_position(Vector3(3, height, 3));
        return handle;
    }
    // Builds a holder whose script is added disabled, so the tests call its methods themselves.
    // The MeshRenderer is there for the tests that read the showcase's renderer: its material as
    // backdrop and its enabled flag. T needs an effects array of the base class's type.
    template <class T> T& Showcased(std::initializer_list<Prefab> effects) {
        GameObject& holder = *CreateGameObject("Showcase", "Transform", "MeshRenderer", nullptr);
        T& showcase = Script<T>(scene.AddDisabled(holder, T::StaticClass()));
        showcase.effects = Plugins::EffectShowcaseBase::Prefabs::Create(int32_t(effects.size()));
        int32_t i = 0;
        for (const Prefab& effect : effects) showcase.effects->Set(i++, effect);
        return showcase;
    }
    void RunSeconds(float seconds) {
        // Turns seconds into frames at 60 a second. The added half rounds to the nearest count, so
        // a float product just under a whole number loses no frame: 1.6 gives 96 frames, 0.25
        // gives 15.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) scene.RunFrame();
    }

private:
    TestScripts::MadeObjectsSweep made;
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    // Bound to the result of m_Scene.emplace(), so it must stay declared after m_Scene: members
    // are initialised in declaration order, and emplace needs a constructed optional.
    OrvexTest::BehaviourScene& scene;
};

// The copies of the named prefab that appeared since the last call, in no set order.
class CloneWatch {
public:
    // Matching on the suffix keeps the prefab itself, which bears the plain name, out of the
    // count.
    explicit CloneWatch(const char* name) : m_Name(std::string(name) + "(Clone)") {}
    // Looks through the scene's transforms and remembers the instance ids it has returned, so a
    // call uses up what it reports: a second call straight after gives an empty list. A test
    // therefore has to call it once per step and keep the result.
    std::vector<ScriptRef<OrvexEngine::Transform>> Fresh() {
        std::vector<ScriptRef<OrvexEngine::Transform>> fresh;
        ScriptRef<ScriptArray> all = OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<OrvexEngine::Transform>());
        for (int32_t i = 0; i < all->GetLength(); ++i) {
            // The script array stores object pointers side by side, so element i lies i pointer
            // sizes into the data. The index is widened first to keep the product out of 32-bit
            // arithmetic.
            auto transform = ScriptRef<OrvexEngine::Transform>::FromObject(*reinterpret_cast<ScriptObject**>(all->Data() + uint64_t(i) * sizeof(void*)));
            // The name is tested first, so ids of other objects never enter m_Seen. The insert
            // reports false for an id already there, which skips copies from earlier calls.
            if (ToUtf8(transform->get_name()) != m_Name || !m_Seen.insert(transform->GetInstanceID()).second) continue;
            fresh.push_back(transform);
        }
        return fresh;
    }

private:
    std::string m_Name;
    std::set<int32_t> m_Seen;
};

TEST_F(Showcase, TheSweepPlacesEffectsFromMinusFiveDownAndWrapsToFiveAtTheirOwnHeight) {
    auto& showcase = Showcased<Plugins::EffectShowcase>({Effect("Fire", 0.5f)});
    showcase.get_transform()->set_position(Vector3(10, 1, 2));
    // The coroutine is stepped by hand instead of being started, so no time has to pass: one
    // MoveNext spawns one copy and yields the wait before the next.
    Enumerator spawning = showcase.AutoSpawn();
    CloneWatch clones("Fire");
    // Offsets on x from the showcase. The first is -5, where another step down would leave the
    // range, so the next is 5. The row then falls by one to -5 and wraps again, which covers the
    // wrap twice.
    const float expected[] = {-5, 5, 4, 3, 2, 1, 0, -1, -2, -3, -4, -5, 5};
    for (float x : expected) {
        EXPECT_EQ(OrvexTest::RaisedMessage([&] { spawning->MoveNext(); }), "");
        EXPECT_TRUE(as_cast<OrvexEngine::WaitForSeconds>(spawning->get_Current()));
        const auto fresh = clones.Fresh();
        // An assert, because the lines below index the first element.
        ASSERT_EQ(fresh.size(), 1u);
        // The first place is 10 - 5 = 5 on x and 1 + 0.5 = 1.5 on y, while z is the showcase's own
        // 2.
        EXPECT_EQ(fresh[0]->get_position(), Vector3(10 + x, 1 + 0.5f, 2)) << x;
        EXPECT_TRUE(fresh[0]->get_gameObject()->get_activeSelf());
        EXPECT_TRUE(fresh[0]->GetChild(0)->get_gameObject()->get_activeSelf());
    }
    // Off the sweep, places fall inside the range on x and z.
    showcase.sweep = false;
    // The places are random here, so just the bounds are checked, which hold for any draw. The
    // height still follows the same sum, 1.5. The switch takes effect in the coroutine already
    // under way, since the field is read at each step.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(spawning->MoveNext());
        const Vector3 place = clones.Fresh().at(0)->get_position();
        EXPECT_LE(std::abs(place.x - 10), 5.0f);
        EXPECT_LE(std::abs(place.z - 2), 5.0f);
        EXPECT_EQ(place.y, 1.5f);
    }
    // An interval that is no number ends the coroutine with a format error.
    showcase.interval = "soon"_s;
    // The interval is also read anew by the running coroutine, so the bad text raises on the very
    // next step.
    EXPECT_NE(OrvexTest::RaisedMessage([&] { spawning->MoveNext(); }), "");
}

TEST_F(Showcase, SelectionWrapsBothWaysAndMarkedNamesTakeTheSecondBackdrop) {
    // GlowOrb and NightSmoke, at indices 1 and 2, are the marked names; Fire and Rain, at 0 and 3,
    // are plain. Both kinds thus lie on either side of a wrap or a change of backdrop.
    auto& showcase = Showcased<Plugins::EffectShowcase>({Effect("Fire", 0), Effect("GlowOrb", 0), Effect("NightSmoke", 0), Effect("Rain", 0)});
    showcase.backdropA = New<OrvexEngine::Material>("Shader \"Light\" { SubShader { Pass { } } }"_s);
    showcase.backdropB = New<OrvexEngine::Material>("Shader \"Dark\" { SubShader { Pass { } } }"_s);
    struct Step {
        bool next;
        int32_t index;
        bool dark;
    };
    // Four steps back from index 0 begin with the wrap to 3 and end at 0 again; four steps forward
    // end with the wrap from 3 to 0. The flag dark is true exactly at indices 1 and 2.
    const Step steps[] = {{false, 3, false}, {false, 2, true}, {false, 1, true}, {false, 0, false},
                          {true, 1, true},   {true, 2, true},  {true, 3, false}, {true, 0, false}};
    for (const Step& step : steps) {
        if (step.next) showcase.Next();
        else showcase.Previous();
        EXPECT_EQ(showcase.index, step.index);
        // Compares object identity, so an equal-looking copy of the backdrop would fail.
        EXPECT_EQ(showcase.get_renderer()->get_sharedMaterial().Object(), (step.dark ? showcase.backdropB : showcase.backdropA).Object());
    }
    // There are four effects, so 7 lies past the end: Spawn must raise instead of wrapping the
    // index.
    showcase.index = 7;
    EXPECT_NE(OrvexTest::RaisedMessage([&] { showcase.Spawn(); }), "");
    for (const ScriptRef<OrvexEngine::Material>& backdrop : {showcase.backdropA, showcase.backdropB}) {
        // The shader has to be fetched while its material still exists. Both were made by this
        // test from shader text, so both are destroyed here.
        ScriptRef<OrvexEngine::Shader> shader = backdrop->get_shader();
        OrvexEngine::Object::DestroyImmediate(backdrop);
        OrvexEngine::Object::DestroyImmediate(shader);
    }
}

TEST_F(Showcase, ThePanelsButtonsStepToggleAndSpawn) {
    auto& showcase = Showcased<Plugins::EffectShowcase>({Effect("Fire", 0), Effect("Rain", 0)});
    showcase.interval = "1a.5"_s;
    // The showcase is disabled, so the panel is driven through this callback, which runs OnGUI
    // whenever the test GUI needs it.
    OrvexTest::PanelGUI gui(1024, 768, [&] { showcase.OnGUI(); });
    // This pass over the panel also filters the text field, which is why the interval reads 1.5 a
    // few lines below.
    const auto controls = gui.Controls();
    ASSERT_EQ(controls.size(), 10u);
    EXPECT_EQ(controls[0].rect.x, 5.0f);  // the area's corner
    EXPECT_EQ(controls[0].rect.y, 20.0f);
    EXPECT_EQ(controls[2].rect.width, 210.0f);  // the selected name
    EXPECT_EQ(controls[7].style, "textfield");
    EXPECT_EQ(ToUtf8(showcase.interval), "1.5");  // what is no digit or point is taken out

    // The second argument picks among the buttons alone. By their effects, 0 and 1 step back and
    // forward, 2 flips the orbit switch, 3 auto spawning, 4 the renderer and 5 slow motion.
    gui.Click("button", 1);
    EXPECT_EQ(showcase.index, 1);
    gui.Click("button", 0);
    EXPECT_EQ(showcase.index, 0);
    gui.Click("button", 2);
    EXPECT_FALSE(Plugins::OrbitSpin::s_Spinning);
    gui.Click("button", 4);
    EXPECT_FALSE(showcase.get_renderer()->get_enabled());
    gui.Click("button", 5);
    EXPECT_TRUE(showcase.slowMotion);
    EXPECT_FLOAT_EQ(OrvexEngine::Time::get_timeScale(), 0.33f);
    // Normal speed has to be back before the timed part: at 0.33, the 1.6 seconds of frames below
    // would amount to about 0.53 scaled seconds, short of the 1.5 second interval.
    gui.Click("button", 5);
    EXPECT_EQ(OrvexEngine::Time::get_timeScale(), 1.0f);

    CloneWatch clones("Fire");
    gui.Click("button", 3);
    EXPECT_TRUE(showcase.autoSpawn);
    EXPECT_EQ(clones.Fresh().size(), 1u);  // the first at once
    // Long enough for one interval of 1.5 seconds but not for two, so exactly one more copy is
    // due.
    RunSeconds(1.6f);
    EXPECT_EQ(clones.Fresh().size(), 1u);
    gui.Click("button", 3);
    EXPECT_FALSE(showcase.autoSpawn);
    // Longer than the interval, so a coroutine still running after the second click would show
    // itself by a new copy.
    RunSeconds(2.0f);
    EXPECT_TRUE(clones.Fresh().empty());
    // The switch is static and was turned off by button 2; left off, it would stop orbit spins in
    // later tests.
    Plugins::OrbitSpin::s_Spinning = true;
}

TEST_F(Showcase, TheScaledShowcaseSpawnsAtTheHeightOfTheFirstMatchingNameStart) {
    struct Case {
        const char* name;
        float height;
    };
    // A name matches by its beginning, so "Aura(Clone)" takes Aura's 0.15 and "Tornado big" 2.4.
    // Case counts: "aura" matches nothing and gets 0, just like an unknown name.
    const Case cases[] = {{"Aura(Clone)", 0.15f}, {"Tornado big", 2.4f}, {"Wave", 0.05f}, {"Spark", 1.0f}, {"Unknown", 0.0f}, {"aura", 0.0f}};
    for (const Case& c : cases) EXPECT_EQ(Plugins::EffectShowcaseScaled::HeightForName(ScriptString::FromUtf8(c.name)), c.height) << c.name;

    // The effect's own height of 7 must not matter here: the scaled showcase takes 2.5 from the
    // name, and the holder stands at the origin.
    auto& showcase = Showcased<Plugins::EffectShowcaseScaled>({Effect("Fountain", 7)});
    EXPECT_EQ(showcase.Spawn()->get_transform()->get_position(), Vector3(0, 2.5f, 0));
}

TEST_F(Showcase, DriftRandomStartAnglesAndTheEmptyHolder) {
    GameObject& drifter = scene.Make("Drifter");
    // Added disabled so that speed is set before the script first runs.
    auto& drift = Script<Plugins::RandomDrift>(scene.AddDisabled(drifter, Plugins::RandomDrift::StaticClass()));
    drift.speed = 2;
    drift.set_enabled(true);
    GameObject& turner = scene.Make("Turner");
    auto& turn = Script<Plugins::RandomStartRotation>(scene.Add(turner, Plugins::RandomStartRotation::StaticClass()));
    GameObject& holder = scene.Make("Holder");
    GameObject& child = scene.MakeChild("Child", holder);
    scene.Add(holder, Plugins::AutoDestroyWhenEmpty::StaticClass());
    // Lets the scripts start before the measurement. The drift is then measured from the position
    // and time read after this frame.
    scene.RunFrame();
    const Vector3 start = drift.get_transform()->get_position();
    const float startTime = OrvexEngine::Time::get_time();
    RunSeconds(0.5f);
    // Speed 2 times the time that really passed, about 1 unit for half a second. Taking the
    // clock's own difference keeps the tight tolerance free of rounding in the frame count.
    const float moved = 2 * (OrvexEngine::Time::get_time() - startTime);
    EXPECT_NEAR(drift.get_transform()->get_position().z - start.z, moved, 1e-4f);
    EXPECT_NEAR(moved, 1.0f, 0.05f);
    EXPECT_EQ(drift.get_transform()->get_position().x, 0.0f);
    const Vector3 angles = turn.get_transform()->get_eulerAngles();
    // The angle is random, so it is held to its range; x staying 0 shows that the turn is about
    // the y axis.
    EXPECT_GE(angles.y, 0.0f);
    EXPECT_LT(angles.y, 360.0f);
    EXPECT_EQ(angles.x, 0.0f);
    // Taken while the holder lives: the native reference must not be used once the object is gone,
    // whereas the handle can still be asked and then converts to false.
    const Prefab holderHandle = Handle(holder);
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(holderHandle));
    // Destroy takes effect at the end of a frame, so the holder needs further frames to find
    // itself empty and go in turn; 0.1 seconds gives six. It outlived the half second above
    // because the child was still there.
    OrvexEngine::Object::Destroy(Handle(child));
    RunSeconds(0.1f);
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(holderHandle));
}

TEST_F(Showcase, TheLightWaitsItsDelayDarkThenFadesToTheTargetAndGoes) {
    GameObject& lamp = *CreateGameObject("Lamp", "Transform", "Light", nullptr);
    const Prefab lampHandle = Handle(lamp);
    ScriptRef<OrvexEngine::Light> light = lampHandle->get_light();
    light->set_intensity(2);
    // Added disabled so that the delay and the target are in place when the fade is enabled.
    auto& fade = Script<Plugins::LightFade>(scene.AddDisabled(lamp, Plugins::LightFade::StaticClass()));
    fade.startDelay = 0.5f;
    fade.targetIntensity = 0;
    fade.destroyWhenDone = true;
    fade.set_enabled(true);
    // The light goes dark at once on enabling, before any frame has run.
    EXPECT_FALSE(light->get_enabled());
    RunSeconds(0.25f);
    EXPECT_FALSE(light->get_enabled());
    // Brings the total to 0.55 seconds, just past the delay of 0.5, so the light is on again.
    RunSeconds(0.3f);
    EXPECT_TRUE(light->get_enabled());
    RunSeconds(0.5f);
    // Half a second further on, the intensity is about midway between the starting 2 and the
    // target 0.
    EXPECT_NEAR(light->get_intensity(), 1.0f, 0.1f);
    RunSeconds(0.6f);
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(lampHandle));
}

// A light removed mid-fade, and one gone before the delay ends: the fade keeps its time without
// raising each frame, and its object still goes when the fade is done.
TEST_F(Showcase, ALightRemovedMidFadeLeavesTheFadeToEndQuietly) {
    // With a delay of 0.2 seconds, removal at 0.3 falls inside the fade and removal at 0.1 inside
    // the dark wait.
    for (const float removedAt : {0.3f, 0.1f}) {
        GameObject& lamp = *CreateGameObject("Lamp", "Transform", "Light", nullptr);
        const Prefab lampHandle = Handle(lamp);
        auto& fade = Script<Plugins::LightFade>(scene.AddDisabled(lamp, Plugins::LightFade::StaticClass()));
        fade.startDelay = 0.2f;
        fade.destroyWhenDone = true;
        fade.set_enabled(true);
        RunSeconds(removedAt);
        // Capturing starts just before the removal, so that messages from the set-up don't count.
        OrvexTest::LogCapture log;
        // Destroys the light component alone; the lamp and its fade script stay.
        OrvexEngine::Object::Destroy(lampHandle->get_light());
        RunSeconds(1.5f);
        // The streamed text is evaluated only when the expectation fails, so the first entry is
        // never read from an empty log.
        EXPECT_TRUE(log.Get().empty()) << removedAt << ": " << log.Get()[0].message;
        EXPECT_FALSE(OrvexEngine::Object::op_Implicit(lampHandle)) << removedAt;
    }
}

TEST_F(Showcase, ThePoolMakesTamedInactiveCopiesAndHandsThemOutInRotation) {
    using Plugins::Showcase::PrefabPool;
    // Scripts added as a script does, so that the copies carry them.
    Prefab burst = Effect("Burst", 0);
    burst->AddComponent<Plugins::ParticleAutoDestruct>();
    ScriptRef<OrvexEngine::GameObject> glow = burst->get_transform()->GetChild(0)->get_gameObject();
    glow->AddComponent<OrvexEngine::Light>();
    // Switched on in the prefab so that finding it off in a copy proves the pool changed the copy.
    glow->AddComponent<Plugins::LightFade>()->destroyWhenDone = true;

    // Added disabled because the two arrays must be filled before the pool starts. They run in
    // parallel: entry 0 asks for three copies of the burst.
    auto& pool = Script<PrefabPool>(scene.AddDisabled(scene.Make("Pool"), PrefabPool::StaticClass()));
    pool.prefabs = ScriptArrayOf<Prefab>::Create(1);
    pool.prefabs->Set(0, burst);
    pool.counts = ScriptArrayOf<int32_t>::Create(1);
    (*pool.counts)[0] = 3;
    pool.set_enabled(true);
    scene.RunFrame();
    ASSERT_TRUE(PrefabPool::IsReady());

    std::vector<Prefab> handed;
    // Three copies and four takes, so the fourth hands out the first copy again. Only the first
    // take asks for an active copy.
    for (int i = 0; i < 4; ++i) handed.push_back(PrefabPool::Take(burst, i == 0));
    EXPECT_EQ(handed[3].Object(), handed[0].Object());
    EXPECT_NE(handed[1].Object(), handed[0].Object());
    EXPECT_NE(handed[2].Object(), handed[1].Object());
    // This copy was taken again by the fourth call with false, so such a take leaves an active
    // copy active.
    EXPECT_TRUE(handed[0]->get_activeSelf());
    EXPECT_FALSE(handed[1]->get_activeSelf());
    // The lookups pass true to include inactive objects, as this copy was never switched on. The
    // test never set OnlyDeactivate on the prefab, so the value comes from the pool.
    EXPECT_TRUE(handed[1]->GetComponentsInChildren<Plugins::ParticleAutoDestruct>(true)->Get(0)->OnlyDeactivate);
    EXPECT_FALSE(handed[1]->GetComponentsInChildren<Plugins::LightFade>(true)->Get(0)->destroyWhenDone);

    OrvexTest::LogCapture log;
    PrefabPool::DestroyPoolFor(burst);
    scene.RunFrame();
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(handed[1]));
    // With its pool gone, a prefab yields a null reference. This take and the repeated removal
    // bring the log to two messages, the first of which names the prefab.
    EXPECT_FALSE(PrefabPool::Take(burst, true));
    PrefabPool::DestroyPoolFor(burst);
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_NE(log.Get()[0].message.find("Burst"), std::string::npos);
    // The instance pointer is static, so it is cleared here to keep later tests from reaching this
    // test's pool.
    PrefabPool::s_Instance = nullptr;
}

// A press on the showcase's collider, seen from the main camera at z = -10 over the 128-pixel
// screen: the selected effect lands on the hit point, raised by its own height.
class ShowcaseClicks : public OrvexTest::GestureWorld {
protected:
    void TearDown() override {
        GestureWorld::TearDown();
        made.Sweep();  // the spawned copies
    }
    TestScripts::MadeObjectsSweep made;
};

TEST_F(ShowcaseClicks, APressOnTheColliderSpawnsTheSelectedEffectAtTheHitPoint) {
    GameObject& effect = m_Scene->Make("Fire", false);
    Handle(effect)->get_transform()->set_position(Vector3(3, 2, 3));
    GameObject& holder = MakeBox("Showcase", Vector3f(0, 0, 0));
    // Left disabled, the showcase draws no panel in the frames; its handler runs on the press.
    auto& showcase = Script<Plugins::EffectShowcase>(m_Scene->AddDisabled(holder, Plugins::EffectShowcase::StaticClass()));
    showcase.effects = Plugins::EffectShowcaseBase::Prefabs::Create(1);
    showcase.effects->Set(0, Handle(effect));
    // The main camera must be on for the handler to find it; no frame is rendered with it on.
    auto* camera = static_cast<Behaviour*>(m_Camera->QueryComponentExactClassID(kClassCamera));
    // Acts on the first tick alone, so one run means one call of the handler.
    const auto press = [&](int tick) {
        if (tick != 0) return;
        camera->SetEnabled(true);
        showcase.OnMouseDown();
        camera->SetEnabled(false);
    };
    CloneWatch clones("Fire");
    // The handler is called here although the touch misses the box, so it has to test for itself
    // what lies under the touch and spawn nothing.
    Run("0 touch began 0 4 4\n2 touch ended 0 4 4\n", 4, press);  // beside the box
    EXPECT_TRUE(clones.Fresh().empty());
    // The middle of the screen: the camera's ray runs along z and meets the box at the origin.
    Run("0 touch began 0 64 64\n2 touch ended 0 64 64\n", 4, press);
    const auto fresh = clones.Fresh();
    ASSERT_EQ(fresh.size(), 1u);
    const Vector3 place = fresh[0]->get_position();
    EXPECT_NEAR(place.x, 0.0f, 1e-4f);
    // The hit is at height 0 and the effect's own height adds 2; its x and z of 3 are ignored.
    EXPECT_NEAR(place.y, 2.0f, 1e-4f);
    EXPECT_NEAR(place.z, -0.5f, 1e-4f);  // the box's near face
    EXPECT_TRUE(fresh[0]->get_gameObject()->get_activeSelf());
}

}}  // namespace ::ORVEX_FILE_ID
