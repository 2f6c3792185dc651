// The reference frame's method context on its own: language sections, the scripted user, the
// simulated device, prompts with their placeholders, the run's abort list and character arrays.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "host/descriptor_lines.h"
#include "host/language.h"
#include "host/method_context.h"
#include "platform/collection.h"
#include "platform/runtime.h"
#include "tests/support/device_run.h"
#include "tests/support/leak_check.h"

using namespace qz;
using namespace qz::host;
using qz::testing_support::DeviceRun;

namespace method_context_test {
namespace {

// Lines piped into a run as ddhost reads them: the text in a file on a descriptor, read through the
// descriptor reader the tool uses for its standard input.
LineSource PipedLines(const std::string& text) {
    // A shared_ptr made with its own deleter runs it for a null pointer too, so the deleter tests
    // for null before fclose, which must not be given one.
    std::shared_ptr<std::FILE> file(std::tmpfile(), [](std::FILE* f) {
        if (f) std::fclose(f);
    });
    // The reader works on the bare descriptor and knows nothing of stdio's buffer. The text must
    // therefore be flushed first, and the offset, which the write left at the end, set back to 0;
    // without either step the reader would meet the end of input at once.
    if (!file || std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() || std::fflush(file.get()) != 0 ||
        ::lseek(fileno(file.get()), 0, SEEK_SET) != 0)
        ADD_FAILURE() << "cannot write the piped lines";
    // ADD_FAILURE records the failure but does not return, so this line also runs when no file
    // could be made and then passes -1 as the descriptor.
    LineSource read = DescriptorLines(file ? fileno(file.get()) : -1);
    // The lambda keeps a share of the file, because closing it would close the descriptor that the
    // reader still uses. The file lasts as long as the last copy of the returned source.
    return [file, read](std::string& line, std::optional<std::chrono::steady_clock::time_point> until) { return read(line, until); };
}

// Language sections, as a frame picks them for a prompt.
struct SectionCase {
    // The name becomes part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores. The views point at string literals, which last for the
    // whole program.
    const char* name;
    std::u16string_view text;
    const char* language;
    std::u16string_view expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }
// The order of the sections in a text does not matter, as the French and German rows show. A
// numbered marker has no closing bar: in "Enter|049Eingabe|033Entrer" the German text starts right
// after the 9 and ends at the next bar.
const SectionCase kSections[] = {
    {"EnglishComesFirst", u"Zero|fr|Zéro|de|Meßanfang|kt|zero", "en", u"Zero"},
    {"FrenchBeforeGerman", u"Zero|fr|Zéro|de|Meßanfang|kt|zero", "fr", u"Zéro"},
    {"GermanInTheMiddle", u"Zero|fr|Zéro|de|Meßanfang|kt|zero", "de", u"Meßanfang"},
    {"RomanisedLast", u"Zero|fr|Zéro|de|Meßanfang|kt|zero", "kt", u"zero"},
    {"NumberedGermanMarker", u"Enter|049Eingabe|033Entrer", "de", u"Eingabe"},
    {"NumberedFrenchMarker", u"Enter|049Eingabe|033Entrer", "fr", u"Entrer"},
    {"MissingSectionShowsEnglish", u"Std dev|de|Standardabweichg|fr|Ecart-type", "kt", u"Std dev"},
    {"EnglishAlone", u"NOTE", "de", u"NOTE"},
    {"LineBreaksKept", u"A\r\nB|de|C\r\nD", "de", u"C\r\nD"},
};
class LanguageSectionTest : public ::testing::TestWithParam<SectionCase> {};
// The result of LanguageNamed is dereferenced without a test, so each row's language must be one
// of the codes it knows.
TEST_P(LanguageSectionTest, PicksTheSection) {
    EXPECT_EQ(LanguageText(GetParam().text, *LanguageNamed(GetParam().language)), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Texts, LanguageSectionTest, ::testing::ValuesIn(kSections),
                         [](const auto& info) { return std::string(info.param.name); });

// A host with the device's component, a device and a user read from a script.
class MethodContextTest : public testing_support::LeakChecked<> {
protected:
    // Builds the parts in the order they depend on each other: the host, the check and device made
    // from it, the user whose script is read against the device, then the session over the three.
    // The whole script is parsed here, so its "device" lines have reached the device before the
    // method runs, and a malformed line throws from here and not from a prompt.
    void Start(const std::string& script, const std::string& language = "en") {
        host_ = std::make_unique<Host>(Host::DefaultLibraryPath());
        host_->RegisterAll();
        host_->SetValue(*host_->FindEntry(u"primary_variable_code", ITEM_VARIABLE), Variant::I2(0));
        MakeDevice();
        std::istringstream in(script);
        user_ = std::make_unique<ScriptedUser>(ScriptedUser::FromStream(in, "script", *device_));
        session_ = std::make_unique<MethodSession>(*host_, *device_, *user_, language);
        context_ = session_->OpenContext(u"scaled_dac_trim");
    }
    // The device as `ddhost run` makes it: with the one value check made from the frame.
    void MakeDevice() {
        // The old device goes before the check it was built with is replaced, so that no device is
        // left with a check that is gone.
        device_.reset();
        check_ = std::make_unique<ValueCheck>(*host_);
        device_ = std::make_unique<SimulatedDevice>(*host_, *check_);
    }
    // Releases the parts in the reverse of the order in which Start made them, the context before
    // the session that opened it. The base class's TearDown comes last, when the fixture holds
    // nothing any more that its leak check could count.
    void TearDown() override {
        context_ = nullptr;
        session_.reset();
        user_.reset();
        device_.reset();
        check_.reset();
        host_.reset();
        LeakChecked::TearDown();
    }
    // Gives an empty array of the wanted size, as a method passes one in for the status bytes of a
    // reply or for a text.
    ComPtr<DDCharArray> Chars(int32_t size) {
        ComPtr<DDCharArray> a = DDCharArray::Make();
        Check(a->put_Size(size));
        return a;
    }
    // Reads the value the frame holds, which can differ from the device's own, read with
    // device_->Value. A variable that has no value yet gives an empty Variant, and tests compare
    // with Variant() to show that nothing was assigned. The name must exist, since the entry is
    // used without a test.
    Variant Value(std::u16string_view name) {
        const Variant* v = HostOf(host_->FindEntry(name, ITEM_VARIABLE)->object.get())->Find("Value");
        return v ? *v : Variant();
    }
    // Needs at least one line in the transcript. After a prompt the last line is the answer, not
    // the prompt; tests that want the prompt look one line further back.
    std::string Last() const { return session_->Transcript().back(); }

    // Declared in the order of dependence, so that the members are also destroyed from the context
    // back to the host if TearDown has not emptied them.
    std::unique_ptr<Host> host_;
    std::unique_ptr<ValueCheck> check_;
    std::unique_ptr<SimulatedDevice> device_;
    std::unique_ptr<ScriptedUser> user_;
    std::unique_ptr<MethodSession> session_;
    ComPtr<IDDMethodContext> context_;
};

TEST_F(MethodContextTest, PromptsShowTheLanguageSectionWithLocalsAndVariablesFilled) {
    Start("ok\nok\n", "kt");
    float low = 0.5f;
    Variant lowCell = Variant::R4(low);
    ComPtr<ICollection> locals = NewCollection();
    // The collection gets a reference to the cell under the local's name, not a value of its own,
    // so the cell must live as long as the context may read its locals.
    Check(locals->Add(Variant::Ref(lowCell), BStr(u"low")));
    Check(context_->SetLocals(locals.get()));
    Variant zero = Variant::I2(0);
    int32_t result = 0;
    // The language is "kt", so only "%{.b.low}.e.kara 50%" is shown. The ".b." inside the braces
    // is not part of the local's name, the ".e." after them is dropped, and the last percent sign
    // opens no placeholder and stays: "0.5kara 50%".
    Check(context_->Acknowledge(BStr(u"Trim from %{low} at 50%|kt|%{.b.low}.e.kara 50%"), &zero, &result));
    EXPECT_EQ(session_->Transcript()[0], "Acknowledge: 0.5kara 50%");

    int16_t id = 0;
    Check(context_->VarId(BStr(u"transmitter_variable_code"), &id));
    host_->SetValue(*host_->FindEntry(u"transmitter_variable_code", ITEM_VARIABLE), Variant::I2(3));
    Variant ids = Variant::ArrayI4({id});
    Variant idsRef = Variant::Ref(ids);
    Check(context_->Acknowledge(BStr(u"Code %0 / %{0} / %1"), &idsRef, &result));
    EXPECT_EQ(session_->Transcript()[2], "Acknowledge: Code 3 / 3 / %1");
}

// A variable shows with its display format only when that is a plain number format: device data
// never reaches printf as a format of its own.
TEST_F(MethodContextTest, AVariableShowsWithItsDisplayFormatWhenThatIsAPlainNumberFormat) {
    struct Case {
        std::u16string_view format;
        std::string shown;
    };
    // "4.2f" works without its percent sign and rounds 1.3749 to 1.37; "%.1f" gives 1.4. The
    // string and count conversions, the second point and the three-digit width are not taken, and
    // the value then shows as it does with no format: 1.3749, without padding.
    const Case cases[] = {
        {u"4.2f", "Acknowledge: 1.37"}, {u"%.1f", "Acknowledge: 1.4"},  {u"%s%n", "Acknowledge: 1.3749"},
        {u"1.2.3f", "Acknowledge: 1.3749"}, {u"123f", "Acknowledge: 1.3749"}, {u"", "Acknowledge: 1.3749"},
    };
    // One "ok" for each of the six formats below; a new row needs another one, or its prompt finds
    // the script used up and fails.
    Start("ok\nok\nok\nok\nok\nok\n");
    Entry& variable = *host_->FindEntry(u"mass_flow_analog_value", ITEM_VARIABLE);
    host_->EnsureComputed(variable);
    host_->SetValue(variable, Variant::R4(1.3749f));
    int16_t id = 0;
    Check(context_->VarId(BStr(u"mass_flow_analog_value"), &id));
    Variant ids = Variant::ArrayI4({id});
    Variant idsRef = Variant::Ref(ids);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.format));
        // The format is set on the type object that the variable hands out, and the next prompt
        // must pick it up from there. The same variable and session serve all the rows, so each
        // row also shows that the format before it is no longer in use.
        ComPtr<IDDVarType> type = Required(variable.object.as<IDDVariable>().get(), &IDDVariable::get_TypeInfo);
        Check(type->put_DisplayFormat(BStr(c.format)));
        int32_t result = 0;
        Check(context_->Acknowledge(BStr(u"%{0}"), &idsRef, &result));
        const std::vector<std::string>& transcript = session_->Transcript();
        EXPECT_EQ(transcript[transcript.size() - 2], c.shown) << "the prompt, before the answer";
    }
}

