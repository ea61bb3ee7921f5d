/*
 * Start keeps a copy of the beam's colour; each OnGUI call then reads the current colour, runs it
 * through the controls and writes the result back. Nothing but savedColor is held between calls,
 * so a colour set on the beam elsewhere shows up in the sliders.
 */
#include "Managed/SecondaryScripts/BeamColorTuner.h"

#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/SecondaryScripts/LightningBeam.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace SecondaryGame {

void BeamColorTuner::remember() { savedColor = beam->beamColor; }

void BeamColorTuner::drawControls() {
    const int32_t centre = OrvexEngine::Screen::get_width() / 2;
    // Centres the 200 wide sliders: on a screen 800 wide they run from 300 to 500.
    const float left = static_cast<float>(centre - 100);
    OrvexEngine::Color c = beam->beamColor;
    c.r = OrvexEngine::GUI::HorizontalSlider(OrvexEngine::Rect(left, 30, 200, 10), c.r, 0, 1);
    c.g = OrvexEngine::GUI::HorizontalSlider(OrvexEngine::Rect(left, 50, 200, 10), c.g, 0, 1);
    c.b = OrvexEngine::GUI::HorizontalSlider(OrvexEngine::Rect(left, 70, 200, 10), c.b, 0, 1);
    const bool reset = OrvexEngine::GUI::Button(OrvexEngine::Rect(static_cast<float>(centre - 50), 90, 100, 20), "Reset"_s);
    // A press drops this call's slider values. Alpha has no slider and passes through unchanged
    // unless the reset restores the saved one.
    beam->beamColor = reset ? savedColor : c;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::BeamColorTuner, SecondaryGame::kSecondaryScriptsImage, "", "BeamColorTuner") {
    c.field(ORVEX_FIELD(Public, beam)).field(ORVEX_FIELD(Public, savedColor))
     .method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, remember))
     .method(ORVEX_METHOD(Public, drawControls)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, OnGUI));
}
