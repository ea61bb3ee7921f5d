// The tween event component: its stored arguments, their trip through a data file, and launching.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/IndexList.h"
#include "Managed/Tween/NamedObjectRegistry.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKitEvent.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Tests/Managed/Tween/GizmoRecorder.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Core/Platform/ConsoleCapture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/SerializedFileWriter.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TweenTests;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using Tween::TweenKitEvent;
using TweenType = TweenKitEvent::TweenType;
using Points = ScriptArrayOf<Vector3>;
using Transforms = ScriptArrayOf<ScriptRef<Transform>>;
using EventTable = TweenKitEvent::Table;
using Str = TweenKitEvent::Str;

// Serves both as the name inside the persistent manager and as the file name in the temporary
// folder.
const char* const kFile = "sharedassets1.assets";

ScriptRef<Points> PointsOf(std::initializer_list<Vector3> points) {
    ScriptRef<Points> array = Points::Create(int32_t(points.size()));
    int32_t i = 0;
    for (Vector3 p : points) (*array)[i++] = p;
    return array;
}
// Wraps the same object without copying it, so tests can compare identity after a round trip. The
// data file test sends a null transform through here.
template <class T> Value AsValue(const ScriptRef<T>& value) { return ScriptRef<ScriptObject>::FromObject(value.Object()); }

// Adds the entries in the order written. Some tests rely on that order reaching the stored arrays,
// for instance the place being argument 0.
ScriptRef<EventTable> EventValues(std::initializer_list<std::pair<ScriptString*, Value>> entries) {
    ScriptRef<EventTable> table = New<EventTable>();
    for (const auto& [key, value] : entries) table->Add(key, value);
    return table;
}

// A move along a named or given path with most kinds of stored value.
ScriptRef<EventTable> MoveValues(const ScriptRef<Transform>& place) {
    namespace Arg = Tween::Arg;
    // Eight arguments, a count that the tests below use. The three waypoints and the look target
    // are all vectors, so they share one array of four, while the duration and the place are alone
    // in theirs. That decides which positions are out of range in the corruption cases.
    return EventValues({{Arg::place(), AsValue(place)},
                        {Arg::waypoints(), AsValue(PointsOf({{0, 0, 0}, {1, 2, 3}, {4, 5, 6}}))},
                        {Arg::duration(), Box<float>(2.5f)},
                        {Arg::curve(), Box(TweenKit::EaseType::Linear)},
                        {Arg::repeat(), Box(TweenKit::LoopType::BackAndForth)},
                        {Arg::onFinish(), Text("Finished")},
                        {Arg::local(), Box(true)},
                        {Arg::lookAt(), Box(Vector3(7, 8, 9))}});
}

ScriptRef<TweenKitEvent> InstanceOf(MonoBehaviour& behaviour) {
    return ScriptRef<TweenKitEvent>::FromObject(behaviour.GetInstance());
}

// Runs tween events in a small scene. A test adds an event, gives it values, plays it and then
// looks at TweenKit's static list of running tweens, so each test has to end with that list
// stopped.
class TweenEvents : public testing::Test {
protected:
    void TearDown() override { TweenKit::StopAll(); }

    // Automatic play is turned off so that running frames launches nothing unasked. Values are
    // left to the caller, who must set them while the event has the matching kind.
    ScriptRef<TweenKitEvent> AddEvent(GameObject& object, TweenType type, float delay = 0) {
        ScriptRef<TweenKitEvent> event = InstanceOf(m_Scene.Add(object, TweenKitEvent::StaticClass()));
        event->type = type;
        event->delay = delay;
        event->playAutomatically = false;
        return event;
    }
    void RunFor(float seconds) {
        // The margin of 1e-6 keeps rounding in the summed frame times from adding a frame when the
        // clock stands a hair below the wanted time.
        const double until = m_Scene.time.GetCurTime() + seconds;
        while (m_Scene.time.GetCurTime() < until - 1e-6) m_Scene.RunFrame();
    }
    // The table of the newest launched tween.
    static Table Launched() { return TweenKit::CountAll() > 0 ? RegistryAt(0) : nullptr; }

    OrvexTest::BehaviourScene m_Scene;
};

