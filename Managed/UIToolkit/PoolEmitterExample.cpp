/*
 * Start launches one coroutine, Emit, which spawns an effect straight away and then once after
 * each wait. It has no end of its own and keeps no hold on the effects it spawns, so their return
 * is left to the pool.
 */
#include "Managed/UIToolkit/PoolEmitterExample.h"

#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/PoolDictionary.h"
#include "Managed/Plugins/PoolRegistry.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace UIToolkit {

void PoolEmitterExample::Start() { StartCoroutine(ScriptRef<System::Collections::IEnumerator>(Emit().TakeObject())); }

Enumerator PoolEmitterExample::Emit() {
    for (;;) {
        // Looked up on every pass, so a changed poolName takes effect at the next emission.
        ScriptRef<Plugins::SpawnPool> pool = Plugins::PoolRegistry::get_Pools()->get_Item(poolName);
        ScriptRef<OrvexEngine::Transform> t = get_transform();
        // The place is read at each emission, so effects appear where the object is by then.
        pool->SpawnEmitter(effectPrefab, t->get_position(), t->get_rotation());
        // A new wait each time picks up a changed interval.
        ScriptRef<ScriptObject> wait = New<OrvexEngine::WaitForSeconds>(interval);
        co_yield wait;
    }
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::PoolEmitterExample, UIToolkit::kUIToolkitImage, "", "PoolEmitterExample") {
    c.field(ORVEX_FIELD(Public, poolName)).field(ORVEX_FIELD(Public, effectPrefab)).field(ORVEX_FIELD(Public, interval))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Emit));
}
