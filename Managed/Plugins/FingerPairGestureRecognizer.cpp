/*
 * Sizes the two position arrays of a recognizer once its base class has started. Both get the same
 * length, so an index valid in one is valid in the other until a setter replaces an array.
 */
#include "Managed/Plugins/FingerPairGestureRecognizer.h"

#include <algorithm>

#include "Managed/Plugins/PluginsImage.h"

namespace { namespace ORVEX_FILE_ID {

// The lower bound for the array length, whatever finger count is required.
constexpr int32_t kReportedPositions = 2;

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

void FingerPairGestureRecognizer::Start() {
    GestureRecognizer::Start();
    // The pair's events always report two positions, also of a wheel pinch that takes fewer fingers.
    const int32_t tracked = std::max(get_RequiredFingerCount(), ORVEX_FILE_ID::kReportedPositions);
    // One required finger still gives max(1, 2) = 2 entries, and three give 3. Code that writes
    // entries 0 and 1 depends on this having run.
    startPositions = Positions::Create(tracked);
    positions = Positions::Create(tracked);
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
