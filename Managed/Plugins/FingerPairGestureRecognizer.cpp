#include "Managed/Plugins/FingerPairGestureRecognizer.h"

#include "Managed/Plugins/PluginsImage.h"

namespace Plugins {

void FingerPairGestureRecognizer::Start() {
    GestureRecognizer::Start();
    startPositions = Positions::Create(get_RequiredFingerCount());
    positions = Positions::Create(get_RequiredFingerCount());
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::FingerPairGestureRecognizer, Plugins::kPluginsImage, "", "FingerPairGestureRecognizer") {
    c.field(ORVEX_FIELD(Private, startPositions)).field(ORVEX_FIELD(Private, positions))
     .ctor(ORVEX_METHOD(Protected, ctor))
     .method(ORVEX_METHOD(Protected, Start))
     .method(ORVEX_METHOD(Public, GetPosition), {"i"}).method(ORVEX_METHOD(Public, GetStartPosition), {"i"})
     .method(ORVEX_METHOD(Public, TrackedFingerCount))
     .method(ORVEX_METHOD(Public, get_startPositions)).method(ORVEX_METHOD(Public, set_startPositions), {"value"})
     .method(ORVEX_METHOD(Public, get_positions)).method(ORVEX_METHOD(Public, set_positions), {"value"});
}
