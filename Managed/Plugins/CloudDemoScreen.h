// The cloud store's demonstration screen: one column of preference buttons, one of document
// buttons, each logging what the binding answers.
#pragma once
#include "Managed/Plugins/DemoScreenBase.h"

namespace Plugins {

class CloudDemoScreen final : public DemoScreenBase {
    ORVEX_SCRIPT_CLASS(CloudDemoScreen);
public:
    void OnGUI();

private:
    void ctor() { DemoScreenBase::ctor(); }
    void PreferenceButtons();
    void DocumentButtons();
};

}  // namespace Plugins
