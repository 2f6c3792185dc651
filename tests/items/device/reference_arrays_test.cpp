// The reference arrays as the frame receives them: the device-variable arrays, the arrays of the
// codes each selection offers, and the dynamic-variable arrays that follow the current code values,
// with the messages of the elements that do not resolve.
#include <memory>

#include "tests/support/stand_ins.h"

namespace qz::items_test {
namespace reference_arrays_test {
namespace {

// The build's source folder with forward slashes, then the device's variables file.
std::string VarFile(std::string_view position) { return SourceFolderMessage(position); }

// An element as "index -> collection : description" ("none" where it has no reference).
std::string Describe(const nlohmann::json& element) {
    // These are EXPECT checks because ASSERT macros need a function that returns void. A wrong
    // class or help text is recorded and the string is still built, so the comparison in the
    // caller also runs.
    EXPECT_EQ(element["class"], "DDArrayElement");
    EXPECT_EQ(element["Help"], "") << "every element's help is empty";
    std::string target = "none";
    // A missing Reference key and a null one are treated alike; both leave the target at "none".
    if (element.contains("Reference") && !element["Reference"].is_null()) {
        EXPECT_EQ(element["Reference"]["Kind"], ITEM_COLLECTION);
        target = element["Reference"]["Name"].get<std::string>();
    }
    // The index is dumped as JSON, so a number appears without quotes: index 1 with collection
    // mass_flow and text PV gives "1 -> mass_flow : PV". Row has to produce exactly this format,
    // or the comparisons between the two fail.
    return element["Index"].dump() + " -> " + target + " : " + element["Description"].get<std::string>();
}

// Reduces an array's attributes to one string per element, in list order. Comparing the result
// with a vector of Row strings therefore checks the number of elements, their order and their
// contents at once.
std::vector<std::string> Elements(const nlohmann::json& attributes) {
    EXPECT_FALSE(attributes.contains("Label")) << "arrays have no label";
    std::vector<std::string> out;
    EXPECT_EQ(attributes["Elements"]["class"], "DDArrayElementList");
    // An element list without an "elements" key counts as empty, so the result is an empty vector
    // rather than an exception.
    for (const auto& element : attributes["Elements"].value("elements", nlohmann::json::array()))
        out.push_back(Describe(element));
    return out;
}

// Builds the expected counterpart of Describe's string. The target is passed as "none" for an
// element that should carry no reference.
std::string Row(int index, std::string_view target, std::u16string_view description) {
    return std::to_string(index) + " -> " + std::string(target) + " : " + U8(description);
}

// The device-variable codes: code, element of transmitter_variables, of transmitter_variables_1, text.
struct DeviceVariableRow {
    int code;
    const char* collection;
    // Equals collection where the code has no separate secondary collection: code 2 gives
    // mass_total in both arrays, while code 0 gives mass_flow in one and mass_flow_sv in the
    // other.
    const char* secondaryCollection;
    std::u16string_view description;
};
// The rows stand in element order, because the expected lists are built by walking this table. The
// codes have gaps (7 is followed by 46, 53 by 55, 55 by 62, 64 by 69), so a code is not a position
// in the table. A new row also changes the count of 21 used in the trace test.
const DeviceVariableRow kDeviceVariables[] = {
    {0, "mass_flow", "mass_flow_sv", u"Mass flo|fr|Débit massique|de|Massefluß"},
    {1, "temperature", "temperature_sv", u"Temp|fr|Température|de|Temp.dig.Wert"},
    {2, "mass_total", "mass_total", u"Mass totl|fr|Total en masse|de|Masse total|kt|situryou to-taru"},
    {3, "density", "density_sv", u"Dens|fr|Masse volumique|de|Dichte"},
    {4, "mass_inventory", "mass_inventory", u"Mass inventory|fr|Total gén en masse|de|Ges.zählg. Masse|kt|situryou innbenntori-"},
    {5, "vol_flow", "vol_flow_sv", u"Vol flo|fr|Débit volumique|de|Volumenfluß"},
    {6, "volume_total", "volume_total", u"Vol totl|fr|Total en vol|de|Gesamt Volumen|kt|taiseki to-taru"},
    {7, "volume_inventory", "volume_inventory", u"Vol inventory|fr|Total gén en vol|de|Ges.zähl.Volumen|kt|taiseki innbenntori-"},
    {46, "tube_freq_collection", "tube_freq_collection", u"Tube Frequency|de|Messrohrfrequenz|fr|Fréquence tube"},
    {47, "drive", "drive_sv", u"Drive Gain|de|Antrieb|fr|Tension d'excitation"},
    {48, "case_temp_collection", "case_temp_collection", u"Meter Temp: Velta|de|Gehäusetemp.: Velta|fr|Temp boît. Velta"},
    {49, "tube_amplitude_L_collection", "tube_amplitude_L_collection", u"LPO|fr|Det G"},
    {50, "tube_amplitude_R_collection", "tube_amplitude_R_collection", u"RPO|fr|Det D"},
    {51, "board_temp_cpb_collection", "board_temp_cpb_collection", u"Board Temperature|de|Board Temperatur|fr|Temp. de la carte"},
    {52, "input_Voltage", "input_Voltage", u"Input Voltage|de|Eingangsspannung|fr|Tension d'entrée PP"},
    {53, "pressure", "pressure_sv", u"External Pres|fr|Entrée pression|de|Externer Druck"},
    {55, "ext_temperature", "ext_temperature", u"External Temperature|fr|Température externe|de|Externe Temperatur"},
    {62, "gas_Standard_Volume_Flow", "gas_Standard_Volume_Flow_SV", u"Gas Vol flo|de|Gas Vol Durchfl|fr|Débit vol gaz"},
    {63, "gas_Standard_Volume_Total", "gas_Standard_Volume_Total", u"Gas Vol totl|de|Gas Vol SumZähler|fr|Tot par vol gaz"},
    {64, "gas_Standard_Volume_Inventory", "gas_Standard_Volume_Inventory", u"Gas Vol inventory|de|Gas Vol GesZähler|fr|Tot gén vol gaz"},
    {69, "live_Zero", "live_Zero_SV", u"Live Zero|de|Nullpunktwert|fr|Débit sous seuil"},
};

// The text of a code: the selection arrays give each code the text that transmitter_variables gives it.
std::u16string_view CodeText(int code) {
    for (const DeviceVariableRow& row : kDeviceVariables)
        if (row.code == code) return row.description;
    // An unknown code is a mistake in the test tables, so it fails the test here; the empty text
    // only lets the function return and the test go on.
    ADD_FAILURE() << "no text for code " << code;
    return u"";
}

// The collection that transmitter_variables gives a code. An unknown code yields "none", the same
// word Describe writes for a missing reference, and no failure is recorded here; the tests call
// CodeText with the same code, and that does record one.
const char* CollectionOf(int code) {
    for (const DeviceVariableRow& row : kDeviceVariables)
        if (row.code == code) return row.collection;
    return "none";
}

// A selection array: its codes in element order, each with the message of its failed look-up.
struct SelectionCase {
    const char16_t* array;
    // The second value of a pair is the message without the source folder; VarFile puts the folder
    // in front before it is compared.
    std::vector<std::pair<int, const char16_t*>> codes;
};
// Code 52 is in none of these arrays although kDeviceVariables has it. The message positions
// differ from array to array for the same code, so a message also shows which array asked: code 47
// is reported at 2995 for pv_array and at 3081 for qv_array.
const SelectionCase kSelections[] = {
    {u"pv_array",
     {{0, u"5170Kvar_r2.dd:2991, 33: reference evaluates to Nothing"},
      {1, u"5170Kvar_r2.dd:2992, 33: reference evaluates to Nothing"},
      {3, u"5170Kvar_r2.dd:2993, 33: reference evaluates to Nothing"},
      {5, u"5170Kvar_r2.dd:2994, 33: reference evaluates to Nothing"},
      {47, u"5170Kvar_r2.dd:2995, 33: reference evaluates to Nothing"},
      {53, u"5170Kvar_r2.dd:2996, 37: reference evaluates to Nothing"},
      {55, u"5170Kvar_r2.dd:2997, 33: reference evaluates to Nothing"},
      {62, u"5170Kvar_r2.dd:2998, 37: reference evaluates to Nothing"}}},
    {u"sv_array",
     {{0, u"5170Kvar_r2.dd:3007, 33: reference evaluates to Nothing"},
      {1, u"5170Kvar_r2.dd:3008, 33: reference evaluates to Nothing"},
      {3, u"5170Kvar_r2.dd:3009, 33: reference evaluates to Nothing"},
      {5, u"5170Kvar_r2.dd:3010, 33: reference evaluates to Nothing"},
      {47, u"5170Kvar_r2.dd:3011, 33: reference evaluates to Nothing"},
      {53, u"5170Kvar_r2.dd:3012, 37: reference evaluates to Nothing"},
      {55, u"5170Kvar_r2.dd:3013, 33: reference evaluates to Nothing"},
      {62, u"5170Kvar_r2.dd:3014, 29: reference evaluates to Nothing"}}},
    {u"tv_array",
     {{0, u"5170Kvar_r2.dd:3034, 33: reference evaluates to Nothing"},
      {5, u"5170Kvar_r2.dd:3035, 33: reference evaluates to Nothing"},
      {62, u"5170Kvar_r2.dd:3036, 29: reference evaluates to Nothing"}}},
    {u"qv_array",
     {{0, u"5170Kvar_r2.dd:3072, 32: reference evaluates to Nothing"},
      {1, u"5170Kvar_r2.dd:3073, 32: reference evaluates to Nothing"},
      {2, u"5170Kvar_r2.dd:3074, 32: reference evaluates to Nothing"},
      {3, u"5170Kvar_r2.dd:3075, 32: reference evaluates to Nothing"},
      {4, u"5170Kvar_r2.dd:3076, 32: reference evaluates to Nothing"},
      {5, u"5170Kvar_r2.dd:3077, 32: reference evaluates to Nothing"},
      {6, u"5170Kvar_r2.dd:3078, 32: reference evaluates to Nothing"},
      {7, u"5170Kvar_r2.dd:3079, 32: reference evaluates to Nothing"},
      {46, u"5170Kvar_r2.dd:3080, 32: reference evaluates to Nothing"},
      {47, u"5170Kvar_r2.dd:3081, 32: reference evaluates to Nothing"},
      {48, u"5170Kvar_r2.dd:3082, 32: reference evaluates to Nothing"},
      {49, u"5170Kvar_r2.dd:3083, 32: reference evaluates to Nothing"},
      {50, u"5170Kvar_r2.dd:3084, 32: reference evaluates to Nothing"},
      {51, u"5170Kvar_r2.dd:3085, 32: reference evaluates to Nothing"},
      {53, u"5170Kvar_r2.dd:3086, 32: reference evaluates to Nothing"},
      {55, u"5170Kvar_r2.dd:3087, 32: reference evaluates to Nothing"},
      {62, u"5170Kvar_r2.dd:3088, 37: reference evaluates to Nothing"},
      {63, u"5170Kvar_r2.dd:3089, 31: reference evaluates to Nothing"},
      {64, u"5170Kvar_r2.dd:3090, 31: reference evaluates to Nothing"},
      {69, u"5170Kvar_r2.dd:3091, 31: reference evaluates to Nothing"}}},
    {u"transmitter_variables_codes",
     {{0, u"5170Kvar_r2.dd:3134, 33: reference evaluates to Nothing"},
      {1, u"5170Kvar_r2.dd:3135, 33: reference evaluates to Nothing"},
      {2, u"5170Kvar_r2.dd:3136, 33: reference evaluates to Nothing"},
      {3, u"5170Kvar_r2.dd:3137, 33: reference evaluates to Nothing"},
      {4, u"5170Kvar_r2.dd:3138, 33: reference evaluates to Nothing"},
      {5, u"5170Kvar_r2.dd:3139, 33: reference evaluates to Nothing"},
      {6, u"5170Kvar_r2.dd:3140, 33: reference evaluates to Nothing"},
      {7, u"5170Kvar_r2.dd:3141, 33: reference evaluates to Nothing"},
      {46, u"5170Kvar_r2.dd:3142, 33: reference evaluates to Nothing"},
      {47, u"5170Kvar_r2.dd:3143, 33: reference evaluates to Nothing"},
      {48, u"5170Kvar_r2.dd:3144, 33: reference evaluates to Nothing"},
      {49, u"5170Kvar_r2.dd:3145, 33: reference evaluates to Nothing"},
      {50, u"5170Kvar_r2.dd:3146, 33: reference evaluates to Nothing"},
      {51, u"5170Kvar_r2.dd:3147, 33: reference evaluates to Nothing"},
      {53, u"5170Kvar_r2.dd:3149, 42: reference evaluates to Nothing"},
      {55, u"5170Kvar_r2.dd:3150, 42: reference evaluates to Nothing"},
      {62, u"5170Kvar_r2.dd:3151, 42: reference evaluates to Nothing"},
      {63, u"5170Kvar_r2.dd:3152, 42: reference evaluates to Nothing"},
      {64, u"5170Kvar_r2.dd:3153, 42: reference evaluates to Nothing"},
      {69, u"5170Kvar_r2.dd:3154, 42: reference evaluates to Nothing"}}},
};

class ReferenceArrays : public ::testing::Test {
protected:
    void SetUp() override { host.RegisterAll(); }
    // Returns a reference, so a failed look-up can only be recorded, not turned into an early
    // return. The name has to be that of a variable known to the host.
    Entry& Var(std::u16string_view name) {
        Entry* entry = host.FindEntry(name, ITEM_VARIABLE);
        EXPECT_NE(entry, nullptr) << U8(name);
        return *entry;
    }
    // Sets all four codes together, so no code is left over from an earlier case. The argument
    // order is that of elements 1 to 4 of dynamic_variables.
    void SetCodes(const Variant& pv, const Variant& sv, const Variant& tv, const Variant& qv) {
        host.SetValue(Var(u"primary_variable_code"), pv);
        host.SetValue(Var(u"secondary_variable_code"), sv);
        host.SetValue(Var(u"tertiary_variable_code"), tv);
        host.SetValue(Var(u"fourth_variable_code"), qv);
    }
    // The tests compare the complete list of messages, so earlier ones have to be removed before
    // the request under test.
    void ClearMessages() { host.ComponentModel()->Log()->Clear(); }
    Host host{Host::DefaultLibraryPath()};
};

TEST_F(ReferenceArrays, DeviceVariableArraysReferToTheCollectionOfEachCode) {
    std::vector<std::string> first, second;
    for (const DeviceVariableRow& row : kDeviceVariables) {
        first.push_back(Row(row.code, row.collection, row.description));
        second.push_back(Row(row.code, row.secondaryCollection, row.description));
    }
    // The second round would show elements left over from the first if a request added to the
    // existing list.
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        EXPECT_EQ(Elements(Build(host, u"transmitter_variables")), first);
        EXPECT_EQ(Elements(Build(host, u"transmitter_variables_1")), second);
    }
    // Covers all four requests: naming a collection in a reference writes no message.
    EXPECT_TRUE(host.Messages().empty());
}

// Follows the calls made for transmitter_variables_1: the references are only initialised with a
// name and a kind, and no kernel, component model or message log call appears in the trace.
TEST_F(ReferenceArrays, DeviceVariableArraysNameTheirCollectionsWithoutResolvingThem) {
    std::vector<std::string> trace = Trace(host, u"transmitter_variables_1");
    EXPECT_TRUE(Only(trace, {"IDDKernel.", "IDDComponentModel.", "IDDMessageLog."}).empty());
    // An ASSERT, because the next check takes an iterator twelve entries into the trace, which
    // must not run past its end.
    ASSERT_GE(trace.size(), 12u);
    // Twelve entries are the two calls that install the list, the nine calls of the first element
    // and the first call of the second. The last one shows that an element is finished and added
    // before the next is created.
    EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 12),
              (std::vector<std::string>{
                  "new DDArrayElementList", "IDDArray.Elements putref <DDArrayElementList>",
                  "new DDArrayElement", "IDDArrayElement.Index put 0",
                  "new DDItemRef", "IDDItemRef.Init call \"mass_flow_sv\", 9",
                  "IDDArrayElement.Reference putref <DDItemRef>",
                  "IDDArrayElement.Description put \"" + U8(kDeviceVariables[0].description) + "\"",
                  "IDDArrayElement.Help put \"\"",
                  "IDDArray.Elements get", "IDDArrayElementList.Add call <DDArrayElement>, 0, 0",
                  "new DDArrayElement"}));
    // Two calls for the list and nine for each of the 21 rows give 191. Any additional call for
    // any element would change the sum.
    EXPECT_EQ(trace.size(), 2u + 21u * 9u);
}

