// Sets up a path mover on its object from the object's step driver, once the driver has steps,
// and ticks the mover every frame after that.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class PathMover;
class StepDriver;

class LinkedComponentDriver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LinkedComponentDriver);
public:
    ScriptRef<StepDriver> source;
    ScriptRef<PathMover> driven;
    float parameterA;
    float parameterB;
    bool active;
    // Use only a mover already on the object, instead of adding one.
    bool requireExisting;

    void ctor();
    void Activate();

private:
    void Start();
    void Update();
    void SetUp();
};

}  // namespace Game
