// Tests that read built data files share one persistent manager's numbering: whatever a test read
// and left alive keeps its instance ID, and the next test's reads of the same file find it in place
// of their own objects.
#pragma once
#include <initializer_list>
#include <string>

namespace OrvexTest {

// Every live object read from the files goes, what references pulled in with the objects a test
// loaded too, and the files are unloaded, so the next read of them starts afresh.
void DestroyObjectsReadFrom(std::initializer_list<std::string> files);

}  // namespace OrvexTest