TEST_F(ReferenceArrays, SelectionArraysTakeTheElementsOfTransmitterVariables) {
    for (const SelectionCase& c : kSelections) {
        SCOPED_TRACE(U8(c.array));
        std::vector<std::string> expected;
        // CollectionOf reads the primary column for sv_array too: its code 0 is expected to give
        // mass_flow, not mass_flow_sv, since the selection arrays look into transmitter_variables
        // and not into transmitter_variables_1.
        for (const auto& [code, message] : c.codes) expected.push_back(Row(code, CollectionOf(code), CodeText(code)));
        EXPECT_EQ(Elements(Build(host, c.array)), expected);
        EXPECT_EQ(Elements(Build(host, c.array)), expected) << "a second request";
    }
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ReferenceArrays, SelectionArraysWriteOneMessagePerElementNotFound) {
    StandInArray(host, u"transmitter_variables", {});
    for (const SelectionCase& c : kSelections) {
        SCOPED_TRACE(U8(c.array));
        // Leaves only the messages of the array requested in this round, so that its list can be
        // compared as a whole.
        ClearMessages();
        std::vector<std::string> expected, messages;
        for (const auto& [code, message] : c.codes) {
            expected.push_back(Row(code, "none", CodeText(code)));
            messages.push_back(VarFile(U8(message)));
        }
        EXPECT_EQ(Elements(Build(host, c.array)), expected);
        // The messages have to come in element order, one for each code, with nothing else in the
        // log.
        EXPECT_EQ(host.Messages(), messages);
    }
}

