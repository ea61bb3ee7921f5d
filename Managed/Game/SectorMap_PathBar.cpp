/*
 * Fills one path bar and then tells listeners which planet it leads to. Fill either sets the
 * slider to full at once or starts FillOver, which moves the slider frame by frame through
 * SetProgress and ends by raising the static PlanetReached.
 */
#include "Managed/Game/SectorMap_PathBar.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/SectorMap_Planet.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string>

namespace Game {

void SectorMap_PathBar::Awake() {
    if (!IsLive(slider)) slider = GetComponent<UIToolkit::UISlider>();
}

// A bar disabled part way stays at its last progress, and the stopped coroutine raises no
// PlanetReached.
void SectorMap_PathBar::OnDisable() { StopAllCoroutines(); }

void SectorMap_PathBar::Fill(float seconds) {
    LogLine("Path bar: filling over " + std::to_string(seconds) + " s");
    if (seconds == 0.0f) {
        SetProgress(1.0f);
        return;
    }
    // The coroutine is started by name, so its float argument travels as a boxed object.
    StartCoroutine(Name<Names::kMapPathBarFillCoroutine>(), Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &seconds));
}

void SectorMap_PathBar::SetProgress(float value) {
    if (IsLive(slider)) slider->set_sliderValue(value);
}

Enumerator SectorMap_PathBar::FillOver(float seconds) {
    // Summed in double: float sums of the frame times fall short of the fill time by a frame.
    double elapsed = 0.0;
    // With 1 s to fill and frames of 0.4 s the sums run 0.4, 0.8 and 1.2: the third step ends the
    // loop, and the event follows once that frame is over.
    while (elapsed < seconds) {
        elapsed += OrvexEngine::Time::get_deltaTime();
        SetProgress(static_cast<float>(elapsed / seconds));
        auto frameEnd = New<OrvexEngine::WaitForEndOfFrame>();
        co_yield frameEnd;
    }
    if (IsLive(targetPlanet) && PlanetReached) RaiseEvent(PlanetReached, targetPlanet);
}

}  // namespace Game

ORVEX_REGISTER(Game::SectorMap_PathBar, Game::kGameImage, "", "SectorMap_PathBar") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, PlanetReached))
     .field(ORVEX_FIELD(Public, slider)).field(ORVEX_FIELD(Public, targetPlanet))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, Fill), {"seconds"}).method(ORVEX_METHOD(Public, SetProgress), {"value"})
     .method(ORVEX_METHOD(Public, FillOver), {"seconds"});
}
