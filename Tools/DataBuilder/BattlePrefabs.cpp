/*
 * Builds the battle's template objects and leaves a pointer to each in the BattlePrefabs it is
 * given. The steps share one pattern: add a root object, give it its body, look and scripts, then
 * set the scripts' fields, turning raw object pointers into handles where one object refers to
 * another. AddBattlePrefabs runs the steps in a fixed order and stops at the first that fails. One
 * dependency sets that order: the twin shooter points at the enemy shot, which must exist by then.
 * The battle scene later reads the stored pointers to fill its pools and to hand the sound manager
 * to the game flow.
 */
#include "Tools/DataBuilder/BattlePrefabs.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "Managed/Game/AttackTrigger.h"
#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/CoinPickup.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyBehavior_TwinShooter.h"
#include "Managed/Game/EnemyShotA.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/ImpactEffect.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/StraightProjectile.h"
#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/DragGestureRecognizer.h"
#include "Managed/Plugins/FingerMotionDetector.h"
#include "Managed/Plugins/TapGestureRecognizer.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Graphics/MeshRenderer.h"
#include "Tools/DataBuilder/BattleAssets.h"
#include "Tools/DataBuilder/BattleClips.h"
#include "Tools/DataBuilder/BattlePrefabParts.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
namespace Names = Game::Names;

// Degrees per second an enemy shell turns about the planet while it falls: a twin shooter's pair
// cross under it, so that they meet what stands below.
constexpr float kEnemyShotTurn = 12.0f;

// AddEnemyRoot returns the root and passes the model child back through its last argument. The
// model is used with no check of its own, so this relies on a non-null root coming with a model.
bool AddWalker(SceneBuild& scene, const BattleAssets& assets, BattlePrefabs& made) {
    GameObject* model = nullptr;
    made.walker = AddEnemyRoot(scene, assets, "Walker", 1.5f, false, model);
    ScriptRef<Game::EnemyBehavior> walker = made.walker != nullptr ? scene.AddScript<Game::EnemyBehavior>(*made.walker) : nullptr;
    if (!walker) return false;
    walker->model = SceneBuild::Handle<OrvexEngine::Component>(*model->GetTransformPtr());
    walker->enemyType = Game::EnemyBehavior::EnemyType::Drifter;
    walker->popupHeight = kEnemyScorePopupHeight;
    walker->health = 2.0f;   // set up as its full strength when it wakes
    walker->baseReward = 100;
    walker->coinDrops = 2;
    return true;
}

bool AddTwinShooter(SceneBuild& scene, const BattleAssets& assets, BattlePrefabs& made) {
    GameObject* model = nullptr;
    made.twinShooter = AddEnemyRoot(scene, assets, "TwinShooter", 2.0f, true, model);
    // Checked before the muzzles are added, because they take this root as their parent and a null
    // parent would not tie them to the shooter.
    if (made.twinShooter == nullptr) return false;
    // The two muzzles mirror each other across x = 0, 2 units apart at the same height and depth.
    // Move both together to keep the pair even.
    GameObject* left = scene.AddGameObject("LeftMuzzle", Vector3f(-1.0f, 1.0f, 1.5f), 0, made.twinShooter);
    GameObject* right = scene.AddGameObject("RightMuzzle", Vector3f(1.0f, 1.0f, 1.5f), 0, made.twinShooter);
    ScriptRef<Game::EnemyBehavior_TwinShooter> shooter = scene.AddScript<Game::EnemyBehavior_TwinShooter>(*made.twinShooter);
    // The trigger is only tried once the shooter script exists, so the test of the trigger below
    // covers both scripts.
    ScriptRef<Game::AttackTrigger> trigger = shooter ? scene.AddScript<Game::AttackTrigger>(*made.twinShooter) : nullptr;
    if (left == nullptr || right == nullptr || !trigger) return false;
    shooter->enemyType = Game::EnemyBehavior::EnemyType::Shooter;
    shooter->popupHeight = kEnemyScorePopupHeight;
    shooter->health = 3.0f;
    shooter->baseReward = 200;
    shooter->coinDrops = 3;
    shooter->leftMuzzle = SceneBuild::Handle<OrvexEngine::Transform>(*left->GetTransformPtr());
    shooter->rightMuzzle = SceneBuild::Handle<OrvexEngine::Transform>(*right->GetTransformPtr());
    // Dereferences the enemy shot without a check. AddShots must have succeeded before this step
    // runs.
    shooter->projectilePrefab = SceneBuild::Handle<OrvexEngine::Transform>(*made.enemyShot->GetTransformPtr());
    shooter->model = SceneBuild::Handle<OrvexEngine::Component>(*model->GetTransformPtr());
    shooter->attackClipName = ScriptString::FromUtf8(Names::kShooterAttackClip);
    // The std::string is needed to start the join, since the constant is a plain C string that +
    // cannot add to the "/" literal. The result names the model child first, then the upper body
    // below it.
    shooter->mixingBonePath = ScriptString::FromUtf8(std::string(Names::kVehicleModelChild) + "/" + Names::kShooterUpperBody);
    trigger->shooter = shooter;
    return true;
}