TEST_F(TweenEvents, AFreshEventMovesToAPlacePlaysAutomaticallyAndHoldsNoArguments) {
    // Added directly, since AddEvent would overwrite the very defaults checked here.
    ScriptRef<TweenKitEvent> event = InstanceOf(m_Scene.Add(m_Scene.Make("holder"), TweenKitEvent::StaticClass()));
    EXPECT_EQ(event->type, TweenType::TranslateToward);
    // Pins the number as well as the name: inserting a kind earlier in the enum would leave the
    // line above passing but change this value.
    EXPECT_EQ(int32_t(event->type), 17);
    EXPECT_TRUE(event->playAutomatically);
    EXPECT_TRUE(event->showIconInScene);
    EXPECT_EQ(event->delay, 0.0f);
    EXPECT_FALSE(event->argNames);
    EXPECT_EQ(event->get_Values()->get_Count(), 0);
    event->playAutomatically = false;
}

TEST_F(TweenEvents, AppendingATypedValuePairsItsNameWithItsPositionInItsOwnTypedList) {
    ScriptRef<TweenKitEvent> event = AddEvent(m_Scene.Make("holder"), TweenType::TranslateToward);
    // These lists run in parallel: entry i of keys, indexes and extras describes argument i, and
    // its index leads into the list of its own type.
    auto keys = New<System::List<Str>>();
    auto indexes = New<System::List<int32_t>>();
    auto extras = New<System::List<Str>>();
    auto ints = New<System::List<int32_t>>();
    auto floats = New<System::List<float>>();
    event->AppendTypedValue<int32_t>(keys, indexes, ints, extras, ScriptString::FromUtf8("count"), Box<int32_t>(7));
    EXPECT_EQ(keys->get_Count(), 1);
    EXPECT_EQ(ints->get_Item(0), 7);
    EXPECT_EQ(indexes->get_Item(0), 0);
    ASSERT_EQ(extras->get_Count(), 1);
    // An int has no extra text, yet an empty entry is still added so that the extras stay aligned
    // with the names.
    EXPECT_FALSE(extras->get_Item(0));
    event->AppendTypedValue<float>(keys, indexes, floats, extras, ScriptString::FromUtf8("speed"), Box<float>(1.5f));
    event->AppendTypedValue<float>(keys, indexes, floats, extras, ScriptString::FromUtf8("time"), Box<float>(2.5f));
    EXPECT_EQ(indexes->get_Item(2), 1);   // its place among the floats, whatever the int before it
    EXPECT_EQ(floats->get_Item(1), 2.5f);
    EXPECT_EQ(extras->get_Count(), 3);
    // A value of another type is refused after its name went in.
    EXPECT_THROW(event->AppendTypedValue<float>(keys, indexes, floats, extras, ScriptString::FromUtf8("bad"), Box<int32_t>(1)), ScriptException);
    // Nothing is rolled back: four names now stand against two floats and one int, so after a
    // refusal the lists no longer pair up.
    EXPECT_EQ(keys->get_Count(), 4);
    EXPECT_EQ(floats->get_Count(), 2);
    // The lookup is by name and parameter count: three shared lists, the typed list, the name and
    // the value make six.
    EXPECT_NE(TweenKitEvent::StaticClass()->FindMethod("AppendTypedValue", 6), nullptr);
}

TEST_F(TweenEvents, StoredArgumentsComeBackAsTheSameTableOnceTheCacheIsGone) {
    GameObject& holder = m_Scene.Make("holder");
    const ScriptRef<Transform> place = Handle(m_Scene.Make("place"))->get_transform();
    ScriptRef<TweenKitEvent> event = AddEvent(holder, TweenType::TranslateToward);
    event->set_Values(MoveValues(place));
    ASSERT_EQ(event->argNames->GetLength(), 8);
    EXPECT_EQ(event->floatValues->GetLength(), 1);
    // The nodes take positions 0 to 2 and the look target position 3.
    EXPECT_EQ(event->vector3Values->GetLength(), 4);   // three path nodes and the look target
    ASSERT_EQ(event->vector3Paths->GetLength(), 1);
    // A path holds positions into the vector array, not vectors, which is why its nodes are
    // counted in vector3Values too.
    EXPECT_EQ(event->vector3Paths->Get(0)->positions->GetLength(), 3);
    EXPECT_EQ(event->transformValues->Get(0).Object(), place.Object());

    // Dropping the cached table forces get_Values to rebuild it from the stored arrays; otherwise
    // the checks would see the table that was put in.
    event->values = nullptr;   // as after loading
    const ScriptRef<EventTable> values = event->get_Values();
    namespace Arg = Tween::Arg;
    ASSERT_EQ(values->get_Count(), 8);
    // Compares identity: the rebuilt table must refer to the same transform, not to an equal one.
    EXPECT_EQ(values->get_Item(Arg::place()).Object(), place.Object());
    const auto path = script_cast<Points>(values->get_Item(Arg::waypoints()));
    ASSERT_EQ(path->GetLength(), 3);
    // The last node is (4, 5, 6), so a z of 6 shows that both node order and component order held.
    EXPECT_EQ((*path)[2].z, 6.0f);
    EXPECT_EQ(Unbox<float>(values->get_Item(Arg::duration())), 2.5f);
    EXPECT_EQ(Unbox<TweenKit::EaseType>(values->get_Item(Arg::curve())), TweenKit::EaseType::Linear);
    EXPECT_EQ(Unbox<TweenKit::LoopType>(values->get_Item(Arg::repeat())), TweenKit::LoopType::BackAndForth);
    EXPECT_EQ(ToUtf8(script_cast<ScriptString>(values->get_Item(Arg::onFinish()))), "Finished");
    EXPECT_TRUE(Unbox<bool>(values->get_Item(Arg::local())));
    EXPECT_EQ(Unbox<Vector3>(values->get_Item(Arg::lookAt())).y, 8.0f);
}

