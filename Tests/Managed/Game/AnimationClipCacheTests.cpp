// The clip cache and its single-clip animators: uses counted per clip name with the animation
// stopped when the last holder lets go, a release of a clip never acquired, a second animator of
// a taken clip refused whatever its object is named, sampling at a time or once at the clip's
// end, and the keep-playing switch.
#include <gtest/gtest.h>

#include "Managed/Game/AnimationClipCache.h"
#include "Managed/Game/SingleClipAnimator.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;

class AnimationClipCacheTest : public testing::Test {
protected:
    // -1 when the clip has no count.
    int32_t Uses(const char* clip) {
        int32_t uses = 0;
        const bool counted = AnimationClipCache::Instance()->useCounts->TryGetValue(ScriptString::FromUtf8(clip), uses);
        return counted ? uses : -1;
    }
    bool Playing(const ScriptRef<SingleClipAnimator>& animator) { return animator->get_animation()->get_isPlaying(); }

    OrvexTest::BehaviourScene scene;
    OrvexTest::StepPaths paths{scene};
};

TEST_F(AnimationClipCacheTest, UsesAreCountedPerClipAndTheLastReleaseStopsTheAnimation) {
    ScriptRef<SingleClipAnimator> animator = paths.Animator("hover", 1.0f, {0, 4, 0});
    animator->autoPlay = false;
    ScriptRef<AnimationClipCache> cache = AnimationClipCache::Instance();
    EXPECT_EQ(cache->Acquire("hover"_s).Get(), animator.Get());
    EXPECT_EQ(cache->Acquire("hover"_s).Get(), animator.Get());
    animator->get_animation()->Play();
    cache->Release("hover"_s);
    EXPECT_EQ(Uses("hover"), 1);
    EXPECT_TRUE(Playing(animator));
    cache->Release("hover"_s);
    EXPECT_EQ(Uses("hover"), -1);
    EXPECT_FALSE(Playing(animator));
    // A clip let go of without having been taken is left counted once.
    cache->Release("never"_s);
    EXPECT_EQ(Uses("never"), 1);
}

TEST_F(AnimationClipCacheTest, UnknownClipsAndTakenNamesAreLoggedAndRefused) {
    paths.Animator("hover", 1.0f, {0, 4, 0});
    OrvexTest::LogCapture log;
    EXPECT_FALSE(AnimationClipCache::Instance()->Acquire("nothing"_s));
    EXPECT_TRUE(OrvexTest::Logged(log, "nothing"));
    // An object under a registered name: refused, and the first animator keeps the clip.
    ScriptRef<SingleClipAnimator> first = AnimationClipCache::Instance()->Acquire("hover"_s);
    paths.Animator("hover", 2.0f, {1, 0, 0});
    EXPECT_EQ(AnimationClipCache::Instance()->Acquire("hover"_s).Get(), first.Get());
    EXPECT_TRUE(OrvexTest::Logged(log, "hover"));
    // A second animator of the clip on an object of another name: refused the same way.
    log.Clear();
    paths.Animator("hover", 2.0f, {1, 0, 0}, false, "hoverCopy");
    EXPECT_TRUE(OrvexTest::Logged(log, "hoverCopy"));
    EXPECT_EQ(AnimationClipCache::Instance()->Acquire("hover"_s).Get(), first.Get());
    EXPECT_FALSE(AnimationClipCache::Instance()->animators->ContainsKey("hoverCopy"_s));
    // An object named like a registered clip still registers its own clip.
    ScriptRef<SingleClipAnimator> named = paths.Animator("glide", 1.0f, {1, 0, 0}, false, "hover");
    EXPECT_EQ(AnimationClipCache::Instance()->Acquire("glide"_s).Get(), named.Get());
}

TEST_F(AnimationClipCacheTest, SamplingPosesTheClipAtATimeOrOnceAtItsEnd) {
    ScriptRef<SingleClipAnimator> animator = paths.Animator("rise", 2.0f, {0, 8, 0});
    EXPECT_EQ(animator->ClipLength(), 2.0f);
    EXPECT_NEAR(SingleClipAnimator::SamplePosition(animator, 0.5f).y, 2.0f, 1e-4f);
    animator->sampleEndOnce = true;
    EXPECT_NEAR(SingleClipAnimator::SamplePosition(animator, 0.5f).y, 8.0f, 1e-4f);
    EXPECT_FALSE(animator->sampleEndOnce);
    EXPECT_NEAR(SingleClipAnimator::SamplePosition(animator, 1.0f).y, 4.0f, 1e-4f);
}

TEST_F(AnimationClipCacheTest, OnlyAnAnimatorThatKeepsPlayingRestartsItsClip) {
    ScriptRef<SingleClipAnimator> kept = paths.Animator("kept", 1.0f, {1, 0, 0});
    ScriptRef<SingleClipAnimator> still = paths.Animator("still", 1.0f, {1, 0, 0});
    still->autoPlay = false;
    // Registration stopped both.
    EXPECT_FALSE(Playing(kept));
    EXPECT_FALSE(Playing(still));
    scene.RunFrame();
    EXPECT_TRUE(Playing(kept));
    EXPECT_FALSE(Playing(still));
}

}}  // namespace ::ORVEX_FILE_ID
