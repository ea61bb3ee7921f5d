// Which screen layout the device gets: a resource folder suffix from the device generation, or
// from the screen's aspect ratio for devices the table does not know. Placed in a scene, it loads
// and instantiates its layout prefab from that folder. Also plays a named clip forwards or back.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Animation; }

namespace Game {

class DeviceProfile final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DeviceProfile);
public:
    using Str = ScriptRef<ScriptString>;

    Str prefabName;

    // Largest first.
    static inline ScriptRef<System::List<float>> knownRatios;
    static inline ScriptRef<DeviceProfile> Current;

    static Str ResourceSuffix();
    static Str SuffixForDevice();
    static Str SuffixForAspect();
    static void InitRatios();
    static void PlayClipForward(const ScriptRef<OrvexEngine::Animation>& animation, const Str& clipName);
    static void PlayClipBackward(const ScriptRef<OrvexEngine::Animation>& animation, const Str& clipName);

private:
    void Start();
};

}  // namespace Game
