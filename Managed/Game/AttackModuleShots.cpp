/*
 * Stateless helpers for attack modules, in two groups. The shot functions find the projectile
 * component on a spawned transform and launch it; the clip functions set up an animation state
 * once, which the caller keeps and later plays or blends. Missing objects make them do nothing, so
 * callers can pass on results unchecked.
 */
#include "Managed/Game/AttackModuleShots.h"

#include "Managed/Game/EnemyProjectile.h"
#include "Managed/Game/EnemyShotB.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

using OrvexEngine::Quaternion;
using OrvexEngine::Transform;

// Space::Self makes the half turn follow the shot's own tilt instead of the world's up axis.
void TurnAround(const ScriptRef<Transform>& shot) {
    if (IsLive(shot)) shot->Rotate(OrvexEngine::Vector3(0.0f, 180.0f, 0.0f), OrvexEngine::Space::Self);
}

void LaunchShell(const ScriptRef<Transform>& shot, float angle) {
    if (!IsLive(shot)) return;
    // The component is looked up on the shot itself; a shot of another kind is left as it is.
    ScriptRef<EnemyProjectile> shell = shot->GetComponent<EnemyProjectile>();
    if (IsLive(shell)) shell->Launch(angle);
}

void LaunchCurving(const ScriptRef<Transform>& shot, bool side, float angle) {
    if (!IsLive(shot)) return;
    ScriptRef<EnemyShotB> curving = shot->GetComponent<EnemyShotB>();
    if (IsLive(curving)) curving->Launch(side, angle);
}

ScriptRef<OrvexEngine::AnimationState> PrepareClipState(const ScriptRef<OrvexEngine::Animation>& animation, ScriptString* clip,
                                                        int32_t layer, const ScriptRef<Transform>& mask) {
    // Wraps the raw pointer in a reference that serves both the lookup and the warning.
    const ScriptRef<ScriptString> name(clip);
    ScriptRef<OrvexEngine::AnimationState> state = IsLive(animation) ? animation->get_Item(name) : nullptr;
    // A missing animation and a missing clip end here alike. The null result can go straight to
    // PlayState or BlendState, which ignore it.
    if (!state) {
        LogWarningLine("Attack module has no clip " + ToUtf8(name));
        return nullptr;
    }
    state->set_blendMode(OrvexEngine::AnimationBlendMode::Blend);
    state->set_layer(layer);
    // Limits the clip to the mask's part of the rig; without a mask it moves the whole rig.
    if (IsLive(mask)) state->AddMixingTransform(mask);
    return state;
}

void PlayState(const ScriptRef<OrvexEngine::Animation>& animation, const ScriptRef<OrvexEngine::AnimationState>& state) {
    // Plays by the state's name, so the state should come from this same animation.
    if (IsLive(animation) && state) animation->Play(state->get_name());
}

void BlendState(const ScriptRef<OrvexEngine::Animation>& animation, const ScriptRef<OrvexEngine::AnimationState>& state,
                float weight) {
    if (IsLive(animation) && state) animation->Blend(state->get_name(), weight);
}

}  // namespace Game
