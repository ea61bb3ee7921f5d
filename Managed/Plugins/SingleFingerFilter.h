// The filter of a per-finger recognizer: a list of exactly its finger while that finger is down,
// an empty list otherwise. Both lists are made once.
#pragma once
#include "Managed/Plugins/IFingerFilter.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

namespace Plugins {

class Finger;
class FingerCollection;

class SingleFingerFilter final : public ScriptObject, public IFingerFilter {
    ORVEX_SCRIPT_CLASS(SingleFingerFilter);
public:
    void ctor(const ScriptRef<Finger>& watched);
    ScriptRef<IFingerList> Filter(const ScriptRef<IFingerList>& list) override;
    ScriptRef<Finger> get_finger() { return finger; }

private:
    ScriptRef<FingerCollection> withFinger;
    ScriptRef<FingerCollection> empty;
    ScriptRef<Finger> finger;
};

}  // namespace Plugins
