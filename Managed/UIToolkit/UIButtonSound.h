// Plays a sound on one chosen event of the pointer: a click, entering or leaving, a press or a
// release.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class AudioClip; }

namespace UIToolkit {

class UIButtonSound final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIButtonSound);
public:
    enum class Trigger : int32_t { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4 };

    ScriptRef<OrvexEngine::AudioClip> audioClip;
    Trigger trigger;
    float volume;
    float pitch;

    void ctor();
    void OnHover(bool isOver);
    void OnPress(bool isPressed);
    void OnClick();

private:
    void PlayOn(bool matches);
};

}  // namespace UIToolkit
