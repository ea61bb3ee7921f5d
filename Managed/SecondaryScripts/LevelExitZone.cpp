/*
 * Runs the exit as two coroutines side by side: exitSequence handles the player, the screen and
 * the load, while fadeOutAudio lowers the listener volume. The player's scripts are found by name,
 * and the movement speed is read and written through late binding rather than a typed class.
 * fadeTime ties the two together, since it sets both the rate of the volume and the shortest wait
 * before the white fade.
 */
#include "Managed/SecondaryScripts/LevelExitZone.h"

#include <algorithm>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/AsyncOperation.h"
#include "Managed/OrvexEngine/AudioListener.h"
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using SecondaryScripts::LateBinding;

// The player's movement component is reached by name: its speed is its first own float.
float MoveSpeed(const ScriptRef<OrvexEngine::Component>& motor) {
    return LateBinding::CoerceTo<float>(LateBinding::GetMember(motor, "moveSpeed"_s));
}

void SetMoveSpeed(const ScriptRef<OrvexEngine::Component>& motor, float speed) {
    LateBinding::SetMember(motor, "moveSpeed"_s, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &speed));
}

}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryGame {

using OrvexEngine::Time;
using namespace ORVEX_FILE_ID;

void LevelExitZone::ctor() {
    levelName = "Level1"_s;
    fadeTime = 2;
}

// The collider is taken by value so that the coroutine holds its own reference once
// OnTriggerEnter, which gets it by reference, has returned. Anything not tagged Player ends here
// with no effect.
Generator LevelExitZone::exitSequence(ScriptRef<OrvexEngine::Collider> other) {
    if (!other->get_gameObject()->CompareTag("Player"_s)) co_return;
    Generator audio = fadeOutAudio();
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>::FromObject(audio.TakeObject().Object()));
    ScriptRef<OrvexEngine::GameObject> player = other->get_gameObject();
    as_cast<OrvexEngine::Behaviour>(player->GetComponent("TwinStickController"_s))->set_enabled(false);
    co_yield nullptr;
    float elapsed = 0;
    ScriptRef<OrvexEngine::Component> motor = player->GetComponent("DirectMotor"_s);
    // Speed drops by 6 a second and elapsed records how long that takes, about 0.5 seconds from a
    // speed of 3.
    while (MoveSpeed(motor) > 0) {
        SetMoveSpeed(motor, std::max(MoveSpeed(motor) - Time::get_deltaTime() * 6, 0.0f));
        elapsed += Time::get_deltaTime();
        co_yield nullptr;
    }
    // A speed that was already below 0 skips the loop, and this line clears it.
    SetMoveSpeed(motor, 0);
    // Waits for what braking left of fadeTime: 0.5 of 2 seconds spent leaves 1.5. A brake of 2.5
    // seconds would give -0.5, which the clamp turns into 0.
    ScriptRef<OrvexEngine::WaitForSeconds> rest =
        New<OrvexEngine::WaitForSeconds>(OrvexEngine::Mathf::Clamp(fadeTime - elapsed, 0.0f, fadeTime));
    co_yield rest;
    OrvexEngine::Camera::get_main()->get_gameObject()->SendMessage("fadeToWhite"_s, OrvexEngine::SendMessageOptions::RequireReceiver);
    // This wait is a fixed 2 seconds and does not follow fadeTime.
    ScriptRef<OrvexEngine::WaitForSeconds> fade = New<OrvexEngine::WaitForSeconds>(2.0f);
    co_yield fade;
    OrvexEngine::Application::LoadLevelAsync(levelName);
}

Generator LevelExitZone::fadeOutAudio() {
    if (!OrvexEngine::Object::op_Implicit(OrvexEngine::Camera::get_main()->GetComponent("AudioListener"_s))) co_return;
    // Handled apart because the loop below divides by fadeTime.
    if (fadeTime <= 0) {
        OrvexEngine::AudioListener::set_volume(0);
        co_return;
    }
    while (OrvexEngine::AudioListener::get_volume() > 0) {
        // With a fadeTime of 2, half of full volume goes each second, whatever the frame rate.
        OrvexEngine::AudioListener::set_volume(OrvexEngine::AudioListener::get_volume() - Time::get_deltaTime() / fadeTime);
        co_yield nullptr;
    }
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::LevelExitZone, SecondaryGame::kSecondaryScriptsImage, "", "LevelExitZone") {
    c.field(ORVEX_FIELD(Public, levelName)).field(ORVEX_FIELD(Public, fadeTime)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, fadeOutAudio))
     .method(ORVEX_METHOD(Public, exitSequence), {"other"}).method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"});
}
