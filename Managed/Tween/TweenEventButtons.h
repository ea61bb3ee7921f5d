// Four buttons that play and stop two named tween events of a target object.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class GameObject; }

namespace Tween {

class TweenEventButtons final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TweenEventButtons);
public:
    ScriptRef<OrvexEngine::GameObject> target;

    void OnGUI();
};

}  // namespace Tween
