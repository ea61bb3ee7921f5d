// The operation that makes an asset bundle from bytes in memory; once done it names the bundle.
#pragma once
#include "Runtime/Serialize/AsyncOperation.h"

class AssetBundleCreateRequest : public AsyncOperation {
public:
    // 0 while there is no bundle.
    int GetAssetBundleInstanceID() const { return m_AssetBundle; }
    void SetAssetBundleInstanceID(int instanceID) { m_AssetBundle = instanceID; }
    bool GetCompatibilityChecks() const { return m_CompatibilityChecks; }
    void DisableCompatibilityChecks() { m_CompatibilityChecks = false; }

private:
    int m_AssetBundle = 0;
    bool m_CompatibilityChecks = true;
};