TEST_F(MethodContextTest, AnswersOfTheScriptReachTheMethod) {
    Start("choose 1\nvalue 12.5\nvalue 0.25\n");
    Variant zero = Variant::I2(0);
    int32_t choice = -1;
    // The option list has language sections of its own, so the language is picked before the text
    // is split at the semicolons. In English that leaves "Proceed;Change", numbered from 0, and
    // "choose 1" is Change.
    Check(context_->SelectFromList(BStr(u"Scale?"), &zero, BStr(u"Proceed;Change|de|Weiter;Aendern"), &choice));
    EXPECT_EQ(choice, 1);
    EXPECT_EQ(session_->Transcript()[0], "Select: Scale? [0 Proceed; 1 Change]");

    // The type of the variant passed in decides the type of the answer. A prompt with no type
    // would give a Double for a number with a fraction.
    Variant local = Variant::R4(4.0f);
    int32_t result = 0;
    Check(context_->GetLocalVarValue(BStr(u"Enter meter value"), &zero, &local, &result));
    EXPECT_EQ(local, Variant::R4(12.5f)) << "a float local keeps its type";

    // For a device variable the answer goes into the frame's value of the variable named, not back
    // through an argument; the result is read from there.
    Check(context_->GetDevVarValue(BStr(u"Enter Density"), &zero, BStr(u"mass_flow_analog_value"), &result));
    EXPECT_EQ(Value(u"mass_flow_analog_value"), Variant::R4(0.25f));
}

TEST_F(MethodContextTest, AnAbortAtAPromptMarksTheRunThatNestedContextsShare) {
    Start("abort\n");
    VARIANT_BOOL added = VARIANT_FALSE;
    // Two names are added, one is refused and one is taken off again, so the run's list ends with
    // one method, which the nested context must find below.
    Check(context_->AddAbortMethod(BStr(u"return_to_normal"), &added));
    EXPECT_EQ(added, VARIANT_TRUE);
    Check(context_->AddAbortMethod(BStr(u"no_such_method"), &added));
    // D18: a name that is no registered method is not added.
    EXPECT_EQ(added, VARIANT_FALSE) << "only registered methods go on the list";
    Check(context_->AddAbortMethod(BStr(u"leave_fixed_current_mode"), &added));
    Check(context_->RemoveAbortMethod(BStr(u"return_to_normal"), &added));

    Variant zero = Variant::I2(0);
    VARIANT_BOOL aborted = VARIANT_FALSE;
    Check(context_->get_Aborted(&aborted));
    EXPECT_EQ(aborted, VARIANT_FALSE);
    // The "abort" line answers this prompt. The call itself does not fail for it: the method sees
    // the abort in the flag read next.
    Check(context_->Delay(2, BStr(u"Waiting"), &zero));
    Check(context_->get_Aborted(&aborted));
    EXPECT_EQ(aborted, VARIANT_TRUE);

    ComPtr<IDDMethodContext> nested;
    // A context for another method, opened through the component model as a method that calls
    // another one would get it. It was not opened from context_, so the flag and the list it shows
    // must come from the run the two share.
    Check(host_->ComponentModel()->MethodContext(nullptr, BStr(u"leave_fixed_current_mode"), nested.put()));
    Check(nested->get_Aborted(&aborted));
    EXPECT_EQ(aborted, VARIANT_TRUE) << "the nested abort method sees the run's flag";
    ComPtr<IDDItemRefList> list;
    Check(nested->get_AbortMethods(list.put()));
    int32_t count = 0;
    Check(list->get_Count(&count));
    // An ASSERT, so that a wrong count ends the test before an item is asked for that the list may
    // not have. Items count from 1.
    ASSERT_EQ(count, 1);
    ComPtr<IDDItemRef> entry;
    Check(list->get_Item(1, entry.put()));
    BStr name;
    Check(entry->get_Name(&name));
    EXPECT_EQ(name.Utf8(), "leave_fixed_current_mode");
}