// Removes only code 47 from transmitter_variables and checks that the miss affects one element and
// writes one message, in a short array and in a long one.
TEST_F(ReferenceArrays, OneMissingElementLeavesTheOthersResolved) {
    std::vector<std::pair<int16_t, std::u16string>> withoutDrive;
    for (const DeviceVariableRow& row : kDeviceVariables)
        if (row.code != 47) withoutDrive.emplace_back(int16_t(row.code), FromUtf8(row.collection));
    StandInArray(host, u"transmitter_variables", withoutDrive);
    std::vector<std::string> pv = Elements(Build(host, u"pv_array"));
    // Guards the indexed accesses below. The codes of pv_array are 0, 1, 3, 5, 47, 53, 55 and 62,
    // so position 4 is code 47 and position 3 is code 5.
    ASSERT_EQ(pv.size(), 8u);
    EXPECT_EQ(pv[4], Row(47, "none", u"Drive Gain|de|Antrieb|fr|Tension d'excitation"));
    EXPECT_EQ(pv[3], Row(5, "vol_flow", CodeText(5)));
    EXPECT_EQ(host.Messages(), std::vector<std::string>{VarFile("5170Kvar_r2.dd:2995, 33: reference evaluates to Nothing")});
    // Without this the message from pv_array would still be in the log when the one from qv_array
    // is compared.
    ClearMessages();
    std::vector<std::string> qv = Elements(Build(host, u"qv_array"));
    // All 20 elements are present: the one that does not resolve is kept without a reference
    // instead of being dropped.
    EXPECT_EQ(qv.size(), 20u);
    EXPECT_EQ(host.Messages(), std::vector<std::string>{VarFile("5170Kvar_r2.dd:3081, 32: reference evaluates to Nothing")});
}

