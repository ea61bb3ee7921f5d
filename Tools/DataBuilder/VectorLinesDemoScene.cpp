/*
 * Builds a data folder with a single level: a view set 10 back along z and turned to the origin,
 * and an object called Lines that carries the driver script.
 */
#include "Tools/DataBuilder/VectorLinesDemoScene.h"

#include "Managed/SampleScripts/VectorLinesDemoDriver.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/DemoStage.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {


bool BuildVectorLinesDemo(BuildObjects& objects, BuildObjectTable& table) {
    BuildScripts scripts(objects, table, LevelSharedAssetsFileName(0), kDemoFirstScriptPathID);
    SceneBuild scene(objects, table, scripts, 0, kExtraScenePathID);
    // Null stands for either failure, a view without a camera or an object that was not made, and
    // the test below then stops before dereferencing it. Finish comes last and runs only when
    // everything before it has succeeded.
    GameObject* lines = AddDemoView(scene, Vector3f(0, 0, -10), Vector3f(0, 0, 0)).camera != nullptr ? scene.AddGameObject("Lines") : nullptr;
    return lines != nullptr && scene.AddScript<SampleScripts::VectorLinesDemoDriver>(*lines) && scene.Finish();
}

}}  // namespace ::ORVEX_FILE_ID

bool RunVectorLinesDemoDataFolderBuild(const std::string& folder) {
    const LevelScenes levels = {LevelScenePath(kVectorLinesDemoScene)};
    return RunLevelsDataFolderBuild(folder, levels, [](BuildObjects& objects, BuildObjectTable& table) {
        return ORVEX_FILE_ID::BuildVectorLinesDemo(objects, table);
    });
}