// D15: "!Nothing!" or any name the description lacks is no variable: nothing is staged for it.
TEST_F(MethodContextTest, AnOperationOnAVariableThatDoesNotExistFails) {
    Start("");
    // The outputs start with values a failure must not leave, true here and 7 for the id below, to
    // show that a failed call still resets them to false and 0.
    VARIANT_BOOL done = VARIANT_TRUE;
    EXPECT_EQ(context_->AssignFloat(BStr(u"!Nothing!"), 4.0f, &done), E_INVALIDARG);
    EXPECT_EQ(done, VARIANT_FALSE);
    int16_t id = 7;
    EXPECT_EQ(context_->VarId(BStr(u"!Nothing!"), &id), E_INVALIDARG);
    EXPECT_EQ(id, 0);
}

TEST_F(MethodContextTest, AssignmentsReachTheDeviceOnlyWithTheCommandThatCarriesThem) {
    // Replies to one command are used in the order of their lines, so the first request of command
    // 40 is rejected with 7 and the second accepted. The third call finds no further line and gets
    // the last reply again.
    Start("device 40 code 7\ndevice 40 code 0\n");
    VARIANT_BOOL done = VARIANT_FALSE;
    Check(context_->AssignFloat(BStr(u"mass_flow_analog_value"), 4.0f, &done));
    EXPECT_EQ(device_->Value(u"mass_flow_analog_value"), nullptr) << "staged in the frame only";

    ComPtr<DDCharArray> status = Chars(STATUS_SIZE);
    int32_t result = 0;
    // A rejection by the device does not make Send fail. The method has to look at the response
    // code, which is byte 0 of the status array.
    Check(context_->Send(40, status.get(), &result));
    uint8_t code = 0;
    Check(status->Element(0, &code));
    EXPECT_EQ(code, 7);
    EXPECT_EQ(device_->Value(u"mass_flow_analog_value"), nullptr) << "a rejected request is not applied";
    EXPECT_EQ(Last(), "Send 40 enter_exit_fixed_pv_current_mode (mass_flow_analog_value=4) -> 7 In write protect mode");

    // The rejected request left the staged 4 in the frame, so the same command can carry it again
    // without a new assignment. Code 0 is what makes the device take it.
    Check(context_->Send(40, status.get(), &result));
    Check(status->Element(0, &code));
    EXPECT_EQ(code, 0);
    ASSERT_NE(device_->Value(u"mass_flow_analog_value"), nullptr);
    EXPECT_EQ(*device_->Value(u"mass_flow_analog_value"), Variant::R4(4.0f));
    Check(context_->Send(40, status.get(), &result));
    Check(status->Element(0, &code));
    EXPECT_EQ(code, 0) << "the last scripted reply answers every further call";
}

TEST_F(MethodContextTest, ReadRepliesTakeTheDeviceValues) {
    // The first line gives a value to the device alone, and the frame does not see it. The second
    // sets two data bytes of command 48's reply by their index, counted from 0.
    Start("device set transmitter_variable_code=5\ndevice 48 byte 1=0x04 byte 5=0x10\n");
    ComPtr<DDCharArray> status = Chars(STATUS_SIZE);
    ComPtr<DDCharArray> more = Chars(XMTR_STATUS_SIZE);
    int32_t result = -1;
    // The result is the response code of command 48, here 0. The reply's data bytes land in the
    // second array under the same index as in the script, and the status variables in the frame
    // are filled from the same reply.
    Check(context_->GetMoreStatus(status.get(), more.get(), &result));
    EXPECT_EQ(result, 0);
    uint8_t byte = 0;
    Check(more->Element(5, &byte));
    EXPECT_EQ(byte, 0x10);
    EXPECT_EQ(Value(u"xmtr_specific_status_1"), Variant::I4(4)) << "data byte 1 is the reply's first status variable after 0";

    // The frame has no value for the variable while the device holds 5. An empty value afterwards
    // shows that the reply did not bring the device's 5 into the frame.
    Check(context_->SendCommand(52, &result));
    EXPECT_EQ(Value(u"transmitter_variable_code"), Variant()) << "command 52 sends the frame's value and replies it";
}

TEST_F(MethodContextTest, AFailedStatusReadLeavesTheDataBytesAndAnswersItsCode) {
    Start("device 48 byte 5=0x10\ndevice 48 code 6\n");
    ComPtr<DDCharArray> status = Chars(STATUS_SIZE);
    ComPtr<DDCharArray> more = Chars(XMTR_STATUS_SIZE);
    int32_t result = -1;
    Check(context_->GetMoreStatus(status.get(), more.get(), &result));
    // The same arrays are passed again on purpose. The first read stored 0x10; the second is
    // answered with code 6, and the 0x10 must still be there, so that a failed read does not wipe
    // what the method already knows.
    Check(context_->GetMoreStatus(status.get(), more.get(), &result));
    EXPECT_EQ(result, 6);
    uint8_t byte = 0;
    Check(more->Element(5, &byte));
    EXPECT_EQ(byte, 0x10);
}

// A code that command 48 defines as a warning is a read that succeeded; an error is a failure.
TEST_F(MethodContextTest, AWarningToTheStatusReadIsASuccessfulRead) {
    // The code the device answers with, then the result and data byte 5 the method must see.
    struct Case {
        int code;
        int result;
        uint8_t byte;
    };
    // Code 8 gives result 0 and the byte is stored. Code 6 comes back as the result and the byte
    // stays 0, as in a new array, although the scripted reply carries 0x10 in the two cases.
    for (const Case& c : {Case{8, 0, 0x10}, Case{6, 6, 0x00}}) {
        SCOPED_TRACE(c.code);
        // Start replaces the host first of all. The context and the session of the round before
        // were opened on the old host, so they are let go before it is.
        context_ = nullptr;
        session_.reset();
        Start("device 48 code " + std::to_string(c.code) + " byte 5=0x10\n");
        ComPtr<DDCharArray> status = Chars(STATUS_SIZE);
        ComPtr<DDCharArray> more = Chars(XMTR_STATUS_SIZE);
        int32_t result = -1;
        Check(context_->GetMoreStatus(status.get(), more.get(), &result));
        EXPECT_EQ(result, c.result);
        // Starts with a value that neither case expects, so that a read which stores nothing would
        // be noticed.
        uint8_t byte = 0xFF;
        Check(more->Element(5, &byte));
        EXPECT_EQ(byte, c.byte);
        EXPECT_EQ(session_->Transcript().size(), 1u) << "the code is shown once, with the command";
    }
}

