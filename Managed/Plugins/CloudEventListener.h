// Logs the cloud manager's four events while it is enabled.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Plugins/iCloudDocument.h"

namespace Plugins {

class CloudEventListener final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CloudEventListener);
public:
    using Values = System::List<ScriptRef<ScriptObject>>;

    void OnEnable();
    void OnDisable();
    void KeyValueStoreDidChange(const ScriptRef<Values>& keys);
    void UbiquityIdentityDidChange();
    void EntitlementsMissing();
    void DocumentStoreUpdated(const ScriptRef<iCloudDocument::Documents>& documents);
};

}  // namespace Plugins
