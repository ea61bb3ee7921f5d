/*
 * Start sorts the animation's states by clip name into the idle, on layer 0, and a list of breaks,
 * on layer 1. Update then waits for the clock to pass mNextBreak, picks a break from that list,
 * sets the next time and starts the fade. The component removes itself when there is no animation
 * or no break to play.
 */
#include "Managed/UIToolkit/IdleAnimationPlayer.h"

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// The clip that plays between breaks; breaks are the clips whose names begin with it.
constexpr const char16_t* kIdleName = u"idle";

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::AnimationState;
namespace String = System::String;

void IdleAnimationPlayer::Start() {
    mAnim = GetComponentInChildren<OrvexEngine::Animation>();
    if (!IsAlive(mAnim)) {
        OrvexEngine::Debug::LogWarning(ScriptRef<ScriptObject>(
            String::Concat("No Animation found on "_s, UITools::GetHierarchyPath(get_gameObject())).Get()));
        // Only this component goes, not its object. The return matters because the code below
        // reads mAnim.
        OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>(this));
        return;
    }
    const ScriptRef<ScriptString> idleName = StringFromUnits(ORVEX_FILE_ID::kIdleName);
    mBreaks = New<States>();
    for (int32_t i = 0; i < mAnim->GetStateCount(); ++i) {
        ScriptRef<AnimationState> state = mAnim->GetStateAtIndex(i);
        // The name is taken from the clip, so a state without one cannot be sorted.
        if (!IsAlive(state->get_clip())) continue;
        const ScriptRef<ScriptString> name = state->get_clip()->get_name();
        // The exact match must come first, since the idle name also begins with itself: "idle" is
        // the loop, "idle look" is a break.
        if (ScriptObjectEquals(name.Object(), idleName.Object())) {
            state->set_layer(0);
            mIdle = state;
            mAnim->Play(name);
        } else if (String::StartsWith(name, idleName)) {
            // A layer of its own, above the idle's, lets a break play over the loop.
            state->set_layer(1);
            mBreaks->Add(state);
        }
    }
    // With an empty list Update would ask for an item that is not there. The idle started above
    // plays on without this component.
    if (mBreaks->get_Count() == 0) OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>(this));
}

// With several breaks the draw skips the last one played.
void IdleAnimationPlayer::Update() {
    if (mNextBreak >= OrvexEngine::Time::get_time()) return;
    ScriptRef<AnimationState> chosen;
    if (mBreaks->get_Count() == 1) {
        chosen = mBreaks->get_Item(0);
        // The pause counts from the end of the break: a clip of 2 seconds chosen at 30 with a
        // pause of 5 sets the next time to 37.
        mNextBreak = OrvexEngine::Time::get_time() + chosen->get_length() + OrvexEngine::Random::Range(5.0f, 15.0f);
    } else {
        int32_t index = OrvexEngine::Random::Range(0, mBreaks->get_Count() - 1);
        // A repeat moves on to the next index, and past the end to 0. With three breaks and 1
        // played last, a draw of 1 becomes 2.
        if (index == mLastIndex) index = index + 1 < mBreaks->get_Count() ? index + 1 : 0;
        mLastIndex = index;
        chosen = mBreaks->get_Item(index);
        mNextBreak = OrvexEngine::Time::get_time() + chosen->get_length() + OrvexEngine::Random::Range(2.0f, 8.0f);
    }
    mAnim->CrossFade(chosen->get_clip()->get_name(), 0.3f);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::IdleAnimationPlayer, UIToolkit::kUIToolkitImage, "", "IdleAnimationPlayer") {
    c.field(ORVEX_FIELD(Private, mAnim)).field(ORVEX_FIELD(Private, mIdle)).field(ORVEX_FIELD(Private, mBreaks))
     .field(ORVEX_FIELD(Private, mNextBreak)).field(ORVEX_FIELD(Private, mLastIndex))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