// D17: a command no definition has is answered with response code 64.
TEST_F(MethodContextTest, ACommandTheDescriptionDoesNotDefineIsNotImplemented) {
    // Scripted for a command the description has. Command 250 has no definition and no script
    // line, and the call still succeeds, with the refusal in status byte 0.
    Start("device 185 code 9\n");
    host_->SetValue(*host_->FindEntry(u"density_for_cal", ITEM_VARIABLE), Variant::R4(1.0f));
    host_->SetValue(*host_->FindEntry(u"point_code", ITEM_VARIABLE), Variant::I2(1));
    ComPtr<DDCharArray> status = Chars(STATUS_SIZE);
    int32_t result = 0;
    uint8_t code = 0;
    Check(context_->Send(250, status.get(), &result));
    Check(status->Element(0, &code));
    EXPECT_EQ(code, kCommandNotImplemented);
    Check(context_->Send(185, status.get(), &result));
    Check(status->Element(0, &code));
    EXPECT_EQ(code, 9) << "a scripted reply answers for a command the description has";
}

TEST_F(MethodContextTest, ResponseAndStatusTextsComeFromTheDefinitions) {
    Start("", "de");
    // Shows the text the command's own definition gives for the code, in the session's language.
    // Nothing waits for an answer, so the empty script is enough.
    Check(context_->DisplayResponseStatus(40, 16));
    EXPECT_EQ(Last(), "Response of command 40: 16 Zugriff eingeschr");
    Check(context_->DisplayXmtrStatus(BStr(u"xmtr_specific_status_1"), 8));
    EXPECT_EQ(Last(), "Status xmtr_specific_status_1: A011: Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu niedrig ");
}

// D8: a text longer than the array is kept whole; an element past the stored bytes is a subscript error.
TEST_F(MethodContextTest, ACharacterArrayKeepsAWholeTextAndNeverReadsPastItsStore) {
    Start("");
    ComPtr<DDCharArray> text = Chars(4);
    // The text has 16 characters in an array of size 4. Its last byte, at index 15, can be read;
    // 16 is the first index past the text and -1 lies before it, and both give the subscript
    // error. The bound is what is stored, not the size that was set.
    Check(text->put_Text(BStr(u"longer than four")));
    BStr back;
    Check(text->get_Text(&back));
    EXPECT_EQ(back.Utf8(), "longer than four");
    uint8_t byte = 0;
    EXPECT_EQ(text->Element(15, &byte), S_OK);
    EXPECT_EQ(byte, 'r');
    EXPECT_EQ(text->Element(16, &byte), CTL_E_SUBSCRIPTOUTOFRANGE);
    EXPECT_EQ(text->Element(-1, &byte), CTL_E_SUBSCRIPTOUTOFRANGE);
}

// Bad script lines: one error naming the line.
struct BadLine {
    // The message is compared as the start of the error's text, so a row can leave out the end of
    // a long one.
    const char* name;
    std::string script;
    std::string message;
};
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }
const BadLine kBadLines[] = {
    {"UnknownWord", "ok\nchose 1\n", "script line 2: unknown answer 'chose'"},
    {"ChoiceWithoutNumber", "choose one\n", "script line 1: 'choose' needs an option number"},
    {"CommandOutOfRange", "# device\n\ndevice 300 code 0\n", "script line 3: 'device' needs a command number"},
    {"ByteOutOfRange", "device 48 byte 25=1\n", "script line 1: 'byte' needs INDEX=VALUE"},
    {"UnknownSetting", "device 48 cod 1\n", "script line 1: unknown device setting 'cod'"},
    {"ValueWithoutText", "value\n", "script line 1: 'value' needs the value"},
    {"ExtraWords", "ok then\n", "script line 1: 'ok' takes nothing after it"},
    {"CancelWithWords", "cancel 1\n", "script line 1: 'cancel' takes nothing after it"},
    {"SetUnknownVariable", "ok\ndevice set no_such_variable=1\n", "script line 2: 'device set': no variable named 'no_such_variable'"},
    {"SetNonVariable", "device set read_unique_identifier=1\n", "script line 1: 'device set': no variable named"},
    {"SetTextToNumber", "device set transmitter_variable_code=abc\n", "script line 1: 'device set': the value does not fit"},
    {"SetFractionToWhole", "device set transmitter_variable_code=2.5\n", "script line 1: 'device set': the value does not fit"},
    {"SetNegativeToUnsigned", "device set transmitter_variable_code=-1\n", "script line 1: 'device set': the value does not fit"},
    {"SetFloatBeyondRange", "device set mass_flow_upper_sensor_limit=1e300\n", "script line 1: 'device set': the value does not fit"},
    {"SetTextLongerThanItsVariable", "device set tag=" + std::string(100000, 'a') + "\n",
     "script line 1: 'device set': the value does not fit the type of tag: a text of at most 8 characters"},
    {"SetControlCharacterInPackedText", "ok\ndevice set tag=AB\x1B" "C\n",
     "script line 2: 'device set': the value does not fit the type of tag: packed ASCII holds no control characters"},
    {"SetC1ControlCharacterInPackedText", "device set tag=AB\xC2\x9B" "C\n",
     "script line 1: 'device set': the value does not fit the type of tag: packed ASCII holds no control characters"},
    {"UnknownWordEchoedCutShort", "ok\n" + std::string(1000, 'w') + "\n",
     "script line 2: unknown answer '" + std::string(200, 'w') + "...' (1000 bytes) ("},
    // The value is everything after the first '='; a number beyond a Double's names the variable.
    {"SetNameWithABlank", "device set ta g=1\n", "script line 1: 'device set' needs NAME=VALUE"},
    {"SetWithoutAName", "device set =1\n", "script line 1: 'device set' needs NAME=VALUE"},
    {"SetBeyondADouble", "device set U16_Value=1e400\n",
     "script line 1: 'device set' U16_Value: the value '1e400' is beyond the range of a number"},
    {"SetBeyondADoubleALongName", "device set " + std::string(1000, 'n') + "\x1B=1e400\n",
     "script line 1: 'device set' " + std::string(200, 'n') + "... (1001 bytes): the value '1e400' is beyond the range of a number"},
    {"SetHexadecimalWholeNumber", "device set transmitter_variable_code=0x10\n",
     "script line 1: 'device set': the value does not fit the type of transmitter_variable_code: a decimal whole number of 1 byte"},
};
// The leak check wraps the parameterised fixture, so a script that is given up halfway must also
// release what it has made so far.
class BadScriptTest : public testing_support::LeakChecked<::testing::TestWithParam<BadLine>> {};
TEST_P(BadScriptTest, NamesTheLine) {
    // Holds the host, the check and the device together; the names bound below refer to its
    // members, so it has to stay in scope as long as they are used.
    DeviceRun run;
    auto& [host, check, device] = run;
    std::istringstream in(GetParam().script);
    try {
        ScriptedUser::FromStream(in, "script", device);
        FAIL() << "no error";
    } catch (const ComError& e) {
        // rfind with position 0 can match at the start alone, so this asks whether the description
        // begins with the message.
        EXPECT_EQ(ToUtf8(e.Info().description).rfind(GetParam().message, 0), 0u) << ToUtf8(e.Info().description);
    }
}
INSTANTIATE_TEST_SUITE_P(Lines, BadScriptTest, ::testing::ValuesIn(kBadLines),
                         [](const auto& info) { return std::string(info.param.name); });

