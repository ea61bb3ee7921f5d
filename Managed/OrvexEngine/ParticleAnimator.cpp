#include "Managed/OrvexEngine/ParticleAnimator.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void ParticleAnimator::set_autodestruct(bool value) {
    ORVEX_ICALL("OrvexEngine.ParticleAnimator::set_autodestruct", void(ScriptObject*, bool))(this, value);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::ParticleAnimator, kEngineImage, "OrvexEngine", "ParticleAnimator") {
    c.property("autodestruct", kNoAccessor, ORVEX_METHOD(Public, set_autodestruct));
}
