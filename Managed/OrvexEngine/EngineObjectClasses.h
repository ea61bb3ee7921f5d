// The managed classes that wrap engine objects: components and assets. Their members come with
// the managed API of each class.
#pragma once
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/RenderTexture.h"
#include "Managed/OrvexEngine/ScriptableObject.h"
#include "Managed/OrvexEngine/Texture.h"
#include "Managed/OrvexEngine/Texture2D.h"

namespace OrvexEngine {

class Terrain final : public Behaviour { ORVEX_SCRIPT_CLASS(Terrain); };

class Cubemap final : public Texture { ORVEX_SCRIPT_CLASS(Cubemap); };

}  // namespace OrvexEngine
