// The lighting steps in a behaviour scene: a rig with a light, three surface renderers and two lit
// surfaces, each renderer with a material of its own that carries the lighting and glow values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LightStep.h"
#include "Managed/Game/LightStepper.h"
#include "Managed/Game/LightingRig.h"
#include "Managed/Game/LightingSurfaces.h"
#include "Managed/Game/LitSurface.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Light.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/RenderSettings.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Color;
using OrvexEngine::Renderer;

// The property names come from the same constants the readers below use. The defaults matter to
// the tests: lighting starts at 0.2, which is where the first step sets out from, and glow at 0.
const std::string kShader = std::string("Shader \"Test/Lit\" {\nProperties {\n") + Names::kLightingProperty +
                            " (\"Lighting\", Float) = 0.2\n" + Names::kGlowProperty +
                            " (\"Glow\", Float) = 0\n}\nSubShader { Pass { } }\n}\n";

ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

// Comparing channel by channel lets a failure name the channel that differs.
void ExpectColor(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// The level's ambient colour without a level: the scene has no render settings and no device to
// apply them to, so the two calls keep the colour here while a test runs.
inline auto& GetSlot() { return Orvex::Script::g_InternalCallSlot<"OrvexEngine.RenderSettings::INTERNAL_get_ambientLight", void(Color*)>; }
inline auto& SetSlot() { return Orvex::Script::g_InternalCallSlot<"OrvexEngine.RenderSettings::INTERNAL_set_ambientLight", void(Color*)>; }

// Puts its own two functions in the engine's call slots for as long as it lives and restores the
// earlier ones at the end. It can't be copied, as each copy would restore the slots again when it
// goes.
class AmbientStandIn {
public:
    // The colour is static and outlives the object, so it is set back to black here; otherwise a
    // test would start from the ambient colour the last one left.
    AmbientStandIn() : m_Get(Swap(GetSlot(), &Get)), m_Set(Swap(SetSlot(), &Set)) { Colour() = Color(0, 0, 0, 1); }
    ~AmbientStandIn() {
        GetSlot().function = m_Get;
        SetSlot().function = m_Set;
    }
    AmbientStandIn(const AmbientStandIn&) = delete;
    AmbientStandIn& operator=(const AmbientStandIn&) = delete;

private:
    // The slot holds an untyped function pointer. The cast is sound only while the function's
    // signature matches the slot's, void(Color*), which the parameter type enforces.
    template <class Slot> static Orvex::Script::AnyFunction Swap(Slot& slot, void (*function)(Color*)) {
        const Orvex::Script::AnyFunction saved = slot.function;
        slot.function = reinterpret_cast<Orvex::Script::AnyFunction>(function);
        return saved;
    }
    // The slots take plain functions with no object to work on, so the colour they share has to be
    // static.
    static Color& Colour() { static Color colour; return colour; }
    static void Get(Color* out) { *out = Colour(); }
    static void Set(Color* value) { Colour() = *value; }

    Orvex::Script::AnyFunction m_Get, m_Set;
};

// Builds the scene in two parts so that a test can leave out the rig and the surfaces and add the
// stepper alone.
class LightStepperTest : public testing::Test {
protected:
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // Each renderer has its own copy of one material made from the shader text.
    ScriptRef<Renderer> MakeRenderer(const char* name) {
        ScriptRef<Renderer> renderer = Handle(scene.Make(name))->AddComponent<OrvexEngine::MeshRenderer>();
        // The original is made on the first call only, so it stays null in a test that makes no
        // renderer; TearDown relies on that.
        if (!original) original = New<OrvexEngine::Material>(ScriptString::FromUtf8(kShader));
        // A copy for each renderer keeps a value written to one from showing on the others, which
        // is how the tests tell the surfaces apart.
        materials.push_back(New<OrvexEngine::Material>(original));
        renderer->set_sharedMaterial(materials.back());
        return renderer;
    }
    // The materials and their shader are engine objects the test made, and the third renderer's own
    // copy one the stepper made: let go of them as the game would on unload.
    void TearDown() override {
        // Runs while the scene is still alive, since the third renderer has to be asked which
        // material it ended up with.
        if (ScriptRef<LightingSurfaces> surfaces = FindExact<LightingSurfaces>(); IsLive(surfaces)) {
            const ScriptRef<OrvexEngine::Material> own = surfaces->third->get_sharedMaterial();
            // The material is added only if it isn't listed yet, or it would be destroyed twice
            // below.
            if (std::find(materials.begin(), materials.end(), own) == materials.end()) materials.push_back(own);
        }
        if (!original) return;
        materials.push_back(original);
        // The shader is reached through the original, so it has to be fetched before the loop
        // destroys that, and is destroyed after the materials that use it.
        const ScriptRef<OrvexEngine::Shader> shader = original->get_shader();
        for (const ScriptRef<OrvexEngine::Material>& material : materials) OrvexEngine::Object::DestroyImmediate(material);
        OrvexEngine::Object::DestroyImmediate(shader);
    }
    // The rig, the three surfaces and two lit surfaces; the stepper is added last.
    void BuildScene() {
        ScriptRef<LightingRig> rig = Add<LightingRig>(scene.Make("rig"));
        rig->light = rig->get_gameObject()->AddComponent<OrvexEngine::Light>();
        // The first step raises the intensity from this 1 to 3, so a value between them shows the
        // step under way.
        rig->light->set_intensity(1.0f);
        ScriptRef<LightingSurfaces> surfaces = Add<LightingSurfaces>(scene.Make("surfaces"));
        surfaces->first = MakeRenderer("first");
        surfaces->second = MakeRenderer("second");
        surfaces->third = MakeRenderer("third");
        for (const char* name : {"litA", "litB"}) {
            ScriptRef<Renderer> renderer = MakeRenderer(name);
            // The lit surface goes on the renderer's own object. Add takes the native object,
            // hence the way back from the script handle.
            Add<LitSurface>(*ScriptingObjectToObject<GameObject>(renderer->get_gameObject().Object()));
        }
    }
    // To be called after BuildScene if the parts are wanted, since the stepper looks for them in
    // its Start, in the frame run here.
    ScriptRef<LightStepper> MakeStepper() {
        ScriptRef<LightStepper> stepper = Add<LightStepper>(scene.Make("stepper"));
        // Step 0 goes to orange, intensity 3 and lighting 1 in half a second; step 1 to blue, 0
        // and 0 in a quarter. Steps and durations are separate lists matched by index, so both are
        // filled in the same pass.
        for (auto [ambient, intensity, value, duration] : {std::tuple{Color(1, 0.5f, 0, 1), 3.0f, 1.0f, 0.5f},
                                                            std::tuple{Color(0, 0, 1, 1), 0.0f, 0.0f, 0.25f}}) {
            ScriptRef<LightStep> step = New<LightStep>();
            step->ambient = ambient;
            step->intensity = intensity;
            step->value = value;
            stepper->steps->Add(step);
            stepper->durations->Add(duration);
        }
        scene.RunFrame();   // Start
        return stepper;
    }
    static float Lighting(const ScriptRef<Renderer>& renderer) {
        return renderer->get_sharedMaterial()->GetFloat(ScriptString::FromUtf8(Names::kLightingProperty));
    }
    static float Glow(const ScriptRef<Renderer>& renderer) {
        return renderer->get_sharedMaterial()->GetFloat(ScriptString::FromUtf8(Names::kGlowProperty));
    }

    // Declared before the scene and so destroyed after it: the ambient calls stay in place until
    // the last behaviour is gone.
    AmbientStandIn ambient;
    OrvexTest::BehaviourScene scene;
    ScriptRef<OrvexEngine::Material> original;
    std::vector<ScriptRef<OrvexEngine::Material>> materials;
};

TEST_F(LightStepperTest, WithoutTheRigOrTheSurfacesItWarnsAndTakesNothing) {
    OrvexTest::LogCapture log;
    ScriptRef<LightStepper> stepper = MakeStepper();
    // Both the rig and the surfaces are missing, yet a single warning is expected. The assertion
    // also guards the index below.
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("LightStepper"), std::string::npos);
    EXPECT_FALSE(stepper->light);
    EXPECT_FALSE(stepper->firstRenderer);
    EXPECT_EQ(stepper->litRenderers->get_Count(), 0);
}

