// The alarm code of each alarm-log entry, with the table of the eighty alarm codes it is shown
// with. Every entry's variable is alike: the catalogue binds the other entries to alarm_integer_0.
#include <iterator>

#include "items/builders.h"
#include "items/device/variables/alarm_log_texts.h"
#include "items/library/tables/code_table.h"

namespace qz::component::vars {

namespace alarm_code_variables {
namespace {

// The alarm codes 0 to 39 and 100 to 139 in the order stored. The German and French sections that
// the device data does not give are those of the matching status bits (xmtr_specific_status_0 to 9).
constexpr tables::CodeEntry AlarmCodes[] = {
    {0, u"A000: Undefined|de|A000: Undefiniert|fr|A000: Non définie"},
    {1, u"A001: EEprom Checksum Error (Core Processor) |de|A001: EEprom Prüfsummenfehler (Core Prozessor) |fr|A001: Erreur Total de contrôle EEPROM (Platine processeur)"},
    {2, u"A002: RAM Test Error (Core Processor) |de|A002: RAM Testfehler (Core Prozessor) |fr|A002: Erreur Test RAM (Platine processeur)"},
    {3, u"A003: Sensor Not Responding (No Tube Interrupt) |de|A003: Sensor keine Rückmeldung (Kein Rohrbruch) |fr|A003: Panne du capteur (No Tube Interrupt)"},
    {4, u"A004: Temperature Sensor Out-of-Range |de|A004: Temperatur Sensor Bereichsüberschreitung|fr|A004: Sonde de température hors limites"},
    {5, u"A005: Input Over-Range |de|A005: Eingang Bereichsüberschreitung|fr|A005: Entrée hors limites"},
    {6, u"A006: Transmitter Not Characterized |de|A006: Auswerteelektronik nicht  Charakterisiert|fr|A006: Transmetteur non caractérisé"},
    {7, u"A007: Real-Time Interrupt Failure |de|A007: Echtzeit Abbruch Fehler|fr|A007: Erreur RTI"},
    {8, u"A008: Density Outside Limits |de|A008: Dichte Bereichsüberschreitung|fr|A008: Masse volumique hors limites"},
    {9, u"A009: Transmitter Initializing/Warming Up |de|A009: Auswerteelektronik Initialisierung/Aufwärmphase|fr|A009: Initialisation du transmetteur"},
    {10, u"A010: Calibration Failure |de|A010: Kalibrierfehler|fr|A010: Echec de l’étalonnage"},
    {11, u"A011: Excess Calibration Correction, Zero too Low|de|A011: Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu niedrig |fr|A011: Echec ajustage du zéro, Q < 0 excessif"},
    {12, u"A012: Excess Calibration Correction, Zero too High |de|A012: Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu hoch |fr|A012: Echec ajustage du zéro, Q > 0 excessif"},
    {13, u"A013: Process too Noisy to Perform Auto Zero |de|A013: Prozessrauschen zu hoch, Nullpunktkalibrierung durchführen|fr|A013: Débit trop instable pour l’ajustage du zéro"},
    {14, u"A014: Transmitter Failed |de|A014: Auswerteelektronik Fehler|fr|A014: Panne du transmetteur"},
    {15, u"A015: MA Readback Error |de|A015: mA Rücklese Fehler|fr|A015: Erreur de relecture sortie mA"},
    {16, u"A016: Line RTD Temperature Out-Of-Range |de|A016: Rohrleitung Pt100 Temperatur Bereichsüberschreitung |fr|A016: Température Pt100 capteur hors limites"},
    {17, u"A017: Meter RTD Temperature Out-Of-Range |de|A017: Sensor Pt100 Temperatur Bereichsüberschreitung |fr|A017: Température Pt100 boîtier Série Velta hors limites"},
    {18, u"A018: (E)EPROM Checksum Error (Model Veskon) |de|A018: (E)EPROM Prüfsummenfehler (Modell Veskon)|fr|A018: Erreur total de contrôle EEPROM (Modèle Veskon)"},
    {19, u"A019: RAM Test Error (Model Veskon) |de|A019: RAM Testfehler (Modell Veskon) |fr|A019: Erreur Test RAM (Modèle Veskon)"},
    {20, u"A020: Calibration Factors Unentered |de|A020: Kalibrierfaktoren nicht eingegeben|fr|A020: Coefficients d’étalonnage absents"},
    {21, u"A021: Unrecognized/Unentered Sensor Type |de|A021: Nicht erkannter/Nicht eingegebener Sensortyp|fr|A021: Type de capteur incorrect"},
    {22, u"A022: (E)EPROMConfig. DB Corrupt (Core Processor)|de|A022: (E)EPROM Konfig DB fehlerhaft (Core Prozessor) |fr|A022: EEPROM BD config corrompue (Platine processeur)"},
    {23, u"A023: (E)EPROMTotals Corrupt (Core Processor) |de|A023: (E)EPROM SumZähler fehlerhaft (Core Prozessor) |fr|A023: EEPROM totaux corrompue (Platine processeur)"},
    {24, u"A024: (E)EPROMProgram Corrupt (Core Processor) |de|A024: (E)EPROM Programm fehlerhaft (Core Prozessor) |fr|A024: EEPROM logiciel corrompue (Platine processeur)"},
    {25, u"A025: Protected Boot Sector Fault |de|A025: Geschützter Boot Sektor Fehler|fr|A025: Défaut secteur d’amorçage"},
    {26, u"A026: Sensor/Xmtr Communication Error |de|A026: Sensor/Auswerteelektronik  Kommunikationsfehler|fr|A026: Erreur de comm capteur - transmetteur "},
    {27, u"A027: Security Breach |de|A027: Sicherheitsverletzung|fr|A027: Violation de sécurité"},
    {28, u"A028: Sensor/Xmtr Communication Failure|de|A028: Sensor/Auswerteelektronik Kommunikationsfehler|fr|A028: Défaut de comm capteur-transmetteur"},
    {29, u"A029: Internal Communication failure|de|A029: Interner Kommunikations Fehler|fr|A029: Défaut de communication interne"},
    {30, u"A030: Hardware/software incompatible|de|A030: Hardware/Software nicht kompatibel|fr|A030: Incompatibilité logiciel/matériel"},
    {31, u"A031: Undefined|de|A031: Undefiniert|fr|A031:Non défini"},
    {32, u"A032: Meter Verification Fault Alarm|de|A032: Messsystem Verifizierung Störalarm|fr|A032: Validation du débitmètre/sorties forcées sur niv de défaut"},
    {33, u"A033: Sensor OK / Tubes Stopped by Process (A33) |de|A033: Sensor OK / Messrohre gestoppt bei Prozess (A33) |fr|A033: Capteur OK / Arrêt de vibration des tubes causé par le procédé (A33)"},
    {34, u"A034: Undefined|de|A034: Undefiniert|fr|A034: Non défini"},
    {35, u"A035: Undefined|de|A035: Undefiniert|fr|A035: Non défini"},
    {36, u"A036: Undefined|de|A036: Undefiniert|fr|A036: Non défini"},
    {37, u"A037: Undefined|de|A037: Undefiniert|fr|A037: Non défini"},
    {38, u"A038: Undefined|de|A038: Undefiniert|fr|A038: Non défini"},
    {39, u"A039: Undefined|de|A039: Undefiniert|fr|A039: Non défini"},
    {100, u"A100: Primary mA Output Saturated |de|A100: Primär mA Ausgang gesättigt|fr|A100: Sortie analogique 1 saturée"},
    {101, u"A101: Primary mA Output Fixed |de|A101: Primär mA Ausgang Festwert|fr|A101: Sortie analogique 1 forcée"},
    {102, u"A102: Drive Over-Range / Partially Full Tube |de|A102: Antrieb Bereichsüberschreitung / Messrohre teilweise gefüllt |fr|A102: Excitation hors limites / Tubes non pleins"},
    {103, u"A103: Data Loss Possible |de|A103: Möglicher Datenverlust|fr|A103: Possibilité de perte de données"},
    {104, u"A104: Calibration-In-Progress |de|A104: Kalibrierung läuft|fr|A104: Etalonnage en cours"},
    {105, u"A105: Slug Flow |de|A105: Schwallströmung|fr|A105: Ecoulement biphasique"},
    {106, u"A106: Burst Mode Enabled |de|A106: Burst Modus aktiv|fr|A106: Mode rafale activé"},
    {107, u"A107: Power Reset Occurred |de|A107: Zurücksetzen Spannungsversorgung eingetreten|fr|A107: Coupure d’alimentation"},
    {108, u"A108: Event #1 Triggered |de|A108: Ereignis #1 Ausgelöst|fr|A108: Evénement 1 activé"},
    {109, u"A109: Event #2 Triggered |de|A109: Ereignis #2 Ausgelöst|fr|A109: Evénement 2 activé"},
    {110, u"A110: Frequency Output Saturated |de|A110: Frequenzausgang gesättigt|fr|A110: Sortie impulsions saturée"},
    {111, u"A111: Frequency Output Fixed |de|A111: Frequenzausgang Festwert|fr|A111: Sortie impulsions forcée"},
    {112, u"A112: Series Veskon Software Upgrade Recommended |de|A112: Serie Veskon Software Upgrade empfohlen|fr|A112: Mise à jour logiciel Série Veskon recommandée"},
    {113, u"A113: Secondary mA Output Saturated |de|A113: Sekundärer mA Ausgang gesättigt|fr|A113: Sortie analogique 2 saturée"},
    {114, u"A114: Secondary mA Output Fixed |de|A114: Sekundärer mA Ausgang Festwert|fr|A114: Sortie analogique 2 forcée"},
    {115, u"A115: External Input Error |de|A115: Externer Eingangsfehler|fr|A115: Erreur entrée numérique"},
    {116, u"A116: API Temperature Out-of-Limits |de|A116: API Temperatur Bereichsüberschreitung|fr|A116: Température API hors limites"},
    {117, u"A117: API Density Out-of-Limits |de|A117: API Dichte Bereichsüberschreitung|fr|A117: Masse volumique API hors limites"},
    {118, u"A118: Discrete Output 1 Fixed |de|A118: Binärausgang 1 Festwert|fr|A118: Sortie TOR 1 forcée"},
    {119, u"A119: Discrete Output 2 Fixed |de|A119: Binärausgang 2 Festwert|fr|A119: Sortie TOR 2 forcée"},
    {120, u"A120: ED: Unable to fit curve data |de|A120: Erweiterte Dichte: Kurvendaten passen nicht|fr|A120: Echec mise en équation DA"},
    {121, u"A121: ED: Extrapolation alarm |de|A121: Erweiterte Dichte Extrapolations Alarm|fr|A121: Erreur d’extrapolation DA"},
    {122, u"A122: Discrete Output 3 Fixed |de|A122: Binärausgang 3 Festwert|fr|A122: Sortie TOR 3 forcée"},
    {123, u"A123: Discrete Output 4 Fixed |de|A123: Binärausgang 4 Festwert|fr|A123: Sortie TOR 4 forcée"},
    {124, u"A124: Frequency Input Saturated|de|A124: Frequenzeingang gesättigt|fr|A124: Entrée impulsions saturée"},
    {125, u"A125: Batcher: Timeout |de|A125: Batch: Timeout|fr|A125: Prédé : absence produit"},
    {126, u"A126: Batcher: Overrun |de|A126: Batch: Überlauf|fr|A126: Prédé : excès de livraison"},
    {127, u"A127: Batcher: Start without reset |de|A127: Batch: Start ohne zurücksetzen|fr|A127: Prédé : démarrage sans RAZ"},
    {128, u"A128: Batcher: Start not OK |de|A128: Batch: Start nicht OK|fr|A128: Prédé : démarrage impossible"},
    {129, u"A129: Undefined |de|A129: Undefiniert|fr|A129: Non défini"},
    {130, u"A130: Printer: Paper Out |de|A130: Drucker: Kein Papier|fr|A130: Imprimante : absence papier"},
    {131, u"A131: Meter Verification Info Alarm|de|A131: Messsystem Verifizierung Informationsalarm|fr|A131: Validation du débitmètre"},
    {132, u"A132: Simulation Mode Active|de|A132: Simulations Modus Aktiv|fr|A132: Mode de simulation activé"},
    {133, u"A133: Undefined|de|A133: Undefiniert|fr|A133: Non défini"},
    {134, u"A134: Undefined|de|A134: Undefiniert|fr|A134: Non défini"},
    {135, u"A135: Undefined|de|A135: Undefiniert|fr|A135: Non défini"},
    {136, u"A136: Undefined|de|A136: Undefiniert|fr|A136: Non défini"},
    {137, u"A137: Undefined|de|A137: Undefiniert|fr|A137: Non défini"},
    {138, u"A138: Undefined|de|A138: Undefiniert|fr|A138: Non défini"},
    {139, u"A139: Undefined|de|A139: Undefiniert|fr|A139: Non défini"},
};
// Forty codes from 0 to 39 and forty from 100 to 139 make 80. The array takes its size from its
// rows, so without this check a dropped row would go unnoticed. Only the number of rows is
// checked: a code entered twice in place of another would still compile. Rows added on purpose
// need this number changed as well.
static_assert(std::size(AlarmCodes) == 80);

}  // namespace
}  // namespace alarm_code_variables

// Builds the variable from the table above, which supplies both the permitted codes and their
// texts. Because the other log entries are bound to this one builder, a change here or in
// AlarmCodes shows in every entry of the log, and nothing in it may depend on which entry is
// meant.
void alarm_integer_0(VarBuilder& v) {
    // The adjacent literals join into one string, with no comma between them. Each language
    // section starts with its own tag, here |fr| before |de|, while the table rows have |de|
    // first.
    v.Help(u"This parameter is the number of the alarm.  For example, 26 for alarm A26 and 42 for alarm A102."
           u"|fr|Ce paramètre représente le numéro de l'alarme. Par exemple, 26 pour l'alarme A26 ou 102 pour l'alarme A102."
           u"|de|Dieser Parameter gibt die Alarmnummer an. Zum Beispiel 26 für Alarm A26 und 42 für Alarm A102.");
    v.Classes({CLASS_LOCAL});
    v.Label(alarm_log_texts::AlarmNumberLabel);
    // 139 equals the code of the last row but is written out, not taken from the table. If a code
    // above 139 is added to AlarmCodes, this number does not follow by itself and has to be
    // considered along with the count in the static_assert.
    v.EnumType(139);
    // Rows are passed on in table order, each code with the text of its own row. Position and code
    // agree only in the first half: index 39 holds code 39, but index 40 holds code 100 and index
    // 79 holds 139, so a text must be looked up by value and not by index. The codes 40 to 99 have
    // no row and therefore get no text here. The table and its literals have static storage, so
    // they outlive this call.
    for (const tables::CodeEntry& code : alarm_code_variables::AlarmCodes) v.Enum(code.value, code.description);
    // The code can be displayed but not entered, so the enumeration serves to turn a code into
    // text and not to offer a choice. That is also why rows such as 31 or 133, whose text is only
    // Undefined, do no harm in the list: they give such a code a text to be shown with.
    v.Handling(ReadOnly);
}

}  // namespace qz::component::vars
