// Small constant trees for the evaluation tests, laid out in one chained allocator per rig: value
// descriptions, conditions, transitions, single-clip states, and a state machine with its memory,
// workspace, output and clip set, stepped frame by frame.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Animation/ClipMuscleConstant.h"
#include "Runtime/Animator/StateMachine.h"
#include "Runtime/Animator/ValueArray.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Objects/UserList.h"

namespace OrvexTest {

// The test assembly of the scripts that clips animate.
inline constexpr const char* kAnimatorScriptsImage = "AnimatorTestScripts";

inline void ExpectNear(const kinemar::float4& a, const kinemar::float4& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
    EXPECT_NEAR(a.w, b.w, tolerance);
}

// An object bound to animator assets as an Animator would be: its user list links with theirs,
// and it records the change messages it receives.
inline constexpr int kClassAnimatorUserRecorder = 226;
class AnimatorUserRecorder final : public NamedObject {
public:
    explicit AnimatorUserRecorder(MemoryLabel label) : NamedObject(label), users(this) {}
    int GetClassID() const override { return kClassAnimatorUserRecorder; }
    UserList users;
    std::vector<std::string> received;
};

// A component that implements the Animator's script hooks as a script would: it declares them in
// its supported messages, records each call (the IK layer indices in order) and then runs its
// action, if any, with the IK layer (-1 for a move).
inline constexpr int kClassAnimatorHookRecorder = 228;
class AnimatorHookRecorder final : public Component {
public:
    explicit AnimatorHookRecorder(MemoryLabel label) : Component(label) {}
    int GetClassID() const override { return kClassAnimatorHookRecorder; }
    uint32_t GetSupportedMessages() override { return kHasOnAnimatorMove | kHasOnAnimatorIK; }
    int moves = 0;
    std::vector<int> ikLayers;
    std::function<void(int layer)> action;
};

struct NamedValue {
    const char* name;
    uint32_t type;
};

kinemar::ValueArrayConstant* MakeValues(kinemar::memory::Allocator& allocator, std::initializer_list<NamedValue> values);
kinemar::ConditionConstant* MakeCondition(kinemar::memory::Allocator& allocator, uint32_t mode, const char* parameter,
                                          float threshold, float exitTime = 0.0f);
kinemar::TransitionConstant* MakeTransition(kinemar::memory::Allocator& allocator, uint32_t destination, float duration,
                                            std::vector<kinemar::ConditionConstant*> conditions, bool atomic = false,
                                            float offset = 0.0f);

// A state of one single-clip motion set, its leaf the clip of the same index.
struct StateRecipe {
    std::string name;
    std::vector<kinemar::TransitionConstant*> transitions;
    float speed = 1.0f;
};

class MachineRig {
public:
    MachineRig();
    ~MachineRig();
    MachineRig(const MachineRig&) = delete;
    MachineRig& operator=(const MachineRig&) = delete;

    kinemar::memory::ChainedAllocator& Allocator() { return m_Allocator; }
    // Declare the parameters first, then make the transitions and states.
    void SetParameters(std::initializer_list<NamedValue> values);
    // One clip per state, of the given length.
    void Build(std::vector<StateRecipe> states, std::vector<float> clipLengths,
               std::vector<kinemar::TransitionConstant*> anyState = {});
    void Step(float deltaTime);

    bool& Bool(const char* name);
    float& Float(const char* name);
    int32_t& Int(const char* name);
    bool Consumed(const char* name);

    kinemar::StateMachineConstant* machine = nullptr;
    kinemar::ValueArrayConstant* values = nullptr;
    kinemar::ValueArray* parameters = nullptr;
    kinemar::StateMachineMemory* memory = nullptr;
    kinemar::StateMachineWorkspace* workspace = nullptr;
    kinemar::StateMachineOutput* output = nullptr;
    kinemar::GotoStateRequest request;

private:
    const kinemar::ValueConstant& Value(const char* name);

    kinemar::memory::ChainedAllocator m_Allocator{4096};
    std::vector<ClipMuscleConstant> m_Clips;
    std::vector<kinemar::ClipSetClip> m_Slots;
    kinemar::ClipSet m_ClipSet;
    float m_Timing[1] = {1.0f};
    bool m_Consumed[16] = {};
};

}  // namespace OrvexTest
