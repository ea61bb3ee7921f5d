/*
 * Runs a beam that stays where it is fired, plays an opening animation and vanishes after a set
 * time. Activate stores the key of its looping sound and calls Launch, which stops the motion,
 * prepares the animations, arms the beam and schedules Vanish. Disarm switches to the second
 * animation, and StopLoop ends the sound under the stored key. A beam can be launched again after
 * vanishing, so Launch restores what Vanish hid.
 */
#include "Managed/Game/EnemyBeam.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The animation layer of the beam's two states.
constexpr int32_t kBeamLayer = 10;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void EnemyBeam::ctor() {
    EnemyProjectile::ctor();
    Armed = true;
    BeamDuration = 5.0f;
}

bool EnemyBeam::IsSpecial() { return true; }

// Empty so that the beam does not travel as a moving projectile would.
void EnemyBeam::MoveStep() {}

void EnemyBeam::Disarm() {
    // Calls Hazard's version directly, passing over any in EnemyProjectile.
    Hazard::Disarm();
    const ScriptRef<OrvexEngine::Animation> animation = get_animation();
    if (SecondState && IsLive(animation)) animation->Play(SecondState->get_name());
}

void EnemyBeam::Launch(float angle) {
    EnemyProjectile::Launch(angle);
    // Cleared after the base Launch, so that no speed it may have set remains.
    AngularSpeed = 0;
    RadialSpeed = 0;
    const ScriptRef<OrvexEngine::Animation> animation = get_animation();
    // The states are looked up once and kept for later launches. Without a live animation
    // AnimsReady stays false, and the next launch tries again.
    if (!AnimsReady && IsLive(animation)) {
        FirstState = animation->get_Item(FirstAnimName);
        if (FirstState) FirstState->set_layer(ORVEX_FILE_ID::kBeamLayer);
        SecondState = animation->get_Item(SecondAnimName);
        if (SecondState) {
            SecondState->set_blendMode(OrvexEngine::AnimationBlendMode::Blend);
            SecondState->set_layer(ORVEX_FILE_ID::kBeamLayer);
        }
        AnimsReady = true;
    }
    if (FirstState) animation->Play(FirstState->get_name());
    else LogErrorLine("Beam without its opening animation: " + ToUtf8(get_name()));
    // `armed` and `Armed` are two separate fields; Launch sets both, and IsArmed reads the
    // capitalised one.
    armed = true;
    Invoke(Name<Names::kBeamVanishMethod>(), BeamDuration);
    Armed = true;
    // A vanished beam goes back to the pool without its payload, and the pool hands it out again.
    ShowPayload(true);
}

void EnemyBeam::ShowPayload(bool shown) {
    if (IsLive(Payload)) Payload->get_gameObject()->SetActive(shown);
}

void EnemyBeam::Activate(float angle, OrvexEngine::Quaternion localRotation, const ScriptRef<ScriptString>& loopKey) {
    LoopSoundKey = loopKey;
    Launch(angle);
    // Set after Launch so that this rotation is the one that stays.
    get_transform()->set_localRotation(localRotation);
}

void EnemyBeam::StopLoop() { SoundManager::StopLoop(LoopSoundKey); }

void EnemyBeam::Vanish() {
    if (const ScriptRef<OrvexEngine::Animation> animation = get_animation(); IsLive(animation)) animation->Stop();
    ShowPayload(false);
    get_gameObject()->SetActive(false);
}

bool EnemyBeam::IsArmed() { return Armed; }

}  // namespace Game

ORVEX_REGISTER(Game::EnemyBeam, Game::kGameImage, "", "EnemyBeam") {
    c.field(ORVEX_FIELD(Public, LoopSoundKey)).field(ORVEX_FIELD(Public, Payload))
     .field(ORVEX_FIELD(Public, FirstAnimName)).field(ORVEX_FIELD(Public, SecondAnimName))
     .field(ORVEX_FIELD(Public, FirstState)).field(ORVEX_FIELD(Public, SecondState))
     .field(ORVEX_FIELD(Public, Armed)).field(ORVEX_FIELD(Public, AnimsReady)).field(ORVEX_FIELD(Public, BeamDuration))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Disarm)).method(ORVEX_METHOD(Public, IsSpecial)).method(ORVEX_METHOD(Public, MoveStep))
     .method(ORVEX_METHOD(Public, Launch), {"angle"}).method(ORVEX_METHOD(Public, Vanish)).method(ORVEX_METHOD(Public, StopLoop))
     .method(ORVEX_METHOD(Public, Activate), {"angle", "localRotation", "loopKey"}).method(ORVEX_METHOD(Public, IsArmed))
     .method(ORVEX_METHOD(Protected, ShowPayload), {"shown"});
}
