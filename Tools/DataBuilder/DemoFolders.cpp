/*
 * Finds a demonstration by name in a fixed table and runs the builder paired with it, passing the
 * folder on and returning the builder's result unchanged. A new demonstration needs its scene's
 * header included here and a row in the table; the lookup itself stays as it is. A name without a
 * row is logged and no builder runs.
 */
#include "Tools/DataBuilder/DemoFolders.h"

#include <iterator>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Tools/DataBuilder/AnimatorDemoScene.h"
#include "Tools/DataBuilder/ClothDemoScene.h"
#include "Tools/DataBuilder/ComboDemoScene.h"
#include "Tools/DataBuilder/FlaresDemoScene.h"
#include "Tools/DataBuilder/InventoryDemoScene.h"
#include "Tools/DataBuilder/LightsDemoScene.h"
#include "Tools/DataBuilder/MeshKitDemoScene.h"
#include "Tools/DataBuilder/NavigationDemoScene.h"
#include "Tools/DataBuilder/Physics2DDemoScene.h"
#include "Tools/DataBuilder/Physics3DDemoScene.h"
#include "Tools/DataBuilder/ProceduralDemoScene.h"
#include "Tools/DataBuilder/RopeDemoScene.h"
#include "Tools/DataBuilder/SpritesDemoScene.h"
#include "Tools/DataBuilder/TargetingDemoScene.h"
#include "Tools/DataBuilder/TerrainDemoScene.h"
#include "Tools/DataBuilder/VectorLinesDemoScene.h"
#include "Tools/DataBuilder/VehicleDemoScene.h"

namespace { namespace ORVEX_FILE_ID {

// `build` is a plain function pointer, so a row holds no state and everything a builder needs from
// the caller comes through `folder`.
struct Demo {
    const char* name;
    bool (*build)(const std::string& folder);
};

// Names have to be unique: the search stops at the first match, so a second row of the same name
// would not be reached.
const Demo kDemos[] = {
    {"targeting", RunTargetingDemoDataFolderBuild},
    {"combo", RunComboDemoDataFolderBuild},
    {"inventory", RunInventoryDemoDataFolderBuild},
    {"lights", RunLightsDemoDataFolderBuild},
    {"flares", RunFlaresDemoDataFolderBuild},
    {"terrain", RunTerrainDemoDataFolderBuild},
    {"sprites", RunSpritesDemoDataFolderBuild},
    {"procedural", RunProceduralDemoDataFolderBuild},
    {"vectorlines", RunVectorLinesDemoDataFolderBuild},
    {"physics2d", RunPhysics2DDemoDataFolderBuild},
    {"physics3d", RunPhysics3DDemoDataFolderBuild},
    {"rope", RunRopeDemoDataFolderBuild},
    {"meshkit", RunMeshKitDemoDataFolderBuild},
    {"cloth", RunClothDemoDataFolderBuild},
    {"animator", RunAnimatorDemoDataFolderBuild},
    {"vehicle", RunVehicleDemoDataFolderBuild},
    {"navigation", RunNavigationDemoDataFolderBuild}};

}}  // namespace ::ORVEX_FILE_ID

bool RunDemoDataFolderBuild(const std::string& folder, const std::string& demo) {
    // Compares the characters exactly, case included: "rope" finds its row, "Rope" and an empty
    // name do not.
    for (const ORVEX_FILE_ID::Demo& known : ORVEX_FILE_ID::kDemos)
        if (demo == known.name) return known.build(folder);
    ErrorString(FormatString("There is no demonstration named '%s'", demo.c_str()));
    return false;
}
