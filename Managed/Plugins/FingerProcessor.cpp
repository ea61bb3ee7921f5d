/*
 * Ties a component's enabled time to its subscription to the gesture object's updates, and passes
 * each update on to ProcessFingers as a guarded step.
 */
#include "Managed/Plugins/FingerProcessor.h"

#include "Managed/Plugins/IFingerList.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TouchGestures.h"

namespace { namespace ORVEX_FILE_ID {

// Must equal the method name registered below, by which the delegate is bound.
constexpr const char* kHandlerName = "OnFingersUpdated";

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

void FingerProcessor::OnDisable() {
    // Binds the same object and name as OnEnable, so that the removal matches what was added.
    TouchGestures::remove_FingersUpdated(BindDelegate<System::Action<>>(this, ORVEX_FILE_ID::kHandlerName));
}

void FingerProcessor::OnEnable() {
    TouchGestures::add_FingersUpdated(BindDelegate<System::Action<>>(this, ORVEX_FILE_ID::kHandlerName));
}

void FingerProcessor::OnFingersUpdated() {
    // `stepping` is up for the whole call, including the handlers of events raised in it.
    Stepping([this] { ProcessFingers(TouchGestures::get_Touches()); });
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::FingerProcessor, Plugins::kPluginsImage, "", "FingerProcessor") {
    c.nonSerialized(ORVEX_FIELD(Private, stepping))
     .method(ORVEX_METHOD(Protected, OnDisable)).method(ORVEX_METHOD(Protected, OnEnable))
     .method(ORVEX_METHOD(Protected, Start)).method(ORVEX_METHOD(Protected, Awake))
     .method(ORVEX_METHOD(Private, OnFingersUpdated));
}