TEST_F(ReferenceArrays, SelectionElementLooksUpTransmitterVariablesAnew) {
    StandInArray(host, u"transmitter_variables", {{0, u"mass_flow"}, {62, u"gas_Standard_Volume_Flow"}});
    // The two collections are requested beforehand so that the trace below holds the calls of
    // tv_array alone.
    Build(host, u"mass_flow");
    Build(host, u"gas_Standard_Volume_Flow");
    // Builds the expected calls of one element: eight up to the look-up, then the outcome, then
    // four that write the texts and add the element. Both outcomes used here have two calls, so an
    // element takes 14 and the complete trace 2 + 3 * 14 = 44.
    auto element = [](int code, std::vector<std::string> outcome) {
        std::vector<std::string> lines = {
            "new DDArrayElement", "IDDArrayElement.Index put " + std::to_string(code),
            "new DDItemRef", "IDDItemRef.Init call \"transmitter_variables\", 8",
            "IDDKernel.ResolveArray call <DDItemRef>", "IDDArray.Item get", "IDDItem.Array get",
            "IDDKernel.ResolveElement call <DDArray>, Integer " + std::to_string(code)};
        lines.insert(lines.end(), outcome.begin(), outcome.end());
        // The entries are spelled as std::string because a braced list in a range-based for needs
        // a single element type; a plain literal among them would not compile.
        for (std::string tail : {"IDDArrayElement.Description put \"" + U8(CodeText(code)) + "\"",
                                 std::string("IDDArrayElement.Help put \"\""), std::string("IDDArray.Elements get"),
                                 std::string("IDDArrayElementList.Add call <DDArrayElement>, 0, 0")})
            lines.push_back(tail);
        return lines;
    };
    // On a hit the reference comes from the item that was found. On a miss these two calls are
    // replaced by the two message log calls, so Reference is not assigned at all.
    const std::vector<std::string> found = {"IDDItem.ItemRef get", "IDDArrayElement.Reference putref <DDItemRef>"};
    std::vector<std::string> expected = {"new DDArrayElementList", "IDDArray.Elements putref <DDArrayElementList>"};
    for (const auto& lines :
         {element(0, found),
          element(5, {"IDDComponentModel.MessageLog get",
                      "IDDMessageLog.AddMessage call \"" + VarFile("5170Kvar_r2.dd:3035, 33: reference evaluates to Nothing") + "\""}),
          element(62, found)})
        expected.insert(expected.end(), lines.begin(), lines.end());
    EXPECT_EQ(Trace(host, u"tv_array"), expected);
}

