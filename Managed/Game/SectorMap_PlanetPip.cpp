/*
 * Tints the widget with one of two stored colours and then plays a clip on the same object. Both
 * public methods take the same path and differ only in the colour, so turning the pip on and off
 * plays the same clip.
 */
#include "Managed/Game/SectorMap_PlanetPip.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void SectorMap_PlanetPip::SetLit() {
    // The widget is optional: without a live one the colour is skipped and the clip still plays.
    if (IsLive(widget)) widget->set_color(litColor);
    PlayClip();
}

void SectorMap_PlanetPip::SetUnlit() {
    if (IsLive(widget)) widget->set_color(unlitColor);
    PlayClip();
}

void SectorMap_PlanetPip::PlayClip() {
    const ScriptRef<OrvexEngine::Animation> animation = get_animation();
    if (!IsLive(animation) || !IsLive(clipSource)) return;
    const ScriptRef<ScriptString> clip = clipSource->get_name();
    // The name is looked up first, so an Animation that has no clip of that name plays nothing.
    if (IsLive(animation->get_Item(clip))) animation->Play(clip);
}

}  // namespace Game

ORVEX_REGISTER(Game::SectorMap_PlanetPip, Game::kGameImage, "", "SectorMap_PlanetPip") {
    c.field(ORVEX_FIELD(Public, widget)).field(ORVEX_FIELD(Public, clipSource))
     .field(ORVEX_FIELD(Public, unlitColor)).field(ORVEX_FIELD(Public, litColor))
     .method(ORVEX_METHOD(Public, SetLit)).method(ORVEX_METHOD(Public, SetUnlit));
}
