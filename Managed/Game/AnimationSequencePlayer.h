// Plays the clips of its animation one after another on real time, for screens shown while the
// game is paused; a looping clip holds the sequence on itself.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine { class Animation; class AnimationState; }
namespace UIToolkit { class ActiveAnimation; }

namespace Game {

class AnimationSequencePlayer final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AnimationSequencePlayer);
public:
    using States = System::List<ScriptRef<OrvexEngine::AnimationState>>;
    ScriptRef<OrvexEngine::Animation> animation;
    ScriptRef<States> clips;
    ScriptRef<UIToolkit::ActiveAnimation> driver;
    int32_t nextClip;

    void OnClipFinished(const ScriptRef<UIToolkit::ActiveAnimation>& finished);

private:
    void Start();
    void OnDisable();
    void PlayClip(int32_t index);
    void Listen(bool listen);
};

}  // namespace Game
