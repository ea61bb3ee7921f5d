// A receiver of tween callbacks for trying tweens out: one plays the object's sound at the volume
// it is sent, the other turns the object's material yellow.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Tween {

class TweenCallbackReceiver final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TweenCallbackReceiver);
public:
    void PlaySoundAtVolume(const ScriptRef<ScriptObject>& volume);
    void TurnYellow();
};

}  // namespace Tween
