/*
 * Checks how an animation flips a sprite through the atlas records whose names share a prefix. The
 * fixture builds an atlas with extra records and one sprite, Animate puts the component on that
 * sprite's object, and Play runs frames and notes the name shown after each. The tests compare
 * these names with the expected order, and cover looping, stopping, resetting, unusable records
 * and a sprite that is destroyed on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIAtlasSprite.h"
#include "Managed/UIToolkit/UISpriteAnimation.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/UIToolkit/UIAtlasTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using UIToolkit::UIAtlasSprite;
using UIToolkit::UISprite;
using UIToolkit::UISpriteAnimation;

// The test atlas with walk_2, walk_10, walk_1 and run_1 added, all over the red image; a sprite
// of it with an animation at a rate that advances one frame on every display refresh.
class UISpriteAnimationTest : public UIToolkitTests::UIAtlasTest {
protected:
    // The base set-up runs first, since the atlas and the sprite are made with its helpers. The
    // records are added out of order, so a sorted sequence can only come from the animation.
    void SetUp() override {
        UIAtlasTest::SetUp();
        atlas = MakeTestAtlas();
        ScriptRef<UIAtlasSprite> red = atlas->GetSprite(ScriptString::FromUtf8("Red"));
        for (const char* name : {"walk_2", "walk_10", "walk_1", "run_1"}) {
            auto record = New<UIAtlasSprite>();
            record->name = ScriptString::FromUtf8(name);
            record->outer = red->outer;
            record->inner = red->inner;
            atlas->get_spriteList()->Add(record);
        }
        sprite = MakeSprite(atlas, "Red", 8, 8);
    }
    ScriptRef<UISpriteAnimation> Animate(const char* prefix, bool loop) {
        auto animation = sprite->get_gameObject()->AddComponent<UISpriteAnimation>();
        animation->set_namePrefix(ScriptString::FromUtf8(prefix));
        animation->set_loop(loop);
        // At 100 a second a step is due after 0.01 s.
        animation->set_framesPerSecond(100);
        return animation;
    }
    std::string Shown() { return sprite->get_spriteName()->ToUtf8(); }
    // The sprite's name after each of the frames.
    std::vector<std::string> Play(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            RunFrame();
            shown.push_back(Shown());
        }
        return shown;
    }

    ScriptRef<UIToolkit::UIAtlas> atlas;
    ScriptRef<UISprite> sprite;
};

TEST_F(UISpriteAnimationTest, FramesAreThePrefixedRecordsInStringOrder) {
    auto animation = Animate("walk_", true);
    EXPECT_EQ(animation->get_frames(), 3);
    // Compared as strings, the order is walk_1, walk_10, walk_2. The animation counts from the
    // first of them and the first step moves on, so walk_10 is shown first and walk_1 only after
    // the wrap.
    EXPECT_EQ(Play(4), (std::vector<std::string>{"walk_10", "walk_2", "walk_1", "walk_10"}));
    EXPECT_TRUE(animation->get_isPlaying());
}

TEST_F(UISpriteAnimationTest, OnceStopsOnTheLastFrameUntilReset) {
    auto animation = Animate("walk_", false);
    EXPECT_EQ(Play(4), (std::vector<std::string>{"walk_10", "walk_2", "walk_2", "walk_2"}));
    EXPECT_FALSE(animation->get_isPlaying());
    // Reset shows the first frame at once, without a display frame in between, and starts playing
    // again. The next step therefore gives walk_10.
    animation->Reset();
    EXPECT_EQ(Shown(), "walk_1");
    EXPECT_TRUE(animation->get_isPlaying());
    EXPECT_EQ(Play(1), std::vector<std::string>{"walk_10"});
}

TEST_F(UISpriteAnimationTest, OneFrameOrNoRateNeverPlays) {
    auto single = Animate("run_", true);
    EXPECT_EQ(single->get_frames(), 1);
    // With a single record the sprite is not even switched to it: Red stays. A rate of zero also
    // holds the image, yet the animation still reports that it is playing.
    EXPECT_EQ(Play(2), (std::vector<std::string>{"Red", "Red"}));
    single->set_namePrefix(ScriptString::FromUtf8("walk_"));
    single->set_framesPerSecond(0);
    EXPECT_EQ(Play(2), (std::vector<std::string>{"Red", "Red"}));
    EXPECT_TRUE(single->get_isPlaying());
}

TEST_F(UISpriteAnimationTest, RecordsWithoutANameAreNoFrames) {
    atlas->get_spriteList()->Insert(0, nullptr);
    atlas->get_spriteList()->Add(New<UIAtlasSprite>());
    // The name is set to null explicitly on the record just added at the end, so the test does not
    // depend on what a new record starts with.
    atlas->get_spriteList()->get_Item(atlas->get_spriteList()->get_Count() - 1)->name = nullptr;
    auto walk = Animate("walk_", true);
    EXPECT_EQ(walk->get_frames(), 3);
    EXPECT_EQ(Play(2), (std::vector<std::string>{"walk_10", "walk_2"}));
    walk->set_namePrefix(System::String::get_Empty());
    // Compared with the atlas's own list of names rather than a number, so records added to the
    // test atlas later do not break it.
    EXPECT_EQ(walk->get_frames(), atlas->GetSpriteNames()->size);
}

// A sprite destroyed while it plays is no sprite: the animation stays idle and leaves the object's
// transform alone, as it would on an object that never had one.
TEST_F(UISpriteAnimationTest, ASpriteDestroyedMidPlayStopsTheFlipBook) {
    auto animation = Animate("walk_", true);
    EXPECT_EQ(Play(1), std::vector<std::string>{"walk_10"});
    // The transform is fetched while the sprite is alive. Destroying the sprite removes just that
    // component, so the object and its animation go on running.
    ScriptRef<OrvexEngine::Transform> transform = sprite->get_cachedTransform();
    OrvexEngine::Object::DestroyImmediate(sprite);
    const OrvexEngine::Vector3 scale(3, 5, 1);
    transform->set_localScale(scale);
    for (int i = 0; i < 3; ++i) RunFrame();
    EXPECT_EQ(transform->get_localScale(), scale);
    EXPECT_EQ(sprite->get_spriteName()->ToUtf8(), "walk_10");
}

}}  // namespace ::ORVEX_FILE_ID
