// What the process-variable tests share: a host with stand-in code tables, the texts that several
// quantities carry, a reader of one item's attributes against its expected row, and the steps of
// a request's trace.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/object.h"
#include "tests/support/fault_sweep.h"
#include "tests/support/stand_ins.h"

namespace qz::items_test {

// Texts that the variables of several quantities carry.
inline const std::u16string UnitHelp = u"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit.|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.|fr|Unité d'affichage des valeurs de mesure, d'étendue de mesure réglée minimum, de valeurs haute et basse d'échelle et d'étendues de mesure min. et max.";
inline const std::u16string AnalogUpperLimitHelp = u"Analog Output Upper Endpoint Value- Defines the upper endpoint, of the respective Analog Output, for normal operating conditions.|fr|Borne supérieure de sortie analogique- Borne supérieure de la sortie analogique dans les modes de fonctionnement normaux.|de|Analogausgang Wert oberer Endpunkt- bestimmt den oberen Endpunkt des Analogausgangs, für normale Arbeitsbedingungen.|kt|anarogu autopultuto altupa- enndopoinntoti - no-maru  opere-thinngu konndhisyonndeno anarogusyuturyokuno zyougenntinokotodesu.";
inline const std::u16string AnalogLowerLimitHelp = u"Analog Output Lower Endpoint Value- Defines the lower endpoint, of the respective Analog Output, for normal operating conditions.|fr|Borne inférieure de sortie analogique- Borne inférieure de la sortie analogique dans les modes de fonctionnement normaux.|de|Analogausgang Wert unterer Endpunkt- bestimmt den unteren Endpunkt des Analogausgangs, für normale Arbeitsbedingungen.|kt|anarogu autopultuto roua- enndopoinntoti -  no-maru  opere-thinngu konndhisyonndeno anarogusyuturyokuno kagenntinokotodesu.";
inline const std::u16string AnalogUpperLimitLabel = u"Anlog upr limit|fr|Limite sup ana|de|Analog Obergr.|kt|anarogu .b.Upper .e.rimiltuto";
inline const std::u16string AnalogLowerLimitLabel = u"Anlog lor limit|fr|Limite inf ana|de|Analog Untergr.|kt|anarogu .b.Lower .e.rimiltuto";
inline const std::u16string AddedDampingHelp = u"Analog Output Added Damping Value- Damping time constant applied the Analog Output. The units of this variable are always in seconds.|fr|Amortissement ajouté à la sortie analogique- Constante de temps d'amortissement appliquée à la sortie analogique. Cette variable est toujours exprimée en secondes.|de|Analogausgang Wert Zusatzdämpfung- Eine Dämpfungszeit, die auf den analogen Ausgang wirkt. Die Angabe dieser Variablen erfolgt immer in Sekunden.|kt|anarogusyuturyoku tuika dannpinngu - dannpinngu taimuha anarogusyuturyokuni sayousimasu. tannihatuneni byoude arawasimasu.";
inline const std::u16string AddedDampingLabel = u"Added damp|fr|Amort ajouté|de|Zusatzdämpfung|kt|tuika dannpinngu";
inline const std::u16string PercentRangeHelp = u"Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by the Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always in percent.|fr|Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement normaux, suit la représentation numérique sur l'étendue de mesure définie par les valeurs haute et basse de l'échelle. Cette variable est toujours exprimée en pourcentage.|de|Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug zur Meßspanne, die durch Meßanfang und Meßende bestimmt ist. Für normale Betriebsbedinungen. Die Einheit ist immer Prozent.|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha tuneni pa-senntodesu.";
inline const std::u16string UpperRangeValueHelp = u"Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% point of the Percent Range are derived. In addition, the Upper Range Value defines an operational endpoint which the alarms associated with the Analog Value, and the alarms associated with the Digital Value representation are derived.|fr|Valeur haute échelle- Valeur extrême par rapport à laquelle la valeur analogique, le point 100% de l'échelle et les alarmes correspondantes sont définis.|de|Meßende- bestimmt den Endpunkt für das analoge Ausgangssignal und den 100% Punkt des entsprechenden Prozentbereiches. Zusätzlich bestimmt das Meßende einen Arbeits-Endpunkt von dem die Alarme für den Analogausgang, als auch für den entsprechenden digitalen Wert erlangt werden.|kt|.b.URV (.e.altupa- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode pa-sennto rennzino 100%ni soutousimasu.";
inline const std::u16string LowerRangeValueHelp = u"Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% point of the Percent Range are derived. In addition, the Lower Range Value defines an operational endpoint which the alarms associated with the Analog Value, and the alarms associated with the Digital Value representation are derived.|fr|Valeur basse échelle- Valeur extrême par rapport à laquelle la valeur analogique, le point 0% de l'échelle et les alarmes correspondantes sont définis.|de|Meßanfang- bestimmt den Anfangspunkt für das analoge Ausgangssignal und den 0% Punkt des entsprechenden Prozentbereiches. Zusätzlich bestimmt der Meßanfang einen Arbeits-Endpunkt von dem die Alarme für den Analogausgang, als auch für den entsprechenden digitalen Wert erlangt werden.|kt|.b.LRV (.e.roua- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode pa-sennto rennzino 0%ni soutousimasu.";
inline const std::u16string DampingHelp = u"Damping Value- Damping time constant applied to both the Digital Value representation and Analog Value of the respective Analog Output. The units of this variable are always in seconds.|fr|Amortissement- Constante de temps d'amortissement appliquée à la représentation numérique et à la valeur analogique de la sortie analogique correspondante. Cette variable est toujours exprimée en secondes.|de|Dämpfungswert- Dämpfungszeit, die auf den digitalen Ausgangswert als auch auf den entsprechenden analogen Ausgang wirkt. Die Angabe erfolgt immer in Sekunden.|kt|dannpinngu - dannpinngu taimuha dezitaruhyouzito anarogusyuturyokunikannkeisuru anarogubaryu-no ryouhouni sayousimasu. tannihatuneni byoude arawasimasu.";
inline const std::u16string UpperSensorLimitHelp = u"Upper Sensor Limit Value- Defines the maximum usable value for the Upper Range Value.|fr|Maxi de gamme de capteur- Valeur maximum qu'on peut donner à la valeur haute de l'échelle.|de|Wert obere Meßbereichsgrenze- bestimmt den max.nutzbaren Wert für das Meßende.|kt|.b.USL.e.ti (altupa- sennsa- rimiltutoti) - .b.Upper .e.rennzitide siyoudekiru saikouno ataiwo simesiteimasu.";
inline const std::u16string LowerSensorLimitHelp = u"Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value.|fr|Mini de gamme de capteur- Valeur maximum qu'on peut donner à la valeur basse de l'échelle.|de|Wert untere Meßbereichsgrenze- bestimmt den min.nutzbaren Wert für den Meßanfang.|kt|.b.LSL.e.ti (roua- sennsa- rimiltutoti) - .b.Lower .e.rennzitide siyoudekiru saisyouno ataiwo simesiteimasu.";
inline const std::u16string MinimumSpanHelp = u"Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value and the Lower Range Value.|fr|Etendue de mesure réglée minimum- Ecart minimum admissible entre les valeurs haute et basse de l'échelle.|de|Wert min.Meßspanne- bestimmt die kleinste zulässige Differenz zwischen Meßanfang und Meßende.|kt|saisyou supann - .b.Lower .e.rennzitikara .b.Upper .e.rennzitimadeno siyoudekiru saisyouhabawo simesiteimasu.";
inline const std::u16string Seconds = u"s|kt|.b.s.e.";

// A text for a code-table entry that a test puts in place of the table's own (odd contents on
// purpose); its help is never copied.
inline std::u16string UnitText(int code) {
    std::u16string n = FromUtf8(std::to_string(code));
    return u"unit " + n + u"|de|Einheit " + n + u"|kt|tanni " + n;
}

// Registers every item and builds the code tables whose entries the variables copy. The tables
// and the variables whose current values the builders read count as computed, so a trace holds
// the request's calls alone.
inline void PrepareFamilyHost(Host& host) {
    host.RegisterAll();
    for (const char16_t* table : {u"units_code", u"transfer_function_code"}) host.Compute(*host.FindEntry(table, ITEM_VARIABLE));
    for (const char16_t* name : {u"mass_flow_upper_sensor_limit", u"fo_scaling_method", u"chan_b"})
        host.FindEntry(name, ITEM_VARIABLE)->computed = true;
}

// An entry of a code table as the table holds it now: its description and its help.
inline std::pair<std::string, std::string> TableEntryTexts(Host& host, std::u16string_view table, int value) {
    for (const auto& [index, entry] : Indexed(host.Dump(*host.FindEntry(table, ITEM_VARIABLE))["attributes"]["TypeInfo"]["EnumEntry"]))
        if (index == value) return {entry["Description"].get<std::string>(), entry["Help"].get<std::string>()};
    ADD_FAILURE() << U8(table) << " has no entry " << value;
    return {};
}

// A variable's current value, as the device or the user would set it.
inline void SetCurrent(Host& host, std::u16string_view name, const Variant& value) {
    host.SetValue(*host.FindEntry(name, ITEM_VARIABLE), value);
}

// Fails every frame call of each request in turn.
inline void ExpectEveryFailureReachesTheFrame(Host& host, std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) {
        SCOPED_TRACE(U8(name));
        ExpectEveryFailureReachesTheFrame(host, *host.FindEntry(name, ITEM_VARIABLE));
    }
}