// Stored arrays come from a data file. An argument whose position points outside its arrays (or
// whose array or name is missing) is left out with one warning, and the rest launch: the rebuild
// raised an index error at the launch.
TEST_F(TweenEvents, AStoredArgumentOutsideItsArraysIsLeftOutWithOneWarning) {
    namespace Arg = Tween::Arg;
    // Returns a reference into the position array, so a case can overwrite the stored position of
    // an argument by its name and need not know the argument's index.
    const auto positionOf = [](TweenKitEvent& e, ScriptString* name) -> int32_t& {
        for (int32_t i = 0; i < e.argNames->GetLength(); ++i)
            if (ToUtf8(e.argNames->Get(i)) == ToUtf8(name)) return (*e.argPositions)[i];
        // A reference has to be returned even when the name is absent, so the test is marked
        // failed and the first slot stands in.
        ADD_FAILURE() << ToUtf8(name);
        return (*e.argPositions)[0];
    };
    using PositionOf = int32_t& (*)(TweenKitEvent&, ScriptString*);
    struct Case {
        const char* name;
        // The one argument expected to be absent from the launched table.
        ScriptString* leftOut;
        // A plain function pointer, so the case lambdas cannot capture anything; the position
        // lookup is handed to them as a parameter instead.
        void (*corrupt)(TweenKitEvent&, PositionOf);
    };
    // With one float and one transform stored, position 0 is the last valid one for both, so 5 and
    // 1 are out of range. Four vectors are stored, so 99 is too.
    const Case cases[] = {
        {"positions shorter than names", Arg::lookAt(),
         [](TweenKitEvent& e, PositionOf) {
             // Dropping the last position hits the look target, because MoveValues adds it last.
             // The other seven keep their positions.
             const int32_t kept = e.argPositions->GetLength() - 1;
             ScriptRef<ScriptArrayOf<int32_t>> shorter = ScriptArrayOf<int32_t>::Create(kept);
             for (int32_t i = 0; i < kept; ++i) (*shorter)[i] = (*e.argPositions)[i];
             e.argPositions = shorter;
         }},
        {"a float past its array", Arg::duration(), [](TweenKitEvent& e, PositionOf at) { at(e, Arg::duration()) = 5; }},
        {"the float array missing", Arg::duration(), [](TweenKitEvent& e, PositionOf) { e.floatValues = nullptr; }},
        {"a path node past the vectors", Arg::waypoints(),
         [](TweenKitEvent& e, PositionOf) { (*e.vector3Paths->Get(0)->positions)[1] = 99; }},
        {"a negative path", Arg::waypoints(), [](TweenKitEvent& e, PositionOf at) { at(e, Arg::waypoints()) = -1; }},
        {"a transform past its array", Arg::place(), [](TweenKitEvent& e, PositionOf at) { at(e, Arg::place()) = 1; }},
        {"a name missing", Arg::place(), [](TweenKitEvent& e, PositionOf) { e.argNames->Set(0, nullptr); }},
    };
    GameObject& holder = m_Scene.Make("holder");
    const ScriptRef<Transform> place = Handle(m_Scene.Make("place"))->get_transform();
    ScriptRef<TweenKitEvent> event = AddEvent(holder, TweenType::TranslateToward);
    // Each round starts with set_Values, which fills the arrays afresh and so undoes the damage of
    // the round before.
    for (const Case& c : cases) {
        event->set_Values(MoveValues(place));
        // The case with a missing name clears entry 0 and expects the place to go, so this order
        // is checked first.
        ASSERT_EQ(ToUtf8(event->argNames->Get(0)), ToUtf8(Arg::place())) << c.name;
        // The unary plus turns the captureless lambda into the function pointer type that the
        // cases take.
        c.corrupt(*event, +positionOf);
        event->values = nullptr;   // as after loading
        // Both captures start after the setup, so what they hold comes from the launch and the
        // reads after it. Warnings are looked for in the log, raised exceptions in the console
        // text.
        OrvexTest::LogCapture log;
        OrvexTest::ConsoleCapture console;
        event->Play();
        ASSERT_TRUE(Launched()) << c.name << console.Text();
        EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << c.name << console.Text();
        EXPECT_FALSE(Launched()->ContainsKey(c.leftOut)) << c.name;
        // Seven of the eight remain. This second read comes before the log is counted, so a
        // rebuild that warned again on every read would fail the count of one.
        EXPECT_EQ(event->get_Values()->get_Count(), 7) << c.name;
        ASSERT_EQ(log.Get().size(), 1u) << c.name;
        // The mode is a set of flags, so the test asks whether all bits of the warning mask are
        // set and lets others be present.
        EXPECT_EQ(log.Get()[0].mode & kLogModeScriptWarning, kLogModeScriptWarning) << c.name;
        // Launched() looks at the newest tween, so the old one must be gone before the next round
        // can prove that it launched its own.
        TweenKit::StopAll();
    }
}

