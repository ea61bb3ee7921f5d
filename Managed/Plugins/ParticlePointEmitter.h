// Places particles of a particle system by hand, one at each of a list of scene points, every
// three seconds.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace System { template <class T> class List; }

namespace OrvexEngine {
class ParticleSystem;
class Transform;
}

namespace Plugins {

class ParticlePointEmitter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ParticlePointEmitter);
public:
    using Points = System::List<ScriptRef<OrvexEngine::Transform>>;

    ScriptRef<OrvexEngine::ParticleSystem> targetSystem;
    ScriptRef<Points> points;

    void ctor();
    void Start();
    void StartEmission();
    // The repeated tick: the live count plus one new particle per point, handed to the system.
    void EmitAtPoints();
};

}  // namespace Plugins
