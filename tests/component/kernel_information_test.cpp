// The identity answers of the component: names, version, server, folder, help file, menu entries and icons.
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "component_test_support.h"

namespace qz::component_test {
namespace kernel_information_test {
namespace {

using KernelInformationTest = ComponentTest;

// A string answer: nothing for the null string.
using Answer = std::optional<std::u16string>;
// Keeps the null string distinct from the empty one. Several answers differ only in this: the help
// file is an empty string, while an unknown menu identifier gives null.
Answer AnswerOf(const BStr& s) { return s.IsNull() ? Answer() : Answer(std::u16string(s.View())); }

// Tests compare these texts instead of the optionals, which makes a failure readable. The quotes
// keep the cases apart: null prints as null, an empty string as "" and a string spelling that word
// as "null".
std::string Show(const Answer& a) { return a ? "\"" + ToUtf8(*a) + "\"" : std::string("null"); }

// The getters share one signature, so they are called through a member pointer and compared with a
// table. These are exact texts, including the space in front of the version.
TEST_F(KernelInformationTest, ConstantAnswers) {
    Host host(LibraryPath());
    ComPtr<IKernelInformation> info = host.KernelInformation();
    using Getter = HRESULT (IKernelInformation::*)(BStr*);
    struct Case {
        const char* member;
        Getter get;
        Answer expected;
    };
    const std::vector<Case> cases = {
        {"DeviceName", &IKernelInformation::get_DeviceName, u"5170K Analog V02.01"},
        {"DeviceDescription", &IKernelInformation::get_DeviceDescription, u"Flow()"},
        {"ManufacturerName", &IKernelInformation::get_ManufacturerName, u"KORVEL"},
        {"GetLocalVersion", &IKernelInformation::get_GetLocalVersion, u" 1.4.162.1"},
        {"ServerName", &IKernelInformation::get_ServerName, u"QZRWLNA6K815309.dll"},
        {"ExternalHelpFile", &IKernelInformation::get_ExternalHelpFile, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // Filled with other text first, so a getter that returned S_OK without writing its answer
        // would be caught. The menu tests below use the same start value.
        BStr out(u"stale");
        ASSERT_EQ((info.get()->*c.get)(&out), S_OK);
        EXPECT_EQ(Show(AnswerOf(out)), Show(c.expected));
    }
    BStr version;
    ASSERT_EQ(info->get_GetLocalVersion(&version), S_OK);
    ASSERT_EQ(version.Length(), 10u);
    EXPECT_EQ(version.View()[0], u' ');
}

// The identifiers fall into three groups: 1 to 6 name a menu, 7 to 11 give an empty string, and
// the rest give null. The values 0 and 12 sit just outside the range, and INT_MIN and INT_MAX test
// its extremes. An identifier out of range is still answered with S_OK, so a caller tells it apart
// by the null string alone.
TEST_F(KernelInformationTest, StandardMenuEntries) {
    Host host(LibraryPath());
    ComPtr<IKernelInformation> info = host.KernelInformation();
    struct Case {
        int32_t menuId;
        Answer expected;
    };
    const std::vector<Case> cases = {
        {INT_MIN, std::nullopt}, {-1, std::nullopt}, {0, std::nullopt},
        {1, u"upload_variables"}, {2, u"upload_variables"}, {3, u"root_menu"},
        {4, u"__QZR__process_variables"}, {5, u"__QZR__process_variables"}, {6, u"__QZR__status_display"},
        {7, u""}, {8, u""}, {9, u""}, {10, u""}, {11, u""},
        {12, std::nullopt}, {13, std::nullopt}, {INT_MAX, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("MenuId " + std::to_string(c.menuId));
        BStr out(u"stale");
        ASSERT_EQ(info->get_StdMenuEntry(c.menuId, &out), S_OK);
        EXPECT_EQ(Show(AnswerOf(out)), Show(c.expected));
    }
}

// The answer is null and not an empty string, which sets it apart from standard menu identifiers 7
// to 11. Negative and extreme indexes are included because they too must give S_OK.
TEST_F(KernelInformationTest, ExternalMenuEntriesAreNullForEveryIndex) {
    Host host(LibraryPath());
    ComPtr<IKernelInformation> info = host.KernelInformation();
    for (int32_t index : {INT_MIN, -1, 0, 1, 2, 7, 100, INT_MAX}) {
        SCOPED_TRACE("Index " + std::to_string(index));
        BStr out(u"stale");
        ASSERT_EQ(info->get_ExtMenuEntry(index, &out), S_OK);
        EXPECT_TRUE(out.IsNull()) << Show(AnswerOf(out));
    }
}

TEST_F(KernelInformationTest, ExternalMenuDescriptionLeavesItsArgumentsAsTheyWere) {
    Host host(LibraryPath());
    ComPtr<IKernelInformation> info = host.KernelInformation();
    // The values serve both as input and as expected output. Null and empty strings have separate
    // rows, so a method that turned one into the other would fail.
    struct Case {
        const char* what;
        int32_t index;
        int32_t applicationId;
        Answer name;
        Answer description;
    };
    const std::vector<Case> cases = {
        {"texts", 0, 1234, u"frame name", u"frame description"},
        {"null strings", 1, -7, std::nullopt, std::nullopt},
        {"empty strings", -1, 0, u"", u""},
        {"mixed", 99, INT_MAX, u"x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t applicationId = c.applicationId;
        BStr name = c.name ? BStr(*c.name) : BStr::Null();
        BStr description = c.description ? BStr(*c.description) : BStr::Null();
        ASSERT_EQ(info->GetExtMenuDescription(c.index, &applicationId, &name, &description), S_OK);
        EXPECT_EQ(applicationId, c.applicationId);
        EXPECT_EQ(Show(AnswerOf(name)), Show(c.name));
        EXPECT_EQ(Show(AnswerOf(description)), Show(c.description));
    }
}

TEST_F(KernelInformationTest, ServerPathIsTheLibrarysFolder) {
    Host host(LibraryPath());
    ComPtr<IKernelInformation> info = host.KernelInformation();
    // canonical resolves symbolic links and throws if the library file does not exist. The
    // expected folder is therefore the one that really holds the library, even when the configured
    // path is a link to it.
    std::filesystem::path real = std::filesystem::canonical(LibraryPath());
    std::string folder = real.parent_path().string();
    // Asked twice, so an answer that changed after the first call, for example by adding to a kept
    // string, would show up.
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE("call " + std::to_string(call));
        BStr path;
        ASSERT_EQ(info->get_ServerPath(&path), S_OK);
        ASSERT_FALSE(path.IsNull());
        std::string text = path.Utf8();
        EXPECT_EQ(text, folder);
        // Stops the test here on an empty answer, because calling back() on an empty string is
        // undefined.
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.back(), '/');
        EXPECT_NE(text.back(), '\\');
        // With a trailing separator filename() would be empty, so this confirms that the last part
        // of the answer is the folder's own name.
        EXPECT_EQ(std::filesystem::path(text).filename(), real.parent_path().filename());
    }
    BStr help(u"stale");
    ASSERT_EQ(info->get_ExternalHelpFile(&help), S_OK);
    EXPECT_FALSE(help.IsNull());
    EXPECT_EQ(help.Length(), 0u);
}

// Number of images in an icon file image (its directory header).
int ImageCount(const std::vector<uint8_t>& icon) {
    // The count is a 16-bit little-endian number at offsets 4 and 5 of the six-byte header: bytes
    // 2 and 0 give 2 | (0 << 8) = 2, and bytes 2 and 1 would give 258. Shorter data gives -1,
    // which matches no expected count.
    return icon.size() >= 6 ? icon[4] | (icon[5] << 8) : -1;
}

TEST_F(KernelInformationTest, IconsAreNewPicturesEachTime) {
    Host host(LibraryPath());
    ComPtr<IKernelInformation> info = host.KernelInformation();
    struct Case {
        const char* member;
        HRESULT (IKernelInformation::*get)(IPictureDisp**);
        int images;
    };
    const std::vector<Case> cases = {
        {"DeviceIcon", &IKernelInformation::get_DeviceIcon, 2},
        {"ManufacturerIcon", &IKernelInformation::get_ManufacturerIcon, 1},
    };
    std::vector<std::vector<uint8_t>> icons;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // Both pictures stay alive through the checks, so different identities really mean two
        // objects and not one address used twice.
        ComPtr<IPictureDisp> first, second;
        ASSERT_EQ((info.get()->*c.get)(first.put()), S_OK);
        ASSERT_EQ((info.get()->*c.get)(second.put()), S_OK);
        ASSERT_TRUE(first);
        ASSERT_TRUE(second);
        EXPECT_NE(Identity(first), Identity(second)) << "two distinct pictures";
        for (const ComPtr<IPictureDisp>& p : {first, second}) {
            int16_t type = 0;
            int32_t width = 0, height = 0;
            ASSERT_EQ(p->get_Type(&type), S_OK);
            ASSERT_EQ(p->get_Width(&width), S_OK);
            ASSERT_EQ(p->get_Height(&height), S_OK);
            EXPECT_EQ(type, PICTYPE_ICON);
            EXPECT_EQ(width, 32);
            EXPECT_EQ(height, 32);
        }
        std::vector<uint8_t> a, b;
        ASSERT_EQ(first->get_IconData(&a), S_OK);
        ASSERT_EQ(second->get_IconData(&b), S_OK);
        // Separate objects must still carry identical bytes, so the image count below is read from
        // the first picture only.
        EXPECT_EQ(a, b) << "the same icon";
        EXPECT_EQ(ImageCount(a), c.images);
        icons.push_back(a);
    }
    // Each pass of the loop adds one entry, and a failed ASSERT leaves the test before this line,
    // so both indexes exist here.
    EXPECT_NE(icons[0], icons[1]) << "device and manufacturer icons differ";
}

// Two separately obtained objects have to agree with each other. The text for identifier 3 is
// itself checked in StandardMenuEntries.
TEST_F(KernelInformationTest, ObjectsAnswerAlike) {
    Host host(LibraryPath());
    ComPtr<IKernelInformation> a = host.KernelInformation();
    ComPtr<IKernelInformation> b = host.KernelInformation();
    EXPECT_NE(Identity(a), Identity(b));
    BStr x, y;
    ASSERT_EQ(a->get_StdMenuEntry(3, &x), S_OK);
    ASSERT_EQ(b->get_StdMenuEntry(3, &y), S_OK);
    EXPECT_EQ(x.Utf8(), y.Utf8());
}

}  // namespace
}  // namespace kernel_information_test
}  // namespace qz::component_test
