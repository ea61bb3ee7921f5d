/*
 * Counts frames and, once an interval has passed, writes their average time and rate to a text
 * label. Start opens the first interval, and Update closes each one and opens the next. The label
 * is created when first needed and destroyed on disable.
 */
#include "Managed/SecondaryScripts/FrameRateDisplay.h"

#include "Managed/OrvexEngine/GUIText.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace SecondaryGame {

void FrameRateDisplay::Start() {
    // The real-time clock keeps the measurement independent of any scaling of game time.
    lastTime = OrvexEngine::Time::get_realtimeSinceStartup();
    frames = 0;
}

void FrameRateDisplay::OnDisable() {
    // Removes the whole holder object, not just its text component, since makeLabel created the
    // object for this label alone.
    if (OrvexEngine::Object::op_Implicit(label)) OrvexEngine::Object::DestroyImmediate(label->get_gameObject());
}

void FrameRateDisplay::makeLabel() {
    ScriptRef<OrvexEngine::GameObject> holder = New<OrvexEngine::GameObject>("FrameRate"_s);
    // The holder is hidden and left out of saved scenes, so this class has to destroy it itself,
    // which OnDisable does.
    holder->set_hideFlags(OrvexEngine::HideFlags::HideAndDontSave);
    holder->get_transform()->set_position(OrvexEngine::Vector3{0, 0, 0});
    label = holder->AddComponent<OrvexEngine::GUIText>();
    label->set_pixelOffset(OrvexEngine::Vector2(5, 55));
}

void FrameRateDisplay::Update() {
    // Counting comes before the early return, so frames that do not refresh the text are included
    // in the average.
    ++frames;
    const double now = OrvexEngine::Time::get_realtimeSinceStartup();
    // Strictly later than the interval's end, so it updates a little more than once per interval.
    if (!(now > lastTime + interval)) return;
    // A label destroyed with its behaviour's disable is made again.
    if (!OrvexEngine::Object::op_Implicit(label)) makeLabel();
    // An average over the interval, not the speed of the last frame: 61 frames in 1.016 seconds
    // give about 60.04, shown as "16.7 ms (60.0 fps)".
    const float fps = float(frames / (now - lastTime));
    // The lower bound keeps the divisor above zero.
    const float ms = 1000 / OrvexEngine::Mathf::Max(fps, 0.00001f);
    label->set_text(System::String::Concat(System::Single::ToString(ms, "F1"_s), " ms ("_s, System::Single::ToString(fps, "F1"_s),
                                           " fps)"_s));
    // The next interval starts from the present moment, so the small overrun is not carried into
    // it.
    frames = 0;
    lastTime = now;
}

}  // namespace SecondaryGame

ORVEX_REGISTER(SecondaryGame::FrameRateDisplay, SecondaryGame::kSecondaryScriptsImage, "", "FrameRateDisplay") {
    c.field(ORVEX_FIELD(Public, label)).field(ORVEX_FIELD(Public, interval)).field(ORVEX_FIELD(Public, lastTime))
     .field(ORVEX_FIELD(Public, frames))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Main)).method(ORVEX_METHOD(Public, Start))
     .method(ORVEX_METHOD(Public, OnDisable)).method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Private, makeLabel));
}
