/*
 * Hands the object behind a player-tagged component to the shared fetch-or-add helper, together
 * with the configured component name.
 */
#include "Managed/Game/TaggedAttachBase.h"

#include "Managed/Game/ComponentAttachBase.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// The other component must not be null, since its tag is read at once; objects with a different
// tag are left alone.
void TaggedAttachBase::AttachTo(const ScriptRef<OrvexEngine::Component>& other) {
    if (other->get_tag()->Equals(std::string_view(Names::kPlayerTag)))
        ComponentAttachBase::FetchOrAdd(other->get_gameObject(), componentName);
}

}  // namespace Game

ORVEX_REGISTER(Game::TaggedAttachBase, Game::kGameImage, "", "TaggedAttachBase") {
    c.field(ORVEX_FIELD(Public, componentName)).method(ORVEX_METHOD(Public, AttachTo), {"other"});
}
