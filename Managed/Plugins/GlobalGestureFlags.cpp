/*
 * Sets up the gesture switches and registers them as a serializable script class. It holds no
 * logic of its own: the flags are plain public fields for other code to read.
 */
#include "Managed/Plugins/GlobalGestureFlags.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

void GlobalGestureFlags::ctor() {
    // The fields have no initializers, so a new switch has to be added to these chains to start as
    // true, and to the registration below.
    enabled = longPress = drag = swipe = tap = pinch = rotation = true;
    twoFingerLongPress = twoFingerDrag = twoFingerSwipe = twoFingerTap = true;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::GlobalGestureFlags, Plugins::kPluginsImage, "", "GlobalGestureFlags") {
    c.attributes(kTypePublic | kTypeSealed | kTypeSerializable)
     .field(ORVEX_FIELD(Public, enabled)).field(ORVEX_FIELD(Public, longPress)).field(ORVEX_FIELD(Public, drag))
     .field(ORVEX_FIELD(Public, swipe)).field(ORVEX_FIELD(Public, tap)).field(ORVEX_FIELD(Public, pinch))
     .field(ORVEX_FIELD(Public, rotation)).field(ORVEX_FIELD(Public, twoFingerLongPress))
     .field(ORVEX_FIELD(Public, twoFingerDrag)).field(ORVEX_FIELD(Public, twoFingerSwipe))
     .field(ORVEX_FIELD(Public, twoFingerTap))
     .ctor(ORVEX_METHOD(Public, ctor));
}
