// A network view's identity across peers as scripts hold it: level prefix, ID and type, the
// engine's three words.
#pragma once
#include <cstdint>

namespace OrvexEngine {

struct NetworkViewID {
    uint32_t m_LevelPrefix;
    uint32_t m_ID;
    uint32_t m_Type;
};
static_assert(sizeof(NetworkViewID) == 12);

}  // namespace OrvexEngine
