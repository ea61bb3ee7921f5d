#include "Tools/DataBuilder/AdSettingsContent.h"

#include "Managed/Plugins/AdSettingsAsset.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tools/DataBuilder/BuildObjectTable.h"
#include "Tools/DataBuilder/BuildObjects.h"
#include "Tools/DataBuilder/BuildScripts.h"
#include "Tools/DataBuilder/DataFolderBuilder.h"

namespace { namespace ORVEX_FILE_ID {

// The sample's own application with the ad network; the network's stand-in keeps it on the device.
constexpr const char* kSampleAppId = "orbit-defence-sample";
constexpr const char* kSampleAppSignature = "orbit-defence-sample-signature";

}}  // namespace ::ORVEX_FILE_ID

bool AddAdSettings(BuildObjects& objects, BuildObjectTable& table, BuildScripts& scripts, int pathID) {
    using namespace ORVEX_FILE_ID;
    MonoScript* script = scripts.ScriptFor(AdSettingsAsset::StaticClass());
    MonoBehaviour* asset = objects.Make<MonoBehaviour>(kClassMonoBehaviour);
    if (script == nullptr || asset == nullptr) return false;
    asset->SetName(AdSettingsAsset::kResourcePath);
    asset->SetScript(PPtr<MonoScript>(script));
    auto* settings = static_cast<AdSettingsAsset*>(asset->GetInstance());
    if (settings == nullptr) {
        ErrorString("The ad settings have no script instance: the plugins' assembly is not loaded");
        return false;
    }
    settings->iosAppId = ScriptString::FromUtf8(kSampleAppId);
    settings->iosAppSignature = ScriptString::FromUtf8(kSampleAppSignature);
    return table.Assign(*asset, LevelSharedAssetsFileName(0), pathID) && AddResource(table, AdSettingsAsset::kResourcePath, *asset);
}
