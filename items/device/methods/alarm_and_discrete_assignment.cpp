// The bodies of the alarm methods (write, read and review an alarm's severity; acknowledge an
// alarm) and of the discrete-assignment methods (assign a discrete source to a discrete action; read
// or review the assignments), through the alarm and discrete-action variables and commands 183,
// 182, 177, 151 and 150. Their labels and helps are rows of method_attributes.cpp.
#include <cstdint>
#include <string_view>
#include <vector>

#include "items/builders.h"
#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::methods {
namespace alarm_and_discrete_assignment {
namespace {

using command_numbers::kAcknowledgeAlarm, command_numbers::kReadAlarmSeverity, command_numbers::kWriteAlarmSeverity;
using command_numbers::kReadDiscreteActionAssignment, command_numbers::kWriteDiscreteActionAssignment;

constexpr std::u16string_view EnterAlarmNumber = u"Enter Alarm Number|fr|Entrer l'indice de gravité de l'alarme|de|Eingabe Alarm Num";
constexpr std::u16string_view EnterAlarmSeverity = u"Enter Alarm Severity|fr|Entrer l'indice de gravité de l'alarme|de|Eingabe Alarmstufe";
// Option n is severity n.
constexpr std::u16string_view Severities = u"ignore;info;Fault|fr|Ignorer;Info;Défaut|de|ignorieren;Info;Fehler";
// Shown as it is: the frame fills the number and the severity's text.
constexpr std::u16string_view SeverityOfAlarm = u"A%{alarmNum} is %{0}";
constexpr std::u16string_view ChooseAction = u"Choose Action:|fr|Choisir une action:|de|Auswahl Aktion";
// Option n is action code n + 1; the German and French lists each come in three sections.
constexpr std::u16string_view Actions =
    u"Start Sensor Zero;Reset Mass Total;Reset Volume Total;Reset Gas Standard Volume Total;Reset All Totals;Start/Stop Totals"
    u"|de|Start Sensor Nullpunktkalibrierung;Zurücksetzen Masse SumZähler;Zurücksetzen Vol SumZähler;"
    u"|de|Zurücksetzen Gas Standard Vol SumZähler;Zurücksetzen alle SumZähler;|de|Start/Stopp SumZähler"
    u"|fr|Lancer auto-zéro;RAZ tot part masse;RAZ tot part vol;|fr|RAZ tot vol gaz;RAZ tous totaux;|fr|Activ/Bloquer totaux";
constexpr int32_t kActions = 6;
constexpr std::u16string_view ChooseDiscrete = u"Choose Discrete:|fr|Choisir une source:|de|Auswahl Binär";
constexpr std::u16string_view Sources =
    u"None;Discrete Event 1;Discrete Event 2;Discrete Event 3;Discrete Event 4;Discrete Event 5;DI 1|de|Kein;Ereignis 1;Ereignis 2; Ereignis 3;Ereignis 4;Ereignis 5; Binäreingang 1|fr|Néant;Evénement TOR 1;Evénement TOR 2;Evénement TOR 3;Evénement TOR 4;Evénement TOR 5;Entrée TOR 1";
// The assignment code of each option of the source list.
constexpr int16_t SourceCodes[] = {251, 57, 58, 59, 60, 61, 98};
constexpr std::u16string_view AssignedTo = u"%0 is assigned to %1|fr|%0 est affecté à %1|de|%0 ist %1 zugewiesen";

// A choice that is no option of its list is refused with the device's own text for that value
// (the codes "Alarm Severity invalid" of 182, "DI action invalid" and "DI assignment out-of-range"
// of 150 and 151); nothing is assigned or sent for it.
namespace refused = device_command_texts::descriptions;

// The locals of the alarm bodies, in the order of their locals table: status, var_id, the two text
// buffers and their lengths, the body's counter (choice or x, where it has one), alarmNum; then the
// method context and the error policy.
struct AlarmLocals {
    AlarmLocals(MethodRun& m, std::u16string_view counterName) : status(m.CharArray(u"status", frame::STATUS_SIZE)) {
        m.Local(u"var_id", var_id);
        text = m.TextBuffers(2, 100);
        if (!counterName.empty()) m.Local(counterName, counter);
        m.Local(u"alarmNum", alarmNum);
        m.Open(AbortEntryLookup::Required);
        m.IgnoreAll();
    }
    AlarmLocals(const AlarmLocals&) = delete;
    AlarmLocals& operator=(const AlarmLocals&) = delete;

