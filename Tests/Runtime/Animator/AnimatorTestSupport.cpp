/*
 * Starts the engine services the Animator tests stand on, once around the run, and builds small
 * state machines to step. Static initialisers hand googletest a memory environment and a listener.
 * The listener registers two recorder classes with their message handlers, then starts the
 * Animator module and the script runtime before the first test, and stops scripting after the
 * last. The builder functions allocate descriptions, conditions and transitions from the caller's
 * allocator. MachineRig links these into one machine: parameters first, then Build, then Step for
 * each frame, with parameter values reached by name in between.
 */
#include "Tests/Runtime/Animator/AnimatorTestSupport.h"

#include <gtest/gtest.h>

#include "Managed/ManagedLibrary.h"
#include "Runtime/Animator/AnimatorModule.h"
#include "Runtime/Animator/BlendTree.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Support/EngineMemoryEnvironment.h"
#include "Tests/Support/ObjectModelSetup.h"

namespace { namespace ORVEX_FILE_ID {

// The actions run from copies: an action may destroy the recorder that holds it.
void RecordMove(void* receiver, int, MessageData&) {
    auto& recorder = *static_cast<OrvexTest::AnimatorHookRecorder*>(receiver);
    // Counted before the action runs, because the recorder may no longer exist once the action
    // returns.
    ++recorder.moves;
    if (recorder.action) std::function<void(int)>(recorder.action)(-1);
}
void RecordIK(void* receiver, int, MessageData& data) {
    auto& recorder = *static_cast<OrvexTest::AnimatorHookRecorder*>(receiver);
    recorder.ikLayers.push_back(data.GetInt());
    if (recorder.action) std::function<void(int)>(recorder.action)(data.GetInt());
}

// The handler signature leaves no room for the message's name, so the message is a template
// argument and each instantiation appends its own name.
template <const MessageIdentifier& message>
void Record(void* receiver, int, MessageData&) {
    static_cast<OrvexTest::AnimatorUserRecorder*>(receiver)->received.push_back(message.messageName);
}

class AnimatorListener : public testing::EmptyTestEventListener {
public:
    // googletest calls this after the SetUp of the global environments, so the engine's memory is
    // ready before the first object class is registered.
    void OnEnvironmentsSetUpEnd(const testing::UnitTest&) override {
        using OrvexTest::AnimatorUserRecorder;
        OrvexTest::StartObjectModel(
            [] {
                Object::RegisterClass(OrvexTest::kClassAnimatorUserRecorder, kClassNamedObject, "AnimatorUserRecorder",
                                      sizeof(AnimatorUserRecorder), &ProduceObject<AnimatorUserRecorder>, false);
                Object::RegisterClass(OrvexTest::kClassAnimatorHookRecorder, kClassComponent, "AnimatorHookRecorder",
                                      sizeof(OrvexTest::AnimatorHookRecorder), &ProduceObject<OrvexTest::AnimatorHookRecorder>, false);
            },
            [] {
                RegisterMessageHandler(OrvexTest::kClassAnimatorUserRecorder, kMsgOnDidModifyAnimatorController,
                                       &Record<kMsgOnDidModifyAnimatorController>, kMsgOnDidModifyAnimatorController.parameterKind);
                RegisterMessageHandler(OrvexTest::kClassAnimatorUserRecorder, kMsgOnDidModifyAvatar, &Record<kMsgOnDidModifyAvatar>,
                                       kMsgOnDidModifyAvatar.parameterKind);
                RegisterMessageHandler(OrvexTest::kClassAnimatorHookRecorder, kMsgOnAnimatorMove, &RecordMove, kMsgOnAnimatorMove.parameterKind);
                RegisterMessageHandler(OrvexTest::kClassAnimatorHookRecorder, kMsgOnAnimatorIK, &RecordIK, kMsgOnAnimatorIK.parameterKind);
            });
        // The player registers the module; the tests start it themselves.
        InitializeAnimatorModule();
        // Scripts whose fields clips animate.
        ASSERT_GT(OrvexManagedAnchor(), 0);
        // A failed ASSERT returns from this function at once, so the script manager is not started
        // on a runtime that failed to initialise.
        ASSERT_TRUE(InitializeMonoFromMain({"/orvex/lib/mono"}, "/orvex/etc"));
        ASSERT_TRUE(OrvexTest::StartScriptManager(OrvexTest::kAnimatorScriptsImage, "AnimatorTestScripts.dll",
                                                  {"OrvexEngine.dll", "OrvexSecond.dll", "AnimatorTestScripts.dll"}));
    }
    // Runs before the global environments are torn down, while engine memory still exists. The
    // script manager stops before the Mono runtime beneath it, the reverse of the start order.
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        OrvexTest::StopScriptManager();
        CleanupMono();
    }
};

testing::Environment* const s_Memory = testing::AddGlobalTestEnvironment(new OrvexTest::EngineMemoryEnvironment);
// Append returns void, so the comma expression supplies a true to initialise the constant with.
// The registration thus happens during static initialisation, before the tests run, and googletest
// takes ownership of the listener.
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new AnimatorListener), true);

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

using namespace kinemar;

// Works in two passes: the types alone create the description, then each entry gets the hash of
// its name in the same order. {{"Speed", kFloatType}} gives one float entry whose m_ID is
// NameHash("Speed").
ValueArrayConstant* MakeValues(memory::Allocator& allocator, std::initializer_list<NamedValue> values) {
    std::vector<uint32_t> types;
    for (const NamedValue& value : values) types.push_back(value.type);
    ValueArrayConstant* description = CreateValueArrayConstantFromTypes(types.data(), uint32_t(types.size()), allocator);
    uint32_t i = 0;
    for (const NamedValue& value : values) description->m_ValueArray[i++].m_ID = NameHash(value.name);
    return description;
}

