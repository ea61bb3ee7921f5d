// Counts the 2-D contact and trigger messages its body receives and, once the level has run for
// `reportAt` seconds, logs the counts.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Collider2D; class Collision2D; }

namespace Game {

class ContactTally2D final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ContactTally2D);
public:
    float reportAt;
    int32_t enters;
    int32_t stays;
    int32_t exits;
    int32_t triggerEnters;
    int32_t triggerExits;
    bool reported;

    void ctor();

private:
    void OnCollisionEnter2D(const ScriptRef<OrvexEngine::Collision2D>& collision);
    void OnCollisionStay2D(const ScriptRef<OrvexEngine::Collision2D>& collision);
    void OnCollisionExit2D(const ScriptRef<OrvexEngine::Collision2D>& collision);
    void OnTriggerEnter2D(const ScriptRef<OrvexEngine::Collider2D>& other);
    void OnTriggerExit2D(const ScriptRef<OrvexEngine::Collider2D>& other);
    void Update();
};

}  // namespace Game
