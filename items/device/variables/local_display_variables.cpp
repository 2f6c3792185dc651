// Builders of the local display settings: the totalizer, scrolling, offline-menu and alarm switches,
// the scroll rate and offline password, the fifteen display-variable selections, the update period
// and the backlight.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "items/builders.h"
#include "items/library/tables/code_table.h"
#include "items/device/variables/disabled_enabled.h"

namespace qz::component::vars {
namespace local_display_variables {
namespace {

// The fifteen display positions, by position (1 first).
constexpr std::array<std::u16string_view, 15> SelectionLabels = {
    u"Disp. Var #1 is|de|Display Var.#1 ist|fr|Var 1 indicateur:",
    u"Disp. Var #2 is|de|Display Var.#2 ist|fr|Var 2 indicateur:",
    u"Disp. Var #3 is|de|Display Var.#3 ist|fr|Var 3 indicateur:",
    u"Disp. Var #4 is|de|Display Var.#4 ist|fr|Var 4 indicateur:",
    u"Disp. Var #5 is|de|Display Var.#5 ist|fr|Var 5 indicateur:",
    u"Disp. Var #6 is|de|Display Var.#6 ist|fr|Var 6 indicateur:",
    u"Disp. Var #7 is|de|Display Var.#7 ist|fr|Var 7 indicateur:",
    u"Disp. Var #8 is|de|Display Var.#8 ist|fr|Var 8 indicateur:",
    u"Disp. Var #9 is|de|Display Var.#9 ist|fr|Var 9 indicateur:",
    u"Disp. Var #10 is|de|Display Var.#10 ist|fr|Var 10 indicateur:",
    u"Disp. Var #11 is|de|Display Var.#11 ist|fr|Var 11 indicateur:",
    u"Disp. Var #12 is|de|Display Var.#12 ist|fr|Var 12 indicateur:",
    u"Disp. Var #13 is|de|Display Var.#13 ist|fr|Var 13 indicateur:",
    u"Disp. Var #14 is|de|Display Var.#14 ist|fr|Var 14 indicateur:",
    u"Disp. Var #15 is|de|Display Var.#15 ist|fr|Var 15 indicateur:",
};
// One text for all fifteen selections. The number 15 appears in each of its three languages and
// has to match the size of SelectionLabels and the pv_disp builders. A sixteenth position would
// mean changing the text, the array size and its labels, and adding a builder.
constexpr std::u16string_view SelectionHelp = u"This parameter allows you to select the process variables that will appear on the display. Up to 15 process variables can be configured to appear on the display. They can be accessed by using the scroll button.|de|Dieser Parameter ermöglicht die Auswahl der Prozessvariablen die am Display dargestellt werden sollen. Max. 15 Variablen können am Display angezeigt werden. Der Zugriff erfolgt über die sroll-Taste.|fr|Paramètre permettant de sélectionner jusqu'à 15 variables de procédé qui s'afficheront à l'écran de l'indicateur. Utiliser le bouton Scroll pour visualiser les variables sélectionnées.";

// What a display position can show: "None" first, then the device-variable codes in ascending order.
constexpr std::pair<int32_t, std::u16string_view> SelectionEntries[] = {
    {251, tables::None},
    {0, u"Mass flo|fr|Débit massique|de|Massefluß"},
    {1, u"Temp|fr|Température|de|Temp.dig.Wert"},
    {2, u"Mass totl|fr|Total en masse|de|Masse total|kt|situryou to-taru"},
    {3, u"Dens|fr|Masse volumique|de|Dichte"},
    {4, u"Mass inventory|fr|Total gén en masse|de|Ges.zählg. Masse|kt|situryou innbenntori-"},
    {5, u"Vol flo|fr|Débit volumique|de|Volumenfluß"},
    {6, u"Vol totl|fr|Total en vol|de|Gesamt Volumen|kt|taiseki to-taru"},
    {7, u"Vol inventory|fr|Total gén en vol|de|Ges.zähl.Volumen|kt|taiseki innbenntori-"},
    {46, u"Tube Frequency|de|Messrohrfrequenz|fr|Fréquence tube"},
    {47, u"Drive Gain|de|Antrieb|fr|Tension d'excitation"},
    {48, u"Meter Temp: Velta|de|Gehäusetemp.: Velta|fr|Temp boît. Velta"},
    {49, u"LPO|fr|Det G"},
    {50, u"RPO|fr|Det D"},
    {51, u"Board Temperature|de|Board Temperatur|fr|Temp. de la carte"},
    {52, u"Input Voltage|de|Eingangsspannung|fr|Tension d'entrée"},
    {53, u"Pressure|de|Druck|fr|Pression"},
    {55, u"External Temperature|fr|Température externe|de|Externe Temperatur"},
    {62, u"Gas Standard Volume Flow|de|Gas Standard Volumen Durchfl|fr|Q vol gaz aux cond de base"},
    {63, u"Gas Standard Volume Total|de|Gas Standard Volumen SumZähler|fr|Tot par vol gaz aux cond de base"},
    {64, u"Gas Standard Volume Inventory|de|Gas Standard Volumen GesZähler|fr|Tot gén vol gaz aux cond de base"},
    {69, u"Live Zero|de|Nullpunktwert|fr|Débit sous seuil"},
};

// The selection of one display position (1 to 15).
void DisplaySelection(VarBuilder& v, size_t position) {
    v.Help(SelectionHelp);
    v.Classes({CLASS_LOCAL_DISPLAY});
    // Positions count from 1 and the array from 0, so position 1 reads index 0 and position 15
    // reads index 14. The call to at() checks the bounds: position 16 throws std::out_of_range,
    // and so does position 0, because the unsigned subtraction wraps round to a huge index.
    v.Label(SelectionLabels.at(position - 1));
    // 251, the code of "None", is the highest in the table. An unused position needs a code of its
    // own because 0 is already taken by the mass flow.
    v.EnumType(251);
    // The entries are added in table order, so "None" comes first although its code is the
    // highest. Codes have gaps, for example from 7 to 46, so an entry's place in the table says
    // nothing about its code. Each position gets the whole table, and a new entry therefore
    // appears in all fifteen at once.
    for (const auto& [value, description] : SelectionEntries) v.Enum(value, description);
    v.Handling(ReadWrite);
}

// An on/off option of the display.
void DisplaySwitch(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    v.Help(help);
    v.Classes({CLASS_LOCAL_DISPLAY});
    v.Label(label);
    // Stands in for the EnumType and Enum calls of the other enumerations, so that the switches
    // share one pair of values. SwitchedNumber compares against Enabled from the same namespace,
    // which is why a switch with a dependent number should get its values from here.
    switches::DisabledEnabledEnum(v);
    v.Handling(ReadWrite);
}

// A number of the display that counts only while its switch is enabled.
void SwitchedNumber(VarBuilder& v, std::u16string_view switchName, std::u16string_view help, std::u16string_view label,
                    int16_t size, std::u16string_view format, int32_t maximum) {
    // The condition looks at another variable, found by its name as text. The string has to stay
    // equal to the switch's name, since the compiler cannot check it: auto_scroll governs the
    // scroll rate and offline_password governs the password value.
    v.ValidWhen(switchName, switches::Enabled);
    v.Help(help);
    v.Classes({CLASS_LOCAL_DISPLAY});
    v.Label(label);
    // Size, format and maximum belong together. The scroll rate uses 1, "2d" and 10: two digits,
    // and a value that fits one byte. The password uses 2, "4d" and 9999: four digits, and a value
    // beyond the 255 that one byte can hold. Raising a maximum may call for a larger size and a
    // wider format.
    v.UnsignedType(size, format);
    // Only an upper bound is passed in; the type is unsigned, so values start at 0 without a
    // MinValue call.
    v.MaxValue(maximum);
    v.Handling(ReadWrite);
}

}  // namespace
}  // namespace local_display_variables

// Concerns resetting from the display only. Starting and stopping from the display has its own
// switch, tot_startstop_enable, so one can be allowed without the other.
void tot_reset(VarBuilder& v) {
    local_display_variables::DisplaySwitch(v, u"When this parameter is enabled, you can use the display to reset the totalizer.|de|Wenn dieser Parameter aktiviert ist kann der Zähler einfach zurückgesetzt werden.|fr|Lorsque ce paramètre est activé, l'indicateur peut être utilisé pour remettre à zéro le totalisateur.", u"Disp. Total Reset|de|Zähler Reset|fr|RAZ total indic");
}

// Also the condition for auto_scroll_rate, which refers to it by this name. Renaming it means
// changing the string there as well.
void auto_scroll(VarBuilder& v) {
    local_display_variables::DisplaySwitch(v, u"When this parameter is enabled, you do not need to press the scroll button to scroll through the configured process variables.|de|Wenn dieser Parameter aktiviert ist, muss zum Durchblättern der konfigurierten Prozessvariablen die sroll-Taste nicht gedrückt werden.|fr|Lorsque ce paramètre est activé, les variables de procédé défilent automatiquement à l'écran sans qu'il ne soit nécessaire d'appuyer sur le bouton Scroll.", u"Disp. Auto Scroll|de|Auto Scroll|fr|Défilement autom.");
}

// Valid only while auto_scroll is enabled; with scrolling by button there is no rate to set. The
// maximum of 10 is the widest value that "2d" has to show.
void auto_scroll_rate(VarBuilder& v) {
    local_display_variables::SwitchedNumber(v, u"auto_scroll", u"This parameter allows you to set the rate at which the display will scroll from one process variable to the next. Display Auto Scroll must be enabled.|de|Dieser Parameter erlaubt es die Zeit einzustellen in der das Display von einer Prozessvariablen zur nüchsten schaltet. Display Auto Sroll muss dabei eingestellt sein.|fr|Ce paramètre permet de régler la vitesse de défilement des variables de procédé sur l'écran de l'indicateur.",
                                            u"Disp. scroll rate|de|Display sroll Geschwindigkeit|fr|Vitesse défilement", 1, u"2d", 10);
}

// Opens the menu that offline_password can then protect. The two are separate switches, and no
// condition here ties the password switch to this one.
void offline_menu(VarBuilder& v) {
    local_display_variables::DisplaySwitch(v, u"When this parameter is enabled, you can use the display to access the offline maintenance menu.|de|Wenn dieser Parameter aktiviert ist, ist der Zugang zum offline Wartungsmenue frei.|fr|Lorsque ce paramètre est activé, l'indicateur peut être utilisé pour accéder au menu d'entretien Offline.", u"Disp. Offline Menu|de|Offline Menü|fr|Menu Offline indic");
}

// Disabling this does more than hide a menu: according to the help, alarms are then acknowledged
// automatically, without anyone having seen them on the display. Keep that sentence in the text,
// since the label does not hint at it.
void alarm_menu(VarBuilder& v) {
    local_display_variables::DisplaySwitch(v, u"When this parameter is enabled, you can use the display to acknowledge and view the specific alarm conditions that are present. When this parameter is disabled, all alarms will be automatically acknowledged without user intervention.|de|Wenn dieser Parameter aktiviert ist können die anstehenden Alarme angesehen und bestätigt werden. Wenn dieser Parameter nicht aktiviert ist, werden alle Alarme bestätigt ohne Benutzereingriff.|fr|Lorsque ce paramètre est activé, l'indicateur peut être utilisé pour acquitter et visualiser les alarmes qui sont présentes. Lorsque ce paramètre est désactivé, toutes les alarmes sont automatiquement acquittées sans intenvention de l'opérateur.", u"Disp. Alarm Menu|de|Alarm Menü|fr|Menu Alarmes indic");
}

// The option it enables sits inside the alarm menu, so it matters to the user only where
// alarm_menu is enabled too. That link is not expressed as a condition; the variable itself stays
// valid either way.
void ack_all(VarBuilder& v) {
    local_display_variables::DisplaySwitch(v, u"When this parameter is enabled, an option in the alarm menu allows you to acknowledge all of the alarms at once.|de|Wenn dieser Parameter aktiviert ist können alle Alarme auf einmal bestätigt werden.|fr|Lorsque ce paramètre est activé, une option du menu d'alarmes permet d'acquitter toutes les alarmes en même temps.", u"Disp. ACK All|de|Display ACK alle|fr|Acquit général indic");
}

// Holds only whether a password is asked for. The number is in off_password_val, which is valid
// while this switch is enabled and finds it by the name offline_password.
void offline_password(VarBuilder& v) {
    local_display_variables::DisplaySwitch(v, u"When this parameter is enabled you must enter a password to gain access to the offline menu.|de|Wenn dieser Parameter aktiviert ist muss für das offline Menue ein Passwort eingegeben werden.|fr|Lorsque ce paramètre est activé, l'opérateur doit fournir un mot de passe pour accéder au menu Offline de l'indicateur.", u"Disp. Offline Pswd|de|Display Offline Passwort|fr|Verr. Offline indic");
}

// The password itself lives in the device; the component sets no value for it.
void off_password_val(VarBuilder& v) {
    // The maximum of 9999 repeats the range stated in the help, so change both together. A
    // password of 42 is the number 42: the value is an unsigned integer, and leading zeros are not
    // part of it.
    local_display_variables::SwitchedNumber(v, u"offline_password", u"This parameter defines the password that you must enter to gain access to the offline menu. The valid range is 0 to 9999.|de|Dieser Parameter definiert das Passwort, das eingegeben werden muss, um zum offline Menue zu gelangen, gültiger Bereich 0 bis 9999.|fr|Ce paramètre définit le mot de passe permettant d'accéder au menu Offline de l'indicateur.",
                                            u"Offline Password|fr|Mot passe Offline", 2, u"4d", 9999);
}

// These fifteen builders differ only in the position they pass, which picks the label. The number
// in the name and the argument must agree; a mismatch would still compile and show another
// position's label.
void pv_disp1(VarBuilder& v) { local_display_variables::DisplaySelection(v, 1); }
void pv_disp2(VarBuilder& v) { local_display_variables::DisplaySelection(v, 2); }
void pv_disp3(VarBuilder& v) { local_display_variables::DisplaySelection(v, 3); }
void pv_disp4(VarBuilder& v) { local_display_variables::DisplaySelection(v, 4); }
void pv_disp5(VarBuilder& v) { local_display_variables::DisplaySelection(v, 5); }
void pv_disp6(VarBuilder& v) { local_display_variables::DisplaySelection(v, 6); }
void pv_disp7(VarBuilder& v) { local_display_variables::DisplaySelection(v, 7); }
void pv_disp8(VarBuilder& v) { local_display_variables::DisplaySelection(v, 8); }
void pv_disp9(VarBuilder& v) { local_display_variables::DisplaySelection(v, 9); }
void pv_disp10(VarBuilder& v) { local_display_variables::DisplaySelection(v, 10); }
void pv_disp11(VarBuilder& v) { local_display_variables::DisplaySelection(v, 11); }
void pv_disp12(VarBuilder& v) { local_display_variables::DisplaySelection(v, 12); }
void pv_disp13(VarBuilder& v) { local_display_variables::DisplaySelection(v, 13); }
void pv_disp14(VarBuilder& v) { local_display_variables::DisplaySelection(v, 14); }
void pv_disp15(VarBuilder& v) { local_display_variables::DisplaySelection(v, 15); }

// Its class comes first, and its label before its help.
void tot_startstop_enable(VarBuilder& v) {
    // Written out instead of going through DisplaySwitch, which gives the help first and would not
    // keep this order. The values still come from the shared Disabled/Enabled helper, so the
    // variable reads like the other switches.
    v.Classes({CLASS_LOCAL_DISPLAY});
    v.Label(u"Disp. Total Start/Stop|de|Anzeige SumZähler Start/Stopp aktiv/inaktiv|fr|Act/Bloq tot indicateur");
    v.Help(u"Enable or disable the ability to start and stop the totalizers from the local display.|de|Aktivieren oder deaktivieren der Möglichkeit die Zähler vom Bedieninterface aus zu Starten und zu Stoppen|fr|Autorise ou empêche l’activation et le blocage des totalisateurs à partir de l’indicateur du transmetteur. ");
    switches::DisabledEnabledEnum(v);
    v.Handling(ReadWrite);
}

void Update_Period(VarBuilder& v) {
    v.Label(u"Update Period|de|Aktualisierungs Periode|fr|Période de rafraîchissement");
    v.Help(u"The period in which the process variables on the local display are updated. (in msec)|de|Die Periode in der die Prozessvariablen auf dem lokalen Display aktualisiert werten (ms) |fr|Période de rafraîchissement de l’affichage des grandeurs mesurées sur l’indicateur (en ms) ");
    v.Classes({CLASS_LOCAL_DISPLAY});
    // The unit text is translated like a label: "msec" in English, "ms" in German and French. The
    // bounds below count in this unit, so 100 to 10000 means a tenth of a second to ten seconds.
    v.ConstantUnit(u"msec|de|ms|fr|ms");
    // The upper bound of 10000 is more than one byte can hold (255) but fits two (65535), hence
    // the size of 2.
    v.UnsignedType(2);
    v.MinValue(100);
    v.MaxValue(10000);
    v.Handling(ReadWrite);
}

// Its own Off/On table, not the Disabled/Enabled one of the switches.
void Backlight_Control(VarBuilder& v) {
    v.Classes({CLASS_LOCAL_DISPLAY});
    v.Label(u"Backlight Control|de|Steuerung Hintergrundbeleuchtung|fr|Contrôle rétro-éclairage");
    v.Help(u"The state of the backlight on the local display.|de|Der Status des hintergrundbeleuchteten lokalen Displays|fr|Etat du rétro-éclairage de l’indicateur (allumé ou éteint)");
    // The values are spelled out here because their wording is Off and On. The codes are 0 and 1,
    // and the argument of EnumType is the higher one.
    v.EnumType(1);
    v.Enum(0, u"Off|fr|Désactivé|de|Aus");
    v.Enum(1, u"On|fr|Activé|de|Ein");
    v.Handling(ReadWrite);
}

// No ValidWhen ties the intensity to Backlight_Control, so it stays valid while the backlight is
// switched off. By the help text, an intensity of 0 is off as well, which gives two settings that
// can darken the display.
void Backlight_Intensity(VarBuilder& v) {
    v.Classes({CLASS_LOCAL_DISPLAY});
    v.Label(u"Backlight Intensity|de|Intensität Hintergrundbeleuchtung|fr|Intensité rétro-éclairage");
    v.Help(u"The amount of intensity of the backlight on the local display.  Range is 0 to 63 where 0 is off and 63 is full on.|de|Die Intensität des hintergrundbeleuchteten lokalen Displays. Bereich 0 bis 63, 0 ist aus und 63 ist voll an. |fr|Intensité du rétro-éclairage de l’indicateur, de 0 à 63 (0 = éteint et 63 = intensité maximum)");
    v.UnsignedType(1);
    v.MinValue(0);
    // 63 is full brightness in the help text, which gives 64 steps counting 0. Bounds and help
    // state the same range in three languages, so a change to one has to reach the others.
    v.MaxValue(63);
    v.Handling(ReadWrite);
}

}  // namespace qz::component::vars