// A fixture over such a host.
class FamilyTest : public ::testing::Test {
protected:
    void SetUp() override { PrepareFamilyHost(host); }
    void Set(std::u16string_view name, const Variant& value) { SetCurrent(host, name, value); }

    // Every class member and both handlings True, so a build shows what it clears.
    void Dirty(std::u16string_view name) { PresetAllTrue(host, name); }

    Host host{Host::DefaultLibraryPath()};
};

// What one variable ends with. Absent texts are never put; a float has scaling Integer 1 and
// arithmetic option 0.
struct VariableRow {
    const char16_t* name;
    std::optional<std::u16string> help;
    std::optional<std::u16string> label;
    std::vector<int> classes;  // ascending
    bool writable;
    int typeCode;
    int size;  // 0: none put
    std::string display;  // "": none put
    std::string edit;
    std::optional<std::u16string> unit;
};

inline void ExpectRow(const nlohmann::json& a, const VariableRow& row) {
    if (row.help) EXPECT_EQ(a["Help"], U8(*row.help));
    else EXPECT_FALSE(a.contains("Help"));
    if (row.label) EXPECT_EQ(a["Label"], U8(*row.label));
    else EXPECT_FALSE(a.contains("Label"));
    EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), row.classes);
    EXPECT_EQ(Indexed(a["ClassSet"]["Member"]).size(), size_t(kClassCount)) << "every member cleared";
    std::vector<int> handling = TrueMembers(a["Handling"]);
    std::sort(handling.begin(), handling.end());
    const std::vector<int> expected = row.writable ? std::vector<int>{HANDLING_WRITE, HANDLING_READ} : std::vector<int>{HANDLING_READ};
    EXPECT_EQ(handling, expected);
    const nlohmann::json& t = a["TypeInfo"];
    EXPECT_EQ(t["TypeCode"], row.typeCode);
    if (row.size) EXPECT_EQ(t["Size"], row.size);
    else EXPECT_FALSE(t.contains("Size"));
    if (row.display.empty()) {
        for (const char* key : {"ScalingFactor", "DisplayFormat", "EditFormat", "ArithmeticOption"}) EXPECT_FALSE(t.contains(key)) << key;
    } else {
        EXPECT_EQ(t["ScalingFactor"], (nlohmann::json{{"type", "Integer"}, {"value", 1}}));
        EXPECT_EQ(t["ArithmeticOption"], 0);
        EXPECT_EQ(t["DisplayFormat"], row.display);
        EXPECT_EQ(t["EditFormat"], row.edit);
    }
    EXPECT_FALSE(t.contains("MinValue"));
    EXPECT_FALSE(t.contains("MaxValue"));
    if (row.unit) EXPECT_EQ(a["ConstantUnit"], U8(*row.unit));
    else EXPECT_FALSE(a.contains("ConstantUnit"));
}

