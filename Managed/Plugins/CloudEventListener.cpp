/*
 * Subscribes four handlers to iCloudManager's static events when the component is enabled and
 * takes them off when it is disabled; the handlers only write to the debug log. Handlers are bound
 * by name, so the strings here, the method names and the registration at the end have to stay in
 * step when one is renamed.
 */
#include "Managed/Plugins/CloudEventListener.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/iCloudManager.h"

namespace Plugins {

using OrvexEngine::Debug;
using KeysHandler = System::Action<ScriptRef<iCloudManager::Values>>;
using DocumentsHandler = System::Action<ScriptRef<iCloudDocument::Documents>>;

void CloudEventListener::OnEnable() {
    iCloudManager::add_KeyValueStoreDidChangeEvent(BindDelegate<KeysHandler>(this, "KeyValueStoreDidChange"));
    iCloudManager::add_UbiquityIdentityDidChangeEvent(BindDelegate<System::Action<>>(this, "UbiquityIdentityDidChange"));
    iCloudManager::add_EntitlementsMissingEvent(BindDelegate<System::Action<>>(this, "EntitlementsMissing"));
    iCloudManager::add_DocumentStoreUpdatedEvent(BindDelegate<DocumentsHandler>(this, "DocumentStoreUpdated"));
}

// Mirrors OnEnable line by line: a subscription added there needs its removal here, or the static
// event would go on calling a disabled listener. The delegates are bound afresh instead of being
// kept from OnEnable, so removal relies on delegates matching by target and method, not by
// identity.
void CloudEventListener::OnDisable() {
    iCloudManager::remove_KeyValueStoreDidChangeEvent(BindDelegate<KeysHandler>(this, "KeyValueStoreDidChange"));
    iCloudManager::remove_UbiquityIdentityDidChangeEvent(BindDelegate<System::Action<>>(this, "UbiquityIdentityDidChange"));
    iCloudManager::remove_EntitlementsMissingEvent(BindDelegate<System::Action<>>(this, "EntitlementsMissing"));
    iCloudManager::remove_DocumentStoreUpdatedEvent(BindDelegate<DocumentsHandler>(this, "DocumentStoreUpdated"));
}

void CloudEventListener::KeyValueStoreDidChange(const ScriptRef<Values>& keys) {
    // The heading is logged before the loop, so a change with an empty key list still leaves a
    // trace.
    Debug::Log("keyValueStoreDidChange; the changed keys:"_s);
    for (int32_t i = 0; i < keys->get_Count(); ++i) Debug::Log(keys->get_Item(i));
}

void CloudEventListener::UbiquityIdentityDidChange() { Debug::Log("ubiquityIdentityDidChange"_s); }

void CloudEventListener::EntitlementsMissing() { Debug::Log("entitlementsMissing"_s); }

void CloudEventListener::DocumentStoreUpdated(const ScriptRef<iCloudDocument::Documents>& documents) {
    // Each document supplies its own text through ToString. There is no heading here, so an empty
    // list logs nothing.
    for (int32_t i = 0; i < documents->get_Count(); ++i) Debug::Log(documents->get_Item(i)->ToString());
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::CloudEventListener, Plugins::kPluginsImage, "", "CloudEventListener") {
    c.method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, KeyValueStoreDidChange), {"keys"}).method(ORVEX_METHOD(Private, UbiquityIdentityDidChange))
     .method(ORVEX_METHOD(Private, EntitlementsMissing)).method(ORVEX_METHOD(Private, DocumentStoreUpdated), {"documents"});
}
