/*
 * Each update tests the mouse against the texture's screen rectangle, sets the tint, and turns a
 * press inside it into a step of the shared index. Both steps wrap the index before Apply reads
 * the array with it.
 */
#include "Managed/Game/GuiTextureCycler.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GUITexture.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Color;
using OrvexEngine::Input;

// Button 1 is not used; button 2 goes backwards.
void GuiTextureCycler::Update() {
    const ScriptRef<OrvexEngine::GUITexture> screenTexture = get_guiTexture();
    if (!screenTexture->GetScreenRect().Contains(Input::get_mousePosition())) {
        // The tint is set on every update in either branch, so no hover state has to be kept.
        screenTexture->set_color(Color(0.5f, 0.5f, 0.5f, 1.0f));
        return;
    }
    screenTexture->set_color(Color(0.65f, 0.65f, 0.65f, 0.5f));
    // Presses of both buttons in one frame step forward only.
    if (Input::GetMouseButtonDown(0)) Next();
    else if (Input::GetMouseButtonDown(2)) Previous();
}

// An index the scene saved past the textures wraps as one that reaches their end does; it never
// came back into range, and every click raised.
void GuiTextureCycler::Next() {
    ++index;
    if (index >= textures->GetLength()) index = 0;
    Apply();
}

void GuiTextureCycler::Previous() {
    --index;
    // With three textures, 0 drops to -1 and wraps to 2; a saved 7 drops to 6 and also lands on 2.
    if (index < 0 || index >= textures->GetLength()) index = textures->GetLength() - 1;
    Apply();
}

// Does no wrapping itself: a direct caller must have index in range.
void GuiTextureCycler::Apply() {
    const ScriptRef<OrvexEngine::Texture> texture = textures->Get(index);
    material->SetTexture(Name<Names::kCycledTextureProperty>(), texture);
    get_guiTexture()->set_texture(texture);
}

}  // namespace Game

ORVEX_REGISTER(Game::GuiTextureCycler, Game::kGameImage, "", "GuiTextureCycler") {
    c.field(ORVEX_FIELD(Public, material)).field(ORVEX_FIELD(Public, textures)).field(ORVEX_FIELD(Public, index))
     .method(ORVEX_METHOD(Public, Next)).method(ORVEX_METHOD(Public, Previous)).method(ORVEX_METHOD(Public, Apply))
     .method(ORVEX_METHOD(Private, Update));
}