bool AddShots(SceneBuild& scene, const BattleAssets& assets, BattlePrefabs& made) {
    // The enemies' shells are the larger and in their colour, so that they read as the threat they are.
    made.enemyShot = AddShot(scene, assets, "EnemyShot", 1.0f, *assets.enemy);
    made.blasterShot = AddShot(scene, assets, "BlasterShot", 0.5f, *assets.shot);
    // Only the blaster's shot gets the shield contact. The null tests stand first so that a shot
    // that was not made is never dereferenced.
    if (made.enemyShot == nullptr || made.blasterShot == nullptr || !AddShieldContact(scene, *made.blasterShot)) return false;
    ScriptRef<Game::EnemyShotA> enemyShot = scene.AddScript<Game::EnemyShotA>(*made.enemyShot);
    ScriptRef<Game::StraightProjectile> blasterShot = scene.AddScript<Game::StraightProjectile>(*made.blasterShot);
    if (!enemyShot || !blasterShot) return false;
    enemyShot->AngularSpeed0 = kEnemyShotTurn;
    blasterShot->Damage = 1.0f;
    // Weigh this together with Lifetime: counted in units per second and seconds, the two give a
    // reach of 40 x 1.5 = 60 units.
    blasterShot->Speed = 40.0f;
    blasterShot->Lifetime = 1.5f;
    return true;
}

bool AddCoin(SceneBuild& scene, const BattleAssets& assets, BattlePrefabs& made) {
    made.coin = scene.AddGameObject(Names::kCoinPrefab);
    // The pointer is stored before the body and look are added, so after a failure here made.coin
    // can be set although the coin is incomplete.
    if (made.coin == nullptr || !AddTriggerBody(scene, *made.coin, 0.6f) || !AddPrimitive(scene, *made.coin, *assets.sphere, *assets.coin))
        return false;
    ScriptRef<Game::CoinPickup> coin = scene.AddScript<Game::CoinPickup>(*made.coin);
    if (!coin) return false;
    coin->Amount = 1;
    return true;
}

// A building's block: its model child shows the block and plays the clip of a carried block.
bool AddBlock(SceneBuild& scene, const BattleAssets& assets, BattlePrefabs& made) {
    // The script sits on the root, while the renderer and the animation sit on the model child. A
    // root that could not be made leaves the model null as well, so one test covers both.
    made.block = scene.AddGameObject("Block");
    GameObject* model = made.block != nullptr ? scene.AddGameObject(Names::kVehicleModelChild, Vector3f(0, 0, 0), 0, made.block) : nullptr;
    if (model == nullptr || !AddPrimitive(scene, *model, *assets.cube, *assets.building) ||
        !AddClipAnimation(scene, *model, {assets.clips.blockCarried}, false))
        return false;
    ScriptRef<Game::BuildingBlock> block = scene.AddScript<Game::BuildingBlock>(*made.block);
    if (!block) return false;
    block->Model = SceneBuild::Handle<OrvexEngine::GameObject>(*model);
    // RendererOf finds the renderer that AddPrimitive put on the model, so this must come after
    // that call.
    block->BlockRenderer = SceneBuild::Handle<OrvexEngine::Renderer>(*RendererOf(*model));
    return true;
}

// The impact wears the same material as the blaster's shot, so a change to that material shows on
// both.
bool AddImpact(SceneBuild& scene, const BattleAssets& assets, BattlePrefabs& made) {
    made.impact = scene.AddGameObject("Impact");
    return made.impact != nullptr && AddPrimitive(scene, *made.impact, *assets.sphere, *assets.shot) &&
           scene.AddScript<Game::ImpactEffect>(*made.impact);
}

