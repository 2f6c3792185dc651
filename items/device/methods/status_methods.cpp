// The self test, the status views, the totalizer instructions, the abort methods that release
// analog output 1 and stop a zeroing, and the notes shown after an edit that must still be sent.
#include <cstdint>
#include <string_view>

#include "items/builders.h"
#include "items/device/command_numbers.h"
#include "items/device/device_files.h"
#include "items/device/methods/method_texts.h"
#include "support/binary_shift.h"

namespace qz::component::methods {
namespace status_methods {
namespace {
constexpr std::u16string_view SelfTestComplete =
    u"Selftest complete|de|Selbsttest beendet|fr|Auto-test terminé";
constexpr std::u16string_view SelfTestNoProblems =
    u"No Device Problems seen during Selftest|de|Keine Geraetefehler waehrend des Selbsttests|fr|Aucun défaut détecté lors de l'auto-test";
constexpr std::u16string_view StatusComplete =
    u"Transmitter status complete|de|Statusabfrage beendet|fr|Interrogation état transmetteur terminée";
constexpr std::u16string_view StatusOk =
    u"Transmitter status OK|de|Status OK|fr|Etat: OK";
constexpr std::u16string_view Event1Set =
    u"\r\nEv1 Triggered: Yes|de|\r\nAlarm1 aktiv: Ja|fr|\r\nEvénmt1 activé: Oui";
constexpr std::u16string_view Event1Clear =
    u"\r\nEv1 Triggered: No|de|\r\nAlarm1 aktiv: Nein|fr|\r\nEvénmt1 activé: Non";
constexpr std::u16string_view Event2Set =
    u"\r\nEv2 Triggered: Yes|de|\r\nAlarm2 aktiv: Ja|fr|\r\nEvénmt2 activé: Oui";
constexpr std::u16string_view Event2Clear =
    u"\r\nEv2 Triggered: No|de|\r\nAlarm2 aktiv: Nein|fr|\r\nEvénmt2 activé: Non";
constexpr std::u16string_view Do1Set =
    u"\r\nDO1 Triggered: Yes|de|\r\nBinär 1 getriggert: JA|fr|\r\nSTOR1 activée";
constexpr std::u16string_view Do1Clear =
    u"\r\nDO1 Triggered: No|de|\r\nBinär 1 getriggert: NEIN|fr|\r\nSTOR1 désactivée";
constexpr std::u16string_view FaultLevelNote =
    u"NOTE-When selecting upscale or downscale, configure fault value before sending fault code to the device.|fr|NOTE-Si l'on choisi Valeur haute ou Valeur basse, il faut configurer le niveau de défaut avant d'envoyer le mode d'indication de défaut à l'appareil.";
constexpr std::u16string_view PvNote =
    u"NOTE-Send PV assignment before modifying range values.|de|HINWEIS-Vor Einstellung des Messbereiches Messvariable 1 zuweisen/senden.|fr|REMARQUE-Envoyer l'affectation de la var. 1 au transmetteur avant de modifier les valeurs d'échelle.";
constexpr std::u16string_view SvNote =
    u"NOTE-Send SV assignment before modifying range values.|de|HINWEIS-Vor Einstellung des Messbereiches Messvariable 2 zuweisen/senden.|fr|REMARQUE-Envoyer l'affectation de la var. 2 au transmetteur avant de modifier les valeurs d'échelle.";
constexpr std::u16string_view TvNote =
    u"NOTE-Send TV assignment before modifying frequency scaling.|de|HINWEIS-Vor Einstellung des Messbereiches Messvariable 3 zuweisen/senden.|fr|REMARQUE-Envoyer l'affectation de la var. 3 au transmetteur avant de modifier l'échelle de fréquence.";
constexpr std::u16string_view UnitsNote =
    u"NOTE-Variables which use this as the units code will be in the previous units until this value is sent to the device|de|Die Variablen werden solange in der vorherigen Einheit dargestellt, bis diese Einheit dem Gert \u0081bermittelt wurde.|fr|REMARQUE-les variables qui utilisent cette unité garderons l'unité antérieure tant que la nouvelle unité n'aura pas été envoyée au transmetteur";
constexpr std::u16string_view ScalingNote =
    u"NOTE-Send scaling method selection to the device prior to performing frequency output scaling.|de|ACHTUNG, senden Sie die ausgewählte Skalierungs Methode zum Gerät bevor Sie die Frequenzausgänge skalieren.|fr|REMARQUE-Envoyer le mode de réglage sélectionné au transmetteur avant de régler l'échelle de la sortie impulsions.";

constexpr uint8_t kInMultidropMode = 11;
constexpr uint8_t kPrimaryOutputFixed = 0x02;  // byte 5

// One bit that the self test reports: the byte of the additional status, the bit, its variable.
struct BitTest {
    int32_t byte;
    uint8_t bit;
    std::u16string_view variable;
};
constexpr BitTest kSelfTests[] = {
    {0, 0x02, u"xmtr_specific_status_0"}, {2, 0x40, u"xmtr_specific_status_2"}, {2, 0x80, u"xmtr_specific_status_2"},
    {3, 0x20, u"xmtr_specific_status_3"}, {0, 0x04, u"xmtr_specific_status_0"}, {0, 0x08, u"xmtr_specific_status_0"},
    {0, 0x10, u"xmtr_specific_status_0"}, {0, 0x20, u"xmtr_specific_status_0"}, {0, 0x80, u"xmtr_specific_status_0"},
    {1, 0x01, u"xmtr_specific_status_1"}, {5, 0x40, u"xmtr_specific_status_5"}, {1, 0x40, u"xmtr_specific_status_1"},
    {3, 0x40, u"xmtr_specific_status_3"}, {2, 0x04, u"xmtr_specific_status_2"}, {2, 0x08, u"xmtr_specific_status_2"},
    {2, 0x01, u"xmtr_specific_status_2"}, {2, 0x02, u"xmtr_specific_status_2"}, {3, 0x02, u"xmtr_specific_status_3"},
};
constexpr int32_t kSelfTestBytes[] = {0, 1, 2, 3, 4, 5, 7};

// The transmitter-specific status bytes of the additional status and their variables.
struct StatusByte {
    int32_t byte;
    std::u16string_view variable;
};
constexpr StatusByte kStatusBytes[] = {
    {0, u"xmtr_specific_status_0"},   {1, u"xmtr_specific_status_1"},   {2, u"xmtr_specific_status_2"},
    {3, u"xmtr_specific_status_3"},   {4, u"xmtr_specific_status_4"},   {5, u"xmtr_specific_status_5"},
    {14, u"xmtr_specific_status_6"},  {15, u"xmtr_specific_status_7"},  {16, u"xmtr_specific_status_8"},
    {17, u"xmtr_specific_status_9"},  {18, u"xmtr_specific_status_10"}, {19, u"xmtr_specific_status_11"},
    {20, u"xmtr_specific_status_12"},
};

// Reads the additional status (command 48), at most four times while the read fails; `showCodes`
// shows each nonzero response code. `stat` holds the result of the last read.
void ReadMoreStatus(MethodRun& m, IDDCharArray* status, IDDCharArray* xmtr_status, int32_t& num_retries, int32_t& stat,
                    bool showCodes) {
    int32_t tries = 0;
    do {
        stat = m.GetMoreStatus(status, xmtr_status);
        if (uint8_t code = m.ReadResponseCode(status); showCodes && code != 0) m.DisplayResponseStatus(command_numbers::kAdditionalStatus, code);
        tries = num_retries++;
    } while (tries <= 3 && stat != 0);
}

template <class Range, class Byte>
bool AllZero(MethodRun& m, IDDCharArray* xmtr_status, const Range& bytes, Byte byteOf) {
    for (const auto& b : bytes)
        if (m.Byte(xmtr_status, byteOf(b)) != 0) return false;
    return true;
}

// A status read that failed: the device-error text (through the buffer, or as the prompt itself
// without one), then the run ends through its abort methods; as an abort method it goes on.
void EndForDeviceError(MethodRun& m, IDDCharArray* disp_string) {
    if (disp_string) m.AcknowledgeText(disp_string, method_texts::DeviceError);
    else m.Acknowledge(method_texts::DeviceError);
    m.AbortUnlessInAbort();
}

// A totalizer instruction: its code written to totctl and sent with command 146.
void ControlTotals(MethodRun& m, int32_t instruction) {
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    m.Open();
    m.IgnoreAll();
    m.AssignInt(u"totctl", instruction);
    m.SendShowingFailure(command_numbers::kTotalizerControl, status);
}

// One bit of the additional status shown as one of two texts. A read that failed shows its failure,
// not a state it did not bring.
void ShowStatusBit(MethodRun& m, int32_t byte, uint8_t bit, std::u16string_view set, std::u16string_view clear) {
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    IDDCharArray* xmtr_status = m.CharArray(u"xmtr_status", XMTR_STATUS_SIZE);
    m.Open();
    m.IgnoreAll();
    if (m.GetMoreStatus(status, xmtr_status) != 0) {
        if (uint8_t code = m.ReadResponseCode(status); code != 0) m.DisplayResponseStatus(command_numbers::kAdditionalStatus, code);
        EndForDeviceError(m, nullptr);
        return;
    }
    m.Acknowledge((m.Byte(xmtr_status, byte) & bit) != 0 ? set : clear);
}

// When the error policy comes in a note method: before the note or after it.
enum class Policy { BeforeNote, AfterNote };

// A note after an edit (or an aborted calibration), shown through a buffer of `size` bytes.
void ShowNote(MethodRun& m, int32_t size, std::u16string_view note, Policy policy, bool registerAbortSend = false) {
    m.CharArray(u"status", STATUS_SIZE);
    IDDCharArray* disp_string = m.TextBuffers(1, size)[0];
    m.Open();
    if (registerAbortSend) m.AddAbortMethod(u"abort_send");
    if (policy == Policy::BeforeNote) m.IgnoreAll();
    m.AcknowledgeText(disp_string, note);
    if (policy == Policy::AfterNote) m.IgnoreAll();
}
}  // namespace
}  // namespace status_methods

void self_test(MethodRun& m) {
    namespace s = status_methods;
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    IDDCharArray* xmtr_status = m.CharArray(u"xmtr_status", XMTR_STATUS_SIZE);
    VarIds var_id(1);
    m.Local(u"var_id", var_id);
    int32_t num_retries = 1, stat = 0;
    m.Local(u"num_retries", num_retries);
    m.Local(u"stat", stat);
    IDDCharArray* disp_string = m.TextBuffers(1, 100)[0];
    m.Open();

    m.IgnoreAll();
    s::ReadMoreStatus(m, status, xmtr_status, num_retries, stat, true);
    // A status that could not be read reports no result of its own.
    if (stat != 0) {
        s::EndForDeviceError(m, disp_string);
        return;
    }
    std::u16string_view note = s::SelfTestNoProblems;
    if (!s::AllZero(m, xmtr_status, s::kSelfTestBytes, [](int32_t b) { return b; })) {
        for (const s::BitTest& t : s::kSelfTests)
            if ((m.Byte(xmtr_status, t.byte) & t.bit) != 0) m.DisplayXmtrStatus(t.variable, t.bit);
        note = s::SelfTestComplete;
    }
    m.AcknowledgeText(disp_string, note);
}

void start_total(MethodRun& m) { status_methods::ControlTotals(m, 1); }

void stop_total(MethodRun& m) { status_methods::ControlTotals(m, 2); }

void reset_all_total(MethodRun& m) { status_methods::ControlTotals(m, 4); }

void reset_mass_total(MethodRun& m) { status_methods::ControlTotals(m, 8); }

void reset_vol_total(MethodRun& m) { status_methods::ControlTotals(m, 16); }

void reset_gas_std_vol_total(MethodRun& m) { status_methods::ControlTotals(m, 9); }

// The events' flags are read where the device keeps "Discrete Event 1 Active" and "Discrete Event 2
// Active": byte 19 of the additional status, beside the discrete output's flag.
void alarm1_stat(MethodRun& m) { status_methods::ShowStatusBit(m, 19, 0x01, status_methods::Event1Set, status_methods::Event1Clear); }

void alarm2_stat(MethodRun& m) { status_methods::ShowStatusBit(m, 19, 0x02, status_methods::Event2Set, status_methods::Event2Clear); }

void do1_stat(MethodRun& m) { status_methods::ShowStatusBit(m, 19, 0x20, status_methods::Do1Set, status_methods::Do1Clear); }

void view_xmtr_status(MethodRun& m) {
    namespace s = status_methods;
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    IDDCharArray* xmtr_status = m.CharArray(u"xmtr_status", XMTR_STATUS_SIZE);
    int32_t num_retries = 1, stat = 0, x = 0;
    m.Local(u"num_retries", num_retries);
    m.Local(u"stat", stat);
    m.Local(u"x", x);
    IDDCharArray* disp_string = m.TextBuffers(1, 100)[0];
    // Named after the status words of the diagnostics reply; they stay 0.
    int32_t value420 = 0, value419 = 0, value422 = 0, value421 = 0, value424 = 0, value423 = 0, value434 = 0, value433 = 0;
    m.Local(u"value420", value420);
    m.Local(u"value419", value419);
    m.Local(u"value422", value422);
    m.Local(u"value421", value421);
    m.Local(u"value424", value424);
    m.Local(u"value423", value423);
    m.Local(u"value434", value434);
    m.Local(u"value433", value433);
    m.Open();

    m.IgnoreXmtrStatus();
    m.IgnoreXmtrResponse();
    s::ReadMoreStatus(m, status, xmtr_status, num_retries, stat, true);
    // A status that could not be read reports no result of its own.
    if (stat != 0) {
        s::EndForDeviceError(m, disp_string);
        return;
    }
    std::u16string_view note = s::StatusOk;
    if (!s::AllZero(m, xmtr_status, s::kStatusBytes, [](const s::StatusByte& b) { return b.byte; })) {
        for (const s::StatusByte& b : s::kStatusBytes) {
            x = 1;
            while (x < 256) {
                if ((m.Byte(xmtr_status, b.byte) & x) != 0) m.DisplayXmtrStatus(b.variable, x);
                Variant cell = Variant::I4(x);
                x = BinaryShift::LShift(Variant::Ref(cell), 1).ToI4();
            }
        }
        note = s::StatusComplete;
    }
    m.AcknowledgeText(disp_string, note);
    m.IgnoreStatus();
    m.IgnoreResponse();
    m.SendShowingFailure(command_numbers::kAdditionalDiagnostics, status);
}

void abort_auto_zero(MethodRun& m) {
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    VarIds var_id(1);
    m.Local(u"var_id", var_id);
    IDDCharArray* disp_string = m.TextBuffers(1, 100)[0];
    m.Open();

    m.IgnoreAll();
    m.Send(command_numbers::kStopZeroing, status);
    m.AcknowledgeText(disp_string, method_texts::LoopNote);
}

void zov_leave_analog_fixed_current_mode1(MethodRun& m) {
    namespace s = status_methods;
    IDDCharArray* xmtr_status = m.CharArray(u"xmtr_status", XMTR_STATUS_SIZE);
    int32_t num_retries = 1, m_drop = 0, stat = 0;
    m.Local(u"num_retries", num_retries);
    m.Local(u"m_drop", m_drop);
    m.Local(u"stat", stat);
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    VarIds var_id(1);
    m.Local(u"var_id", var_id);
    IDDCharArray* disp_string = m.TextBuffers(1, 100)[0];
    m.Open();

    m.IgnoreAll();
    s::ReadMoreStatus(m, status, xmtr_status, num_retries, stat, false);
    // A status never read releases nothing.
    if (stat != 0) {
        s::EndForDeviceError(m, disp_string);
        return;
    }
    if ((m.Byte(xmtr_status, 5) & s::kPrimaryOutputFixed) != 0) {
        m.AssignInt(u"analog_output_code", 1);
        m.AssignNaN(m.Reference(u"dynamic_variables", IndexValueOf(u"analog_output_code"), u"ANALOG_VALUE",
                                {MethodFileAt(2186, 55), 89}));
        // The retries end after a bound (a small one as an abort method, which no abort can end).
        int32_t passes = 0;
        uint8_t code = 0;
        do {
            m.Send(command_numbers::kFixAnalogOutput, status);
            code = m.ReadResponseCode(status);
            if (code == s::kInMultidropMode) {
                m_drop = 1;
            } else {
                m.LanguageText(disp_string, method_texts::Returning);
                m.Delay(3, disp_string);
                if (code != 0) m.DisplayResponseStatus(command_numbers::kFixAnalogOutput, code);
            }
        } while (code != 0 && m_drop == 0 && !m.LastDevicePass(passes));
        // Still fixed at the bound: the run ends through its abort methods (as an abort method, on to the note).
        if (code != 0 && m_drop == 0) m.EndUnfinishedWait(disp_string);
    }
    m.AcknowledgeText(disp_string, method_texts::LoopNote);
}

void abort_send(MethodRun& m) { status_methods::ShowNote(m, 100, method_texts::LoopNote, status_methods::Policy::BeforeNote); }

void must_send_fault_level(MethodRun& m) {
    status_methods::ShowNote(m, 160, status_methods::FaultLevelNote, status_methods::Policy::AfterNote);
}

void must_send_pv(MethodRun& m) { status_methods::ShowNote(m, 120, status_methods::PvNote, status_methods::Policy::BeforeNote); }

void must_send_sv(MethodRun& m) { status_methods::ShowNote(m, 120, status_methods::SvNote, status_methods::Policy::BeforeNote); }

void must_send_tv(MethodRun& m) {
    status_methods::ShowNote(m, 120, status_methods::TvNote, status_methods::Policy::BeforeNote, true);
}

void must_send_event_var(MethodRun& m) {
    m.CharArray(u"status", STATUS_SIZE);
    m.Open();
    m.AddAbortMethod(u"abort_send");
    m.IgnoreAll();
}

void must_send_units(MethodRun& m) {
    status_methods::ShowNote(m, 160, status_methods::UnitsNote, status_methods::Policy::AfterNote);
}

void must_send_scaling(MethodRun& m) {
    status_methods::ShowNote(m, 150, status_methods::ScalingNote, status_methods::Policy::AfterNote);
}

}  // namespace qz::component::methods
