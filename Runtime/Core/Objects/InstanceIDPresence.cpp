#include "Runtime/Core/Objects/InstanceIDPresence.h"

void InstanceIDPresence::Insert(int instanceID) {
    if (!IsTracked(instanceID)) return;
    const Place place = PlaceOf(instanceID);
    if (place.page >= m_Pages.size()) m_Pages.resize(place.page + 1);
    if (m_Pages[place.page] == nullptr) m_Pages[place.page] = std::make_unique<uint64_t[]>(kPageWords);
    m_Pages[place.page][place.word] |= place.mask;
}

void InstanceIDPresence::Erase(int instanceID) {
    if (!IsTracked(instanceID)) return;
    const Place place = PlaceOf(instanceID);
    if (place.page < m_Pages.size() && m_Pages[place.page] != nullptr) m_Pages[place.page][place.word] &= ~place.mask;
}