// PV, SV, TV and QV codes (an Empty variant: never set), the element references and the messages.
struct DynamicCase {
    const char* what;
    // Variants rather than integers, because the type of the stored value decides whether it
    // selects an element, not only its number.
    Variant pv, sv, tv, qv;
    // One entry for each of the four elements, in the order PV, SV, TV, QV; "none" where the code
    // selects nothing.
    std::vector<std::string> references;
    std::vector<int> messageRows;  // rows of the element table whose message is written
};

// Indexed from 0, whereas the elements count from 1: entry 0 is the text of element 1.
// kDynamicMessages uses the same positions.
const std::u16string_view kDynamicTexts[] = {u"PV", u"SV|fr|SV|de|SV|kt|.b.SV.e.", u"TV|fr|TV|de|TV|kt|.b.TV.e.", u"QV"};
const char* const kDynamicMessages[] = {"5170Kvar_r2.dd:3195, 28: reference evaluates to Nothing", "5170Kvar_r2.dd:3196, 30: reference evaluates to Nothing", "5170Kvar_r2.dd:3197, 28: reference evaluates to Nothing", "5170Kvar_r2.dd:3199, 29: reference evaluates to Nothing"};

// Runs all cases on one host, so it also shows that a new request follows changed codes instead of
// repeating the references of the previous case.
TEST_F(ReferenceArrays, DynamicVariablesFollowTheCurrentCodes) {
    const Variant unset;
    // The SV code is looked up in transmitter_variables_1 and the other three in
    // transmitter_variables, so PV 0 and SV 0 give mass_flow and mass_flow_sv. Code 52 resolves
    // here although no selection array offers it. Codes 250 and 54 have no row in
    // kDeviceVariables, so their elements stay without a reference and write a message.
    const DynamicCase cases[] = {
        {"PV 0, SV 0, TV 5, QV 2", Variant::I2(0), Variant::I2(0), Variant::I2(5), Variant::I2(2),
         {"mass_flow", "mass_flow_sv", "vol_flow", "mass_total"}, {}},
        {"SV without a secondary-variable collection", Variant::I2(1), Variant::I2(2), Variant::I2(0), Variant::I2(0),
         {"temperature", "mass_total", "mass_flow", "mass_flow"}, {}},
        {"SV 1", Variant::I2(0), Variant::I2(1), Variant::I2(62), Variant::I2(1),
         {"mass_flow", "temperature_sv", "gas_Standard_Volume_Flow", "temperature"}, {}},
        {"QV names no device variable", Variant::I2(0), Variant::I2(0), Variant::I2(5), Variant::I2(250),
         {"mass_flow", "mass_flow_sv", "vol_flow", "none"}, {3}},
        {"codes never set", unset, unset, unset, unset, {"none", "none", "none", "none"}, {0, 1, 2, 3}},
        {"values as the device stores them", Variant::UI1(3), Variant::I4(47), Variant::UI1(52), Variant::I4(69),
         {"density", "drive_sv", "input_Voltage", "live_Zero"}, {}},
        // D14: only a whole-number Integer, Long or Byte selects an element.
        {"values that are no integral number", Variant::Str(BStr(u"0")), Variant::R8(0.0), Variant::I2(0), Variant::I2(54),
         {"none", "none", "mass_flow", "none"}, {0, 1, 3}},
    };
    for (const DynamicCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetCodes(c.pv, c.sv, c.tv, c.qv);
        // Follows the setting of the codes and precedes the request, so the log compared below
        // belongs to this case only.
        ClearMessages();
        std::vector<std::string> expected, messages;
        for (int i = 0; i < 4; ++i) expected.push_back(Row(i + 1, c.references[i], kDynamicTexts[i]));
        // A row number picks the message: {0, 1, 3} expects those of PV, SV and QV, in that order,
        // and none for TV.
        for (int row : c.messageRows) messages.push_back(VarFile(kDynamicMessages[row]));
        EXPECT_EQ(Elements(Build(host, u"dynamic_variables")), expected);
        EXPECT_EQ(host.Messages(), messages);
    }
}

