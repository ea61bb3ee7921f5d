// A forward and a backward recording of one movement, of equal length: reversing starts the other
// recording at the point that matches how far the first has come.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class AudioClip; class AudioSource; }

namespace SecondaryGame {

class ReversibleSound final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ReversibleSound);
public:
    ScriptRef<OrvexEngine::AudioSource> source;
    ScriptRef<OrvexEngine::AudioClip> forwardClip;
    ScriptRef<OrvexEngine::AudioClip> backwardClip;
    float length;     // seconds; 0 takes the shorter clip's at start-up
    bool backwards;   // the direction of the next play
    float progress;   // 0..1 along the forward recording

    virtual void Main() {}
    virtual void playBackward();
    virtual void playForward();
    virtual void toggle();
    virtual void Start();

private:
    void sync();
    void start();
};

}  // namespace SecondaryGame
