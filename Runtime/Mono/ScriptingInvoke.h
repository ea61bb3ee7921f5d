// Delayed and repeated calls of a script method by name (Invoke, InvokeRepeating), as entries of
// the delayed-call manager owned by the behaviour; they run whether or not it is enabled or active.
#pragma once

class MonoBehaviour;
class Object;
class ScriptString;

// A repeat rate that is neither 0 nor above 0.00001 raises OrvexException.
void InvokeDelayed(MonoBehaviour& behaviour, ScriptString* methodName, float delay, float repeatRate);
// Exact, case-sensitive names.
void CancelInvoke(MonoBehaviour& behaviour, const char* methodName);
void CancelAllInvokes(MonoBehaviour& behaviour);
bool IsInvoking(MonoBehaviour& behaviour, const char* methodName);
// The delayed call: the named parameterless method, or nothing when the class has none.
void InvokeCallback(Object* behaviour, void* methodName);
