// Keeps, from each collision-stay message, how many of the contacts came from the colliders of
// its children (its legs) and what they touch; once the level has run for `reportAt` seconds,
// logs the last count.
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
    int32_t legContacts;
    ScriptRef<ScriptString> touched;
    bool reported;

    void OnCollisionStay(const ScriptRef<OrvexEngine::Collision>& collision);
    void Update();
};

}  // namespace Game
