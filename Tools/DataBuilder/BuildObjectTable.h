// Where every object of a build goes: its file (a path relative to the data folder) and its
// path ID inside that file.
#pragma once
#include <map>
#include <string>
#include <vector>

class Object;

struct BuildLocation {
    std::string fileName;
    int pathID = 0;
};

class BuildObjectTable {
public:
    // Refuses (logged) an absolute or climbing file name, a path ID below 1, an object placed
    // twice and a (file, path ID) taken by another object.
    bool Assign(Object& object, const std::string& fileName, int pathID);
    // Each at the next path ID from the first.
    template <class T> bool AssignConsecutive(const std::vector<T*>& objects, const std::string& fileName, int firstPathID) {
        for (size_t i = 0; i < objects.size(); ++i)
            if (!Assign(*objects[i], fileName, firstPathID + static_cast<int>(i))) return false;
        return true;
    }
    // Null for an object without a file.
    const BuildLocation* Find(int instanceID) const;
    // The objects of one file, by ascending path ID.
    std::vector<Object*> ObjectsOf(const std::string& fileName) const;

private:
    std::map<int, BuildLocation> m_Locations;
    std::map<std::string, std::map<int, Object*>> m_Files;
};
