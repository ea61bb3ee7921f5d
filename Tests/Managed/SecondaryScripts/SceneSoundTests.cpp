// The behaviours that play sounds, over the headless audio kit: the reversible sound picks up the
// other recording where the first has come to, the four-way animator's movement sound starts and
// pauses around two tenths of full speed, and the contact sound plays once or every time.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/SecondaryScripts/ActionList.h"
#include "Managed/SecondaryScripts/MotorLocomotionAnimator.h"
#include "Managed/SecondaryScripts/ReversibleSound.h"
#include "Managed/SecondaryScripts/SoundPlayer.h"
#include "Managed/SecondaryScripts/SteeringMotor.h"
#include "Managed/SecondaryScripts/TriggerSound.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/SecondaryScripts/LegacyClipSet.h"
#include "Tests/Runtime/Audio/AudioScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using namespace SecondaryGame;

// Clip lengths are counted in frames, and this many last one second: Clip(v, 2 * kSecond) is a
// two-second recording.
constexpr int kSecond = 44100;

// The animation component reads the frame clock, which the audio scene does not set up.
class FrameClock {
public:
    FrameClock() : m_Time(*static_cast<TimeManager*>(Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault))) {
        SetManagerPtrInContext(kTimeManagerIndex, &m_Time);
        m_Time.Reset();
        m_Time.FinishLoad(kAwakeFromCode);
    }
    ~FrameClock() {
        // The slot is emptied before the manager is destroyed, so it never points at a dead
        // object.
        SetManagerPtrInContext(kTimeManagerIndex, nullptr);
        Object::DestroySingleObject(&m_Time);
    }
    // A copy would destroy the same manager a second time, so the clock can't be copied.
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

private:
    TimeManager& m_Time;
};

// Adds the behaviour and hands back its managed object, so a test can set its fields and call its
// methods directly.
template <class T> ScriptRef<T> AddScript(OrvexTest::AudioScene& scene, GameObject& object) {
    return ScriptRef<T>::FromObject(scene.AddScript(object, T::StaticClass()).GetInstance());
}

class SceneSound : public testing::Test {
protected:
    ScriptRef<OrvexEngine::AudioClip> Clip(float value, int frames) {
        return ScriptRef<OrvexEngine::AudioClip>::FromObject(ObjectToScriptingObject(&scene.MakeConstantClip(value, frames)));
    }
    // Looks the component up and wraps it on each call; the identity check on the sound's source
    // relies on one engine object having one managed object.
    ScriptRef<OrvexEngine::AudioSource> Source() {
        return ScriptRef<OrvexEngine::AudioSource>::FromObject(ObjectToScriptingObject(&scene.Get<::AudioSource>(object, kClassAudioSource)));
    }

    OrvexTest::AudioScene scene;
    // Declared after the scene because its initializer calls scene.Make.
    GameObject& object = scene.Make("sounding", Vector3f(), "AudioSource", nullptr);
};

// The source reports its time to the millisecond.
TEST_F(SceneSound, ReversingTheSoundThirtyPercentInStartsTheBackwardRecordingAtSeventyPercent) {
    auto sound = AddScript<ReversibleSound>(scene, object);
    sound->forwardClip = Clip(0.25f, kSecond);
    sound->backwardClip = Clip(0.5f, 2 * kSecond);
    // Called by hand, and only once both clips are set: the length comes from the two of them,
    // here min(1 s, 2 s) = 1 s.
    sound->Start();
    EXPECT_FLOAT_EQ(sound->length, 1.0f);   // the shorter recording
    EXPECT_EQ(sound->source.Object(), Source().Object());
    sound->playForward();
    EXPECT_EQ(sound->source->get_clip().Object(), sound->forwardClip.Object());
    EXPECT_TRUE(sound->source->get_isPlaying());
    // Against the common length of 1 s this is progress 0.3, so the backward recording starts at 1
    // - 0.3 = 0.7 s. That recording is 2 s long, but its own length does not enter: 70 % of it
    // would be 1.4 s.
    sound->source->set_time(0.3f);
    sound->playBackward();
    EXPECT_EQ(sound->source->get_clip().Object(), sound->backwardClip.Object());
    EXPECT_NEAR(sound->progress, 0.3f, 1e-3f);
    EXPECT_NEAR(sound->source->get_time(), 0.7f, 2e-3f);
    // Toggled back at 80 % of the backward one: 20 % along the forward recording.
    sound->source->set_time(0.8f);
    sound->toggle();
    EXPECT_EQ(sound->source->get_clip().Object(), sound->forwardClip.Object());
    EXPECT_NEAR(sound->source->get_time(), 0.2f, 2e-3f);
}