    frame::IDDCharArray* status;
    VarIds var_id{1};
    std::vector<frame::IDDCharArray*> text;
    int32_t counter = 0;
    int32_t alarmNum = 0;
};

// The locals of the discrete-assignment bodies: status, the two choices, var_id (read: before the
// choices; review: after them), the text buffers of `size` bytes and their lengths, and x (review).
struct AssignmentLocals {
    enum class Body { Write, Read, Review };
    AssignmentLocals(MethodRun& m, Body body) : status(m.CharArray(u"status", frame::STATUS_SIZE)) {
        if (body == Body::Read) m.Local(u"var_id", var_id);
        m.Local(u"actionChoice", actionChoice);
        m.Local(u"assignChoice", assignChoice);
        if (body == Body::Review) m.Local(u"var_id", var_id);
        text = m.TextBuffers(2, body == Body::Review ? 100 : 400);
        if (body == Body::Review) m.Local(u"x", x);
        m.Open(AbortEntryLookup::Required);
        m.IgnoreAll();
    }
    AssignmentLocals(const AssignmentLocals&) = delete;
    AssignmentLocals& operator=(const AssignmentLocals&) = delete;

    frame::IDDCharArray* status;
    VarIds var_id{2};
    int32_t actionChoice = 0;
    int32_t assignChoice = 0;
    std::vector<frame::IDDCharArray*> text;
    int32_t x = 0;
};

// Sends the command; a response code other than 0 is shown. True on 0.
bool SentWell(MethodRun& m, CommandNumber command, IDDCharArray* status) { return m.SendShowingFailure(command, status) == 0; }

// The alarm number entry: the number the user gives (1 offered), its index assigned to
// alarm_integer. A number from 40 to 99, above 140 or below 0 is refused with its note, and the
// body then ends with nothing assigned or sent (a number below 0 would go out as a wrong index).
bool EnterAlarm(MethodRun& m, IDDCharArray* prompt, int32_t& alarmNum) {
    alarmNum = 1;
    m.LanguageText(prompt, EnterAlarmNumber);
    m.GetLocalVarValue(prompt, alarmNum);
    if (alarmNum < 0 || (alarmNum > 39 && alarmNum < 100) || alarmNum > 140) {
        m.AcknowledgeText(prompt, refused::AlarmNumberInvalid);
        return false;
    }
    if (alarmNum >= 100) alarmNum -= 60;
    m.IAssign(u"alarm_integer", alarmNum);
    return true;
}

// The alarm number of an index: above 39, the index plus 60.
int32_t AlarmNumber(int32_t index) { return index > 39 ? index + 60 : index; }

// The severity of the alarm with this number, as the device reported it.
void ShowSeverity(MethodRun& m, AlarmLocals& l, int32_t alarmNum) {
    l.alarmNum = alarmNum;
    l.var_id.Set(0, m.VarId(u"alarm_severity"));
    m.Acknowledge(SeverityOfAlarm, &l.var_id);
}

// The action the user picks, its code assigned to discrete_action_code; a choice outside the list
// is refused with its note.
bool ChooseActionCode(MethodRun& m, AssignmentLocals& l) {
    const int32_t index = m.SelectText(l.text[0], ChooseAction, l.text[1], Actions);
    if (index < 0 || index >= kActions) {
        m.AcknowledgeText(l.text[0], refused::DiActionInvalid);
        return false;
    }
    l.actionChoice = index + 1;
    m.AssignInt(u"discrete_action_code", l.actionChoice);
    return true;
}

// Command 150 for the action in discrete_action_code; on 0, the action and its source shown.
bool ShowAssignment(MethodRun& m, AssignmentLocals& l) {
    if (!SentWell(m, kReadDiscreteActionAssignment, l.status)) return false;
    l.var_id.Set(0, m.VarId(u"discrete_action_code"));
    l.var_id.Set(1, m.VarId(u"discrete_assignment_code"));
    m.AcknowledgeText(l.text[0], AssignedTo, &l.var_id);
    return true;
}

}  // namespace
}  // namespace alarm_and_discrete_assignment

