// Sends wired message lists as objects enter and leave its trigger (or touch its solid collider).
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;
namespace OrvexEngine { class Collider; class Collision; class GameObject; }
namespace System { template <class T> class List; }

namespace Game {

class MessageList;

class TriggerMessageZone final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TriggerMessageZone);
public:
    // Accepts every layer without testing.
    static constexpr int32_t kAllLayers = -1;

    // Null or empty lets any tag pass; otherwise the tag must match exactly, case included.
    ScriptRef<ScriptString> tagFilter;
    // Follows `onEnter` when the list holds exactly one entry.
    ScriptRef<MessageList> onFirstEnter;
    // Follows `onExit` when the removal left the list empty.
    ScriptRef<MessageList> onLastExit;
    ScriptRef<MessageList> onEnter;
    ScriptRef<MessageList> onExit;
    // One entry per accepted enter. A destroyed object stays listed until the next handled enter
    // or exit purges it.
    ScriptRef<System::List<ScriptRef<OrvexEngine::GameObject>>> occupants;
    // None after an exit whose collider was already destroyed.
    ScriptRef<OrvexEngine::GameObject> lastOther;
    int32_t layerMask;

    void ctor();
    // Hands out the zone's own list: a caller that changes it also changes when the first and last
    // messages are sent.
    ScriptRef<System::List<ScriptRef<OrvexEngine::GameObject>>> GetOccupants() { return occupants; }
    ScriptRef<OrvexEngine::GameObject> GetLastOther() { return lastOther; }
    void Enable();
    void Disable();
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);
    void OnTriggerExit(const ScriptRef<OrvexEngine::Collider>& other);
    void OnCollisionEnter(const ScriptRef<OrvexEngine::Collision>& collision);
    void OnCollisionExit(const ScriptRef<OrvexEngine::Collision>& collision);

private:
    bool Accepts(const ScriptRef<OrvexEngine::GameObject>& other);
    void PurgeGone();
};

}  // namespace Game
