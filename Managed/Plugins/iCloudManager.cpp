/*
 * Decodes the cloud plugin's text messages and passes the results to script listeners. The two
 * messages with a JSON payload go through the decoder and are dropped when it yields no list; the
 * other two go straight to their events.
 */
#include "Managed/Plugins/iCloudManager.h"

#include "Managed/Plugins/JsonConversions.h"
#include "Managed/Plugins/JsonList.h"
#include "Managed/Plugins/PluginsImage.h"

namespace { namespace ORVEX_FILE_ID {

ScriptStaticInit s_StaticInit;

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

// Goes through the file's static guard, so callers need not track whether the manager object
// exists yet.
void iCloudManager::EnsureManager() {
    ORVEX_FILE_ID::s_StaticInit.Run(StaticClass(), [] { Initialize(System::Type::Of(StaticClass())); });
}

void iCloudManager::keyValueStoreDidChange(const ScriptRef<ScriptString>& json) {
    ORVEX_FRAME();
    ScriptRef<Values> keys = JsonConversions::ListFromJson(json);
    // As for documents: the decoder has logged the fault, and no listener gets a list that is not there.
    if (!keys) return;
    ::RaiseEvent(KeyValueStoreDidChangeEvent, keys);
}

void iCloudManager::ubiquityIdentityDidChange(const ScriptRef<ScriptString>&) { RaiseEvent(UbiquityIdentityDidChangeEvent); }

void iCloudManager::entitlementsMissing(const ScriptRef<ScriptString>&) { ::RaiseEvent(EntitlementsMissingEvent); }

void iCloudManager::documentStoreUpdated(const ScriptRef<ScriptString>& json) {
    ORVEX_FRAME();
    ScriptRef<JsonList> list = JsonConversions::ListFromJson(json);
    if (!list) return;  // the decoder has logged the fault
    // The whole list is converted before the event is raised, so an element of the wrong kind
    // raises its exception before a listener has been called. The test above is for null, not for
    // length: a list without elements is announced too.
    ScriptRef<iCloudDocument::Documents> documents = iCloudDocument::FromJsonList(list);
    ::RaiseEvent(DocumentStoreUpdatedEvent, documents);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::iCloudManager, Plugins::kPluginsImage, "", "iCloudManager") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, KeyValueStoreDidChangeEvent)).event(ORVEX_STATIC_EVENT_OF(Public, UbiquityIdentityDidChangeEvent))
     .event(ORVEX_STATIC_EVENT_OF(Public, EntitlementsMissingEvent)).event(ORVEX_STATIC_EVENT_OF(Public, DocumentStoreUpdatedEvent))
     .method(ORVEX_METHOD(Public, keyValueStoreDidChange), {"json"})
     .method(ORVEX_METHOD(Public, ubiquityIdentityDidChange), {"ignored"})
     .method(ORVEX_METHOD(Public, entitlementsMissing), {"ignored"})
     .method(ORVEX_METHOD(Public, documentStoreUpdated), {"json"});
}
