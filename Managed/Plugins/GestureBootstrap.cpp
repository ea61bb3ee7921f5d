#include "Managed/Plugins/GestureBootstrap.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TouchGestures.h"

namespace { namespace ORVEX_FILE_ID {

// A prefab that carries a bootstrap ahead of its gestures wakes it inside the clone, before any
// instance is alive; cloning again there would never end.
bool cloning = false;

struct CloningScope {
    CloningScope() { cloning = true; }
    ~CloningScope() { cloning = false; }
    CloningScope(const CloningScope&) = delete;
    CloningScope& operator=(const CloningScope&) = delete;
};

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Object;
using namespace ORVEX_FILE_ID;

void GestureBootstrap::ctor() { makePersistent = true; }

void GestureBootstrap::Awake() {
    ORVEX_FRAME();
    if (cloning) {
        OrvexEngine::Debug::LogError(ScriptString::FromUtf8("A gesture bootstrap woke inside its own prefab's clone; it clones nothing"));
    } else if (!Object::op_Implicit(TouchGestures::get_Instance())) {
        const ScriptRef<TouchGestures>& prefab = OrvexEngine::Application::get_isEditor() ? editorPrefab : devicePrefab;
        ScriptRef<TouchGestures> clone;
        {
            const CloningScope scope;
            clone = as_cast<TouchGestures>(Object::Instantiate(prefab));
        }
        clone->get_gameObject()->set_name(prefab->get_name());
        if (makePersistent) Object::DontDestroyOnLoad(clone->get_gameObject());
    }
    Object::Destroy(get_gameObject());
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::GestureBootstrap, Plugins::kPluginsImage, "", "GestureBootstrap") {
    c.field(ORVEX_FIELD(Public, editorPrefab)).field(ORVEX_FIELD(Public, devicePrefab))
     .field(ORVEX_FIELD(Public, makePersistent))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Public, Awake));
}
