// Builders of the host-side variables of one MODBUS access through HART (data type, coil or
// register number, the value of each data type, the device's exception code) and of the code of a
// diagnostic action that the device performs.
#include "items/builders.h"

namespace qz::component::vars {
namespace modbus_and_diagnostic_action_variables {
namespace {

// The value of an unsigned register access: Classes LOCAL, Label, unsigned of the size, Handling.
void RegisterValue(VarBuilder& v, std::u16string_view label, int16_t size) {
    v.Classes({CLASS_LOCAL});
    v.Label(label);
    v.UnsignedType(size);
    v.Handling(ReadWrite);
}

}  // namespace
}  // namespace modbus_and_diagnostic_action_variables

void varMODBUS_Data_Type_Code(VarBuilder& v) {
    v.Label(u"Modbus Data Type Code|de|Modbus Daten Typ Code|fr|Code Type de donnée Modbus");
    v.Classes({CLASS_LOCAL});
    v.EnumType(4);
    v.Enum(0, u"Reserved|fr|réservé|de|reserviert");
    v.Enum(1, u"Coil|de|Speicher|fr|Coil");
    v.Enum(2, u"Unsigned 16|de|Ohne Bezeichnung 16|fr|Unsigned 16");
    v.Enum(3, u"Unsigned 32|de|Ohne Bezeichnung 32|fr|Unsigned 32");
    v.Enum(4, u"Floating Point|de|Fliesskomma|fr|Virgule flottante");
    v.Handling(ReadWrite);
}

// The coil number (data type 1) or the starting register address (data types 2 to 4).
void varCoil_Number(VarBuilder& v) {
    v.Label(u"Coil Number or Starting Register Address|de|Speichernummer oder Startregister Adresse|fr|Numéro de coil ou adresse du registre de départ");
    v.Classes({CLASS_LOCAL});
    v.UnsignedType(2);
    v.Handling(ReadWrite);
}

void varCoil_Value(VarBuilder& v) {
    v.Label(u"Coil Value|de|Speicherwert|fr|Valeur coil");
    v.Classes({CLASS_LOCAL});
    v.EnumType(1);
    v.Enum(0, u"Off|fr|Désactivé|de|Aus");
    v.Enum(1, u"On|fr|Activé|de|Ein");
    v.Handling(ReadWrite);
}

void U16_Value(VarBuilder& v) { modbus_and_diagnostic_action_variables::RegisterValue(v, u"U16 Value", 2); }

void U32_Value(VarBuilder& v) { modbus_and_diagnostic_action_variables::RegisterValue(v, u"U32 Value", 4); }

void varFloat_Value(VarBuilder& v) {
    v.Classes({CLASS_LOCAL});
    v.Label(u"Float Value");
    v.FloatType();
    v.Handling(ReadWrite);
}

// Reported by the device with each access; never written.
void varException_Code(VarBuilder& v) {
    v.Label(u"Exception Code");
    v.Classes({CLASS_LOCAL});
    v.UnsignedType(1);
    v.Handling(ReadOnly);
}

// The code that command 194 carries: 0 names no action, 1 to 7 the actions.
void varDiagnostic_Action_Code(VarBuilder& v) {
    v.Classes({CLASS_DEVICE});
    v.Label(u"Diagnostic Action|de|Diagnose Aktion|fr|Commande diagnostic");
    v.EnumType(7);
    v.Enum(0, u"None|fr|Néant|de|Kein|kt|nasi");
    v.Enum(1, u"Reset Alarm Log|de|Zurücksetzen Alarmliste|fr|RAZ liste alarmes");
    v.Enum(2, u"Acknowledge All Alarms|de|Bestätigung aller Alarme|fr|Acquitter toutes les alarmes");
    v.Enum(3, u"Reset Power On Time|de|Zurücksetzen Einschaltzeit|fr|RAZ temps sous tension");
    v.Enum(4, u"Restore Factory Configuration|de|Rückspeicherung Werkskonfiguration|fr|Rétablir config usine");
    v.Enum(5, u"Write Protect IrDA Port|de|Schreibschutz IrDA Port|fr|Verrouill écriture port IrDA");
    v.Enum(6, u"Release IrDA Port for writing|de|Schreibfreigabe für IrDA Port |fr|Autoriser écriture port IrDA");
    v.Enum(7, u"Reset Zurir Odudurudovorur Statistics|de|Zurücksetzen Sensor Fingerprint Statistik|fr|RAZ statistiques empreintes");
    v.Handling(ReadWrite);
}

}  // namespace qz::component::vars