// Every number a line takes, at the ends of a 64-bit integer and just past them (where reading it
// overflows), is refused as any number outside the line's range: one error naming the line in a
// script, a report naming the line and the next line taken from a pipe.
TEST(ScriptNumbers, NumbersAtAndPastTheEndsOfA64BitIntegerNameTheLine) {
    DeviceRun run;
    auto& [host, check, device] = run;
    struct Line {
        // A number put between the two parts makes the whole line, so the number can stand at the
        // end, as in "choose N", or in the middle, as in "device N code 0".
        std::string before, after;  // the line is before + number + after
        std::string problem;
    };
    const std::string byte = "'byte' needs INDEX=VALUE with an index 0-24 and a byte 0-255";
    const Line lines[] = {
        {"choose ", "", "'choose' needs an option number (0, 1, ...)"},
        {"device ", " code 0", "'device' needs a command number 0-255, 'set' or 'verification'"},
        {"device 48 code ", "", "'code' needs a byte 0-255"},
        {"device 48 status ", "", "'status' needs a byte 0-255"},
        {"device 48 byte ", "=1", byte},
        {"device 48 byte 0=", "", byte},
        {"device verification abort ", "", "'abort' needs an abort code 1-255"},
        {"device verification state ", "", "'state' needs a state 0-255"},
        {"device verification pass after ", "", "'device verification' ends with 'after READS' (1-1000) or nothing"},
    };
    // The largest and smallest 64-bit integers, the number just past each, twenty nines, which are
    // beyond an unsigned 64-bit integer too, and the two hexadecimal forms around the upper end. A
    // reading that wrapped round could turn one of them into a number in range, and the line would
    // then be taken.
    const char* const numbers[] = {"9223372036854775807",  "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
                                   "99999999999999999999", "0x7FFFFFFFFFFFFFFF",  "0x8000000000000000"};
    for (const Line& l : lines) {
        for (const char* number : numbers) {
            const std::string line = l.before + number + l.after;
            SCOPED_TRACE(line);
            // The leading "ok" makes the bad line the second, so the error must count lines and
            // not just say 1.
            std::istringstream script("ok\n" + line + "\n");
            try {
                ScriptedUser::FromStream(script, "script", device);
                ADD_FAILURE() << "no error";
            } catch (const ComError& e) {
                EXPECT_EQ(ToUtf8(e.Info().description), "script line 2: " + l.problem);
            }
            std::ostringstream errors;
            ScriptedUser piped = ScriptedUser::Interactive(PipedLines(line + "\nok\n"), errors, device);
            EXPECT_EQ(piped.Next(PromptKind::Acknowledge).text, "ok");
            EXPECT_EQ(errors.str(), "input line 1: " + l.problem + "\n");
        }
    }
}

// An option number is read up to the largest 32-bit one: that one is a choice (of no option the list
// has), the next number is no option number.
TEST(ScriptNumbers, TheLargestOptionNumberIsAChoiceAndTheNextIsNone) {
    DeviceRun run;
    auto& [host, check, device] = run;
    // Two options, so only 0 and 1 name one. The fields left out keep their defaults.
    const PromptShown list{.kind = PromptKind::Select, .options = 2};
    struct Case {
        const char* line;
        std::string problem;
    };
    // The messages tell two checks apart. 2147483647 is read as a number and refused because the
    // list has no such option; 2147483648 and -1 are already refused as option numbers.
    const Case cases[] = {
        {"choose 2147483647", "option 2147483647 is not one of the 2 options"},
        {"choose 2147483648", "'choose' needs an option number (0, 1, ...)"},
        {"choose -1", "'choose' needs an option number (0, 1, ...)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::istringstream script(std::string(c.line) + "\n");
        // Parsing and asking share one try block, because the number itself is refused when the
        // script is read and a choice that the list lacks when the prompt comes.
        try {
            ScriptedUser user = ScriptedUser::FromStream(script, "script", device);
            user.Next(list);
            ADD_FAILURE() << "no error";
        } catch (const ComError& e) {
            EXPECT_EQ(ToUtf8(e.Info().description), "script line 1: " + c.problem);
        }
        std::ostringstream errors;
        ScriptedUser piped = ScriptedUser::Interactive(PipedLines(std::string(c.line) + "\nchoose 1\n"), errors, device);
        EXPECT_EQ(piped.Next(list).choice, 1);
        EXPECT_EQ(errors.str(), "input line 1: " + c.problem + "\n");
    }
}

TEST_F(MethodContextTest, AnAnswerThatDoesNotFitThePromptNamesItsLine) {
    // The second line is well formed, so the script is accepted; that it does not suit the prompt
    // can show only when the prompt asks for it.
    Start("ok\nchoose 0\n");
    Variant zero = Variant::I2(0);
    int32_t result = 0;
    Check(context_->Acknowledge(BStr(u"First"), &zero, &result));
    EXPECT_EQ(context_->Acknowledge(BStr(u"Second"), &zero, &result), E_INVALIDARG);
    ErrorInfo info;
    // The HRESULT gives no more than the kind of error; the line and the reason travel in the
    // error info, which is taken here before another call can replace it.
    ASSERT_TRUE(TakeErrorInfo(info));
    EXPECT_EQ(ToUtf8(info.description), "script line 2: 'choose' does not answer an acknowledgement");
    // The answer that did not fit is used up. It is not offered to the next prompt, which finds
    // the script at its end.
    EXPECT_EQ(context_->Acknowledge(BStr(u"Third"), &zero, &result), E_INVALIDARG) << "no answer left";
}

// A list left without a choice answers -1; leaving is no answer to any other prompt.
TEST_F(MethodContextTest, ALeftListAnswersMinusOne) {
    Start("cancel\ncancel\n");
    Variant zero = Variant::I2(0);
    // Starts at 7, so that the -1 must come from the call.
    int32_t result = 7;
    Check(context_->SelectFromList(BStr(u"Pick"), &zero, BStr(u"a;b"), &result));
    EXPECT_EQ(result, -1);
    EXPECT_EQ(context_->Acknowledge(BStr(u"Note"), &zero, &result), E_INVALIDARG);
    ErrorInfo info;
    ASSERT_TRUE(TakeErrorInfo(info));
    EXPECT_EQ(ToUtf8(info.description), "script line 2: 'cancel' does not answer an acknowledgement");
}

// Whatever the transcript shows of a text value reaches the terminal with its control characters
// escaped (a line break in a value too); the prompt's own line breaks stay.
TEST_F(MethodContextTest, TextValuesInTheTranscriptAreEscaped) {
    Start("ok\n");
    Entry& model = *host_->FindEntry(u"sensor_model", ITEM_VARIABLE);
    host_->EnsureComputed(model);
    // Printed raw, the escape sequence would change a terminal's title, and the line break would
    // let the value pass for a transcript line of its own.
    host_->SetValue(model, Variant::Str(BStr(u"X\x1B]0;TITLE\x07\nMethod ended")));
    const std::string escaped = "X\\x1B]0;TITLE\\x07\\x0AMethod ended";
    int32_t result = 0;
    // The transcript line of a command lists the values it sends, which is the first of three ways
    // a text value gets there; the assignment and the prompt below are the others.
    Check(context_->SendCommand(129, &result));
    EXPECT_NE(Last().find("sensor_model=" + escaped), std::string::npos) << Last();
    VARIANT_BOOL done = VARIANT_FALSE;
    Check(context_->AssignVar(BStr(u"descriptor"), BStr(u"sensor_model"), &done));
    EXPECT_EQ(Last(), "Assign descriptor = " + escaped + " (from sensor_model)");
    int16_t id = 0;
    Check(context_->VarId(BStr(u"sensor_model"), &id));
    Variant ids = Variant::ArrayI4({id});
    // The prompt's own "\r\n" comes out as one line break, while the "\n" inside the value becomes
    // "\x0A". So the value has to be escaped before it is put into the prompt, not the finished
    // text after. The ids are passed directly here, where other tests pass a reference to them.
    Check(context_->Acknowledge(BStr(u"Model %0\r\nnext"), &ids, &result));
    const std::vector<std::string>& transcript = session_->Transcript();
    EXPECT_EQ(transcript[transcript.size() - 2], "Acknowledge: Model " + escaped + "\nnext");
    for (const std::string& line : transcript) EXPECT_EQ(line.find('\x1B'), std::string::npos) << line;
}

// A value prompt of an integer variable takes no number with a fraction; nothing is assigned.
TEST_F(MethodContextTest, AFractionForAnIntegerVariableIsRefused) {
    // The script is accepted, since "2.5" is a good value for another prompt. It is the variable's
    // type that refuses it when the prompt comes.
    Start("value 2.5\n");
    Variant zero = Variant::I2(0);
    int32_t result = 0;
    EXPECT_EQ(context_->GetDevVarValue(BStr(u"Code"), &zero, BStr(u"transmitter_variable_code"), &result), E_INVALIDARG);
    ErrorInfo info;
    ASSERT_TRUE(TakeErrorInfo(info));
    EXPECT_EQ(ToUtf8(info.description), "script line 1: '2.5' is not a value this prompt takes");
    EXPECT_EQ(Value(u"transmitter_variable_code"), Variant());
}

// Builds the host, device and user by hand, because Start would read a script, where a bad line is
// an error. No session is needed: the user is asked directly.
TEST_F(MethodContextTest, AtTheTerminalABadLineIsReportedAndAskedAgain) {
    host_ = std::make_unique<Host>(Host::DefaultLibraryPath());
    host_->RegisterAll();
    MakeDevice();
    std::istringstream in("choose 1\nhello\nok\n");
    std::ostringstream errors;
    user_ = std::make_unique<ScriptedUser>(ScriptedUser::Interactive(PipedLines(in.str()), errors, *device_));
    // One call takes three lines: it reports the one of the wrong kind and the unknown one, each
    // with its number, and returns with the third.
    EXPECT_EQ(user_->Next(PromptKind::Acknowledge).kind, ScriptAnswer::Kind::Ok);
    EXPECT_EQ(errors.str(),
              "input line 1: 'choose' does not answer an acknowledgement\n"
              "input line 2: unknown answer 'hello' (ok, choose N, cancel, value X, abort or device ...)\n");
}

}  // namespace
}  // namespace method_context_test

