// The effects that the components of a game object give, in component order: each built-in
// filter component its kit effect, each script behaviour with "OnAudioFilterRead" its script
// filter's effect. Sources chain them into their wet group, the listener into the listener
// effect group.
#pragma once
#include <vector>

namespace AudioKit {
class Bus;
class Effect;
}
class GameObject;

// With `create` false only effects that already exist count.
std::vector<AudioKit::Effect*> CollectFilterEffects(GameObject& gameObject, bool create);
// Detaches each effect other than `skip` from wherever the kit has it and puts it at the head of
// the group's chain; kit errors are logged.
void ChainFilterEffects(const std::vector<AudioKit::Effect*>& effects, AudioKit::Bus& group,
                        const AudioKit::Effect* skip = nullptr);
// Takes each effect out of the kit's graph; kit errors are logged.
void DetachFilterEffects(const std::vector<AudioKit::Effect*>& effects);
// Logs a failed kit call as an error with the kit's text; false on failure.
bool LogKitError(int result, const char* context = "");
