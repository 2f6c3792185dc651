// The alarm log's status changes, timestamps and alarm codes and the arrays that gather them:
// attributes, step orders, the alarm-code table (values, sections, blanks, texts taken from the
// status bits), every entry built alike, elements of the arrays.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/items/process_variable_test_support.h"

namespace qz::items_test {
namespace alarm_log_items_test {
namespace {

using AlarmLogItems = FamilyTest;

// Expected both of the Status_Change variables and of Status_Change_information, the array that
// gathers them, so a change here touches two tests.
const std::u16string StatusChangeLabel = u"Status Change|de|Statusänderung|fr|Changement d'état";
// The language sections repeat one English sentence, so all three copies are part of the expected
// text and have to be kept in step.
const std::u16string TimestampHelp =
    u"Time is measured in terms of time elapsed since trasmitter has been switched on first time."
    u"|de|Time is measured in terms of time elapsed since trasmitter has been switched on first time."
    u"|fr|Time is measured in terms of time elapsed since trasmitter has been switched on first time.";
// Here the French section stands before the German one and a fourth section follows, unlike the
// status-change label. The array alarm_integer_information is expected to carry the same text.
const std::u16string AlarmNumberLabel = u"Alrm num|fr|N° alarme|de|Alarm Nr.|kt|ara-mu nannba-";
// Kept to the letter, down to the two blanks after the first English sentence;
// AttributesOfEachFamily also pins its length.
const std::u16string AlarmNumberHelp =
    u"This parameter is the number of the alarm.  For example, 26 for alarm A26 and 42 for alarm A102."
    u"|fr|Ce paramètre représente le numéro de l'alarme. Par exemple, 26 pour l'alarme A26 ou 102 pour l'alarme A102."
    u"|de|Dieser Parameter gibt die Alarmnummer an. Zum Beispiel 26 für Alarm A26 und 42 für Alarm A102.";

// The values of the alarm-code table in stored order: 0 to 39, then 100 to 139.
std::vector<int> AlarmCodeValues() {
    // Gives 40 + 40 = 80 values and leaves out 40 to 99. The order counts: the step test turns it
    // into the expected sequence of entries, and AlarmCodeTableForm compares it as a vector.
    std::vector<int> out;
    for (int v = 0; v < 40; ++v) out.push_back(v);
    for (int v = 100; v < 140; ++v) out.push_back(v);
    return out;
}

// Enumeration entries of a built variable by value.
std::map<int, nlohmann::json> EntriesOf(const nlohmann::json& a) {
    // The map sorts by value and would fold two entries with one value into one, so stored order
    // and duplicates have to be checked on the trace or on Indexed itself. The variable must have
    // an entry table, since operator[] on a const json needs the key to exist.
    std::map<int, nlohmann::json> out;
    for (const auto& [index, entry] : Indexed(a["TypeInfo"]["EnumEntry"])) out[index] = entry;
    return out;
}

// A description's three sections without their markers.
struct Sections {
    // The order of the members matters: Split fills them by position in its braced return.
    std::string en, de, fr;
};
// Cuts at the markers, four bytes each, and needs the German section before the French. For "A000:
// Undefined|de|A000: Undefiniert|fr|A000: Non définie" de is 15 and fr is 36, so the German part
// starts at 19 and is 36 - 15 - 4 = 17 long, and the French starts at 40. The markers are ASCII,
// so a cut cannot split a UTF-8 character.
Sections Split(const std::string& d) {
    const size_t de = d.find("|de|"), fr = d.find("|fr|");
    // EXPECT rather than ASSERT, because a fatal assertion can stand only in a function returning
    // void. The whole text is printed when a marker is absent.
    EXPECT_NE(de, std::string::npos) << d;
    EXPECT_NE(fr, std::string::npos) << d;
    return {d.substr(0, de), d.substr(de + 4, fr - de - 4), d.substr(fr + 4)};
}

// Two numbers of each family are built and compared with a full row; EveryEntryIsBuiltAlike ties
// further numbers to these.
TEST_F(AlarmLogItems, AttributesOfEachFamily) {
    // In a row the help comes before the label and the unit is last. The two rows of a family
    // differ in the name alone.
    const VariableRow rows[] = {
        {u"Status_Change_25", u"The change in the status|de|Änderung des Status|fr|Indique le changement d’état", StatusChangeLabel, {CLASS_DEVICE}, false, TYPE_ENUMERATED, 1, "", "", {}},
        {u"Status_Change_49", u"The change in the status|de|Änderung des Status|fr|Indique le changement d’état", StatusChangeLabel, {CLASS_DEVICE}, false, TYPE_ENUMERATED, 1, "", "", {}},
        {u"Timestamp_of_status_change_0", TimestampHelp, u"Timestamp of status change|de|Zeitstempel Statusänderung|fr|Horodatage du changmt d'état", {CLASS_DEVICE}, false, TYPE_UNSIGNED_INTEGER, 4, "%G", "%G", u"s|kt|.b.s.e."},
        {u"Timestamp_of_status_change_49", TimestampHelp, u"Timestamp of status change|de|Zeitstempel Statusänderung|fr|Horodatage du changmt d'état", {CLASS_DEVICE}, false, TYPE_UNSIGNED_INTEGER, 4, "%G", "%G", u"s|kt|.b.s.e."},
        {u"alarm_integer_0", AlarmNumberHelp, AlarmNumberLabel, {CLASS_LOCAL}, false, TYPE_ENUMERATED, 1, "", "", {}},
        {u"alarm_integer_49", AlarmNumberHelp, AlarmNumberLabel, {CLASS_LOCAL}, false, TYPE_ENUMERATED, 1, "", "", {}},
    };
    for (const VariableRow& row : rows) {
        SCOPED_TRACE(U8(row.name));
        Dirty(row.name);
        nlohmann::json a = Build(host, row.name);
        ExpectRow(a, row);
        // Looks for the key itself, so an attribute stored as null or empty would fail as well.
        for (const char* absent : {"Validity", "PostEditActions", "IndexedArray"}) EXPECT_FALSE(a.contains(absent)) << absent;
    }
    // These two check the test's own constants, counted in UTF-16 units, so that a slip in
    // retyping them shows here. For the label: 8 + 4 + 9 + 4 + 9 + 4 + 14 = 52, each 4 being a
    // marker.
    EXPECT_EQ(AlarmNumberHelp.size(), 305u);
    EXPECT_EQ(AlarmNumberLabel.size(), 52u);
    EXPECT_EQ(host.Messages(), std::vector<std::string>{});
}

// Help before the classes for the alarm codes; the timestamps' unit after the handling.
TEST_F(AlarmLogItems, EachFamilyMakesItsStepsInItsOwnOrder) {
    // Yields "Entry 0" to "Entry 39", then "Entry 100" to "Entry 139", which makes the order of
    // storing part of the expectation.
    std::vector<std::string> entries;
    for (int v : AlarmCodeValues()) entries.push_back("Entry " + std::to_string(v));
    // The bound is put before the entries and is the largest value, not their number: 139 for
    // eighty alarm codes, 2 for the two states.
    const std::pair<const char16_t*, std::vector<std::string>> cases[] = {
        {u"Status_Change_25", Join({ClassSteps({CLASS_DEVICE}), {"Label", "Help", "TypeCode 4", "Size 1", "Bound 2", "Entry 1", "Entry 2"}, ReadOnlySteps})},
        {u"Timestamp_of_status_change_0", Join({ClassSteps({CLASS_DEVICE}), {"Label", "Help", "TypeCode 3", "Size 4", "Display %G", "Edit %G"}, ReadOnlySteps, {"Unit s|kt|.b.s.e."}})},
        {u"alarm_integer_0", Join({{"Help"}, ClassSteps({CLASS_LOCAL}), {"Label", "TypeCode 4", "Size 1", "Bound 139"}, entries, ReadOnlySteps})},
    };
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(U8(name));
        // Compares whole sequences, so a step that is missing, added or moved fails alike.
        EXPECT_EQ(Steps(Trace(host, name)), steps);
    }
}

// Own calls of one request (gets included, creations excluded), with the 15 calls of the two clearing helpers.
TEST_F(AlarmLogItems, EachRequestMakesItsNumberOfCalls) {
    // The two enumerated counts fit 12 calls plus 5 for each entry: 12 + 2 * 5 = 22 and 12 + 80 *
    // 5 = 412. An entry added to a table therefore shifts its count.
    const std::pair<const char16_t*, size_t> cases[] = {
        {u"Status_Change_33", 22 + 15}, {u"Timestamp_of_status_change_7", 19 + 15}, {u"alarm_integer_44", 412 + 15},
    };
    for (const auto& [name, calls] : cases) {
        SCOPED_TRACE(U8(name));
        std::vector<std::string> trace = Trace(host, name);
        EXPECT_EQ(OwnCalls(trace), calls);
    }
    // The expected steps of the timestamp do not show the scaling factor, so it is pinned here:
    // put once, as the integer 1.
    EXPECT_EQ(Only(Trace(host, u"Timestamp_of_status_change_7"), {"IDDVarType.ScalingFactor"}),
              std::vector<std::string>{"IDDVarType.ScalingFactor put Integer 1"});
}

// The two states are numbered 1 and 2; there is no entry for 0.
TEST_F(AlarmLogItems, StatusChangesArePostedOrCleared) {
    std::map<int, nlohmann::json> e = EntriesOf(Build(host, u"Status_Change_25"));
    // Has to hold before the lookups below, because operator[] on the map would insert a null
    // entry for a value that is not there.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[1]["Description"], "Posted|de|Gesetzt|fr|Apparue");
    EXPECT_EQ(e[2]["Description"], "Cleared|de|Gelöscht|fr|Terminée");
    for (int v : {1, 2}) {
        EXPECT_EQ(e[v]["Value"], v);
        // An absent help would read as null here, which does not equal an empty string, so the
        // attribute must have been stored.
        EXPECT_EQ(e[v]["Help"], "") << "present and empty";
    }
    EXPECT_EQ(Build(host, u"Status_Change_25")["TypeInfo"]["EnumUpperBound"], 2);
}

// The entries given in full: whole descriptions, blanks included.
TEST_F(AlarmLogItems, AlarmCodesGivenInFull) {
    // These are the codes whose German and French texts are not compared with the status bits,
    // apart from 34 to 39 and 133 to 138, whose wording AlarmCodeTableForm samples. A blank before
    // a marker or at the end belongs to the text.
    const std::pair<int, std::string> cases[] = {
        {0, "A000: Undefined|de|A000: Undefiniert|fr|A000: Non définie"},
        {1, "A001: EEprom Checksum Error (Core Processor) |de|A001: EEprom Prüfsummenfehler (Core Prozessor) |fr|A001: Erreur Total de contrôle EEPROM (Platine processeur)"},
        {3, "A003: Sensor Not Responding (No Tube Interrupt) |de|A003: Sensor keine Rückmeldung (Kein Rohrbruch) |fr|A003: Panne du capteur (No Tube Interrupt)"},
        {6, "A006: Transmitter Not Characterized |de|A006: Auswerteelektronik nicht  Charakterisiert|fr|A006: Transmetteur non caractérisé"},
        {17, "A017: Meter RTD Temperature Out-Of-Range |de|A017: Sensor Pt100 Temperatur Bereichsüberschreitung |fr|A017: Température Pt100 boîtier Série Velta hors limites"},
        {18, "A018: (E)EPROM Checksum Error (Model Veskon) |de|A018: (E)EPROM Prüfsummenfehler (Modell Veskon)|fr|A018: Erreur total de contrôle EEPROM (Modèle Veskon)"},
        {19, "A019: RAM Test Error (Model Veskon) |de|A019: RAM Testfehler (Modell Veskon) |fr|A019: Erreur Test RAM (Modèle Veskon)"},
        {26, "A026: Sensor/Xmtr Communication Error |de|A026: Sensor/Auswerteelektronik  Kommunikationsfehler|fr|A026: Erreur de comm capteur - transmetteur "},
        {31, "A031: Undefined|de|A031: Undefiniert|fr|A031:Non défini"},
        {33, "A033: Sensor OK / Tubes Stopped by Process (A33) |de|A033: Sensor OK / Messrohre gestoppt bei Prozess (A33) |fr|A033: Capteur OK / Arrêt de vibration des tubes causé par le procédé (A33)"},
        {100, "A100: Primary mA Output Saturated |de|A100: Primär mA Ausgang gesättigt|fr|A100: Sortie analogique 1 saturée"},
        {102, "A102: Drive Over-Range / Partially Full Tube |de|A102: Antrieb Bereichsüberschreitung / Messrohre teilweise gefüllt |fr|A102: Excitation hors limites / Tubes non pleins"},
        {112, "A112: Series Veskon Software Upgrade Recommended |de|A112: Serie Veskon Software Upgrade empfohlen|fr|A112: Mise à jour logiciel Série Veskon recommandée"},
        {129, "A129: Undefined |de|A129: Undefiniert|fr|A129: Non défini"},
        {132, "A132: Simulation Mode Active|de|A132: Simulations Modus Aktiv|fr|A132: Mode de simulation activé"},
        {139, "A139: Undefined|de|A139: Undefiniert|fr|A139: Non défini"},
    };
    std::map<int, nlohmann::json> e = EntriesOf(Build(host, u"alarm_integer_0"));
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(e[value]["Description"], text);
    }
}

// Values, upper bound, the form of every section, and the blanks the table keeps.
// D1: a request made again stores the entries under the same values, so the table keeps its eighty.
TEST_F(AlarmLogItems, AlarmCodeTableForm) {
    // The result is dropped on purpose: the checks below look at the second request, made over the
    // entries the first one left.
    Build(host, u"alarm_integer_0");
    const nlohmann::json a = Build(host, u"alarm_integer_0");
    EXPECT_EQ(a["TypeInfo"]["EnumUpperBound"], 139);
    std::map<int, nlohmann::json> e = EntriesOf(a);
    std::vector<int> values;
    for (const auto& [v, entry] : e) values.push_back(v);
    // The values come out of a sorted map, so this proves which codes exist; the order of storing
    // is checked through the trace in the step test.
    EXPECT_EQ(values, AlarmCodeValues());
    // The map above would hide a value stored twice, so the raw list is counted too: a duplicate
    // would make 81 against 80.
    EXPECT_EQ(Indexed(a["TypeInfo"]["EnumEntry"]).size(), values.size()) << "one entry under each value";
    std::set<int> enBlank, deBlank, frBlank;
    for (const auto& [v, entry] : e) {
        SCOPED_TRACE(v);
        EXPECT_EQ(entry["Value"], v);
        EXPECT_EQ(entry["Help"], "");
        const std::string d = entry["Description"];
        EXPECT_EQ(d.find("|kt|"), std::string::npos);
        char code[8];
        // Builds the expected code from the value: 7 gives "A007:" and 139 gives "A139:", five
        // characters and the terminator, within the eight of the buffer.
        std::snprintf(code, sizeof code, "A%03d:", v);
        const Sections s = Split(d);
        EXPECT_TRUE(s.en.starts_with(std::string(code) + " ")) << s.en;
        EXPECT_TRUE(s.de.starts_with(std::string(code) + " ")) << s.de;
        // Code 31 is the one entry whose French text follows the colon without a blank.
        EXPECT_TRUE(s.fr.starts_with(std::string(code) + (v == 31 ? "N" : " "))) << s.fr;
        // Gathered in sets and compared after the loop, so that a code missing from a set is
        // noticed as well as one too many.
        if (s.en.ends_with(" ")) enBlank.insert(v);
        if (s.de.ends_with(" ")) deBlank.insert(v);
        if (s.fr.ends_with(" ")) frBlank.insert(v);
        // An equality of two conditions: 6 and 26 must have the double blank in German, and the
        // other codes must not.
        EXPECT_EQ(s.de.find("  ") != std::string::npos, v == 6 || v == 26) << s.de;
    }
    // For English the exceptions are listed, being fewer: 15 here and the nine from 131 to 139,
    // which leaves 80 - 24 = 56 texts that end in a blank.
    std::set<int> enNoBlank = {0, 11, 22, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 124};
    for (int v = 131; v < 140; ++v) enNoBlank.insert(v);
    // count gives 0 or 1, so a code must be in exactly one of the two sets. For 124, listed as an
    // exception, the expected count is 1 - 1 = 0.
    for (int v : AlarmCodeValues()) EXPECT_EQ(enBlank.count(v), 1 - enNoBlank.count(v)) << v;
    EXPECT_EQ(deBlank, (std::set<int>{1, 2, 3, 11, 12, 16, 17, 19, 22, 23, 24, 33, 102}));
    EXPECT_EQ(frBlank, std::set<int>{26});
    // The ends of the two runs of undefined codes. substr(6) drops the code with its blank, as in
    // "A034: ", so code 31 with its shorter French start could not be tested this way.
    for (int v : {34, 39, 133, 138}) {
        const Sections s = Split(e[v]["Description"]);
        EXPECT_EQ(s.en.substr(6), "Undefined");
        EXPECT_EQ(s.de.substr(6), "Undefiniert");
        EXPECT_EQ(s.fr.substr(6), "Non défini");
    }
}

// D10: where the table leaves the German and French sections open, they are those of the matching
// bit of the transmitter-specific status bytes (A000 to A007 in byte 0, A100 to A107 in byte 5, ...).
TEST_F(AlarmLogItems, OpenSectionsComeFromTheStatusBits) {
    // The codes whose German and French the table gives itself. There are 28 of them, which the
    // count at the end relies on.
    const std::set<int> given = {0, 1, 3, 6, 17, 18, 19, 26, 31, 33, 34, 35, 36, 37, 38, 39, 100, 102, 112, 129, 132,
                                 133, 134, 135, 136, 137, 138, 139};
    std::map<int, nlohmann::json> e = EntriesOf(Build(host, u"alarm_integer_0"));
    int borrowed = 0;
    for (int v : AlarmCodeValues()) {
        if (given.count(v)) continue;
        SCOPED_TRACE(v);
        // Numbers the codes as consecutive bits, eight to a byte, with A100 following A039. A013
        // gives 13, byte 1 and bit 5; A105 gives 45, byte 5 and bit 5, whose entry value is 32.
        const int offset = v < 100 ? v : v - 100 + 40;
        const std::u16string byte = u"xmtr_specific_status_" + FromUtf8(std::to_string(offset / 8));
        const nlohmann::json bits = Build(host, byte)["TypeInfo"]["BitEnumEntry"];
        // Stays empty when no entry matches the bit, and Split then reports the missing markers.
        std::string bitText;
        for (const auto& [bit, entry] : Indexed(bits))
            if (bit == 1 << (offset % 8)) bitText = entry["Description"];
        // The English sections are left out of the comparison, as the table supplies those itself.
        const Sections ours = Split(e[v]["Description"]), theirs = Split(bitText);
        EXPECT_EQ(ours.de, theirs.de);
        EXPECT_EQ(ours.fr, theirs.fr);
        ++borrowed;
    }
    // 80 codes less the 28 given. Without this a wrong list above could skip comparisons
    // unnoticed.
    EXPECT_EQ(borrowed, 52);
}

// The other tests look at a few numbers of a family; these pairs tie a neighbour or a middle
// number and the last one, 49, to the number examined there.
TEST_F(AlarmLogItems, EveryEntryIsBuiltAlike) {
    ExpectTwinsAlike(host, {{u"Status_Change_25", u"Status_Change_26"}, {u"Status_Change_25", u"Status_Change_49"},
                            {u"Timestamp_of_status_change_0", u"Timestamp_of_status_change_1"},
                            {u"Timestamp_of_status_change_0", u"Timestamp_of_status_change_49"},
                            {u"alarm_integer_0", u"alarm_integer_10"}, {u"alarm_integer_0", u"alarm_integer_49"}});
    ExpectAskingTwiceAlike(host, {u"Status_Change_30", u"Timestamp_of_status_change_30", u"alarm_integer_30"});
}

// A failure while the table is stored ends the request and keeps the entries stored before it.
TEST_F(AlarmLogItems, AFailureWhileStoringTheTableKeepsTheEntriesBefore) {
    // An undisturbed request on the shared host shows at which call the entry for 120 is stored.
    const std::vector<std::string> trace = Trace(host, u"alarm_integer_5");
    const auto at = std::find_if(trace.begin(), trace.end(), [](const std::string& l) { return l.starts_with("IDDVarType.EnumEntry put 120,"); });
    ASSERT_NE(at, trace.end());
    // A second host is needed because the first already holds the full table, so entries from 120
    // on would be found whatever the failure did.
    Host fresh{Host::DefaultLibraryPath()};
    PrepareFamilyHost(fresh);
    Entry& entry = *fresh.FindEntry(u"alarm_integer_5");
    // The position in the trace counts from zero and FailAt from one, hence the added 1. The fresh
    // host has to make the same calls in the same order for the number to hit the same put.
    Recorder::Get().FailAt(long(at - trace.begin()) + 1, ErrorInfo{E_ACCESSDENIED, u"FaultSource", u"injected failure"});
    EXPECT_THROW(fresh.Compute(entry), ComError);
    // The recorder is reached through a global accessor, so the fault is removed before the entry
    // is dumped and before other tests run.
    Recorder::Get().ClearFault();
    // Compute was left by an exception, so the test resets the flag itself.
    entry.computing = false;
    const nlohmann::json a = fresh.Dump(entry)["attributes"];
    std::map<int, nlohmann::json> e = EntriesOf(a);
    // 40 entries from 0 to 39 and 20 from 100 to 119; the put for 120 failed and nothing after it
    // was stored.
    EXPECT_EQ(e.size(), 60u);
    EXPECT_EQ(e.rbegin()->first, 119);
    EXPECT_FALSE(a.contains("Handling")) << "handling is cleared and set only after the table";
}

// The prefix joined with the element number must give the variable's name, for example
// "alarm_integer_" and 7.
struct ArrayCase {
    const char16_t* array;
    std::u16string label;
    std::string prefix;
};

// The label of the timestamp array is plain English, while the variables it gathers have three
// sections; the other two arrays share the label of their variables.
TEST_F(AlarmLogItems, ArraysLeadFromTheEntryNumberToItsVariable) {
    const ArrayCase cases[] = {
        {u"Status_Change_information", StatusChangeLabel, "Status_Change_"},
        {u"Timestamp_of_status_change_information", u"Timestamp of status change", "Timestamp_of_status_change_"},
        {u"alarm_integer_information", AlarmNumberLabel, "alarm_integer_"},
    };
    for (const ArrayCase& c : cases) {
        SCOPED_TRACE(U8(c.array));
        // The second round shows that asking again leaves fifty elements and does not append
        // another fifty.
        for (int request = 0; request < 2; ++request) {
            const nlohmann::json a = Build(host, c.array);
            EXPECT_EQ(a["Label"], U8(c.label));
            const nlohmann::json& elements = a["Elements"]["elements"];
            // Fatal, since the loop below indexes a const json array, where a position past the
            // end is undefined.
            ASSERT_EQ(elements.size(), 50u);
            for (int n = 0; n < 50; ++n) {
                // Elements count from 0 and the index equals the number in the referenced name, so
                // element 49 leads to the variable ending in 49.
                EXPECT_EQ(elements[n]["Index"], n);
                EXPECT_EQ(elements[n]["Reference"]["Name"], c.prefix + std::to_string(n));
                EXPECT_EQ(elements[n]["Reference"]["Kind"], ITEM_VARIABLE);
                EXPECT_EQ(elements[n]["Description"], "");
                EXPECT_EQ(elements[n]["Help"], "");
            }
        }
        std::vector<std::string> trace = Trace(host, c.array);
        // The total covers all fifty elements, so it moves when their number or the calls made for
        // one of them changes.
        EXPECT_EQ(OwnCalls(trace), 352u);
        EXPECT_TRUE(trace.front().starts_with("IDDArray.Label put")) << trace.front();
    }
    EXPECT_EQ(host.Messages(), std::vector<std::string>{});
}

}  // namespace
}  // namespace alarm_log_items_test
}  // namespace qz::items_test
