/*
 * Adds step to the material's main texture offset on every Update. The position is kept in the
 * material itself, so a change made elsewhere to the offset is carried on from.
 */
#include "Managed/SecondaryScripts/TextureScroller.h"

#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void TextureScroller::Update() {
    ScriptRef<OrvexEngine::Material> material = get_renderer()->get_material();
    // The speed follows the frame rate: a step of 0.01 moves 0.6 per second at 60 frames and 0.3
    // at 30.
    const OrvexEngine::Vector2 offset = material->get_mainTextureOffset();
    material->set_mainTextureOffset(OrvexEngine::Vector2(offset.x + step.x, offset.y + step.y));
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::TextureScroller, SecondaryGame::kSecondaryScriptsImage, "", "TextureScroller") {
    c.field(ORVEX_FIELD(Public, step))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, Update));
}
