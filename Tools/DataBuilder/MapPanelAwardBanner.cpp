// The award banner: a framed strip whose first label is the award's message, shown by the map
// when an award is granted; a tap on it puts it away.
#include "Tools/DataBuilder/MapPanels.h"

#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIButtonActivate.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Look = MapPanelLook;
namespace Names = Game::Names;

const Vector2f kBannerAt(0, 0);
const Vector2f kBannerSize(720, 130);

}}  // namespace ::ORVEX_FILE_ID

GameObject* AddMapAwardBanner(UIPrefabBuild& ui) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = ui.Root(Names::kMapAwardBannerPrefab, Names::kHudLayer, false);
    GameObject* strip = root != nullptr && ui.Panel(*root) ? ui.Node(*root, "Strip", kBannerAt) : nullptr;
    // The message first: the map writes the banner's first label.
    if (strip == nullptr || !ui.Label(*strip, "Message", "", Vector2f(40, -20), kScreenSmallText, 3) ||
        !ui.Label(*strip, "Title", "Award", Vector2f(40, 26), ui.LineHeight(true), 3, true) ||
        !ui.Sprite(*strip, "Backing", Names::kSpritePanelFrame, Vector2f(0, 0), kBannerSize, 1) ||
        !ui.Sprite(*strip, "Star", Names::kSpriteStar, Vector2f(-290, 0), Vector2f(90, 90), 2, Look::kGold) ||
        ui.Collider(*strip, kBannerSize) == nullptr)
        return nullptr;
    ScriptRef<UIToolkit::UIButtonActivate> dismiss = ui.Scene().AddScript<UIToolkit::UIButtonActivate>(*strip);
    if (!dismiss) return nullptr;
    dismiss->target = ObjectHandle(*root);
    dismiss->state = false;
    return root;
}
