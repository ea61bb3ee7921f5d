// The operation that makes an asset bundle from memory; it gives the bundle once done.
#pragma once
#include "Managed/OrvexEngine/AsyncOperation.h"

namespace OrvexEngine {

class AssetBundle;

class AssetBundleCreateRequest final : public AsyncOperation {
    ORVEX_SCRIPT_CLASS(AssetBundleCreateRequest);
public:
    // Null while the bundle is not available.
    ScriptRef<AssetBundle> get_assetBundle();
    void DisableCompatibilityChecks();
};

}  // namespace OrvexEngine
