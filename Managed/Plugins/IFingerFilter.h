// Narrows the finger list a recognizer sees.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Plugins {

class IFingerList;

class IFingerFilter {
public:
    virtual ~IFingerFilter() {}
    virtual ScriptRef<IFingerList> Filter(const ScriptRef<IFingerList>& list) = 0;
};

}  // namespace Plugins
