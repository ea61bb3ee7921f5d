// A collider moved by collision-constrained displacement. Its members come with its own managed API.
#pragma once
#include "Managed/OrvexEngine/Collider.h"

namespace OrvexEngine {

class CharacterController final : public Collider { ORVEX_SCRIPT_CLASS(CharacterController); };

}  // namespace OrvexEngine
