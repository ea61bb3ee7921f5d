/*
 * Looks up the ChildList at each call and takes the given component off it; without a live list,
 * nothing happens.
 */
#include "Managed/Game/ChildListRemover.h"

#include "Managed/Game/ChildList.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ChildListRemover::Remove(const ScriptRef<OrvexEngine::Component>& child) {
    ScriptRef<ChildList> list = FindExact<ChildList>();
    if (IsLive(list)) list->RemoveChild(child);
}

}  // namespace Game

ORVEX_REGISTER(Game::ChildListRemover, Game::kGameImage, "", "ChildListRemover") {
    c.method(ORVEX_METHOD(Public, Remove), {"child"});
}
