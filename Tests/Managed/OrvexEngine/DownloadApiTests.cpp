/*
 * Checks the script-side download API from both ends: URL and form encoding, header text parsing,
 * and downloads run against a local HTTP server or a hand-fed test download. Small helpers turn
 * C++ strings into script strings and byte arrays and back, so expectations can be written as
 * plain literals. The download tests share one pattern: start a handle, wait until it is done,
 * then read bytes, text, headers or a texture from it. Some reads are made before that wait on
 * purpose, to pin down what an unfinished download gives. Textures made here are destroyed by the
 * tests themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/WWW.h"
#include "Managed/OrvexEngine/WebForm.h"
#include "Managed/OrvexEngine/WebTranscoder.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Graphics/ScreenReadPermission.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Core/Platform/TestDownload.h"
#include "Tests/Runtime/Graphics/ImageFileFixtures.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"
#include "Tests/Support/TestHttpServer.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::WebForm;
using OrvexEngine::WebTranscoder;
using OrvexEngine::WWW;
using OrvexTest::PollHttpUntil;
using OrvexTest::TestHttpRequest;
using OrvexTest::TestHttpServer;
using Bytes = ScriptArrayOf<uint8_t>;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// Null becomes "<null>" so that an expectation can tell a null script string from an empty one,
// which gives "".
std::string Utf8(const ScriptRef<ScriptString>& text) { return text ? text->ToUtf8() : std::string("<null>"); }

ScriptRef<Bytes> MakeBytes(const std::string& bytes) {
    ScriptRef<Bytes> array = Bytes::Create(static_cast<int32_t>(bytes.size()));
    // Going through uint8_t keeps bytes above 0x7f intact, so "\xff" is stored as 255 whether or
    // not char is signed.
    for (size_t i = 0; i < bytes.size(); ++i) (*array)[static_cast<int32_t>(i)] = static_cast<uint8_t>(bytes[i]);
    return array;
}

// A null array reads as an empty string, because the loop condition tests the reference before
// asking for its length.
std::string FromBytes(const ScriptRef<Bytes>& bytes) {
    std::string text;
    for (int32_t i = 0; bytes && i < bytes->GetLength(); ++i) text += static_cast<char>((*bytes)[i]);
    return text;
}

std::string ContentType(const ScriptRef<WebForm>& form) { return Utf8(form->get_headers()->get_Item(Text("Content-Type"))); }

TEST(WebTranscoderTest, UrlEncodingEscapesWhatAUrlCannotCarry) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"a b", "a+b"}, {"\x7f", "%7f"}, {"x/y&z", "x%2fy%26z"}, {"safe-._~", "safe-._~"}, {"\x01\xff", "%01%ff"},
    };
    // URL encoding works byte by byte: a space becomes '+', and other escaped bytes become '%'
    // with two lower-case hex digits, so 0x7f gives "%7f". The characters "-._~" pass unchanged.
    for (const Case& c : cases) EXPECT_EQ(FromBytes(WebTranscoder::URLEncode(MakeBytes(c.input))), c.expected) << c.input;
    // Quoted-printable differs from the URL form: a space becomes '_', the escape sign is '=', and
    // the hex digits are upper case. The escape sign itself must be escaped, so '=' gives "=3D",
    // and é gives its two UTF-8 bytes "=C3=A9".
    EXPECT_EQ(Utf8(WebTranscoder::QPEncode(Text("a b=é"), System::Text::Encoding::get_UTF8())), "a_b=3D=C3=A9");
    EXPECT_EQ(Utf8(WWW::EscapeURL(Text("ä b"))), "%c3%a4+b");
    // Empty text stays empty, while a missing encoding or a missing text gives null.
    EXPECT_EQ(Utf8(WWW::EscapeURL(Text(""))), "");
    EXPECT_EQ(Utf8(WWW::EscapeURL(Text("x"), nullptr)), "<null>");
    EXPECT_EQ(Utf8(WWW::EscapeURL(nullptr)), "<null>");
}

TEST(WebFormTest, TextFieldsAreUrlEncodedAndOneBinaryFieldMakesItMultipart) {
    ScriptRef<WebForm> form = New<WebForm>();
    form->AddField(Text("name"), Text("a b"));
    form->AddField(Text("x&y"), Text("1"));
    // The '&' inside the field name is escaped to "%26"; left as it is, it would read as the
    // separator between two fields.
    EXPECT_EQ(FromBytes(form->get_data()), "name=a+b&x%26y=1");
    EXPECT_EQ(ContentType(form), "application/x-www-form-urlencoded");

    // One binary field switches the whole form to multipart, including the text fields added
    // earlier. With no file name or type given, the part falls back to "file.dat" and
    // application/octet-stream.
    form->AddBinaryData(Text("file"), MakeBytes("\x89PNG\r\n\x1a\n"), nullptr, nullptr);
    const std::string type = ContentType(form);
    ASSERT_EQ(type.rfind("multipart/form-data; boundary=\"", 0), 0u);
    // The prefix checked above is 31 characters long, ending in the opening quote. The boundary
    // takes the next 40 and the closing quote one more, 72 in all.
    const std::string boundary = type.substr(31, 40);
    EXPECT_EQ(type.size(), 31u + 40u + 1u);
    for (char c : boundary) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << boundary;
    const std::string body = FromBytes(form->get_data());
    // Searching backwards from position 0 can only match at the very start, so this is a
    // starts-with test. The body must use the same boundary that the Content-Type header
    // announced.
    EXPECT_EQ(body.rfind("\r\n--" + boundary + "\r\nContent-Type: text/plain; charset=\"utf-8\"\r\n"
                         "Content-disposition: form-data; name=\"name\"\r\n\r\na b",
                         0),
              0u);
    // Exactly the eight signature bytes are not a PNG picture.
    EXPECT_NE(body.find("Content-Type: application/octet-stream\r\nContent-disposition: form-data; name=\"file\"; "
                        "filename=\"file.dat\"\r\n\r\n\x89PNG"),
              std::string::npos);
    // The closing line is 48 characters: two for the line break, two dashes, 40 for the boundary,
    // two more dashes and the final line break.
    EXPECT_EQ(body.substr(body.size() - 48), "\r\n--" + boundary + "--\r\n");
}

TEST(WebFormTest, PngContentsAndNonAsciiNamesAreMarked) {
    ScriptRef<WebForm> form = New<WebForm>();
    // Nine bytes, the eight of the signature and one more, are enough to be taken as a PNG. The
    // file name is then built from the field name, giving "pic.png".
    form->AddBinaryData(Text("pic"), MakeBytes(std::string("\x89PNG\r\n\x1a\n", 8) + "x"), nullptr, nullptr);
    form->AddBinaryData(Text("bild ä"), MakeBytes("1"), Text("f.bin"), Text("application/x-test"));
    const std::string body = FromBytes(form->get_data());
    EXPECT_NE(body.find("Content-Type: image/png\r\nContent-disposition: form-data; name=\"pic\"; filename=\"pic.png\""),
              std::string::npos);
    // A non-ASCII name is written as an encoded word with its charset, while the plain "f.bin"
    // beside it stays as given.
    EXPECT_NE(body.find("Content-Type: application/x-test\r\nContent-disposition: form-data; name=\"=?utf-8?Q?bild_=C3=A4?=\"; "
                        "filename=\"f.bin\""),
              std::string::npos);
}

TEST(WebFormTest, AQuoteInANameCannotEndItsParameterNorALineBreakInATypeAddAHeader) {
    ScriptRef<WebForm> form = New<WebForm>();
    form->AddBinaryData(Text("a\"; filename=\"x.exe"), MakeBytes("1"), Text("f\".bin"), nullptr);
    const std::string body = FromBytes(form->get_data());
    // A quote or semicolon in a name is enough to choose the encoded form: the quote becomes "=22"
    // and the semicolon "=3B", so the quoted parameter ends only where the form closes it.
    EXPECT_NE(body.find("name=\"=?utf-8?Q?a=22=3B_filename=3D=22x.exe?=\"; filename=\"=?utf-8?Q?f=22.bin?=\"\r\n"),
              std::string::npos)
        << body;
    EXPECT_NE(OrvexTest::RaisedMessage([&] { form->AddBinaryData(Text("t"), MakeBytes("1"), nullptr, Text("a/b\r\nX-Evil: 1")); }),
              "");
    EXPECT_NE(OrvexTest::RaisedMessage([&] { form->AddBinaryData(Text("t"), MakeBytes("1"), nullptr, Text("a/b\nX: 1")); }), "");
    // The refused calls must leave no half-added part behind. Whole bodies can be compared because
    // the form keeps its boundary from one read to the next.
    EXPECT_EQ(FromBytes(form->get_data()), body);
}

TEST(WWWHeaderTest, HeaderTextParsesIntoUpperCaseKeysWithTheLastValueKept) {
    // The first line is stored under STATUS, the line without a separator is dropped, and the
    // repeated "Set" keeps its later value. That leaves STATUS, SET, CONTENT-TYPE, X-EMPTY and
    // X-BLANK, the five entries counted below. Lines may end in either "\n" or "\r\n".
    ScriptRef<WWW::Headers> headers =
        WWW::ParseHTTPHeaderString(Text("HTTP/1.1 200 OK\nSet: 1\r\nSet: 2\nno separator\nContent-Type: a: b\nX-Empty: \nX-Blank: \r\n"));
    EXPECT_EQ(Utf8(headers->get_Item(Text("STATUS"))), "HTTP/1.1 200 OK");
    EXPECT_EQ(Utf8(headers->get_Item(Text("SET"))), "2");
    EXPECT_EQ(Utf8(headers->get_Item(Text("CONTENT-TYPE"))), "a: b");
    // A header with an empty value stays, with that value.
    EXPECT_EQ(Utf8(headers->get_Item(Text("X-EMPTY"))), "");
    EXPECT_EQ(Utf8(headers->get_Item(Text("X-BLANK"))), "");
    EXPECT_EQ(headers->get_Count(), 5);
    EXPECT_EQ(OrvexTest::RaisedMessage([] { WWW::ParseHTTPHeaderString(nullptr); }).empty(), false);
}

class WWWApiTest : public testing::Test {
protected:
    // Callers assert the result, since the reads that follow mean something else on an unfinished
    // download.
    static bool WaitDone(const ScriptRef<WWW>& www) { return PollHttpUntil([&] { return www->get_isDone(); }); }
};

TEST_F(WWWApiTest, ADownloadGivesBytesTextAndHeadersOnceDone) {
    TestHttpServer server([](const TestHttpRequest& request) {
        if (request.target == "/latin") return TestHttpServer::Answer(200, "abc", "Content-Type: text/plain; charset=\"us-ascii\"\r\n");
        if (request.target == "/odd") return TestHttpServer::Answer(200, "\xc3\xa4", "Content-Type: text/plain; charset=klingon\r\n");
        // Any other path gets a body split in two, "do" and then "ne", so the download is still
        // incomplete after the first piece.
        return OrvexTest::TestHttpAnswer{{"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\ndo", "ne"}, 200};
    });
    ScriptRef<WWW> slow = New<WWW>(Text(server.Url("/slow")));
    EXPECT_FALSE(slow->get_isDone());
    // Before the end, the bytes are an empty array rather than null, but asking for the text
    // raises.
    const ScriptRef<Bytes> early = slow->get_bytes();
    ASSERT_TRUE(early);
    EXPECT_EQ(early->GetLength(), 0);
    EXPECT_NE(OrvexTest::RaisedMessage([&] { slow->get_text(); }), "");
    ASSERT_TRUE(WaitDone(slow));
    EXPECT_EQ(FromBytes(slow->get_bytes()), "done");
    EXPECT_EQ(Utf8(slow->get_error()), "<null>");
    EXPECT_EQ(slow->get_uploadProgress(), 1.0f);

    ScriptRef<WWW> latin = New<WWW>(Text(server.Url("/latin")));
    ASSERT_TRUE(WaitDone(latin));
    EXPECT_EQ(Utf8(latin->get_text()), "abc");
    EXPECT_EQ(Utf8(latin->get_responseHeaders()->get_Item(Text("CONTENT-TYPE"))), "text/plain; charset=\"us-ascii\"");

    OrvexTest::LogCapture log;
    ScriptRef<WWW> odd = New<WWW>(Text(server.Url("/odd")));
    ASSERT_TRUE(WaitDone(odd));
    // An unknown charset falls back to UTF-8, so the bytes C3 A4 read as one letter, and a single
    // log message names the charset.
    EXPECT_EQ(Utf8(odd->get_text()), "ä");
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("klingon"), std::string::npos);
}

TEST_F(WWWApiTest, FormsAndHeadersArePostedAndAnUnpairedHeaderNameIsDropped) {
    TestHttpServer server([](const TestHttpRequest& request) { return TestHttpServer::Answer(200, request.body); });
    ScriptRef<WebForm> form = New<WebForm>();
    form->AddField(Text("k"), Text("v w"));
    ScriptRef<WWW> posted = New<WWW>(Text(server.Url("/form")), form);
    ASSERT_TRUE(WaitDone(posted));
    EXPECT_EQ(FromBytes(posted->get_bytes()), "k=v+w");

    // This handle is started through the internal call directly, which takes headers as a flat
    // array of alternating names and values. Three entries leave "B" without a value.
    ScriptRef<WWW> raw = ScriptRef<WWW>::FromObject(CreateScriptObject(WWW::StaticClass()).Object());
    ScriptRef<System::StringArray> headers = System::StringArray::Create(3);
    headers->Set(0, Text("A"));
    headers->Set(1, Text("1"));
    headers->Set(2, Text("B"));
    ORVEX_ICALL("OrvexEngine.WWW::InitWWW", void(ScriptObject*, ScriptString*, ScriptObject*, ScriptObject*))(
        raw.Get(), Text(server.Url("/pairs")).Get(), nullptr, headers.Object());
    ASSERT_TRUE(WaitDone(raw));
    const auto requests = server.Requests();
    // The form request is first because it was waited for before the second one started. The
    // server lists header names in lower case, hence "a" for "A".
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].headers.at("a"), "1");
    EXPECT_EQ(requests[1].headers.count("b"), 0u);
    raw->Dispose();
}

TEST_F(WWWApiTest, TexturesComeFromTheDownloadedPictureOrShowTheErrorImageBeforeTheEnd) {
    OrvexTest::PNGFixture picture;
    picture.width = 2;
    picture.height = 3;
    picture.samples.assign(2 * 3 * 4, 0x80);
    // Declared before the server, whose handler holds it by reference, so the bytes outlive the
    // handler.
    const std::vector<uint8_t> png = OrvexTest::WritePNG(picture);
    TestHttpServer server([&](const TestHttpRequest&) {
        return OrvexTest::TestHttpAnswer{{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(png.size()) + "\r\n\r\n",
                                          std::string(png.begin(), png.end())},
                                         200};
    });
    ScriptRef<WWW> www = New<WWW>(Text(server.Url("/picture.png")));
    auto early = ScriptingObjectToObject<::Texture2D>(www->GetTexture(false).Object());
    ASSERT_NE(early, nullptr);
    // The error image is 8 wide, which cannot be confused with the picture's 2.
    EXPECT_EQ(early->GetDataWidth(), 8);
    ASSERT_TRUE(WaitDone(www));
    auto texture = ScriptingObjectToObject<::Texture2D>(www->GetTexture(true).Object());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetDataWidth(), 2);
    EXPECT_EQ(texture->GetDataHeight(), 3);
    EXPECT_FALSE(texture->IsReadable());
    auto readable = ScriptingObjectToObject<::Texture2D>(www->get_texture().Object());
    EXPECT_TRUE(readable->IsReadable());
    // Each of the three reads made its own texture, so each is destroyed once.
    for (::Texture2D* made : {early, texture, readable}) Object::DestroySingleObject(made);
}

// A download the server gave no permission for: its picture is unreadable, and since it may be on
// screen, reading the screen back is refused from then on.
OrvexTest::TestDownload* s_Unpermitted = nullptr;
::WWW* CreateUnpermittedDownload(const char* url, const char*, int, const ::WWW::RequestHeaders&, bool, int, uint32_t) {
    // The pointer is kept so the test can feed the download. It is not deleted here, only cleared
    // once the handle has been disposed.
    s_Unpermitted = new OrvexTest::TestDownload(url);
    s_Unpermitted->SetCrossDomainPermission(false);
    return s_Unpermitted;
}

TEST_F(WWWApiTest, APictureWithoutTheServersPermissionTurnsScreenReadingOff) {
    OrvexTest::PNGFixture picture;
    picture.width = 2;
    picture.height = 3;
    picture.samples.assign(2 * 3 * 4, 0x80);
    ::WWW::SetPlatformFactory(&CreateUnpermittedDownload);
    // The factory is global, so it is installed only while this one handle is made.
    ScriptRef<WWW> www = New<WWW>(Text("http://elsewhere/picture.png"));
    ::WWW::SetPlatformFactory(nullptr);
    ASSERT_NE(s_Unpermitted, nullptr);
    s_Unpermitted->Receive(OrvexTest::WritePNG(picture), true);
    ASSERT_TRUE(IsScreenReadAllowed());
    auto texture = ScriptingObjectToObject<::Texture2D>(www->get_texture().Object());
    const bool screenReadable = IsScreenReadAllowed();
    // The flag is global too. It is copied and switched back on before any further assertion,
    // since a failing ASSERT leaves the test at once and would keep screen reading off for later
    // tests.
    SetScreenReadAllowed(true);
    EXPECT_FALSE(screenReadable);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetDataWidth(), 2);
    EXPECT_FALSE(texture->IsReadable());
    Object::DestroySingleObject(texture);
    www->Dispose();
    s_Unpermitted = nullptr;
}

TEST_F(WWWApiTest, ADisposedHandleRaisesOnEveryRead) {
    TestHttpServer server([](const TestHttpRequest&) { return TestHttpServer::Answer(200, "x"); });
    ScriptRef<WWW> www = New<WWW>(Text(server.Url("/x")));
    www->Dispose();
    // A second Dispose is allowed; only reads raise afterwards.
    www->Dispose();
    const std::string disposed = "NullReferenceException: WWW class has already been disposed.";
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { www->get_isDone(); }), disposed);
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { www->get_bytes(); }), disposed);
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { www->get_error(); }), disposed);
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { www->get_uploadProgress(); }), disposed);
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { www->get_responseHeadersString(); }), disposed);
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { www->GetTexture(false); }), disposed);
}

}}  // namespace ::ORVEX_FILE_ID
