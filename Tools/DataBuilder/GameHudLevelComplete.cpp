#include "Tools/DataBuilder/GameHudLevelComplete.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Managed/Game/AnimationClipTrigger.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/UI_Gameplay_LevelCompletePanel.h"
#include "Managed/Game/UI_Gameplay_LevelTally.h"
#include "Managed/Game/UI_Gameplay_ObjectiveList.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameHudLook.h"
#include "Tools/DataBuilder/GameHudTally.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/ScreenLayouts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace GameHudLook;
namespace Names = Game::Names;

constexpr int kDepth = kLevelCompleteDepth;
constexpr float kHeaderY = 270;
// Three rows between the header and the buttons.
constexpr float kRowSpacing = 116;
constexpr float kListY = 40;
// What folds shut folds to a sliver, not to nothing: the colliders of the buttons and rows on it
// need a size.
constexpr float kFolded = 0.01f;
// The panel's half width, and the currency at the header's right end: its backing, which widens with
// each digit, holds the largest balance within the panel's margin and clear of the longest title.
constexpr float kHalfWidth = 520;
constexpr float kCurrencyRight = kHalfWidth - 12;
constexpr float kCurrencyText = 31;
constexpr float kCurrencyPadding = 8;

// The title band that the reveal trigger sweeps open (and can fold shut), and the title on it,
// which the reveal's object grows in; the currency on its backing beside them.
bool AddHeader(UIPrefabBuild& build, GameObject& root, Game::UI_Gameplay_LevelCompletePanel& panel) {
    GameObject* band = build.Node(root, "Band", Vector2f(0, kHeaderY));
    GameObject* header = build.Node(root, "Header", Vector2f(0, kHeaderY));
    if (band == nullptr || header == nullptr) return false;
    build.Sprite(*band, "Glow", Game::Names::kSpriteWhite, Vector2f(0, 0), Vector2f(900, 64), kDepth + 1, ColorRGBA32(40, 70, 120, 255));
    const Vector3f shut(0, 64, 1);
    const Vector3f open(900, 64, 1);
    const std::vector<AnimationClip*> sweep = AddClips(
        build, *band, {ScaleClip("bandSweep", "Glow", shut, open, 0.4f), ScaleClip("bandFold", "Glow", open, shut, 0.3f)});
    const std::vector<AnimationClip*> grow =
        AddClips(build, *header, {ScaleClip("titleGrow", "", Vector3f(0.6f, 0.6f, 1), Vector3f(1, 1, 1), 0.3f)});
    const ScriptRef<Game::AnimationClipTrigger> trigger = build.Scene().AddScript<Game::AnimationClipTrigger>(*band);
    if (sweep.empty() || grow.empty() || !trigger) return false;
    trigger->firstClip = ClipHandle(*sweep[0]);
    trigger->secondClip = ClipHandle(*sweep[1]);
    panel.revealTrigger = trigger;
    panel.revealObject = ObjectHandle(*header);
    panel.titleLabel = build.Label(*header, "Title", "", Vector2f(0, 0), kTitleText, kDepth + 3, true);

    const std::string largest = std::to_string(std::numeric_limits<int32_t>::max());
    const float widest = build.TextWidth(largest.c_str(), kCurrencyText, true) + 2 * kCurrencyPadding;
    const float baseWidth = widest / (1 + float(largest.size() - 1) * Game::UI_Gameplay_LevelCompletePanel::kBackingWidthPerDigit);
    const Vector2f currencyAt(std::round(kCurrencyRight - widest / 2), kHeaderY);
    GameObject* backing = build.Node(root, "CurrencyBacking", currencyAt);
    if (backing == nullptr || !build.SpriteOn(*backing, Game::Names::kSpritePanelDark, Vector2f(baseWidth, 50), kDepth + 2)) return false;
    panel.currencyBacking = ObjectHandle(*backing);
    panel.currencyLabel = build.Label(root, "Currency", "0", currencyAt, kCurrencyText, kDepth + 3, true);
    return panel.titleLabel && panel.currencyLabel;
}

