// Names a control as the class-wide current one while it announces a change, and clears the name
// however the announcement ends: a receiver that raises would otherwise leave the control named
// as current long after it stopped announcing.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace UIToolkit {

template <class T>
class UICurrentScope {
public:
    UICurrentScope(ScriptRef<T>& current, T* control) : mCurrent(current) { mCurrent = ScriptRef<T>(control); }
    ~UICurrentScope() { mCurrent = nullptr; }
    UICurrentScope(const UICurrentScope&) = delete;
    UICurrentScope& operator=(const UICurrentScope&) = delete;

private:
    ScriptRef<T>& mCurrent;
};

}  // namespace UIToolkit
