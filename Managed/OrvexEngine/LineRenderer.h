// The managed line renderer: widths, colours and the positions of its line.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine {

class LineRenderer final : public Renderer {
    ORVEX_SCRIPT_CLASS(LineRenderer);
public:
    void SetWidth(float start, float end);
    void SetColors(Color start, Color end);
    // A negative count is logged and taken as 0; the line draws from two positions on.
    void SetVertexCount(int32_t count);
    void SetPosition(int32_t index, Vector3 position);
};

}  // namespace OrvexEngine
