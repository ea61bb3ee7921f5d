// A boss that drags one of the player's buildings toward itself and can only be hurt once its key
// puzzle is solved: its key strip spins like a reel and stops on a key, six hatches open with that
// key or decoys, and three hits on hatches showing the key close them all and leave the boss open
// to the next shot. Its numbered events tell its state machine how the puzzle goes, and the
// machine's states run the fight: hidden until the player faces it, shown, reel and drag, puzzle,
// hidden again when hurt, and its end, which sends its hatches back to their pool.
#pragma once
#include "Managed/Game/EnemyBehavior_Boss.h"
#include "Managed/Game/EnemyFSM.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class Material; class Renderer; class Transform; }

namespace Game {

class Building;
class BuildingBlock;
class EnemyBehavior_Hatch;
class KeyDisplayMarker;
class ProjectileBlocker;

class EnemyBehavior_HatchBoss final : public EnemyBehavior_Boss {
    ORVEX_SCRIPT_CLASS(EnemyBehavior_HatchBoss);
public:
    using RendererList = System::List<ScriptRef<OrvexEngine::Renderer>>;
    using HatchList = System::List<ScriptRef<EnemyBehavior_Hatch>>;

    ScriptRef<ProjectileBlocker> firstBlocker;
    ScriptRef<ProjectileBlocker> secondBlocker;
    ScriptRef<OrvexEngine::Material> keyMaterial;
    ScriptRef<KeyDisplayMarker> keyDisplay1;
    ScriptRef<KeyDisplayMarker> keyDisplay2;
    ScriptRef<KeyDisplayMarker> keyDisplay3;
    ScriptRef<ScriptString> keyProperty;
    ScriptRef<RendererList> hullRenderers;
    ScriptRef<OrvexEngine::Transform> aimReference;
    ScriptRef<HatchList> hatches;
    ScriptRef<Building> targetBuilding;
    ScriptRef<BuildingBlock> buildingRecord;
    ScriptRef<System::List<float>> keys;
    OrvexEngine::Vector2 keyOffset;
    float revealWait;
    float approachTime;
    float approachSpeed;
    float puzzleKey;
    int32_t matches;
    float keySpin;

    static constexpr int32_t kMatchesToOpen = 3;
    static constexpr int32_t kHatchCount = 6;
    static constexpr float kFacingLimit = 30.0f;
    static constexpr float kReelTime = 4.0f;
    // How often the hidden boss looks for the player facing it, in seconds.
    static constexpr float kFacingPoll = 0.25f;

    void ctor();
    bool Tick() override;
    void OnHitBy(const ScriptRef<OrvexEngine::Collider>& other) override;
    void Setup() override;

    void StartUp();
    void TargetBuilding();
    void ReleaseBuilding();
    void CheckFacing();
    void HideHull();
    Enumerator ShowRoutine();
    void RollKey();
    void SetKey(float x);
    void ApplyKeyOffset();
    void EndRoll();
    void SwapBlockers();
    void NextPuzzle();
    ScriptRef<ScriptArrayOf<int32_t>> RandomPattern();
    void RegisterHatch(const ScriptRef<EnemyBehavior_Hatch>& hatch);
    void ArrangeHatches();
    void OnHatchHit(const ScriptRef<EnemyBehavior_Hatch>& hatch);
    void CloseHatches();
    // The state machine's handler: each state the fight enters starts its step.
    void OnStateChanged(EnemyFSM::FSMState state);
    // Sends the hatches back to the pool they joined and forgets them.
    void ReturnHatches();

    // A reel position reduced modulo 0.75 in double precision, keeping the sign of the position.
    static float KeyRemainder(float position);
    // The key a reduced position stops on: 0, 0.25, 0.5 or 0.75 below each next quarter.
    static float ReelStop(float remainder);
    // The key a hatch opens with for its pattern entry: the puzzle key for 1, else the other keys'
    // entry 2, 3 or 4.
    float HatchKey(int32_t entry, const ScriptRef<System::List<float>>& others);
    // The keys other than the puzzle's, in order: the decoys a pattern's entries 2 to 4 name.
    ScriptRef<System::List<float>> DecoyKeys();

private:
    void Start();
    void OnEnable();
    void SetHullShown(bool shown);
    // Hides the hull and waits for the player to face the boss.
    void Lurk();
    // The reveal wait, none for damaged data's wait of no number, which would never come due.
    float RevealWait();
    // The approach time, none for damaged data's below 0 or of no number.
    float ApproachTime();
    // How far back the reel starts, none for damaged data's of no number or infinite.
    float ReelSpin();
    // The building nearest ahead, dragged from now on.
    void DragNextBuilding();
    void OnShieldBroken(const ScriptRef<OrvexEngine::Collider>& blocker);
};

}  // namespace Game
