// The managed classes that wrap engine objects: components and assets. Their members come with
// the managed API of each class.
#pragma once
#include "Managed/OrvexEngine/Object.h"

namespace OrvexEngine {

class Component : public Object { ORVEX_SCRIPT_CLASS(Component); };
class Behaviour : public Component { ORVEX_SCRIPT_CLASS(Behaviour); };
class MonoBehaviour : public Behaviour { ORVEX_SCRIPT_CLASS(MonoBehaviour); };
class Camera final : public Behaviour { ORVEX_SCRIPT_CLASS(Camera); };
class Collider : public Component { ORVEX_SCRIPT_CLASS(Collider); };
class Terrain final : public Behaviour { ORVEX_SCRIPT_CLASS(Terrain); };
class ScriptableObject : public Object { ORVEX_SCRIPT_CLASS(ScriptableObject); };
class Texture : public Object { ORVEX_SCRIPT_CLASS(Texture); };
class RenderTexture final : public Texture { ORVEX_SCRIPT_CLASS(RenderTexture); };
class Mesh final : public Object { ORVEX_SCRIPT_CLASS(Mesh); };

class Font final : public Object {
    ORVEX_SCRIPT_CLASS(Font);
public:
    static void InvokeFontTextureRebuildCallback_Internal(const ScriptRef<Font>& font);
};

}  // namespace OrvexEngine
