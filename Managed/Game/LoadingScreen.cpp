/*
 * Carries a scene load from the tip on screen to the announcement that the scene is ready. Start
 * fills the screen, takes the target's name from the carrier and calls BeginLoad, which sets
 * IsLoading and starts LoadTarget by name. LoadTarget waits for the load frame by frame, plays the
 * closing clip, clears the flag, raises Loaded and destroys its own object. IsLoading and Loaded
 * are static, so other code can follow a load without a reference to this screen.
 */
#include "Managed/Game/LoadingScreen.h"

#include "Managed/Game/AppManager.h"
#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/GameConstants.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/SceneLoadCarrier.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/AsyncOperation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Resources.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
constexpr int32_t kMenuTrack = 1;
constexpr int32_t kBattleTrack = 2;
// The pause between the steps of the music's cross-fade.
constexpr float kMusicStep = 0.1f;
// The pause before the loading screen goes, once its closing clip has begun.
constexpr float kClosingPause = 0.15f;
}  // namespace ORVEX_FILE_ID
}  // namespace

void LoadingScreen::Start() {
    if (tipLabel) tipLabel->set_text(System::String::ToLower(AppManager::GetRandomHint()));
    AddOverlay();
    TakeCarrier();
    // With an empty target no load begins, so IsLoading is not set and Loaded is not raised.
    if (!System::String::IsNullOrEmpty(targetScene)) BeginLoad();
}

void LoadingScreen::AddOverlay() {
    const Str path = System::String::Concat(DeviceProfile::ResourceSuffix(), Name<Names::kLayoutPathSeparator>(),
                                                   Name<Names::kMapOverlayPrefab>());
    // The overlay is optional: a resource that is missing or is not a game object gives null, and
    // the screen goes on without it.
    ScriptRef<OrvexEngine::GameObject> overlay = as_cast<OrvexEngine::GameObject>(OrvexEngine::Resources::Load(path));
    if (overlay) UIToolkit::UITools::AddChild(overlayRoot, overlay);
}

void LoadingScreen::TakeCarrier() {
    carrier = OrvexEngine::Object::FindObjectOfType<SceneLoadCarrier>();
    if (!carrier) {
        LogErrorLine("LoadingScreen: no scene carrier, nothing to load");
        return;
    }
    targetScene = carrier->targetScene;
    // The target's name is taken before the carrier's object is destroyed. The carrier field keeps
    // its reference, and StartTargetLoad reads the pending load through it.
    Destroy(carrier->get_gameObject());
    if (System::String::IsNullOrEmpty(targetScene)) LogErrorLine("LoadingScreen: the carrier names no target scene");
}

void LoadingScreen::BeginLoad() {
    // Set before the coroutine starts, so that the flag already holds when LoadTarget runs its
    // first part.
    IsLoading = true;
    StartCoroutine(Name<Names::kLoadTargetMethod>());
}

void LoadingScreen::ClearLoading() { IsLoading = false; }

int32_t LoadingScreen::MusicTrackFor(const Str& scene) {
    // A null scene gets the menu track; the test for null comes first, so the search runs only on
    // a real name.
    return scene && System::String::Contains(scene, Name<Names::kLevelSceneWord>()) ? ORVEX_FILE_ID::kBattleTrack
                                                                                    : ORVEX_FILE_ID::kMenuTrack;
}

void LoadingScreen::PlayMusicFor(const Str& scene) { SoundManager::PlayMusic(MusicTrackFor(scene), ORVEX_FILE_ID::kMusicStep); }

// The target comes in beside the loading scene, so that this screen stays to announce it.
ScriptRef<OrvexEngine::AsyncOperation> LoadingScreen::StartTargetLoad() {
    // A load already begun and handed over by the carrier is waited for here instead of being
    // started a second time.
    if (carrier && carrier->CarriesPendingLoad()) return carrier->pendingLoad;
    return OrvexEngine::Application::LoadLevelAdditiveAsync(targetScene);
}

Enumerator LoadingScreen::LoadTarget() {
    // Puts time back to normal speed, whatever scale the game was left at.
    OrvexEngine::Time::set_timeScale(1.0f);
    ScriptRef<OrvexEngine::AsyncOperation> load = StartTargetLoad();
    // A scene the build cannot load (the engine has said why) leaves for the map, so that the
    // player is never left on this screen.
    if (!load && !(targetScene && targetScene->Equals(std::string_view(Names::kSectorMapScene)))) {
        // The map itself does not come here when it fails, since a second try would ask for the
        // same scene; that case falls through to the check below.
        LogErrorLine("LoadingScreen: the scene '" + ToUtf8(targetScene) + "' could not be loaded; back to the map");
        targetScene = GameConstants::get_SectorMapScene();
        load = StartTargetLoad();
    }
    if (!load) {
        LogErrorLine("LoadingScreen: the scene '" + ToUtf8(targetScene) + "' could not be loaded");
        // No later step will run, so the flag is cleared here too. Loaded is not raised, so its
        // listeners hear only of loads that finished.
        IsLoading = false;
        co_return;
    }
    LogLine("LoadingScreen: loading " + ToUtf8(targetScene));
    // Comes after the fallback, so that the music fits the scene that is really loading, not the
    // one first asked for.
    PlayMusicFor(targetScene);
    while (!load->get_isDone()) {
        if (progressBar) progressBar->set_sliderValue(load->get_progress());
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    // The loop ends as soon as the load is done, without showing its last progress, so the bar is
    // filled here.
    if (progressBar) progressBar->set_sliderValue(1.0f);
    ScriptRef<OrvexEngine::Animation> closing = get_animation();
    if (closing) closing->Play();
    auto pause = New<OrvexEngine::WaitForSeconds>(ORVEX_FILE_ID::kClosingPause);
    co_yield pause;
    // Cleared before the event, so that a listener to Loaded already finds IsLoading false.
    IsLoading = false;
    LogLine("LoadingScreen: " + ToUtf8(targetScene) + " is ready");
    RaiseEvent(Loaded);
    // The last step: the listeners have run while this screen still existed.
    DestroyImmediate(get_gameObject());
}

}  // namespace Game

ORVEX_REGISTER(Game::LoadingScreen, Game::kGameImage, "", "LoadingScreen") {
    c.field(ORVEX_FIELD(Public, targetScene)).field(ORVEX_FIELD(Public, carrier)).field(ORVEX_FIELD(Public, progressBar))
     .field(ORVEX_FIELD(Public, tipLabel)).field(ORVEX_FIELD(Public, overlayRoot))
     .field(ORVEX_FIELD(Public, IsLoading)).event(ORVEX_STATIC_EVENT_OF(Public, Loaded))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Public, BeginLoad)).method(ORVEX_METHOD(Public, ClearLoading))
     .method(ORVEX_STATIC_METHOD(Public, MusicTrackFor), {"scene"})
     .method(ORVEX_METHOD(Private, LoadTarget));
}