TEST_F(SceneSound, ASourceWithoutAClipLeavesTheProgressAlone) {
    auto sound = AddScript<ReversibleSound>(scene, object);
    sound->forwardClip = Clip(0.25f, kSecond);
    sound->backwardClip = Clip(0.5f, kSecond);
    // Set by hand because no clip is on the source yet, so there is no playing time to take the
    // progress from. The value has to survive playBackward, which then starts at 1 - 0.6 = 0.4 s.
    sound->progress = 0.6f;
    sound->Start();
    sound->playBackward();
    EXPECT_EQ(sound->progress, 0.6f);
    EXPECT_NEAR(sound->source->get_time(), 0.4f, 2e-3f);
}

TEST_F(SceneSound, TheMovementSoundStartsAboveTwoTenthsAndPausesBelowButNotAtExactlyTwoTenths) {
    // Declared first so that it is destroyed last of the locals, after the clip set.
    FrameClock clock;
    OrvexTest::LegacyClipSet clips{object};
    auto motor = AddScript<SteeringMotor>(scene, object);
    auto animator = AddScript<MotorLocomotionAnimator>(scene, object);
    OrvexTest::SetUpFourWayAnimator(*animator, motor, clips);
    animator->moveSound = Source();
    animator->moveSound->set_clip(Clip(0.25f, kSecond));
    // Looping keeps the one-second clip from running out, so a change in get_isPlaying can only
    // come from the animator.
    animator->moveSound->set_loop(true);
    animator->playMoveSound = true;
    animator->setUpClips();
    struct Step { float speed; bool playing; };
    // The value 0.2 comes up three times: from silence it stays silent, after 0.5 it keeps
    // playing, after 0.1 it stays silent. Exactly at the threshold the previous state holds, so
    // each step depends on the ones before it and their order matters.
    const Step steps[] = {{0.2f, false}, {0.5f, true}, {0.2f, true}, {0.1f, false}, {0.2f, false}, {0.3f, true}};
    for (const Step& step : steps) {
        motor->moveDirection = Vector3{0, 0, step.speed};
        animator->updateLocomotion();
        EXPECT_EQ(animator->moveSound->get_isPlaying(), step.playing) << step.speed;
    }
}

TEST_F(SceneSound, TheContactSoundPlaysOnceUnlessToldToRepeat) {
    // Both behaviours sit on one object and share its single audio source.
    auto trigger = AddScript<TriggerSound>(scene, object);
    auto player = AddScript<SoundPlayer>(scene, object);
    player->clip = Clip(0.25f, kSecond);
    player->Start();
    player->play();
    EXPECT_TRUE(Source()->get_isPlaying());
    EXPECT_EQ(Source()->get_clip().Object(), player->clip.Object());
    // Stopped before each contact, so that a playing source afterwards can only be the work of
    // that contact.
    Source()->Stop();
    // The trigger is given no clip in this test; the source still has the one the player put
    // there. The collider passed is null, so the handler must get by without reading it.
    trigger->OnTriggerEnter(nullptr);
    EXPECT_TRUE(Source()->get_isPlaying());
    Source()->Stop();
    trigger->OnTriggerEnter(nullptr);
    EXPECT_FALSE(Source()->get_isPlaying());
    // Cleared after the sound has already played once: the flag has to be looked at on each
    // contact, and the earlier playing must not block a repeat.
    trigger->playOnce = false;
    trigger->OnTriggerEnter(nullptr);
    EXPECT_TRUE(Source()->get_isPlaying());
}

}}  // namespace ::ORVEX_FILE_ID