// Stored arrays come from a data file, or outlive a change of the kind: an argument the kind does
// not list is left out with a warning, and the rest launch. Its lookup raised at the launch, and
// left the half-read table behind for every later read; of no kind at all, the kind's own error
// was never reached.
TEST_F(TweenEvents, AStoredArgumentItsKindDoesNotListIsLeftOutWithAWarning) {
    GameObject& holder = m_Scene.Make("holder");
    const ScriptRef<Transform> place = Handle(m_Scene.Make("place"))->get_transform();
    ScriptRef<TweenKitEvent> event = AddEvent(holder, TweenType::TranslateToward);
    event->set_Values(MoveValues(place));
    // Changing the kind leaves the stored arrays as they were, so they still describe the eight
    // arguments of a move.
    event->type = TweenType::SpinRelative;
    event->values = nullptr;   // as after loading
    OrvexTest::LogCapture log;
    OrvexTest::ConsoleCapture console;
    event->Play();
    EXPECT_EQ(console.Text().find("Exception"), std::string::npos) << console.Text();
    ASSERT_TRUE(Launched());
    // The number kept is read from the event, so the test does not depend on exactly which
    // arguments the two kinds share.
    const int32_t kept = event->get_Values()->get_Count();
    EXPECT_GT(kept, 0);
    // Some must be kept and some dropped, or one half of the behaviour would go untested.
    EXPECT_LT(kept, 8);
    EXPECT_FALSE(Launched()->ContainsKey(Tween::Arg::place()));
    // One warning for each argument dropped: if three were kept, five lines would be expected.
    EXPECT_EQ(log.Get().size(), size_t(8 - kept));
    for (const auto& line : log.Get()) EXPECT_EQ(line.mode & kLogModeScriptWarning, kLogModeScriptWarning);
    TweenKit::StopAll();

    // 36 lies outside the range of kinds, so no stored argument can be listed for it and the table
    // comes back empty.
    event->type = TweenType(36);
    event->values = nullptr;
    // Clears the output of the first launch so that the number found below comes from this play.
    console.Clear();
    event->Play();
    EXPECT_EQ(event->get_Values()->get_Count(), 0);
    EXPECT_NE(console.Text().find("36"), std::string::npos) << console.Text();
    EXPECT_EQ(TweenKit::CountAll(), 0);
}

// The refused table is not kept either: it launched in place of the stored one, which a reload
// brought back.
TEST_F(TweenEvents, AnArgumentTheKindDoesNotListIsRefusedWithTheTablesMissingKeyError) {
    ScriptRef<TweenKitEvent> event = AddEvent(m_Scene.Make("holder"), TweenType::OneShotSound);
    // Only the fact that an error was raised is checked, not its wording.
    const std::string raised = OrvexTest::RaisedMessage([&] {
        event->set_Values(EventValues({{Tween::Arg::duration(), Box<float>(1)}}));
    });
    EXPECT_NE(raised, "");
    // No names were stored, so the refusal left the arrays untouched as well as the cached table.
    EXPECT_FALSE(event->argNames);
    EXPECT_EQ(event->get_Values()->get_Count(), 0);
}

