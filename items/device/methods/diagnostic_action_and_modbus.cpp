// The diagnostic actions, performed one after another until Exit, and the reading and writing of
// one MODBUS coil or register through HART, shown with the device's exception code.
#include <cstdint>
#include <string_view>
#include <vector>

#include "items/builders.h"
#include "items/device/command_numbers.h"

namespace qz::component::methods {
namespace diagnostic_action_and_modbus {
namespace {

constexpr std::u16string_view ActionPrompt =
    u"Selection for diagnostic action|de|Diagnose Aktion wählen|fr|Sélection de la commande de diagnostic";
// Eight options, the last Exit; the German and French lists each come in three sections.
constexpr std::u16string_view ActionOptions =
    u"Reset Alarm Log;Acknowledge All Alarms;Reset Power On Time;Restore Factory Configuration;Write Protect IrDA Port;Release IrDA Port for writing;Reset Zurir Odudurudovorur Statistics;Exit|de|Zurücksetzen Alarmliste;Bestätigung aller Alarme;Zurücksetzen Einschaltzeit;|de|Rückspeicherung Werkskonfiguration;Schreibschutz IrDA Port;|de|Schreibfreigabe für IrDA Port;Zurücksetzen Sensor Fingerprint Statistik;Exit|fr|RAZ liste alarmes;Acquitter toutes les alarmes;RAZ temps sous tension;|fr|Rétablir config usine;Verrouill écriture port IrDA;|fr|Autoriser écriture port IrDA;RAZ statistiques empreintes;Retour";
constexpr std::u16string_view ActionPerformed =
    u"Action code was performed|de|Aktions Code ausgeführt|fr|La commande de diagnostic a été effectuée";
constexpr int32_t kExitAction = 7;

constexpr std::u16string_view DataTypePrompt = u"Selection for data type|de|Datentyp wählen|fr|Sélection pour type de donnée";
// Coil, Unsigned 16, Unsigned 32, Floating Point, then Exit.
constexpr std::u16string_view DataTypeOptions =
    u"Coil;Unsigned 16;Unsigned 32;Floating Point;Exit|de|Speicher;Ohne Bezeichnung 16;Ohne Bezeichnung 32; Fliesskomma;Exit|fr|Coil;16 bits non signé; 32 bits non signé;Virgule flottante; Retour";
constexpr std::u16string_view CoilNumberPrompt = u"Enter Coil Number|de|Eingabe Speichernummer|fr|Entrer le numéro de coil";
constexpr std::u16string_view RegisterNumberPrompt = u"Enter Register Number|de|Eingabe Registernummer|fr|Entrer le numéro de registre";
// A coil number, a register address and an unsigned 16-bit value end at 65535; an unsigned
// 32-bit value at 4294967295.
constexpr uint32_t kLargestNumber = 65535;
constexpr uint32_t kLargestUnsigned32 = 4294967295;

constexpr std::u16string_view CoilValuePrompt = u"Coil Value|de|Speicherwert|fr|Valeur coil";
// Off, then on.
constexpr std::u16string_view CoilStates = u"off;on|de|Aus;An|fr|OFF;ON";
constexpr std::u16string_view Unsigned16Prompt =
    u"Enter Unsigned 16 Value|de|Eingabe Wert ohne Bezeichnung 16|fr|Entrer la valeur à 16 bits non signé";
constexpr std::u16string_view Unsigned32Prompt =
    u"Enter Unsigned 32 Value|de|Eingabe Wert ohne Bezeichnung 32|fr|Entrer la valeur à 32 bits non signé";
constexpr std::u16string_view FloatPrompt =
    u"Enter Floating Point Value|de|Eingabe Wert Fliesskomma|fr|Entrer la valeur  à virgule flottante";

// One data type of a MODBUS access: its code, the variable that carries its value and the
// message that shows that value (%0) with the exception code (%1).
struct DataType {
    int16_t code;
    std::u16string_view value;
    std::u16string_view message;
};
constexpr DataType DataTypes[] = {
    {1, u"varCoil_Value", u"Coil Value is %0 and Exception Code is %1|de|Speicherwert ist %0 und Ausnahme Code ist %1|fr|Valeur du (Coil) : %0 ; Code d'exception : %1"},
    {2, u"U16_Value", u"Unsigned 16 Value is %0 and Exception Code is %1|de|Ohne Bezeichnung 16 Wert ist %0 und Ausnahme Code ist %1|fr|Valeur (16 bits non signé) : %0 ; Code d'exception : %1"},
    {3, u"U32_Value", u"Unsigned 32 Value is %0 and Exception Code is %1|de|Ohne Bezeichnung 32 Wert ist %0 und Ausnahme Code ist %1|fr|Valeur (32 bits non signé) : %0 ; Code d'exception : %1"},
    {4, u"varFloat_Value", u"Floating Point Value is %0 and Exception Code is %1|de|Fliesskomma Wert ist %0 und Ausnahme Code ist %1|fr|Valeur (virgule flottante) : %0 ; Code d'exception : %1"},
};
constexpr int32_t kDataTypeCount = 4;  // the option after them is Exit

// The locals of a MODBUS dialogue, in the order of its locals table (a write adds its own in between).
struct ModbusLocals {
    IDDCharArray* status = nullptr;
    VarIds var_id{2};
    int32_t choice = 0;
    int32_t number = 0;
    IDDCharArray* disp_string = nullptr;
    IDDCharArray* disp_string1 = nullptr;
};

// The first locals of the table: status, var_id, choice, number.
void DeclareModbusLocals(MethodRun& m, ModbusLocals& l) {
    l.status = m.CharArray(u"status", STATUS_SIZE);
    m.Local(u"var_id", l.var_id);
    m.Local(u"choice", l.choice);
    m.Local(u"number", l.number);
}

// The text buffers and their lengths, last in the table; then the context and the error policy.
void OpenModbusDialogue(MethodRun& m, ModbusLocals& l) {
    std::vector<IDDCharArray*> buffers = m.TextBuffers(2, 100);
    l.disp_string = buffers[0];
    l.disp_string1 = buffers[1];
    m.Open();
    m.IgnoreAll();
}

// The data type of a pass, or nothing for Exit and for a list left without a data type.
const DataType* ChooseDataType(MethodRun& m, ModbusLocals& l) {
    l.choice = m.SelectText(l.disp_string, DataTypePrompt, l.disp_string1, DataTypeOptions);
    return l.choice >= 0 && l.choice < kDataTypeCount ? &DataTypes[l.choice] : nullptr;
}

// The coil number or register address, entered and assigned whole (0 to 65535).
void EnterNumber(MethodRun& m, ModbusLocals& l) {
    m.LanguageText(l.disp_string, l.choice == 0 ? CoilNumberPrompt : RegisterNumberPrompt);
    m.GetLocalVarValue(l.disp_string, l.number);
    m.AssignUnsigned(u"varCoil_Number", l.number, kLargestNumber);
}

// The command of the pass and its result: the response status when the device refuses, else the
// value of the data type with the exception code.
void SendAndShow(MethodRun& m, ModbusLocals& l, CommandNumber command, const DataType& type) {
    m.Send(command, l.status);
    if (uint8_t code = m.ReadResponseCode(l.status); code != 0) {
        m.DisplayResponseStatus(command, code);
        return;
    }
    l.var_id.Set(0, m.VarId(type.value));
    l.var_id.Set(1, m.VarId(u"varException_Code"));
    m.Acknowledge(type.message, &l.var_id);
}

// The value of a write, entered and assigned to the data type's variable: a coil state from the
// list, an unsigned value carried whole, a floating-point value. False when the coil list is left
// without a state: then nothing is written.
bool EnterValue(MethodRun& m, ModbusLocals& l, int32_t& coil, double& uValue, float& fValue) {
    switch (l.choice) {
        case 0:
            m.LanguageText(l.disp_string, CoilValuePrompt);
            m.LanguageText(l.disp_string1, CoilStates);
            coil = m.SelectFromList(l.disp_string, l.disp_string1);
            if (coil < 0 || coil > 1) return false;
            m.IAssign(u"varCoil_Value", coil);
            return true;
        case 1:
            m.LanguageText(l.disp_string, Unsigned16Prompt);
            m.GetLocalVarValue(l.disp_string, uValue);
            m.AssignUnsigned(u"U16_Value", uValue, kLargestNumber);
            return true;
        case 2:
            m.LanguageText(l.disp_string, Unsigned32Prompt);
            m.GetLocalVarValue(l.disp_string, uValue);
            m.AssignUnsigned(u"U32_Value", uValue, kLargestUnsigned32);
            return true;
        default:
            m.LanguageText(l.disp_string, FloatPrompt);
            m.GetLocalVarValue(l.disp_string, fValue);
            m.FAssign(u"varFloat_Value", fValue);
            return true;
    }
}

}  // namespace
}  // namespace diagnostic_action_and_modbus

// Option n performs the action of code n + 1; Exit (or any later option) ends the method, and a
// list left without a choice comes back.
void perform_varDiagnostic_Action_Code(MethodRun& m) {
    namespace d = diagnostic_action_and_modbus;
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    int32_t choice = 0, yesno = 0;
    m.Local(u"choice", choice);
    m.Local(u"yesno", yesno);
    IDDCharArray* disp_string = m.CharArray(u"disp_string", 100);
    IDDCharArray* disp_string1 = m.CharArray(u"disp_string1", 200);
    int32_t slen = 0, slen1 = 0;
    m.Local(u"slen", slen);
    m.Local(u"slen1", slen1);
    m.Open();
    m.IgnoreAll();
    slen1 = 200;
    slen = 100;

    do {
        choice = m.SelectText(disp_string, d::ActionPrompt, disp_string1, d::ActionOptions);
        if (choice >= 0 && choice < d::kExitAction) {
            m.FAssign(u"varDiagnostic_Action_Code", float(choice + 1));
            m.Send(command_numbers::kPerformDiagnosticAction, status);
            if (uint8_t code = m.ReadResponseCode(status); code != 0) m.DisplayResponseStatus(command_numbers::kPerformDiagnosticAction, code);
            else m.AcknowledgeText(disp_string, d::ActionPerformed);
        }
    } while (choice < d::kExitAction);
}

// One read per pass until Exit: the data type, the coil or register number, command 162, then the
// value read or the device's refusal.
void read_modbus_register(MethodRun& m) {
    namespace d = diagnostic_action_and_modbus;
    d::ModbusLocals l;
    d::DeclareModbusLocals(m, l);
    d::OpenModbusDialogue(m, l);
    while (const d::DataType* type = d::ChooseDataType(m, l)) {
        d::EnterNumber(m, l);
        m.IAssign(u"varMODBUS_Data_Type_Code", type->code);
        d::SendAndShow(m, l, command_numbers::kReadModbusDataValue, *type);
    }
}

// One write per pass until Exit: the data type, the coil or register number, the value, command
// 163, then the value the device holds or its refusal. The unsigned value is held in a local wide
// enough for every unsigned 32-bit value.
void write_modbus_register(MethodRun& m) {
    namespace d = diagnostic_action_and_modbus;
    d::ModbusLocals l;
    d::DeclareModbusLocals(m, l);
    int32_t coil = 0;
    double uValue = 0;
    float fValue = 0;
    m.Local(u"coil", coil);
    m.Local(u"uValue", uValue);
    m.Local(u"fValue", fValue);
    d::OpenModbusDialogue(m, l);
    while (const d::DataType* type = d::ChooseDataType(m, l)) {
        d::EnterNumber(m, l);
        m.IAssign(u"varMODBUS_Data_Type_Code", type->code);
        if (d::EnterValue(m, l, coil, uValue, fValue)) d::SendAndShow(m, l, command_numbers::kWriteModbusDataValue, *type);
    }
}

}  // namespace qz::component::methods
