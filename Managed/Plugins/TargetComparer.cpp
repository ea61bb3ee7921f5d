/*
 * Ranks two targets for a sort: a negative result puts the first ahead, a positive one puts it
 * behind, and zero ranks them equal. The style and reference transform stored by ctor decide which
 * key Compare reads from each target's targetable, and a descending style is its ascending partner
 * negated. The enum and the class are then registered with the script runtime.
 */
#include "Managed/Plugins/TargetComparer.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/Targetable.h"
#include "Platform/ScriptRuntime/ClassLibrary/DefaultComparison.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string>

namespace Plugins {

using TargetKit::Target;

void TargetComparer::ctor(SortingStyle sortingStyle_, const ScriptRef<OrvexEngine::Transform>& transform_) {
    sortingStyle = sortingStyle_;
    transform = transform_;
}

int32_t TargetComparer::Compare(const Target& a, const Target& b) {
    const auto ascending = [](float x, float y) { return System::DefaultOrder<float>::Compare(x, y); };
    switch (sortingStyle) {
    case SortingStyle::None:
        // Raising has to leave the function: no break follows, so returning would fall into the
        // distance case.
        RaiseSystemException("InvalidOperationException", "Targets are not sorted with the sorting style None.");
    case SortingStyle::Nearest:
    case SortingStyle::Farthest: {
        // The position is read at each call, so the order follows a moving transform. Squared
        // distances rank as plain ones do: distances 3 and 5 give 9 and 25, so Nearest returns a
        // negative number and Farthest a positive one.
        const OrvexEngine::Vector3 from = transform->get_position();
        const int32_t order = ascending(a.targetable->SquaredDistanceTo(from), b.targetable->SquaredDistanceTo(from));
        return sortingStyle == SortingStyle::Nearest ? order : -order;
    }
    case SortingStyle::NearestToDestination:
    case SortingStyle::FarthestFromDestination: {
        const int32_t order = ascending(a.targetable->RemainingPathKey(), b.targetable->RemainingPathKey());
        return sortingStyle == SortingStyle::NearestToDestination ? order : -order;
    }
    case SortingStyle::HighestWeight: return -ascending(a.targetable->get_sortWeight(), b.targetable->get_sortWeight());
    case SortingStyle::LowestWeight: return ascending(a.targetable->get_sortWeight(), b.targetable->get_sortWeight());
    }
    // Reached only by a number outside the enum, such as 7, since each named style returns or
    // raises above.
    RaiseSystemException("ArgumentOutOfRangeException",
                         "Unknown sorting style " + std::to_string(static_cast<int32_t>(sortingStyle)) + ".");
}

}  // namespace Plugins

// These numbers repeat the enum in the header and must change with it.
ORVEX_REGISTER(Plugins::SortingStyle, Plugins::kPluginsImage, "", "SortingStyle") {
    c.constant("None", 0).constant("Nearest", 1).constant("Farthest", 2).constant("NearestToDestination", 3)
     .constant("FarthestFromDestination", 4).constant("HighestWeight", 5).constant("LowestWeight", 6);
}
ORVEX_REGISTER(Plugins::TargetComparer, Plugins::kPluginsImage, "", "TargetComparer") {
    c.implements<System::Collections::Generic::IComparer<Plugins::TargetKit::Target>>()
     .field(ORVEX_FIELD(Private, transform)).field(ORVEX_FIELD(Private, sortingStyle))
     .ctor(ORVEX_METHOD(Public, ctor), {"sortingStyle", "transform"}).method(ORVEX_METHOD(Public, Compare), {"a", "b"});
}
