// Receives the cloud store plugin's notifications (sent to the object "iCloudManager") and
// raises them as static events. The first use of the class creates its manager object.
#pragma once
#include "Managed/Plugins/CallbackManagerBase.h"
#include "Managed/Plugins/iCloudDocument.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace Plugins {

class iCloudManager final : public CallbackManagerBase {
    ORVEX_SCRIPT_CLASS(iCloudManager);
public:
    using Values = System::List<ScriptRef<ScriptObject>>;
    static void EnsureManager();

    ORVEX_MANAGER_EVENT(KeyValueStoreDidChangeEvent, System::Action<ScriptRef<Values>>);
    ORVEX_MANAGER_EVENT(UbiquityIdentityDidChangeEvent, System::Action<>);
    ORVEX_MANAGER_EVENT(EntitlementsMissingEvent, System::Action<>);
    ORVEX_MANAGER_EVENT(DocumentStoreUpdatedEvent, System::Action<ScriptRef<iCloudDocument::Documents>>);

    // The plugin's messages: a JSON array of the changed keys; nothing; nothing; a JSON array of
    // document objects.
    void keyValueStoreDidChange(const ScriptRef<ScriptString>& json);
    void ubiquityIdentityDidChange(const ScriptRef<ScriptString>& ignored);
    void entitlementsMissing(const ScriptRef<ScriptString>& ignored);
    void documentStoreUpdated(const ScriptRef<ScriptString>& json);
};

}  // namespace Plugins
