// Carries its object in a straight line from `from` to `to` over `seconds`, starting once the
// level has run for `startAt` seconds, and leaves it there. An object with a body is carried by
// its body each fixed step, so that what it meets on the way is pushed as by a moving body, not
// jumped over.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Game {

class AnchorShuttle final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AnchorShuttle);
public:
    OrvexEngine::Vector3 from;
    OrvexEngine::Vector3 to;
    float startAt;
    float seconds;

    void ctor();

private:
    OrvexEngine::Vector3 PlaceNow();
    void Update();
    void FixedUpdate();
};

}  // namespace Game
