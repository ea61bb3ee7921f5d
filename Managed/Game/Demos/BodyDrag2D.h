// A finger (or the mouse) picks up the 2-D body under it and carries it in the plane z = 0 until
// it lets go; each pick-up and drop is logged with the body's name.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Rigidbody2D; struct Ray; }

namespace Game {

class BodyDrag2D final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BodyDrag2D);
public:
    ScriptRef<OrvexEngine::Rigidbody2D> held;

private:
    void Update();
    void PickUp(const OrvexEngine::Ray& ray);
};

}  // namespace Game
