// orvex-databuilder --out DIR [--engine-sample | --battle-first | --secondary-arena | --gesture-samples |
// --secondary-flow] [--flow DIR]: writes the game's data folder, with --battle-first the same game with
// the battle as level 0, with --engine-sample the engine's own sample (the lit cube and its scripted
// objects), with --secondary-arena the second language's arena alone, with --gesture-samples the
// gesture library's sample scenes and their menu, or with --secondary-flow the second language's
// level flow and the level it leads to; --flow also writes the game flow's device and event files
// into its folder.
// orvex-databuilder --out DIR --demo NAME: writes the named demonstration's folder (DemoFolders.h).
#include <cstdio>
#include <cstring>
#include <string>

#include "Managed/ManagedLibrary.h"
#include "Runtime/Core/Platform/File.h"
#include "Tools/DataBuilder/BattleDataFolder.h"
#include "Tools/DataBuilder/DataBuilderLibrary.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoFolders.h"
#include "Tools/DataBuilder/GameFlowEvents.h"
#include "Tools/DataBuilder/GestureSampleScenes.h"
#include "Tools/DataBuilder/SecondaryArena.h"
#include "Tools/DataBuilder/SecondaryFlowLevel.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kUsageError = 2;

int Usage() {
    std::fprintf(stderr, "usage: orvex-databuilder --out DIR [--engine-sample | --battle-first | --secondary-arena | --gesture-samples |"
                         " --secondary-flow]"
                         " [--flow DIR]\n");
    std::fprintf(stderr, "       orvex-databuilder --out DIR --demo NAME\n");
    return kUsageError;
}

}}  // namespace ::ORVEX_FILE_ID

int main(int argc, char** argv) {
    using namespace ORVEX_FILE_ID;
    std::string folder, flowFolder;
    std::string demo;
    bool engineSample = false, arena = false;
    bool gestureSamples = false;
    bool secondaryFlow = false;
    GameLevelOrder order = GameLevelOrder::kTitleFirst;
    // The folders are taken from where the tool is run: the build resolves relative paths against
    // the folder it writes.
    // A folder option given twice is refused, not the last one taken: one of the two folders would be
    // silently left unwritten.
    // An empty value is refused too: it would read as the option not given, and build the game's
    // folder for an empty demonstration name or leave an empty flow folder unwritten.
    for (int i = 1; i < argc; ++i) {
        const bool valued = i + 1 < argc && argv[i + 1][0] != '\0';
        if (std::strcmp(argv[i], "--out") == 0 && valued && folder.empty())
            folder = CommandLineAbsolutePath(argv[++i]);
        else if (std::strcmp(argv[i], "--flow") == 0 && valued && flowFolder.empty())
            flowFolder = CommandLineAbsolutePath(argv[++i]);
        else if (std::strcmp(argv[i], "--demo") == 0 && valued && demo.empty())
            demo = argv[++i];
        else if (std::strcmp(argv[i], "--engine-sample") == 0)
            engineSample = true;
        else if (std::strcmp(argv[i], "--secondary-arena") == 0)
            arena = true;
        else if (std::strcmp(argv[i], "--gesture-samples") == 0)
            gestureSamples = true;
        else if (std::strcmp(argv[i], "--secondary-flow") == 0)
            secondaryFlow = true;
        else if (std::strcmp(argv[i], "--battle-first") == 0)
            order = GameLevelOrder::kBattleFirst;
        else
            return Usage();
    }
    // One kind of folder a run, and no game flow beside a demonstration: the others asked for would
    // go unbuilt without a word.
    const int kinds = int(engineSample) + int(arena) + int(gestureSamples) + int(secondaryFlow) +
                      int(order == GameLevelOrder::kBattleFirst) + int(!demo.empty());
    if (folder.empty() || kinds > 1 || (!demo.empty() && !flowFolder.empty())) return Usage();
    if (OrvexDataBuilderAnchor() == 0 || OrvexManagedAnchor() == 0) return 1;
    // A demonstration's folder stands alone: no game flow goes with it.
    if (!demo.empty()) {
        if (!RunDemoDataFolderBuild(folder, demo)) return 1;
        std::printf("demonstration folder written to %s\n", folder.c_str());
        return 0;
    }
    const bool built = engineSample ? RunDataFolderBuild(folder)
                       : arena      ? RunSecondaryArenaDataFolderBuild(folder)
                       : gestureSamples ? RunGestureSamplesDataFolderBuild(folder)
                       : secondaryFlow  ? RunSecondaryFlowDataFolderBuild(folder)
                                    : RunBattleDataFolderBuild(folder, order);
    if (!built) return 1;
    std::printf("data folder written to %s\n", folder.c_str());
    if (flowFolder.empty()) return 0;
    if (!WriteGameFlowFiles(flowFolder)) return 1;
    std::printf("game flow written to %s\n", flowFolder.c_str());
    return 0;
}