// The sound manager's clips, field by field in its order.
bool AddSoundManager(SceneBuild& scene, const BattleSounds& clips, BattlePrefabs& made) {
    using Game::SoundManager;
    using Field = SoundManager::Clip SoundManager::*;
    made.soundManager = scene.AddGameObject(Names::kSoundManagerObject);
    ScriptRef<SoundManager> sounds = made.soundManager != nullptr ? scene.AddScript<SoundManager>(*made.soundManager) : nullptr;
    if (!sounds) return false;
    // Dereferences its argument, so every clip in the arrays and lists below must be non-null.
    auto clip = [](AudioClip* made) { return SceneBuild::Handle<OrvexEngine::AudioClip>(*made); };
    // Pairs each listed field with the next pointer of the array, by position alone. Nothing
    // checks the length: the array needs at least as many entries as there are fields, and a field
    // inserted in the middle shifts every clip after it.
    auto fill = [&](std::initializer_list<Field> fields, AudioClip* const* from) {
        for (Field field : fields) (*sounds).*field = clip(*from++);
    };
    // Keeps the order of the vector. An empty vector gives an empty list, not a null one.
    auto list = [&](const std::vector<AudioClip*>& from) {
        ScriptRef<SoundManager::ClipList> choices = New<SoundManager::ClipList>();
        for (AudioClip* made : from) choices->Add(clip(made));
        return choices;
    };
    // Kinds 6 and 8 are left out because they hold lists, so position and kind part ways after
    // kind 5: entry 6 goes to kind7Clip and entry 7 to kind9Clip.
    fill({&SoundManager::kind0Clip, &SoundManager::kind1Clip, &SoundManager::kind2Clip, &SoundManager::kind3Clip,
          &SoundManager::kind4Clip, &SoundManager::kind5Clip, &SoundManager::kind7Clip, &SoundManager::kind9Clip},
         clips.globalKinds);
    sounds->kind6Clips = list(clips.kind6Choices);
    sounds->kind8Clips = list(clips.kind8Choices);
    fill({&SoundManager::kind23Clip, &SoundManager::kind24Clip, &SoundManager::kind25Clip, &SoundManager::kind26Clip,
          &SoundManager::kind27Clip},
         clips.laterKinds);
    // Takes 38 entries, and the sets do not come in number order: 0-6 fill set8, 7-9 set01, 10-13
    // set56, 14 set5, 15 set6, 16-22 set7, 23-30 set2 and 31-37 set34. Reordering these fields
    // means reordering enemySlots to match.
    fill({&SoundManager::set8Clip0,  &SoundManager::set8Clip1,  &SoundManager::set8Clip2,  &SoundManager::set8Clip3,
          &SoundManager::set8Clip4,  &SoundManager::set8Clip5,  &SoundManager::set8Clip6,  &SoundManager::set01Clip0,
          &SoundManager::set01Clip1, &SoundManager::set01Clip2, &SoundManager::set56Clip0, &SoundManager::set56Clip1,
          &SoundManager::set56Clip2, &SoundManager::set56Clip3, &SoundManager::set5Clip,   &SoundManager::set6Clip,
          &SoundManager::set7Clip0,  &SoundManager::set7Clip1,  &SoundManager::set7Clip2,  &SoundManager::set7Clip3,
          &SoundManager::set7Clip4,  &SoundManager::set7Clip5,  &SoundManager::set7Clip6,  &SoundManager::set2Clip0,
          &SoundManager::set2Clip1,  &SoundManager::set2Clip2,  &SoundManager::set2Clip3,  &SoundManager::set2Clip4,
          &SoundManager::set2Clip5,  &SoundManager::set2Clip6,  &SoundManager::set2Clip7,  &SoundManager::set34Clip0,
          &SoundManager::set34Clip1, &SoundManager::set34Clip2, &SoundManager::set34Clip3, &SoundManager::set34Clip4,
          &SoundManager::set34Clip5, &SoundManager::set34Clip6},
         clips.enemySlots);
    fill({&SoundManager::kind28Clip, &SoundManager::kind29Clip}, clips.menuKinds);
    fill({&SoundManager::musicTrack0, &SoundManager::musicTrack1, &SoundManager::musicTrack2, &SoundManager::musicTrack3,
          &SoundManager::musicTrack4, &SoundManager::musicTrack5},
         clips.musicTracks);
    return true;
}

// Returns null when either the object or its script fails, so a non-null result means the
// recognizer T is attached.
template <class T> GameObject* AddRecognizer(SceneBuild& scene, const char* name) {
    GameObject* object = scene.AddGameObject(name);
    return object != nullptr && scene.AddScript<T>(*object) ? object : nullptr;
}

// Tries all three before testing them, so a failure of the first does not keep the others from
// being made.
bool AddRecognizers(SceneBuild& scene, BattlePrefabs& made) {
    made.fingerMotion = AddRecognizer<Plugins::FingerMotionDetector>(scene, "FingerMotion");
    made.fingerDrag = AddRecognizer<Plugins::DragGestureRecognizer>(scene, "FingerDrag");
    made.fingerTap = AddRecognizer<Plugins::TapGestureRecognizer>(scene, "FingerTap");
    return made.fingerMotion != nullptr && made.fingerDrag != nullptr && made.fingerTap != nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

// On false, `made` may be partly filled and the objects already added stay in the scene, so its
// pointers are to be used only after true. The shooters, weapons, gunship and modules members are
// not written here.
bool AddBattlePrefabs(SceneBuild& prefabs, const BattleAssets& assets, BattlePrefabs& made) {
    using namespace ORVEX_FILE_ID;
    // The shots first: the shooter fires its own.
    return AddWalker(prefabs, assets, made) && AddShots(prefabs, assets, made) && AddTwinShooter(prefabs, assets, made) &&
           AddCoin(prefabs, assets, made) && AddBlock(prefabs, assets, made) &&
           AddImpact(prefabs, assets, made) && AddBattleEffects(prefabs, assets, made.effects) &&
           AddSoundManager(prefabs, assets.sounds, made) && AddRecognizers(prefabs, made);
}
