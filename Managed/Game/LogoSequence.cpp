/*
 * Plays the start-up screens as one coroutine. Run starts the logo music, then shows each live
 * screen, waits for its duration and hides it before the next. A slot without a live object is
 * passed over with no wait. At the end the final objects are switched on and the sequence's own
 * object is destroyed.
 */
#include "Managed/Game/LogoSequence.h"

#include "Managed/Game/DueDelay.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {
constexpr int32_t kLogoTrack = 0;
constexpr float kLogoTrackStep = 0.1f;

void Show(const ScriptRef<OrvexEngine::GameObject>& object, bool on) {
    // A screen can be destroyed during its wait and a final object may not be set, so both are
    // tested here before use.
    if (Game::IsLive(object)) object->SetActive(on);
}
}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void LogoSequence::ctor() {
    screen1Duration = 5.0f;
    screen2Duration = 1.0f;
    screen3Duration = 2.0f;
}

Enumerator LogoSequence::Run() {
    SoundManager::PlayMusic(ORVEX_FILE_ID::kLogoTrack, ORVEX_FILE_ID::kLogoTrackStep);
    // These are pointers to the fields, not copies: a screen or duration changed while an earlier
    // screen is showing still counts when its turn comes.
    const ScriptRef<OrvexEngine::GameObject>* screens[] = {&screen1, &screen2, &screen3};
    const float* durations[] = {&screen1Duration, &screen2Duration, &screen3Duration};
    for (int32_t i = 0; i < 3; ++i) {
        if (!IsLive(*screens[i])) continue;
        ORVEX_FILE_ID::Show(*screens[i], true);
        // The text names screens from 1, so index 0 reads as screen 1.
        const float duration = DueDelay(*durations[i], [&] { return "LogoSequence: the duration of screen " + std::to_string(i + 1); });
        auto shown = New<OrvexEngine::WaitForSeconds>(duration);
        co_yield shown;
        ORVEX_FILE_ID::Show(*screens[i], false);
    }
    ORVEX_FILE_ID::Show(finalObject1, true);
    ORVEX_FILE_ID::Show(finalObject2, true);
    // Comes after the final objects are switched on, so that they are up before the sequence goes.
    Destroy(get_gameObject());
    ScriptRef<ScriptObject> nextFrame;
    co_yield nextFrame;
}

}  // namespace Game

ORVEX_REGISTER(Game::LogoSequence, Game::kGameImage, "", "LogoSequence") {
    c.field(ORVEX_FIELD(Public, screen1)).field(ORVEX_FIELD(Public, screen2)).field(ORVEX_FIELD(Public, screen3))
     .field(ORVEX_FIELD(Public, finalObject1)).field(ORVEX_FIELD(Public, finalObject2)).field(ORVEX_FIELD(Public, screen1Duration))
     .field(ORVEX_FIELD(Public, screen2Duration)).field(ORVEX_FIELD(Public, screen3Duration)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Run));
}
