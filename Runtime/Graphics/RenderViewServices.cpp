#include "Runtime/Graphics/RenderViewServices.h"

namespace { namespace ORVEX_FILE_ID {

RenderViewServices& Services() {
    static RenderViewServices services;
    return services;
}

}}  // namespace ::ORVEX_FILE_ID

void SetRenderViewServices(const RenderViewServices& services) { ORVEX_FILE_ID::Services() = services; }

const RenderViewServices& GetRenderViewServices() { return ORVEX_FILE_ID::Services(); }
