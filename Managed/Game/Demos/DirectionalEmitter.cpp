/*
 * The four lettered messages each hand their reference transform to EmitAlong, which turns the
 * emitter to match and then emits through the same Emit that can be called directly.
 */
#include "Managed/Game/Demos/DirectionalEmitter.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Leaves the rotation alone, so after a lettered message it emits along that same direction again.
void DirectionalEmitter::Emit() { emitter->Emit(); }

void DirectionalEmitter::EmitAlong(const ScriptRef<OrvexEngine::Transform>& direction) {
    // The turn must come before the emission, or the burst would leave along the previous
    // direction.
    emitter->get_transform()->set_rotation(direction->get_rotation());
    Emit();
}

}  // namespace Game

ORVEX_REGISTER(Game::DirectionalEmitter, Game::kGameImage, "", "DirectionalEmitter") {
    c.field(ORVEX_FIELD(Public, emitter)).field(ORVEX_FIELD(Public, directionA)).field(ORVEX_FIELD(Public, directionB))
     .field(ORVEX_FIELD(Public, directionC)).field(ORVEX_FIELD(Public, directionD))
     .method(ORVEX_METHOD(Public, Emit)).method(ORVEX_METHOD(Public, EmitA)).method(ORVEX_METHOD(Public, EmitB))
     .method(ORVEX_METHOD(Public, EmitC)).method(ORVEX_METHOD(Public, EmitD))
     .method(ORVEX_METHOD(Private, EmitAlong), {"direction"});
}
