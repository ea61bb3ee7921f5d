// The shared captions that the head-up display, the UI manager and the store screens show.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class TextHolder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TextHolder);
public:
    using Str = ScriptRef<ScriptString>;

    static inline Str coinsCaption;
    static inline Str scoreCaption;
    static inline Str waveCaption;
    static inline Str levelCaption;
    static inline Str bestCaption;
    static inline Str storeCaption;
    static inline Str buyCaption;
    static inline Str ownedCaption;

    // The class's static initialiser: fills the captions once.
    static void EnsureTexts();
};

}  // namespace Game
