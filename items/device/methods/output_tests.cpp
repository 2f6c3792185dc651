// The loop tests of the outputs (milliamp, frequency and discrete output fixed at a chosen level),
// the milliamp trim against a reference meter, and the abort methods that put the outputs back.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "items/builders.h"
#include "items/device/command_numbers.h"
#include "items/device/device_files.h"
#include "items/device/methods/method_texts.h"

namespace qz::component::methods {
namespace output_tests {
namespace {
constexpr std::u16string_view ConnectMeter =
    u"Connect reference meter|de|Referenzanzeige anschl.|fr|Brancher un appareil de mesure de référence";
constexpr std::u16string_view AboutToSet =
    u"About to set analog output 1 to %0 mA|de|Stromausg.1 wird gesetzt auf %0 mA|fr|La sortie analogique 1 va être forcée à %0 mA";
constexpr std::u16string_view EnterMeterValue =
    u"Enter meter value|de|Referenzwert eingeben|fr|Entrer la valeur indiquée par l'app. de mesure";
constexpr std::u16string_view ZeroQuestion =
    u"Is fld dev 4.00 mA output equal to reference meter?|de|Ausg.Transmitter (4.00 mA) = Ref.Anzeige?|fr|Est-ce que l'appareil de mesure indique 4,00 mA?";
constexpr std::u16string_view YesNo =
    u"Yes;No|de|Ja;Nein|fr|Oui;Non";
constexpr std::u16string_view GainQuestion =
    u"Is fld dev 20.00 mA output equal to reference meter?|de|Ausg.Transmitter (20.00 mA) = Ref.Anzeige?|fr|Est-ce que l'appareil de mesure indique 20,00 mA?";
constexpr std::u16string_view AoPrompt =
    u"Choose analog output level|de|Stromausgangswert auswaehlen|fr|Choisir un niveau pour la sortie analogique";
constexpr std::u16string_view AoOptions =
    u"4 mA;20 mA;Other;End|de|4mA;20mA;Anderer Wert;Ende|fr|4 mA;20 mA;Autre;Terminé";
constexpr std::u16string_view AoValuePrompt =
    u"Output value:|de|Ausgangswert:|fr|Niveau en sortie:";
constexpr std::u16string_view AoFixedAt =
    u"Analog Output 1 is fixed at %0|de|Stromausg.1 gesetzt auf %0|fr|La sortie analogique 1 est forcée à %0";
constexpr std::u16string_view FreqPrompt =
    u"Choose frequency output level|de|Frequenzwert auswaehlen|fr|Choisir une fréquence";
constexpr std::u16string_view FreqOptions =
    u"10 kHz;Other;End|de|10 kHz;Anderer Wert;Ende|fr|10 kHz;Autre;Terminé";
constexpr std::u16string_view FreqValuePrompt =
    u"Output|de|Ausgang|fr|Sortie";
constexpr std::u16string_view FreqFixedAt =
    u"Frequency output is fixed at %0 Hz|de|Frequenzausgang gesetzt auf %0 Hz|fr|La sortie impulsions est forcée à %0 Hz";
constexpr std::u16string_view DoPrompt =
    u"Choose discrete output level|fr|Choisir le niveau de la sortie TOR|de|Auswahl Binärausgangslevel";
constexpr std::u16string_view DoOptions =
    u"Off;On;End|fr|Désactivé;Activé;Terminé|de|Aus; Ein; Ende";

constexpr std::u16string_view LeaveAnalogFixed = u"zov_leave_analog_fixed_current_mode1";

constexpr int16_t kChannelFrequency = 1;  // chan_b "FO"
constexpr int16_t kChannelDiscrete = 4;   // chan_b "DO1"
constexpr int16_t kDiscreteRelease = 255;

// The output value of analog output 1: dynamic_variables[1].ANALOG_VALUE, resolved anew at each place.
std::u16string OutputValue(MethodRun& m, int line, int collectionColumn, int memberColumn) {
    return m.Reference(u"dynamic_variables", 1, u"ANALOG_VALUE",
                       {MethodFileAt(line, collectionColumn), memberColumn});
}

// A nonzero response code of a loop test or trim: its text; unless the user may correct it, the
// device-error text for 2 seconds and the abort. True when the code is one the user may correct.
bool ShowDeviceError(MethodRun& m, IDDCharArray* disp_string, CommandNumber command, uint8_t code,
                     std::initializer_list<uint8_t> correctable) {
    m.DisplayResponseStatus(command, code);
    for (uint8_t c : correctable)
        if (c == code) return true;
    m.LanguageText(disp_string, method_texts::DeviceError);
    m.Delay(2, disp_string);
    m.ProcessAbort();
    return false;
}

// The start of a loop test on channel B: the channel setup read (command 210) and, unless channel B
// is the output under test, the note that it is not enabled and the abort; then the abort method
// that puts the output back, the error policy and the loop warning.
void StartLoopTest(MethodRun& m, IDDCharArray* status, IDDCharArray* disp_string, int32_t& chan_b_assignment,
                   int16_t channel, std::u16string_view abortMethod) {
    m.Send(command_numbers::kReadChannels, status);
    chan_b_assignment = m.IVarValue(u"chan_b");
    if (chan_b_assignment != channel) {
        m.LanguageText(disp_string, method_texts::OutputNotEnabled);
        m.Delay(2, disp_string);
        m.ProcessAbort();
    }
    m.AddAbortMethod(abortMethod);
    m.IgnoreAll();
    m.AcknowledgeText(disp_string, method_texts::LoopWarning);
}

// The abort method of a loop test: the return text for 3 seconds, the release value staged (by
// `stage`, before or after the error policy) and sent, then the closing note if the device took it.
void ReleaseOutput(MethodRun& m, CommandNumber command, bool stageFirst, const std::function<void()>& stage) {
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    VarIds var_id(1);
    m.Local(u"var_id", var_id);
    IDDCharArray* disp_string = m.TextBuffers(1, 100)[0];
    m.Open();

    m.LanguageText(disp_string, method_texts::Returning);
    m.Delay(3, disp_string);
    if (stageFirst) stage();
    m.IgnoreAll();
    if (!stageFirst) stage();
    m.Send(command, status);
    if (uint8_t code = m.ReadResponseCode(status); code != 0) {
        m.DisplayResponseStatus(command, code);
        return;
    }
    m.AcknowledgeText(disp_string, method_texts::LoopNote);
}

// Where the trim of one endpoint finds the output value: the assignment of the level and the entry.
struct TrimSites {
    int assignLine, assignColumn;
    int entryLine, entryColumn;
};

// The milliamp trim's locals that its steps share.
struct TrimLocals {
    IDDCharArray* status = nullptr;
    VarIds var_id{2};
    int32_t retry = 0;
    IDDCharArray* disp_string = nullptr;
    IDDCharArray* disp_string1 = nullptr;
};

// Shows the level about to be set and fixes the output there (command 66).
void FixLevel(MethodRun& m, TrimLocals& l) {
    m.AcknowledgeText(l.disp_string, AboutToSet, &l.var_id);
    m.Send(command_numbers::kFixAnalogOutput, l.status);
    if (uint8_t code = m.ReadResponseCode(l.status); code != 0) ShowDeviceError(m, l.disp_string, command_numbers::kFixAnalogOutput, code, {});
}

// One endpoint's trim: the reading of the reference meter sent with the trim command, pass after
// pass, until the user finds the output equal to the meter. A run as an abort method, which no
// abort can end, stops after a bounded number of passes.
void TrimEndpoint(MethodRun& m, TrimLocals& l, double level, const TrimSites& at, CommandNumber command,
                  std::u16string_view question) {
    int32_t passes = 0;
    do {
        m.AssignFloat(OutputValue(m, at.assignLine, at.assignColumn, at.assignColumn + 6), level);
        m.LanguageText(l.disp_string, EnterMeterValue);
        m.GetDevVarValue(l.disp_string, OutputValue(m, at.entryLine, at.entryColumn, at.entryColumn + 6));
        m.Send(command, l.status);
        if (uint8_t code = m.ReadResponseCode(l.status); code != 0) {
            if (ShowDeviceError(m, l.disp_string, command, code, {3, 4})) l.retry = 1;
        } else {
            l.retry = m.SelectText(l.disp_string, question, l.disp_string1, YesNo);
        }
    } while (l.retry != 0 && !m.LastPassInAbort(passes));
}
}  // namespace
}  // namespace output_tests

void fix_do_1(MethodRun& m) {
    namespace o = output_tests;
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    int32_t choice = 0, chan_b_assignment = 0;
    m.Local(u"choice", choice);
    m.Local(u"chan_b_assignment", chan_b_assignment);
    VarIds var_id(1);
    m.Local(u"var_id", var_id);
    std::vector<IDDCharArray*> buffers = m.TextBuffers(2, 100);
    IDDCharArray* disp_string = buffers[0];
    IDDCharArray* disp_string1 = buffers[1];
    m.Open();

    o::StartLoopTest(m, status, disp_string, chan_b_assignment, o::kChannelDiscrete, u"leave_fixed_do1_mode");
    m.AssignInt(u"do_index", 0);
    do {
        choice = m.SelectText(disp_string, o::DoPrompt, disp_string1, o::DoOptions);
        if (choice == 0 || choice == 1) {
            m.AssignInt(u"do1_state", choice);
        } else {
            m.AssignInt(u"do1_state", o::kDiscreteRelease);
            m.Send(command_numbers::kFixDiscreteOutput, status);
            m.ProcessAbort();
        }
        m.AssignInt(u"do_index", 0);
        m.Send(command_numbers::kFixDiscreteOutput, status);
        if (uint8_t code = m.ReadResponseCode(status); code != 0)
            o::ShowDeviceError(m, disp_string, command_numbers::kFixDiscreteOutput, code, {2, 9, 10});
    } while (choice < 2);
}

void leave_fixed_do1_mode(MethodRun& m) {
    output_tests::ReleaseOutput(m, command_numbers::kFixDiscreteOutput, false, [&] {
        m.AssignInt(u"do_index", 0);
        m.AssignInt(u"do1_state", output_tests::kDiscreteRelease);
    });
}

void fix_frequency(MethodRun& m) {
    namespace o = output_tests;
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    int32_t choice = 0, chan_b_assignment = 0, chan_c_assignment = 0;
    m.Local(u"choice", choice);
    m.Local(u"chan_b_assignment", chan_b_assignment);
    m.Local(u"chan_c_assignment", chan_c_assignment);
    VarIds var_id(1);
    m.Local(u"var_id", var_id);
    std::vector<IDDCharArray*> buffers = m.TextBuffers(2, 100);
    IDDCharArray* disp_string = buffers[0];
    IDDCharArray* disp_string1 = buffers[1];
    m.Open();

    o::StartLoopTest(m, status, disp_string, chan_b_assignment, o::kChannelFrequency, u"leave_fixed_freq_mode");
    do {
        choice = m.SelectText(disp_string, o::FreqPrompt, disp_string1, o::FreqOptions);
        if (choice == 0) {
            m.AssignFloat(u"fixfreq", 10000);
        } else if (choice == 1) {
            m.AssignFloat(u"fixfreq", 10000);
            m.LanguageText(disp_string, o::FreqValuePrompt);
            m.GetDevVarValue(disp_string, u"fixfreq");
        } else {
            m.ProcessAbort();
        }
        m.Send(command_numbers::kFixFrequency, status);
        if (uint8_t code = m.ReadResponseCode(status); code != 0) {
            o::ShowDeviceError(m, disp_string, command_numbers::kFixFrequency, code, {3, 4});
        } else {
            m.SendCommand(command_numbers::kReadPresentFrequency);
            var_id.Set(0, m.VarId(u"rt_freq"));
            m.AcknowledgeText(disp_string, o::FreqFixedAt, &var_id);
        }
    } while (choice < 2);
}

void leave_fixed_freq_mode(MethodRun& m) {
    output_tests::ReleaseOutput(m, command_numbers::kFixFrequency, true, [&] { m.AssignFloat(u"fixfreq", 0); });
}

void fix_ao_1(MethodRun& m) {
    namespace o = output_tests;
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    int32_t choice = 0;
    m.Local(u"choice", choice);
    VarIds var_id(1);
    m.Local(u"var_id", var_id);
    std::vector<IDDCharArray*> buffers = m.TextBuffers(2, 100);
    IDDCharArray* disp_string = buffers[0];
    IDDCharArray* disp_string1 = buffers[1];
    m.Open();

    m.AddAbortMethod(o::LeaveAnalogFixed);
    m.IgnoreAll();
    m.AcknowledgeText(disp_string, method_texts::LoopWarning);
    m.AssignInt(u"analog_output_code", 1);
    do {
        choice = m.SelectText(disp_string, o::AoPrompt, disp_string1, o::AoOptions);
        if (choice == 0) {
            m.AssignFloat(o::OutputValue(m, 1294, 71, 77), 4.0);
        } else if (choice == 1) {
            m.AssignFloat(o::OutputValue(m, 1298, 71, 77), 20.0);
        } else if (choice == 2) {
            m.AssignFloat(o::OutputValue(m, 1302, 71, 77), 4.0);
            m.LanguageText(disp_string, o::AoValuePrompt);
            m.GetDevVarValue(disp_string, o::OutputValue(m, 1304, 94, 100));
        } else {
            m.ProcessAbort();
        }
        m.Send(command_numbers::kFixAnalogOutput, status);
        if (uint8_t code = m.ReadResponseCode(status); code != 0) {
            o::ShowDeviceError(m, disp_string, command_numbers::kFixAnalogOutput, code, {3, 4});
        } else {
            var_id.Set(0, m.VarId(o::OutputValue(m, 1327, 66, 72)));
            m.AcknowledgeText(disp_string, o::AoFixedAt, &var_id);
        }
    } while (choice < 3);
}

void analog_1_trim(MethodRun& m) {
    namespace o = output_tests;
    o::TrimLocals l;
    l.status = m.CharArray(u"status", STATUS_SIZE);
    m.Local(u"var_id", l.var_id);
    m.Local(u"retry", l.retry);
    std::vector<IDDCharArray*> buffers = m.TextBuffers(2, 100);
    l.disp_string = buffers[0];
    l.disp_string1 = buffers[1];
    m.Open();

    m.IgnoreAll();
    m.AcknowledgeText(l.disp_string, method_texts::LoopWarning);
    m.AddAbortMethod(o::LeaveAnalogFixed);
    m.AcknowledgeText(l.disp_string, o::ConnectMeter);
    m.AssignInt(u"analog_output_code", 1);
    m.AssignFloat(o::OutputValue(m, 1370, 47, 53), 4.0);
    l.var_id.Set(0, m.VarId(o::OutputValue(m, 1371, 52, 58)));
    o::FixLevel(m, l);
    o::TrimEndpoint(m, l, 4.0, {1385, 55, 1387, 78}, command_numbers::kTrimAnalogOutputZero, o::ZeroQuestion);
    m.AssignFloat(o::OutputValue(m, 1407, 47, 53), 20.0);
    o::FixLevel(m, l);
    o::TrimEndpoint(m, l, 20.0, {1421, 55, 1423, 78}, command_numbers::kTrimAnalogOutputGain, o::GainQuestion);
    // Every run that got this far leaves fixed-current mode through its abort method.
    m.ProcessAbort();
}

}  // namespace qz::component::methods
