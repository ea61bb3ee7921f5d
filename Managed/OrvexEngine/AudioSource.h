// A sound played from a game object. Its members come with its own managed API.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine {

class AudioSource final : public Behaviour { ORVEX_SCRIPT_CLASS(AudioSource); };

}  // namespace OrvexEngine