// A request's trace as the steps of an item block: the attribute puts, the class members put
// True, the handlings, the references made (each read of another variable or table starts with
// one), and the type calls; the thirteen cleared class members are one step.
inline std::vector<std::string> Steps(const std::vector<std::string>& trace) {
    auto after = [](const std::string& line, const std::string& prefix) { return line.substr(prefix.size()); };
    auto unquote = [](std::string s) {
        if (s.size() >= 2 && s.front() == '"') s = s.substr(1, s.find('"', 1) - 1);
        return s;
    };
    std::vector<std::string> out;
    for (const std::string& line : trace) {
        std::string step;
        if (line.rfind("IDDVariable.Validity put ", 0) == 0) step = "Validity " + after(line, "IDDVariable.Validity put ");
        else if (line.rfind("IDDVariable.Help put", 0) == 0) step = "Help";
        else if (line.rfind("IDDVariable.Label put", 0) == 0) step = "Label";
        else if (line.rfind("IDDVariable.ConstantUnit put ", 0) == 0) step = "Unit " + unquote(after(line, "IDDVariable.ConstantUnit put "));
        else if (line.rfind("IDDClassSet.Member put ", 0) == 0) {
            std::string rest = after(line, "IDDClassSet.Member put ");
            step = rest.ends_with(", -1") ? "Class " + rest.substr(0, rest.find(',')) : "ClearClasses";
        } else if (line.rfind("IDDVariable.Handling put ", 0) == 0) step = "Handling " + after(line, "IDDVariable.Handling put ");
        else if (line == "new DDVarType") step = "NewType";
        else if (line.rfind("IDDVarType.TypeCode put ", 0) == 0) step = "TypeCode " + after(line, "IDDVarType.TypeCode put ");
        else if (line.rfind("IDDVarType.Size put ", 0) == 0) step = "Size " + after(line, "IDDVarType.Size put ");
        else if (line.rfind("IDDVarType.EnumUpperBound put ", 0) == 0) step = "Bound " + after(line, "IDDVarType.EnumUpperBound put ");
        else if (line.rfind("IDDVarType.EnumEntry put ", 0) == 0) {
            std::string rest = after(line, "IDDVarType.EnumEntry put ");
            step = "Entry " + rest.substr(0, rest.find(','));
        } else if (line.rfind("IDDVarType.DisplayFormat put ", 0) == 0) step = "Display " + unquote(after(line, "IDDVarType.DisplayFormat put "));
        else if (line.rfind("IDDVarType.EditFormat put ", 0) == 0) step = "Edit " + unquote(after(line, "IDDVarType.EditFormat put "));
        else if (line.rfind("IDDItemRef.Init call ", 0) == 0) step = "Ref " + unquote(after(line, "IDDItemRef.Init call "));
        else if (line.rfind("IDDVariable.PostEditActions putref", 0) == 0) step = "PostEdit";
        else continue;
        if (step == "ClearClasses" && !out.empty() && out.back() == step) continue;
        out.push_back(step);
    }
    return out;
}

