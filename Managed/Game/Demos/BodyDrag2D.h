// A finger (or the mouse) picks up the 2-D body under it and carries it in the plane z = 0 until
// it lets go; each pick-up and drop is logged with the body's name. Only the finger that picked the
// body up carries it: other fingers on the screen neither move it nor drop it. The body is moved by
// its transform, which puts it where it is carried at once, through whatever lies between: it is
// kept within the box from `areaMin` to `areaMax`, so that a scene's walls stay between it and
// the finger.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Rigidbody2D; }

namespace Game {

class BodyDrag2D final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BodyDrag2D);
public:
    ScriptRef<OrvexEngine::Rigidbody2D> held;
    OrvexEngine::Vector2 areaMin;
    OrvexEngine::Vector2 areaMax;

    void ctor();

private:
    // The touch slot of the finger that carries `held`, or -1 for the mouse.
    int32_t carrier;
    // Where that finger or the mouse was last seen, in screen pixels.
    OrvexEngine::Vector3 pointer;

    void Update();
    void PickUp(OrvexEngine::Vector3 screenPoint, int32_t slot);
    // False once the carrier has let go; `pointer` follows it while it stays down.
    bool FollowCarrier();
};

}  // namespace Game
