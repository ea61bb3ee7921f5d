// The two-way map between instance IDs and (file index, path ID) pairs of persistent objects.
// Persistent IDs are positive, even, and handed out in steps of 2.
#pragma once
#include <map>
#include <utility>

struct SerializedObjectIdentifier {
    int fileIndex = -1;
    int pathID = 0;
};

class Remapper {
public:
    // File index -1 gives 0.
    int GetOrCreate(int fileIndex, int pathID);
    // False, with (-1, 0), for an ID it does not know.
    bool Find(int instanceID, SerializedObjectIdentifier& out) const;
    bool IsKnown(int instanceID) const;
    void Remove(int instanceID);

    int GetHighestID() const { return m_HighestID; }
    void RaiseHighestID(int floor) {
        if (m_HighestID < floor) m_HighestID = floor;
    }

private:
    std::map<std::pair<int, int>, int> m_ByIdentifier;
    std::map<int, std::pair<int, int>> m_ByInstanceID;
    int m_HighestID = 0;
};
