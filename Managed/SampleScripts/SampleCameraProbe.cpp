/*
 * Logs one line of camera state per frame, read from components on the probe's own game object.
 * Awake sets the frame rate and LateUpdate gathers and prints the values, with no state kept
 * between frames.
 */
#include "Managed/SampleScripts/SampleCameraProbe.h"

#include <cstdio>

#include "Managed/Game/DepthOcclusionEffect.h"
#include "Managed/Game/FilmGrainEffect.h"
#include "Managed/Game/TouchOrbitCamera.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/SampleScripts/SampleScripts.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Enabled, as 1 or 0; 0 for a behaviour that is not there.
template <class T> int Running(const ScriptRef<T>& behaviour) { return OrvexEngine::Object::op_Implicit(behaviour) && behaviour->get_enabled(); }

}}  // namespace ::ORVEX_FILE_ID

namespace SampleScripts {

void SampleCameraProbe::Awake() { OrvexEngine::Application::set_targetFrameRate(60); }

void SampleCameraProbe::LateUpdate() {
    using namespace ORVEX_FILE_ID;
    // The components are looked up anew each frame, so one added or removed during the run shows
    // in the next line. Without an orbit camera nothing is logged for that frame.
    ScriptRef<Game::TouchOrbitCamera> orbit = get_gameObject()->GetComponent<Game::TouchOrbitCamera>();
    if (!OrvexEngine::Object::op_Implicit(orbit)) return;
    const OrvexEngine::Vector3 pan = orbit->get_PanOffset();
    char line[256];
    // The output is cut at 255 characters plus the terminator, so a longer line loses its end but
    // does not overrun the buffer. Time has five decimals because a step at 60 frames a second is
    // about 0.01667, which three decimals would blur to 0.017.
    std::snprintf(line, sizeof(line),
                  "SampleCameraProbe: time %.5f pan %.5f yaw %.3f pitch %.3f distance %.3f offset %.3f %.3f %.3f fov %.3f "
                  "grain %d occlusion %d",
                  double(OrvexEngine::Time::get_time()), double(orbit->lastPanTime), double(orbit->get_IdealYaw()),
                  double(orbit->get_IdealPitch()), double(orbit->get_IdealDistance()), double(pan.x), double(pan.y), double(pan.z),
                  double(get_camera()->get_fieldOfView()), Running(get_gameObject()->GetComponent<Game::FilmGrainEffect>()),
                  Running(get_gameObject()->GetComponent<Game::DepthOcclusionEffect>()));
    print(ScriptString::FromUtf8(line));
}

}  // namespace SampleScripts

ORVEX_REGISTER(SampleScripts::SampleCameraProbe, SampleScripts::kSampleScriptsImage, "", "SampleCameraProbe") {
    c.method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, LateUpdate));
}
