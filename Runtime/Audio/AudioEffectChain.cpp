/*
 * Gathers a game object's filter effects in component order, then hangs them on a bus or takes
 * them off. The list borrows its pointers, so it must not be kept past an effect's release. Kit
 * errors are logged without ending the loops, so one failing effect does not hold back the others.
 */
#include "Runtime/Audio/AudioEffectChain.h"

#include <string>

#include "Platform/AudioKit/Bus.h"
#include "Platform/AudioKit/Effect.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/MonoBehaviour.h"

std::vector<AudioKit::Effect*> CollectFilterEffects(GameObject& gameObject, bool create) {
    std::vector<AudioKit::Effect*> effects;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i) {
        Component* component = gameObject.GetComponentPtrAtIndex(i);
        if (component == nullptr) continue;
        AudioKit::Effect* effect = nullptr;
        // Built-in filters match by base class, scripts by exact class ID. Without `create`, a
        // script that has no effect yet adds none.
        if (Object::IsDerivedFromClassID(component->GetClassID(), kClassAudioFilter))
            effect = static_cast<AudioFilter*>(component)->GetEffect();
        else if (component->GetClassID() == kClassMonoBehaviour)
            effect = create ? static_cast<MonoBehaviour*>(component)->GetOrCreateAudioFilter()
                            : static_cast<MonoBehaviour*>(component)->GetAudioFilterDSP();
        if (effect != nullptr) effects.push_back(effect);
    }
    return effects;
}

void ChainFilterEffects(const std::vector<AudioKit::Effect*>& effects, AudioKit::Bus& group, const AudioKit::Effect* skip) {
    for (AudioKit::Effect* effect : effects) {
        if (effect == skip) continue;
        // Removing first lets an already chained effect be added again without appearing twice.
        LogKitError(effect->Remove());
        LogKitError(group.AddEffect(effect));
    }
}

void DetachFilterEffects(const std::vector<AudioKit::Effect*>& effects) {
    for (AudioKit::Effect* effect : effects) LogKitError(effect->Remove());
}

bool LogKitError(int result, const char* context) {
    if (result == AudioKit::kOk) return true;
    // `context` must not be null and brings its own separator.
    ErrorString(std::string(context) + AudioKit::ResultText(result));
    return false;
}
