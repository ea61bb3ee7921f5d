/*
 * Start lets only the first instance through, using a flag shared by the whole class, and that
 * instance runs Fade, which tints the renderer's material frame by frame from the start time and
 * then destroys the object.
 */
#include "Managed/Game/FadeFlash.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

using OrvexEngine::Color;
using OrvexEngine::Time;

void FadeFlash::ctor() {
    fromColour = Color::get_black();
    toColour = Color::get_clear();
    lifetime = 5.0f;
    holdTime = 1.0f;
    fadeTime = 1.0f;
}

void FadeFlash::Start() {
    if (!firstTime) {
        ScriptRef<OrvexEngine::Renderer> renderer = get_renderer();
        // Hidden first, so it does not show in the time until the destruction takes effect.
        if (IsLive(renderer)) renderer->set_enabled(false);
        OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>::FromObject(get_gameObject().Object()));
        return;
    }
    firstTime = false;
    // Set before the coroutine starts, since Fade measures its time from here.
    startTime = Time::get_time();
    StartCoroutine(Name<Names::kFadeCoroutineName>());
}

// Holds the first colour, fades to the second, and goes once its lifetime is over.
Enumerator FadeFlash::Fade() {
    Tint(fromColour);
    while (Time::get_time() - startTime < lifetime) {
        // Negative while the first colour is held. With the default hold and fade of 1 second
        // each, 1.5 seconds after the start gives 0.5, halfway between the colours.
        const float fading = Time::get_time() - startTime - holdTime;
        // A fade time of 0 or less jumps straight to the second colour instead of dividing by it.
        if (fading >= 0.0f) Tint(Color::Lerp(fromColour, toColour, fadeTime > 0.0f ? fading / fadeTime : 1.0f));
        co_yield nullptr;
    }
    // A lifetime shorter than hold and fade together ends the loop mid-fade, so the last colour is
    // set here.
    Tint(toColour);
    OrvexEngine::Object::Destroy(ScriptRef<OrvexEngine::Object>::FromObject(get_gameObject().Object()));
}

void FadeFlash::Tint(Color colour) {
    ScriptRef<OrvexEngine::Renderer> renderer = get_renderer();
    if (IsLive(renderer)) renderer->get_material()->set_color(colour);
}

}  // namespace Game

ORVEX_REGISTER(Game::FadeFlash, Game::kGameImage, "", "FadeFlash") {
    c.field(ORVEX_FIELD(Public, fromColour)).field(ORVEX_FIELD(Public, toColour)).field(ORVEX_FIELD(Public, lifetime))
     .field(ORVEX_FIELD(Public, holdTime)).field(ORVEX_FIELD(Public, fadeTime)).field(ORVEX_FIELD(Public, startTime))
     .field(ORVEX_FIELD(Public, firstTime))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Fade));
}
