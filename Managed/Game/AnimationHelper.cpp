#include "Managed/Game/AnimationHelper.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

bool AnimationHelper::PlayIfPresent(const ScriptRef<OrvexEngine::Animation>& animation,
                                    const ScriptRef<OrvexEngine::AnimationClip>& clip) {
    if (!animation || !clip) return false;
    const ScriptRef<ScriptString> name = clip->get_name();
    if (!animation->get_Item(name)) return false;
    animation->Play(name);
    return true;
}

void AnimationHelper::PlayReversed(const ScriptRef<OrvexEngine::Animation>& animation, const ScriptRef<ScriptString>& state) {
    if (!animation) return;
    const ScriptRef<OrvexEngine::AnimationState> played = animation->get_Item(state);
    if (!played) return;
    played->set_speed(-1.0f);
    played->set_time(played->get_length());
    animation->Play(state);
}

}  // namespace Game

ORVEX_REGISTER(Game::AnimationHelper, Game::kGameImage, "", "AnimationHelper") {
    c.method(ORVEX_STATIC_METHOD(Public, PlayIfPresent), {"animation", "clip"})
     .method(ORVEX_STATIC_METHOD(Public, PlayReversed), {"animation", "state"});
}
