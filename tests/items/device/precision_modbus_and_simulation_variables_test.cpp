// The display-precision table (its index, the two information arrays and the twenty-one
// precisions), the MODBUS access variables, bubble remediation, gas standard volume setup, the
// simulation settings and the diagnostic action code as the frame receives them: attributes,
// entries, copied unit texts, validity, format ladders and the order of the calls.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/items/process_variable_test_support.h"

namespace qz::items_test {
namespace precision_modbus_and_simulation_variables_test {
namespace {

// Multilingual texts start with the default text, followed by pairs of language tag and
// translation, all separated by bars. The tests compare the whole string, so the order of the
// languages counts: some entries further down put fr before de.
const std::u16string Disabled = u"Disabled|de|nicht aktiv|fr|Désactivé";
const std::u16string Enabled = u"Enabled|de|aktiv|fr|Activé";
// One help text shared by all twenty-one precisions; their labels differ by number, their help
// does not.
const std::u16string PrecisionHelp = u"Number of decimal points to be displayed for the value";
// These three names serve both to store a value in the host with Set and to look up or build the
// entry. They have to match the registered names exactly.
constexpr const char16_t* kSwitch = u"varEnable_Simulation_Mode";
constexpr const char16_t* kMassLimit = u"mass_flow_upper_sensor_limit";
constexpr const char16_t* kDensLimit = u"dens_upper_sensor_limit";

// The device-variable code of each row of the precision table.
const int kRowCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 46, 47, 48, 49, 50, 51, 52, 53, 55, 62, 63, 64, 69};

// Fixture for all tests here. The tests work on the host that comes from the base class and change
// the device state by storing values for the switch and the two limits.
class PrecisionAndSetupVariables : public FamilyTest {
protected:
    // The base setup runs first, and the two lookups depend on the host it leaves. Both names must
    // be registered as variables by then, because the result of FindEntry is dereferenced
    // directly. The mass-flow limit is not flagged as computed here.
    void SetUp() override {
        FamilyTest::SetUp();
        for (const char16_t* name : {kSwitch, kDensLimit}) host.FindEntry(name, ITEM_VARIABLE)->computed = true;
    }
};

// Short forms that keep the rows of the table below on one line each. In the recorded calls of
// StepOrder the unsigned type shows as TypeCode 3 and the enumerated type as TypeCode 4.
const int E = TYPE_ENUMERATED, U = TYPE_UNSIGNED_INTEGER, F = TYPE_FLOAT;

// What each variable ends with (formats of the ladders at an empty limit: the last step).
TEST_F(PrecisionAndSetupVariables, AttributesOfEachVariable) {
    // A row reads: name, help, label, classes, writable, type code, size, display format, edit
    // format, unit. The writable flag is false for varException_Code, for which StepOrder expects
    // the read-only steps. Floats carry size 0, enumerations have empty formats. The waveform
    // periods differ from their neighbours: their display format comes from the ladder or is
    // fixed, while the edit format stays "%G".
    std::vector<VariableRow> rows = {
        {u"Process_Variable_Code_index", {}, {}, {CLASS_LOCAL}, false, TYPE_INDEX, 1, "", "", {}},
        {u"varMODBUS_Data_Type_Code", {}, u"Modbus Data Type Code|de|Modbus Daten Typ Code|fr|Code Type de donnée Modbus", {CLASS_LOCAL}, true, E, 1, "", "", {}},
        {u"varCoil_Number", {}, u"Coil Number or Starting Register Address|de|Speichernummer oder Startregister Adresse|fr|Numéro de coil ou adresse du registre de départ", {CLASS_LOCAL}, true, U, 2, "%G", "%G", {}},
        {u"varCoil_Value", {}, u"Coil Value|de|Speicherwert|fr|Valeur coil", {CLASS_LOCAL}, true, E, 1, "", "", {}},
        {u"U16_Value", {}, u"U16 Value", {CLASS_LOCAL}, true, U, 2, "%G", "%G", {}},
        {u"U32_Value", {}, u"U32 Value", {CLASS_LOCAL}, true, U, 4, "%G", "%G", {}},
        {u"varFloat_Value", {}, u"Float Value", {CLASS_LOCAL}, true, F, 0, "%G", "%G", {}},
        {u"varException_Code", {}, u"Exception Code", {CLASS_LOCAL}, false, U, 1, "%G", "%G", {}},
        {u"varEnable_TBR", {}, u"Enable TBR|de|TBR aktiv|fr|Activer TBR", {CLASS_DEVICE}, true, E, 1, "", "", {}},
        {u"varTBR_Threshold", {}, u"TBR Threshold|de|TBR Grenzwert|fr|Seuil TBR", {CLASS_DEVICE}, true, F, 0, "%G", "%G", u"%"},
        {u"varTBR_Timeout", {}, u"TBR Timeout|de|TBR Timeout|fr|Temporisation TBR", {CLASS_DEVICE}, true, U, 2, "%G", "%G", u"s|kt|.b.s.e."},
        {u"varTBR_Last_Measured_Value", {}, u"TBR Last Measured Value Sample Position|de|TBR zuletzt gemessener Wert|fr|Position échantillon dernière val mesurée TBR", {CLASS_DEVICE}, true, U, 2, "%G", "%G", {}},
        {u"varEnable_GSV", {}, u"Enable GSV|de|Aktiv Gas Stand Vol|fr|Activer mesurage vol de gaz aux cond de base", {CLASS_DEVICE}, true, E, 1, "", "", {}},
        {u"varGas_Density", {}, u"Gas Density|de|Gas Dichte|fr|Masse vol du gaz", {CLASS_DEVICE}, true, F, 0, "%G", "%G", u"g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e."},
        {u"varGas_Standard_Volume_Flow_Unit", {}, u"Gas Vol flo unit|de|Gas Vol Durchfl Einheit|fr|Unité Q vol gaz", {CLASS_DEVICE}, true, E, 1, "", "", {}},
        {u"varGas_Standard_Volume_Total_and_Inventory_Unit", {}, u"Gas Vol flo tot inv unit|de|Gas Vol Durchfl GesZähler Einheit|fr|Unité tot gén vol gaz", {CLASS_DEVICE}, false, E, 1, "", "", {}},
        {u"varSpecial_Units_Base_Volume_Flow_Units_Code", {}, u"Base vol unit|de| Grundeinheit Vol.|fr|Unt de base vol", {CLASS_DEVICE}, true, E, 1, "", "", {}},
        {u"varSpecial_Units_Base_Volume_Time_Units_Code", {}, u"Base vol time|de|Zeitbasis Vol|fr|Unt de temps vol", {CLASS_DEVICE}, true, E, 1, "", "", {}},
        {u"varSpecial_Units_Conversion_Number", {}, u"Gas Vol flo conv factr|de|Gas Vol Durchfl UmrechFakt|fr|Fact conv Q vol gaz", {CLASS_DEVICE}, true, F, 0, "%G", "%G", {}},
        {u"varSpecial_Units_Vol_Flow_String", {}, u"Gas Vol flo text|de|Gas Vol Durchfl Text|fr|Symbole Q vol gaz", {CLASS_DEVICE}, true, TYPE_ASCII, 8, "", "", {}},
        {u"varSpecial_Units_Vol_Total_String", {}, u"Gas Vol totl text|de|Gas Vol SumZähler Text |fr|Symbole tot vol gaz", {CLASS_DEVICE}, true, TYPE_ASCII, 8, "", "", {}},
        {u"varGas_Standard_Volume_Cutoff", {}, u"Gas Vol flo Cutoff|de|Gas Vol Durchfl Abschaltung|fr|Seuil bas Q vol gaz", {CLASS_DEVICE}, true, F, 0, "%G", "%G", {}},
        {kSwitch, u"The state of the overall simulation mode|de|Status des gesamten Simulations Modus|fr|Etat du mode de simulation général", u"Simulation Mode|de|Simulations Modus|fr|Mode de simulation", {CLASS_DEVICE}, true, E, 1, "", "", {}},
        {u"varMass_Flow_Simulation_Mode", u"The type of Mass Flow Simulation|de|Die Art der Massedurchfluss Simulation|fr|Type de simulation du débit massique", u"Mass Flow Simulation Mode|de|Masse Durchfl Simulations Modus|fr|Mode de simulation Q masse", {CLASS_DEVICE}, true, E, 1, "", "", {}},
        {u"varMass_Flow_Fixed_Value", u"Mass Flow Fixed Value|de|Massedurchfluss Festwert|fr|Valeur fixe du débit massique", u"Mass Flow Fixed Value|de|Masse Durchfl Festwert|fr|Valeur fixe Q masse", {CLASS_DEVICE}, true, F, 0, ".5f", ".5f", {}},
        {u"varMass_Flow_Minimum_Amplitude_of_waveform", u"Mass Flow Minimum Amplitude of waveform|de|Massedurchfluss min Amplitude der Schwingung|fr|Amplitude minimum de l’onde de simulation du débit massique", u"Mass Flow Minimum Amplitude of waveform|de|Masse Durchfl Min Amplitude der Schwingung|fr|Amplitude mini onde Q masse", {CLASS_DEVICE}, true, F, 0, ".5f", ".5f", {}},
        {u"varMass_Flow_Maximum_Amplitude_of_waveform", u"Mass Flow Maximum Amplitude of waveform|de|Massedurchfluss max Amplitude der Schwingung|fr|Amplitude maximum de l’onde de simulation du débit massique", u"Mass Flow Maximum Amplitude of waveform|de|Masse Durchfl Max Amplitude der Schwingung|fr|Amplitude maxi onde Q masse", {CLASS_DEVICE}, true, F, 0, ".5f", ".5f", {}},
        {u"varMass_Flow_period_of_waveform", u"Mass Flow period of waveform|de|Massedurchfluss Periode der Schwingung|fr|Période de l’onde de simulation du débit massique", u"Mass Flow period of waveform|de|Masse Durchfl Periode der Schwingung|fr|Période onde Q masse", {CLASS_DEVICE}, true, F, 0, ".5f", "%G", {}},
        {u"varTemperature__Simulation_Mode", u"The type of Temperature Simulation|de|Art der Temperatur Simulation|fr|Type de simulation de la température", u"Temperature  Simulation Mode|de|Temperatur Simulations Modus|fr|Mode de simulation Température", {CLASS_INPUT}, true, E, 1, "", "", {}},
        {u"varTemperature_Fixed_Value", u"Temperature Fixed Value|de|Temperatur Festwert|fr|Valeur fixe de la température", u"Temperature Fixed Value|de|Temperatur Festwert|fr|Valeur fixe température", {CLASS_DEVICE}, true, F, 0, ".1f", "%G", {}},
        {u"varTemperature_Minimum_Amplitude_of_waveform", u"Temperature Minimum Amplitude of waveform|de|Temperatur min Amplitude der Schwingung|fr|Amplitude minimum de l’onde de simulation de la température", u"Temperature Minimum Amplitude of waveform|de|Temperatur Min Amplitude der Schwingung|fr|Amplitude mini onde température", {CLASS_DEVICE}, true, F, 0, ".1f", "%G", {}},
        {u"varTemperature_Maximum_Amplitude_of_waveform", u"Temperature Maximum Amplitude of waveform|de|Temperatur max Amplitude der Schwingung|fr|Amplitude maximum de l’onde de simulation de la température", u"Temperature Maximum Amplitude of waveform|de|Temperatur Max Amplitude der Schwingung|fr|Amplitude maxi onde température", {CLASS_DEVICE}, true, F, 0, ".1f", "%G", {}},
        {u"varTemperature_period_of_waveform", u"Temperature period of waveform|de|Temperatur Periode der Schwingung|fr|Période de l’onde de simulation de la température", u"Temperature period of waveform|de|Temperatur Periode der Schwingung|fr|Période onde température", {CLASS_DEVICE}, true, F, 0, ".1f", "%G", {}},
        {u"vDensity__Simulation_Mode", u"The type of Density  Simulation|de|Art der Dichte Simulation|fr|Type de simulation de la masse volumique", u"Density  Simulation Mode|de|Dichte Simulations Modus|fr|Mode de simulation Masse vol", {CLASS_INPUT}, true, E, 1, "", "", {}},
        {u"vDensity_Fixed_Value", u"Density Fixed Value|de|Dichte Festwert|fr|Valeur fixe de la masse volumique", u"Density Fixed Value|de|Dichte Festwert|fr|Valeur fixe masse vol", {CLASS_DEVICE}, true, F, 0, ".6f", ".6f", {}},
        {u"vDensity_Minimum_Amplitude_of_waveform", u"Density Minimum Amplitude of waveform|de|Dichte min Amplitude der Schwingung|fr|Amplitude minimum de l’onde de simulation de la masse volumique", u"Density Minimum Amplitude of waveform|de|Dichte Min Amplitude der Schwingung|fr|Amplitude mini onde masse vol", {CLASS_DEVICE}, true, F, 0, ".6f", ".6f", {}},
        {u"vDensity_Maximum_Amplitude_of_waveform", u"Density Maximum Amplitude of waveform|de|Dichte max Amplitude der Schwingung|fr|Amplitude maximum de l’onde de simulation de la masse volumique", u"Density Maximum Amplitude of waveform|de|Dichte Max Amplitude der Schwingung|fr|Amplitude maxi onde masse vol", {CLASS_DEVICE}, true, F, 0, ".6f", ".6f", {}},
        {u"vDensity_period_of_waveform", u"Density period of waveform", u"Density period of waveform|de|Dichte Periode der Schwingung|fr|Période onde masse vol", {CLASS_DEVICE}, true, F, 0, ".6f", "%G", {}},
        {u"varDiagnostic_Action_Code", {}, u"Diagnostic Action|de|Diagnose Aktion|fr|Commande diagnostic", {CLASS_DEVICE}, true, E, 1, "", "", {}},
    };
    // The twenty-one precisions: one template, the number in each section of the label.
    std::vector<std::u16string> precisionNames, precisionLabels;
    // The bound is inclusive, so the loop yields twenty-one names, 0 to 20. For n = 7 it gives
    // "Precision_7" and the label "Precision 7|de|Genauigkeit 7|fr|Résolution 7".
    for (int n = 0; n <= 20; ++n) {
        const std::u16string number = FromUtf8(std::to_string(n));
        precisionNames.push_back(u"Precision_" + number);
        precisionLabels.push_back(u"Precision " + number + u"|de|Genauigkeit " + number + u"|fr|Résolution " + number);
    }
    // The rows take c_str() pointers into precisionNames, which is why the names are completed in
    // a loop of their own. If the vector still grew while rows were added, it could move its
    // strings and leave earlier pointers dangling. Both vectors must also outlive the checks
    // below.
    for (size_t n = 0; n < precisionNames.size(); ++n)
        rows.push_back({precisionNames[n].c_str(), PrecisionHelp, precisionLabels[n], {CLASS_DEVICE}, true, U, 1, "%G", "%G", {}});
    // The trace names the variable in each failure message, since all rows share the same few
    // assertions.
    for (const VariableRow& row : rows) {
        SCOPED_TRACE(U8(row.name));
        Dirty(row.name);
        nlohmann::json a = Build(host, row.name);
        if (std::u16string_view(row.name).starts_with(u"Precision_")) {
            // The one minimum and the one maximum, both under number 0, as Integers.
            auto integer = [](int v) { return nlohmann::json::array({{{"index", 0}, {"value", {{"type", "Integer"}, {"value", v}}}}}); };
            // The comparison covers the number 0 of the limit, its type and its value. A maximum
            // of 5 stored as another type, or a second limit next to it, would fail as well.
            EXPECT_EQ(a["TypeInfo"]["MinValue"], integer(0));
            EXPECT_EQ(a["TypeInfo"]["MaxValue"], integer(5));
            // A row has no column for a value range. Both limits are therefore checked above and
            // then removed from this local copy, so that the general row comparison sees the
            // attributes it knows.
            a["TypeInfo"].erase("MinValue");
            a["TypeInfo"].erase("MaxValue");
        }
        // This has to come after the removal of the limits, because the same helper compares the
        // precisions and all other variables.
        ExpectRow(a, row);
        // The prefixes are chosen so that similar names stay out: varGas_Density does not start
        // with "vDensity", and the switch itself starts with "varEnable". Fifteen rows match, five
        // for each quantity.
        const bool simulated = std::u16string_view(row.name).starts_with(u"varMass_Flow") || std::u16string_view(row.name).starts_with(u"varTemperature") ||
                               std::u16string_view(row.name).starts_with(u"vDensity");
        // The check works in both directions: a simulation setting without a validity fails, and
        // so does any other variable that has one.
        EXPECT_EQ(a.contains("Validity"), simulated) << "only the simulation settings depend on the switch";
        EXPECT_FALSE(a.contains("PostEditActions"));
    }
}

// The stored entries of a built variable, in stored order; every help is "".
std::vector<std::pair<int, std::string>> Entries(const nlohmann::json& a) {
    // A vector of pairs instead of a map, so that comparing two results also compares the order of
    // the entries. The unit lists need this, as their codes are not sorted.
    std::vector<std::pair<int, std::string>> out;
    for (const auto& [value, e] : Indexed(a["TypeInfo"]["EnumEntry"])) {
        // A non-fatal expectation: an entry with a help text is reported with its value, and the
        // remaining entries are still collected for the caller's comparison.
        EXPECT_EQ(e["Help"], "") << value;
        out.emplace_back(value, e["Description"].get<std::string>());
    }
    return out;
}

// D1: a second request stores the same entries, each replacing the one under its value.
TEST_F(PrecisionAndSetupVariables, EnumerationsWithTheirOwnTexts) {
    using List = std::vector<std::pair<int, std::u16string>>;
    // The three simulation mode variables share this list, so a text that differs in just one of
    // them shows up as a failure of that variable.
    const List modes = {{0, u"No Sim|de|Keine Simulation|fr|Pas de simulation"}, {1, u"Fixed Value|de|Festwert|fr|Valeur fixe"},
                        {2, u"Triangular Wave|de|Dreiecks Schwingung|fr|Onde triangulaire"}, {3, u"Sine Wave|de|Sinus Schwingung|fr|Onde sinusoïdale"}};
    // Shared by the TBR, GSV and simulation switches. varCoil_Value has two entries as well but
    // words them as Off and On, so it gets its own list.
    const List switches = {{0, Disabled}, {1, Enabled}};
    // The number in the middle is the expected upper bound, which is the highest value and not the
    // count of entries: the five data types 0 to 4 give 4, the eight diagnostic actions 0 to 7
    // give 7.
    const std::tuple<const char16_t*, int, List> rows[] = {
        {u"varMODBUS_Data_Type_Code", 4, {{0, u"Reserved|fr|réservé|de|reserviert"}, {1, u"Coil|de|Speicher|fr|Coil"}, {2, u"Unsigned 16|de|Ohne Bezeichnung 16|fr|Unsigned 16"},
                                          {3, u"Unsigned 32|de|Ohne Bezeichnung 32|fr|Unsigned 32"}, {4, u"Floating Point|de|Fliesskomma|fr|Virgule flottante"}}},
        {u"varCoil_Value", 1, {{0, u"Off|fr|Désactivé|de|Aus"}, {1, u"On|fr|Activé|de|Ein"}}},
        {u"varEnable_TBR", 1, switches},
        {u"varEnable_GSV", 1, switches},
        {kSwitch, 1, switches},
        {u"varMass_Flow_Simulation_Mode", 3, modes},
        {u"varTemperature__Simulation_Mode", 3, modes},
        {u"vDensity__Simulation_Mode", 3, modes},
        {u"varDiagnostic_Action_Code", 7, {{0, u"None|fr|Néant|de|Kein|kt|nasi"}, {1, u"Reset Alarm Log|de|Zurücksetzen Alarmliste|fr|RAZ liste alarmes"},
                                           {2, u"Acknowledge All Alarms|de|Bestätigung aller Alarme|fr|Acquitter toutes les alarmes"},
                                           {3, u"Reset Power On Time|de|Zurücksetzen Einschaltzeit|fr|RAZ temps sous tension"},
                                           {4, u"Restore Factory Configuration|de|Rückspeicherung Werkskonfiguration|fr|Rétablir config usine"},
                                           {5, u"Write Protect IrDA Port|de|Schreibschutz IrDA Port|fr|Verrouill écriture port IrDA"},
                                           {6, u"Release IrDA Port for writing|de|Schreibfreigabe für IrDA Port |fr|Autoriser écriture port IrDA"},
                                           {7, u"Reset Zurir Odudurudovorur Statistics|de|Zurücksetzen Sensor Fingerprint Statistik|fr|RAZ statistiques empreintes"}}},
    };
    for (const auto& [name, bound, entries] : rows) {
        SCOPED_TRACE(U8(name));
        nlohmann::json a = Build(host, name);
        EXPECT_EQ(a["TypeInfo"]["EnumUpperBound"], bound);
        std::vector<std::pair<int, std::string>> expected;
        // The expected texts are written as UTF-16 and converted here, because the dumped
        // attributes hold UTF-8 strings.
        for (const auto& [value, text] : entries) expected.emplace_back(value, U8(text));
        EXPECT_EQ(Entries(a), expected);
        // The whole attribute set is compared, not just the entries. A request that appended its
        // entries to those of the first one would leave a longer list and fail here.
        EXPECT_EQ(Build(host, name), a) << "a second request stores the same entries";
    }
}

// The unit lists copy the table's description of each code, in their own order, anew at each request.
TEST_F(PrecisionAndSetupVariables, UnitListsCopyTheUnitTable) {
    // Each row holds the variable, its upper bound and the codes in the order they are stored. The
    // bound is the highest code wherever it stands in the list: 53 for {51, 50, 52, 53}, and 253
    // for the first list although it has 26 codes.
    const std::tuple<const char16_t*, int, std::vector<int>> rows[] = {
        {u"varGas_Standard_Volume_Flow_Unit", 253, {26, 15, 130, 27, 28, 131, 19, 29, 22, 16, 136, 235, 23, 24, 17, 138, 25, 137, 18, 30, 31, 132, 133, 134, 135, 253}},
        {u"varGas_Standard_Volume_Total_and_Inventory_Unit", 253, {40, 41, 42, 43, 112, 46, 110, 111, 113, 124, 166, 167, 168, 253}},
        {u"varSpecial_Units_Base_Volume_Flow_Units_Code", 168, {40, 41, 42, 43, 46, 112, 166, 167, 168}},
        {u"varSpecial_Units_Base_Volume_Time_Units_Code", 53, {51, 50, 52, 53}},
    };
    size_t resolutions = 0;
    for (const auto& [name, bound, codes] : rows) {
        SCOPED_TRACE(U8(name));
        // The traced request is the one that fills the entry. The next line dumps what it left
        // behind, so the call count and the stored entries belong to the same request.
        std::vector<std::string> trace = Trace(host, name);
        nlohmann::json a = host.Dump(*host.FindEntry(name))["attributes"];
        EXPECT_EQ(a["TypeInfo"]["EnumUpperBound"], bound);
        std::vector<std::pair<int, std::string>> expected;
        // The expected description is taken from the unit table itself, so this test repeats no
        // unit texts and checks the copy alone. The first member of the returned pair is the
        // description.
        for (int code : codes) expected.emplace_back(code, TableEntryTexts(host, u"units_code", code).first);
        EXPECT_EQ(Entries(a), expected);
        // Each initialisation of a reference to the table counts as one resolution. A list that
        // resolved the table once and reused it would give 1 here instead of, for example, 26 for
        // the flow units.
        const size_t resolved = Only(trace, {"IDDItemRef.Init call \"units_code\""}).size();
        EXPECT_EQ(resolved, codes.size()) << "the table is resolved anew for each entry";
        resolutions += resolved;
    }
    // The sum over the four lists: 26 + 14 + 9 + 4 = 53. It fails if a row is dropped from this
    // test or a code is added without adjusting the total.
    EXPECT_EQ(resolutions, 53u);
    // A text the table holds now shows at the next request; its help is never copied.
    StandInTable(host, u"units_code", {{253, UnitText(253), u"a help of the table"}});
    // The table has changed since the last request, so this one shows whether the texts are read
    // again. The table's help is not empty now, and the check inside Entries would report it if it
    // were copied along with the description.
    nlohmann::json a = Build(host, u"varGas_Standard_Volume_Flow_Unit");
    // Code 253 stands last in the list of flow units, so back() is its entry.
    EXPECT_EQ(Entries(a).back(), (std::pair<int, std::string>{253, U8(UnitText(253))}));
}

// A code the table lacks ends the request at that entry; the entries before it stay.
TEST_F(PrecisionAndSetupVariables, AnEntryTheTableLacksEndsTheRequest) {
    // A host of its own, so that its unit table holds just the two codes given below and the
    // fixture's host is left as it is.
    Host bare{Host::DefaultLibraryPath()};
    bare.RegisterAll();
    // The time unit list asks for 51, 50, 52 and 53 in this order. The table knows the first two,
    // so the third entry, 52, is where the request fails.
    StandInTable(bare, u"units_code", {{51, u"s"}, {50, u"min"}});
    Entry& time = *bare.FindEntry(u"varSpecial_Units_Base_Volume_Time_Units_Code", ITEM_VARIABLE);
    // The request goes directly through Compute, and the error must arrive here as an exception
    // instead of being swallowed on the way.
    EXPECT_THROW(bare.Compute(time), ComError);
    std::vector<int> stored;
    for (const auto& [value, e] : Indexed(bare.Dump(time)["attributes"]["TypeInfo"]["EnumEntry"])) stored.push_back(value);
    // Both halves of the rule are visible in this result: 51 and 50 were stored before the failure
    // and are not rolled back, and 53 is absent because the request did not go on past 52.
    EXPECT_EQ(stored, (std::vector<int>{51, 50}));
}

// The order of the calls of each block that differs from the others.
TEST_F(PrecisionAndSetupVariables, StepOrder) {
    // These three values decide the steps expected below. With the switch at 1 the validity is put
    // as true, a mass-flow limit of 5000 lies above 1000 and gives ".1f", and a density limit of
    // 0.5 lies at or below 1 and gives ".6f".
    Set(kSwitch, Variant::I2(1));
    Set(kMassLimit, Variant::I4(5000));
    Set(kDensLimit, Variant::R8(0.5));
    const std::vector<std::string> rw = ReadWriteSteps;
    // The unsigned steps without a size, as sizes differ between variables. The helper below
    // inserts the size at position 1, directly after the type code.
    const std::vector<std::string> unsignedSteps = {"TypeCode 3", "Display %G", "Edit %G"};
    // The list is taken by value, so the shared template stays unchanged between rows. With "Size
    // 2" at position 1 the result is TypeCode 3, Size 2, Display %G, Edit %G.
    auto with = [](std::vector<std::string> steps, size_t at, const std::string& step) {
        steps.insert(steps.begin() + long(at), step);
        return steps;
    };
    // The validity is first put to true (-1), then the switch is read, then the outcome is put.
    // Here both puts show -1 because the switch holds 1; with a disabled switch the second would
    // be 0.
    const std::vector<std::string> validity = {"Validity -1", "Ref varEnable_Simulation_Mode", "Validity -1"};
    const std::vector<std::string> modeEntries = {"TypeCode 4", "Size 1", "Bound 3", "Entry 0", "Entry 1", "Entry 2", "Entry 3"};
    // The number of references shows how the ladder works: every step reads the limit again,
    // starting with the highest threshold. At 5000 the first comparison succeeds, hence one
    // reference before ".1f". At 0.5 the comparisons with 1000, 100, 10 and 1 all fail, hence four
    // before ".6f". The display and edit formats climb the ladder separately. Temperatures put
    // ".1f" with no reference at all, and a period has no second ladder.
    const std::pair<const char16_t*, std::vector<std::string>> rows[] = {
        {u"Precision_7", Join({ClassSteps({CLASS_DEVICE}), {"Help", "Label"}, with(unsignedSteps, 1, "Size 1"), rw})},
        {u"varMODBUS_Data_Type_Code", Join({{"Label"}, ClassSteps({CLASS_LOCAL}), {"TypeCode 4", "Size 1", "Bound 4", "Entry 0", "Entry 1", "Entry 2", "Entry 3", "Entry 4"}, rw})},
        {u"varCoil_Number", Join({{"Label"}, ClassSteps({CLASS_LOCAL}), with(unsignedSteps, 1, "Size 2"), rw})},
        {u"U32_Value", Join({ClassSteps({CLASS_LOCAL}), {"Label"}, with(unsignedSteps, 1, "Size 4"), rw})},
        {u"varFloat_Value", Join({ClassSteps({CLASS_LOCAL}), {"Label"}, FloatSteps, rw})},
        {u"varException_Code", Join({{"Label"}, ClassSteps({CLASS_LOCAL}), with(unsignedSteps, 1, "Size 1"), ReadOnlySteps})},
        {u"varTBR_Threshold", Join({{"Label"}, ClassSteps({CLASS_DEVICE}), rw, FloatSteps, {"Unit %"}})},
        {u"varTBR_Timeout", Join({{"Label"}, ClassSteps({CLASS_DEVICE}), rw, with(unsignedSteps, 1, "Size 2"), {"Unit s|kt|.b.s.e."}})},
        {u"varTBR_Last_Measured_Value", Join({{"Label"}, ClassSteps({CLASS_DEVICE}), rw, with(unsignedSteps, 1, "Size 2")})},
        {u"varGas_Density", Join({{"Label"}, ClassSteps({CLASS_DEVICE}), FloatSteps, {"Unit g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e."}, rw})},
        {u"varSpecial_Units_Base_Volume_Flow_Units_Code", Join({{"Label"}, ClassSteps({CLASS_DEVICE}), {"TypeCode 4", "Size 1", "Bound 168"},
                                                                 CopiedUnitSteps({40, 41, 42, 43, 46, 112, 166, 167, 168}), rw})},
        {u"varSpecial_Units_Base_Volume_Time_Units_Code", Join({ClassSteps({CLASS_DEVICE}), {"Label", "TypeCode 4", "Size 1", "Bound 53"},
                                                                 CopiedUnitSteps({51, 50, 52, 53}), rw})},
        {u"varSpecial_Units_Vol_Total_String", Join({{"Label"}, ClassSteps({CLASS_DEVICE}), {"TypeCode 7", "Size 8"}, rw})},
        {kSwitch, Join({{"Label", "Help"}, ClassSteps({CLASS_DEVICE}), {"TypeCode 4", "Size 1", "Bound 1", "Entry 0", "Entry 1"}, rw})},
        {u"varTemperature__Simulation_Mode", Join({validity, {"Label", "Help"}, ClassSteps({CLASS_INPUT}), modeEntries, rw})},
        {u"varMass_Flow_Fixed_Value", Join({validity, {"Label", "Help"}, ClassSteps({CLASS_DEVICE}), rw, FloatSteps,
                                            {"Ref mass_flow_upper_sensor_limit", "Display .1f", "Ref mass_flow_upper_sensor_limit", "Edit .1f"}})},
        {u"varMass_Flow_period_of_waveform", Join({validity, {"Label", "Help"}, ClassSteps({CLASS_DEVICE}), rw, FloatSteps,
                                                   {"Ref mass_flow_upper_sensor_limit", "Display .1f"}})},
        {u"varTemperature_Maximum_Amplitude_of_waveform", Join({validity, {"Label", "Help"}, ClassSteps({CLASS_DEVICE}), rw, FloatSteps, {"Display .1f"}})},
        {u"vDensity_Minimum_Amplitude_of_waveform", Join({validity, {"Label", "Help"}, ClassSteps({CLASS_DEVICE}), rw, FloatSteps,
                                                          Refs("dens_upper_sensor_limit", 4), {"Display .6f"}, Refs("dens_upper_sensor_limit", 4), {"Edit .6f"}})},
        {u"varDiagnostic_Action_Code", Join({ClassSteps({CLASS_DEVICE}), {"Label", "TypeCode 4", "Size 1", "Bound 7", "Entry 0", "Entry 1", "Entry 2", "Entry 3",
                                                                          "Entry 4", "Entry 5", "Entry 6", "Entry 7"}, rw})},
    };
    for (const auto& [name, steps] : rows) {
        SCOPED_TRACE(U8(name));
        // The comparison is exact, so an additional, missing or swapped step fails. Blocks differ
        // in small ways, for example whether the label comes before the class or the read and
        // write handling before the type, and these differences are intended to stay.
        EXPECT_EQ(Steps(Trace(host, name)), steps);
    }
    // Only the float settings put a new type object; the others keep the one they have.
    for (const char16_t* name : {u"U16_Value", u"varEnable_TBR", u"varCoil_Value", u"vDensity__Simulation_Mode", u"varSpecial_Units_Vol_Flow_String"})
        EXPECT_TRUE(Only(Trace(host, name), {"new DDVarType"}).empty()) << U8(name);
}

// The fifteen settings of the three quantities are valid only while the switch holds 1; the switch
// itself has no validity.
TEST_F(PrecisionAndSetupVariables, SimulationSettingsAreValidOnlyWhileSimulationIsEnabled) {
    // The comparison with 1 is by number, so a Double 1.0 enables the settings just as a short
    // integer does. Any other content counts as disabled: 2 is not treated as true, and empty and
    // null values give false without an error.
    const std::tuple<std::string, Variant, bool> values[] = {
        {"enabled", Variant::I2(1), true},    {"enabled as a Double", Variant::R8(1.0), true}, {"disabled", Variant::I2(0), false},
        {"two", Variant::I2(2), false},       {"empty", Variant(), false},                     {"null", Variant::Null(), false},
    };
    // The names are collected from the registered entries. Temperature and density carry a
    // trailing underscore because their mode has two of them, as in
    // varTemperature__Simulation_Mode. In varTemperature_Fixed_Value the same single underscore
    // satisfies both the prefix and the suffix. The longest wanted name has 44 characters, below
    // the limit of 50. The stored pointers rely on the host keeping its entries in place.
    std::vector<const char16_t*> settings;
    for (const char16_t* quantity : {u"varMass_Flow", u"varTemperature_", u"vDensity_"})
        for (const char16_t* role : {u"_Simulation_Mode", u"_Fixed_Value", u"_Minimum_Amplitude_of_waveform", u"_Maximum_Amplitude_of_waveform", u"_period_of_waveform"})
            for (const Entry& e : host.Entries())
                if (e.kind == ITEM_VARIABLE && e.name.starts_with(quantity) && e.name.ends_with(role) && e.name.size() < 50) settings.push_back(e.name.c_str());
    // Three quantities with five roles each. The assertion stops the test if the name patterns
    // match too few or too many entries; with an empty list the loops below would pass without
    // checking anything.
    ASSERT_EQ(settings.size(), 15u);
    for (const auto& [what, value, valid] : values) {
        // The switch is set before the settings are built, since each request reads its current
        // value.
        Set(kSwitch, value);
        for (const char16_t* name : settings) {
            SCOPED_TRACE(what + " " + U8(name));
            std::vector<std::string> trace = Trace(host, name);
            // Exactly two puts are expected in either case. The first -1 is written before the
            // switch is evaluated and the second put replaces it, so an invalid setting shows -1
            // followed by 0.
            EXPECT_EQ(Only(trace, {"IDDVariable.Validity"}),
                      (std::vector<std::string>{"IDDVariable.Validity put -1", valid ? "IDDVariable.Validity put -1" : "IDDVariable.Validity put 0"}));
            // An invalid setting is still described completely: the request continues after the
            // validity, and the type code set later is present even when the result was 0.
            EXPECT_EQ(host.Dump(*host.FindEntry(name))["attributes"]["TypeInfo"]["TypeCode"].is_number(), true) << "every other attribute is still set";
        }
    }
    // The switch holds null from the last case here. It would lock itself out if its own validity
    // depended on its value, so no put may appear at all.
    EXPECT_TRUE(Only(Trace(host, kSwitch), {"IDDVariable.Validity"}).empty());
}

// The mass-flow values follow the mass-flow limit, the density values the density limit (one
// decimal more); a period keeps the edit format "%G"; temperatures display ".1f" whatever the limits.
TEST_F(PrecisionAndSetupVariables, FormatLaddersOfTheSimulatedValues) {
    // All thresholds are exclusive: 10 still belongs to the step above 1 and gives ".4f", and 1000
    // gives ".2f" while 1000.001 gives ".1f". Empty and negative limits fall through to the last
    // step. So does a NaN, because every comparison "greater than" with it is false. The cases mix
    // integer and Double variants to show that the stored type makes no difference.
    const std::tuple<std::string, Variant, std::string, std::string> cases[] = {
        {"empty", Variant(), ".5f", ".6f"},           {"negative", Variant::I2(-3), ".5f", ".6f"},
        {"one", Variant::I2(1), ".5f", ".6f"},         {"just above one", Variant::R8(1.5), ".4f", ".5f"},
        {"ten", Variant::I2(10), ".4f", ".5f"},        {"hundred", Variant::I4(100), ".3f", ".4f"},
        {"thousand", Variant::R8(1000.0), ".2f", ".3f"}, {"just above thousand", Variant::R8(1000.001), ".1f", ".2f"},
        {"not a number", Variant::R8(std::numeric_limits<double>::quiet_NaN()), ".5f", ".6f"},
    };
    // The first flag selects the density column of the cases, the second tells whether the edit
    // format follows the ladder too. It is false for the two periods.
    const std::tuple<const char16_t*, const char16_t*, bool, bool> users[] = {
        {u"varMass_Flow_Fixed_Value", kMassLimit, false, true},
        {u"varMass_Flow_Minimum_Amplitude_of_waveform", kMassLimit, false, true},
        {u"varMass_Flow_Maximum_Amplitude_of_waveform", kMassLimit, false, true},
        {u"varMass_Flow_period_of_waveform", kMassLimit, false, false},
        {u"vDensity_Fixed_Value", kDensLimit, true, true},
        {u"vDensity_Maximum_Amplitude_of_waveform", kDensLimit, true, true},
        {u"vDensity_period_of_waveform", kDensLimit, true, false},
    };
    for (const auto& [what, limit, flow, density] : cases) {
        // The other quantity's limit far off, so a value that read the wrong one would show it.
        for (const auto& [name, own, isDensity, edit] : users) {
            SCOPED_TRACE(what + " " + U8(name));
            // An example for the limit 10: vDensity_Fixed_Value must show ".5f", but would show
            // ".2f" if it read the mass-flow limit of 99999. varMass_Flow_Fixed_Value must show
            // ".4f", but would show ".5f" if it read the density limit of -7.
            Set(kMassLimit, isDensity ? Variant::I4(99999) : limit);
            Set(kDensLimit, isDensity ? limit : Variant::I2(-7));
            nlohmann::json t = Build(host, name)["TypeInfo"];
            EXPECT_EQ(t["DisplayFormat"], isDensity ? density : flow);
            // For a period the expectation is the plain "%G", even where the display format of the
            // same variable has moved along the ladder.
            EXPECT_EQ(t["EditFormat"], edit ? (isDensity ? density : flow) : "%G");
        }
        // The limits are still those of the last user in the list, a mass-flow limit of 99999 and
        // the density limit of the current case. The temperature format must ignore both.
        nlohmann::json t = Build(host, u"varTemperature_Fixed_Value")["TypeInfo"];
        EXPECT_EQ(t["DisplayFormat"], ".1f");
        EXPECT_EQ(t["EditFormat"], "%G");
    }
}

// The index: the element indexes of the information array, in element order; a second request
// leaves 21 values.
TEST_F(PrecisionAndSetupVariables, TheIndexTakesTheElementIndexesOfTheInformationArray) {
    // The second pass runs on an entry that is already filled. Values appended instead of replaced
    // would give 42 there.
    for (int request = 0; request < 2; ++request) {
        nlohmann::json t = Build(host, u"Process_Variable_Code_index")["TypeInfo"];
        std::vector<int> values;
        for (const auto& v : t["IndexValues"]["Values"]) {
            EXPECT_EQ(v["value"]["type"], "Integer");
            values.push_back(v["value"]["value"].get<int>());
        }
        // The codes have gaps, for example 46 directly after 7, so the comparison shows that the
        // index takes the codes of the elements and not their positions.
        EXPECT_EQ(values, std::vector<int>(std::begin(kRowCodes), std::end(kRowCodes)));
        // The spelling "infomation" is part of the registered name. The name is the key by which
        // the array is found, so it has to be the same everywhere it is used.
        EXPECT_EQ(t["IndexedArray"]["ItemRef"]["Name"], "Process_Variable_Code_infomation");
    }
}

// Both arrays: the row's code as index, the variable of the row's number, empty texts; no label.
TEST_F(PrecisionAndSetupVariables, TheInformationArraysJoinEachCodeWithItsRow) {
    // The two arrays share codes and structure and differ in the variables they point to, so one
    // loop with the name prefix as a parameter covers both.
    for (const auto& [array, prefix] : {std::pair{u"Process_Variable_Code_infomation", "Process_Variable_Code_"}, std::pair{u"Precision_information", "Precision_"}}) {
        SCOPED_TRACE(U8(array));
        for (int request = 0; request < 2; ++request) {
            nlohmann::json a = Build(host, array);
            EXPECT_FALSE(a.contains("Label"));
            const nlohmann::json& elements = a["Elements"]["elements"];
            // This must be an assertion that stops the test, because the loop below uses the
            // element position to index kRowCodes, which has 21 values.
            ASSERT_EQ(elements.size(), 21u);
            for (size_t k = 0; k < elements.size(); ++k) {
                // The index is the device's code, whereas the referenced name ends in the position
                // of the row. Element 8 has index 46 and refers to Precision_8, element 20 has
                // index 69 and refers to Precision_20.
                EXPECT_EQ(elements[k]["Index"], kRowCodes[k]);
                EXPECT_EQ(elements[k]["Reference"]["Name"], prefix + std::to_string(k));
                EXPECT_EQ(elements[k]["Reference"]["Kind"], ITEM_VARIABLE);
                EXPECT_EQ(elements[k]["Description"], "");
                EXPECT_EQ(elements[k]["Help"], "");
            }
        }
    }
    std::vector<std::string> trace = Trace(host, u"Precision_information");
    // The references are made from a name and a number alone, so building the array makes no call
    // to the kernel and does not require the referenced variables to be built first.
    EXPECT_TRUE(Only(trace, {"IDDKernel."}).empty()) << "nothing is resolved";
    // The first nine calls cover the new list and one complete element. The list is attached to
    // the array while it is still empty, and the elements are created afterwards. Within an
    // element the order is index, reference, description, help, and both texts are put even though
    // they are empty.
    EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 9),
              (std::vector<std::string>{"new DDArrayElementList", "IDDArray.Elements putref <DDArrayElementList>", "new DDArrayElement",
                                        "IDDArrayElement.Index put 0", "new DDItemRef", "IDDItemRef.Init call \"Precision_0\", 0",
                                        "IDDArrayElement.Reference putref <DDItemRef>", "IDDArrayElement.Description put \"\"",
                                        "IDDArrayElement.Help put \"\""}));
}

