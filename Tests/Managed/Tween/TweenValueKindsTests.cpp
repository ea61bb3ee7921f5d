// The numeric and tint kinds: values handed to the step callback, colours written to what
// shows them, their start and end values and how long they last.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GUITexture.h"
#include "Managed/OrvexEngine/Light.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Tests/Managed/Tween/TweenLogChecks.h"
#include "Tests/Managed/Tween/TweenKindRuns.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TweenTests;
using OrvexEngine::Color;
using OrvexEngine::Rect;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

// Compares with the few units in the last place that gtest allows for floats. The checks do not
// stop at the first mismatch, so a failure shows every channel that is off.
void ExpectColor(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

class TweenValueKindsTest : public testing::Test {
protected:
    void SetUp() override { SettleClock(m_Scene); }
    // Tests that fail early may leave tweens in the shared registry, where they would disturb the
    // counts of the next test.
    void TearDown() override { TweenKit::StopAll(); }
    ScriptRef<TweenKit> Begin(GameObject& target, ScriptString* kind, ScriptString* variant, const Table& given) {
        return BeginKind(m_Scene, target, kind, variant, given);
    }
    // The value the step at this progress reports.
    Value PayloadAt(const ScriptRef<TweenKit>& tween, float progress) {
        // Sets the progress and calls the step function directly, so no frame time enters the
        // result: on a linear curve 0.5 gives exactly the midpoint. The tween has to be prepared
        // already, or there is no step function to call.
        tween->progress = progress;
        tween->applyFn->Invoke();
        return At(tween->args, "onsteppayload");
    }
    double SecondsUntilGone(GameObject& target, double limit) { return TweenTests::SecondsUntilGone(m_Scene, target, limit); }
    OrvexTest::BehaviourScene m_Scene;
    OrvexTest::LogCapture m_Log;
};

struct SpeedCase {
    // Kept as a function and not as its text, so that the loop can recognise the pair case by
    // comparing addresses.
    ScriptString* (*variant)();
    Value from;
    Value to;
    float expected;
};

// Each case passes a speed together with a duration of 7, so 7 in the result means that the speed
// was ignored. The scalar covers 10 units at 5 per second and lasts 2 seconds, the pair covers the
// length of (3, 4), which is 5, at 1 per second and lasts 5, and the triple differs by 10 in one
// component and lasts 2. The colour and the rectangle keep 7.
TEST_F(TweenValueKindsTest, ASpeedSetsTheDurationFromTheDistanceExceptForColoursAndRectangles) {
    GameObject& target = m_Scene.Make("target");
    const SpeedCase cases[] = {
        {&Tween::Arg::scalar, Box<float>(0), Box<float>(10), 2.0f},
        {&Tween::Arg::pair, Box(Vector2(0, 0)), Box(Vector2(3, 4)), 5.0f},
        {&Tween::Arg::triple, Box(Vector3(1, 1, 1)), Box(Vector3(1, 1, 11)), 2.0f},
        {&Tween::Arg::tint, Box(Color(0, 0, 0, 0)), Box(Color(1, 1, 1, 1)), 7.0f},
        {&Tween::Arg::rectangle, Box(Rect(0, 0, 1, 1)), Box(Rect(10, 0, 1, 1)), 7.0f},
    };
    for (const SpeedCase& c : cases) {
        const ScriptRef<TweenKit> tween = Begin(target, Tween::Arg::numeric(), c.variant(),
            MakeTable({{"fromValue", c.from}, {"toValue", c.to}, {"unitsPerSecond", Box<float>(c.variant == &Tween::Arg::pair ? 1 : 5)},
                       {"duration", Box<float>(7)}}));
        EXPECT_FLOAT_EQ(tween->duration, c.expected) << ToUtf8(c.variant());
        TweenKit::StopAll();
    }
    // Ignoring the speed of a colour or a rectangle is silent, unlike a speed of zero or less,
    // which logs a warning.
    EXPECT_TRUE(m_Log.Get().empty());
}

TEST_F(TweenValueKindsTest, AScalarFromZeroToTenAtFiveUnitsPerSecondLastsTwoSecondsAndEndsOnTen) {
    GameObject& target = m_Scene.Make("target");
    // The values are boxed integers on purpose of the check: the scalar variant converts them, and
    // the payload read at the end is a float.
    const ScriptRef<TweenKit> tween = Begin(target, Tween::Arg::numeric(), Tween::Arg::scalar(),
        MakeTable({{"fromValue", Box<int32_t>(0)}, {"toValue", Box<int32_t>(10)}, {"unitsPerSecond", Box<int32_t>(5)},
                   {"curve", Text("Linear")}}));
    // Taken while the tween is alive, because its last payload is read from this table after the
    // component has gone.
    const Table table = tween->args;
    EXPECT_EQ(tween->duration, 2.0f);
    EXPECT_NEAR(SecondsUntilGone(target, 5), 2.0, 0.05);
    EXPECT_EQ(Unbox<float>(At(table, "onsteppayload")), 10.0f);
}

// Dividing the distance of 10 by these speeds would give no finite time or -2 seconds, so the
// given duration of 3 has to stand.
TEST_F(TweenValueKindsTest, ASpeedOfZeroOrLessIsIgnoredWithAWarning) {
    GameObject& target = m_Scene.Make("target");
    for (float speed : {0.0f, -5.0f}) {
        // Emptied in each round, so that the count of one below belongs to this speed alone.
        m_Log.Clear();
        const ScriptRef<TweenKit> tween = Begin(target, Tween::Arg::numeric(), Tween::Arg::scalar(),
            MakeTable({{"fromValue", Box<float>(0)}, {"toValue", Box<float>(10)}, {"unitsPerSecond", Box(speed)}, {"duration", Box<float>(3)}}));
        EXPECT_EQ(tween->duration, 3.0f);
        ASSERT_EQ(m_Log.Get().size(), 1u) << speed;
        EXPECT_TRUE(IsScriptWarning(m_Log.Get()[0]));
        TweenKit::StopAll();
    }
}

TEST_F(TweenValueKindsTest, EveryComponentIsEasedAndAnOvershootingCurveStillEndsExactlyOnTheEnd) {
    GameObject& target = m_Scene.Make("target");
    const ScriptRef<TweenKit> linear = Begin(target, Tween::Arg::numeric(), Tween::Arg::rectangle(),
        MakeTable({{"fromValue", Box(Rect(0, 0, 2, 2))}, {"toValue", Box(Rect(10, 20, 4, 0))}, {"curve", Text("Linear")}}));
    // Each component has its own range, so a mix-up would show: x runs from 0 to 10 and gives 5, y
    // from 0 to 20 gives 10, the width from 2 to 4 gives 3 and the height from 2 to 0 gives 1.
    const Rect middle = Unbox<Rect>(PayloadAt(linear, 0.5f));
    EXPECT_EQ(middle.x, 5.0f);
    EXPECT_EQ(middle.y, 10.0f);
    EXPECT_EQ(middle.width, 3.0f);
    EXPECT_EQ(middle.height, 1.0f);
    TweenKit::StopAll();

    const ScriptRef<TweenKit> back = Begin(target, Tween::Arg::numeric(), Tween::Arg::tint(),
        MakeTable({{"fromValue", Box(Color(0, 0, 0, 0))}, {"toValue", Box(Color(1, 0.5f, 0.25f, 1))}, {"curve", Text("BackOut")}}));
    // This curve runs past its end before it settles there, so at 0.8 the red lies above its end
    // value of 1: the step must not clamp it. At progress 1 the exact end colour is still
    // required.
    EXPECT_GT(Unbox<Color>(PayloadAt(back, 0.8f)).r, 1.0f);
    ExpectColor(Unbox<Color>(PayloadAt(back, 1.0f)), Color(1, 0.5f, 0.25f, 1));
}

TEST_F(TweenValueKindsTest, AWrongTypedValueStopsThePreparationWithACastErrorAndTheTweenNeverSteps) {
    GameObject& target = m_Scene.Make("target");
    // The pair variant needs a Vector2 at both ends, and the start is given as a float.
    const ScriptRef<TweenKit> tween = Begin(target, Tween::Arg::numeric(), Tween::Arg::pair(),
        MakeTable({{"fromValue", Box<float>(1)}, {"toValue", Box(Vector2(1, 1))}}));
    m_Scene.RunFrame();
    EXPECT_FALSE(tween->applyFn);
    EXPECT_FALSE(tween->running);
    EXPECT_FALSE(At(tween->args, "onsteppayload"));
    try {
        // The error of the first preparation did not reach the test through Begin, so the
        // preparation is called again directly, where the exception can be caught.
        tween->PrepareTargets();
        ADD_FAILURE() << "no error";
    } catch (const ScriptException& e) {
        // Script errors arrive as one C++ type, so the class name of the script exception inside
        // tells a cast error from others.
        EXPECT_EQ(std::string(e.GetException().Object()->GetClass()->name), "InvalidCastException");
    }
}

// A light shows its colour; a GUI texture comes before it.
class TweenTintTest : public TweenValueKindsTest {
protected:
    ScriptRef<OrvexEngine::Light> LightOn(GameObject& target, Color color) {
        ScriptRef<OrvexEngine::Light> light = Handle(target)->AddComponent<OrvexEngine::Light>();
        light->set_color(color);
        return light;
    }
};

TEST_F(TweenTintTest, ATintRunsToItsEndColourAndWritesItExactly) {
    GameObject& target = m_Scene.Make("lamp");
    const ScriptRef<OrvexEngine::Light> light = LightOn(target, Color(1, 1, 1, 1));
    Begin(target, Tween::Arg::tint(), Tween::Arg::toValue(), MakeTable({{"tint", Box(Color(1, 0, 0, 0.5f))}, {"duration", Box<float>(0.5f)}}));
    ExpectColor(light->get_color(), Color(1, 1, 1, 1));   // the first step shows the start
    m_Scene.RunFrame();
    const Color early = light->get_color();
    // Red is 1 at both ends and must not move, while green falls from 1 to 0 and has to lie
    // strictly between them after one more frame.
    EXPECT_EQ(early.r, 1.0f);
    EXPECT_LT(early.g, 1.0f);
    EXPECT_GT(early.g, 0.0f);
    SecondsUntilGone(target, 5);
    ExpectColor(light->get_color(), Color(1, 0, 0, 0.5f));
}

TEST_F(TweenTintTest, ATintBuiltOnAParentColoursItAndBothChildrenEachThroughItsOwnTween) {
    GameObject& parent = m_Scene.Make("parent");
    GameObject& left = m_Scene.MakeChild("left", parent);
    GameObject& right = m_Scene.MakeChild("right", parent);
    // The three lights start from different colours, so each tween has to run from the colour of
    // its own object to reach the shared end.
    const auto lights = {LightOn(parent, Color(1, 1, 1, 1)), LightOn(left, Color(0, 0, 0, 1)), LightOn(right, Color(0, 1, 0, 1))};
    TweenKit::TintToward(Handle(parent), Color(0, 0, 1, 1), 0.25f);
    // One call on the parent launches a tween for each of the three objects, and each object
    // carries just its own.
    EXPECT_EQ(TweenKit::CountAll(), 3);
    for (GameObject* object : {&parent, &left, &right}) EXPECT_EQ(TweensOn(*object)->GetLength(), 1);
    SecondsUntilGone(parent, 5);
    // The wait above watches the parent only, so another frame gives the children's tweens time to
    // finish.
    m_Scene.RunFrame();
    for (const auto& light : lights) ExpectColor(light->get_color(), Color(0, 0, 1, 1));
}

// A material destroyed under a running tint has nothing to take its row; the others still reach
// the end.
TEST_F(TweenTintTest, AMaterialDestroyedUnderATintOrAColourFollowIsPassedBy) {
    GameObject& target = m_Scene.Make("painted");
    const ScriptRef<OrvexEngine::Renderer> renderer = Handle(target)->AddComponent<OrvexEngine::MeshRenderer>();
    auto shared = ScriptArrayOf<ScriptRef<OrvexEngine::Material>>::Create(2);
    for (int32_t i = 0; i < 2; ++i)
        shared->Set(i, New<OrvexEngine::Material>(ScriptString::FromUtf8("Shader \"Test/Plain\" { SubShader { Pass { } } }")));
    renderer->set_sharedMaterials(shared);
    Begin(target, Tween::Arg::tint(), Tween::Arg::toValue(), MakeTable({{"tint", Box(Color(1, 0, 0, 1))}, {"duration", Box<float>(0.3f)}}));
    const auto own = renderer->get_materials();
    // Destroy takes effect at the end of the frame, so the material disappears while the tint is
    // running and its later steps meet a row without a material.
    OrvexEngine::Object::Destroy(own->Get(1));
    // An exception raised inside a component's update does not reach the test but is printed, so
    // the console text is searched for it.
    OrvexTest::ConsoleCapture console;
    SecondsUntilGone(target, 2);
    EXPECT_EQ(TweensOn(target)->GetLength(), 0);
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
    ExpectColor(own->Get(0)->GetColor(ScriptString::FromUtf8("_Color")), Color(1, 0, 0, 1));
    // The colour follow works on the first material alone: with that one gone it changes nothing.
    OrvexEngine::Object::Destroy(own->Get(0));
    // Lets the Destroy above take effect, so the follow really meets a missing first material.
    m_Scene.RunFrame();
    TweenKit::TintFollow(Handle(target), Color(0, 1, 0, 1), 1);
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
    // A material made from shader text owns its shader.
    for (int32_t i = 0; i < 2; ++i) {
        // The shader is fetched before its material is destroyed, since it can be reached only
        // through a live one.
        const ScriptRef<OrvexEngine::Shader> shader = shared->Get(i)->get_shader();
        OrvexEngine::Object::DestroyImmediate(shared->Get(i));
        OrvexEngine::Object::DestroyImmediate(shader);
    }
}

// A tint return shows its start colour at once and runs back to the colour the object had; a
// renderer without a live material has no colour to read or write.
TEST_F(TweenTintTest, ATintReturnShowsTheStartAtOnceAndRunsBackToTheColourItHad) {
    GameObject& lamp = m_Scene.Make("lamp");
    const ScriptRef<OrvexEngine::Light> light = LightOn(lamp, Color(0, 0, 1, 1));
    TweenKit::TintReturn(Handle(lamp), Color(1, 0, 0, 1), 0.25f);
    // No frame has run since the call, so the start colour must have been written by the launch
    // itself.
    ExpectColor(light->get_color(), Color(1, 0, 0, 1));
    SecondsUntilGone(lamp, 2);
    ExpectColor(light->get_color(), Color(0, 0, 1, 1));

    GameObject& bare = m_Scene.Make("bare");
    Handle(bare)->AddComponent<OrvexEngine::MeshRenderer>();
    OrvexTest::ConsoleCapture console;
    // The call itself must not throw, and the console is searched after the frames that follow
    // because errors in later steps would only be printed.
    EXPECT_NO_THROW(TweenKit::TintReturn(Handle(bare), Color(1, 0, 0, 1), 0.25f));
    SecondsUntilGone(bare, 2);
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
}

TEST_F(TweenTintTest, AGuiTextureTakesTheTintBeforeALight) {
    GameObject& target = m_Scene.Make("both");
    const ScriptRef<OrvexEngine::Light> light = LightOn(target, Color(1, 1, 1, 1));
    ScriptRef<OrvexEngine::GUITexture> texture = Handle(target)->AddComponent<OrvexEngine::GUITexture>();
    texture->set_color(Color(0.5f, 0.5f, 0.5f, 0.5f));
    Begin(target, Tween::Arg::tint(), Tween::Arg::toValue(), MakeTable({{"tint", Box(Color(0, 0, 1, 1))}, {"duration", Box<float>(0.1f)}}));
    SecondsUntilGone(target, 5);
    ExpectColor(texture->get_color(), Color(0, 0, 1, 1));
    // The light keeps its white: the tint goes to one of the two components and not to both.
    ExpectColor(light->get_color(), Color(1, 1, 1, 1));
}

struct EndColourCase {
    const char* name;
    // Held as pairs and not as a finished table, so the loop builds a new table for each case.
    std::vector<std::pair<const char*, Value>> entries;
    Color end;
};

// Tint and opacity give the tint's channels with alpha 0.5. An amount of 0 wins over an opacity of
// 1. A red level alone replaces red and leaves the other three as the light had them. Once a tint
// is given the channel levels are not read, so an alpha level of 0 leaves the tint's alpha at 1.
TEST_F(TweenTintTest, TheEndColourTakesTheTintOrTheChannelsAndThenTheAmountOrTheOpacityAsAlpha) {
    // Four different values, so a channel that is swapped or wrongly replaced shows in the
    // comparison.
    const Color start(0.2f, 0.4f, 0.6f, 0.8f);
    const EndColourCase cases[] = {
        {"tint and opacity", {{"tint", Box(Color(1, 1, 1, 1))}, {"opacity", Box<float>(0.5f)}}, Color(1, 1, 1, 0.5f)},
        {"amount over opacity", {{"amount", Box<float>(0)}, {"opacity", Box<float>(1)}}, Color(0.2f, 0.4f, 0.6f, 0)},
        {"red only", {{"redLevel", Box<float>(1)}}, Color(1, 0.4f, 0.6f, 0.8f)},
        {"tint over channels", {{"tint", Box(Color(0, 0, 0, 1))}, {"alphaLevel", Box<float>(0)}}, Color(0, 0, 0, 1)},
    };
    for (const EndColourCase& c : cases) {
        GameObject& target = m_Scene.Make(c.name);
        LightOn(target, start);
        Table table = New<System::Hashtable>();
        for (const auto& [key, value] : c.entries) table->set_Item(ScriptString::FromUtf8(key), value);
        const ScriptRef<TweenKit> tween = Begin(target, Tween::Arg::tint(), Tween::Arg::toValue(), table);
        // The first index picks the thing being tinted, the second its start at 0 and its end at
        // 1. Both are ready once the tween has begun, so no frame has to run.
        ExpectColor((*tween->colorValues)(0, 0), start);
        ExpectColor((*tween->colorValues)(0, 1), c.end);
        TweenKit::StopAll();
    }
}

TEST_F(TweenTintTest, AnObjectWithNothingToTintRunsItsTimeAndEnds) {
    GameObject& target = m_Scene.Make("bare");
    const ScriptRef<TweenKit> tween = Begin(target, Tween::Arg::tint(), Tween::Arg::toValue(),
                                            MakeTable({{"tint", Box(Color(1, 0, 0, 1))}, {"duration", Box<float>(1)}}));
    // Even with nothing to tint there is a first row, and its start is a fully transparent black.
    // The tween then lasts its whole second and ends without a log entry.
    ExpectColor((*tween->colorValues)(0, 0), Color(0, 0, 0, 0));
    EXPECT_NEAR(SecondsUntilGone(target, 5), 1.0, 0.05);
    EXPECT_TRUE(m_Log.Get().empty());
}

}}  // namespace ::ORVEX_FILE_ID