// Fixes the order of calls within an element: the array's item is fetched, then the code variable
// is resolved and read, and only then are the array and its element obtained.
TEST_F(ReferenceArrays, DynamicElementReadsItsCodeBetweenArrayAndElement) {
    // Three codes resolve and 250 does not, so both outcomes occur in one trace. The PV code is a
    // Byte to show that the value is handed to the look-up in its stored type.
    SetCodes(Variant::UI1(0), Variant::I2(1), Variant::I2(5), Variant::I2(250));
    Build(host, u"dynamic_variables");  // computes everything the request reaches
    // Only the second element looks into transmitter_variables_1.
    const char* arrays[] = {"transmitter_variables", "transmitter_variables_1", "transmitter_variables", "transmitter_variables"};
    const char* variables[] = {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code", "fourth_variable_code"};
    const char* indexes[] = {"Byte 0", "Integer 1", "Integer 5", "Integer 250"};
    std::vector<std::string> expected = {"new DDArrayElementList", "IDDArray.Elements putref <DDArrayElementList>"};
    for (int i = 0; i < 4; ++i) {
        // Twelve calls lead up to the look-up. With two for the outcome and four to finish, an
        // element takes 18, and the trace 2 + 4 * 18 = 74.
        std::vector<std::string> lines = {
            "new DDArrayElement", "IDDArrayElement.Index put " + std::to_string(i + 1),
            "new DDItemRef", std::string("IDDItemRef.Init call \"") + arrays[i] + "\", 8",
            "IDDKernel.ResolveArray call <DDItemRef>", "IDDArray.Item get",
            "new DDItemRef", std::string("IDDItemRef.Init call \"") + variables[i] + "\", 0",
            "IDDKernel.ResolveVariable call <DDItemRef>", "IDDVariable.Value get",
            "IDDItem.Array get", std::string("IDDKernel.ResolveElement call <DDArray>, ") + indexes[i]};
        // Only the last code, 250, misses: it gets the message in place of the reference.
        if (i < 3) {
            lines.push_back("IDDItem.ItemRef get");
            lines.push_back("IDDArrayElement.Reference putref <DDItemRef>");
        } else {
            lines.push_back("IDDComponentModel.MessageLog get");
            lines.push_back("IDDMessageLog.AddMessage call \"" + VarFile(kDynamicMessages[3]) + "\"");
        }
        lines.push_back("IDDArrayElement.Description put \"" + U8(kDynamicTexts[i]) + "\"");
        lines.push_back("IDDArrayElement.Help put \"\"");
        lines.push_back("IDDArray.Elements get");
        lines.push_back("IDDArrayElementList.Add call <DDArrayElement>, 0, 0");
        expected.insert(expected.end(), lines.begin(), lines.end());
    }
    EXPECT_EQ(Trace(host, u"dynamic_variables"), expected);
}

TEST_F(ReferenceArrays, AnalogOutputArrayTakesThePvElement) {
    SetCodes(Variant::I2(0), Variant::I2(0), Variant::I2(0), Variant::I2(0));
    host.SetValue(Var(u"analog_output_code"), Variant::I2(2));
    // Requested before ao_array because that array takes element 1 from the dynamic_variables
    // computed with the current codes.
    Build(host, u"dynamic_variables");
    EXPECT_EQ(Elements(Build(host, u"ao_array")), std::vector<std::string>{Row(1, "mass_flow", u"PV")});
    // The filter keeps all kernel calls, and no variable is among them: ao_array asks for element
    // 1 by a fixed index and does not read the PV code itself.
    EXPECT_EQ(Only(Trace(host, u"ao_array"), {"IDDKernel.", "IDDItemRef.Init"}),
              (std::vector<std::string>{"IDDItemRef.Init call \"dynamic_variables\", 8", "IDDKernel.ResolveArray call <DDItemRef>",
                                        "IDDKernel.ResolveElement call <DDArray>, Integer 1"}));
    EXPECT_TRUE(host.Messages().empty());

    // The PV names no device variable: element 1 of dynamic_variables, requested again, gives nothing.
    SetCodes(Variant::I2(250), Variant::I2(0), Variant::I2(0), Variant::I2(0));
    Build(host, u"dynamic_variables");
    // With PV 250 the request for dynamic_variables writes its own message about element 1. It is
    // removed here so that the check below sees only the one from ao_array.
    ClearMessages();
    EXPECT_EQ(Elements(Build(host, u"ao_array")), std::vector<std::string>{Row(1, "none", u"PV")});
    EXPECT_EQ(host.Messages(), std::vector<std::string>{VarFile("5170Kvar_r2.dd:3228, 30: reference evaluates to Nothing")});
}

// D1: each request gives the array a new element list, so asking twice gives the same elements.
TEST_F(ReferenceArrays, AskingTwiceGivesTheSameArray) {
    // TV 250 does not resolve, so the comparison also covers an element without a reference.
    SetCodes(Variant::I2(0), Variant::I2(1), Variant::I2(250), Variant::I2(2));
    for (const char16_t* name : {u"transmitter_variables", u"transmitter_variables_1", u"pv_array", u"sv_array",
                                 u"tv_array", u"qv_array", u"transmitter_variables_codes", u"dynamic_variables", u"ao_array"}) {
        SCOPED_TRACE(U8(name));
        nlohmann::json first = Build(host, name);
        // Compares the complete attributes, not only the strings that Elements extracts.
        EXPECT_EQ(Build(host, name), first);
    }
}

TEST_F(ReferenceArrays, FailingFrameCallEndsTheRequestWithItsError) {
    SetCodes(Variant::I2(0), Variant::I2(1), Variant::I2(5), Variant::I2(2));
    // Requested once before tracing, so that the trace holds the same calls as the repeated
    // requests below; otherwise the nth call would not be the one named by trace[n - 1].
    Build(host, u"dynamic_variables");
    std::vector<std::string> trace = Trace(host, u"dynamic_variables");
    // Number and description are distinctive, so the checks can tell this error from one that
    // arose elsewhere.
    const ErrorInfo injected{E_ACCESSDENIED, u"FaultSource", u"injected failure"};
    // Every call failed in turn reaches the frame as the request's error.
    for (long n = 1; n <= long(trace.size()); ++n) {
        SCOPED_TRACE(trace[n - 1]);
        Recorder::Get().FailAt(n, injected);
        try {
            host.Compute(*host.FindEntry(u"dynamic_variables"));
            ADD_FAILURE() << "the request succeeded";
        } catch (const ComError& err) {
            EXPECT_EQ(err.Info().number, injected.number);
            EXPECT_EQ(err.Info().description, injected.description);
        }
        // Takes the fault away before the next round sets its own.
        Recorder::Get().ClearFault();
    }
    // The request ends at the failed call: the second element's look-up fails, the first stays.
    auto secondLookup = std::find(trace.begin(), trace.end(), "IDDKernel.ResolveElement call <DDArray>, Integer 1");
    ASSERT_NE(secondLookup, trace.end());
    // The list takes calls 1 and 2, the first element 3 to 20, and the second element's look-up is
    // its twelfth call. That makes it call 32, at offset 31, so one is added.
    Recorder::Get().FailAt(long(secondLookup - trace.begin()) + 1, injected);
    EXPECT_THROW(host.Compute(*host.FindEntry(u"dynamic_variables")), ComError);
    // Cleared before the dump, so that reading the result cannot run into the fault.
    Recorder::Get().ClearFault();
    // Only the first element is left. The request had already installed a new list in place of the
    // four elements computed before, and the second element would have been added by its last
    // call, which was not reached.
    EXPECT_EQ(Elements(host.Dump(*host.FindEntry(u"dynamic_variables"))["attributes"]),
              std::vector<std::string>{Row(1, "mass_flow", kDynamicTexts[0])});
    // All four codes resolve, so no look-up message is due, and the injected errors reach the
    // caller without being written to the log.
    EXPECT_TRUE(host.Messages().empty());
}

// The whole catalogue, as a frame reaches a quantity's variable: element i of dynamic_variables,
// then a member of the collection it gives.
struct Reach {
    int element;
    const char* collection;  // "none": the element gives nothing
    const char* member;      // null: the collection is not asked
    const char* variable;    // "none": no such member
};
struct Assignment {
    int pv, sv, tv, qv;
    // Need not cover all four elements: the last assignment leaves out element 3.
    std::vector<Reach> reaches;
};

class ReferenceArraysCatalogue : public ReferenceArrays {
protected:
    // ResolveArray, Item, Array, ResolveElement(i), then Collection and ResolveMember, as a frame does.
    void Expect(const Reach& r) {
        // Labels a failure with the path taken, such as "1.DIGITAL_VALUE", or just "3" when no
        // member is asked for.
        SCOPED_TRACE(std::to_string(r.element) + (r.member ? std::string(".") + r.member : std::string()));
        IDDKernel* kernel = host.Kernel().get();
        ComPtr<IDDItemRef> ref = CreateInstance<IDDItemRef>(clsid::DDItemRef);
        qz::Check(ref->Init(BStr(u"dynamic_variables"), ITEM_ARRAY));
        ComPtr<IDDArray> array;
        qz::Check(kernel->ResolveArray(ref.get(), array.put()));
        // An ASSERT leaves only this function; the caller goes on with its next entry.
        ASSERT_TRUE(array);
        ComPtr<IDDItem> arrayItem;
        qz::Check(array->get_Item(arrayItem.put()));
        ComPtr<IDDArray> view;
        qz::Check(arrayItem->get_Array(view.put()));
        ComPtr<IDDItem> element;
        qz::Check(kernel->ResolveElement(view.get(), Variant::I2(int16_t(r.element)), element.put()));
        // A code that names nothing is expected as an empty pointer, not as an error, and NameOf
        // turns that into "none".
        EXPECT_EQ(NameOf(element), r.collection);
        // Stops where there is nothing further to ask: no element was found, or the table gives no
        // member for it.
        if (!element || !r.member) return;
        ComPtr<IDDCollection> collection;
        qz::Check(element->get_Collection(collection.put()));
        ASSERT_TRUE(collection);
        ComPtr<IDDItem> member;
        qz::Check(kernel->ResolveMember(collection.get(), Variant::Str(BStr(FromUtf8(r.member))), member.put()));
        // A member that the collection lacks is also an empty pointer: HZFREQ gives
        // mass_flow_hzfreq for mass_flow but "none" for temperature.
        EXPECT_EQ(NameOf(member), r.variable);
    }
    // Reads the name through the item's reference. The empty case has to be handled first, as
    // there is no item to ask for one.
    static std::string NameOf(const ComPtr<IDDItem>& item) {
        if (!item) return "none";
        ComPtr<IDDItemRef> ref;
        qz::Check(item->get_ItemRef(ref.put()));
        BStr name;
        qz::Check(ref->get_Name(&name));
        return ToUtf8(name.View());
    }
};

TEST_F(ReferenceArraysCatalogue, DynamicVariablesReachTheAssignedQuantities) {
    // The same member can lead to different variables through the two arrays: ANALOG_VALUE is
    // temp_analog_value through temperature and temp_analog_value_1 through temperature_sv. The
    // last assignment has a PV of 250 and shows that the other elements are still reached when the
    // first gives nothing.
    const Assignment assignments[] = {
        {0, 1, 0, 1,
         {{1, "mass_flow", "DIGITAL_VALUE", "mass_flow_digital_value"},
          {1, "mass_flow", "ANALOG_VALUE", "mass_flow_analog_value"},
          {2, "temperature_sv", "ANALOG_VALUE", "temp_analog_value_1"},
          {2, "temperature_sv", "DIGITAL_UNITS", "temp_digital_units"},
          {3, "mass_flow", "HZFREQ", "mass_flow_hzfreq"},
          {4, "temperature", "UPPER_RANGE_VALUE", "temp_upper_range_value"}}},
        {1, 0, 5, 2,
         {{1, "temperature", "ANALOG_VALUE", "temp_analog_value"},
          {1, "temperature", "AO1_CUTOFF", "unknown_float"},
          {1, "temperature", "HZFREQ", "none"},
          {2, "mass_flow_sv", "UPPER_RANGE_VALUE", "mass_flow_upper_range_value_1"},
          {2, "mass_flow_sv", "UPPER_ENDPOINT_VALUE", "mass_flow_analog_upper_limit"},
          {2, "mass_flow_sv", "AO1_CUTOFF", "ma_1_cutoff"},
          {3, "vol_flow", nullptr, nullptr},
          {4, "mass_total", nullptr, nullptr}}},
        {3, 62, 62, 69,
         {{1, "density", nullptr, nullptr},
          {2, "gas_Standard_Volume_Flow_SV", nullptr, nullptr},
          {3, "gas_Standard_Volume_Flow", nullptr, nullptr},
          {4, "live_Zero", nullptr, nullptr}}},
        {250, 1, 0, 0,
         {{1, "none", nullptr, nullptr},
          {2, "temperature_sv", "PERCENT_RANGE", "temp_percent_range_1"},
          {4, "mass_flow", "PERCENT_RANGE", "mass_flow_percent_range"}}},
    };
    for (const Assignment& a : assignments) {
        SCOPED_TRACE("PV " + std::to_string(a.pv) + ", SV " + std::to_string(a.sv) + ", TV " + std::to_string(a.tv) +
                     ", QV " + std::to_string(a.qv));
        // The table holds plain ints; the casts make them the 16-bit integers that I2 takes, and
        // the largest code here, 250, fits.
        SetCodes(Variant::I2(int16_t(a.pv)), Variant::I2(int16_t(a.sv)), Variant::I2(int16_t(a.tv)), Variant::I2(int16_t(a.qv)));
        // The frame requests the array again after the codes change.
        host.Compute(*host.FindEntry(u"dynamic_variables", ITEM_ARRAY));
        for (const Reach& r : a.reaches) Expect(r);
    }
}

}  // namespace
}  // namespace reference_arrays_test
}  // namespace qz::items_test
