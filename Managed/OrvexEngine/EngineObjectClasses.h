// The managed classes that wrap engine objects: components and assets. Their members come with
// the managed API of each class.
#pragma once
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/ScriptableObject.h"

namespace OrvexEngine {

class Collider : public Component { ORVEX_SCRIPT_CLASS(Collider); };
class Terrain final : public Behaviour { ORVEX_SCRIPT_CLASS(Terrain); };

class Texture : public Object { ORVEX_SCRIPT_CLASS(Texture); };
class Texture2D final : public Texture { ORVEX_SCRIPT_CLASS(Texture2D); };
class Cubemap final : public Texture { ORVEX_SCRIPT_CLASS(Cubemap); };
class RenderTexture final : public Texture { ORVEX_SCRIPT_CLASS(RenderTexture); };
class Mesh final : public Object { ORVEX_SCRIPT_CLASS(Mesh); };
class Material : public Object { ORVEX_SCRIPT_CLASS(Material); };
class Shader final : public Object { ORVEX_SCRIPT_CLASS(Shader); };

}  // namespace OrvexEngine
