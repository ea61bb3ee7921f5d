/*
 * Makes the two objects behind the configuration asset, a script bound to the game's class and a
 * behaviour that points at it, then places both and files the behaviour as a resource. The class
 * goes into the script, and the script into the behaviour, before the instance is asked for, as
 * the instance is of that class.
 */
#include "Tools/DataBuilder/GameConfigAsset.h"

#include "Managed/Game/GameConfig.h"
#include "Managed/Game/GameNames.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

Game::GameConfig* AddGameConfig(BuildObjects& objects, BuildObjectTable& table, const std::string& file, int pathID) {
    MonoScript* script = objects.Make<MonoScript>(kClassMonoScript);
    MonoBehaviour* asset = objects.Make<MonoBehaviour>(kClassMonoBehaviour);
    if (script == nullptr || asset == nullptr) return nullptr;
    // Resolved through the build's script manager, as the player resolves it.
    script->InitFromClass(Game::GameConfig::StaticClass());
    script->Rebuild();
    script->SetName(Game::Names::kGameConfigResource);
    asset->SetName(Game::Names::kGameConfigResource);
    asset->SetScript(PPtr<MonoScript>(script));
    auto* config = static_cast<Game::GameConfig*>(asset->GetInstance());
    if (config == nullptr) {
        ErrorString("The game configuration has no script instance: the game's assembly is not loaded");
        return nullptr;
    }
    // The steps run left to right and stop at the first failure. What was placed before it is not
    // taken back here.
    const bool placed = table.Assign(*script, file, pathID) && table.Assign(*asset, file, pathID + 1) &&
                        AddResource(table, Game::Names::kGameConfigResource, *asset);
    return placed ? config : nullptr;
}