// Builds a script and an event asset, writes them to bytes and to a file, destroys both, loads
// them from the file and writes them again. Equal bytes at the end show that neither reading nor
// writing lost or reordered anything, including fields that no single check below looks at.
TEST_F(TweenEvents, StoredArraysSurviveWriteReadWriteThroughTheDataBuilder) {
    OrvexTest::TemporaryFolder folder;
    // The manager is created for this test alone and destroyed on its last line, after the loaded
    // objects.
    CreatePersistentManager();
    // Sends requests for the plain file name to the temporary folder where the file is written
    // further down.
    GetPersistentManager().SetPathRedirect(kFile, folder.Join(kFile));
    MonoScript* script = CreateMonoScriptForClass(TweenKitEvent::StaticClass());
    auto* asset = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
    asset->SetName("event");
    // The script is assigned before FinishLoad, and the instance is taken from the asset after
    // both.
    asset->SetScript(PPtr<MonoScript>(script));
    asset->FinishLoad(kAwakeFromRead);
    {
        // The block ends the references to the script instance before the asset is destroyed
        // below.
        ScriptRef<TweenKitEvent> event = InstanceOf(*asset);
        event->type = TweenType::TranslateToward;
        event->tweenName = ScriptString::FromUtf8("rise");
        // The null place is replaced on the next line by a vector, so the place is stored among
        // the vectors and the saved event refers to no scene object.
        ScriptRef<EventTable> values = MoveValues(nullptr);
        values->set_Item(Tween::Arg::place(), Box(Vector3(1, 1, 1)));
        values->Add(Tween::Arg::faceAlongPath(), Box(false));
        event->set_Values(values);
        // A bare event with no behaviour around it, used just to have set_Values produce the
        // arrays of a transform path.
        ScriptRef<TweenKitEvent> other = New<TweenKitEvent>();
        other->type = TweenType::TranslateReturn;
        // Newly created, so both entries are null; the path must keep its length of two although
        // neither transform exists.
        ScriptRef<Transforms> nodes = Transforms::Create(2);
        other->set_Values(EventValues({{Tween::Arg::waypoints(), AsValue(nodes)}}));
        // The arrays are grafted on without a matching name in argNames. They travel through the
        // file but add nothing to the rebuilt table.
        event->transformPaths = other->transformPaths;   // a path of two missing transforms
        event->transformValues = other->transformValues;
    }
    BuildObjectTable table;
    // Identifiers 1 and 2 are fixed here, used to load the objects, and given again for the second
    // write. Other numbers there would change the bytes.
    ASSERT_TRUE(table.Assign(*script, kFile, 1));
    ASSERT_TRUE(table.Assign(*asset, kFile, 2));
    dynamic_array<uint8_t> first(kMemTempAlloc);
    // These bytes are kept for the final comparison; the next write puts the file on disk for
    // loading.
    ASSERT_TRUE(WriteSerializedFile(table, kFile, first));
    ASSERT_TRUE(WriteSerializedFileToFolder(table, kFile, folder.Path()));
    // Both live objects go before loading, so the event checked afterwards has to come from the
    // file.
    Object::DestroySingleObject(asset);
    Object::DestroySingleObject(script);

    // Started just before loading, so the loop further down turns any message logged while loading
    // or rebuilding into a failure.
    OrvexTest::LogCapture log;
    Object* loaded[2] = {LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(kFile, 1)),
                         LoadPersistentObject(GetPersistentManager().IDForPathAndPathID(kFile, 2))};
    ASSERT_NE(loaded[0], nullptr);
    ASSERT_NE(loaded[1], nullptr);
    ScriptRef<TweenKitEvent> event = InstanceOf(*static_cast<MonoBehaviour*>(loaded[1]));
    ASSERT_TRUE(event);
    EXPECT_EQ(ToUtf8(event->tweenName), "rise");
    ASSERT_EQ(event->vector3Paths->GetLength(), 1);
    // The place is a vector now and takes position 0, so the three nodes sit at 1, 2 and 3, and
    // the second node is at 2.
    EXPECT_EQ((*event->vector3Paths->Get(0)->positions)[1], 2);
    ASSERT_EQ(event->transformPaths->GetLength(), 1);
    EXPECT_EQ(event->transformPaths->Get(0)->positions->GetLength(), 2);
    // Eight arguments from MoveValues plus the flag added after them. The grafted transform path
    // is not counted.
    EXPECT_EQ(event->get_Values()->get_Count(), 9);
    EXPECT_EQ(Unbox<Vector3>(event->get_Values()->get_Item(Tween::Arg::place())).x, 1.0f);
    for (const auto& message : log.Get()) ADD_FAILURE() << message.message;

    BuildObjectTable again;
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(again.Assign(*loaded[i], kFile, i + 1));
    dynamic_array<uint8_t> second(kMemTempAlloc);
    ASSERT_TRUE(WriteSerializedFile(again, kFile, second));
    // Copied into standard vectors so that sizes and contents are compared together.
    EXPECT_EQ(std::vector<uint8_t>(second.begin(), second.end()), std::vector<uint8_t>(first.begin(), first.end()));
    // The behaviour goes before the script it uses.
    Object::DestroySingleObject(loaded[1]);
    Object::DestroySingleObject(loaded[0]);
    DestroyPersistentManager();
}

