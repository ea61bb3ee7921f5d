// The serialized forms of the screen GUI elements: their fields under their names in order, and
// a write and read that brings every value back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/IMGUI/GUIText.h"
#include "Runtime/IMGUI/GUITexture.h"
#include "Runtime/Serialize/TypeTreeTransfer.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Runtime/Text/TextTestWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// The names after the behaviour's own fields.
template <class T>
std::vector<std::string> FieldNames(T& object) {
    // The transfer describes the object's fields as a tree instead of writing their values. The
    // list takes the root's direct children, so the parts of a colour or a rectangle do not appear
    // in it.
    TypeTree tree;
    TypeTreeTransfer transfer(tree, 0, &object, sizeof(T));
    transfer.BeginTransfer("Base", T::GetClassStringStatic(), &object, 0);
    object.VirtualRedirectTransfer(transfer);
    transfer.EndTransfer();
    std::vector<std::string> names;
    bool afterEnabled = false;
    for (const TypeTree& child : tree.m_Children) {
        if (afterEnabled) names.emplace_back(child.m_Name.c_str());
        // Updated after the name is tested, so m_Enabled itself stays out of the list. Without a
        // field of that name the list would be empty.
        afterEnabled = afterEnabled || std::string(child.m_Name.c_str()) == "m_Enabled";
    }
    return names;
}

// An element on a game object of its own, destroyed with it.
template <class T>
class Element {
public:
    // The comma expression starts the text world before the game object is created, since both
    // happen in the initializer list. The component is then looked up on that object; classID must
    // be the ID of T, as the cast does not check it.
    Element(const char* component, int classID)
        : m_Object((StartTextWorld(), CreateGameObject("Element", "Transform", component, nullptr))),
          m_Element(*static_cast<T*>(m_Object->QueryComponentExactClassID(classID))) {}
    ~Element() { DestroyGameObject(m_Object); }
    T& operator*() { return m_Element; }

private:
    // Declared before m_Element, whose initializer reads it: members are initialized in the order
    // of their declaration.
    GameObject* m_Object;
    T& m_Element;
};

// A free element to read into: what it reads names the written one's game object.
template <class T>
class Loose {
public:
    // Produced without a game object, then reset so that the read starts from the class's default
    // values.
    explicit Loose(int classID) : m_Element(*static_cast<T*>(Object::Produce(classID, 0, kMemBaseObject, kCreateDefault))) {
        m_Element.Reset();
    }
    // Destroys the component alone. In the tests it is declared after the written element and so
    // goes before it, while the game object it names still exists.
    ~Loose() { Object::DestroySingleObject(&m_Element); }
    T& operator*() { return m_Element; }

private:
    T& m_Element;
};

// The serialized form as a std::vector, which EXPECT_EQ can compare and print.
template <class T>
std::vector<uint8_t> Bytes(T& object) {
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(object);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

TEST(GUIElementSerialize, ATextureStoresItsFieldsInOrderAndReadsThemBack) {
    Element<GUITexture> writtenElement("GUITexture", kClassGUITexture);
    Loose<GUITexture> readElement(kClassGUITexture);
    GUITexture& written = *writtenElement;
    GUITexture& read = *readElement;
    // Compared as an ordered list: a field that was moved, renamed or added fails here even if it
    // still survives a write and read.
    EXPECT_EQ(FieldNames(written), (std::vector<std::string>{"m_Texture", "m_Color", "m_PixelInset", "m_LeftBorder",
                                                             "m_RightBorder", "m_TopBorder", "m_BottomBorder"}));
    // The values differ from one another, so two fields that changed places on the way would not
    // go unnoticed.
    written.SetColor(ColorRGBAf(0.1f, 0.2f, 0.3f, 0.4f));
    written.SetPixelInset(Rectf(1, 2, 3, 4));
    written.SetBorders(5, 6, 7, 8);
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(written);
    EXPECT_FALSE(SerializeTest::ReadFromBytes(read, bytes).corrupt);
    EXPECT_EQ(read.GetColor().b, 0.3f);
    EXPECT_EQ(read.GetPixelInset().height, 4.0f);
    // The borders come back in their order: written again they give the same bytes.
    EXPECT_EQ(Bytes(read), Bytes(written));
}

TEST(GUIElementSerialize, ATextStoresItsFieldsInOrderAndReadsThemBack) {
    Element<GUIText> writtenElement("GUIText", kClassGUIText);
    Loose<GUIText> readElement(kClassGUIText);
    GUIText& written = *writtenElement;
    GUIText& read = *readElement;
    EXPECT_EQ(FieldNames(written),
              (std::vector<std::string>{"m_Text", "m_Anchor", "m_Alignment", "m_PixelOffset", "m_LineSpacing", "m_TabSize",
                                        "m_Font", "m_Material", "m_FontSize", "m_FontStyle", "m_Color", "m_PixelCorrect",
                                        "m_RichText"}));
    written.SetText("abc");
    // The anchor, the offset and the pixel correction have no check of their own below. The final
    // comparison of bytes covers them, because a value lost in reading would be written
    // differently.
    written.SetAnchor(7);
    // A fraction and a negative number, which a passage through an unsigned or whole number would
    // change.
    written.SetPixelOffset(Vector2f(2.5f, -1));
    written.SetPixelCorrect(false);
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(written);
    EXPECT_FALSE(SerializeTest::ReadFromBytes(read, bytes).corrupt);
    EXPECT_EQ(read.GetText(), "abc");
    EXPECT_EQ(Bytes(read), Bytes(written));
}

}}  // namespace ::ORVEX_FILE_ID
