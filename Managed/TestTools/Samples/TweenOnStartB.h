// Turns its object a quarter and back with the library's relative-spin builder when it starts.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace TestTools::Samples {

class TweenOnStartB final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TweenOnStartB);
public:
    void Start();
};

}  // namespace TestTools::Samples
