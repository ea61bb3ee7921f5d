/*
 * Lets the user step through a list of effects and spawn the selected one by clicking the ground,
 * or repeatedly from a coroutine. Keys and panel buttons both move index through Previous and
 * Next, which also update the backdrop. Clicks and the coroutine both use Spawn, which places the
 * copy at x and z 0 with a height chosen by the derived class, and then shift it into place. The
 * panel edits the fields that the coroutine reads, so changes reach it on its next round.
 */
#include "Managed/Plugins/EffectShowcaseBase.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GUIAutoLayout.h"
#include "Managed/OrvexEngine/GUILayoutParam.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/OrbitSpin.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberParse.h"
#include "Platform/ScriptRuntime/ClassLibrary/Regex.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GUIAutoLayout;

constexpr float kSlowTimeScale = 0.33f;
constexpr float kRayLength = 9999.0f;

GUIAutoLayout::Params Width(float width) {
    // The layout calls take an array of options, so even a single width is wrapped in one.
    auto params = ScriptArrayOf<GUIAutoLayout::ParamRef>::Create(1);
    params->Set(0, GUIAutoLayout::FixedWidth(width));
    return params;
}

ScriptRef<ScriptString> OnOff(const char* caption, bool on) { return ScriptString::FromUtf8(std::string(caption) + (on ? ": on" : ": off")); }

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::GUIAutoLayout;
using OrvexEngine::GameObject;
using OrvexEngine::Vector3;

void EffectShowcaseBase::ctor() {
    // Kept as text because the panel edits it in a text field; AutoSpawn turns it into a number.
    interval = "0.3"_s;
    sweep = true;
    sweepStep = 1.0f;
    sweepRange = 5.0f;
    sweepOffset = -5.0f;
}

void EffectShowcaseBase::Update() {
    // If both keys go down in the same frame, only the left one counts.
    if (OrvexEngine::Input::GetKeyDown(OrvexEngine::KeyCode::LeftArrow)) Previous();
    else if (OrvexEngine::Input::GetKeyDown(OrvexEngine::KeyCode::RightArrow)) Next();
}

void EffectShowcaseBase::Previous() {
    // Wraps to the last entry: with 4 effects, 0 becomes -1 and then 3. The list needs at least
    // one entry, because ShowSelected reads it at index.
    if (--index < 0) index = effects->GetLength() - 1;
    ShowSelected();
}

void EffectShowcaseBase::Next() {
    if (++index >= effects->GetLength()) index = 0;
    ShowSelected();
}

void EffectShowcaseBase::ShowSelected() {
    // This runs only on a step, so until the first one the renderer keeps the material it already
    // had.
    const bool dark = TakesDarkBackdrop(effects->Get(index)->get_name());
    get_renderer()->set_material(dark ? backdropB : backdropA);
}

ScriptRef<GameObject> EffectShowcaseBase::Spawn() {
    auto spawned = as_cast<GameObject>(Instantiate(effects->Get(index)));
    ScriptRef<OrvexEngine::Transform> placed = spawned->get_transform();
    // Only the height matters to the callers; x and z are zero so that they can add their own
    // position to it.
    placed->set_position(Vector3(0.0f, SpawnHeight(spawned), 0.0f));
    // A copy of an inactive original starts inactive, so it is switched on here. The loop reaches
    // direct children only; deeper objects keep their own state.
    spawned->SetActive(true);
    for (int32_t i = 0; i < placed->get_childCount(); ++i) placed->GetChild(i)->get_gameObject()->SetActive(true);
    return spawned;
}

void EffectShowcaseBase::OnMouseDown() {
    OrvexEngine::Ray ray = OrvexEngine::Camera::get_main()->ScreenPointToRay(OrvexEngine::Input::get_mousePosition());
    OrvexEngine::RaycastHit hit{};
    // The ray is tested against this object's collider alone, so other objects in between do not
    // block it. A miss spawns nothing.
    if (!get_collider()->Raycast(ray, hit, ORVEX_FILE_ID::kRayLength)) return;
    ScriptRef<OrvexEngine::Transform> placed = Spawn()->get_transform();
    // A hit at (2, 0, 3) and a copy at height 1.5 give (2, 1.5, 3).
    placed->set_position(hit.get_point() + placed->get_position());
}

