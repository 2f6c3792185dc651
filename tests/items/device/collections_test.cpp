// The mass flow and temperature collections as the frame receives them: labels, members in the
// standard order with their variables and descriptions, and the members a look-up finds.
#include "tests/items/collection_test_support.h"

namespace qz::items_test {
namespace collections_test {
namespace {

// Expected contents of four collections, row by row: member name, variable name, description. Both
// mass flow tables have 25 members; both temperature tables stop after AO1_CUTOFF with 21, so they
// lack HZFREQ, HZRATE, PULSES_UNIT and UNITS_PULSE. The _sv tables use variables ending in _1 for
// the analog value, analog damping, both range values and percent range, but share the rest,
// endpoint limits included. Some descriptions also differ between a table and its _sv twin, so a
// row can't be copied across unchecked. Tests below pick tables by index, so the order of the four
// matters.
const CollectionCase kCollections[] = {
    {u"mass_flow", u"Mass flo|fr|Débit massique|de|Massefluß",
     {
      {"DIGITAL_UNITS", "mass_flow_digital_units", u"Unit|fr|Unité|de|Phys.Einheit"},
      {"DIGITAL_VALUE", "mass_flow_digital_value", u"Mass flo|fr|Débit massique|de|Massefluß"},
      {"DIGITAL_CUTOFF", "mass_flow_digital_cutoff", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "mass_flow_digital_damping", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "mass_flow_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "mass_flow_upper_sensor_limit", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "mass_flow_lower_sensor_limit", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "mass_flow_minimum_span", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
      {"ANALOG_UNITS", "analog_units", u"AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni"},
      {"ANALOG_VALUE", "mass_flow_analog_value", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
      {"ANALOG_DAMPING", "mass_flow_additional_analog_damping", u"AO added damp|fr|Amort ajouté SA|de|AA Zus.Dämpfung|kt|.b.AO .e.tuika dannpinngu"},
      {"UPPER_ENDPOINT_VALUE", "mass_flow_analog_upper_limit", u"AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto"},
      {"LOWER_ENDPOINT_VALUE", "mass_flow_analog_lower_limit", u"AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto"},
      {"UPPER_RANGE_VALUE", "mass_flow_upper_range_value", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
      {"LOWER_RANGE_VALUE", "mass_flow_lower_range_value", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
      {"RANGE_UNITS", "mass_flow_digital_units", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
      {"PERCENT_RANGE", "mass_flow_percent_range", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"},
      {"ALARM_CODE", "alarm_select", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
      {"TRANSFER_FUNCTION", "zov_transfer_function", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
      {"AO1_CUTOFF", "ma_1_cutoff", u"AO cutoff|de|Schleichmenge Strom|fr|coup bas débit SA"},
      {"HZFREQ", "mass_flow_hzfreq", u"Freq factr|fr|Facteur fréq|de|Frequenzfaktor|kt|syuuhasuu fwakuta-"},
      {"HZRATE", "mass_flow_hzrate", u"Rate factr|fr|Facteur débit|de|Fakt.Durchfl.rate|kt|re-to fwakuta-"},
      {"PULSES_UNIT", "mass_flow_p_u", u"Pulses/Unit|de|Impulse/Einheit|fr|Nb impuls/unité"},
      {"UNITS_PULSE", "mass_flow_u_p", u"Units/Pulse|de|Einheiten/Puls|fr|Poids d'impulsion"}}},
    {u"mass_flow_sv", u"Mass flo|fr|Débit masse|de|Massefluß|kt|situryou ryuuryou",
     {
      {"DIGITAL_UNITS", "mass_flow_digital_units", u"Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni"},
      {"DIGITAL_VALUE", "mass_flow_digital_value", u"Mass flo|fr|Débit massique|de|Massefluß"},
      {"DIGITAL_CUTOFF", "mass_flow_digital_cutoff", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "mass_flow_digital_damping", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "mass_flow_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "mass_flow_upper_sensor_limit", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "mass_flow_lower_sensor_limit", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "mass_flow_minimum_span", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
      {"ANALOG_UNITS", "analog_units", u"AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni"},
      {"ANALOG_VALUE", "mass_flow_analog_value_1", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
      {"ANALOG_DAMPING", "mass_flow_additional_analog_damping_1", u"AO added damp|fr|Amort ajouté SA|de|AA Zus.Dämpfung|kt|.b.AO .e.tuika dannpinngu"},
      {"UPPER_ENDPOINT_VALUE", "mass_flow_analog_upper_limit", u"AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto"},
      {"LOWER_ENDPOINT_VALUE", "mass_flow_analog_lower_limit", u"AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto"},
      {"UPPER_RANGE_VALUE", "mass_flow_upper_range_value_1", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
      {"LOWER_RANGE_VALUE", "mass_flow_lower_range_value_1", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
      {"RANGE_UNITS", "mass_flow_digital_units", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
      {"PERCENT_RANGE", "mass_flow_percent_range_1", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"},
      {"ALARM_CODE", "alarm_select", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
      {"TRANSFER_FUNCTION", "zov_transfer_function", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
      {"AO1_CUTOFF", "ma_1_cutoff", u"AO cutoff|de|Schleichmenge Strom|fr|coup bas débit SA"},
      {"HZFREQ", "mass_flow_hzfreq", u"Freq factr|fr|Facteur fréq|de|Frequenzfaktor|kt|syuuhasuu fwakuta-"},
      {"HZRATE", "mass_flow_hzrate", u"Rate factr|fr|Facteur débit|de|Fakt.Durchfl.rate|kt|re-to fwakuta-"},
      {"PULSES_UNIT", "mass_flow_p_u", u"Pulses/Unit|de|Impulse/Einheit|fr|Nb impuls/unité"},
      {"UNITS_PULSE", "mass_flow_u_p", u"Units/Pulse|de|Einheiten/Puls|fr|Poids d'impulsion"}}},
    {u"temperature", u"Temp|fr|Température|de|Temp.dig.Wert",
     {
      {"DIGITAL_UNITS", "temp_digital_units", u"Unit|fr|Unité|de|Phys.Einheit"},
      {"DIGITAL_VALUE", "temp_digital_value", u"Temp|fr|Température|de|Temp.dig.Wert"},
      {"DIGITAL_CUTOFF", "unknown_float", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "temp_digital_damping", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "temp_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "temp_upper_sensor_limit", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "temp_lower_sensor_limit", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "temp_minimum_span", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
      {"ANALOG_UNITS", "analog_units", u"AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni"},
      {"ANALOG_VALUE", "temp_analog_value", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
      {"ANALOG_DAMPING", "temp_additional_analog_damping", u"AO added damp|fr|Amort ajouté SA|de|AA Zus.Dämpfung|kt|.b.AO .e.tuika dannpinngu"},
      {"UPPER_ENDPOINT_VALUE", "temp_analog_upper_limit", u"AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto"},
      {"LOWER_ENDPOINT_VALUE", "temp_analog_lower_limit", u"AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto"},
      {"UPPER_RANGE_VALUE", "temp_upper_range_value", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
      {"LOWER_RANGE_VALUE", "temp_lower_range_value", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
      {"RANGE_UNITS", "temp_digital_units", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
      {"PERCENT_RANGE", "temp_percent_range", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"},
      {"ALARM_CODE", "alarm_select", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
      {"TRANSFER_FUNCTION", "zov_transfer_function", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
      {"AO1_CUTOFF", "unknown_float", u"AO1 Cutoff"}}},
    {u"temperature_sv", u"Temp|fr|Temp|de|Temperatur|kt|onndo",
     {
      {"DIGITAL_UNITS", "temp_digital_units", u"Unit|fr|Unité|de|Phys.Einheit"},
      {"DIGITAL_VALUE", "temp_digital_value", u"Temp|fr|Température|de|Temp.dig.Wert"},
      {"DIGITAL_CUTOFF", "unknown_float", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "temp_digital_damping", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "temp_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "temp_upper_sensor_limit", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "temp_lower_sensor_limit", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "temp_minimum_span", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
      {"ANALOG_UNITS", "analog_units", u"AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni"},
      {"ANALOG_VALUE", "temp_analog_value_1", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
      {"ANALOG_DAMPING", "temp_additional_analog_damping_1", u"AO added damp|fr|Amort ajouté SA|de|AA Zus.Dämpfung|kt|.b.AO .e.tuika dannpinngu"},
      {"UPPER_ENDPOINT_VALUE", "temp_analog_upper_limit", u"AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto"},
      {"LOWER_ENDPOINT_VALUE", "temp_analog_lower_limit", u"AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto"},
      {"UPPER_RANGE_VALUE", "temp_upper_range_value_1", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
      {"LOWER_RANGE_VALUE", "temp_lower_range_value_1", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
      {"RANGE_UNITS", "temp_digital_units", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
      {"PERCENT_RANGE", "temp_percent_range_1", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"},
      {"ALARM_CODE", "alarm_select", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
      {"TRANSFER_FUNCTION", "zov_transfer_function", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
      {"AO1_CUTOFF", "unknown_float", u"AO1 Cutoff|de|Schleichmenge Strom|fr|coup bas débit SA"}}},
};

// GoogleTest builds a new fixture object for each TEST_F, so each test starts with its own host.
// The recorder used by the fault test is reached through Recorder::Get() instead and is not a
// member here, which is why that test has to clear its fault itself.
class Collections : public ::testing::Test {
protected:
    // Registration runs before each test body, because the tests ask the host for collections by
    // name.
    void SetUp() override { host.RegisterAll(); }
    // Binds the fixture's host so that a case needs only two names. The result is text: the
    // variable's name, or "none" when the collection has no such member.
    std::string Lookup(std::u16string_view collection, std::u16string_view member) { return LookupMember(host, collection, member); }
    Host host{Host::DefaultLibraryPath()};
};

// Builds each of the four collections twice on the same host and compares label and members with
// the table both times. The second pass catches state left over from the first: if members were
// appended to an existing list, mass_flow would show 50 instead of 25.
TEST_F(Collections, MembersFollowTheStandardSet) {
    for (const CollectionCase& c : kCollections) {
        // Adds the collection name to failure output, since the same assertions run for all four
        // tables.
        SCOPED_TRACE(U8(c.collection));
        for (int build = 0; build < 2; ++build) {
            nlohmann::json a = Build(host, c.collection);
            // The label is compared as one whole UTF-8 string with its language codes still in it,
            // so no language is picked out at this point.
            EXPECT_EQ(a["Label"], U8(c.label));
            // Descriptions must match exactly, including the order of languages: AO1_CUTOFF of
            // mass_flow lists de before fr, unlike most rows. The build number tells a wrong table
            // (fails at 0) from a repeat problem (fails only at 1).
            EXPECT_EQ(Members(a), Expected(c.members)) << "build " << build;
        }
    }
    // Checked once after all eight builds, so a message from any of them fails here without naming
    // the collection.
    EXPECT_TRUE(host.Messages().empty());
}

// Looks members up by name instead of listing them. The cases cover several members sharing one
// variable, the _1 variables of the _sv collections, and names that must not be found.
TEST_F(Collections, LookupsFindTheMembersVariables) {
    struct Case {
        const char16_t* collection;
        const char16_t* member;
        // Expected variable name, or "none" for a member the collection does not have.
        const char* variable;
    };
    // DIGITAL_UNITS, SENSOR_UNITS and RANGE_UNITS all lead to mass_flow_digital_units, so
    // different members may give the same answer. The last six cases expect "none": four pulse and
    // frequency members that only the mass flow tables have, digital_units, which shows that the
    // look-up is case-sensitive, and MA_2_CUTOFF, which is in no table.
    const Case cases[] = {
        {u"mass_flow", u"DIGITAL_UNITS", "mass_flow_digital_units"},
        {u"mass_flow", u"SENSOR_UNITS", "mass_flow_digital_units"},
        {u"mass_flow_sv", u"RANGE_UNITS", "mass_flow_digital_units"},
        {u"mass_flow_sv", u"UPPER_RANGE_VALUE", "mass_flow_upper_range_value_1"},
        {u"mass_flow_sv", u"UPPER_ENDPOINT_VALUE", "mass_flow_analog_upper_limit"},
        {u"mass_flow", u"AO1_CUTOFF", "ma_1_cutoff"},
        {u"mass_flow_sv", u"AO1_CUTOFF", "ma_1_cutoff"},
        {u"mass_flow_sv", u"TRANSFER_FUNCTION", "zov_transfer_function"},
        {u"temperature", u"TRANSFER_FUNCTION", "zov_transfer_function"},
        {u"temperature", u"DIGITAL_CUTOFF", "unknown_float"},
        {u"temperature_sv", u"AO1_CUTOFF", "unknown_float"},
        {u"temperature_sv", u"RANGE_UNITS", "temp_digital_units"},
        {u"temperature_sv", u"PERCENT_RANGE", "temp_percent_range_1"},
        {u"temperature_sv", u"UPPER_ENDPOINT_VALUE", "temp_analog_upper_limit"},
        {u"temperature", u"HZFREQ", "none"},
        {u"temperature_sv", u"HZRATE", "none"},
        {u"temperature", u"PULSES_UNIT", "none"},
        {u"temperature_sv", u"UNITS_PULSE", "none"},
        {u"mass_flow", u"digital_units", "none"},
        {u"mass_flow", u"MA_2_CUTOFF", "none"},
    };
    for (const Case& c : cases) {
        // Labels a failure with both names, for example "mass_flow.HZFREQ".
        SCOPED_TRACE(U8(c.collection) + "." + U8(c.member));
        // Lookup returns a std::string, so this compares the text and not the pointer held in the
        // case.
        EXPECT_EQ(Lookup(c.collection, c.member), c.variable);
    }
}

// Pins the complete, ordered list of frame calls for one collection. Because whole vectors are
// compared, an extra call, such as one that resolved a variable, fails the test just as a missing
// or moved one does.
TEST_F(Collections, MembersAreBuiltOneAtATimeWithoutResolvingAnything) {
    const CollectionCase& temperature = kCollections[2];
    // Guards the hard-coded index 2: if the tables are reordered, the test stops here with a clear
    // reason and not with a long trace mismatch. The view makes the comparison one of text.
    ASSERT_EQ(std::u16string_view(temperature.collection), u"temperature");
    // Three calls come before any member: the label is set, then an empty list is created and
    // attached. Members are then added to a list the collection already holds, so a build that
    // stops midway can leave a partial list behind.
    std::vector<std::string> expected = {"IDDCollection.Label put \"" + U8(temperature.label) + "\"",
                                         "new DDCollectionMemberList",
                                         "IDDCollection.Members putref <DDCollectionMemberList>"};
    // Each member contributes nine lines, so the 21 temperature members give 3 + 21 * 9 = 192
    // expected lines.
    for (const MemberRow& m : temperature.members) {
        // Within a member, the add comes last, after name, reference, description and an empty
        // help text are set, so the list receives only finished members. The reference is
        // initialised with the variable's name as text. Bare literals are wrapped in std::string
        // because a braced list in a range-for needs elements of one type.
        for (std::string line : {std::string("new DDCollectionMember"),
                                 std::string("IDDCollectionMember.Name put \"") + m.name + "\"",
                                 std::string("new DDItemRef"),
                                 std::string("IDDItemRef.Init call \"") + m.variable + "\", 0",
                                 std::string("IDDCollectionMember.Reference putref <DDItemRef>"),
                                 "IDDCollectionMember.Description put \"" + U8(m.description) + "\"",
                                 std::string("IDDCollectionMember.Help put \"\""),
                                 std::string("IDDCollection.Members get"),
                                 std::string("IDDCollectionMemberList.Add call <DDCollectionMember>")})
            expected.push_back(line);
    }
    EXPECT_EQ(Trace(host, u"temperature"), expected);
}

// Makes one frame call fail partway through a build, then checks that the error reaches the caller
// unchanged and that the work done before it remains.
TEST_F(Collections, FailingFrameCallEndsTheRequestWithItsError) {
    // An undisturbed run comes first, to learn where in the call sequence the wanted add happens.
    std::vector<std::string> trace = Trace(host, u"mass_flow_sv");
    // The third member's add fails: the label and the first two members stay.
    long adds = 0, failAt = 0;
    for (size_t i = 0; i < trace.size() && !failAt; ++i)
        if (trace[i].rfind("IDDCollectionMemberList.Add", 0) == 0 && ++adds == 3) failAt = long(i) + 1;
    // Stops before a fault is armed if the trace holds fewer than three adds.
    ASSERT_NE(failAt, 0);
    const ErrorInfo injected{E_ACCESSDENIED, u"FaultSource", u"injected failure"};
    // Armed only after the undisturbed run, so that the fault falls in the Compute below.
    Recorder::Get().FailAt(failAt, injected);
    // The same entry is computed and later dumped, so the dump shows what the failed request left
    // in it.
    Entry& entry = *host.FindEntry(u"mass_flow_sv", ITEM_COLLECTION);
    try {
        host.Compute(entry);
        // Reached only if Compute returns normally. The failure is recorded without leaving the
        // test, so the fault is still cleared below.
        ADD_FAILURE() << "the request succeeded";
    } catch (const ComError& err) {
        // Number, source and description are checked separately, so an error that keeps its code
        // but loses its text is also caught.
        EXPECT_EQ(err.Info().number, injected.number);
        EXPECT_EQ(err.Info().source, injected.source);
        EXPECT_EQ(err.Info().description, injected.description);
    }
    // Cleared before the dump, so that reading the result back can't meet the injected fault.
    Recorder::Get().ClearFault();
    // Index 1 must stay mass_flow_sv, the collection requested above.
    const CollectionCase& sv = kCollections[1];
    nlohmann::json a = host.Dump(entry)["attributes"];
    EXPECT_EQ(a["Label"], U8(sv.label));
    // Exactly DIGITAL_UNITS and DIGITAL_VALUE are expected. DIGITAL_CUTOFF, whose add failed, must
    // be absent, and so must every later member, which shows that the build stopped at the error
    // and did not skip over it.
    EXPECT_EQ(Members(a), Expected({sv.members[0], sv.members[1]}));
}

}  // namespace
}  // namespace collections_test
}  // namespace qz::items_test
