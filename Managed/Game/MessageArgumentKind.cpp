/*
 * Registers each name under its position, None as 0 up to Boolean as 6, matching the enum's own
 * order.
 */
#include "Managed/Game/MessageArgumentKind.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::MessageArgumentKind, Game::kGameImage, "", "MessageArgumentKind") {
    int64_t value = 0;
    for (const char* name : {"None", "Int", "Float", "String", "ObjectReference", "Vector3", "Boolean"}) c.constant(name, value++);
}
