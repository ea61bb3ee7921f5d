// Tweens the volume of the audio source on its object or below it, unclamped; a source that
// falls silent is switched off.
#pragma once
#include "Managed/UIToolkit/UITweener.h"

namespace OrvexEngine { class AudioSource; }

namespace UIToolkit {

class TweenVolume final : public UITweener {
    ORVEX_SCRIPT_CLASS(TweenVolume);
public:
    float from;
    float to;

    void ctor();
    ScriptRef<OrvexEngine::AudioSource> get_audioSource();
    float get_volume();
    void set_volume(float value);
    void Apply(float value, bool isFinished) override;

    static ScriptRef<TweenVolume> Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, float targetVolume);

private:
    ScriptRef<OrvexEngine::AudioSource> mSource;
};

}  // namespace UIToolkit
