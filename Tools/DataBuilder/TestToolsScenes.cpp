/*
 * Builds a data folder of two levels whose objects carry test components, with the expected
 * outcomes set directly on the script instances. The helpers nest: AddTest makes an object with
 * its test component, AddVerdictTest and AddAssertionTest add what decides the result, and the two
 * scene functions combine these with a runner. A helper that fails returns null or false, which
 * stops the build before the scene is finished. Both levels take their scripts from one
 * BuildScripts kept in the first level's shared assets.
 */
#include "Tools/DataBuilder/TestToolsScenes.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/TestTools/AssertionComponent.h"
#include "Managed/TestTools/ExceptionRaiser.h"
#include "Managed/TestTools/FloatMembersComponent.h"
#include "Managed/TestTools/FloatProbe.h"
#include "Managed/TestTools/Samples/SampleReportListener.h"
#include "Managed/TestTools/TestComponent.h"
#include "Managed/TestTools/TestSceneRunner.h"
#include "Managed/TestTools/VerdictTrigger.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Serialize/PreloadData.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TestTools;
using Kind = VerdictTrigger::TriggerKind;
using Verdict = VerdictTrigger::Verdict;

// Scene-held script objects (the probes) go after the scene's own objects.
constexpr int kProbePathID = kExtraScenePathID + 900;
// The limit for the test that has nothing to decide it, so that it ends by running out of time.
constexpr float kTimeOutSeconds = 0.5f;
constexpr int kFailFrames = 3;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

// A probe held by the level itself, as a scene keeps the data objects its components point at.
ScriptRef<FloatProbe> AddProbe(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, int level) {
    // The script is looked up first, as the probe is useless without it.
    MonoScript* script = scripts.ScriptFor(FloatProbe::StaticClass());
    MonoBehaviour* probe = script != nullptr ? objects.Make<MonoBehaviour>(kClassMonoBehaviour) : nullptr;
    // The path ID is fixed, so a level has room for one probe, and the scene's own objects must
    // stay below it.
    if (probe == nullptr || !table.Assign(*probe, LevelFileName(level), kProbePathID)) return nullptr;
    probe->SetName("FloatProbe");
    probe->SetScript(PPtr<MonoScript>(script));
    const std::vector<Object*> shared = table.ObjectsOf(LevelSharedAssetsFileName(level));
    // The cast below relies on the preload data being the first object of the shared assets, so
    // its class is checked here. The instance is checked after SetScript, which names the class it
    // belongs to.
    if (shared.empty() || shared.front()->GetClassID() != kClassPreloadData || probe->GetInstance() == nullptr) {
        ErrorString("The test scene's probe has no script instance or no preload data");
        return nullptr;
    }
    // The probe is made here and not through SceneBuild::AddScript, so its script is put on the
    // preload list by hand.
    static_cast<PreloadData*>(shared.front())->m_Assets.push_back(PPtr<Object>(script));
    return ScriptRef<FloatProbe>::FromObject(probe->GetInstance());
}

// `object` is overwritten even on failure and may then be null, so callers use it only when the
// returned component is set.
ScriptRef<TestComponent> AddTest(SceneBuild& scene, const char* name, GameObject*& object) {
    object = scene.AddGameObject(name);
    return object != nullptr ? scene.AddScript<TestComponent>(*object) : nullptr;
}

bool AddVerdictTest(SceneBuild& scene, const char* name, Kind kind, Verdict verdict, int frames = 0) {
    GameObject* object = nullptr;
    ScriptRef<TestComponent> test = AddTest(scene, name, object);
    // The object is dereferenced only once the test exists, which also proves that the object
    // does.
    ScriptRef<VerdictTrigger> trigger = test ? scene.AddScript<VerdictTrigger>(*object) : nullptr;
    if (!trigger) return false;
    trigger->triggerKind = kind;
    trigger->verdict = verdict;
    trigger->afterFrames = frames;
    return true;
}

