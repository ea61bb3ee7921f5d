// Moves its object up and back with the library's relative-move builder when it starts.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace TestTools::Samples {

class TweenOnStartA final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TweenOnStartA);
public:
    void Start();
};

}  // namespace TestTools::Samples
