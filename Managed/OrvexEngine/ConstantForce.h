// A force applied to a rigid body every physics step. Its members come with its own managed API.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine {

class ConstantForce final : public Behaviour { ORVEX_SCRIPT_CLASS(ConstantForce); };

}  // namespace OrvexEngine
