#include "Tools/DataBuilder/SavedScriptFields.h"
#include "Tools/DataBuilder/StorePanelUpgrades.h"

#include <string>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/StoreItemList_Upgrades.h"
#include "Managed/Game/StoreListItem_Upgrade.h"
#include "Managed/Game/UI_ListCenterer.h"
#include "Managed/Game/UI_TierBadge.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIButton.h"
#include "Managed/UIToolkit/UIDraggablePanel.h"
#include "Managed/UIToolkit/UIGridLayout.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIPanelDragForwarder.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/StorePanelLooks.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;
using namespace StoreLooks;

// An entry: its name and tier across the top; the icon over the level or the lock's text on the
// left, the two stats on the right; the price and the buy button (or the owned mark) along the
// bottom. Its texts take the screens' smallest line.
constexpr float kEntryWidth = 300.0f;
constexpr float kEntryHeight = 300.0f;
// The neighbours of the centred entry show whole inside the list's clip.
constexpr float kCellWidth = 320.0f;
constexpr float kLeftColumn = -75.0f;
constexpr float kRightColumn = 75.0f;
const Vector2f kIconPlace(kLeftColumn, 24);
const Vector2f kEntryBuySize(130, 60);
constexpr float kListWidth = 960.0f;
constexpr float kStatBarWidth = 90.0f;

// Clips the panel's widgets to a soft-edged rectangle of `size` round its centre.
bool ClipPanel(UIToolkit::UIPanel& panel, const Vector2f& size, float softness) {
    return SetSaved(panel, "clipping", UIToolkit::UIDrawCall::Clipping::SoftClip) &&
           SetSaved(panel, "clipRange", OrvexEngine::Vector4(0, 0, size.x, size.y)) &&
           SetSaved(panel, "clipSoftness", OrvexEngine::Vector2(softness, 0));
}

// Stars in a row, `count` of them lit: the look of one tier.
GameObject* AddTierLook(UIPrefabBuild& ui, GameObject& badge, const char* name, int count) {
    GameObject* look = ui.Node(badge, name);
    if (look == nullptr) return nullptr;
    for (int i = 0; i < 3; ++i)
        if (!ui.Sprite(*look, "Star", Names::kSpriteStar, Vector2f((i - 1) * 26.0f, 0), Vector2f(22, 22), kTextDepth, i < count ? kHighlight : kLocked))
            return nullptr;
    return look;
}

ScriptRef<Game::UI_TierBadge> AddTierBadge(UIPrefabBuild& ui, GameObject& entry) {
    GameObject* badge = ui.Node(entry, "TierBadge", Vector2f(0, 84));
    ScriptRef<Game::UI_TierBadge> tiers = badge != nullptr ? ui.Scene().AddScript<Game::UI_TierBadge>(*badge) : nullptr;
    GameObject* looks[3] = {};
    const char* names[3] = {"Tier1", "Tier2", "Tier3"};
    for (int i = 0; tiers && i < 3; ++i)
        if ((looks[i] = AddTierLook(ui, *badge, names[i], i + 1)) == nullptr) return nullptr;
    if (!tiers) return nullptr;
    tiers->tierLook0 = ObjectHandle(*looks[0]);
    tiers->tierLook1 = ObjectHandle(*looks[1]);
    tiers->tierLook2 = ObjectHandle(*looks[2]);
    return tiers;
}

// A stat's text and its bar: a track and the fill the slider scales.
bool AddStat(UIPrefabBuild& ui, GameObject& entry, const std::string& name, float y, ScriptRef<UIToolkit::UILabel>& label,
             ScriptRef<UIToolkit::UISlider>& bar) {
    label = ui.Label(entry, name.c_str(), "", Vector2f(kRightColumn, y), kSmallTextHeight, kTextDepth);
    GameObject* barObject = ui.Node(entry, (name + "Bar").c_str(), Vector2f(kRightColumn, y - 28));
    if (!label || barObject == nullptr) return false;
    bar = ui.Scene().AddScript<UIToolkit::UISlider>(*barObject);
    ScriptRef<UIToolkit::UISprite> fill = ui.Sprite(*barObject, "Fill", Names::kSpriteBarFill, Vector2f(0, 0), Vector2f(kStatBarWidth, 10), kTextDepth);
    if (!bar || !ui.Sprite(*barObject, "Track", Names::kSpriteBar, Vector2f(0, 0), Vector2f(kStatBarWidth, 10), kFrameDepth) || !fill) return false;
    bar->foreground = fill->get_transform();
    return true;
}

