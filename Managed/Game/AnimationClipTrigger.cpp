/*
 * Starts a clip on the object's Animation, passing the clip's name rather than the clip itself.
 * The two entry points differ in what they do when they cannot play: one stays silent, the other
 * logs.
 */
#include "Managed/Game/AnimationClipTrigger.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void AnimationClipTrigger::PlayFirst() {
    ScriptRef<OrvexEngine::Animation> animation = get_animation();
    // The order matters: the state lookup needs both references, so it comes after their null
    // checks.
    if (!animation || !firstClip || !animation->get_Item(firstClip->get_name())) return;
    animation->Play(firstClip->get_name());
}

void AnimationClipTrigger::PlaySecond() {
    ScriptRef<OrvexEngine::Animation> animation = get_animation();
    if (!animation || !secondClip) {
        LogErrorLine("Clip trigger on " + ToUtf8(get_gameObject()->get_name()) + " has no animation or second clip");
        return;
    }
    // The name goes to Play without a state lookup, unlike in PlayFirst.
    animation->Play(secondClip->get_name());
}

}  // namespace Game

ORVEX_REGISTER(Game::AnimationClipTrigger, Game::kGameImage, "", "AnimationClipTrigger") {
    c.field(ORVEX_FIELD(Public, firstClip)).field(ORVEX_FIELD(Public, secondClip))
     .method(ORVEX_METHOD(Public, PlayFirst)).method(ORVEX_METHOD(Public, PlaySecond));
}
