#include "Managed/Game/KeyDisplayMarker.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

ScriptString* LampColor() { return "_Color"_s; }

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

// The material a lamp is built with stays loaded from one battle to the next, a retry's included:
// lit in place, the next battle's lamps came up with the last one's symbols and dark ones.
void KeyDisplayMarker::Awake() {
    const ScriptRef<OrvexEngine::Renderer> lamp = GetComponent<OrvexEngine::Renderer>();
    if (IsLive(lamp) && IsLive(lampMaterial) && lamp->get_sharedMaterial().Get() == lampMaterial.Get()) lampMaterial = lamp->get_material();
}

bool KeyDisplayMarker::HasMaterial() {
    if (IsLive(lampMaterial)) return true;
    LogWarningLine("A key lamp has no material: " + ToUtf8(get_name()));
    return false;
}

void KeyDisplayMarker::ShowValue(float value) {
    LogLine("Key lamp " + ToUtf8(get_name()) + " shows " + std::to_string(value));
    if (!HasMaterial()) return;
    lampMaterial->SetFloat(Name<Names::kKeyLampProperty>(), value);
    lampMaterial->SetColor(LampColor(), OrvexEngine::Color::get_white());
}

void KeyDisplayMarker::Darken() {
    if (HasMaterial()) lampMaterial->SetColor(LampColor(), OrvexEngine::Color::get_black());
}

float KeyDisplayMarker::CurrentValue() { return IsLive(lampMaterial) ? lampMaterial->GetFloat(Name<Names::kKeyLampProperty>()) : 0.0f; }

}  // namespace Game

ORVEX_REGISTER(Game::KeyDisplayMarker, Game::kGameImage, "", "KeyDisplayMarker") {
    c.field(ORVEX_FIELD(Public, lampMaterial)).method(ORVEX_METHOD(Public, ShowValue), {"value"})
     .method(ORVEX_METHOD(Public, Darken)).method(ORVEX_METHOD(Public, CurrentValue))
     .method(ORVEX_METHOD(Private, Awake));
}
