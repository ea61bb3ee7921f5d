#include "Managed/Game/ClonableItemDataVO.h"

#include "Managed/Game/DataNodeVO.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

ScriptRef<ClonableItemDataVO> ClonableItemDataVO::Clone() {
    ScriptRef<ClonableItemDataVO> copy = New<ClonableItemDataVO>();
    CopyAttributesTo(*copy);
    copy->sourceNode = sourceNode;
    return copy;
}

}  // namespace Game

ORVEX_REGISTER(Game::ClonableItemDataVO, Game::kGameImage, "", "ClonableItemDataVO") {
    c.method(ORVEX_METHOD(Public, Clone));
}
