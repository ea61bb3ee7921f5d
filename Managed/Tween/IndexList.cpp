#include "Managed/Tween/IndexList.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

ORVEX_REGISTER(Tween::IndexList, Game::kGameImage, "", "IndexList") {
    c.field(ORVEX_FIELD(Public, positions)).attributes(kTypePublic | kTypeSealed | kTypeSerializable);
}
