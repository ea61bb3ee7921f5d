// One rating star of the level tally: a clip that plays when the star is earned, and an optional
// number.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

#include <cstdint>

namespace OrvexEngine { class AnimationClip; }
namespace UIToolkit { class UILabel; }

namespace Game {

class UI_Gameplay_RatingStar final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_RatingStar);
public:
    ScriptRef<UIToolkit::UILabel> valueLabel;
    ScriptRef<OrvexEngine::AnimationClip> starClip;

    void SetValue(int32_t n);
    void Play();
};

}  // namespace Game
