// Orders targets for a tracker: by distance from a reference transform, by the path still ahead
// of them or by their weight.
#pragma once
#include "Managed/Plugins/Target.h"
#include "Platform/ScriptRuntime/ClassLibrary/Comparer.h"

#include <cstdint>

namespace Plugins {

enum class SortingStyle : int32_t {
    None = 0,   // never sorted: comparing raises an error
    Nearest = 1,
    Farthest = 2,
    NearestToDestination = 3,
    FarthestFromDestination = 4,
    HighestWeight = 5,
    LowestWeight = 6,
};

class TargetComparer final : public ScriptObject, public System::Collections::Generic::IComparer<TargetKit::Target> {
    ORVEX_SCRIPT_CLASS(TargetComparer);
public:
    void ctor(SortingStyle sortingStyle, const ScriptRef<OrvexEngine::Transform>& transform);
    // Both targets must have a targetable.
    int32_t Compare(const TargetKit::Target& a, const TargetKit::Target& b) override;

private:
    ScriptRef<OrvexEngine::Transform> transform;
    SortingStyle sortingStyle;
};

}  // namespace Plugins