TEST_F(LightStepperTest, StartTakesTheScenesPartsAndApplyWritesTheLightingValueToThem) {
    BuildScene();
    ScriptRef<LightStepper> stepper = MakeStepper();
    ASSERT_TRUE(stepper->light);
    ASSERT_EQ(stepper->litRenderers->get_Count(), 2);
    // The starting value is the shader's default of 0.2, read from the scene's material.
    EXPECT_FLOAT_EQ(stepper->materialValue, 0.2f);
    stepper->materialValue = 0.6f;
    stepper->Apply();
    EXPECT_FLOAT_EQ(Lighting(stepper->firstRenderer), 0.6f);
    for (int32_t i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(Lighting(stepper->litRenderers->get_Item(i)), 0.6f);
    // Apply leaves the second surface alone, so it still has its default. The third takes the
    // value as glow, unscaled, unlike the glow during a step.
    EXPECT_FLOAT_EQ(Lighting(stepper->secondRenderer), 0.2f);
    EXPECT_FLOAT_EQ(Glow(stepper->thirdRenderer), 0.6f);
}

TEST_F(LightStepperTest, AStepMovesAmbientIntensityLightingAndGlowOverItsDuration) {
    BuildScene();
    ScriptRef<LightStepper> stepper = MakeStepper();
    stepper->Next();
    EXPECT_EQ(stepper->currentStep, 0);
    // Eight frames at 60 a second are about 0.13 of the 0.5 seconds, or 0.27 of the way; the
    // bounds of 0.2 and 0.4 allow for a frame or so either way.
    for (int i = 0; i < 8; ++i) scene.RunFrame();   // about a quarter of the step's half second
    // The lighting value tells how far the step is; the ambient colour is as far along.
    const float t = (stepper->materialValue - 0.2f) / 0.8f;
    EXPECT_GT(t, 0.2f);
    EXPECT_LT(t, 0.4f);
    const Color part = OrvexEngine::RenderSettings::get_ambientLight();
    EXPECT_NEAR(part.r, t, 1e-5f);
    EXPECT_NEAR(part.g, 0.5f * t, 1e-5f);
    EXPECT_FLOAT_EQ(Lighting(stepper->litRenderers->get_Item(1)), stepper->materialValue);
    // During a step the glow is derived from the lighting value: 3.5 + 4.5 x 1 = 8 at the end, as
    // checked below.
    EXPECT_FLOAT_EQ(Glow(stepper->thirdRenderer), 3.5f + stepper->materialValue * 4.5f);
    EXPECT_GT(stepper->light->get_intensity(), 1.0f);
    // With these there have been 38 frames, about 0.63 seconds, so the step is over and the values
    // must be exactly its targets.
    for (int i = 0; i < 30; ++i) scene.RunFrame();
    ExpectColor(OrvexEngine::RenderSettings::get_ambientLight(), Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(stepper->light->get_intensity(), 3.0f);
    EXPECT_FLOAT_EQ(stepper->materialValue, 1.0f);
    EXPECT_FLOAT_EQ(Lighting(stepper->firstRenderer), 1.0f);
    EXPECT_FLOAT_EQ(Glow(stepper->thirdRenderer), 8.0f);
}

TEST_F(LightStepperTest, NextTakesAPendingValidRequestElseAdvancesUpToTheLastStep) {
    BuildScene();
    ScriptRef<LightStepper> stepper = MakeStepper();
    // Run in order, each case starting from the step the last one reached: -1 asks for nothing, so
    // it goes to 0, then 1, then stays at the last. A request for 0 goes back, and 7 names no
    // step, so it advances from 0 to 1.
    struct Case { int32_t requested; int32_t expected; } cases[] = {{-1, 0}, {-1, 1}, {-1, 1}, {0, 0}, {7, 1}};
    for (const Case& c : cases) {
        stepper->requestedStep = c.requested;
        stepper->Next();
        EXPECT_EQ(stepper->currentStep, c.expected) << "requested " << c.requested;
    }
    EXPECT_EQ(stepper->requestedStep, 7);   // an invalid request stays pending
    // Restarted by name: only the last step runs, to its end.
    for (int i = 0; i < 20; ++i) scene.RunFrame();
    EXPECT_FLOAT_EQ(stepper->materialValue, 0.0f);
    ExpectColor(OrvexEngine::RenderSettings::get_ambientLight(), Color(0, 0, 1, 1));
}

}}  // namespace ::ORVEX_FILE_ID
