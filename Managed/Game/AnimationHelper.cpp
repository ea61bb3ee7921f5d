#include "Managed/Game/AnimationHelper.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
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

}  // namespace Game

ORVEX_REGISTER(Game::AnimationHelper, Game::kGameImage, "", "AnimationHelper") {
    c.method(ORVEX_STATIC_METHOD(Public, PlayIfPresent), {"animation", "clip"});
}
