/*
 * Start calls Begin, which starts the loading coroutine by name. The coroutine polls the
 * asynchronous load and copies its progress into a field, and OnGUI draws that field on each of
 * its calls. When the load is done, the loader destroys its own game object.
 */
#include "Managed/Game/AdditiveLevelLoader.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/AsyncOperation.h"
#include "Managed/OrvexEngine/GUI.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <string>

namespace { namespace ORVEX_FILE_ID {

// Seconds between two progress samples, so the label changes at most about five times a second.
constexpr float kProgressPause = 0.2f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void AdditiveLevelLoader::ctor() {
    width = 200.0f;
    height = 100.0f;
}

void AdditiveLevelLoader::Start() { Begin(); }

void AdditiveLevelLoader::Begin() {
    LogLine("AdditiveLevelLoader: begin");
    StartCoroutine(Name<Names::kAdditiveLoadRoutine>());
}

void AdditiveLevelLoader::Idle() {}

void AdditiveLevelLoader::OnGUI() {
    // Centres the box on the screen: 200 x 100 on a 1280 x 720 screen starts at 540, 310.
    const OrvexEngine::Rect centred((OrvexEngine::Screen::get_width() - width) / 2.0f,
                                    (OrvexEngine::Screen::get_height() - height) / 2.0f, width, height);
    // The flag is tested first, so the button is drawn only while it is set. A click clears the
    // flag and skips the label for this one call.
    if (showButton && OrvexEngine::GUI::Button(centred, ScriptRef<ScriptString>("Continue"_s))) {
        showButton = false;
        return;
    }
    // Progress is printed as a fraction with six decimals, so half way reads 0.500000.
    OrvexEngine::GUI::Label(centred, ScriptString::FromUtf8("Loading " + std::to_string(progress)));
}

// A finished load need not report a progress of exactly 1: the wait is on the operation being done.
Enumerator AdditiveLevelLoader::LoadAdditive() {
    LogLine("AdditiveLevelLoader: loading " + std::string(Names::kAdditiveLevelScene));
    ScriptRef<OrvexEngine::AsyncOperation> load =
        OrvexEngine::Application::LoadLevelAdditiveAsync(ScriptRef<ScriptString>(Name<Names::kAdditiveLevelScene>()));
    // Without an operation there is nothing to poll, and the loop below would use a null
    // reference. The loader object stays in the scene in this case.
    if (!load) {
        LogErrorLine("AdditiveLevelLoader: the scene " + std::string(Names::kAdditiveLevelScene) + " could not be loaded");
        co_return;
    }
    while (!load->get_isDone()) {
        progress = load->get_progress();
        auto pause = New<OrvexEngine::WaitForSeconds>(ORVEX_FILE_ID::kProgressPause);
        co_yield pause;
    }
    // The operation is already done here; this yield gives control back to the engine once more
    // before the teardown.
    co_yield load;
    LogLine("AdditiveLevelLoader: loaded");
    CancelInvoke();
    // Comes last because destroying the game object takes this component, and the coroutine
    // running on it, along.
    DestroyImmediate(get_gameObject());
}

}  // namespace Game

ORVEX_REGISTER(Game::AdditiveLevelLoader, Game::kGameImage, "", "AdditiveLevelLoader") {
    c.field(ORVEX_FIELD(Public, showButton)).field(ORVEX_FIELD(Public, width)).field(ORVEX_FIELD(Public, height))
     .field(ORVEX_FIELD(Public, progress)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Begin)).method(ORVEX_METHOD(Public, LoadAdditive)).method(ORVEX_METHOD(Public, Idle))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnGUI));
}
