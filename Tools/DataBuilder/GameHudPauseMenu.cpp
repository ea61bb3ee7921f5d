/*
 * Builds the pause menu as one tree of objects and files its root as a layout resource. The root
 * carries both the menu's script and the objective summary's, so the switches and buttons all send
 * their taps to that one object by method name. The helpers hand back null or false when a piece
 * they check is missing, and the build then stops. Filing comes last, once the tree is whole.
 */
#include "Tools/DataBuilder/GameHudPauseMenu.h"

#include <string>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/UI_Gameplay_ObjectiveElement.h"
#include "Managed/Game/UI_Gameplay_ObjectiveSummary.h"
#include "Managed/Game/UI_Gameplay_PauseMenu.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/GameHudLook.h"
#include "Tools/DataBuilder/GameHudObjectiveRow.h"
#include "Tools/DataBuilder/SceneBuild.h"
#include "Tools/DataBuilder/ScreenLayouts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace GameHudLook;
namespace Names = Game::Names;

// The panel's backing lies at this depth, the switch backings and objective rows start one above
// it and the text two above, so a new piece has to fit that order.
constexpr int kDepth = kPauseDepth;
constexpr float kTitleY = 272;
// Taken from the row placement (148 for row 0), so the notice's place follows when the rows move.
constexpr float kFirstRowY = PauseRowPlace(0).y;
// Serves both the drawn backing and the collider, so the tap area matches what is seen.
constexpr Vector2f kSwitchSize(240, 60);

// One look of a switch: a child named like the state it shows, on a backing of its own colour.
GameObject* AddSwitchLook(UIPrefabBuild& build, GameObject& toggle, const char* state, const std::string& text, const ColorRGBA32& tint) {
    GameObject* look = build.Node(toggle, state);
    if (look == nullptr) return nullptr;
    build.Sprite(*look, "Backing", Game::Names::kSpriteWhite, Vector2f(0, 0), kSwitchSize, kDepth + 1, tint);
    build.Label(*look, "Text", text.c_str(), Vector2f(0, 0), kBodyText, kDepth + 2);
    return look;
}

// A switch whose looks are its only children (the menu hides every other child), tapped as a
// whole to flip it; it shows its on look until the menu refreshes it.
GameObject* AddSwitch(UIPrefabBuild& build, GameObject& root, const char* name, const char* what, const Vector2f& place,
                      const char* toggleMethod) {
    GameObject* toggle = build.Node(root, name, place);
    // The tap goes to the menu's root, where the script with `toggleMethod` sits, not to the
    // switch itself.
    if (toggle == nullptr || !build.Collider(*toggle, kSwitchSize) || !build.Message(*toggle, root, toggleMethod)) return nullptr;
    GameObject* on = AddSwitchLook(build, *toggle, Names::kSwitchOnState, std::string(what) + " on", ColorRGBA32(40, 130, 60, 255));
    GameObject* off = AddSwitchLook(build, *toggle, Names::kSwitchOffState, std::string(what) + " off", ColorRGBA32(80, 80, 80, 255));
    if (on == nullptr || off == nullptr) return nullptr;
    // Both looks share one place, so with both active they would overlap.
    off->SetActive(false);
    return toggle;
}

bool AddSummary(UIPrefabBuild& build, GameObject& root, const ObjectiveRowClips& rowClips) {
    const ScriptRef<Game::UI_Gameplay_ObjectiveSummary> summary = build.Scene().AddScript<Game::UI_Gameplay_ObjectiveSummary>(root);
    if (!summary) return false;
    // Pointers to the summary's named fields let one loop fill them; field, name and place go by
    // the same index, giving y 148, 32 and -84.
    Game::UI_Gameplay_ObjectiveSummary::Row* rows[] = {&summary->rowA, &summary->rowB, &summary->rowC};
    const char* names[] = {"RowA", "RowB", "RowC"};
    for (int i = 0; i < 3; ++i) {
        GameObject* row = build.Node(root, names[i], PauseRowPlace(i));
        if (row == nullptr) return false;
        *rows[i] = AddObjectiveRow(build, *row, rowClips, kDepth + 1);
        // One empty row fails the whole summary, so a true result means all three fields are
        // filled.
        if (!*rows[i]) return false;
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

bool AddHudPauseMenu(UIPrefabBuild& build, const BuildObjectTable& table, const ScreenLayout& layout, const ObjectiveRowClips& rowClips) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = PanelRoot(build, Names::kHudPausePanelResource);
    if (root == nullptr) return false;
    const ScriptRef<Game::UI_Gameplay_PauseMenu> menu = build.Scene().AddScript<Game::UI_Gameplay_PauseMenu>(*root);
    // Tested left to right: the rows are only begun once the menu's script and the backing exist.
    if (!menu || !AddBacking(build, *root, Vector2f(kObjectiveRowSize.x + 60, 640), kDepth) || !AddSummary(build, *root, rowClips)) return false;
    menu->titleLabel = build.Label(*root, "Title", "Paused", Vector2f(0, kTitleY), kTitleText, kDepth + 2, true);
    // The rows keep the level's objectives once they are done, so the notice sits between the
    // title and the first row, clear of both.
    const float noticeY = (kTitleY - kTitleText / 2 + kFirstRowY + kObjectiveRowSize.y / 2) / 2;
    // Halfway between the title's lower edge (272 less half its text size) and row 0's upper edge
    // (148 plus half a row's height).
    GameObject* notice = build.Node(*root, "NoObjectives", Vector2f(0, noticeY));
    GameObject* music = AddSwitch(build, *root, "MusicSwitch", "Music", kPauseMusicPlace, Names::kPauseMusicMethod);
    GameObject* sound = AddSwitch(build, *root, "SoundSwitch", "Sound", kPauseSoundPlace, Names::kPauseSoundMethod);
    // Has to come before the handles below, which dereference all three.
    if (notice == nullptr || music == nullptr || sound == nullptr) return false;
    build.Label(*notice, "Text", "No objectives left", Vector2f(0, 0), kBodyText, kDepth + 2);
    menu->noObjectivesNotice = ObjectHandle(*notice);
    menu->musicSwitch = TransformHandle(*music);
    menu->soundSwitch = TransformHandle(*sound);
    build.Button(*root, "Resume", "Resume", kPauseResumePlace, kButtonSize, root, Names::kPauseResumeMethod, kDepth + 2, kBodyText);
    build.Button(*root, "Restart", "Restart", kPauseRestartPlace, kButtonSize, root, Names::kPauseRestartMethod, kDepth + 2, kBodyText);
    // The object is named for the method it calls and captioned for where it leads.
    build.Button(*root, "Quit", "Map", kPauseQuitPlace, kButtonSize, root, Names::kPauseQuitMethod, kDepth + 2, kBodyText);
    // Filed under the same name the root was made with, and only when the title label exists.
    return menu->titleLabel && AddFittedLayoutResource(build, table, layout, Names::kHudPausePanelResource, *root);
}