// The selection takes in the different kinds of block: a precision, the index, plain unsigned and
// float values, a unit, a copied unit list, a format ladder, and enumerations with and without a
// validity. A new kind of block should be added to this list.
TEST_F(PrecisionAndSetupVariables, EveryFailureReachesTheFrame) {
    Set(kSwitch, Variant::I2(1));
    ExpectEveryFailureReachesTheFrame(host, {u"Precision_20", u"Process_Variable_Code_index", u"U32_Value", u"varFloat_Value", u"varTBR_Timeout",
                                             u"varSpecial_Units_Base_Volume_Time_Units_Code", u"varMass_Flow_Fixed_Value", u"vDensity__Simulation_Mode",
                                             u"varDiagnostic_Action_Code"});
}

// Repeating a request must not change the outcome. The selection has an index, a copied unit list,
// a value with a format ladder and a plain enumeration.
TEST_F(PrecisionAndSetupVariables, AskingTwiceGivesTheSameObject) {
    // Without this line the first request for the index would also build the array it refers to,
    // and the second would not, so the two requests would not start from the same state.
    Build(host, u"Process_Variable_Code_infomation");  // built once, when the index first resolves it
    ExpectAskingTwiceAlike(host, {u"Process_Variable_Code_index", u"varGas_Standard_Volume_Flow_Unit", u"vDensity_Fixed_Value", u"varCoil_Value"});
}

}  // namespace
}  // namespace precision_modbus_and_simulation_variables_test
}  // namespace qz::items_test