TEST_F(TweenEvents, PlayLaunchesTheKindUnderAFreshRunningName) {
    GameObject& holder = m_Scene.Make("holder");
    ScriptRef<TweenKitEvent> event = AddEvent(holder, TweenType::ResizeToward);
    event->tweenName = ScriptString::FromUtf8("grow");
    event->set_Values(EventValues({{Tween::Arg::resize(), Box(Vector3(2, 2, 2))}, {Tween::Arg::duration(), Box<float>(0.5f)}}));
    event->Play();
    ASSERT_EQ(TweenKit::CountOnObject(Handle(holder)), 1);
    // The running name contains the event's own name but need not equal it, since each play makes
    // a new one.
    const std::string running = ToUtf8(event->runningTweenName);
    EXPECT_NE(running.find("grow"), std::string::npos);
    // The launched tween carries the running name as its label, which ties this tween to the event
    // that started it.
    EXPECT_EQ(ToUtf8(script_cast<ScriptString>(Launched()->get_Item(Tween::Arg::label()))), running);
    // Slightly longer than the duration of 0.5 s, so the tween has reached its end and the scale
    // is exactly the target.
    RunFor(0.6f);
    EXPECT_EQ(Handle(holder)->get_transform()->get_localScale().x, 2.0f);
}

TEST_F(TweenEvents, AnEventThatPlaysAutomaticallyLaunchesWhenItStarts) {
    GameObject& holder = m_Scene.Make("holder");
    ScriptRef<TweenKitEvent> event = AddEvent(holder, TweenType::SpinOffset);
    event->set_Values(EventValues({{Tween::Arg::amount(), Box(Vector3(0, 90, 0))}}));
    // Switched back on before the first frame, because the event launches when it starts, and no
    // Play is called here.
    event->playAutomatically = true;
    m_Scene.RunFrame();
    EXPECT_EQ(TweenKit::CountOnObject(Handle(holder)), 1);
}

TEST_F(TweenEvents, StoppingAnEventThatNeverRanLeavesTheObjectsOtherTweensAlone) {
    GameObject& holder = m_Scene.Make("holder");
    // Launched straight through TweenKit, so the event holds no running name for it. Stop must not
    // take it, or everything on the object, for its own run.
    TweenKit::SpinOffset(Handle(holder), Vector3(0, 90, 0), 2);
    ScriptRef<TweenKitEvent> event = AddEvent(holder, TweenType::SpinOffset);
    event->Stop();
    EXPECT_TRUE(event->stopped);
    EXPECT_EQ(TweenKit::CountOnObject(Handle(holder)), 1);
}

TEST_F(TweenEvents, PlayingAgainStopsTheFirstRunByItsName) {
    GameObject& holder = m_Scene.Make("holder");
    ScriptRef<TweenKitEvent> event = AddEvent(holder, TweenType::SpinRelative);
    event->set_Values(EventValues({{Tween::Arg::amount(), Box(Vector3(0, 1, 0))}, {Tween::Arg::duration(), Box<float>(5)}}));
    event->Play();
    const std::string first = ToUtf8(event->runningTweenName);
    // A frame passes between the two plays so that the second one meets a tween already under way.
    m_Scene.RunFrame();
    event->Play();
    EXPECT_NE(ToUtf8(event->runningTweenName), first);
    // The count is read a frame after the second play, as the replaced tween may still be counted
    // until then. With a duration of 5 s, two tweens would remain if the first had not been
    // stopped.
    m_Scene.RunFrame();
    EXPECT_EQ(TweenKit::CountOnObject(Handle(holder)), 1);
    EXPECT_EQ(ToUtf8(script_cast<ScriptString>(Launched()->get_Item(Tween::Arg::label()))), ToUtf8(event->runningTweenName));
}

