// Two texts and a button that opens the project's web page.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace TestTools::Samples {

class LinkPanel final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LinkPanel);
public:
    static constexpr const char* kAddress = "https://example.org/orvex";
    void OnGUI();
};

}  // namespace TestTools::Samples
