#include "Tools/DataBuilder/HudWidgetItems.h"

#include "Managed/Game/UI_Gameplay_ItemSlot.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/HudWidgetLooks.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

const ColorRGBA32 kUnselectedTint(120, 130, 150, 220);
const ColorRGBA32 kSelectedTint(255, 220, 120, 255);
const ColorRGBA32 kHighlightTint(255, 240, 160, 120);
// A look holds its weapon's preview 50 towards the camera at scale one, a unit of the look being
// the slot's size: this shallow a look lays the preview just before its slot, behind the panels
// the display opens over the slots and within the reach of its camera.
constexpr float kLookDepthScale = 0.05f;

}}  // namespace ::ORVEX_FILE_ID

ScriptRef<Game::UI_Gameplay_ItemSlot> AddItemSlot(UIPrefabBuild& build, GameObject& object) {
    using namespace ORVEX_FILE_ID;
    const Vector2f size(kItemSlotSize, kItemSlotSize);
    ScriptRef<Game::UI_Gameplay_ItemSlot> slot = build.Scene().AddScript<Game::UI_Gameplay_ItemSlot>(object);
    if (!slot) return nullptr;
    slot->highlight = build.Sprite(object, "Highlight", HudLooks::kGlowSprite, Vector2f(0, 0), size * 1.3f, 1, kHighlightTint);
    GameObject* unselected = build.Node(object, "Unselected");
    GameObject* selected = build.Node(object, "Selected");
    if (unselected == nullptr || selected == nullptr) return nullptr;
    slot->widgetA = build.SpriteOn(*unselected, HudLooks::kSlotFrameSprite, size, 2, kUnselectedTint);
    slot->widgetB = build.SpriteOn(*selected, HudLooks::kSlotFrameSprite, size, 2, kSelectedTint);
    if (!slot->highlight || !slot->widgetA || !slot->widgetB) return nullptr;
    for (GameObject* look : {unselected, selected}) look->GetTransformPtr()->SetLocalScale(Vector3f(size.x, size.y, kLookDepthScale));
    slot->unselectedLook = slot->widgetA;
    slot->selectedLook = slot->widgetB;
    return slot;
}
