/*
 * Chains the states of an Animation through the driver's finished callback. Start collects the
 * states and plays the first; each callback then plays the state at nextClip and hooks itself up
 * again, until the index reaches the end of the list. Listen works on whatever driver currently
 * holds, so PlayClip must come before hooking and after unhooking. Disabling the component ends
 * the chain.
 */
#include "Managed/Game/AnimationSequencePlayer.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/WrapMode.h"
#include "Managed/UIToolkit/ActiveAnimation.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kWarnNoAnimation = "AnimationSequencePlayer: no Animation on ";
const char* const kWarnNoAutoPlay = "AnimationSequencePlayer: the Animation does not play automatically";
const char* const kWarnNoClips = "AnimationSequencePlayer: the Animation has no clips";

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using UIToolkit::ActiveAnimation;

// Runs only on a paused screen: the clips play on real time through the toolkit's driver.
void AnimationSequencePlayer::Start() {
    animation = GetComponent<OrvexEngine::Animation>();
    if (!IsLive(animation)) {
        LogWarningLine(ORVEX_FILE_ID::kWarnNoAnimation + ToUtf8(get_gameObject()->get_name()));
        return;
    }
    // With any other time scale the method ends before clips is created, which is why the later
    // methods test clips for null.
    if (OrvexEngine::Time::get_timeScale() != 0.0f) return;
    if (!animation->get_playAutomatically()) {
        LogWarningLine(ORVEX_FILE_ID::kWarnNoAutoPlay);
        return;
    }
    clips = New<States>();
    // The index order of the states becomes the order of play.
    for (int32_t i = 0; i < animation->GetStateCount(); ++i) clips->Add(animation->GetStateAtIndex(i));
    if (clips->get_Count() == 0) {
        LogWarningLine(ORVEX_FILE_ID::kWarnNoClips);
        return;
    }
    PlayClip(0);
    // A single clip has no successor, so no callback is attached.
    if (clips->get_Count() < 2) return;
    nextClip = 1;
    Listen(true);
}

void AnimationSequencePlayer::OnClipFinished(const ScriptRef<ActiveAnimation>&) {
    // Unhooks before PlayClip stores a new driver. If the same driver comes back, this also keeps
    // the handler from being attached twice.
    Listen(false);
    // Past the last clip the handler stays removed, and the sequence ends here.
    if (!clips || nextClip >= clips->get_Count()) return;
    const int32_t index = nextClip;
    PlayClip(index);
    // A looping clip keeps nextClip on itself, so a further finish would play it again. With three
    // clips that do not loop, Start sets nextClip to 1, the callbacks raise it to 2 and 3, and the
    // next one stops because 3 is the count.
    if (clips->get_Item(index)->get_wrapMode() != OrvexEngine::WrapMode::Loop) ++nextClip;
    Listen(true);
}

void AnimationSequencePlayer::OnDisable() {
    if (!IsLive(driver)) return;
    Listen(false);
    driver = nullptr;
    // Moves the index to the end, so a callback that still arrives plays nothing.
    nextClip = clips ? clips->get_Count() : 0;
}

void AnimationSequencePlayer::PlayClip(int32_t index) {
    driver = ActiveAnimation::Play(animation, clips->get_Item(index)->get_name(), UIToolkit::PlayDirection::Forward);
}

// Adds or removes this object's handler and leaves other handlers on the driver in place. The
// delegate is built anew on each call; removal still finds the earlier one because delegates
// compare by target and method.
void AnimationSequencePlayer::Listen(bool listen) {
    if (!IsLive(driver)) return;
    const auto handler = BindDelegate<ActiveAnimation::OnFinished>(this, "OnClipFinished");
    const auto current = ScriptRef<System::Delegate>::FromObject(driver->finishedCallback.Object());
    const auto mine = ScriptRef<System::Delegate>::FromObject(handler.Object());
    driver->finishedCallback = ScriptRef<ActiveAnimation::OnFinished>::FromObject(
        (listen ? System::Delegate::Combine(current, mine) : System::Delegate::Remove(current, mine)).Object());
}

}  // namespace Game

ORVEX_REGISTER(Game::AnimationSequencePlayer, Game::kGameImage, "", "AnimationSequencePlayer") {
    c.field(ORVEX_FIELD(Public, animation)).field(ORVEX_FIELD(Public, clips)).field(ORVEX_FIELD(Public, driver))
     .field(ORVEX_FIELD(Public, nextClip))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnClipFinished), {"finished"});
}