TEST_F(TweenEvents, StopDuringTheDelayLaunchesNothing) {
    GameObject& holder = m_Scene.Make("holder");
    ScriptRef<TweenKitEvent> event = AddEvent(holder, TweenType::ResizeToward, 0.5f);
    event->set_Values(EventValues({{Tween::Arg::resize(), Box(Vector3(2, 2, 2))}}));
    event->Play();
    RunFor(0.2f);
    event->Stop();
    EXPECT_TRUE(event->stopped);
    // No running name is present, since the stop came at 0.2 s and the launch was due at 0.5 s.
    EXPECT_EQ(ToUtf8(event->runningTweenName), "");
    // Brings the time since Play to about 0.7 s, past the moment the launch was due.
    RunFor(0.5f);
    EXPECT_EQ(TweenKit::CountAll(), 0);
    EXPECT_EQ(Handle(holder)->get_transform()->get_localScale().x, 1.0f);
}

// A play during the delay of an earlier one replaces that waiting launch, whether or not it was
// stopped first: the earlier launch woke to a cleared stop and ran beside the new one.
TEST_F(TweenEvents, PlayingAgainDuringTheDelayLaunchesOnlyTheNewRun) {
    // Counted from the first play, the second comes at 0.2 s. The old launch would be due at 0.5 s
    // and the new one at 0.7 s, so the checks at 0.6 s and 0.8 s tell the two apart.
    for (const bool stopFirst : {false, true}) {
        GameObject& holder = m_Scene.Make("holder");
        ScriptRef<TweenKitEvent> event = AddEvent(holder, TweenType::SpinRelative, 0.5f);
        event->set_Values(EventValues({{Tween::Arg::amount(), Box(Vector3(0, 1, 0))}, {Tween::Arg::duration(), Box<float>(5)}}));
        event->Play();
        RunFor(0.2f);
        if (stopFirst) event->Stop();
        event->Play();
        RunFor(0.4f);
        // A tween at this point would come from the first play, whose delay has run out.
        EXPECT_EQ(TweenKit::CountOnObject(Handle(holder)), 0) << stopFirst;
        RunFor(0.2f);
        EXPECT_EQ(TweenKit::CountOnObject(Handle(holder)), 1) << stopFirst;
        TweenKit::StopAll();
        // Gives the stopped tween a frame to go before the next round starts on an object of its
        // own.
        m_Scene.RunFrame();
    }
}

// The launch is the behaviour's coroutine: switching the object off in the delay ends it, so the
// object back on launches nothing late or twice, and a later play launches once after its delay.
TEST_F(TweenEvents, SwitchingTheObjectOffInTheDelayEndsThatLaunchAndAPlayAfterLaunchesOnce) {
    GameObject& holder = m_Scene.Make("holder");
    ScriptRef<TweenKitEvent> event = AddEvent(holder, TweenType::SpinRelative, 0.5f);
    event->set_Values(EventValues({{Tween::Arg::amount(), Box(Vector3(0, 1, 0))}, {Tween::Arg::duration(), Box<float>(5)}}));
    event->Play();
    RunFor(0.2f);
    // Off at 0.2 s and on again at 0.3 s, both inside the delay. The next run of 0.6 s reaches 0.9
    // s, well past the launch time of 0.5 s.
    holder.SetActive(false);
    RunFor(0.1f);
    holder.SetActive(true);
    RunFor(0.6f);
    EXPECT_EQ(TweenKit::CountAll(), 0);
    // Losing the coroutine is not the same as a call to Stop, so the flag stays clear.
    EXPECT_FALSE(event->stopped);
    event->Play();
    RunFor(0.4f);
    EXPECT_EQ(TweenKit::CountAll(), 0);
    RunFor(0.2f);
    EXPECT_EQ(TweenKit::CountOnObject(Handle(holder)), 1);
    // Waits once more than a whole delay, so a second launch arriving late would raise the count
    // to two.
    RunFor(0.5f);
    EXPECT_EQ(TweenKit::CountOnObject(Handle(holder)), 1);
}

