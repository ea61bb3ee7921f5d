// The base of the gesture toolbox components that react to touches on their own collider: the
// finger that last addressed the component, the collider check at start, and message sending.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace Plugins {

class ToolboxMessage;

class ToolboxComponent : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ToolboxComponent);
public:
    int32_t fingerIndex;
    OrvexEngine::Vector2 fingerPos;

    int32_t get_FingerIndex() { return fingerIndex; }
    void set_FingerIndex(int32_t value) { fingerIndex = value; }
    OrvexEngine::Vector2 get_FingerPos() { return fingerPos; }
    void set_FingerPos(OrvexEngine::Vector2 value) { fingerPos = value; }

    // Without a collider the router can never pick the component: it reports that and stays off.
    virtual void Start();
    // Sends the message's method, without argument and without requiring a receiver.
    bool Send(const ScriptRef<ToolboxMessage>& message);

protected:
    void ctor();
    void SetFinger(int32_t index, OrvexEngine::Vector2 position);
};

}  // namespace Plugins
