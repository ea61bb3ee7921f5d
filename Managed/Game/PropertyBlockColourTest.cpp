/*
 * Start does the whole run in one pass: it fetches the renderer's material, logs its colour, hands
 * the renderer a property block holding white, then logs the same material's colour again. The two
 * log lines are the only result; no code compares them.
 */
#include "Managed/Game/PropertyBlockColourTest.h"

#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/MaterialPropertyBlock.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void PropertyBlockColourTest::Start() {
    ScriptRef<OrvexEngine::Renderer> renderer = get_renderer();
    // The material is asked for only when the renderer is live, so a missing renderer and a
    // missing material both end in the one error line below.
    ScriptRef<OrvexEngine::Material> material = IsLive(renderer) ? renderer->get_material() : nullptr;
    if (!IsLive(material)) {
        LogErrorLine("PropertyBlockColourTest: no renderer with a material on " + ToUtf8(get_gameObject()->get_name()));
        return;
    }
    ScriptRef<OrvexEngine::MaterialPropertyBlock> block = New<OrvexEngine::MaterialPropertyBlock>();
    block->Clear();
    const int32_t id = OrvexEngine::Shader::PropertyToID(Name<Names::kBlockColourProperty>());
    LogLine("PropertyBlockColourTest: material colour " + ToUtf8(material->get_color().ToString()) + ", property " +
            std::to_string(id));
    block->AddColor(id, OrvexEngine::Color::get_white());
    // The block goes to the renderer and the material itself is never written, so the next log
    // shows whether its own colour stayed put.
    renderer->SetPropertyBlock(block);
    LogLine("PropertyBlockColourTest: material colour after the block " + ToUtf8(material->get_color().ToString()));
}

}  // namespace Game

ORVEX_REGISTER(Game::PropertyBlockColourTest, Game::kGameImage, "", "PropertyBlockColourTest") {
    c.method(ORVEX_METHOD(Private, Start));
}
