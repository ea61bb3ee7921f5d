// The managed handle of a physics material, as a collider reports it.
#pragma once
#include "Managed/OrvexEngine/Object.h"

namespace OrvexEngine {

class PhysicMaterial final : public Object { ORVEX_SCRIPT_CLASS(PhysicMaterial); };

}  // namespace OrvexEngine
