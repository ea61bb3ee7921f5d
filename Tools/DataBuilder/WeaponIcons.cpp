#include "Tools/DataBuilder/WeaponIcons.h"

#include <string>

#include "Managed/Game/GameNames.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/GameUIKit.h"
#include "Tools/DataBuilder/StorePanelLooks.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

struct WeaponIcon {
    const char* id;
    const char* sprite;
    const char* const* tierPaths;
};
constexpr WeaponIcon kWeaponIcons[] = {{Names::kBlasterWeaponId, Names::kBlasterIconSprite, Names::kBlasterTierIcons},
                                       {Names::kSpreadWeaponId, Names::kSpreadIconSprite, Names::kSpreadTierIcons},
                                       {Names::kRemoteBombWeaponId, Names::kRemoteBombIconSprite, Names::kRemoteBombTierIcons},
                                       {Names::kCaptureWeaponId, Names::kCaptureIconSprite, Names::kCaptureTierIcons},
                                       {Names::kGatlingWeaponId, Names::kGatlingIconSprite, Names::kGatlingTierIcons}};
constexpr int kTierCount = 3;
constexpr float kMarkSize = 48.0f;
constexpr float kPipSize = 10.0f;
constexpr float kPipSpacing = 14.0f;
// The store's entries hold the icons: the mark and its pips draw over the entry's frame.
constexpr int kMarkDepth = StoreLooks::kFrameDepth + 1;
constexpr int kPipDepth = kMarkDepth + 1;

GameObject* AddIcon(UIPrefabBuild& ui, const WeaponIcon& icon, int tier) {
    const std::string name = std::string("Icon") + icon.id + std::to_string(tier + 1);
    GameObject* root = ui.Root(name.c_str(), Names::kHudLayer);
    const Vector2f markSize(kMarkSize, kMarkSize);
    if (root == nullptr || !ui.Sprite(*root, Game::Names::kWeaponIconMarkChild, icon.sprite, Vector2f(0, 0), markSize, kMarkDepth)) return nullptr;
    // The pips sit centred in a row under the mark.
    const float first = -0.5f * kPipSpacing * float(tier);
    for (int pip = 0; pip <= tier; ++pip)
        if (!ui.Sprite(*root, "Tier", Names::kSpritePipLit, Vector2f(first + kPipSpacing * float(pip), -0.5f * kMarkSize - kPipSize),
                       Vector2f(kPipSize, kPipSize), kPipDepth))
            return nullptr;
    return root;
}

}}  // namespace ::ORVEX_FILE_ID

bool AddWeaponIcons(UIPrefabBuild& ui, const BuildObjectTable& table) {
    using namespace ORVEX_FILE_ID;
    for (const WeaponIcon& icon : kWeaponIcons)
        for (int tier = 0; tier < kTierCount; ++tier) {
            GameObject* root = AddIcon(ui, icon, tier);
            if (root == nullptr || !AddResource(table, icon.tierPaths[tier], *root)) return false;
        }
    return true;
}
