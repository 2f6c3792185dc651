// Builders of the sensor construction records: flange type, liner and tube materials and sensor
// model, kept in the device for information only. The material entries take their texts from the
// material table each time they are built.
#include <cstdint>
#include <string_view>

#include "items/builders.h"
#include "items/library/tables/code_table.h"

namespace qz::component::vars {

namespace sensor_construction_variables {
namespace {

// This is the table's name and not the table itself. Both material lists below pass it with a
// code, so a text changed in the table reaches the liner and the sensor material alike, with no
// edit here.
constexpr std::u16string_view MaterialTable = u"material_code";

// The three enumerations run up to the special code.
constexpr int32_t UpperBound = 253;

// Help, class, label, then the enumerated type of one byte; the entries follow.
void ConstructionEnum(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    v.Help(help);
    v.Classes({CLASS_DEVICE});
    v.Label(label);
    // The bound equals the highest code that the lists below put, and 253 still fits the single
    // byte, whose maximum is 255. An entry above 253 would need a higher bound. Handling is not
    // set here: each caller sets it after its entries.
    v.EnumType(UpperBound);
}

}  // namespace
}  // namespace sensor_construction_variables

// The codes have gaps (3, 4 and 6 are not listed) and are written out one by one, since the number
// identifies the flange. A new type needs its own code; renumbering would give existing codes
// another meaning.
void zov_flange_type(VarBuilder& v) {
    sensor_construction_variables::ConstructionEnum(v, u"Configuration information identifying the flange material used with the sensor. Informational purposes only - does not affect flowmeter operation.|de|Eingabe des verwendeten Flanschtypes. Hat auf die Messung keinen Einfluss. Dient nur zu Informationszwecken.|fr|Description du type de bride utilisé sur le capteur, donnée à titre d'information; ce paramètre n'affecte pas le fonctionnement du débitmètre.", u"Flange|de|Flansch|fr|Brides");
    v.Enum(0, u"ANSI 150|de|ANSI 150|kt|.b.ANSI 150.e.");
    v.Enum(1, u"ANSI 300|de|ANSI 300|kt|.b.ANSI 300.e.");
    v.Enum(2, u"ANSI 600|de|ANSI 600|kt|.b.ANSI 600.e.");
    v.Enum(5, u"PN40|de|PN 40|kt|.b.PN40.e.");
    v.Enum(7, u"JIS 10K|de|JIS 10K|kt|.b.JIS 10K.e.");
    v.Enum(8, u"JIS 20K|de|JIS 20K|kt|.b.JIS 20K.e.");
    v.Enum(9, u"ANSI 900|de|ANSI 900|kt|.b.ANSI 900.e.");
    v.Enum(10, u"Sanitary clamp fitting|fr|Raccord sanitaire|de|Clamp-Anschluß|kt|sanitari kurannpu fwiltuthinngu");
    v.Enum(11, u"Union|fr|Racc union|de|Union|kt|yunionn");
    v.Enum(12, u"PN100|de|PN 100|kt|.b.PN100.e.");
    // The last three codes take their texts from shared constants, whereas the material lists
    // below borrow theirs for the same codes from the material table.
    v.Enum(251, tables::None);
    v.Enum(252, tables::Unknown);
    v.Enum(253, tables::Special);
    v.Handling(ReadWrite);
}

// Mixes two sources: code 11 brings its own text, and the other five codes borrow theirs from the
// material table.
void liner_matl(VarBuilder& v) {
    using sensor_construction_variables::MaterialTable;
    sensor_construction_variables::ConstructionEnum(v, u"Configuration information identifying any liner material used with the sensor. Informational purposes only - does not affect flowmeter operation.|de|Eingabe des verwendeten Liner-Materials. Hat auf die Messung keinen Einfluss. Dient nur zu Informationszwecken.|fr|Description du matériau de revêtement interne des tubes du capteur, donnée à titre d'information; ce paramètre n'affecte pas le fonctionnement du débitmètre.", u"Liner matl|fr|Matière revêtement|de|Werkst.Beschicht.|kt|raininngu zaisitu");
    v.BorrowedEnum(MaterialTable, 10);
    v.Enum(11, u"Halar");
    v.BorrowedEnum(MaterialTable, 16);
    v.BorrowedEnum(MaterialTable, 251);
    v.BorrowedEnum(MaterialTable, 252);
    v.BorrowedEnum(MaterialTable, 253);
    v.Handling(ReadWrite);
}

// The model is text and not a choice from a list, so the shared enumeration helper does not fit
// and the same opening steps are written out. Packed ASCII stores six bits per character and has
// no lower-case letters. Unlike the three enumerations, this variable is read-only.
void sensor_model(VarBuilder& v) {
    v.Help(u"Configuration information identifying the sensor model installed. Informational purposes only - does not affect flowmeter operation.|de|Eingabe des verwendeten Sensormodells. Hat auf die Messung keinen Einfluss. Dient nur zu Informationszwecken.|fr|Description du modèle de capteur utilisé, donnée à titre d'information; ce paramètre n'affecte pas le fonctionnement du débitmètre.");
    v.Classes({CLASS_DEVICE});
    v.Label(u"Snsr model|fr|Type capteur|de|Sensor Typ|kt|sennsa-moderu");
    v.TextType(TYPE_PACKED_ASCII, 16);
    v.Handling(ReadOnly);
}

void sensor_matl(VarBuilder& v) {
    sensor_construction_variables::ConstructionEnum(v, u"Configuration information identifying the material of which the sensor is constructed. Informational purposes only - does not affect flowmeter operation.|de|Eingabe des verwendeten Sensormaterials. Hat auf die Messung keinen Einfluss. Dient nur zu Informationszwecken.|fr|Description du matériau des tubes du capteur, donnée à titre d'information; ce paramètre n'affecte pas le fonctionnement du débitmètre.", u"Snsr matl|fr|Matière capteur|de|Sensor Werkstoff|kt|sennsa- zaisitu");
    // Each description is borrowed, so a code added here needs an entry in the material table.
    // Code 251, which the liner list offers, is not among these.
    for (int32_t code : {3, 4, 5, 6, 19, 23, 252, 253}) v.BorrowedEnum(sensor_construction_variables::MaterialTable, code);
    v.Handling(ReadWrite);
}

}  // namespace qz::component::vars
