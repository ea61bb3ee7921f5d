/*
 * Holds one callback table for the whole process, built on first use with do-nothing defaults;
 * installing a table replaces it whole.
 */
#include "Runtime/Shaders/RendererSceneServices.h"

namespace { namespace ORVEX_FILE_ID {

RendererSceneServices& Services() {
    static RendererSceneServices services;
    return services;
}

}}  // namespace ::ORVEX_FILE_ID

void SetRendererSceneServices(const RendererSceneServices& services) { ORVEX_FILE_ID::Services() = services; }

const RendererSceneServices& GetRendererSceneServices() { return ORVEX_FILE_ID::Services(); }
