/*
 * Waits for the G key in Update and runs SendTestValues as a coroutine by name. The coroutine
 * walks two parallel tables, waiting kWaits[i] seconds and then sending kValues[i] as a boxed
 * integer, so both tables must keep kSteps entries.
 */
#include "Managed/Game/DebugKeySequence.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// Each value follows a wait of its own.
constexpr int32_t kSteps = 3;
// The waits add up rather than count from the key press: 10 goes out after about 2 seconds, 1000
// after 6 and 16 after 10.
constexpr float kWaits[kSteps] = {2.0f, 4.0f, 4.0f};
constexpr int32_t kValues[kSteps] = {10, 1000, 16};

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void DebugKeySequence::Update() {
    if (!OrvexEngine::Input::GetKeyDown(OrvexEngine::KeyCode::G)) return;
    // Stopping first keeps one run at a time; without it a second press would interleave two
    // sequences.
    StopCoroutine(Name<Names::kDebugSequenceCoroutine>());
    StartCoroutine(Name<Names::kDebugSequenceCoroutine>());
}

Enumerator DebugKeySequence::SendTestValues() {
    LogLine("Debug key sequence started");
    for (int32_t i = 0; i < kSteps; ++i) {
        auto wait = New<OrvexEngine::WaitForSeconds>(kWaits[i]);
        co_yield wait;
        get_gameObject()->SendMessage(Name<Names::kDebugSequenceMessage>(),
                                      Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &kValues[i]));
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::DebugKeySequence, Game::kGameImage, "", "DebugKeySequence") {
    c.method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, SendTestValues));
}
