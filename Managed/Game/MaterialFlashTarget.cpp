/*
 * Drives two properties of a renderer's material, a float that carries the value and a colour that
 * marks it as shown. Awake caches the renderer before Start resets the colour to black; ShowValue
 * then sets both properties, and CurrentValue reads the float back from the material, as no copy
 * is kept here. The float goes through the cached renderer, the colour through the one looked up
 * at each call.
 */
#include "Managed/Game/MaterialFlashTarget.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
ScriptRef<ScriptString> ValueProperty() { return ScriptString::FromUtf8(Game::Names::kFlashValueProperty); }
ScriptRef<ScriptString> ColourProperty() { return ScriptString::FromUtf8(Game::Names::kFlashColourProperty); }
}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Color;
using OrvexEngine::Material;
using ORVEX_FILE_ID::ColourProperty;
using ORVEX_FILE_ID::ValueProperty;

void MaterialFlashTarget::Awake() { cachedRenderer = get_renderer(); }

void MaterialFlashTarget::Start() { ResetColour(); }

// Callers test the result, so a missing renderer costs an error line and a skipped write.
ScriptRef<Material> MaterialFlashTarget::OwnMaterial(const ScriptRef<OrvexEngine::Renderer>& renderer) {
    if (!renderer) {
        LogErrorLine("Material flash target on " + ToUtf8(get_gameObject()->get_name()) + " has no renderer");
        return nullptr;
    }
    return renderer->get_material();
}

void MaterialFlashTarget::ShowValue(float x) {
    LogLine("Material flash target shows " + ToUtf8(System::Single::ToString(x)));
    // The two writes are independent: without a cached renderer the float is skipped, yet the
    // colour can still turn white.
    if (ScriptRef<Material> material = OwnMaterial(cachedRenderer)) material->SetFloat(ValueProperty(), x);
    if (ScriptRef<Material> material = OwnMaterial(get_renderer())) material->SetColor(ColourProperty(), Color::get_white());
}

float MaterialFlashTarget::CurrentValue() {
    ScriptRef<Material> material = OwnMaterial(cachedRenderer);
    // Zero also stands for a missing renderer, so it does not prove that zero was shown.
    return material ? material->GetFloat(ValueProperty()) : 0.0f;
}

void MaterialFlashTarget::ResetColour() {
    if (ScriptRef<Material> material = OwnMaterial(get_renderer())) material->SetColor(ColourProperty(), Color::get_black());
}

}  // namespace Game

ORVEX_REGISTER(Game::MaterialFlashTarget, Game::kGameImage, "", "MaterialFlashTarget") {
    c.field(ORVEX_FIELD(Public, cachedRenderer))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Public, ShowValue), {"x"}).method(ORVEX_METHOD(Public, CurrentValue))
     .method(ORVEX_METHOD(Public, ResetColour));
}
