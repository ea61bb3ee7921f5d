#include "Runtime/Core/Objects/InstanceIDPresence.h"

void InstanceIDPresence::AddPage(size_t page) {
    if (page >= m_Pages.size()) m_Pages.resize(page + 1);
    m_Pages[page] = std::make_unique<uint64_t[]>(kPageWords);
}

void InstanceIDPresence::Erase(int instanceID) {
    if (!IsTracked(instanceID)) return;
    const Place place = PlaceOf(instanceID);
    if (place.page < m_Pages.size() && m_Pages[place.page] != nullptr) m_Pages[place.page][place.word] &= ~place.mask;
}
