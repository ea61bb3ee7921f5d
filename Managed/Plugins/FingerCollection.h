// The finger list over one growable list of fingers.
#pragma once
#include "Managed/Plugins/IFingerList.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace Plugins {

class FingerCollection final : public ScriptObject, public IFingerList {
    ORVEX_SCRIPT_CLASS(FingerCollection);
public:
    using Fingers = System::List<ScriptRef<Finger>>;

    void ctor();
    // Adopts the list; it is not copied.
    void ctor(const ScriptRef<Fingers>& list);

    ScriptRef<Finger> get_Item(int32_t index) override;
    int32_t get_Count() override;
    OrvexEngine::Vector2 AveragePosition() override;
    OrvexEngine::Vector2 AverageStartPosition() override;
    float AverageDistanceFromStart() override;
    ScriptRef<Finger> GetOldest() override;
    ScriptRef<System::Collections::Generic::IEnumerator<ScriptRef<Finger>>> GetTypedEnumerator() override;
    void Add(const ScriptRef<Finger>& finger);
    void Clear();

private:
    ScriptRef<Fingers> fingers;
};

}  // namespace Plugins
