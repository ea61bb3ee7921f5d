/*
 * Builds a tree node whose child list exists from construction, so code can add to or walk the
 * entries of a leaf without creating the list first.
 */
#include "Managed/Game/DataNodeVO.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void DataNodeVO::ctor() { entries = New<System::List<ScriptRef<DataNodeVO>>>(); }

}  // namespace Game

ORVEX_REGISTER(Game::DataNodeVO, Game::kGameImage, "", "DataNodeVO") {
    c.field(ORVEX_FIELD(Public, name)).field(ORVEX_FIELD(Public, value)).field(ORVEX_FIELD(Public, entries))
     .ctor(ORVEX_METHOD(Public, ctor));
}