Enumerator EffectShowcaseBase::AutoSpawn() {
    for (;;) {
        ScriptRef<OrvexEngine::Transform> placed = Spawn()->get_transform();
        const Vector3 origin = get_transform()->get_position();
        const float height = placed->get_position().y;
        if (sweep) {
            placed->set_position(origin + Vector3(sweepOffset, height, 0.0f));
            // With the defaults the first copy lands at -5, the offset becomes -6 and wraps to 5,
            // and the next copies run 5, 4 and so on down to -5 before wrapping again.
            sweepOffset -= sweepStep;
            if (sweepOffset < -sweepRange) sweepOffset = sweepRange;
        } else {
            // Without the sweep, copies scatter over a square around the origin, from -5 to 5 on
            // both axes by default.
            const float x = OrvexEngine::Random::Range(-sweepRange, sweepRange);
            const float z = OrvexEngine::Random::Range(-sweepRange, sweepRange);
            placed->set_position(origin + Vector3(x, height, z));
        }
        // Parsed anew on each round, so an edited interval applies from the next wait on.
        auto wait = New<OrvexEngine::WaitForSeconds>(System::Single::Parse(interval));
        co_yield wait;
    }
}

void EffectShowcaseBase::OnGUI() {
    const PanelWidths widths = Widths();
    GUIAutoLayout::BeginArea(OrvexEngine::Rect(5, 20, float(OrvexEngine::Screen::get_width() - 10), 60));
    GUIAutoLayout::BeginHorizontal(nullptr);
    GUIAutoLayout::Label("Effect:"_s, ORVEX_FILE_ID::Width(widths.title));
    if (GUIAutoLayout::Button("<"_s, ORVEX_FILE_ID::Width(widths.step))) Previous();
    GUIAutoLayout::Label(effects->Get(index)->get_name(), ORVEX_FILE_ID::Width(widths.name));
    if (GUIAutoLayout::Button(">"_s, ORVEX_FILE_ID::Width(widths.step))) Next();
    GUIAutoLayout::Label("Click the ground to spawn"_s, ORVEX_FILE_ID::Width(150));
    // The flag is static, so the button needs no OrbitSpin object to work on.
    if (GUIAutoLayout::Button(ORVEX_FILE_ID::OnOff("Orbit", OrbitSpin::s_Spinning), nullptr)) OrbitSpin::s_Spinning = !OrbitSpin::s_Spinning;
    if (GUIAutoLayout::Button(ORVEX_FILE_ID::OnOff("Auto spawn", autoSpawn), ORVEX_FILE_ID::Width(140))) {
        // Flipped before the choice, so the new state decides: on starts the loop, off stops it by
        // the same name, and at most one is started per switch.
        autoSpawn = !autoSpawn;
        if (autoSpawn) StartCoroutine("AutoSpawn"_s);
        else StopCoroutine("AutoSpawn"_s);
    }
    interval = GUIAutoLayout::TextField(interval, 10, ORVEX_FILE_ID::Width(42));
    // Strips whatever is not a digit or a point in the same pass as the typing: "0.5s" becomes
    // "0.5".
    interval = System::Text::RegularExpressions::Regex::Replace(interval, "[^0-9.]"_s, ""_s);
    ScriptRef<OrvexEngine::Renderer> backdrop = get_renderer();
    // Only the drawing is switched off; the collider is not touched, so clicks on the hidden
    // ground still spawn.
    if (GUIAutoLayout::Button(ORVEX_FILE_ID::OnOff("Ground", backdrop->get_enabled()), ORVEX_FILE_ID::Width(90))) backdrop->set_enabled(!backdrop->get_enabled());
    if (GUIAutoLayout::Button(ORVEX_FILE_ID::OnOff("Slow", slowMotion), ORVEX_FILE_ID::Width(100))) {
        slowMotion = !slowMotion;
        // The time scale is global and WaitForSeconds follows it, so in slow motion an interval of
        // 0.3 lasts about 0.9 s of real time.
        OrvexEngine::Time::set_timeScale(slowMotion ? ORVEX_FILE_ID::kSlowTimeScale : 1.0f);
    }
    GUIAutoLayout::EndHorizontal();
    GUIAutoLayout::EndArea();
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::EffectShowcaseBase, Plugins::kPluginsImage, "", "EffectShowcaseBase") {
    c.field(ORVEX_FIELD(Public, backdropA)).field(ORVEX_FIELD(Public, backdropB)).field(ORVEX_FIELD(Public, effects))
     .field(ORVEX_FIELD(Public, interval)).field(ORVEX_FIELD(Public, sweep)).field(ORVEX_FIELD(Public, sweepStep))
     .field(ORVEX_FIELD(Public, sweepRange)).field(ORVEX_FIELD(Public, sweepOffset)).field(ORVEX_FIELD(Public, index))
     .field(ORVEX_FIELD(Public, autoSpawn)).field(ORVEX_FIELD(Public, slowMotion))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, OnMouseDown)).method(ORVEX_METHOD(Private, OnGUI))
     .method(ORVEX_METHOD(Public, Previous)).method(ORVEX_METHOD(Public, Next)).method(ORVEX_METHOD(Public, Spawn))
     .method(ORVEX_METHOD(Public, AutoSpawn));
}
