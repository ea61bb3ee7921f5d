// Stages a blast made of several prefabs: one delayed spawn per piece of the first three groups
// in the start frame, the fourth group a frame later, and the blast's own object destroyed half a
// second after its longest-lasting piece or sound.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Coroutines/ScriptGenerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace SecondaryGame {

class BlastPiece;

class BlastSequence final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(BlastSequence);
public:
    using Pieces = ScriptRef<ScriptArrayOf<ScriptRef<BlastPiece>>>;
    Pieces pieceGroup1;
    Pieces pieceGroup2;
    Pieces pieceGroup3;
    Pieces pieceGroup4;

    void ctor();
    virtual void Main() {}
    // Skipped pieces still count towards the lifetime: the blast lasts as long at every quality.
    virtual Generator spawnPiece(ScriptRef<BlastPiece> piece);
    virtual Generator Start();

private:
    // Starts each piece's spawn and answers the longest of `longest` and their particle lifetimes.
    float launchAll(const ScriptRef<ScriptArrayOf<ScriptRef<BlastPiece>>>& pieces, float longest);
};

}  // namespace SecondaryGame
