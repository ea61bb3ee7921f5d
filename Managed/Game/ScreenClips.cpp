/*
 * Starts a clip by its name on the animation of the owner's game object, after checking each part
 * it needs.
 */
#include "Managed/Game/ScreenClips.h"

#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"

namespace Game {

void PlayClipState(OrvexEngine::Component* owner, const ScriptRef<OrvexEngine::AnimationClip>& clip) {
    if (!IsLive(clip)) return;
    ScriptRef<OrvexEngine::Animation> animation = owner->get_gameObject()->get_animation();
    // A clip can be set and still have no state on this animation, so the name is looked up first.
    if (!IsLive(animation) || !animation->get_Item(clip->get_name())) return;
    animation->Play(clip->get_name());
}

}  // namespace Game