namespace method_context_test {
namespace {

// A list of N options takes choose 0 to choose N-1; choose N names no option, in a script and at
// the terminal alike.
TEST(ListAnswers, TheOptionNumbersAreThoseOfTheList) {
    DeviceRun run;
    auto& [host, check, device] = run;
    struct Case {
        std::string line;
        bool fits;
    };
    for (const Case& c : {Case{"choose 0", true}, Case{"choose 2", true}, Case{"choose 3", false}, Case{"choose 4", false}}) {
        SCOPED_TRACE(c.line);
        std::istringstream script(c.line + "\n");
        // Reading the script does not refuse "choose 3", because the number of options is not
        // known before the prompt.
        ScriptedUser fromFile = ScriptedUser::FromStream(script, "script", device);
        if (c.fits) {
            // The number starts at position 7, after "choose " with its blank.
            EXPECT_EQ(fromFile.Next(PromptKind::Select, 3).choice, std::stoi(c.line.substr(7)));
        } else {
            try {
                fromFile.Next(PromptKind::Select, 3);
                ADD_FAILURE() << "taken";
            } catch (const ComError& e) {
                EXPECT_EQ(ToUtf8(e.Info().description), "script line 1: option " + c.line.substr(7) + " is not one of the 3 options");
            }
        }
        // The second line is there for the refused cases, which go on to it and answer 1. An
        // answer that fits is returned at once and the line is not used.
        std::istringstream typed(c.line + "\nchoose 1\n");
        std::ostringstream errors;
        ScriptedUser person = ScriptedUser::Interactive(PipedLines(typed.str()), errors, device);
        EXPECT_EQ(person.Next(PromptKind::Select, 3).choice, c.fits ? std::stoi(c.line.substr(7)) : 1);
        EXPECT_EQ(errors.str().empty(), c.fits) << errors.str();
    }
}

// A value a value prompt cannot take: in a script, one error naming the line; at the terminal,
// reported with its source and asked again.
TEST(ValueAnswers, AValueThatDoesNotFitIsAskedAgainAtTheTerminal) {
    DeviceRun run;
    auto& [host, check, device] = run;
    // The type makes this a prompt for a float: an entered number comes back as VT_R4, and a text
    // that is no number is refused.
    const PromptShown floatPrompt{.kind = PromptKind::EditValue, .shown = "Enter value", .valueType = VT_R4};

    std::istringstream script("ok\nvalue fast\n");
    ScriptedUser fromFile = ScriptedUser::FromStream(script, "script", device);
    // At a value prompt "ok" keeps the value shown, so it comes back as Ok with nothing entered.
    EXPECT_EQ(fromFile.Next(floatPrompt).kind, ScriptAnswer::Kind::Ok);
    try {
        fromFile.Next(floatPrompt);
        ADD_FAILURE() << "taken";
    } catch (const ComError& e) {
        EXPECT_EQ(ToUtf8(e.Info().description), "script line 2: 'fast' is not a value this prompt takes");
    }

    // "1e400" is beyond a Double and is refused with the same words as a text that is no number.
    // The single call below takes all three lines and answers with the last.
    std::istringstream typed("value fast\nvalue 1e400\nvalue 2.5\n");
    std::ostringstream errors;
    ScriptedUser person = ScriptedUser::Interactive(PipedLines(typed.str()), errors, device);
    ScriptAnswer a = person.Next(floatPrompt);
    EXPECT_EQ(a.entered, Variant::R4(2.5f));
    EXPECT_EQ(errors.str(),
              "input line 1: 'fast' is not a value this prompt takes\n"
              "input line 2: '1e400' is not a value this prompt takes\n");

    // A control character typed at the terminal is shown escaped when asked again.
    std::istringstream control("value \x1B[2J\nvalue 1\n");
    std::ostringstream shown;
    ScriptedUser again = ScriptedUser::Interactive(PipedLines(control.str()), shown, device);
    again.Next(floatPrompt);
    EXPECT_EQ(shown.str(), "input line 1: '\\x1B[2J' is not a value this prompt takes\n");
}

}  // namespace
}  // namespace method_context_test

