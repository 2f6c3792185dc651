// Builders of the alarm selection and status variables and of the discrete action and assignment
// codes: host-side variables that carry one alarm, or one discrete action, at a time.
#include <cstdint>
#include <string_view>

#include "items/builders.h"
#include "items/device/variables/discrete_io_texts.h"
#include "items/library/tables/code_table.h"

namespace qz::component::vars {
namespace alarm_configuration_variables {
namespace {

// The class and label of every variable here.
void LocalVariable(VarBuilder& v, std::u16string_view label) {
    v.Classes({CLASS_LOCAL});
    v.Label(label);
}

// What the device reports about the selected alarm: a plain number, read only.
void AlarmReport(VarBuilder& v, std::u16string_view label, int16_t size) {
    LocalVariable(v, label);
    v.UnsignedType(size);
    v.Handling(ReadOnly);
}

}  // namespace
}  // namespace alarm_configuration_variables

// The alarm's index: A0nn is nn, A1nn is nn + 40.
void alarm_integer(VarBuilder& v) {
    v.Help(u"This parameter is the number of the alarm.  For example, 26 for alarm A26 and 42 for alarm A102.|fr|Ce paramètre représente le numéro de l'alarme. Par exemple, 26 pour l'alarme A26 ou 102 pour l'alarme A102.|de|Dieser Parameter gibt die Alarmnummer an. Zum Beispiel 26 für Alarm A26 und 42 für Alarm A102.");
    alarm_configuration_variables::LocalVariable(v, u"Alrm num|fr|N° alarme|de|Alarm Nr.|kt|ara-mu nannba-");
    v.UnsignedType(1, u"3d");
    v.Handling(ReadWrite);
}

void alarm_severity(VarBuilder& v) {
    v.Help(u"Assigns a severity level to the currently selected alarm.|fr|Affecte un indice de gravité à l'alarme sélectionnée.|de|Ordnet dem momentan gewählten Alarm eine Alarmstufe zu.");
    alarm_configuration_variables::LocalVariable(v, u"Alrm severity|fr|Gravité des alarmes|de|Alarmstufe");
    v.EnumType(2);
    v.Enum(0, u"ignore|fr|Ignorer|de|ignorieren");
    v.Enum(1, u"info|fr|Info|de|Information");
    v.Enum(2, u"fault|fr|Défaut|de|Störung");
    v.Handling(ReadWrite);
}

// Bit 0: active; bit 1: not acknowledged.
void Alarm_Status(VarBuilder& v) {
    alarm_configuration_variables::LocalVariable(v, u"Alarm Status|fr|Etat de l'alarme|de|Alarm Status");
    v.EnumType(3);
    v.Enum(0, u"inactive, acked|fr|inactive, acquittée|de|inaktiv, bestätigt");
    v.Enum(1, u"active, acked|fr|active, acquittée|de|aktiv, bestätigt");
    v.Enum(2, u"inactive, unacked|fr|inactive, non acquittée|de|inaktiv, unbestätigt");
    v.Enum(3, u"active, unacked|fr|active, non acquittée|de|aktiv, unbestätigt");
    v.Handling(ReadOnly);
}

void varCount(VarBuilder& v) { alarm_configuration_variables::AlarmReport(v, u"Count|fr|Nb d'apparitions|de|Anzahl", 1); }

void Last_Posted(VarBuilder& v) {
    alarm_configuration_variables::AlarmReport(v, u"Last Posted|fr|Dernière apparition|de|Zuletzt aufgetreten", 4);
}

void Last_Cleared(VarBuilder& v) {
    alarm_configuration_variables::AlarmReport(v, u"Last Cleared|fr|Dernière disparition|de|Zuletzt gelöschte", 4);
}

// 0 is no action; the methods offer 1 to 6.
void discrete_action_code(VarBuilder& v) {
    v.Help(u"Selects an action to be assigned to a discrete.|fr|Sélectionne une action devant être affectée à une commande TOR.|de|Wählt die Aktion die einem Binärsignal zugeordnet ist.");
    alarm_configuration_variables::LocalVariable(v, u"Discrete Action|fr|Action commande TOR|de|Aktion Binär");
    v.EnumType(6);
    v.Enum(0, tables::None);
    v.Enum(1, u"Start Sensor Zero|fr|Commande auto-zéro|de|Start Sens Nullpkt");
    v.Enum(2, discrete_io_texts::ResetMassTotal);
    v.Enum(3, discrete_io_texts::ResetVolumeTotal);
    v.Enum(4, u"Reset Gas Standard Volume Total|de|Zurücksetzen Gas Standard Volumen SumZähler|fr|RAZ tot vol gaz aux cond de base");
    v.Enum(5, discrete_io_texts::ResetTotals);
    v.Enum(6, u"Start/Stop Totals|fr|Act/arrêt totaux|de|Start/Stopp Zähler");
    v.Handling(ReadWrite);
}

// The discrete events 1 to 5, the discrete input, or no source.
void discrete_assignment_code(VarBuilder& v) {
    v.Help(discrete_io_texts::DiscreteAssignmentHelp);
    alarm_configuration_variables::LocalVariable(v, u"Discrete Assignment|fr|Source commande TOR|de|Zuweisung Binär");
    v.EnumType(251);
    for (int32_t i = 0; i < int32_t(std::size(discrete_io_texts::DiscreteEvents)); ++i)
        v.Enum(discrete_io_texts::FirstDiscreteEvent + i, discrete_io_texts::DiscreteEvents[i]);
    v.Enum(98, u"DI 1|fr|Entrée TOR 1|de|DI 1");
    v.Enum(251, tables::None);
    v.Handling(ReadWrite);
}

}  // namespace qz::component::vars