// The entry the list clones per weapon. A tap on it or on its buy button buys the next tier;
// it carries the store's item tag, so a drag that starts on it does not turn the display.
GameObject* AddEntryPrefab(UIPrefabBuild& ui, int layer) {
    GameObject* root = ui.Root("StoreEntry", layer);
    if (root == nullptr || !SetTagByName(*root, Names::kStoreItemTag)) return nullptr;
    ScriptRef<Game::StoreListItem_Upgrade> entry = ui.Scene().AddScript<Game::StoreListItem_Upgrade>(*root);
    if (!entry || !ui.Sprite(*root, "Backing", Names::kSpritePanelFrame, Vector2f(0, 0), Vector2f(kEntryWidth, kEntryHeight), kFrameDepth) ||
        ui.Collider(*root, Vector2f(kEntryWidth, kEntryHeight)) == nullptr || !ui.Message(*root, *root, "Buy"))
        return nullptr;
    // A border round the entry while it is selected.
    GameObject* highlight = ui.Node(*root, "Highlight");
    GameObject* iconHolder = ui.Node(*root, "Icon", kIconPlace);
    // Over the icon while the weapon is not owned.
    ScriptRef<UIToolkit::UISprite> lock = ui.Sprite(*root, "Lock", Names::kSpriteWhite, kIconPlace, Vector2f(130, 80), kTextDepth + 2, kShade);
    if (highlight == nullptr || iconHolder == nullptr || !lock ||
        !ui.SpriteOn(*highlight, Names::kSpritePanelFrame, Vector2f(kEntryWidth + 14, kEntryHeight + 14), kBackDepth, kHighlight))
        return nullptr;
    highlight->SetActive(false);
    entry->nameLabel = ui.Label(*root, "Name", "", kStoreEntryNamePlace, kSmallTextHeight, kTextDepth, true);
    entry->tierBadge = AddTierBadge(ui, *root);
    entry->levelLabel = ui.Label(*root, "Level", "", Vector2f(kLeftColumn, -42), kSmallTextHeight, kTextDepth);
    ScriptRef<UIToolkit::UILabel> lockedText = ui.Label(*root, "Locked", "LOCKED", Vector2f(kLeftColumn, -42), kSmallTextHeight, kTextDepth);
    entry->priceLabel = ui.Label(*root, "Price", "", Vector2f(kLeftColumn, kStoreBuyButtonPlace.y), kSmallTextHeight, kTextDepth, true);
    ScriptRef<UIToolkit::UILabel> ownedText = ui.Label(*root, "Owned", "OWNED", kStoreBuyButtonPlace, kSmallTextHeight, kTextDepth);
    GameObject* buy = ui.Button(*root, "BuyButton", "BUY", kStoreBuyButtonPlace, kEntryBuySize, root, "Buy", kFrameDepth + 2, kSmallTextHeight);
    if (!entry->nameLabel || !entry->tierBadge || !entry->levelLabel || !lockedText || !entry->priceLabel || !ownedText || buy == nullptr ||
        !AddStat(ui, *root, "StatA", 48, entry->statLabelA, entry->statBarA) ||
        !AddStat(ui, *root, "StatB", -14, entry->statLabelB, entry->statBarB))
        return nullptr;
    // A finger drawn across the entry, or its buy button, scrolls the list (and so is no tap).
    if (!ui.Scene().AddScript<UIToolkit::UIPanelDragForwarder>(*root) || !ui.Scene().AddScript<UIToolkit::UIPanelDragForwarder>(*buy))
        return nullptr;
    entry->iconHolder = TransformHandle(*iconHolder);
    entry->highlight = ObjectHandle(*highlight);
    entry->notOwnedObject = lock->get_gameObject();
    entry->notOwnedExtra = lockedText->get_gameObject();
    entry->ownedObject = ownedText->get_gameObject();
    entry->buyButton = TransformHandle(*buy);
    entry->selectedScale = OrvexEngine::Vector3(kStoreSelectedEntryScale, kStoreSelectedEntryScale, 1.0f);
    entry->normalScale = OrvexEngine::Vector3(1.0f, 1.0f, 1.0f);
    return root;
}