namespace method_context_test {
namespace {

// A number with a fraction where a whole number goes, and NaN where a float goes, are refused as any
// value the prompt cannot take: nothing rounded or NaN is entered.
TEST(ValueAnswers, NoFractionForAWholeNumberAndNoNanForAFloat) {
    DeviceRun run;
    auto& [host, check, device] = run;
    const PromptShown integerLocal{.kind = PromptKind::EditValue, .valueType = VT_I4};
    const PromptShown floatLocal{.kind = PromptKind::EditValue, .valueType = VT_R4};
    const PromptShown doubleLocal{.kind = PromptKind::EditValue, .valueType = VT_R8};
    // This one asks for a whole number without naming a type for the result, so 7 comes back as a
    // 16-bit integer. The prompt below asks for neither, and 2.5 stays a Double.
    const PromptShown integerVariable{.kind = PromptKind::EditValue, .whole = true};
    const PromptShown anyValue{.kind = PromptKind::EditValue};
    struct Case {
        const char* name;
        PromptShown prompt;
        std::string value;
        std::optional<Variant> entered;  // none: refused
    };
    // What counts is the value, not its spelling: "3.0" is whole and enters 3. Both 2.5 and 3.5
    // are tried because rounding half to even would give 2 and 4, a different direction each time,
    // and neither may be entered.
    const Case cases[] = {
        {"fraction at an integer local", integerLocal, "2.5", std::nullopt},
        {"half above at an integer local", integerLocal, "3.5", std::nullopt},
        {"nan at an integer local", integerLocal, "nan", std::nullopt},
        {"whole number at an integer local", integerLocal, "3", Variant::I4(3)},
        {"whole number with a point at an integer local", integerLocal, "3.0", Variant::I4(3)},
        {"fraction at an integer variable", integerVariable, "2.5", std::nullopt},
        {"infinity at an integer variable", integerVariable, "inf", std::nullopt},
        {"whole number at an integer variable", integerVariable, "7", Variant::I2(7)},
        {"nan at a float local", floatLocal, "nan", std::nullopt},
        {"NaN at a float local", floatLocal, "NaN", std::nullopt},
        {"infinity at a float local", floatLocal, "inf", std::nullopt},
        {"fraction at a float local", floatLocal, "2.5", Variant::R4(2.5f)},
        {"nan at a double local", doubleLocal, "nan", std::nullopt},
        {"fraction where any value goes", anyValue, "2.5", Variant::R8(2.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream script("value " + c.value + "\n");
        ScriptedUser user = ScriptedUser::FromStream(script, "script", device);
        try {
            ScriptAnswer a = user.Next(c.prompt);
            // An ASSERT, because the next line dereferences the expected value, and a row that
            // should be refused has none.
            ASSERT_TRUE(c.entered.has_value()) << "taken";
            EXPECT_EQ(a.entered, *c.entered);
        } catch (const ComError& e) {
            EXPECT_FALSE(c.entered.has_value()) << ToUtf8(e.Info().description);
            EXPECT_EQ(ToUtf8(e.Info().description), "script line 1: '" + c.value + "' is not a value this prompt takes");
        }
    }
}

// At the terminal each prompt that waits ends with the marker naming the answers it takes.
TEST(TerminalMarkers, EachPromptEndsWithTheAnswersItTakes) {
    DeviceRun run;
    auto& [host, check, device] = run;
    struct Case {
        PromptShown prompt;
        std::string typed;
        std::string marker;
    };
    // The option range ends one below the count, so 8 options give "0-7", and a single option is
    // named alone, without a range. Messages and delays say that they pass by themselves, and a
    // delay gives its seconds.
    const Case cases[] = {
        {{.kind = PromptKind::Select, .options = 8}, "choose 7", "[choose 0-7, cancel, abort] > "},
        {{.kind = PromptKind::Select, .options = 1}, "choose 0", "[choose 0, cancel, abort] > "},
        {{.kind = PromptKind::EditValue}, "value 1", "[value X, or ok to keep it, abort] > "},
        {{.kind = PromptKind::Acknowledge}, "ok", "[ok, abort] > "},
        {{.kind = PromptKind::Message}, "ok", "[passes at once, abort] > "},
        {{.kind = PromptKind::Delay, .seconds = 2}, "ok", "[passes in 2 s, or ok, abort] > "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        // Ignores the deadline and answers at once, so that even a delay ends without waiting. It
        // gives the same line at each call, so the answer of a row must fit its prompt; a refused
        // one would be asked for and refused without end.
        LineSource typed = [&c](std::string& line, std::optional<std::chrono::steady_clock::time_point>) {
            line = c.typed;
            return InputRead::Line;
        };
        std::ostringstream out, errors;
        ScriptedUser person = ScriptedUser::AtTerminal(typed, out, errors, device);
        person.Next(c.prompt);
        // The marker has no line break after it, because the person's own Enter ends the line on a
        // terminal.
        EXPECT_EQ(out.str(), c.marker);
        EXPECT_EQ(errors.str(), "");
    }
}

// A plain message shows the prompt and returns at once: at the terminal it passes as a timed message
// of no time, waiting for no line; in a script or from a pipe it keeps its line, so that the run stays
// the same each time and can abort there.
TEST(PlainMessages, PassAtOnceAtTheTerminalAndKeepTheirLineElsewhere) {
    DeviceRun run;
    auto& [host, check, device] = run;
    const PromptShown message{.kind = PromptKind::Message, .shown = "Message: Calibration in Progress..."};

    // Nothing is typed: a read that waits for a line meets the end of input, which would abort.
    std::optional<std::chrono::steady_clock::time_point> asked;
    // Keeps the deadline it was given and answers as a silent terminal would: a read with a
    // deadline times out, and one without it meets the end of the input. The result so shows which
    // kind of read was made.
    LineSource nothingTyped = [&asked](std::string&, std::optional<std::chrono::steady_clock::time_point> until) {
        asked = until;
        return until ? InputRead::Timeout : InputRead::End;
    };
    std::ostringstream out, errors;
    ScriptedUser person = ScriptedUser::AtTerminal(nothingTyped, out, errors, device);
    ScriptAnswer passed = person.Next(message);
    EXPECT_EQ(passed.kind, ScriptAnswer::Kind::Ok);
    EXPECT_EQ(passed.text, "(passed at once)");
    // Ends the test if the read had no deadline, since the next line dereferences it.
    ASSERT_TRUE(asked.has_value()) << "waited for a line";
    EXPECT_LE(*asked, std::chrono::steady_clock::now()) << "a wait of no time";
    // The line break is written by the user object here, as nobody pressed Enter after the marker.
    EXPECT_EQ(out.str(), "[passes at once, abort] > \n");
    EXPECT_FALSE(person.Aborted());

    for (bool piped : {false, true}) {
        SCOPED_TRACE(piped ? "a pipe" : "a script");
        std::istringstream lines("abort\n");
        // Elsewhere the message takes the "abort" line as its answer, so the same input stops at
        // the same message in each run.
        ScriptedUser user = piped ? ScriptedUser::Interactive(PipedLines(lines.str()), errors, device) : ScriptedUser::FromStream(lines, "script", device);
        EXPECT_EQ(user.Next(message).kind, ScriptAnswer::Kind::Abort);
    }
}

// An interrupt (Ctrl-C) aborts at the next prompt as an abort answer does, wherever the answers come
// from: before an answer the script holds or the pipe brings. The abort methods' prompts then take
// the answers of the same source, and once it is used up, abort as at the end of input and take
// their defaults.
TEST(Interrupts, AnInterruptAbortsAtTheNextPromptFromAScriptAndFromAPipe) {
    DeviceRun run;
    auto& [host, check, device] = run;
    const PromptShown acknowledge{.kind = PromptKind::Acknowledge}, list{.kind = PromptKind::Select, .options = 3};
    struct Step {
        const char* what;
        PromptShown prompt;
        bool interrupt;  // an interrupt comes before this prompt
        ScriptAnswer::Kind kind;
        int32_t choice;
        std::string text;
    };
    // The interrupt is answered without taking a line, so "choose 2" is still there for the prompt
    // after it. When the lines are used up, the first prompt aborts once more, and the list after
    // that gets option 0. The script does the same as the pipe here, because the run is already
    // aborted.
    const Step steps[] = {
        {"the first line", acknowledge, false, ScriptAnswer::Kind::Ok, 0, "ok"},
        {"the interrupt, before the line waiting", list, true, ScriptAnswer::Kind::Abort, 0, "(interrupted)"},
        {"that line, for an abort method", list, false, ScriptAnswer::Kind::Choose, 2, "choose 2"},
        {"the answers used up", acknowledge, false, ScriptAnswer::Kind::Abort, 0, "(end of input)"},
        {"then the default", list, false, ScriptAnswer::Kind::Choose, 0, "(end of input)"},
    };
    for (bool piped : {false, true}) {
        std::istringstream lines("ok\nchoose 2\n");
        std::ostringstream errors;
        ScriptedUser user = piped ? ScriptedUser::Interactive(PipedLines(lines.str()), errors, device) : ScriptedUser::FromStream(lines, "script", device);
        bool interrupted = false;
        // Reading the flag also clears it, so one interrupt aborts one prompt and not those that
        // follow.
        user.HearInterrupts([&interrupted] { return std::exchange(interrupted, false); });
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(piped ? "a pipe: " : "a script: ") + step.what);
            interrupted = step.interrupt;
            ScriptAnswer a = user.Next(step.prompt);
            EXPECT_EQ(a.kind, step.kind);
            EXPECT_EQ(a.choice, step.choice);
            EXPECT_EQ(a.text, step.text);
            // The loop variable is a reference, so its address tells whether this is the first
            // step. From the second step on the run counts as aborted, and a normal answer such as
            // "choose 2" does not undo that.
            EXPECT_EQ(user.Aborted(), &step != &steps[0]);
        }
        EXPECT_EQ(errors.str(), "");
    }

    // Without an interrupt a used-up script is an error, as before.
    std::istringstream script("ok\n");
    ScriptedUser quiet = ScriptedUser::FromStream(script, "script", device);
    // A source that can be interrupted but was not must not change what the end of a script means:
    // the second prompt throws instead of aborting.
    quiet.HearInterrupts([] { return false; });
    quiet.Next(PromptKind::Acknowledge);
    EXPECT_THROW(quiet.Next(PromptKind::Acknowledge), ComError);
}

// Piped answers: the end of input aborts at the prompt and the prompts after it take their defaults;
// a line is at most as long as a whole script (4194304 bytes): a longer one ends the run with one
// error naming it; every echo of a line is cut after 200 bytes. Reading stops at the cap, so the
// error shows the line's start without a size.
TEST(PipedAnswers, TheEndAbortsAndALineHasTheLengthOfAScriptAtTheMost) {
    DeviceRun run;
    auto& [host, check, device] = run;
    const std::string shown(200, 'x');

    std::istringstream ending("ok\n");
    std::ostringstream errors;
    ScriptedUser piped = ScriptedUser::Interactive(PipedLines(ending.str()), errors, device);
    EXPECT_EQ(piped.Next(PromptKind::Acknowledge).kind, ScriptAnswer::Kind::Ok);
    // The end of the input comes back as an answer and not as an error, and it marks the run as
    // aborted. The list asked next is not aborted again but takes option 0, so that abort methods
    // can still run to their end.
    ScriptAnswer end = piped.Next(PromptKind::Acknowledge);
    EXPECT_EQ(end.kind, ScriptAnswer::Kind::Abort);
    EXPECT_EQ(end.text, "(end of input)");
    EXPECT_TRUE(piped.Aborted());
    ScriptAnswer after = piped.Next(PromptKind::Select, 3);
    EXPECT_EQ(after.kind, ScriptAnswer::Kind::Choose);
    EXPECT_EQ(after.choice, 0);

    // Exactly at the limit the line is still read whole. It is refused merely as an unknown
    // answer, with its full size in the report, and the "ok" after it is taken.
    std::istringstream atLimit(std::string(4194304, 'x') + "\nok\n");
    ScriptedUser asked = ScriptedUser::Interactive(PipedLines(atLimit.str()), errors, device);
    EXPECT_EQ(asked.Next(PromptKind::Acknowledge).kind, ScriptAnswer::Kind::Ok);
    // The stream is the one the first user wrote to, so the comparison also shows that the end of
    // input above reported nothing.
    EXPECT_EQ(errors.str(), "input line 1: unknown answer '" + shown + "...' (4194304 bytes) (ok, choose N, cancel, value X, abort or device ...)\n");

    std::string escaped;
    // The cut counts bytes before they are escaped: 200 bytes of value 1 appear as 800 characters.
    for (int i = 0; i < 200; ++i) escaped += "\\x01";  // the first 200 bytes, shown escaped
    for (const auto& [byte, start] : {std::pair{'x', shown}, {'\x01', escaped}}) {
        SCOPED_TRACE(start.substr(0, 4));
        // One byte over the limit. The call throws instead of asking again, so the "ok" on the
        // next line is not reached.
        std::istringstream tooLong(std::string(4194305, byte) + "\nok\n");
        ScriptedUser refused = ScriptedUser::Interactive(PipedLines(tooLong.str()), errors, device);
        try {
            refused.Next(PromptKind::Acknowledge);
            ADD_FAILURE() << "taken";
        } catch (const ComError& e) {
            EXPECT_EQ(ToUtf8(e.Info().description), "input line 1: the line is longer than 4194304 bytes (it starts '" + start + "...')");
        }
    }
}

}  // namespace
}  // namespace method_context_test
