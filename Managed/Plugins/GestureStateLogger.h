// Logs every state change of a recognizer (its own object's when none is set).
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Plugins {

class GestureRecognizer;

class GestureStateLogger final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GestureStateLogger);
public:
    ScriptRef<GestureRecognizer> recognizer;

    void Awake();
    void OnEnable();
    void OnDisable();

private:
    void OnStateChanged(const ScriptRef<GestureRecognizer>& changed);
};

}  // namespace Plugins
