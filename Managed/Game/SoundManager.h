// The sound manager in its least form: made once from its prefab and kept across scene loads; the
// play calls do nothing yet. The screens' issue gives it its sources and clips.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class SoundManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SoundManager);
public:
    static inline ScriptRef<SoundManager> instance;

    static bool Exists();
    // The live sound manager, else one made from the prefab (none, logged, when the prefab is
    // missing or carries no sound manager).
    static ScriptRef<SoundManager> CreateFromPrefab(const ScriptRef<OrvexEngine::GameObject>& prefab);
    static void PlaySound(int32_t kind, const ScriptRef<ScriptString>& key);
    static void PlayIndexedSound(int32_t kind, int32_t index, const ScriptRef<ScriptString>& key);
    static void StopLoop(const ScriptRef<ScriptString>& key);
};

}  // namespace Game