// An arrow button of the list, which steps the centerer; its frame dims at the list's ends. The
// frame is a child of its own: a sprite's size is its object's scale, which the label and the
// collider must not inherit.
ScriptRef<UIToolkit::UIButton> AddArrow(UIPrefabBuild& ui, GameObject& view, GameObject& centerer, const char* name, float x,
                                        const char* method) {
    const Vector2f size(56, 120);
    GameObject* arrow = ui.Node(view, name, Vector2f(x, 0));
    ScriptRef<UIToolkit::UISprite> frame =
        arrow != nullptr ? ui.Sprite(*arrow, "Frame", Names::kSpriteButton, Vector2f(0, 0), size, kFrameDepth) : nullptr;
    if (!frame || !ui.Label(*arrow, "Label", x < 0 ? "<" : ">", Vector2f(0, 0), kSmallTextHeight, kTextDepth, true) ||
        ui.Collider(*arrow, size) == nullptr || !ui.Message(*arrow, centerer, method))
        return nullptr;
    ScriptRef<UIToolkit::UIButton> button = ui.Scene().AddScript<UIToolkit::UIButton>(*arrow);
    if (button) button->tweenTarget = frame->get_gameObject();
    return button;
}

}}  // namespace ::ORVEX_FILE_ID

GameObject* AddStoreUpgradeView(UIPrefabBuild& ui, GameObject& parent, int layer) {
    using namespace ORVEX_FILE_ID;
    GameObject* entryPrefab = AddEntryPrefab(ui, layer);
    GameObject* view = entryPrefab != nullptr ? ui.Node(parent, "Upgrades") : nullptr;
    GameObject* listObject = view != nullptr ? ui.Node(*view, "List", Vector2f(0, 0)) : nullptr;
    ScriptRef<UIToolkit::UIPanel> clip = listObject != nullptr ? ui.Panel(*listObject) : nullptr;
    if (!clip || !ClipPanel(*clip, Vector2f(kListWidth, kEntryHeight * 1.2f), 20)) return nullptr;
    ScriptRef<UIToolkit::UIDraggablePanel> drag = ui.Scene().AddScript<UIToolkit::UIDraggablePanel>(*listObject);
    ScriptRef<Game::UI_ListCenterer> centerer = drag ? ui.Scene().AddScript<Game::UI_ListCenterer>(*listObject) : nullptr;
    GameObject* gridObject = centerer ? ui.Node(*listObject, "Grid") : nullptr;
    ScriptRef<UIToolkit::UIGridLayout> grid = gridObject != nullptr ? ui.Scene().AddScript<UIToolkit::UIGridLayout>(*gridObject) : nullptr;
    ScriptRef<Game::StoreItemList_Upgrades> list = grid ? ui.Scene().AddScript<Game::StoreItemList_Upgrades>(*gridObject) : nullptr;
    if (!list) return nullptr;
    drag->scale = OrvexEngine::Vector3(1, 0, 0);   // sideways only
    // The centerer keeps an entry in the middle, so the row's ends always stand inside the clip:
    // the row follows the finger in full and nothing pulls it to the clip's edge.
    drag->resistOutsideBounds = false;
    drag->restrictWithinPanel = false;
    grid->arrangement = UIToolkit::UIGridLayout::Arrangement::Horizontal;
    grid->cellWidth = kCellWidth;
    grid->cellHeight = kEntryHeight;
    list->grid = grid;
    list->entryPrefab = ObjectHandle(*entryPrefab);
    centerer->previousArrow = AddArrow(ui, *view, *listObject, "Previous", -kListWidth / 2 - 40, "Previous");
    centerer->nextArrow = AddArrow(ui, *view, *listObject, "Next", kListWidth / 2 + 40, "Next");
    return centerer->previousArrow && centerer->nextArrow ? view : nullptr;
}
