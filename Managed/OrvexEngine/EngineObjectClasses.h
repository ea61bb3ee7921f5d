// The managed classes that wrap engine objects: components and assets. Their members come with
// the managed API of each class.
#pragma once
#include "Managed/OrvexEngine/Component.h"

namespace System { class Type; }

namespace OrvexEngine {

class Behaviour : public Component {
    ORVEX_SCRIPT_CLASS(Behaviour);
public:
    bool get_enabled();
    void set_enabled(bool value);
};

class MonoBehaviour : public Behaviour { ORVEX_SCRIPT_CLASS(MonoBehaviour); };
class Camera final : public Behaviour { ORVEX_SCRIPT_CLASS(Camera); };
class Collider : public Component { ORVEX_SCRIPT_CLASS(Collider); };
class Terrain final : public Behaviour { ORVEX_SCRIPT_CLASS(Terrain); };

// Script data without a game object. A subclass's own ctor calls this one first, as the base
// constructor runs first in managed code.
class ScriptableObject : public Object {
    ORVEX_SCRIPT_CLASS(ScriptableObject);
public:
    void ctor();
    static ScriptRef<ScriptableObject> CreateInstance(const ScriptRef<System::Type>& type);
};

class Texture : public Object { ORVEX_SCRIPT_CLASS(Texture); };
class Texture2D final : public Texture { ORVEX_SCRIPT_CLASS(Texture2D); };
class Cubemap final : public Texture { ORVEX_SCRIPT_CLASS(Cubemap); };
class RenderTexture final : public Texture { ORVEX_SCRIPT_CLASS(RenderTexture); };
class Mesh final : public Object { ORVEX_SCRIPT_CLASS(Mesh); };
class Material : public Object { ORVEX_SCRIPT_CLASS(Material); };

}  // namespace OrvexEngine
