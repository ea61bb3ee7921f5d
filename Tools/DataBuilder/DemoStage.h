// The start every demonstration level shares: its scripts and the shared assets with the demo's
// materials go to level 0's shared assets, then level 0's scene is handed over to be built.
#pragma once
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"
#include "Tools/DataBuilder/DemoAssets.h"
#include "Tools/DataBuilder/SceneBuild.h"

constexpr int kDemoFirstScriptPathID = kExtraAssetPathID;
// Past the scripts a demonstration level uses.
constexpr int kDemoFirstAssetPathID = kExtraAssetPathID + 100;

// Makes the shared assets and the demo's `Looks` from them (`allMade` telling whether each was made),
// lets `extend(assets)` add the demo's own assets (false when it cannot), places them all and builds
// level 0's scene with `build(scene, assets, looks)`. False when a step fails.
template <class Looks, class Extend, class Build>
bool BuildDemoStage(BuildObjects& objects, BuildObjectTable& table, Looks (*makeLooks)(BuildObjects&, DemoAssets&),
                    bool (*allMade)(const Looks&), Extend extend, Build build) {
    BuildScripts scripts(objects, table, LevelSharedAssetsFileName(0), kDemoFirstScriptPathID);
    bool made = false;
    DemoAssets assets = MakeDemoAssets(objects, table, made);
    const Looks looks = made ? makeLooks(objects, assets) : Looks{};
    if (!made || !allMade(looks) || !extend(assets) || !PlaceDemoAssets(assets, table, kDemoFirstAssetPathID)) return false;
    SceneBuild scene(objects, table, scripts, 0, kExtraScenePathID);
    return build(scene, assets, looks);
}

// The same stage for a demo that has no assets of its own.
template <class Looks, class Build>
bool BuildDemoStage(BuildObjects& objects, BuildObjectTable& table, Looks (*makeLooks)(BuildObjects&, DemoAssets&),
                    bool (*allMade)(const Looks&), Build build) {
    return BuildDemoStage(objects, table, makeLooks, allMade, [](DemoAssets&) { return true; }, build);
}
