// Answers kept for the classes asked about. A load's objects come from a few classes, in runs or
// taking turns (a level's game object, transform and components): a class ID below 256, as every
// engine class has, finds its answer in a place of its own; any other in the few places of the
// classes asked about last, compared in place order, which moves nothing.
#pragma once
#include <climits>
#include <cstdint>

template <class Answer>
class RecentClassAnswers {
public:
    static constexpr int kCount = 4;
    static constexpr uint32_t kDirectClasses = 256;

    // The class's answer, or null when it is not kept.
    const Answer* Find(int classID) const {
        if (uint32_t(classID) < kDirectClasses) return m_HasDirect[classID] ? &m_Direct[classID] : nullptr;
        // Unused places never match: their ID is no class's. Unrolled: a compare and a branch a
        // place, where the loop's count and bound would triple the work of a find.
#pragma GCC unroll 4
        for (int i = 0; i < kCount; ++i)
            if (m_ClassIDs[i] == classID) return &m_Answers[i];
        return nullptr;
    }
    // Keeps the class's answer; past the direct places, in place of the oldest once all are taken.
    const Answer& Keep(int classID, const Answer& answer) {
        if (uint32_t(classID) < kDirectClasses) {
            m_HasDirect[classID] = true;
            return m_Direct[classID] = answer;
        }
        int place = m_Oldest;
        if (m_Kept < kCount)
            place = m_Kept++;
        else
            m_Oldest = (place + 1) % kCount;
        m_ClassIDs[place] = classID;
        m_Answers[place] = answer;
        return m_Answers[place];
    }

private:
    bool m_HasDirect[kDirectClasses] = {};
    Answer m_Direct[kDirectClasses];
    // An unused place has an ID no class has.
    int m_ClassIDs[kCount] = {INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    Answer m_Answers[kCount] = {};
    int m_Kept = 0;
    int m_Oldest = 0;
};
