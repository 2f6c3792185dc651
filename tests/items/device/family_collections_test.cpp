// The totalizer, density, volume flow, pressure, drive gain and external temperature collections as
// the frame receives them: labels, members in the standard order with their variables and
// descriptions, built without resolving anything, and the members a look-up finds.
#include "tests/support/stand_ins.h"

namespace qz::items_test {
namespace family_collections_test {
namespace {

// One expected member, built only from string literals, so the pointers and the view stay valid
// for the whole run and a row can be copied freely. The help text and the reference kind have no
// field because Members checks them against one fixed value for every member.
struct MemberRow {
    // Narrow text, because it is joined to strings taken from the JSON dump. It must match the
    // dumped Name exactly, including case, since the joined strings are compared whole.
    const char* name;
    // The name inside the member's item reference, which is not unique within a collection. In
    // density, DIGITAL_UNITS, SENSOR_UNITS and RANGE_UNITS all name dens_digital_units, so a row
    // can be told apart by its member name but not by its variable.
    const char* variable;
    // The complete text with its |fr|, |de| and |kt| segments, compared as one string without
    // picking a language. The order of the segments counts too: most rows put fr before de, while
    // AO1_CUTOFF in density has de first. An empty view is a real expectation, as for
    // ANALOG_DAMPING in pressure, and not a sign that the text is left unchecked.
    std::u16string_view description;
};
// Everything expected of one collection. The first test walks these in table order and uses each
// one twice, so a case is only read and never changed.
struct CollectionCase {
    // The name the collection is found by, and also the text shown in failure traces. It is a
    // terminated literal because it is handed on as a plain pointer.
    const char16_t* collection;
    // Compared whole, like the descriptions. Labels do not identify a collection: pressure and
    // pressure_sv share one, as do drive and drive_sv, while density_sv differs from density only
    // by a further |kt| segment.
    std::u16string_view label;
    // Both order and length matter. The order is compared element by element, and the length is
    // also the number of item references a build has to create. The four total and inventory
    // collections have 9 members, vol_flow and vol_flow_sv have 25, and the remaining seven have
    // 21. A new member therefore has to be put at its exact place in every collection that gains
    // it.
    std::vector<MemberRow> members;
};

// Every member as "NAME -> variable : description".
std::vector<std::string> Members(const nlohmann::json& attributes) {
    // Grows in the order of the dumped elements and is never sorted, so a member at the wrong
    // position shows up when the result is compared with Expected.
    std::vector<std::string> out;
    // Only the non-fatal EXPECT macros can be used here, because googletest's ASSERT macros return
    // without a value and this function returns a vector. A wrong class is reported and the
    // members are still listed. The attributes are const, so the Members key must be present:
    // operator[] on a const JSON object does not add a missing key.
    EXPECT_EQ(attributes["Members"]["class"], "DDCollectionMemberList");
    // A list without an "elements" key is treated as empty, so the caller sees a readable mismatch
    // against the expected rows instead of an exception. value() returns a copy, and the range-for
    // keeps that temporary alive until the loop ends.
    for (const auto& member : attributes["Members"].value("elements", nlohmann::json::array())) {
        // Checked here because help is not part of the joined string, so the comparison with
        // Expected would not notice a wrong one.
        EXPECT_EQ(member["Help"], "") << "every member's help is empty";
        // The kind is left out of the joined string as well. Without this check, a member that
        // referred to some other kind of item under the right name would pass.
        EXPECT_EQ(member["Reference"]["Kind"], ITEM_VARIABLE);
        // Joins the parts in the same layout as Expected, separators included; changing one
        // without the other makes every row fail. The first member of mass_total becomes
        // "DIGITAL_UNITS -> mtot_digital_units : Unit|fr|Unité|de|Phys.Einheit".
        // get<std::string>() throws when a value is not a string, so a null name or description
        // ends the test instead of being compared as empty text.
        out.push_back(member["Name"].get<std::string>() + " -> " + member["Reference"]["Name"].get<std::string>() +
                      " : " + member["Description"].get<std::string>());
    }
    // May be empty; that is no failure in itself here, but it cannot equal the expected rows,
    // since every collection in the table has at least nine.
    return out;
}

// Turns table rows into the format Members produces, so that both sides can be compared as plain
// vectors of strings and a mismatch prints readable text.
std::vector<std::string> Expected(const std::vector<MemberRow>& rows) {
    std::vector<std::string> out;
    // The first operand is made a std::string because two character pointers cannot be added. The
    // description goes through U8 since the dumped text is UTF-8 and the table is UTF-16. An empty
    // description leaves the separator at the end, as in "DIGITAL_VALUE -> mtot_digital_value : ",
    // which is also what Members gives for an empty one.
    for (const MemberRow& row : rows) out.push_back(std::string(row.name) + " -> " + row.variable + " : " + U8(row.description));
    return out;
}

// In registration order.
const CollectionCase kCollections[] = {
    {u"mass_total", u"Mass totl|fr|Total en masse|de|Masse total|kt|situryou to-taru",
     {
      {"DIGITAL_UNITS", "mtot_digital_units", u"Unit|fr|Unité|de|Phys.Einheit"},
      {"DIGITAL_VALUE", "mtot_digital_value", u""},
      {"DIGITAL_CUTOFF", "unknown_float", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "unknown_float", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "unknown_serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "mtot_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "unknown_float", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "unknown_float", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "unknown_float", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
     }},
    {u"density", u"Dens|fr|Masse volumique|de|Dichte",
     {
      {"DIGITAL_UNITS", "dens_digital_units", u"Unit|fr|Unité|de|Phys.Einheit"},
      {"DIGITAL_VALUE", "dens_digital_value", u"Dens|fr|Masse volumique|de|Dichte"},
      {"DIGITAL_CUTOFF", "dens_digital_cutoff", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "dens_digital_damping", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "dens_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "dens_upper_sensor_limit", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "dens_lower_sensor_limit", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "dens_minimum_span", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
      {"ANALOG_UNITS", "analog_units", u"AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni"},
      {"ANALOG_VALUE", "dens_analog_value", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
      {"ANALOG_DAMPING", "dens_additional_analog_damping", u"AO added damp|fr|Amort ajouté SA|de|AA Zus.Dämpfung|kt|.b.AO .e.tuika dannpinngu"},
      {"UPPER_ENDPOINT_VALUE", "dens_analog_upper_limit", u"AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto"},
      {"LOWER_ENDPOINT_VALUE", "dens_analog_lower_limit", u"AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto"},
      {"UPPER_RANGE_VALUE", "dens_upper_range_value", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
      {"LOWER_RANGE_VALUE", "dens_lower_range_value", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
      {"RANGE_UNITS", "dens_digital_units", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
      {"PERCENT_RANGE", "dens_percent_range", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"},
      {"ALARM_CODE", "alarm_select", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
      {"TRANSFER_FUNCTION", "zov_transfer_function", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
      {"AO1_CUTOFF", "unknown_float", u"AO1 Cutoff|de|Schleichmenge Strom|fr|coup bas débit SA"},
     }},
    {u"density_sv", u"Dens|fr|Masse volumique|de|Dichte|kt|mitudo",
     {
      {"DIGITAL_UNITS", "dens_digital_units", u"Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni"},
      {"DIGITAL_VALUE", "dens_digital_value", u"Dens|fr|Masse volumique|de|Dichte"},
      {"DIGITAL_CUTOFF", "dens_digital_cutoff", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "dens_digital_damping", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "dens_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "dens_upper_sensor_limit", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "dens_lower_sensor_limit", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "dens_minimum_span", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
      {"ANALOG_UNITS", "analog_units", u"AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni"},
      {"ANALOG_VALUE", "dens_analog_value_1", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
      {"ANALOG_DAMPING", "dens_additional_analog_damping_1", u"AO added damp|fr|Amort ajouté SA|de|AA Zus.Dämpfung|kt|.b.AO .e.tuika dannpinngu"},
      {"UPPER_ENDPOINT_VALUE", "dens_analog_upper_limit", u"AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto"},
      {"LOWER_ENDPOINT_VALUE", "dens_analog_lower_limit", u"AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto"},
      {"UPPER_RANGE_VALUE", "dens_upper_range_value_1", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
      {"LOWER_RANGE_VALUE", "dens_lower_range_value_1", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
      {"RANGE_UNITS", "dens_digital_units", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
      {"PERCENT_RANGE", "dens_percent_range_1", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"},
      {"ALARM_CODE", "alarm_select", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
      {"TRANSFER_FUNCTION", "zov_transfer_function", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
      {"AO1_CUTOFF", "unknown_float", u"AO1 Cutoff|de|Schleichmenge Strom|fr|coup bas débit SA"},
     }},
    {u"mass_inventory", u"Mass inventory|fr|Total gén en masse|de|Ges.zählg. Masse|kt|situryou innbenntori-",
     {
      {"DIGITAL_UNITS", "mtot_digital_units", u"Unit|fr|Unité|de|Phys.Einheit"},
      {"DIGITAL_VALUE", "minv_digital_value", u""},
      {"DIGITAL_CUTOFF", "unknown_float", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "unknown_float", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "unknown_serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "mtot_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "unknown_float", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "unknown_float", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "unknown_float", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
     }},
    {u"vol_flow", u"Vol flo|fr|Débit volumique|de|Volumenfluß",
     {
      {"DIGITAL_UNITS", "vol_flow_digital_units", u"Unit|fr|Unité|de|Phys.Einheit"},
      {"DIGITAL_VALUE", "vol_flow_digital_value", u"Vol flo|fr|Débit volumique|de|Volumenfluß"},
      {"DIGITAL_CUTOFF", "vol_flow_digital_cutoff", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "mass_flow_digital_damping", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "vol_flow_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "vol_flow_upper_sensor_limit", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "vol_flow_lower_sensor_limit", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "vol_flow_minimum_span", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
      {"ANALOG_UNITS", "analog_units", u"AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni"},
      {"ANALOG_VALUE", "vol_flow_analog_value", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
      {"ANALOG_DAMPING", "vol_flow_additional_analog_damping", u"AO added damp|fr|Amort ajouté SA|de|AA Zus.Dämpfung|kt|.b.AO .e.tuika dannpinngu"},
      {"UPPER_ENDPOINT_VALUE", "vol_flow_analog_upper_limit", u"AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto"},
      {"LOWER_ENDPOINT_VALUE", "vol_flow_analog_lower_limit", u"AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto"},
      {"UPPER_RANGE_VALUE", "vol_flow_upper_range_value", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
      {"LOWER_RANGE_VALUE", "vol_flow_lower_range_value", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
      {"RANGE_UNITS", "vol_flow_digital_units", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
      {"PERCENT_RANGE", "vol_flow_percent_range", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"},
      {"ALARM_CODE", "alarm_select", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
      {"TRANSFER_FUNCTION", "zov_transfer_function", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
      {"AO1_CUTOFF", "ma_1_cutoff", u"AO cutoff|de|Schleichmenge Strom|fr|coup bas débit SA"},
      {"HZFREQ", "vol_flow_hzfreq", u"Freq factr|fr|Facteur fréq|de|Frequenzfaktor|kt|syuuhasuu fwakuta-"},
      {"HZRATE", "vol_flow_hzrate", u"Rate factr|fr|Facteur débit|de|Fakt.Durchfl.rate|kt|re-to fwakuta-"},
      {"PULSES_UNIT", "vol_flow_p_u", u"Pulses/Unit|de|Impulse/Einheit|fr|Nb impuls/unité"},
      {"UNITS_PULSE", "vol_flow_u_p", u"Units/Pulse|de|Einheiten/Puls|fr|Poids d'impulsion"},
     }},
    {u"vol_flow_sv", u"Vol flo|fr|Débit volumique|de|Volumenfluß|kt|taiseki ryuuryou",
     {
      {"DIGITAL_UNITS", "vol_flow_digital_units", u"Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni"},
      {"DIGITAL_VALUE", "vol_flow_digital_value", u"Vol flo|fr|Débit volumique|de|Volumenfluß"},
      {"DIGITAL_CUTOFF", "vol_flow_digital_cutoff", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "mass_flow_digital_damping", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "vol_flow_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "vol_flow_upper_sensor_limit", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "vol_flow_lower_sensor_limit", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "vol_flow_minimum_span", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
      {"ANALOG_UNITS", "analog_units", u"AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni"},
      {"ANALOG_VALUE", "vol_flow_analog_value_1", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
      {"ANALOG_DAMPING", "vol_flow_additional_analog_damping_1", u"AO added damp|fr|Amort ajouté SA|de|AA Zus.Dämpfung|kt|.b.AO .e.tuika dannpinngu"},
      {"UPPER_ENDPOINT_VALUE", "vol_flow_analog_upper_limit", u"AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto"},
      {"LOWER_ENDPOINT_VALUE", "vol_flow_analog_lower_limit", u"AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto"},
      {"UPPER_RANGE_VALUE", "vol_flow_upper_range_value_1", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
      {"LOWER_RANGE_VALUE", "vol_flow_lower_range_value_1", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
      {"RANGE_UNITS", "vol_flow_digital_units", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
      {"PERCENT_RANGE", "vol_flow_percent_range_1", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"},
      {"ALARM_CODE", "alarm_select", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
      {"TRANSFER_FUNCTION", "zov_transfer_function", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
      {"AO1_CUTOFF", "ma_1_cutoff", u"AO cutoff|de|Schleichmenge Strom|fr|coup bas débit SA"},
      {"HZFREQ", "vol_flow_hzfreq", u"Freq factr|fr|Facteur fréq|de|Frequenzfaktor|kt|syuuhasuu fwakuta-"},
      {"HZRATE", "vol_flow_hzrate", u"Rate factr|fr|Facteur débit|de|Fakt.Durchfl.rate|kt|re-to fwakuta-"},
      {"PULSES_UNIT", "vol_flow_p_u", u"Pulses/Unit|de|Impulse/Einheit|fr|Nb impuls/unité"},
      {"UNITS_PULSE", "vol_flow_u_p", u"Units/Pulse|de|Einheiten/Puls|fr|Poids d'impulsion"},
     }},
    {u"volume_total", u"Vol totl|fr|Total en vol|de|Gesamt Volumen|kt|taiseki to-taru",
     {
      {"DIGITAL_UNITS", "vtot_digital_units", u"Unit|fr|Unité|de|Phys.Einheit"},
      {"DIGITAL_VALUE", "vtot_digital_value", u""},
      {"DIGITAL_CUTOFF", "unknown_float", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "unknown_float", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "unknown_serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "vtot_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "unknown_float", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "unknown_float", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "unknown_float", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
     }},
    {u"volume_inventory", u"Vol inventory|fr|Total gén en vol|de|Ges.zähl.Volumen|kt|taiseki innbenntori-",
     {
      {"DIGITAL_UNITS", "vtot_digital_units", u"Unit|fr|Unité|de|Phys.Einheit"},
      {"DIGITAL_VALUE", "vinv_digital_value", u""},
      {"DIGITAL_CUTOFF", "unknown_float", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "unknown_float", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "unknown_serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "vtot_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "unknown_float", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "unknown_float", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "unknown_float", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
     }},
    {u"pressure", u"Pres|fr|Pression|de|Druck|kt|aturyoku",
     {
      {"DIGITAL_UNITS", "pres_digital_units", u"Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni"},
      {"DIGITAL_VALUE", "pres_digital_value", u"Pressure|de|Druck|fr|Pression"},
      {"DIGITAL_CUTOFF", "unknown_float", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "unknown_float", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "pres_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "pres_upper_sensor_limit", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "pres_lower_sensor_limit", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "pres_minimum_span", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
      {"ANALOG_UNITS", "analog_units", u"AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni"},
      {"ANALOG_VALUE", "pres_analog_value", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
      {"ANALOG_DAMPING", "unknown_float", u""},
      {"UPPER_ENDPOINT_VALUE", "pres_analog_upper_limit", u"AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto"},
      {"LOWER_ENDPOINT_VALUE", "pres_analog_lower_limit", u"AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto"},
      {"UPPER_RANGE_VALUE", "pres_upper_range_value", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
      {"LOWER_RANGE_VALUE", "pres_lower_range_value", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
      {"RANGE_UNITS", "pres_digital_units", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
      {"PERCENT_RANGE", "pres_percent_range", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"},
      {"ALARM_CODE", "alarm_select", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
      {"TRANSFER_FUNCTION", "zov_transfer_function", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
      {"AO1_CUTOFF", "unknown_float", u"AO1 Cutoff|de|Schleichmenge Strom|fr|coup bas débit SA"},
     }},
    {u"pressure_sv", u"Pres|fr|Pression|de|Druck|kt|aturyoku",
     {
      {"DIGITAL_UNITS", "pres_digital_units", u"Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni"},
      {"DIGITAL_VALUE", "pres_digital_value", u"Pressure|de|Druck|fr|Pression"},
      {"DIGITAL_CUTOFF", "unknown_float", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "unknown_float", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "pres_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "pres_upper_sensor_limit", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "pres_lower_sensor_limit", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "pres_minimum_span", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
      {"ANALOG_UNITS", "analog_units", u"AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni"},
      {"ANALOG_VALUE", "pres_analog_value_1", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
      {"ANALOG_DAMPING", "unknown_float", u""},
      {"UPPER_ENDPOINT_VALUE", "pres_analog_upper_limit", u"AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto"},
      {"LOWER_ENDPOINT_VALUE", "pres_analog_lower_limit", u"AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto"},
      {"UPPER_RANGE_VALUE", "pres_upper_range_value_1", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
      {"LOWER_RANGE_VALUE", "pres_lower_range_value_1", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
      {"RANGE_UNITS", "pres_digital_units", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
      {"PERCENT_RANGE", "pres_percent_range_1", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"},
      {"ALARM_CODE", "alarm_select", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
      {"TRANSFER_FUNCTION", "zov_transfer_function", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
      {"AO1_CUTOFF", "unknown_float", u"AO1 Cutoff|de|Schleichmenge Strom|fr|coup bas débit SA"},
     }},
    {u"drive", u"Drive Gain|de|Antrieb|fr|Tension d'excitation",
     {
      {"DIGITAL_UNITS", "drive_digital_units", u"Unit|fr|Unité|de|Phys.Einheit"},
      {"DIGITAL_VALUE", "drive_digital_value", u"Drive Gain|de|Antrieb|fr|Tension d'excitation"},
      {"DIGITAL_CUTOFF", "unknown_float", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "unknown_float", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "drive_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "drive_upper_sensor_limit", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "drive_lower_sensor_limit", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "drive_minimum_span", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
      {"ANALOG_UNITS", "analog_units", u"AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni"},
      {"ANALOG_VALUE", "drive_analog_value", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
      {"ANALOG_DAMPING", "unknown_float", u""},
      {"UPPER_ENDPOINT_VALUE", "drive_analog_upper_limit", u"AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto"},
      {"LOWER_ENDPOINT_VALUE", "drive_analog_lower_limit", u"AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto"},
      {"UPPER_RANGE_VALUE", "drive_upper_range_value", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
      {"LOWER_RANGE_VALUE", "drive_lower_range_value", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
      {"RANGE_UNITS", "drive_digital_units", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
      {"PERCENT_RANGE", "drive_percent_range", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"},
      {"ALARM_CODE", "alarm_select", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
      {"TRANSFER_FUNCTION", "zov_transfer_function", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
      {"AO1_CUTOFF", "unknown_float", u"AO1 Cutoff|de|Schleichmenge Strom|fr|coup bas débit SA"},
     }},
    {u"drive_sv", u"Drive Gain|de|Antrieb|fr|Tension d'excitation",
     {
      {"DIGITAL_UNITS", "drive_digital_units", u"Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni"},
      {"DIGITAL_VALUE", "drive_digital_value", u"Drive Gain|de|Antrieb|fr|Tension d'excitation"},
      {"DIGITAL_CUTOFF", "unknown_float", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "unknown_float", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
      {"SENSOR_SERIAL_NUMBER", "serial_number", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
      {"SENSOR_UNITS", "drive_digital_units", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
      {"UPPER_SENSOR_LIMIT", "drive_upper_sensor_limit", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
      {"LOWER_SENSOR_LIMIT", "drive_lower_sensor_limit", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
      {"MINIMUM_SPAN", "drive_minimum_span", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
      {"ANALOG_UNITS", "analog_units", u"AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni"},
      {"ANALOG_VALUE", "drive_analog_value_1", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
      {"ANALOG_DAMPING", "unknown_float", u""},
      {"UPPER_ENDPOINT_VALUE", "drive_analog_upper_limit", u"AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto"},
      {"LOWER_ENDPOINT_VALUE", "drive_analog_lower_limit", u"AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto"},
      {"UPPER_RANGE_VALUE", "drive_upper_range_value_1", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
      {"LOWER_RANGE_VALUE", "drive_lower_range_value_1", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
      {"RANGE_UNITS", "drive_digital_units", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
      {"PERCENT_RANGE", "drive_percent_range_1", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"},
      {"ALARM_CODE", "alarm_select", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
      {"TRANSFER_FUNCTION", "zov_transfer_function", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
      {"AO1_CUTOFF", "unknown_float", u"AO1 Cutoff|de|Schleichmenge Strom|fr|coup bas débit SA"},
     }},
    {u"ext_temperature", u"External Temperature|fr|Température externe|de|Externe Temperatur",
     {
      {"DIGITAL_UNITS", "temp_digital_units", u"Unit|fr|Unité|de|Phys.Einheit"},
      {"DIGITAL_VALUE", "ext_temp_digital_value", u"External Temperature|fr|Température externe|de|Externe Temperatur"},
      {"DIGITAL_CUTOFF", "unknown_float", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
      {"DAMPING_VALUE", "unknown_float", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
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
      {"AO1_CUTOFF", "unknown_float", u"AO1 Cutoff"},
     }},
};

// Gives each test a Host of its own, since googletest constructs a new fixture object for every
// TEST_F. What one test builds or logs in its host is therefore not carried over in the other
// test's host, and the two can run in either order.
class FamilyCollections : public ::testing::Test {
protected:
    // Runs after the member initialiser has constructed host and before the test body, so both
    // tests start from a host on which registration has been carried out. A test that needs an
    // unregistered host cannot use this fixture.
    void SetUp() override { host.RegisterAll(); }
    // ResolveCollection, then ResolveMember by name, as a frame does: the variable found, or "none".
    std::string Lookup(std::u16string_view collection, std::u16string_view member) {
        // The look-up starts from a reference object and not from the bare name, because
        // ResolveCollection takes a reference. The new object is used at once without a null test,
        // so creation has to succeed.
        ComPtr<IDDItemRef> ref = CreateInstance<IDDItemRef>(clsid::DDItemRef);
        // Fills in the name and the kind before the kernel sees the reference. The kind has to be
        // the same ITEM_COLLECTION that the first test passes to FindEntry together with the name.
        Check(ref->Init(BStr(collection), ITEM_COLLECTION));
        ComPtr<IDDCollection> found;
        // The result of the call and the pointer it delivers are looked at separately: Check takes
        // the former, and the test for null below decides whether anything was found.
        Check(host.Kernel()->ResolveCollection(ref.get(), found.put()));
        // Uses a text different from "none" on purpose of the comparison: a row such as density
        // and HZFREQ expects "none", and it would pass for the wrong reason if a missing
        // collection gave the same answer. No row expects "no collection", so reaching this return
        // always fails the row.
        if (!found) return "no collection";
        ComPtr<IDDItem> item;
        // The member is selected by name, passed as a string inside a variant. The collection
        // pointer is known to be non-null at this point, thanks to the return above.
        Check(host.Kernel()->ResolveMember(found.get(), Variant::Str(BStr(member)), item.put()));
        // The path for a member the collection does not have, for example ANALOG_UNITS in
        // volume_total, which stops after MINIMUM_SPAN. It must come before the calls on item
        // below, which would otherwise go through a null pointer.
        if (!item) return "none";
        ComPtr<IDDItemRef> memberRef;
        // The answer is read from the item's reference because the rows expect the variable's
        // name. For SENSOR_UNITS in mass_total the result has to be "mtot_digital_units", not the
        // member name that was asked for.
        Check(item->get_ItemRef(memberRef.put()));
        // Receives the string through its address in the next call, so it has to be a named local;
        // a temporary would not do.
        BStr name;
        Check(memberRef->get_Name(&name));
        // Converts to UTF-8 so the result can be compared with the narrow names in the case table.
        // The returned std::string holds its own characters and does not depend on name, which
        // goes away when the function returns.
        return ToUtf8(name.View());
    }
    // Initialised in place, so the library path is handed over anew for each test's fixture.
    // Lookup and the test bodies share this one object, which makes messages logged anywhere in a
    // test visible through it afterwards.
    Host host{Host::DefaultLibraryPath()};
};

// Asked twice, each collection holds its members once; nothing is resolved, read or reported,
// and every member has an item reference of its own.
TEST_F(FamilyCollections, MembersFollowTheStandardSet) {
    // Taken by reference, since copying a case would copy its whole vector of rows.
    for (const CollectionCase& c : kCollections) {
        // Adds the collection name to every failure inside this iteration, including those raised
        // in Members, whose own messages do not say which collection they concern.
        SCOPED_TRACE(U8(c.collection));
        // The second pass catches a build that appends to what the first one left behind:
        // mass_total would then show 18 members instead of 9. The expectations are the same in
        // both passes, so the second must also create its objects again and not hand back the
        // first result.
        for (int build = 0; build < 2; ++build) {
            // Taken before the dump and kept as a separate vector, so whatever the dump does
            // cannot change the entries counted below. Each pass has a trace of its own, which is
            // why the counts are per build and not running totals.
            std::vector<std::string> trace = Trace(host, c.collection);
            // The entry is dereferenced directly, so the collection must be registered by now. The
            // attributes are copied into a, which leaves them independent of the object Dump
            // returned. As a is not const, reading a missing Label gives a JSON null and a failed
            // comparison.
            nlohmann::json a = host.Dump(*host.FindEntry(c.collection, ITEM_COLLECTION))["attributes"];
            EXPECT_EQ(a["Label"], U8(c.label));
            // Compares the length, the order and each joined row in one step. The message tells
            // whether the first or the second pass differs, which separates wrong member data from
            // a problem that appears only on rebuilding.
            EXPECT_EQ(Members(a), Expected(c.members)) << "build " << build;
            // The trace must hold no entry for these three interfaces. Members name their
            // variables without looking them up, so placeholder-like repeats such as unknown_float
            // cost nothing at this stage; looking a member up is left to the other test.
            EXPECT_TRUE(Only(trace, {"IDDKernel", "IDDComponentModel", "IDDMessageLog"}).empty());
            // One reference per member, even where members name the same variable. mass_total uses
            // only four different variables, with unknown_float appearing five times and
            // mtot_digital_units twice, yet nine references are expected; sharing them by name
            // would give four.
            EXPECT_EQ(Only(trace, {"new DDItemRef"}).size(), c.members.size());
            // A single list object per pass, holding all the members. The literal is unsigned to
            // match size() and avoid a signed comparison.
            EXPECT_EQ(Only(trace, {"new DDCollectionMemberList"}).size(), 1u);
        }
    }
    // Looked at once, after both builds of all thirteen collections. The scoped trace has ended by
    // then, so a failure here does not name the collection that caused the message.
    EXPECT_TRUE(host.Messages().empty());
}

// Goes through the kernel's look-up path where the first test reads the dump, so it shows that the
// listed members can also be reached by name. The rows are a selection, not the full table.
TEST_F(FamilyCollections, LookupsFindTheMembersVariables) {
    // Local to this test because a row holds one member and one expected answer, without the label
    // and descriptions that the larger table carries.
    struct Case {
        const char16_t* collection;
        const char16_t* member;
        // Either a variable name or the text "none", which Lookup returns when the collection has
        // no such member.
        const char* variable;
    };
    // Picks names that are easy to get wrong. In density_sv, PERCENT_RANGE takes the _1 variable
    // while LOWER_ENDPOINT_VALUE keeps the plain one that density uses. vol_flow takes its
    // DAMPING_VALUE from a mass_flow variable, and mass_inventory takes its units from mtot.
    // AO1_CUTOFF is ma_1_cutoff for vol_flow_sv but unknown_float for density. The "none" rows ask
    // for members that exist elsewhere: HZFREQ and HZRATE belong only to the two volume flow
    // collections.
    const Case cases[] = {
        {u"mass_total", u"SENSOR_UNITS", "mtot_digital_units"},
        {u"mass_inventory", u"DIGITAL_UNITS", "mtot_digital_units"},
        {u"volume_inventory", u"SENSOR_SERIAL_NUMBER", "unknown_serial_number"},
        {u"volume_total", u"ANALOG_UNITS", "none"},
        {u"density_sv", u"PERCENT_RANGE", "dens_percent_range_1"},
        {u"density_sv", u"LOWER_ENDPOINT_VALUE", "dens_analog_lower_limit"},
        {u"density", u"AO1_CUTOFF", "unknown_float"},
        {u"density", u"HZFREQ", "none"},
        {u"vol_flow", u"DAMPING_VALUE", "mass_flow_digital_damping"},
        {u"vol_flow_sv", u"AO1_CUTOFF", "ma_1_cutoff"},
        {u"vol_flow_sv", u"UNITS_PULSE", "vol_flow_u_p"},
        {u"vol_flow_sv", u"ANALOG_DAMPING", "vol_flow_additional_analog_damping_1"},
        {u"pressure_sv", u"UPPER_RANGE_VALUE", "pres_upper_range_value_1"},
        {u"pressure_sv", u"ANALOG_DAMPING", "unknown_float"},
        {u"drive_sv", u"RANGE_UNITS", "drive_digital_units"},
        {u"drive", u"HZRATE", "none"},
        {u"ext_temperature", u"DIGITAL_VALUE", "ext_temp_digital_value"},
        {u"ext_temperature", u"ANALOG_DAMPING", "temp_additional_analog_damping"},
        {u"ext_temperature", u"DAMPING_VALUE", "unknown_float"},
    };
    // Every row runs through the same host, so later look-ups also happen after earlier ones have
    // been served, as with the five collections that appear in more than one row.
    for (const Case& c : cases) {
        // Labels a failure with both names, for example "density.HZFREQ", because the compared
        // values alone would not say which row was being looked up.
        SCOPED_TRACE(U8(c.collection) + "." + U8(c.member));
        // Lookup returns a std::string, so this compares the characters and not two pointers. The
        // check is non-fatal, and the remaining rows still run after a mismatch.
        EXPECT_EQ(Lookup(c.collection, c.member), c.variable);
    }
}

}  // namespace
}  // namespace family_collections_test
}  // namespace qz::items_test
