// Answers kept for the few classes asked about last. A load's objects come from a few classes,
// in runs or taking turns (a level's game object, transform and components): a find compares the
// kept classes in place order and moves nothing, so turns cost as little as runs.
#pragma once
#include <climits>

template <class Answer>
class RecentClassAnswers {
public:
    static constexpr int kCount = 4;

    // The class's answer, or null when it is not kept.
    const Answer* Find(int classID) const {
        // Unused places never match: their ID is no class's. Unrolled: a compare and a branch a
        // place, where the loop's count and bound would triple the work of a find.
#pragma GCC unroll 4
        for (int i = 0; i < kCount; ++i)
            if (m_ClassIDs[i] == classID) return &m_Answers[i];
        return nullptr;
    }
    // Keeps the class's answer, in place of the oldest once all places are taken.
    const Answer& Keep(int classID, const Answer& answer) {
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
    // An unused place has an ID no class has.
    int m_ClassIDs[kCount] = {INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    Answer m_Answers[kCount] = {};
    int m_Kept = 0;
    int m_Oldest = 0;
};
