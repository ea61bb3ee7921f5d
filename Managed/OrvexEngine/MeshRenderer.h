// The managed mesh renderer: draws its game object's mesh filter mesh; everything it offers
// scripts is the renderer base's.
#pragma once
#include "Managed/OrvexEngine/Renderer.h"

namespace OrvexEngine {

class MeshRenderer final : public Renderer { ORVEX_SCRIPT_CLASS(MeshRenderer); };

}  // namespace OrvexEngine