// The index values of a built index variable, each an Integer; the list is always put, even empty.
inline std::vector<int> IndexValues(const nlohmann::json& type) {
    std::vector<int> values;
    const nlohmann::json& list = type.at("IndexValues");
    EXPECT_EQ(list["class"], "DDIndexValueList");
    if (!list.contains("Values")) return values;  // an empty list shows no values
    for (const auto& [position, value] : Indexed(list["Values"])) {
        EXPECT_EQ(value["type"], "Integer");
        values.push_back(value["value"].get<int>());
    }
    return values;
}

// Step lists joined in order.
inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// The classes step.
inline std::vector<std::string> ClassSteps(std::initializer_list<int> classes) {
    std::vector<std::string> out = {"ClearClasses"};
    for (int c : classes) out.push_back("Class " + std::to_string(c));
    return out;
}
// The float-type step: a new type, its code and the defaults that the trace shows.
inline const std::vector<std::string> FloatSteps = {"NewType", "TypeCode 0", "Display %G", "Edit %G"};
// The handling steps: both cleared (write first), then read and, for a writable variable, write.
inline const std::vector<std::string> ReadOnlySteps = {"Handling 0, 0", "Handling 1, 0", "Handling 1, -1"};
inline const std::vector<std::string> ReadWriteSteps = {"Handling 0, 0", "Handling 1, 0", "Handling 1, -1", "Handling 0, -1"};
// n references to the same variable or table.
inline std::vector<std::string> Refs(const std::string& name, int n) { return std::vector<std::string>(size_t(n), "Ref " + name); }
// The entries copied from units_code: per code, a reference to the table, then the entry stored.
inline std::vector<std::string> CopiedUnitSteps(std::initializer_list<int> codes) {
    std::vector<std::string> out;
    for (int c : codes) {
        out.push_back("Ref units_code");
        out.push_back("Entry " + std::to_string(c));
    }
    return out;
}

// Each second-copy variable makes the calls of its plain twin and ends with the same attributes.
inline void ExpectTwinsAlike(Host& host, std::initializer_list<std::pair<const char16_t*, const char16_t*>> twins) {
    for (const auto& [plain, twin] : twins) {
        SCOPED_TRACE(U8(twin));
        EXPECT_EQ(Trace(host, twin), Trace(host, plain));
        nlohmann::json a = host.Dump(*host.FindEntry(plain))["attributes"];
        nlohmann::json b = host.Dump(*host.FindEntry(twin))["attributes"];
        a.erase("ItemRef");
        b.erase("ItemRef");
        EXPECT_EQ(a, b);
    }
}

// D1: a request made again makes the same calls and leaves the same object (an entry put again
// under its value replaces it).
inline void ExpectAskingTwiceAlike(Host& host, std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) {
        SCOPED_TRACE(U8(name));
        std::vector<std::string> first = Trace(host, name);
        nlohmann::json firstDump = host.Dump(*host.FindEntry(name));
        EXPECT_EQ(Trace(host, name), first);
        EXPECT_EQ(host.Dump(*host.FindEntry(name)), firstDump);
    }
}

}  // namespace qz::items_test
