// The game scripts' liveness test reads only the fields the tested object's class has: a clip's
// state handle, which is no engine object, is live while it names a state, whatever the memory
// after the handle holds (it decided whether the display's level-end clip played).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/ScriptHost.h"
#include "Tests/Managed/Game/ClipOwner.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

uint8_t s_Fill = 0;

// Managed objects made in blocks filled with `s_Fill`, with room past each object's own bytes.
void* FilledAllocate(size_t size, size_t alignment) {
    const size_t rounded = (size + alignment - 1) / alignment * alignment + alignment;
    void* block = std::aligned_alloc(alignment, rounded);
    if (block != nullptr) std::memset(block, s_Fill, rounded);
    return block;
}

}}  // namespace ::ORVEX_FILE_ID

TEST(GameLiveness, AClipStateIsLiveWhileItNamesAStateWhateverFollowsItInMemoryAndAMissingOneIsNot) {
    using namespace ORVEX_FILE_ID;
    OrvexTest::BehaviourScene scene;
    OrvexTest::ClipOwner clips;
    const ScriptRef<OrvexEngine::GameObject> object = OrvexTest::StepPaths::Managed(scene.Make("Display"));
    // One clip a fill: each state's managed handle is made on its first request, in the filled memory.
    const ScriptRef<OrvexEngine::Animation> animation = clips.Animate(object, {"zeros", "ones"});
    const ScriptHost saved = GetScriptHost();
    for (const auto& [fill, clip] : {std::pair<uint8_t, const char*>{0x00, "zeros"}, {0xFF, "ones"}}) {
        s_Fill = fill;
        ScriptHost host = saved;
        host.allocate = &FilledAllocate;
        SetScriptHost(host);
        const ScriptRef<OrvexEngine::AnimationState> state = animation->get_Item(ScriptString::FromUtf8(clip));
        const ScriptRef<OrvexEngine::AnimationState> missing = animation->get_Item("intro"_s);
        SetScriptHost(saved);
        ASSERT_TRUE(state) << clip;
        EXPECT_TRUE(Game::IsLive(state)) << clip;
        EXPECT_FALSE(Game::IsLive(missing)) << clip;
    }
}
