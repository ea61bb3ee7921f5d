// One prefab of a staged blast: when it appears, how high above the blast, and whether only at
// high quality.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class GameObject; }

namespace SecondaryGame {

class BlastPiece : public ScriptObject {
    ORVEX_SCRIPT_CLASS(BlastPiece);
public:
    ScriptRef<OrvexEngine::GameObject> prefab;
    float delay;
    bool highQualityOnly;
    float heightOffset;
};

}  // namespace SecondaryGame
