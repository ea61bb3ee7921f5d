/*
 * Copies the enabled flag, weight and time of an Animation component's states to and from flat
 * network records, and registers the object that does so. Records are matched to states by index
 * alone, so both peers need the same states in the same order. The provider is owned here, while
 * the settings slot is given only a raw pointer to it.
 */
#include "Runtime/Animation/AnimationStateNetworkProvider.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"

namespace { namespace ORVEX_FILE_ID {

std::unique_ptr<AnimationStateNetworkProvider> s_Provider;

}}  // namespace ::ORVEX_FILE_ID

int AnimationStateNetworkProvider::GetStateCount(Component& animation) { return static_cast<Animation&>(animation).GetStateCount(); }

void AnimationStateNetworkProvider::WriteStates(Component& animation, AnimationStateNetworkRecord* records, int count) {
    auto& component = static_cast<Animation&>(animation);
    for (int i = 0; i < count; ++i) {
        const AnimationState* state = component.GetStateAtIndex(i);
        // With fewer states than `count`, the remaining records keep whatever the caller had in
        // them.
        if (state == nullptr) return;
        records[i].enabled = state->GetEnabled() ? 1 : 0;
        records[i].weight = state->GetWeight();
        records[i].time = state->GetTime();
    }
}

void AnimationStateNetworkProvider::ReadStates(Component& animation, const AnimationStateNetworkRecord* records, int count) {
    auto& component = static_cast<Animation&>(animation);
    // A peer's weight or time that is no number would reach every value the states animate.
    if (!std::all_of(records, records + std::max(count, 0), [](const AnimationStateNetworkRecord& record) {
            return std::isfinite(record.weight) && std::isfinite(record.time);
        })) {
        // The check covers the whole batch before the first state is touched, so one bad record
        // leaves all states unchanged.
        ErrorStringObject("Animation state sync refused: a weight or time received is not a finite number.", component.GetInstanceID());
        return;
    }
    for (int i = 0; i < count; ++i) {
        AnimationState* state = component.GetStateAtIndex(i);
        // Records beyond the last state are ignored.
        if (state == nullptr) return;
        state->SetEnabled(records[i].enabled != 0);
        state->SetWeight(records[i].weight);
        state->SetTime(records[i].time);
    }
}

void InstallAnimationStateNetworkProvider() {
    ORVEX_FILE_ID::s_Provider = std::make_unique<AnimationStateNetworkProvider>();
    SetAnimationStateNetworkProvider(ORVEX_FILE_ID::s_Provider.get());
}

void RemoveAnimationStateNetworkProvider() {
    // The slot is emptied before the provider is freed, so it never holds a dangling pointer.
    SetAnimationStateNetworkProvider(nullptr);
    ORVEX_FILE_ID::s_Provider.reset();
}
