#include "Managed/Game/UI_Gameplay_WaveProgressBar.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EventToggle.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/MajorWave_Lists.h"
#include "Managed/Game/MinorWaveList.h"
#include "Managed/Game/UI_AnimationToggle.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

using OrvexEngine::Vector3;

void UI_Gameplay_WaveProgressBar::ctor() { fillTime = 0.35f; }

void UI_Gameplay_WaveProgressBar::Awake() {
    if (!IsLive(slider)) slider = get_gameObject()->GetComponent<UIToolkit::UISlider>();
}

void UI_Gameplay_WaveProgressBar::OnEnable() {
    if (IsLive(slider)) slider->set_sliderValue(0.0f);
    Subscribe(true);
}

void UI_Gameplay_WaveProgressBar::OnDisable() {
    Subscribe(false);
    StopAllCoroutines();
}

void UI_Gameplay_WaveProgressBar::Subscribe(bool subscribe) {
    ScriptRef<UI_Gameplay_WaveProgressBar> self(this);
    Toggle(subscribe, &MajorWave_Lists::add_ListsAnnounced, &MajorWave_Lists::remove_ListsAnnounced,
           BindDelegate<System::Action<ScriptRef<Waves>>>(self, "OnWavesAnnounced"));
    Toggle(subscribe, &EnemyBehavior::add_EnemyRemoved, &EnemyBehavior::remove_EnemyRemoved,
           BindDelegate<EnemyBehavior::EnemyHandler>(self, "OnEnemyFinished"));
}

// Each of the level's waves of lists announces its own lists as it starts: the bar adds them up,
// as it shows the share of the level's enemies, not of the wave that started last. A wave ends at a
// missing list: the lists from there on never run.
void UI_Gameplay_WaveProgressBar::OnWavesAnnounced(const ScriptRef<Waves>& waves) {
    for (int32_t i = 0; i < waves->get_Count() && IsLive(waves->get_Item(i)); ++i) totalEnemies += waves->get_Item(i)->TotalEnemyCount();
    waveCount += waves->get_Count();
}

void UI_Gameplay_WaveProgressBar::OnEnemyFinished(const ScriptRef<EnemyBehavior>&) {
    ++finishedEnemies;
    // Before any wave was announced there is no share to show.
    if (totalEnemies == 0) return;
    const float fraction = static_cast<float>(finishedEnemies) / static_cast<float>(totalEnemies);
    if (fraction == shownFraction) return;
    targetFraction = fraction;
    StartCoroutine(Name<Names::kProgressFillCoroutine>(), Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &fillTime));
}

// Each step starts from the fraction shown, so the fill closes in faster than linearly; a fill
// started while another runs moves the same fraction toward the latest target. A duration not
// above 0 (or no number) reaches the target at the first step, as 0 does, rather than never.
Enumerator UI_Gameplay_WaveProgressBar::FillTo(float duration) {
    const float rate = duration > 0.0f ? 1.0f / duration : 0.0f;
    for (float t = 0.0f; t < 1.0f;) {
        t = rate > 0.0f ? t + rate * OrvexEngine::Time::get_deltaTime() : 1.0f;
        shownFraction = OrvexEngine::Mathf::Lerp(shownFraction, targetFraction, t);
        slider->set_sliderValue(shownFraction);
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    shownFraction = targetFraction;
    slider->set_sliderValue(shownFraction);
}

void UI_Gameplay_WaveProgressBar::BuildMarkers(int32_t total, int32_t count) {
    totalEnemies = total;
    waveCount = count;
    const ScriptRef<OrvexEngine::Transform> bar = get_transform();
    const float width = slider->get_fullSize().x;
    for (int32_t i = 0; i <= count; ++i) {
        ScriptRef<OrvexEngine::GameObject> marker = script_cast<OrvexEngine::GameObject>(
            Instantiate(markerPrefab->get_gameObject(), Vector3::get_zero(), OrvexEngine::Quaternion::get_identity()));
        ScriptRef<OrvexEngine::Transform> place = marker->get_transform();
        place->set_parent(bar);
        marker->set_layer(get_gameObject()->get_layer());
        place->set_localScale(markerPrefab->get_transform()->get_localScale());
        place->set_localPosition(Vector3(count > 0 ? width * static_cast<float>(i) / static_cast<float>(count) : 0.0f, 0.0f, 0.0f));
        ScriptRef<UI_AnimationToggle> toggle = marker->GetComponent<UI_AnimationToggle>();
        if (toggle) toggle->PlayFirst();
    }
}

// The bar's demonstration, which nothing starts in play: after 1 s four markers for ten enemies
// in three waves, after 2 s more one enemy leaves play each second until the bar is full.
Enumerator UI_Gameplay_WaveProgressBar::DemoSequence() {
    auto first = New<OrvexEngine::WaitForSeconds>(1.0f);
    co_yield first;
    BuildMarkers(10, 3);
    auto settle = New<OrvexEngine::WaitForSeconds>(2.0f);
    co_yield settle;
    for (int32_t step = 0; step < 10; ++step) {
        OnEnemyFinished(nullptr);
        auto wait = New<OrvexEngine::WaitForSeconds>(1.0f);
        co_yield wait;
    }
    ScriptRef<ScriptObject> nextFrame;
    co_yield nextFrame;
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_WaveProgressBar, Game::kGameImage, "", "UI_Gameplay_WaveProgressBar") {
    c.field(ORVEX_FIELD(Public, markerPrefab)).field(ORVEX_FIELD(Public, slider)).field(ORVEX_FIELD(Public, finishedEnemies))
     .field(ORVEX_FIELD(Public, totalEnemies)).field(ORVEX_FIELD(Public, waveCount)).field(ORVEX_FIELD(Public, shownFraction))
     .field(ORVEX_FIELD(Public, targetFraction)).field(ORVEX_FIELD(Public, fillTime))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Public, OnWavesAnnounced), {"waves"})
     .method(ORVEX_METHOD(Public, OnEnemyFinished), {"enemy"}).method(ORVEX_METHOD(Public, BuildMarkers), {"total", "count"})
     .method(ORVEX_METHOD(Public, DemoSequence))
     .method(ORVEX_METHOD(Private, FillTo), {"duration"});
}
