// The idle player: the idle clip plays while the break clips named after it take turns now and
// then; without an animation or without breaks the player removes itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/IdleAnimationPlayer.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text.c_str()); }

struct Break {
    std::string name;
    float at;
};

class UIIdleAnimationTest : public UIToolkitTests::UIToolkitTest {
protected:
    void TearDown() override {
        for (ScriptRef<OrvexEngine::AnimationClip>& clip : clips) OrvexEngine::Object::DestroyImmediate(clip);
        clips.clear();
        UIToolkitTest::TearDown();
    }
    // An animation on a child of the character with one-second clips under the given names.
    ScriptRef<OrvexEngine::Animation> MakeAnimation(const ScriptRef<GameObject>& character, const std::vector<std::string>& names) {
        ScriptRef<OrvexEngine::Animation> anim = MakeObject("model", character)->AddComponent<OrvexEngine::Animation>();
        for (const std::string& name : names) {
            ScriptRef<OrvexEngine::AnimationClip> clip = New<OrvexEngine::AnimationClip>();
            clip->SetCurve(Text(""), OrvexEngine::TypeOfClass<OrvexEngine::Transform>(), "localPosition.x"_s,
                           OrvexEngine::AnimationCurve::StraightLine(0, 0, 1, 1));
            clip->set_name(Text(name));
            anim->AddClip(clip, Text(name));
            clips.push_back(clip);
        }
        return anim;
    }

    std::vector<ScriptRef<OrvexEngine::AnimationClip>> clips;
};

// Two breaks always alternate, each a clip length plus two to eight seconds after the last; the
// idle clip is started and a clip not named after it is never played. The test scene samples no
// animation, so each break is stopped here as soon as it is seen, standing in for its end.
TEST_F(UIIdleAnimationTest, TheBreaksTakeTurnsOverTheIdle) {
    RunFrame(2);
    ScriptRef<GameObject> hero = MakeObject("hero");
    ScriptRef<OrvexEngine::Animation> anim = MakeAnimation(hero, {"idle", "idleStretch", "walk", "idleYawn"});
    hero->AddComponent<UIToolkit::IdleAnimationPlayer>();
    std::vector<Break> breaks;
    bool walked = false;
    for (int frame = 0; frame < 600 && breaks.size() < 5; ++frame) {
        RunFrame(6);
        walked = walked || anim->IsPlaying("walk"_s);
        for (const char* name : {"idleStretch", "idleYawn"}) {
            if (!anim->IsPlaying(Text(name))) continue;
            breaks.push_back({name, OrvexEngine::Time::get_time()});
            anim->Stop(Text(name));
        }
    }
    EXPECT_TRUE(anim->IsPlaying("idle"_s));
    ASSERT_EQ(breaks.size(), 5u);
    EXPECT_FALSE(walked);
    for (size_t i = 1; i < breaks.size(); ++i) {
        EXPECT_NE(breaks[i].name, breaks[i - 1].name) << i;
        const float gap = breaks[i].at - breaks[i - 1].at;
        EXPECT_GE(gap, 1 + 2.0f) << i;
        EXPECT_LE(gap, 1 + 8.0f + 0.2f) << i;
    }
}

// The player gives up when there is nothing to play: without an animation it says where it was.
TEST_F(UIIdleAnimationTest, WithNothingToPlayThePlayerRemovesItself) {
    struct Case {
        std::vector<std::string> clips;
        bool warns;
    };
    for (const Case& c : {Case{{}, true}, Case{{"idle", "walk"}, false}}) {
        ScriptRef<GameObject> hero = MakeObject("hero");
        if (!c.clips.empty()) MakeAnimation(hero, c.clips);
        OrvexTest::LogCapture log;
        ScriptRef<UIToolkit::IdleAnimationPlayer> player = hero->AddComponent<UIToolkit::IdleAnimationPlayer>();
        RunFrame();
        EXPECT_FALSE(OrvexEngine::Object::op_Implicit(player)) << c.clips.size();
        bool warned = false;
        for (const OrvexTest::LoggedMessage& message : log.Get())
            warned = warned || message.message.find("No Animation found on \"hero\"") != std::string::npos;
        EXPECT_EQ(warned, c.warns) << c.clips.size();
    }
}

}}  // namespace ::ORVEX_FILE_ID
