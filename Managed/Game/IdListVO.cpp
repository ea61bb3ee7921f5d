/*
 * Collects ids through the plain variant's shared append routine and logs the outcome.
 */
#include "Managed/Game/IdListVO.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void IdListVO::ctor() { ids = New<IdListPlainVO::Ids>(); }

void IdListVO::CollectIds() {
    IdListPlainVO::AppendIds(entries, ids);
    // This is the list's total, not the number just added: two entries appended to three existing
    // ids log 5.
    LogLine("Ids collected: " + std::to_string(ids->get_Count()));
}

}  // namespace Game

ORVEX_REGISTER(Game::IdListVO, Game::kGameImage, "", "IdListVO") {
    c.field(ORVEX_FIELD(Public, entries)).field(ORVEX_FIELD(Public, ids))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, CollectIds));
}