TEST_F(TweenEvents, ANamedPathLaunchesWithTheRegisteredNodesOrNullWithALogLine) {
    // Made inactive, so the name and the nodes are in place before Activate lets the component
    // register itself.
    GameObject& pathObject = m_Scene.Make("path", false);
    auto* path = static_cast<Tween::NamedObjectRegistry*>(m_Scene.Add(pathObject, Tween::NamedObjectRegistry::StaticClass()).GetInstance());
    path->pathName = ScriptString::FromUtf8("Along");
    // The list already holds two nodes when this one is added, so the path launched below has
    // three and this node is at index 2.
    path->nodes->Add(Vector3(0, 4, 0));
    pathObject.Activate();

    GameObject& holder = m_Scene.Make("holder");
    ScriptRef<TweenKitEvent> event = AddEvent(holder, TweenType::TranslateToward);
    // Spelled differently from the registered "Along" on purpose: the lookup must ignore case.
    event->set_Values(EventValues({{Tween::Arg::waypoints(), Text("ALONG")}, {Tween::Arg::duration(), Box<float>(1)}}));
    // A path given by name is stored as text, and the nodes are looked up at launch.
    ASSERT_EQ(event->stringValues->GetLength(), 1);
    event->Play();
    ASSERT_TRUE(Launched());
    // as_cast gives null when the type differs, so the assertion below reports a name left
    // unresolved and raises no cast error.
    const auto launched = as_cast<Points>(Launched()->get_Item(Tween::Arg::waypoints()));
    ASSERT_TRUE(launched);
    ASSERT_EQ(launched->GetLength(), 3);
    EXPECT_EQ((*launched)[2].y, 4.0f);
    EXPECT_TRUE(as_cast<ScriptString>(event->get_Values()->get_Item(Tween::Arg::waypoints())));   // the stored name stays
    TweenKit::StopAll();

    event->set_Values(EventValues({{Tween::Arg::waypoints(), Text("nowhere")}, {Tween::Arg::duration(), Box<float>(1)}}));
    OrvexTest::LogCapture log;
    event->Play();
    ASSERT_FALSE(log.Get().empty());
    // Compared for equality, not by mask: an unknown path name gives an ordinary log line, not a
    // warning.
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptLog);
}

TEST_F(TweenEvents, GetEventFindsTheFirstOfItsNameAndRaisesAnArgumentErrorForNone) {
    GameObject& holder = m_Scene.Make("holder");
    ScriptRef<TweenKitEvent> first = AddEvent(holder, TweenType::SpinToward);
    ScriptRef<TweenKitEvent> second = AddEvent(holder, TweenType::SpinToward);
    // Both events share the name, so the result depends on the order in which they were added.
    first->tweenName = ScriptString::FromUtf8("turn");
    second->tweenName = ScriptString::FromUtf8("turn");
    EXPECT_EQ(TweenKitEvent::GetEvent(Handle(holder), "turn"_s).Object(), first.Object());
    const std::string raised = OrvexTest::RaisedMessage([&] { TweenKitEvent::GetEvent(Handle(holder), "spin"_s); });
    // The message must name both the event asked for and the object searched, so that a wrong name
    // can be found from the log alone.
    EXPECT_NE(raised.find("spin"), std::string::npos) << raised;
    EXPECT_NE(raised.find("holder"), std::string::npos) << raised;
}

TEST_F(TweenEvents, TheIconIsDrawnAtTheObjectOnlyWhenShown) {
    GameObject& holder = m_Scene.Make("holder");
    Handle(holder)->get_transform()->set_position(Vector3(3, 2, 1));
    ScriptRef<TweenKitEvent> event = AddEvent(holder, TweenType::SpinToward);
    TweenTests::GizmoRecorder gizmos;
    // Called directly, as no editor view is there to draw gizmos.
    event->OnDrawGizmos();
    ASSERT_EQ(TweenTests::GizmoRecorder::Icons().size(), 1u);
    EXPECT_EQ(TweenTests::GizmoRecorder::Icons()[0].center.x, 3.0f);
    // Only the presence of an icon name is checked, so the picture can change without touching
    // this test.
    EXPECT_FALSE(TweenTests::GizmoRecorder::Icons()[0].name.empty());
    event->showIconInScene = false;
    event->OnDrawGizmos();
    // The count stays at the one icon from the first call, so the second call drew nothing.
    EXPECT_EQ(TweenTests::GizmoRecorder::Icons().size(), 1u);
}

TEST_F(TweenEvents, AKindOutsideTheRangeRaisesAnErrorNamingIt) {
    // The kind is outside the range from the start and no values are set, so the error comes from
    // the kind itself and not from a refused argument.
    ScriptRef<TweenKitEvent> event = AddEvent(m_Scene.Make("holder"), TweenType(36));
    OrvexTest::ConsoleCapture console;
    event->Play();
    // The error is read from the console because it does not come out of Play as an exception.
    EXPECT_NE(console.Text().find("36"), std::string::npos) << console.Text();
    EXPECT_EQ(TweenKit::CountAll(), 0);
}

}}  // namespace ::ORVEX_FILE_ID
