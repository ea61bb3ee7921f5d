#include "Runtime/Core/Objects/InstanceIDPresence.h"

void InstanceIDPresence::SetInsertPage(size_t page) {
    if (page >= m_Pages.size()) m_Pages.resize(page + 1);
    if (m_Pages[page] == nullptr) m_Pages[page] = std::make_unique<uint64_t[]>(kPageWords);
    m_InsertPage = page;
    m_InsertBits = m_Pages[page].get();
}

void InstanceIDPresence::Erase(int instanceID) {
    if (!IsTracked(instanceID)) return;
    const Place place = PlaceOf(instanceID);
    if (place.page < m_Pages.size() && m_Pages[place.page] != nullptr) m_Pages[place.page][place.word] &= ~place.mask;
}
