// orvex-asyncload-data --out DIR: the sample data folder with one more game object in level 0,
// carrying the script that loads level 1 in the background.
#include <cstring>
#include <string>

#include "Managed/ManagedLibrary.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/DataBuilderLibrary.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kLevelZeroFile = "mainData";
const char* const kSharedAssetsZero = "sharedassets0.assets";

}}  // namespace ::ORVEX_FILE_ID

int main(int argc, char** argv) {
    using namespace ORVEX_FILE_ID;
    if (argc != 3 || std::strcmp(argv[1], "--out") != 0) return 2;
    if (OrvexDataBuilderAnchor() == 0 || OrvexManagedAnchor() == 0) return 1;
    const bool built = RunDataFolderBuild(argv[2], [](BuildObjects& objects, BuildObjectTable& table) {
        MonoScript* loader = MakeSampleScript(objects, "SampleAsyncLoader");
        return loader != nullptr && table.Assign(*loader, kSharedAssetsZero, kExtraAssetPathID) &&
               AddScriptedGameObject(objects, table, kLevelZeroFile, kExtraScenePathID, "SampleAsyncLoader", *loader);
    });
    return built ? 0 : 1;
}