// The list of objectives: its body folds open and shut with the list's clips, and the rows are
// cloned under its anchor.
bool AddObjectiveList(UIPrefabBuild& build, GameObject& root, GameObject& rowPrefab, Game::UI_Gameplay_LevelCompletePanel& panel) {
    GameObject* listObject = build.Node(root, "Objectives", Vector2f(0, kListY));
    GameObject* body = listObject != nullptr ? build.Node(*listObject, "Body") : nullptr;
    GameObject* anchor = body != nullptr ? build.Node(*body, "Rows", Vector2f(0, kRowSpacing)) : nullptr;
    GameObject* allDone = listObject != nullptr ? build.Node(*listObject, "AllDone") : nullptr;
    if (anchor == nullptr || allDone == nullptr) return false;
    const Vector2f backing(kObjectiveRowSize.x + 60, 3 * kRowSpacing + 24);
    build.Sprite(*body, "Backing", Game::Names::kSpritePanelDark, Vector2f(0, 0), backing, kDepth + 1);
    build.Label(*allDone, "Text", "Every objective is done", Vector2f(0, 0), kBodyText, kDepth + 3);
    allDone->SetActive(false);
    const Vector3f open(1, 1, 1);
    const Vector3f shut(1, kFolded, 1);
    const std::vector<AnimationClip*> clips = AddClips(
        build, *listObject, {ScaleClip("listOpen", "Body", shut, open, 0.3f), ScaleClip("listClose", "Body", open, shut, 0.3f)});
    const ScriptRef<Game::UI_Gameplay_ObjectiveList> list = build.Scene().AddScript<Game::UI_Gameplay_ObjectiveList>(*listObject);
    if (clips.empty() || !list) return false;
    list->allDoneNotice = ObjectHandle(*allDone);
    list->anchor = TransformHandle(*anchor);
    list->elementPrefab = TransformHandle(rowPrefab);
    list->panel = ObjectHandle(*listObject);
    list->openClip = ClipHandle(*clips[0]);
    list->closeClip = ClipHandle(*clips[1]);
    list->rowSpacing = kRowSpacing;
    panel.objectiveList = list;
    return true;
}

// Quit and retry stay; continue comes with the final object at the end of the reveal, whose
// section clip folds it away again when the list closes: folded both ways, so that no sliver of the
// button stays on the tally.
bool AddButtons(UIPrefabBuild& build, GameObject& root, Game::UI_Gameplay_LevelCompletePanel& panel) {
    build.Button(root, "Quit", "Map", kLevelCompleteMapPlace, kButtonSize, &root, Names::kCompleteQuitMethod, kDepth + 2, kBodyText);
    build.Button(root, "Retry", "Retry", kLevelCompleteRetryPlace, kButtonSize, &root, Names::kCompleteRetryMethod,
                 kDepth + 2, kBodyText);
    GameObject* finalObject = build.Node(root, "Final", kLevelCompleteContinuePlace);
    GameObject* slide = finalObject != nullptr ? build.Node(*finalObject, "Slide") : nullptr;
    if (slide == nullptr) return false;
    build.Button(*slide, "Continue", "Continue", Vector2f(0, 0), Vector2f(260, 64), &root, Names::kCompleteContinueMethod, kDepth + 2, kBodyText);
    if (AddClips(build, *finalObject, {ScaleClip(Names::kSectionClipC, "Slide", Vector3f(kFolded, kFolded, 1), Vector3f(1, 1, 1), 0.3f)}).empty())
        return false;
    finalObject->SetActive(false);
    panel.finalObject = ObjectHandle(*finalObject);
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool AddHudLevelComplete(UIPrefabBuild& build, const BuildObjectTable& table, const ScreenLayout& layout, GameObject& rowPrefab) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = PanelRoot(build, Names::kHudLevelCompleteResource);
    if (root == nullptr) return false;
    // The panel's behaviour is the root's only one: the display takes it as the first.
    const ScriptRef<Game::UI_Gameplay_LevelCompletePanel> panel = build.Scene().AddScript<Game::UI_Gameplay_LevelCompletePanel>(*root);
    if (!panel || !AddBacking(build, *root, Vector2f(2 * kHalfWidth, 660), kDepth) || !AddHeader(build, *root, *panel) ||
        !AddObjectiveList(build, *root, rowPrefab, *panel) || !AddButtons(build, *root, *panel))
        return false;
    panel->tally = AddLevelTally(build, *root, kDepth + 1);
    return panel->tally && AddFittedLayoutResource(build, table, layout, Names::kHudLevelCompleteResource, *root);
}
