#include "Managed/Plugins/GestureFlags.h"

#include "Managed/Plugins/GlobalGestureFlags.h"
#include "Managed/Plugins/PerFingerGestureFlags.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

void GestureFlags::ctor() {
    perFinger = New<PerFingerGestureFlags>();
    global = New<GlobalGestureFlags>();
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::GestureFlags, Plugins::kPluginsImage, "", "GestureFlags") {
    c.attributes(kTypePublic | kTypeSealed | kTypeSerializable)
     .field(ORVEX_FIELD(Public, perFinger)).field(ORVEX_FIELD(Public, global))
     .ctor(ORVEX_METHOD(Public, ctor));
}
