#include "Managed/Plugins/GestureBootstrap.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TouchGestures.h"

namespace Plugins {

using OrvexEngine::Object;

void GestureBootstrap::ctor() { makePersistent = true; }

void GestureBootstrap::Awake() {
    ORVEX_FRAME();
    if (!Object::op_Implicit(TouchGestures::get_Instance())) {
        const ScriptRef<TouchGestures>& prefab = OrvexEngine::Application::get_isEditor() ? editorPrefab : devicePrefab;
        ScriptRef<TouchGestures> clone = as_cast<TouchGestures>(Object::Instantiate(prefab));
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
