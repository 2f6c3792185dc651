// Builders of the status words of failures, out-of-range values, alarms and HART conditions: what
// each bit of the device's status registers reports.
#include "items/builders.h"
#include "items/device/variables/status_word.h"

namespace qz::component::vars {

// Each builder of this group pairs a table of sixteen texts with a register number and hands both
// to StatusWord, which gives the text at index i the mask 1 << i. The position in the table
// therefore decides which bit a text describes; the hexadecimal comments only help the reader and
// are not checked. A word of 0x0011 has bits 0 and 4 set and reports a saturated primary mA output
// and a density outside limits.
void Word_419(VarBuilder& v) {
    namespace sw = status_word;
    // Static storage builds the table once, at compile time, instead of on each call. The size is
    // fixed at sixteen: a seventeenth text does not compile, but a forgotten one does, leaving the
    // last entry an empty view and moving the texts after the gap down by one bit.
    static constexpr sw::BitTexts bits = {
        /* 0x0001 */ u"Primary mA Output Saturated " u"|de|Primär mA Ausgang gesättigt" u"|fr|Sortie mA 1 saturée",
        /* 0x0002 */ u"Secondary mA Output Saturated " u"|de|Sekundär mA Ausgang gesättigt" u"|fr|Sortie mA 2 saturée",
        /* 0x0004 */ u"Primary mA Output Fixed " u"|de|Primär mA Ausgang Festwert" u"|fr|Sortie mA 1 forcée",
        /* 0x0008 */ u"Secondary mA Output Fixed  " u"|de|Sekundär mA Ausgang Festwert" u"|fr|Sortie mA 2 forcée",
        /* 0x0010 */ u"Density Outside Limits " u"|de|Dichte Bereichsüberschreitung" u"|fr|Masse vol hors limites",
        /* 0x0020 */ u"Drive Over-Range / Partially Full Tube " u"|de|Antrieb Bereichsüberschreitung / Messrohre teilweise gefüllt " u"|fr|Excitation hors limites / Tubes non pleins ",
        /* 0x0040 */ u"PIC/Daughterboard Communication Failure " u"|de|PIC/Zusatzplatine Kommunikationsfehler" u"|fr|Défaut de comm PIC/Carte",
        /* 0x0080 */ u"External Input Failure " u"|de|Externer Eingangsfehler" u"|fr|Défaut entrée numérique",
        /* 0x0100 */ u"Core EEPROM Checksum Error (Config, Powerdown, Program) " u"|de|Core EEPROM Prüfsummenfehler (Konfig, Ausschalten, Programm) " u"|fr|Erreur total de contrôle EEPROM PP (Config, Mise hors tension, Programme)",
        /* 0x0200 */ u"Core RAM Error " u"|de|Core RAM Fehler" u"|fr|Erreur RAM PP",
        /* 0x0400 */ u"Sensor Not Responding (No Tube Interrupt) " u"|de|Sensor keine Rückmeldung (Kein Rohrbruch) " u"|fr|Pane du capteur (No Tube Interrupt)",
        /* 0x0800 */ u"Temperature Sensor Out-of-Range " u"|de|Temperatur Sensor Bereichsüberschreitung" u"|fr|Sonde de température hors limites",
        /* 0x1000 */ u"Input Over-Range " u"|de|Eingang Bereichsüberschreitung" u"|fr|Entrée hors limites",
        /* 0x2000 */ u"Frequency Output Saturated " u"|de|Frequenzausgang gesättigt" u"|fr|Sortie impulsions saturée",
        /* 0x4000 */ u"Transmitter Not Characterized (Flocal or Sensor Type) " u"|de|Auswerteelektronik nicht charakterisiert (FCF oder Sensortyp) " u"|fr|Transmetteur non caractérisé (Coeff étal débit ou Type de capteur)",
        /* 0x8000 */ u"Real-Time Interrupt Failure " u"|de|Echtzeit Abbruch Fehler" u"|fr|Panne RTI",
    };
    // The number passed here, not the function's name, goes into the texts: the label reads
    // "Status Word 420" and the help "Reads Modbus register no. 420".
    sw::StatusWord(v, 420, bits);
}

// Some conditions here also have a bit in Word_419, at another position: the real-time interrupt
// failure is 0x0004 here and 0x8000 there, the temperature sensor out of range 0x0010 here and
// 0x0800 there. The texts are separate literals, so a change of wording has to be made in both
// tables, and a mask from one must not be used on the other.
void Word_420(VarBuilder& v) {
    namespace sw = status_word;
    // The shared Undefined text at index 11 holds the place of 0x0800. Dropping that entry because
    // it reports nothing would move "Watchdog Error" from 0x1000 to 0x0800 and shift the three
    // texts after it likewise.
    static constexpr sw::BitTexts bits = {
        /* 0x0001 */ u"Core EEPROM Checksum Error (Config, Powerdown, Program)" u"|de|Core EEPROM Prüfsummenfehler (Konfig, Ausschalten, Programm) " u"|fr|Erreur total de contrôle EEPROM PP (Config, Mise hors tension, Programme)",
        /* 0x0002 */ u"Core RAM Test Error" u"|de|Core RAM Test Fehler" u"|fr|Erreur test RAM PP",
        /* 0x0004 */ u"Real-Time Interrupt Failure " u"|de|Echtzeit Abbruch Fehler" u"|fr|Erreur RTI",
        /* 0x0008 */ u"Sensor Failure" u"|de|Sensor Fehler" u"|fr|Panne du capteur",
        /* 0x0010 */ u"Temperature Sensor Out-of-Range " u"|de|Temperatur Sensor Bereichsüberschreitung" u"|fr|Sonde de température hors limites",
        /* 0x0020 */ u"Calibration Failure (Autozero, Density, Temperature)" u"|de|Kalibrierfehler (Nullpunktkalibrierung, Dichte, Temperatur) " u"|fr|Echec de l’étalonnage (Ajustage du zéro, Masse vol, Température)",
        /* 0x0040 */ u"Other Failure" u"|de|Anderer Fehler" u"|fr|Autre défaut",
        /* 0x0080 */ u"Transmitter Initializing/Warming Up" u"|de|Auswerteelektronik Initialisierung/Aufwärmphase" u"|fr|Mise sous tension/Initialisation du transmetteur",
        /* 0x0100 */ u"PV Out-Of-Limits" u"|de|PV Bereichsüberschreitung" u"|fr|PV hors limites",
        /* 0x0200 */ u"Non-PV Out-Of-Limits" u"|de|Keine PV Bereichsüberschreitung" u"|fr|Var autre que PV hors limites",
        /* 0x0400 */ u"Simulation Mode Active (A132)" u"|de|Simulations Modus Aktiv (A132)" u"|fr|Mode de simulation activé (A132)",
        /* 0x0800 */ sw::Undefined,
        /* 0x1000 */ u"Watchdog Error" u"|de|Watchdog Fehler" u"|fr|Erreur du circuit de surveillance",
        /* 0x2000 */ u"Cold Start  (HART bit)" u"|de|Kaltstart (HART Bit) " u"|fr|Démarrage à froid (bit HART)",
        /* 0x4000 */ u"Transmitter Configuration Changed (HART bit)" u"|de|Auswerteelektronik Konfigurationsänderung (HART Bit) " u"|fr|Modification de la configuration du transmetteur",
        /* 0x8000 */ u"Fault (Failure has occurred which affects accuracy)" u"|de|Fehler (Fehler der die Genauigkeit beeinflusst ist aufgetreten) " u"|fr|Défaut (Apparition d’un défaut ayant un impact sur la précision)",
    };
    // Label and help carry the number 419. As an example of the reading, 0x8008 has bits 3 and 15
    // set and shows the sensor failure together with the general fault that affects accuracy.
    sw::StatusWord(v, 419, bits);
}

// Not every bit here is a failure. Bit 0x0010 gives the flow direction, where clear means forward
// or zero and set means reverse, so a word of 0x0010 by itself describes reverse flow and no
// error. Code that treats any nonzero word as an alarm would misread it.
void Word_421(VarBuilder& v) {
    namespace sw = status_word;
    // Adjacent literals are joined into one string, with the untagged English text first and each
    // translation behind its language tag. The bar that opens the tag separates the languages;
    // without it the translation would run on into the text before.
    static constexpr sw::BitTexts bits = {
        /* 0x0001 */ u"API.VCF:  Temperature Outside Standard Range" u"|de|API.VCF:  Temperatur Standard Bereichsüberschreitung " u"|fr|VCF API : Température hors limite",
        /* 0x0002 */ u"API.VCF:Line Density Outside Standard Range" u"|de|API.VCF:Prozessdichte Standard Bereichsüberschreitung " u"|fr|VCF API : Masse vol hors limite",
        /* 0x0004 */ u"Line RTD Temperature Out-Of-Range" u"|de|Rohrleitung Pt100 Temperatur Bereichsüberschreitung " u"|fr|Température ligne hors limites ",
        /* 0x0008 */ u"Meter RTD Temperature Out-Of-Range" u"|de|Sensor Pt100 Temperatur Bereichsüberschreitung " u"|fr|Température Pt 100 boîtier hors limites",
        /* 0x0010 */ u"Flow Direction (0=Forward/Zero, 1=Reverse)" u"|de|Durchflussrichtung (0=Vorwärts/Null, 1=Rückwärts) " u"|fr|Sens d’écoulement (0=normal/nul, 1=inverse)",
        /* 0x0020 */ u"Factory Configuration Data Is Invalid" u"|de|Hersteller Konfigurationsdaten ungültig" u"|fr|Données de configuration usine invalides",
        /* 0x0040 */ u"Enhanced Density: Unable to fit curve data" u"|de|Erweiterte Dichte: Kurvendaten passen nicht" u"|fr|Densité avancée : Mise en équation impossible",
        /* 0x0080 */ u"Last Measured Value Override Active" u"|de|Zuletzt gemessenen Wert überschreiben aktiv" u"|fr|Forçage Dernière val mesurée actif",
        /* 0x0100 */ u"Enhanced Density Extrapolation Alarm" u"|de|Erweiterte Dichte Extrapolations Alarm" u"|fr|Alarme d’extrapolation DA",
        /* 0x0200 */ u"Cal Factors Unentered (Flocal Mandatory)" u"|de|Kal Faktoren nicht eingegeben (FCF Musseingabe) " u"|fr|Coeffs d’étalonnage absents (Coeff étal débit indispensable)",
        /* 0x0400 */ u"Orvane EEPROM Checksum Error" u"|de|Orvane EEPROM Prüfsummenfehler" u"|fr|Erreur Total de contrôle EEPROM Orvane",
        /* 0x0800 */ u"Orvane RAM Test Error" u"|de|Orvane RAM Testfehler" u"|fr|Erreur test RAM EEPROM Orvane",
        /* 0x1000 */ u"Unrecognized/Unentered Sensor Type (K1 Manditory)" u"|de|Nicht erkannter/Nicht eingegebener Sensortyp (K1 Musseingabe) " u"|fr|Type de capteur inconnu/non spécifié (K1 indispensable)",
        /* 0x2000 */ u"Core configuration database corrupt" u"|de|Core Konfigurations-Datenbank fehlerhaft" u"|fr|Base de données de configuration PP corrompue",
        /* 0x4000 */ u"Core powerdown totals corrupt" u"|de|Core Ein/Aus Zähler fehlerhaft" u"|fr|Totaux de mise hors tension PP corrompus",
        /* 0x8000 */ u"Core program corrupt" u"|de|Core Programm fehlerhaft" u"|fr|Programme PP corrompu",
    };
    // The number 422 appears in label and help. The last three texts, at indexes 13 to 15, get the
    // masks 0x2000, 0x4000 and 0x8000, so 0xE000 reports configuration database, powerdown totals
    // and program all corrupt.
    sw::StatusWord(v, 422, bits);
}

// Mixes operating states with failures: burst mode and a running calibration stand beside a failed
// transmitter. A word of 0x4001 means only that burst mode is enabled and a calibration is in
// progress.
void Word_422(VarBuilder& v) {
    namespace sw = status_word;
    // Two bits report a sensor/transmitter communication failure, 0x0008 and 0x0080. Only the
    // suffixes A28 and A26 tell them apart on screen, so these must stay in each translation.
    static constexpr sw::BitTexts bits = {
        /* 0x0001 */ u"Burst Mode Enabled " u"|de|Burst Modus aktiv" u"|fr|Mode rafale activé",
        /* 0x0002 */ u"Power Reset Occurred " u"|de|Zurücksetzen Spannungsversorgung eingetreten" u"|fr|Une mise hors tension s’est produite",
        /* 0x0004 */ u"Transmitter Initializing/Warming Up (Low Power Fault) " u"|de|Auswerteelektronik Initialisierung/Aufwärmphase (Fehler Spannung zu niedrig) " u"|fr|Mise sous tension/initialisation du transmetteur (tension d’alim trop basse)",
        /* 0x0008 */ u"Sensor/Xmtr Communication Failure (A28) " u"|de|Sensor/Auswerteelektronik Kommunikationsfehler (A28) " u"|fr|Défaut de comm capteur-transmetteur (A28)",
        /* 0x0010 */ u"Paper Out " u"|de|Kein Papier" u"|fr|Absence papier",
        /* 0x0020 */ u"Event #2 Triggered " u"|de|Ereignis #2 Ausgelöst" u"|fr|Evénement 1 actif",
        /* 0x0040 */ u"Event #1 Triggered " u"|de|Ereignis #1 Ausgelöst" u"|fr|Evénement 2 actif",
        /* 0x0080 */ u"Sensor/Xmtr Communication Failure (A26) " u"|de|Sensor/Auswerteelektronik Kommunikationsfehler (A26) " u"|fr|Défaut de comm capteur-transmetteur (A26)",
        /* 0x0100 */ u"Calibration Failure (Autozero, Density, Temperature) " u"|de|Kalibrierfehler (Nullpunktkalibrierung, Dichte, Temperatur) " u"|fr|Echec de l’étalonnage (Ajustage du zéro, Masse vol, Température)",
        /* 0x0200 */ u"Excess Calibration Correction, Autozero too Low " u"|de|Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu niedrig " u"|fr|Echec d’ajustage du zéro, Q < 0 excessif ",
        /* 0x0400 */ u"Excess Calibration Correction, Autozero too High " u"|de|Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu hoch " u"|fr|Echec d’ajustage du zéro, Q > 0 excessif ",
        /* 0x0800 */ u"Process too Noisy to Perform Auto Zero " u"|de|Prozessrauschen zu hoch, Nullpunktkalibrierung durchführen" u"|fr|Débit trop instable pour ajustage du zéro",
        /* 0x1000 */ u"Transmitter Failed " u"|de|Auswerteelektronik Fehler" u"|fr|Panne du transmetteur",
        /* 0x2000 */ u"Data Loss Possible  (Totals+Inventories Questionable) " u"|de|Möglicher Datenverlust (SumZähler+GesZähler fragwürdig) " u"|fr|Possibilité de perte de données (valeur des totaux partiels et généraux douteuse)",
        /* 0x4000 */ u"Calibration-In-Progress (Autozero, Density, Temperature)" u"|de|Kalibrierung läuft (Nullpunktkalibrierung, Dichte, Temperatur) " u"|fr|Etalonnage en cours (Ajustage du zéro, Masse vol, Température)",
        /* 0x8000 */ u"Slug Flow " u"|de|Schwallstrom" u"|fr|Ecoulement biphasique",
    };
    // Passes 421 for label and help. StatusWord also makes the variable read only and dynamic, as
    // for the other three words, so such settings are changed there for all four at once.
    sw::StatusWord(v, 421, bits);
}

}  // namespace qz::component::vars
