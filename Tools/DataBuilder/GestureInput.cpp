/*
 * Adds one object to a scene with the touch backend and its table of recognizers, then points the
 * table at the motion, drag and tap recognizers that already exist as prefabs. Gestures with no
 * recognizer in the table here are switched off through the backend's flags.
 */
#include "Tools/DataBuilder/GestureInput.h"

#include "Managed/Plugins/DragGestureRecognizer.h"
#include "Managed/Plugins/FingerMotionDetector.h"
#include "Managed/Plugins/GestureFlags.h"
#include "Managed/Plugins/GlobalGestureFlags.h"
#include "Managed/Plugins/PerFingerGestureFlags.h"
#include "Managed/Plugins/RecognizerPrefabs.h"
#include "Managed/Plugins/TapGestureRecognizer.h"
#include "Managed/Plugins/TouchInputBackend.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tools/DataBuilder/BattlePrefabs.h"
#include "Tools/DataBuilder/SceneBuild.h"

namespace { namespace ORVEX_FILE_ID {

// The script instance of a prefab's one behaviour.
ScriptObject* ScriptOf(GameObject& prefab) {
    // The lookup goes by exact class ID, which is what makes the cast valid; a prefab without a
    // behaviour gives null.
    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(prefab.QueryComponentExactClassID(kClassMonoBehaviour));
    return behaviour != nullptr ? behaviour->GetInstance() : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

bool AddGestureInput(SceneBuild& scene, const BattlePrefabs& made) {
    using namespace ORVEX_FILE_ID;
    GameObject* object = scene.AddGameObject("Gestures");
    // Each step runs only if the one before it worked, so the single test of prefabs below covers
    // the object and both scripts.
    ScriptRef<Plugins::TouchInputBackend> gestures = object != nullptr ? scene.AddScript<Plugins::TouchInputBackend>(*object) : nullptr;
    ScriptRef<Plugins::RecognizerPrefabs> prefabs = gestures ? scene.AddScript<Plugins::RecognizerPrefabs>(*object) : nullptr;
    if (!prefabs) return false;
    gestures->prefabs = prefabs;
    // The three prefab pointers are followed without a test, so they must be set before this is
    // called.
    prefabs->fingerMotion = ScriptRef<Plugins::FingerMotionDetector>::FromObject(ScriptOf(*made.fingerMotion));
    prefabs->fingerDrag = ScriptRef<Plugins::DragGestureRecognizer>::FromObject(ScriptOf(*made.fingerDrag));
    prefabs->fingerTap = ScriptRef<Plugins::TapGestureRecognizer>::FromObject(ScriptOf(*made.fingerTap));
    Plugins::PerFingerGestureFlags& perFinger = *gestures->flags->perFinger;
    // Just these two per-finger flags are changed; the others keep the values the backend starts
    // with.
    perFinger.longPress = perFinger.swipe = false;
    gestures->flags->global->enabled = false;
    // An empty reference in one of the three slots fails the whole call.
    return prefabs->fingerMotion && prefabs->fingerDrag && prefabs->fingerTap;
}
