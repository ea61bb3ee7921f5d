#include "Managed/Game/SoundManager.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::GameObject;
using OrvexEngine::Object;

bool SoundManager::Exists() { return IsLive(instance); }

ScriptRef<SoundManager> SoundManager::CreateFromPrefab(const ScriptRef<GameObject>& prefab) {
    if (Exists()) return instance;
    if (!IsLive(prefab)) {
        LogErrorLine("SoundManager: the sound manager prefab is missing");
        return nullptr;
    }
    ScriptRef<GameObject> made = as_cast<GameObject>(Object::Instantiate(prefab));
    ScriptRef<SoundManager> component = made->GetComponent<SoundManager>();
    if (!IsLive(component)) {
        LogErrorLine("SoundManager: the prefab " + ToUtf8(prefab->get_name()) + " has no sound manager");
        Object::Destroy(made);
        return nullptr;
    }
    Object::DontDestroyOnLoad(made);
    instance = component;
    return instance;
}

// No sources exist yet: the calls are the places where the sounds will play.
void SoundManager::PlaySound(int32_t, const ScriptRef<ScriptString>&) {}
void SoundManager::PlayIndexedSound(int32_t, int32_t, const ScriptRef<ScriptString>&) {}
void SoundManager::StopLoop(const ScriptRef<ScriptString>&) {}

}  // namespace Game

ORVEX_REGISTER(Game::SoundManager, Game::kGameImage, "", "SoundManager") {
    c.field(ORVEX_FIELD(Private, instance))
     .method(ORVEX_STATIC_METHOD(Public, Exists)).method(ORVEX_STATIC_METHOD(Public, CreateFromPrefab), {"prefab"})
     .method(ORVEX_STATIC_METHOD(Public, PlaySound), {"kind", "key"})
     .method(ORVEX_STATIC_METHOD(Public, PlayIndexedSound), {"kind", "index", "key"})
     .method(ORVEX_STATIC_METHOD(Public, StopLoop), {"key"});
}
