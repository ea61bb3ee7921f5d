#include "Tools/DataBuilder/HudWidgetItems.h"

#include "Managed/Game/UI_Gameplay_ItemSlot.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/HudWidgetLooks.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

constexpr ColorRGBA32 kUnselectedTint(120, 130, 150, 220);
constexpr ColorRGBA32 kSelectedTint(255, 220, 120, 255);
constexpr ColorRGBA32 kHighlightTint(255, 240, 160, 120);

// A look holds its weapon's preview 50 towards the camera at scale one, so the look's scale sizes
// the preview: a weapon model is a unit cube with its barrel's end standing out over the top, and
// at this many pixels a unit it sits inside the frame's border, the chosen slot's a little larger.
constexpr float kUnselectedPreviewScale = 14.0f;
constexpr float kSelectedPreviewScale = 16.0f;
// This shallow a look lays the preview just before its slot, behind the panels the display opens
// over the slots.
constexpr float kLookDepthScale = 0.05f;

struct LookRecipe {
    const char* name;
    float previewScale;
    ColorRGBA32 tint;
};
constexpr LookRecipe kUnselectedLook{"Unselected", kUnselectedPreviewScale, kUnselectedTint};
constexpr LookRecipe kSelectedLook{"Selected", kSelectedPreviewScale, kSelectedTint};

// A look: a node scaled for the preview it will hold, showing the slot's frame through a child
// that undoes that scale (a sliced frame's border is as many pixels as its own scale allows, and
// so grows with its parents'). Null, logged, when it cannot be made.
ScriptRef<UIToolkit::UISprite> AddLook(UIPrefabBuild& build, GameObject& slot, const LookRecipe& recipe, GameObject*& look) {
    look = build.Node(slot, recipe.name);
    GameObject* unscaled = look != nullptr ? build.Node(*look, "Unscaled") : nullptr;
    if (unscaled == nullptr) return nullptr;
    look->GetTransformPtr()->SetLocalScale(Vector3f(recipe.previewScale, recipe.previewScale, kLookDepthScale));
    unscaled->GetTransformPtr()->SetLocalScale(Vector3f(1 / recipe.previewScale, 1 / recipe.previewScale, 1 / kLookDepthScale));
    return build.Sprite(*unscaled, "Frame", HudLooks::kSlotFrameSprite, Vector2f(0, 0), Vector2f(kItemSlotSize, kItemSlotSize), 2,
                        recipe.tint);
}

}}  // namespace ::ORVEX_FILE_ID

ScriptRef<Game::UI_Gameplay_ItemSlot> AddItemSlot(UIPrefabBuild& build, GameObject& object) {
    using namespace ORVEX_FILE_ID;
    const Vector2f size(kItemSlotSize, kItemSlotSize);
    ScriptRef<Game::UI_Gameplay_ItemSlot> slot = build.Scene().AddScript<Game::UI_Gameplay_ItemSlot>(object);
    if (!slot) return nullptr;
    GameObject* unselected = nullptr;
    GameObject* selected = nullptr;
    slot->highlight = build.Sprite(object, "Highlight", HudLooks::kGlowSprite, Vector2f(0, 0), size * 1.3f, 1, kHighlightTint);
    slot->widgetA = AddLook(build, object, kUnselectedLook, unselected);
    slot->widgetB = AddLook(build, object, kSelectedLook, selected);
    if (!slot->highlight || !slot->widgetA || !slot->widgetB) return nullptr;
    slot->unselectedLook = TransformHandle(*unselected);
    slot->selectedLook = TransformHandle(*selected);
    return slot;
}
