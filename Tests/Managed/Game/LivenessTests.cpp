// The game scripts' liveness test reads only the fields the tested object's class has: a clip's
// state handle, which is no engine object, is live while it names a state, whatever the memory
// after the handle holds (it decided whether the display's level-end clip played).
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Tests/Managed/Game/ClipOwner.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Support/FilledScriptMemory.h"

TEST(GameLiveness, AClipStateIsLiveWhileItNamesAStateWhateverFollowsItInMemoryAndAMissingOneIsNot) {
    OrvexTest::BehaviourScene scene;
    OrvexTest::ClipOwner clips;
    const ScriptRef<OrvexEngine::GameObject> object = OrvexTest::StepPaths::Managed(scene.Make("Display"));
    // One clip a fill: each state's managed handle is made on its first request, in the filled memory.
    const ScriptRef<OrvexEngine::Animation> animation = clips.Animate(object, {"zeros", "ones"});
    for (const auto& [fill, clip] : {std::pair<uint8_t, const char*>{0x00, "zeros"}, {0xFF, "ones"}}) {
        ScriptRef<OrvexEngine::AnimationState> state, missing;
        {
            OrvexTest::FilledScriptMemory filled(fill);
            state = animation->get_Item(ScriptString::FromUtf8(clip));
            missing = animation->get_Item("intro"_s);
        }
        ASSERT_TRUE(state) << clip;
        EXPECT_TRUE(Game::IsLive(state)) << clip;
        EXPECT_FALSE(Game::IsLive(missing)) << clip;
    }
}
