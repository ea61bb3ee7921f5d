// The controller of the loading scene: it takes the target from the scene carrier, shows a tip and
// loads the target, announcing through a static event when it is ready.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine { class AsyncOperation; }
namespace UIToolkit { class UILabel; class UISlider; }

namespace Game {

class SceneLoadCarrier;

class LoadingScreen final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LoadingScreen);
public:
    using Str = ScriptRef<ScriptString>;
    Str targetScene;
    ScriptRef<SceneLoadCarrier> carrier;
    ScriptRef<UIToolkit::UISlider> progressBar;
    ScriptRef<UIToolkit::UILabel> tipLabel;
    ScriptRef<OrvexEngine::GameObject> overlayRoot;

    static inline bool IsLoading;
    ORVEX_STATIC_EVENT(Loaded, System::Action<>);

    void BeginLoad();
    void ClearLoading();
    // The music track of a target scene: the battle track for a level, else the menu track.
    static int32_t MusicTrackFor(const Str& scene);
    // Changes the music to the scene's track, as a load into that scene does.
    static void PlayMusicFor(const Str& scene);

private:
    void Start();
    void AddOverlay();
    void TakeCarrier();
    ScriptRef<OrvexEngine::AsyncOperation> StartTargetLoad();
    Enumerator LoadTarget();
};

}  // namespace Game