// The runner and the listener share one object, and both levels get a pair of their own.
bool AddRunner(SceneBuild& scene) {
    GameObject* object = scene.AddGameObject("Runner");
    return object != nullptr && scene.AddScript<TestSceneRunner>(*object) && scene.AddScript<Samples::SampleReportListener>(*object);
}

// The float field starts at 3: the assertion's probe holds at its start, which passes the test.
bool AddAssertionTest(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, int level) {
    GameObject* object = nullptr;
    ScriptRef<TestComponent> test = AddTest(scene, "AssertsItsFloat", object);
    // A failure at any step leaves the later references null, so checking `assertion` alone covers
    // the whole chain.
    ScriptRef<FloatProbe> probe = test ? AddProbe(objects, table, scripts, level) : nullptr;
    ScriptRef<AssertionComponent> assertion = probe && scene.AddScript<FloatMembersComponent>(*object)
                                                  ? scene.AddScript<AssertionComponent>(*object) : nullptr;
    if (!assertion) return false;
    test->passWhenAssertionsComplete = true;
    // The probe reads its value from the test's own object, which must therefore carry the
    // FloatMembersComponent named in the path.
    probe->target = SceneBuild::Handle<OrvexEngine::GameObject>(*object);
    probe->memberPath = Text("FloatMembersComponent.floatField");
    probe->compareTo = CompareTarget::Constant;
    probe->constant = 3.0f;
    assertion->probe = probe;
    return true;
}

bool AddFirstScene(SceneBuild& scene, BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts) {
    // The checks run left to right and stop at the first failure, so the objects are added in the
    // order written.
    if (!AddRunner(scene) || !AddVerdictTest(scene, "PassesAtStart", Kind::Start, Verdict::Pass) ||
        !AddVerdictTest(scene, "FailsAfterFrames", Kind::AfterFrames, Verdict::Fail, kFailFrames) ||
        !AddAssertionTest(scene, objects, table, scripts, 0))
        return false;
    GameObject* object = nullptr;
    ScriptRef<TestComponent> expected = AddTest(scene, "ExpectsItsError", object);
    // The raiser must be added before the next AddTest, which points `object` at another test.
    if (!expected || !scene.AddScript<ExceptionRaiser>(*object)) return false;
    expected->exceptionExpected = true;
    expected->passOnExpectedException = true;
    expected->expectedExceptionNames = Text("RaisedError");
    // Neither this test nor the next gets a component that gives a verdict: one is skipped, and
    // the other ends at its half-second limit.
    ScriptRef<TestComponent> skipped = AddTest(scene, "IsSkipped", object);
    ScriptRef<TestComponent> late = skipped ? AddTest(scene, "TimesOut", object) : nullptr;
    if (!late) return false;
    skipped->skipTest = true;
    late->timeLimitSeconds = kTimeOutSeconds;
    return true;
}

// Despite its name, the test passes at its start; it comes later only because its level is the
// second.
bool AddSecondScene(SceneBuild& scene) { return AddRunner(scene) && AddVerdictTest(scene, "PassesLater", Kind::Start, Verdict::Pass); }

}}  // namespace ::ORVEX_FILE_ID

bool RunTestToolsDataFolderBuild(const std::string& folder) {
    using namespace ORVEX_FILE_ID;
    // The order gives the level numbers: the first scene is level 0 and the second level 1, as the
    // calls below expect.
    const LevelScenes levels = {LevelScenePath(kTestToolsFirstScene),
                                LevelScenePath(kTestToolsSecondScene)};
    return RunLevelsDataFolderBuild(folder, levels, [&](BuildObjects& objects, BuildObjectTable& table) {
        BuildScripts scripts(objects, table, LevelSharedAssetsFileName(0), kExtraAssetPathID);
        SceneBuild first(objects, table, scripts, 0, kExtraScenePathID);
        if (!AddFirstScene(first, objects, table, scripts) || !first.Finish()) return false;
        // Starting again at the same path ID is no clash, because each level's objects go into
        // that level's own file.
        SceneBuild second(objects, table, scripts, 1, kExtraScenePathID);
        return AddSecondScene(second) && second.Finish();
    });
}
