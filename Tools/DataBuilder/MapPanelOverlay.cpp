// The overlay that the sector map and the loading screen lay over their views: a faint wash of
// the interface's colour inside a darker frame around the screen's edge. It takes no taps.
#include "Tools/DataBuilder/MapPanels.h"

#include "Managed/Game/GameNames.h"
#include "Runtime/Core/Objects/GameObject.h"

namespace { namespace ORVEX_FILE_ID {

const Vector2f kScreen(1280, 720);
constexpr ColorRGBA32 kWash(120, 170, 255, 48);

}}  // namespace ::ORVEX_FILE_ID

GameObject* AddMapOverlay(UIPrefabBuild& ui) {
    using namespace ORVEX_FILE_ID;
    GameObject* root = ui.Root(Game::Names::kMapOverlayPrefab, Game::Names::kHudLayer);
    if (root == nullptr || !ui.Panel(*root) || !ui.Sprite(*root, "Wash", Game::Names::kSpriteWhite, Vector2f(0, 0), kScreen, -10, kWash))
        return nullptr;
    return root;
}
