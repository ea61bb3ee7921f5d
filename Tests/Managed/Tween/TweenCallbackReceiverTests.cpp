// The example callback receiver's sound method on an audio source of a lock-step audio kit.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/Tween/TweenCallbackReceiver.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Tween/TweenLogChecks.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Audio/AudioScene.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TweenTests;
using ManagedSource = OrvexEngine::AudioSource;
using Tween::TweenCallbackReceiver;

// Samples per second, so a clip of 3 * kRate samples lasts three seconds.
constexpr int kRate = 44100;

// Builds one speaker object per test and keeps its audio source, so that a test can call the
// receiver and then look at the source for the effect. The source reference is null until Speaker
// has run.
class TweenCallbackReceivers : public testing::Test {
protected:
    // A speaker with a three-second clip and the receiver.
    ScriptRef<TweenCallbackReceiver> Speaker() {
        GameObject& speaker = m_Scene.Make("speaker");
        // The source and its clip are in place before the receiver is added, so the receiver never
        // exists on an object without a sound to play.
        m_Source = Handle(speaker)->AddComponent<ManagedSource>();
        m_Source->set_clip(ScriptRef<OrvexEngine::AudioClip>::FromObject(
            ObjectToScriptingObject(&m_Audio.MakeConstantClip(0.25f, 3 * kRate))));
        // The scene keeps the receiver's script and destroys it with the scene.
        return ScriptRef<TweenCallbackReceiver>::FromObject(m_Scene.Add(speaker, TweenCallbackReceiver::StaticClass()).GetInstance());
    }
    // Declared before the scene and therefore destroyed after it, so the audio kit and its clips
    // outlast the objects that play them.
    OrvexTest::AudioScene m_Audio;
    OrvexTest::BehaviourScene m_Scene;
    ScriptRef<ManagedSource> m_Source;
};

TEST_F(TweenCallbackReceivers, TheSoundMethodLogsOnceAndPlaysAtTheGivenVolume) {
    const ScriptRef<TweenCallbackReceiver> receiver = Speaker();
    // Capturing begins after the speaker is built, so the count of one below covers only the
    // method call.
    OrvexTest::LogCapture log;
    receiver->PlaySoundAtVolume(Box<float>(0.25f));
    EXPECT_EQ(m_Source->get_volume(), 0.25f);
    EXPECT_TRUE(m_Source->get_isPlaying());
    // The single message is a plain one, neither an error nor a warning.
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_FALSE(IsScriptError(log.Get()[0]));
    EXPECT_FALSE(IsScriptWarning(log.Get()[0]));
}

// The argument arrives as a boxed object, and its number type does not have to be float: a double
// 0.5 gives 0.5f and an integer 0 gives 0.0f.
TEST_F(TweenCallbackReceivers, TheVolumeIsTheArgumentConvertedToAFloat) {
    const ScriptRef<TweenCallbackReceiver> receiver = Speaker();
    OrvexTest::LogCapture log;
    receiver->PlaySoundAtVolume(Box<double>(0.5));
    EXPECT_EQ(m_Source->get_volume(), 0.5f);
    receiver->PlaySoundAtVolume(Box<int32_t>(0));
    EXPECT_EQ(m_Source->get_volume(), 0.0f);
    // A volume of zero silences the source but does not stop it or keep it from playing.
    EXPECT_TRUE(m_Source->get_isPlaying());
}

}}  // namespace ::ORVEX_FILE_ID
