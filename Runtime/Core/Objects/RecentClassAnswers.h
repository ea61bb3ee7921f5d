// Answers kept for the few classes asked about last. A load's objects come from a few classes,
// in runs or taking turns (a level's game object, transform and components): a run asks for the
// class answered last again, classes taking turns for the one kept after it.
#pragma once
#include <climits>

template <class Answer>
class RecentClassAnswers {
public:
    static constexpr int kCount = 4;

    // The class's answer, or null when it is not kept.
    const Answer* Find(int classID) {
        if (m_ClassIDs[m_Last] == classID) return &m_Answers[m_Last];
        const int next = m_Last + 1 < m_Kept ? m_Last + 1 : 0;
        if (m_ClassIDs[next] != classID) return FindElsewhere(classID);
        m_Last = next;
        return &m_Answers[next];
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
        m_Last = place;
        return m_Answers[place];
    }

private:
    const Answer* FindElsewhere(int classID) {
        for (int i = 0; i < m_Kept; ++i) {
            if (m_ClassIDs[i] != classID) continue;
            m_Last = i;
            return &m_Answers[i];
        }
        return nullptr;
    }

    // An unused place has an ID no class has.
    int m_ClassIDs[kCount] = {INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    Answer m_Answers[kCount] = {};
    int m_Kept = 0;
    int m_Oldest = 0;
    int m_Last = 0;
};
