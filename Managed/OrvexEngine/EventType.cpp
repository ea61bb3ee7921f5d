/*
 * Registers the event kinds with the script runtime under the header's numbers, which are not
 * contiguous: after Layout, 8, comes Ignore, 11.
 */
#include "Managed/OrvexEngine/EventType.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(OrvexEngine::EventType, kEngineImage, "OrvexEngine", "EventType") {
    c.constant("MouseDown", 0).constant("MouseUp", 1).constant("MouseMove", 2).constant("MouseDrag", 3)
     .constant("KeyDown", 4).constant("KeyUp", 5).constant("ScrollWheel", 6).constant("Repaint", 7)
     .constant("Layout", 8).constant("Ignore", 11).constant("Used", 12);
}
