#include "Tools/DataBuilder/HudWidgetItems.h"

#include "Managed/Game/UI_Gameplay_ItemSlot.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/HudWidgetLooks.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

const ColorRGBA32 kUnselectedTint(120, 130, 150, 220);
const ColorRGBA32 kSelectedTint(255, 220, 120, 255);
const ColorRGBA32 kHighlightTint(255, 240, 160, 120);

}}  // namespace ::ORVEX_FILE_ID

ScriptRef<Game::UI_Gameplay_ItemSlot> AddItemSlot(UIPrefabBuild& build, GameObject& object) {
    using namespace ORVEX_FILE_ID;
    const Vector2f size(kItemSlotSize, kItemSlotSize);
    ScriptRef<Game::UI_Gameplay_ItemSlot> slot = build.Scene().AddScript<Game::UI_Gameplay_ItemSlot>(object);
    if (!slot) return nullptr;
    slot->highlight = build.Sprite(object, "Highlight", HudLooks::kGlowSprite, Vector2f(0, 0), size * 1.3f, 1, kHighlightTint);
    slot->widgetA = build.Sprite(object, "Unselected", HudLooks::kSlotFrameSprite, Vector2f(0, 0), size, 2, kUnselectedTint);
    slot->widgetB = build.Sprite(object, "Selected", HudLooks::kSlotFrameSprite, Vector2f(0, 0), size, 2, kSelectedTint);
    if (!slot->highlight || !slot->widgetA || !slot->widgetB) return nullptr;
    slot->unselectedLook = slot->widgetA;
    slot->selectedLook = slot->widgetB;
    return slot;
}
