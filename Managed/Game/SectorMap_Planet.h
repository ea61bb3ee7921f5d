// A planet of the sector map: ties its object to the planet record, restores the stored score and
// stars, fills the path bars toward revealed neighbours and plays its reveal once. Its carrier's
// first name is the planet's title, the second the scene of its level.
#pragma once
#include "Managed/Game/SceneLoadCarrier.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

#include <cstdint>

namespace OrvexEngine { class Collider; }
namespace UIToolkit { class UIWidget; }

namespace Game {

class PlanetDataVO;
class SectorMap_PathBar;
class SectorMap_PlanetLabel;

class SectorMap_Planet final : public SceneLoadCarrier {
    ORVEX_SCRIPT_CLASS(SectorMap_Planet);
public:
    using PathBars = ScriptArrayOf<ScriptRef<SectorMap_PathBar>>;
    using PlanetArray = ScriptArrayOf<ScriptRef<SectorMap_Planet>>;

    ORVEX_STATIC_EVENT(Clicked, System::Action<ScriptRef<SectorMap_Planet>>);

    Str tableKey;
    Str planetKey;
    ScriptRef<PlanetDataVO> record;
    ScriptRef<SectorMap_PlanetLabel> nameTag;
    ScriptRef<PathBars> pathBars;
    ScriptRef<OrvexEngine::Collider> clickCollider;
    ScriptRef<UIToolkit::UIWidget> markerWidget;
    float pulseScale;
    float pulseAmount;
    bool revealPlayed;
    int32_t starsEarned;
    int32_t bestScore;

    void ctor();
    void Setup(const ScriptRef<PlanetDataVO>& planetRecord, bool allUnlocked);
    void SetLinks(const ScriptRef<PlanetArray>& linked, float delay);
    void PlayReveal();
    // For the scene: the reveal, only when the object has an animation.
    void PlayRevealIfAnimated();
    void ResetReveal();
    void Hide();
    void OnClicked();
    // Reads "score<separator>stars"; a missing or unparsable part reads as 0, a negative one as 0.
    static void ParseStoredScore(const Str& text, int32_t& score, int32_t& stars);
    // The scene of a record's level: the level word and the planet's key.
    static Str SceneNameOf(const ScriptRef<PlanetDataVO>& planetRecord);
    // Lights the earned pips one by one after a pause.
    Enumerator LightPips();

private:
    void Awake();
    void RestoreScore();
};

}  // namespace Game
