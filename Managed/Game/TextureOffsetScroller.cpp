/*
 * Moves a texture across a material in steps: Start schedules a repeating call by method name, and
 * each call adds scrollStep to the running offset and writes it to one material of the renderer.
 * The constructor's defaults move it 0.1 along x once a second.
 */
#include "Managed/Game/TextureOffsetScroller.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Game {

void TextureOffsetScroller::ctor() {
    textureProperty = Name<Names::kScrollTextureProperty>();
    scrollInterval = 1.0f;
    scrollStep = OrvexEngine::Vector2(0.1f, 0.0f);
}

// The first step comes one interval after Start, not at once. The interval is read only here, so a
// later change of scrollInterval does not alter the pace.
void TextureOffsetScroller::Start() { InvokeRepeating(Name<Names::kScrollStepMethod>(), scrollInterval, scrollInterval); }

// The offset keeps growing while the renderer is off, so the texture jumps when it comes back.
void TextureOffsetScroller::ScrollStep() {
    offset = OrvexEngine::Vector2(offset.x + scrollStep.x, offset.y + scrollStep.y);
    ScriptRef<OrvexEngine::Renderer> renderer = get_renderer();
    if (!renderer || !renderer->get_enabled()) return;
    // materialIndex is not checked, so it must name one of the renderer's materials.
    renderer->get_materials()->Get(materialIndex)->SetTextureOffset(textureProperty, offset);
}

}  // namespace Game

ORVEX_REGISTER(Game::TextureOffsetScroller, Game::kGameImage, "", "TextureOffsetScroller") {
    c.field(ORVEX_FIELD(Public, textureProperty)).field(ORVEX_FIELD(Public, materialIndex)).field(ORVEX_FIELD(Public, scrollInterval))
     .field(ORVEX_FIELD(Public, scrollStep)).field(ORVEX_FIELD(Public, offset))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Public, ScrollStep));
}
