// The network identity and state synchronisation of a game object. Its members come with its own managed API.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine {

class NetworkView final : public Behaviour { ORVEX_SCRIPT_CLASS(NetworkView); };

}  // namespace OrvexEngine
