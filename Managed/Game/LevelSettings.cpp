/*
 * Ties a level's settings to the components beside it. Awake finds the value distributor, Start
 * publishes this object as the current settings, finds the wave advancer and applies the light and
 * the setup value. While enabled, it listens to the wave list's static event and passes each start
 * on to the advancer. BuildLevelLabel stands apart from this and reads only the code and the
 * display name.
 */
#include "Managed/Game/LevelSettings.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelValueDistributor.h"
#include "Managed/Game/LevelWaveAdvancer.h"
#include "Managed/Game/MinorWaveList.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/RenderSettings.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kCodePrefixLength = 3;

ScriptRef<System::Action<>> WaveHandler(Game::LevelSettings* settings) {
    // The handler is bound by name, so renaming OnWaveStarted means changing this string and the
    // registration too. Each call builds a new delegate; removal therefore relies on delegates
    // matching by target and method, not by identity.
    return BindDelegate<System::Action<>>(ScriptRef<Game::LevelSettings>(settings), "OnWaveStarted");
}

}}  // namespace ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void LevelSettings::ctor() {
    projectileBaseValue = 30.0f;
    gravity = -9.8f;
    ambientColor = OrvexEngine::Color(0.9f, 0.9f, 0.9f, 0.0f);
}

ScriptRef<LevelSettings> LevelSettings::Instance() {
    // Searches only when no live settings are held, which covers callers that come before Start
    // has set the reference.
    if (!IsLive(current)) current = OrvexEngine::Object::FindObjectOfType<LevelSettings>();
    return current;
}

// The distributor is looked up before the start-up step hands it the value.
void LevelSettings::Awake() { valueDistributor = get_gameObject()->GetComponent<LevelValueDistributor>(); }

void LevelSettings::Start() {
    current = ScriptRef<LevelSettings>(this);
    waveAdvancer = get_gameObject()->GetComponent<LevelWaveAdvancer>();
    OrvexEngine::RenderSettings::set_ambientLight(ambientColor);
    if (IsLive(valueDistributor)) valueDistributor->Distribute(setupValue);
}

// The event is static and does not end with this object, so each enable is paired with a removal
// on disable; otherwise a disabled level would go on advancing waves.
void LevelSettings::OnEnable() { MinorWaveList::add_ListStarted(WaveHandler(this)); }
void LevelSettings::OnDisable() { MinorWaveList::remove_ListStarted(WaveHandler(this)); }

void LevelSettings::OnWaveStarted() {
    // Switching the advancer component off is enough to hold the waves where they are.
    if (IsLive(waveAdvancer) && waveAdvancer->get_enabled()) waveAdvancer->Advance();
}

ScriptRef<ScriptString> LevelSettings::BuildLevelLabel() {
    using namespace System::String;
    // Drops the first three characters, so the code must have at least that many. A code "lv_7"
    // gives "7", padded to "07", while "lv_12" gives "12" and stays as it is.
    Str number = Substring(levelCode, kCodePrefixLength);
    if (number->GetLength() == 1) number = Concat("0"_s, number);
    if (Contains(levelCode, "_bonus"_s)) return Concat("Bonus "_s, number);
    return Concat("Level "_s, displayName, " - "_s, number);
}

}  // namespace Game

ORVEX_REGISTER(Game::LevelSettings, Game::kGameImage, "", "LevelSettings") {
    c.field(ORVEX_FIELD(Public, displayName)).field(ORVEX_FIELD(Public, levelCode)).field(ORVEX_FIELD(Public, linkedObject))
     .field(ORVEX_FIELD(Public, waveAdvancer)).field(ORVEX_FIELD(Public, valueDistributor))
     .field(ORVEX_FIELD(Public, projectileBaseValue)).field(ORVEX_FIELD(Public, gravity)).field(ORVEX_FIELD(Public, setupValue))
     .field(ORVEX_FIELD(Public, ambientColor)).field(ORVEX_FIELD(Public, current)).field(ORVEX_FIELD(Public, sharedThreshold))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_STATIC_METHOD(Public, Instance)).method(ORVEX_METHOD(Public, OnWaveStarted))
     .method(ORVEX_METHOD(Public, GetLinkedObject)).method(ORVEX_METHOD(Public, BuildLevelLabel))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable));
}
