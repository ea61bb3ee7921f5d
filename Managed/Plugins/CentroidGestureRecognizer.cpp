/*
 * Gives the recognizer its default finger count and registers its fields and accessors with the
 * script runtime.
 */
#include "Managed/Plugins/CentroidGestureRecognizer.h"

#include "Managed/Plugins/PluginsImage.h"

namespace Plugins {

void CentroidGestureRecognizer::ctor() {
    GestureRecognizer::ctor();
    // Set after the base constructor has run. One finger is only the default: the field is public
    // and can be changed on the instance.
    requiredFingerCount = 1;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::CentroidGestureRecognizer, Plugins::kPluginsImage, "", "CentroidGestureRecognizer") {
    c.field(ORVEX_FIELD(Public, requiredFingerCount)).field(ORVEX_FIELD(Private, startPosition))
     .field(ORVEX_FIELD(Private, position))
     .ctor(ORVEX_METHOD(Protected, ctor))
     .method(ORVEX_METHOD(Public, get_RequiredFingerCount))
     .method(ORVEX_METHOD(Public, get_startPosition)).method(ORVEX_METHOD(Public, set_startPosition), {"value"})
     .method(ORVEX_METHOD(Public, get_position)).method(ORVEX_METHOD(Public, set_position), {"value"});
}
