/*
 * Builds one label per letter on a ring object and then keeps that ring swinging. Awake makes the
 * ring, so it has to run before Build, which places the letters, turns the ring to centre them and
 * starts the first swing. The end of a swing calls Reverse, which sets up the same tween for the
 * next one, so the motion goes on without a further call. Reverse needs the tween that Build
 * stores.
 */
#include "Managed/Game/UI_OrbitingText.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/LayerMask.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenRotation.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kLetterScale = 40.0f;
constexpr int32_t kLetterDepth = 5;
constexpr float kFirstSwingAngle = -30.0f;
// Whole seconds and degrees, the upper bounds excluded.
constexpr int32_t kFirstSwingMin = 6, kFirstSwingMax = 10;
constexpr int32_t kSwingMin = 12, kSwingMax = 19;
constexpr int32_t kSwingSpan = 30;
constexpr int32_t kSwingFromForward = -50, kSwingFromBack = 20;
constexpr auto kSwingEasing = UIToolkit::UITweener::Easing::EaseInOut;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

void UI_OrbitingText::ctor() {
    labels = New<Labels>();
    colorA = colorB = OrvexEngine::Color::get_white();
    // Degrees per letter for each unit of radius: at radius 200 neighbouring letters stand 200 *
    // 0.027 = 5.4 degrees apart.
    letterSpacing = 0.027f;
    // Stands for the first swing, toward kFirstSwingAngle; the first Reverse flips it to -1 and so
    // picks the positive range.
    direction = 1;
}

void UI_OrbitingText::Awake() {
    ring = New<OrvexEngine::GameObject>(ScriptRef<ScriptString>(Name<Names::kOrbitRingObject>()));
    ring->set_layer(OrvexEngine::LayerMask::NameToLayer(Name<Names::kInterfaceLayerName>()));
    ringTransform = ring->get_transform();
    ringTransform->set_parent(get_transform());
    // Position and scale are set after parenting, so they are relative to this object: the ring
    // shares its centre, and Build can place letters by radius alone.
    ringTransform->set_localPosition(Vector3(0, 0, 0));
    ringTransform->set_localScale(Vector3(1, 1, 1));
}

void UI_OrbitingText::Build(const ScriptRef<ScriptString>& text, const ScriptRef<UIToolkit::UIFont>& font, float radius) {
    // Build may be called again: the letters of the previous text are destroyed first, and the
    // list is emptied so that it keeps no dead labels.
    for (int32_t i = 0; i < labels->get_Count(); ++i)
        if (IsLive(labels->get_Item(i))) Destroy(labels->get_Item(i)->get_gameObject());
    labels->Clear();
    float angle = 0.0f;
    int32_t letters = 0;
    int32_t word = 0;
    for (char16_t unit : UnitsOf(System::String::ToUpper(text))) {
        // A space makes no label and takes up no angle; it only moves on to the next word's
        // colour. In "AB CD" the C follows B at the normal spacing, in colorB. Two spaces in a row
        // advance the count twice, so the colour stays the same.
        if (unit == u' ') {
            ++word;
            continue;
        }
        ScriptRef<UIToolkit::UILabel> letter = UIToolkit::UITools::AddWidget<UIToolkit::UILabel>(ring);
        ScriptRef<OrvexEngine::Transform> place = letter->get_transform();
        place->set_localScale(Vector3(kLetterScale, kLetterScale, kLetterScale));
        letter->set_depth(kLetterDepth);
        letter->set_font(font);
        letter->set_text(StringFromUnits(std::u16string_view(&unit, 1)));
        letter->set_color(word % 2 == 1 ? colorB : colorA);
        // With the pivot at the bottom, the foot of the letter rests on the circle and the letter
        // reaches outward.
        letter->set_pivot(UIToolkit::UIWidget::Pivot::Bottom);
        place->set_localPosition(Vector3(0, radius, 0));
        // Computed from the letter's number rather than added up, as each letter starts at the top
        // of the ring. Four letters at radius 200 get 0, -5.4, -10.8 and -16.2 degrees; the ring
        // is then turned by 8.1, which puts the middle of the text at the top. Without letters the
        // angle stays 0.
        angle = -(radius * letterSpacing * static_cast<float>(letters));
        place->RotateAround(ringTransform->get_position(), Vector3::get_forward(), angle);
        labels->Add(letter);
        ++letters;
    }
    // Half the last letter's angle back centres the text on the top.
    ringTransform->set_eulerAngles(Vector3(0, 0, -angle / 2.0f));
    const float seconds = static_cast<float>(OrvexEngine::Random::Range(kFirstSwingMin, kFirstSwingMax));
    spinTween = UIToolkit::TweenRotation::Begin(ring, seconds, Quaternion::Euler(0, 0, kFirstSwingAngle));
    spinTween->easing = kSwingEasing;
    spinTween->finishedCallback =
        BindDelegate<UIToolkit::UITweener::OnFinished>(this, "OnSpinFinished");
}

void UI_OrbitingText::OnSpinFinished(const ScriptRef<UIToolkit::UITweener>&) { Reverse(); }

void UI_OrbitingText::Reverse() {
    direction = -direction;
    // Starting from the angle the ring has now avoids a jump between swings.
    spinTween->from = ringTransform->get_eulerAngles();
    const int32_t low = direction == 1 ? kSwingFromForward : kSwingFromBack;
    // Direction 1 gives a whole angle from -50 to -21, direction -1 one from 20 to 49, so
    // successive targets lie on opposite sides of 0.
    spinTween->to = Vector3(0, 0, static_cast<float>(OrvexEngine::Random::Range(low, low + kSwingSpan)));
    spinTween->duration = static_cast<float>(OrvexEngine::Random::Range(kSwingMin, kSwingMax));
    // The new ends and duration are in place before the restart, so the whole swing runs with
    // them.
    spinTween->Reset();
    spinTween->Play(true);
    spinTween->easing = kSwingEasing;
    spinTween->set_enabled(true);
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_OrbitingText, Game::kGameImage, "", "UI_OrbitingText") {
    // The tween's callback is bound to OnSpinFinished by string, so that name must stay the same
    // here and in Build.
    c.field(ORVEX_FIELD(Public, labels)).field(ORVEX_FIELD(Public, ring)).field(ORVEX_FIELD(Public, ringTransform))
     .field(ORVEX_FIELD(Public, spinTween)).field(ORVEX_FIELD(Public, colorA)).field(ORVEX_FIELD(Public, colorB))
     .field(ORVEX_FIELD(Public, letterSpacing)).field(ORVEX_FIELD(Public, direction))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake))
     .method(ORVEX_METHOD(Public, Build), {"text", "font", "radius"}).method(ORVEX_METHOD(Public, Reverse))
     .method(ORVEX_METHOD(Private, OnSpinFinished), {"tween"});
}
