// Notes which of its children's colliders (its legs) touch something in the collision-stay
// messages of its object; once the level has run for `reportAt` seconds, logs how many legs
// touched in the second before and what the last of them stood on.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Collision; }

namespace Game {

class LegContactReport final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LegContactReport);
public:
    float reportAt;

    void ctor();

private:
    // Bit i: child i touched since the window opened.
    int32_t touchingLegs;
    ScriptRef<ScriptString> touched;
    bool windowOpen;
    bool reported;

    void OnCollisionStay(const ScriptRef<OrvexEngine::Collision>& collision);
    void Update();
};

}  // namespace Game
