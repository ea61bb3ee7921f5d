/*
 * Drives a scripted tour of level loading, quitting and pausing, and logs each result under one
 * prefix. The engine's callbacks advance it: Update runs the numbered early steps and polls the
 * background load, OnLevelWasLoaded starts that load, and OnApplicationPause ends the tour. The
 * flags and the load operation live in the object's fields, so the object must survive every level
 * change. The quitting flag links the pause to LateUpdate, which cancels quits until it is set.
 */
#include "Managed/SampleScripts/SampleLevelTour.h"

#include <string>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/AsyncOperation.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Display.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/SampleScripts/SampleScripts.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Application;

constexpr int32_t kAdditiveLevel = 2;

void TourLog(const std::string& text) {
    OrvexEngine::Debug::Log(ScriptRef<ScriptObject>::FromObject(ScriptString::FromUtf8("SampleLevelTour: " + text).Object()));
}

std::string YesNo(bool value) { return value ? "yes" : "no"; }

// Rounds to the nearest whole percent: 0.896 becomes 89.6, then 90.1 with the half added, and is
// cut to "90%".
std::string Progress(float progress) { return std::to_string(int(progress * 100.0f + 0.5f)) + "%"; }

}}  // namespace ::ORVEX_FILE_ID

namespace SampleScripts {

using OrvexEngine::Application;
using OrvexEngine::Display;

void SampleLevelTour::Awake() {
    using ORVEX_FILE_ID::YesNo;
    // A plain level load destroys the objects of the old level; without this call the update count
    // and the load operation would be lost at the second update.
    Application::DontDestroyOnLoad(ScriptRef<OrvexEngine::Object>::FromObject(get_gameObject().Object()));
    const ScriptRef<Display> main = Display::GetMainDisplay();
    const bool sized = main->GetSystemWidth() > 0 && main->GetSystemHeight() > 0;
    const bool loadable = Application::CanStreamedLevelBeLoaded(ScriptString::FromUtf8("SAMPLELEVEL1"));
    ORVEX_FILE_ID::TourLog("Awake in level " + std::to_string(Application::get_loadedLevel()) + " of " +
                           std::to_string(Application::get_levelCount()) + ", main display on a screen: " +
                           YesNo(main->nativeDisplay != nullptr) + ", sized: " + YesNo(sized) +
                           ", SAMPLELEVEL1 can be loaded: " + YesNo(loadable));
}

void SampleLevelTour::Update() {
    ++updates;
    // Both flags are needed, since a resume before the quit was requested also sets resumed.
    // Clearing it keeps the line to one per resume.
    if (quitting && resumed) {
        ORVEX_FILE_ID::TourLog("update after the pause");
        resumed = false;
    }
    if (updates == 1) {
        const ScriptRef<OrvexEngine::AsyncOperation> unknown = Application::LoadLevelAsync(ScriptString::FromUtf8("NoSuchLevel"));
        ORVEX_FILE_ID::TourLog("an unknown level gives an operation: " + ORVEX_FILE_ID::YesNo(unknown != nullptr));
        // Both calls fall in the same update, so the cancellation arrives before the frame has
        // ended.
        Application::Quit();
        Application::CancelQuit();
        ORVEX_FILE_ID::TourLog("quit and cancelled in one frame");
    }
    if (updates == 2) {
        ORVEX_FILE_ID::TourLog("loading samplelevel2 by name");
        Application::LoadLevel(ScriptString::FromUtf8("samplelevel2"));
    }
    // Polls the operation that OnLevelWasLoaded stored. The return while it is still loading
    // leaves Update altogether, so a step placed after this block would wait for the load;
    // additiveDone keeps the result from being logged again.
    if (additiveLoad && !additiveDone) {
        if (!additiveLoad->get_isDone()) return;
        additiveDone = true;
        ORVEX_FILE_ID::TourLog("additive load done at " + ORVEX_FILE_ID::Progress(additiveLoad->get_progress()) + ", loaded level " +
            std::to_string(Application::get_loadedLevel()));
    }
}

void SampleLevelTour::LateUpdate() {
    // Runs after the frame's Update calls, so it also cancels a quit that another script requested
    // there.
    if (!quitting) Application::CancelQuit();
}

void SampleLevelTour::OnLevelWasLoaded(int32_t level) {
    ORVEX_FILE_ID::TourLog("level " + std::to_string(level) + " loaded, named " + ToUtf8(Application::get_loadedLevelName()));
    // The arrival of level 2 by name is only logged. The second test keeps a later return to level
    // 1 from starting another additive load and replacing the operation being polled.
    if (level != 1 || additiveLoad) return;
    additiveLoad = Application::LoadLevelAdditiveAsync(ORVEX_FILE_ID::kAdditiveLevel);
    ORVEX_FILE_ID::TourLog("additive load of level 2 started, done: " + ORVEX_FILE_ID::YesNo(additiveLoad->get_isDone()) + " at " +
        ORVEX_FILE_ID::Progress(additiveLoad->get_progress()));
}

void SampleLevelTour::OnApplicationPause(bool paused) {
    if (!paused) {
        ORVEX_FILE_ID::TourLog("resumed after " + std::to_string(updates) + " updates");
        resumed = true;
        return;
    }
    // A pause before the additive load has been seen to finish is ignored, so the tour cannot end
    // early.
    if (!additiveDone) return;
    ORVEX_FILE_ID::TourLog("quitting while paused after " + std::to_string(updates) + " updates");
    // Set before the quit is requested, because LateUpdate would otherwise cancel it in the next
    // frame that runs.
    quitting = true;
    Application::Quit();
}

// The count can be compared with the one logged at the pause: if that was 120 and one more update
// ran after the resume, this logs 121.
void SampleLevelTour::OnApplicationQuit() { ORVEX_FILE_ID::TourLog("quitting after " + std::to_string(updates) + " updates"); }

}  // namespace SampleScripts

ORVEX_REGISTER(SampleScripts::SampleLevelTour, SampleScripts::kSampleScriptsImage, "", "SampleLevelTour") {
    c.field(ORVEX_FIELD(Private, updates)).field(ORVEX_FIELD(Private, additiveDone)).field(ORVEX_FIELD(Private, quitting))
     .field(ORVEX_FIELD(Private, resumed)).field(ORVEX_FIELD(Private, additiveLoad))
     .method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Public, LateUpdate))
     .method(ORVEX_METHOD(Public, OnLevelWasLoaded), {"level"})
     .method(ORVEX_METHOD(Public, OnApplicationPause), {"paused"}).method(ORVEX_METHOD(Public, OnApplicationQuit));
}
