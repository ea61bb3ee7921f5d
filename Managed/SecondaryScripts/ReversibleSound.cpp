/*
 * Keeps one progress value that both recordings share. sync reads it from the audio source, and
 * start turns it into a time within the chosen clip and flips the direction for the next toggle.
 * sync has to come first, because start replaces the clip and position it reads.
 */
#include "Managed/SecondaryScripts/ReversibleSound.h"

#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

using OrvexEngine::Mathf;

void ReversibleSound::Start() {
    if (!source) source = get_audio();
    // With the shorter length, a start time computed from progress cannot lie past the end of
    // either clip.
    if (length == 0) length = Mathf::Min(forwardClip->get_length(), backwardClip->get_length());
}

// A finished sound counts as fully played in its direction.
void ReversibleSound::sync() {
    ScriptRef<OrvexEngine::AudioClip> playing = source->get_clip();
    // Before the first play there may be no clip, and progress then keeps its present value.
    if (!playing) return;
    progress = 1;
    if (source->get_isPlaying()) progress = Mathf::Clamp01(source->get_time() / length);
    // Progress is stored along the forward recording: 0.5 s into a 2 s backward clip is 0.25 of
    // that clip, kept as 0.75.
    if (playing == backwardClip) progress = 1 - progress;
}

void ReversibleSound::start() {
    float at = 0;
    if (!backwards) {
        source->set_clip(forwardClip);
        at = progress * length;
    } else {
        source->set_clip(backwardClip);
        // The reverse of the conversion in sync: progress 0.75 with length 2 starts the backward
        // clip at 0.5 s.
        at = (1 - progress) * length;
    }
    source->set_time(at);
    source->Play();
    backwards = !backwards;
}

void ReversibleSound::toggle() {
    sync();
    start();
}

void ReversibleSound::playForward() {
    sync();
    backwards = false;
    start();
}

void ReversibleSound::playBackward() {
    sync();
    backwards = true;
    start();
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::ReversibleSound, SecondaryGame::kSecondaryScriptsImage, "", "ReversibleSound") {
    c.field(ORVEX_FIELD(Public, source)).field(ORVEX_FIELD(Public, forwardClip)).field(ORVEX_FIELD(Public, backwardClip))
     .field(ORVEX_FIELD(Public, length)).field(ORVEX_FIELD(Public, backwards)).field(ORVEX_FIELD(Public, progress))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, playBackward)).method(ORVEX_METHOD(Public, playForward))
     .method(ORVEX_METHOD(Public, toggle)).method(ORVEX_METHOD(Public, Start))
     .method(ORVEX_METHOD(Private, sync)).method(ORVEX_METHOD(Private, start));
}
