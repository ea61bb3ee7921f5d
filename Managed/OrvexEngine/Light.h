// A light of the scene. Its members come with its own managed API.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine {

class Light final : public Behaviour { ORVEX_SCRIPT_CLASS(Light); };

}  // namespace OrvexEngine