ConditionConstant* MakeCondition(memory::Allocator& allocator, uint32_t mode, const char* parameter, float threshold,
                                 float exitTime) {
    auto* condition = memory::Construct<ConditionConstant>(allocator);
    condition->m_ConditionMode = mode;
    // A null name is stored as ID 0, since there is no string to hash.
    condition->m_EventID = parameter != nullptr ? NameHash(parameter) : 0;
    condition->m_EventThreshold = threshold;
    condition->m_ExitTime = exitTime;
    return condition;
}

TransitionConstant* MakeTransition(memory::Allocator& allocator, uint32_t destination, float duration,
                                   std::vector<ConditionConstant*> conditions, bool atomic, float offset) {
    auto* transition = memory::Construct<TransitionConstant>(allocator);
    // The slot array comes from the allocator because the vector is gone on return. The slots link
    // to the conditions, which must therefore live as long as the transition.
    auto* slots = memory::ConstructArray<OffsetPtr<ConditionConstant>>(allocator, conditions.size());
    for (size_t i = 0; i < conditions.size(); ++i) slots[i].Set(conditions[i]);
    transition->m_ConditionConstantArray.Set(slots, uint32_t(conditions.size()));
    transition->m_DestinationState = destination;
    transition->m_TransitionDuration = duration;
    transition->m_TransitionOffset = offset;
    transition->m_Atomic = atomic;
    return transition;
}

MachineRig::MachineRig() = default;

// The body runs before the members are destroyed, so m_Allocator is still alive to take these
// three back, in the reverse of the order Build made them.
MachineRig::~MachineRig() {
    DestroyStateMachineOutput(output, m_Allocator);
    DestroyStateMachineWorkspace(workspace, m_Allocator);
    DestroyStateMachineMemory(memory, m_Allocator);
}

// Call it before Build, which hands the current description to the workspace; a later call would
// leave the workspace on the old one.
void MachineRig::SetParameters(std::initializer_list<NamedValue> list) {
    values = MakeValues(m_Allocator, list);
    parameters = CreateValueArray(*values, m_Allocator);
}

// Call once per rig: clip slots are appended, and the machine's memory, workspace and output
// pointers are overwritten.
void MachineRig::Build(std::vector<StateRecipe> states, std::vector<float> clipLengths, std::vector<TransitionConstant*> anyState) {
    if (values == nullptr) SetParameters({});
    std::vector<StateConstant*> built;
    for (size_t i = 0; i < states.size(); ++i) {
        const StateRecipe& recipe = states[i];
        BlendTreeConstant* tree = CreateSingleClipBlendTree(NameHash(recipe.name), m_Allocator);
        // Each state gets two hashes, of its bare name and of its path: "Idle" is hashed as "Idle"
        // and as "Base.Idle".
        StateConstant* state = CreateStateConstant(recipe.transitions.data(), uint32_t(recipe.transitions.size()), recipe.speed,
                                                   true, false, 0.0f, &tree, 1, NameHash(recipe.name),
                                                   NameHash("Base." + recipe.name), 0, true, m_Allocator);
        // The tree has a single leaf, so an offset of i makes state i play clip slot i. States and
        // clip lengths must therefore be given in the same order.
        state->m_LeafInfoArray[0].m_IndexOffset = uint32_t(i);
        built.push_back(state);
    }
    machine = CreateStateMachineConstant(built.data(), uint32_t(built.size()), 0, anyState.data(), uint32_t(anyState.size()), 1,
                                         m_Allocator);
    m_Clips.resize(clipLengths.size());
    for (size_t i = 0; i < clipLengths.size(); ++i) m_Clips[i].m_StopTime = m_Clips[i].m_StartTime + clipLengths[i];
    // The slots keep addresses into m_Clips, and the clip set keeps the address of the slots, so
    // neither vector may grow after this point.
    for (const ClipMuscleConstant& clip : m_Clips) m_Slots.push_back({&clip});
    m_ClipSet = {uint32_t(m_Slots.size()), m_Slots.data()};
    memory = CreateStateMachineMemory(*machine, m_Allocator);
    workspace = CreateStateMachineWorkspace(*machine, 4, m_Allocator);
    workspace->m_Values = values;
    // The workspace writes into the rig's own array of 16 flags, so the index of a parameter that
    // is consumed must stay below 16.
    workspace->m_TriggerConsumed = m_Consumed;
    output = CreateStateMachineOutput(*machine, 4, m_Allocator);
}

// The input is rebuilt for each call around the rig's own parameters and request, so what a test
// writes to either between two steps is seen by the next.
void MachineRig::Step(float deltaTime) {
    const StateMachineInput input{deltaTime, parameters, m_Timing, &request};
    EvaluateStateMachine(*machine, input, *output, *memory, *workspace, &m_ClipSet);
}

// The index found is used unchecked, so the name must be one passed to SetParameters.
const ValueConstant& MachineRig::Value(const char* name) {
    return values->m_ValueArray[uint32_t(FindValueIndex(values, NameHash(name)))];
}

// m_Index is a position in the array of the value's own type, so the accessor must match the
// declared type. The returned reference lets a test both set and read the value.
bool& MachineRig::Bool(const char* name) { return parameters->m_BoolValues[Value(name).m_Index]; }
float& MachineRig::Float(const char* name) { return parameters->m_FloatValues[Value(name).m_Index]; }
int32_t& MachineRig::Int(const char* name) { return parameters->m_IntValues[Value(name).m_Index]; }
bool MachineRig::Consumed(const char* name) { return m_Consumed[Value(name).m_Index]; }

}  // namespace OrvexTest
