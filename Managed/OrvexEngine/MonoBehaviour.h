// The base of every game script attached to a game object: invoking its methods by name after a
// delay, and its coroutines. The scheduling is the engine's.
#pragma once
#include "Managed/OrvexEngine/Behaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System::Collections { class IEnumerator; }

namespace OrvexEngine {

class Coroutine;

class MonoBehaviour : public Behaviour {
    ORVEX_SCRIPT_CLASS(MonoBehaviour);
public:
    void ctor();
    void Invoke(const ScriptRef<ScriptString>& methodName, float time);
    void InvokeRepeating(const ScriptRef<ScriptString>& methodName, float time, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const ScriptRef<ScriptString>& methodName);
    bool IsInvoking(const ScriptRef<ScriptString>& methodName);
    ScriptRef<Coroutine> StartCoroutine(const ScriptRef<System::Collections::IEnumerator>& routine);
    ScriptRef<Coroutine> StartCoroutine_Auto(const ScriptRef<System::Collections::IEnumerator>& routine);
    ScriptRef<Coroutine> StartCoroutine(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& value);
    ScriptRef<Coroutine> StartCoroutine(const ScriptRef<ScriptString>& methodName);
    void StopCoroutine(const ScriptRef<ScriptString>& methodName);
    void StopAllCoroutines();
    // The message's text as a plain log line.
    static void print(const ScriptRef<ScriptObject>& message);

private:
    void Internal_CancelInvokeAll();
};

}  // namespace OrvexEngine