// The alarm read first (183); its severity written (182) only after a good read and a listed choice.
void write_alarm_severity_meth(MethodRun& m) {
    namespace a = alarm_and_discrete_assignment;
    a::AlarmLocals l(m, u"choice");
    if (!a::EnterAlarm(m, l.text[0], l.alarmNum)) return;
    if (!a::SentWell(m, a::kReadAlarmSeverity, l.status)) return;
    l.counter = m.SelectText(l.text[0], a::EnterAlarmSeverity, l.text[1], a::Severities);
    if (l.counter < 0 || l.counter > 2) {
        m.AcknowledgeText(l.text[0], a::refused::AlarmSeverityInvalid);
        return;
    }
    m.AssignInt(u"alarm_severity", l.counter);
    a::SentWell(m, a::kWriteAlarmSeverity, l.status);
}

// The number shown is the one alarm_integer holds after the reply, mapped back.
void read_alarm_severity_meth(MethodRun& m) {
    namespace a = alarm_and_discrete_assignment;
    a::AlarmLocals l(m, u"");
    if (!a::EnterAlarm(m, l.text[0], l.alarmNum)) return;
    if (!a::SentWell(m, a::kReadAlarmSeverity, l.status)) return;
    a::ShowSeverity(m, l, a::AlarmNumber(m.LVarValue(u"alarm_integer")));
}

// Indexes 1 to 79 (A001 to A039, A100 to A139); an alarm the device does not answer with 0 is
// passed over without a message.
void review_alarm_severity_meth(MethodRun& m) {
    namespace a = alarm_and_discrete_assignment;
    a::AlarmLocals l(m, u"x");
    int32_t& x = l.counter;
    for (x = 1; x < 80; ++x) {
        m.AssignInt(u"alarm_integer", x);
        m.Send(a::kReadAlarmSeverity, l.status);
        if (m.ReadResponseCode(l.status) != 0) continue;
        a::ShowSeverity(m, l, a::AlarmNumber(x));
    }
}

// On success nothing is shown.
void select_acknowledge_alarm(MethodRun& m) {
    namespace a = alarm_and_discrete_assignment;
    a::AlarmLocals l(m, u"choice");
    if (!a::EnterAlarm(m, l.text[0], l.alarmNum)) return;
    a::SentWell(m, a::kAcknowledgeAlarm, l.status);
}

// Both codes assigned, then command 151; a successful write shows nothing.
void write_discrete_assignment_meth(MethodRun& m) {
    namespace a = alarm_and_discrete_assignment;
    a::AssignmentLocals l(m, a::AssignmentLocals::Body::Write);
    if (!a::ChooseActionCode(m, l)) return;
    l.assignChoice = m.SelectText(l.text[0], a::ChooseDiscrete, l.text[1], a::Sources);
    if (l.assignChoice < 0 || l.assignChoice >= int32_t(std::size(a::SourceCodes))) {
        m.AcknowledgeText(l.text[0], a::refused::DiAssignmentOutOfRange);
        return;
    }
    m.AssignInt(u"discrete_assignment_code", a::SourceCodes[l.assignChoice]);
    a::SentWell(m, a::kWriteDiscreteActionAssignment, l.status);
}

void read_discrete_assignment_meth(MethodRun& m) {
    namespace a = alarm_and_discrete_assignment;
    a::AssignmentLocals l(m, a::AssignmentLocals::Body::Read);
    if (!a::ChooseActionCode(m, l)) return;
    a::ShowAssignment(m, l);
}

// Actions 1 to 6; the first that the device does not answer with 0 ends the review.
void review_discrete_assignment_meth(MethodRun& m) {
    namespace a = alarm_and_discrete_assignment;
    a::AssignmentLocals l(m, a::AssignmentLocals::Body::Review);
    for (l.x = 1; l.x <= a::kActions; ++l.x) {
        m.AssignInt(u"discrete_action_code", l.x);
        if (!a::ShowAssignment(m, l)) return;
    }
}

}  // namespace qz::component::methods
