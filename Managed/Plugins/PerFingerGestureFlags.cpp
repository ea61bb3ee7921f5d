/*
 * Turns every switch on in the constructor, so a new instance leaves nothing disabled until a
 * script or stored data clears a flag.
 */
#include "Managed/Plugins/PerFingerGestureFlags.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

void PerFingerGestureFlags::ctor() { enabled = downUpEvents = motion = longPress = drag = swipe = tap = true; }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::PerFingerGestureFlags, Plugins::kPluginsImage, "", "PerFingerGestureFlags") {
    // The attributes are spelled out here to mark the type serializable, along with public and
    // sealed.
    c.attributes(kTypePublic | kTypeSealed | kTypeSerializable)
     .field(ORVEX_FIELD(Public, enabled)).field(ORVEX_FIELD(Public, downUpEvents)).field(ORVEX_FIELD(Public, motion))
     .field(ORVEX_FIELD(Public, longPress)).field(ORVEX_FIELD(Public, drag)).field(ORVEX_FIELD(Public, swipe))
     .field(ORVEX_FIELD(Public, tap))
     .ctor(ORVEX_METHOD(Public, ctor));
}
