// A panel whose horizontal sliders have a bare track and a 10-wide thumb (the test skin's padding
// would leave them no track), so a drag of the thumb lands on a chosen value.
#pragma once
#include <functional>

#include "Tests/Managed/OrvexEngine/PanelGUI.h"

namespace OrvexTest {

class BareSliderPanel {
public:
    explicit BareSliderPanel(std::function<void()> onGUI);

    // Grabs the thumb of the `index`-th horizontal slider (range low..high) where `from` puts it and
    // drags it to `to`.
    void Drag(int index, float low, float high, float from, float to);

    PanelGUI gui;
};

}  // namespace OrvexTest
