#include "Tools/DataBuilder/GameHudPanels.h"

#include <string>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/UI_Gameplay_ButtonRelay.h"
#include "Managed/Game/UI_Gameplay_HintPopup.h"
#include "Managed/Game/UI_Gameplay_LevelCompletePanel.h"
#include "Managed/Game/UI_Gameplay_LevelTally.h"
#include "Managed/Game/UI_Gameplay_ObjectiveList.h"
#include "Managed/Game/UI_Gameplay_PauseMenu.h"
#include "Managed/Game/UI_Gameplay_TwoChoicePrompt.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

std::string PanelPath(const char* resource) {
    return std::string(Names::kLayout16x9) + Names::kLayoutPathSeparator + resource;
}

// A panel's root on the interface layer, hidden until the display shows it (the notice shows
// from the start).
GameObject* AddPanelRoot(SceneBuild& prefabs, const char* resource, bool shown) {
    GameObject* root = prefabs.AddGameObject(resource, Vector3f(0, 0, 0), Names::kHudLayer);
    if (root != nullptr && !shown) root->SetActive(false);
    return root;
}

template <class Script> bool AddPlainPanel(SceneBuild& prefabs, const BuildObjectTable& table, const char* resource, bool shown) {
    GameObject* root = AddPanelRoot(prefabs, resource, shown);
    return root != nullptr && prefabs.AddScript<Script>(*root) && AddResource(table, PanelPath(resource), *root);
}

// The level-complete panel: its title and coin labels, the tally that keeps the planet's best,
// and the list of objectives completed.
bool AddLevelCompletePanel(SceneBuild& prefabs, const BuildObjectTable& table) {
    GameObject* root = AddPanelRoot(prefabs, Names::kHudLevelCompleteResource, false);
    if (root == nullptr) return false;
    ScriptRef<Game::UI_Gameplay_LevelCompletePanel> panel = prefabs.AddScript<Game::UI_Gameplay_LevelCompletePanel>(*root);
    GameObject* title = prefabs.AddGameObject("Title", Vector3f(0, 120, 0), Names::kHudLayer, root);
    GameObject* coins = prefabs.AddGameObject("Coins", Vector3f(0, 80, 0), Names::kHudLayer, root);
    GameObject* tally = prefabs.AddGameObject("Tally", Vector3f(0, 0, 0), Names::kHudLayer, root);
    GameObject* list = prefabs.AddGameObject("Objectives", Vector3f(0, -80, 0), Names::kHudLayer, root);
    if (!panel || title == nullptr || coins == nullptr || tally == nullptr || list == nullptr) return false;
    panel->titleLabel = prefabs.AddScript<UIToolkit::UILabel>(*title);
    panel->currencyLabel = prefabs.AddScript<UIToolkit::UILabel>(*coins);
    panel->tally = prefabs.AddScript<Game::UI_Gameplay_LevelTally>(*tally);
    panel->objectiveList = prefabs.AddScript<Game::UI_Gameplay_ObjectiveList>(*list);
    return panel->titleLabel && panel->currencyLabel && panel->tally && panel->objectiveList &&
           AddResource(table, PanelPath(Names::kHudLevelCompleteResource), *root);
}

}}  // namespace ::ORVEX_FILE_ID

bool AddGameHudPanels(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, int firstPathID) {
    using namespace ORVEX_FILE_ID;
    SceneBuild prefabs(objects, table, scripts, 0, LevelSharedAssetsFileName(0), firstPathID);
    const bool built = AddPlainPanel<UIToolkit::UILabel>(prefabs, table, Names::kHudNoticeResource, true) &&
                       AddPlainPanel<Game::UI_Gameplay_PauseMenu>(prefabs, table, Names::kHudPausePanelResource, false) &&
                       AddLevelCompletePanel(prefabs, table) &&
                       AddPlainPanel<Game::UI_Gameplay_ButtonRelay>(prefabs, table, Names::kHudRetryPanelResource, false) &&
                       AddPlainPanel<Game::UI_Gameplay_TwoChoicePrompt>(prefabs, table, Names::kHudPauseDetailResource, false) &&
                       AddPlainPanel<Game::UI_Gameplay_HintPopup>(prefabs, table, Names::kHudHintPopupResource, false);
    return built && prefabs.Finish();
}
