// Builders of the status words of discrete inputs, outputs and events, calibrations in progress,
// power and meter verification: what each bit of the device's status registers reports.
#include "items/builders.h"
#include "items/device/variables/status_word.h"

namespace qz::component::vars {

// A text's place in the list decides its bit, lowest bit first; the masks are only comments. A
// register value of 0x8041 therefore reports discrete input 1, the security breach and the
// incorrect board type together. Event n sits at bit 7 + n, so event 5 is bit 12, or 0x1000.
void Word_423(VarBuilder& v) {
    namespace sw = status_word;
    // The language sections of one bit are adjacent literals that the compiler joins into a single
    // text, and only the comma ends a bit. A lost comma would merge two bits and move each later
    // text down to the next lower mask. The Undefined entries at 0x2000 and 0x4000 hold their
    // places so that the board type stays at 0x8000.
    static constexpr sw::BitTexts bits = {
        /* 0x0001 */ u"Discrete Input 1 Status" u"|de|Binäreingang 1 Status" u"|fr|Etat entrée TOR 1",
        /* 0x0002 */ u"Discrete Input 2 Status" u"|de|Binäreingang 2 Status" u"|fr|Etat entrée TOR 2",
        /* 0x0004 */ u"Discrete Output 1 Fixed" u"|de|Binärausgang 1 Festwert" u"|fr|Sortie TOR 1 forcée",
        /* 0x0008 */ u"Discrete Output 2 Fixed" u"|de|Binärausgang 2 Festwert" u"|fr|Sortie TOR 2 forcée",
        /* 0x0010 */ u"Discrete Output 3 Fixed" u"|de|Binärausgang 3 Festwert" u"|fr|Sortie TOR 3 forcée",
        /* 0x0020 */ u"Discrete Output 4 Fixed" u"|de|Binärausgang 4 Festwert" u"|fr|Sortie TOR 4 forcée",
        /* 0x0040 */ u"Security Breach" u"|de|Sicherheitsverletzung" u"|fr|Violation de sécurité",
        /* 0x0080 */ u"Frequency Input Saturated" u"|de|Frequenzeingang gesättigt" u"|fr|Entrée impulsions saturée",
        /* 0x0100 */ u"Discrete Event 1 Status" u"|de|Ereignis 1 Status" u"|fr|Etat Evénement TOR 1",
        /* 0x0200 */ u"Discrete Event 2 Status" u"|de|Ereignis 2 Status" u"|fr|Etat Evénement TOR 2",
        /* 0x0400 */ u"Discrete Event 3 Status" u"|de|Ereignis 3 Status" u"|fr|Etat Evénement TOR 3",
        /* 0x0800 */ u"Discrete Event 4 Status" u"|de|Ereignis 4 Status" u"|fr|Etat Evénement TOR 4",
        /* 0x1000 */ u"Discrete Event 5 Status" u"|de|Ereignis 5 Status" u"|fr|Etat Evénement TOR 5",
        /* 0x2000 */ sw::Undefined,
        /* 0x4000 */ sw::Undefined,
        /* 0x8000 */ u"Incorrect Board Type (A30)" u"|de|Platinentyp falsch (A30)" u"|fr|Type de carte incorrect (A30)",
    };
    // This is the only call on the builder, so label, type and handling are not set here. A change
    // meant for all four words belongs in StatusWord, not in the separate builders.
    sw::StatusWord(v, 424, bits);
}

// The four output states are not contiguous: DO1 and DO2 are 0x0010 and 0x0020, DO3 and DO4 are
// 0x0100 and 0x0200, with two density calibrations in between. A value of 0x0210 means DO1 and DO4
// are on. These bits give the present state, while the Fixed bits of Word_423 tell whether an
// output is forced.
void Word_424(VarBuilder& v) {
    namespace sw = status_word;
    // Each calibration has its own bit, so the word can show several at once. The density ones are
    // scattered: D3 and D4 at 0x0040 and 0x0080, then FD, D2 and D1 at 0x1000, 0x2000 and 0x4000,
    // which gives 0x70C0 as the mask for all five. Bit 0x0002 spells out its own text, so an edit
    // to sw::Undefined does not reach it.
    static constexpr sw::BitTexts bits = {
        /* 0x0001 */ u"Core Protected Boot Sector Fault " u"|de|Core geschützter Boot Sektor Fehler" u"|fr|Défaut du secteur d’amorçage PP",
        /* 0x0002 */ u"Undefined " u"|de|Undefiniert" u"|fr|Non défini",
        /* 0x0004 */ u"Frequency Output Fixed " u"|de|Frequenzausgang Festwert" u"|fr|Sortie impulsions forcée",
        /* 0x0008 */ u"Primary mA Readback Failure " u"|de|Primärer mA Rücklese Fehler" u"|fr|Erreur de relecture sortie mA 1",
        /* 0x0010 */ u"DO1 Status (0=OFF, 1=ON) " u"|de|Binärausgang 1 Status (0=AUS, 1=EIN) " u"|fr|Etat sortie TOR 1 (0=désactivée, 1=activée)",
        /* 0x0020 */ u"DO2 Status (0=OFF, 1=ON) " u"|de|Binärausgang 2 Status (0=AUS, 1=EIN) " u"|fr|Etat sortie TOR 2 (0=désactivée, 1=activée)",
        /* 0x0040 */ u"Dens Velta D3 Calibration-in-Progress" u"|de|Dichte Velta D3 Kalibrierung läuft" u"|fr|Etalonnage masse vol D3 Velta en cours",
        /* 0x0080 */ u"Dens Velta D4 Calibration-in-Progress" u"|de|Dichte Velta D4 Kalibrierung läuft" u"|fr|Etalonnage masse vol D4 Velta en cours",
        /* 0x0100 */ u"DO3 Status (0=OFF, 1=ON) " u"|de|Binärausgang 3 Status (0=AUS, 1=EIN) " u"|fr|Etat sortie TOR 3 (0=désactivée, 1=activée)",
        /* 0x0200 */ u"DO4 Status (0=OFF, 1=ON) " u"|de|Binärausgang 4 Status (0=AUS, 1=EIN) " u"|fr|Etat sortie TOR 4 (0=désactivée, 1=activée)",
        /* 0x0400 */ u"Temp Slope Calibration-in-Progress " u"|de|Temp Steigung Kalibrierung läuft" u"|fr|Etalonnage pente température en cours",
        /* 0x0800 */ u"Temp Zero Calibration-in-Progress " u"|de|Temp Nullpunkt Kalibrierung läuft" u"|fr|Etalonnage décalage température en cours",
        /* 0x1000 */ u"Dens FD Calibration-in-Progress " u"|de|Dichte FD Kalibrierung läuft" u"|fr|Etalonnage masse vol FD en cours",
        /* 0x2000 */ u"Dens D2 Calibration-in-Progress " u"|de|Dichte D2 Kalibrierung läuft" u"|fr|Etalonnage masse vol D2 en cours",
        /* 0x4000 */ u"Dens D1 Calibration-in-Progress " u"|de|Dichte D1 Kalibrierung läuft" u"|fr|Etalonnage masse vol D1 en cours",
        /* 0x8000 */ u"Mechanical Zero Calibration-in-Progress " u"|de|Mech Nullpunktkalibrierung läuft" u"|fr|Auto-ajustage du zéro en cours",
    };
    sw::StatusWord(v, 423, bits);
}

// Only the lowest six bits carry a meaning. Meter verification has two of them, which tell how the
// outputs behave meanwhile: 0x0010 for outputs in fault, 0x0020 for outputs at their last value. A
// value of 0x0012 reads as warming up plus verification with outputs in fault.
void Word_434(VarBuilder& v) {
    namespace sw = status_word;
    // Static storage keeps the table alive after the builder returns, so a reference to it stays
    // valid and the texts are not rebuilt for each call.
    static constexpr sw::BitTexts bits = {
        /* 0x0001 */ u"K1/FCF Combination Unrecognized" u"|de|K1/FCF Kombination nicht erkannt" u"|fr|Combinaison K1/FCF non reconnue",
        /* 0x0002 */ u"Warming Up" u"|de|Aufwärmphase" u"|fr|Démarrage",
        /* 0x0004 */ u"Low Power" u"|de|Spannung zu niedrig" u"|fr|Tension d'alimentation faible",
        /* 0x0008 */ u"Sensor OK / Tubes Stopped by Process (A33) " u"|de|Sensor OK / Messrohre gestoppt bei Prozess (A33) " u"|fr|Capteur OK / Arrêt de vibration des tubes causé par le procédé (A33) ",
        /* 0x0010 */ u"Meter Verification/Outputs in fault (A32)" u"|de|Messsystem Verifizierung/Ausgänge auf Störung (A32)" u"|fr|Validation du débitmètre/sorties forcées à leur valeur de défaut (A32)",
        /* 0x0020 */ u"Meter Verification/Outputs at last value (A131)" u"|de|Messsystem Verifizierung/Ausgänge auf letztem Wert (A131)" u"|fr|Validation du débitmètre/sorties forcées à la dernière valeur mesurée (A131)",
        /* 0x0040 */ sw::Undefined,
        /* 0x0080 */ sw::Undefined,
        /* 0x0100 */ sw::Undefined,
        /* 0x0200 */ sw::Undefined,
        /* 0x0400 */ sw::Undefined,
        /* 0x0800 */ sw::Undefined,
        /* 0x1000 */ sw::Undefined,
        /* 0x2000 */ sw::Undefined,
        /* 0x4000 */ sw::Undefined,
        /* 0x8000 */ sw::Undefined,
    };
    sw::StatusWord(v, 433, bits);
}

// No bit has a meaning here, yet the full list stays so that each position has a text. To define a
// bit, replace the entry in its place: bit 9, for instance, is the tenth entry, 0x0200.
void Word_433(VarBuilder& v) {
    namespace sw = status_word;
    static constexpr sw::BitTexts bits = {
        /* 0x0001 */ sw::Undefined,
        /* 0x0002 */ sw::Undefined,
        /* 0x0004 */ sw::Undefined,
        /* 0x0008 */ sw::Undefined,
        /* 0x0010 */ sw::Undefined,
        /* 0x0020 */ sw::Undefined,
        /* 0x0040 */ sw::Undefined,
        /* 0x0080 */ sw::Undefined,
        /* 0x0100 */ sw::Undefined,
        /* 0x0200 */ sw::Undefined,
        /* 0x0400 */ sw::Undefined,
        /* 0x0800 */ sw::Undefined,
        /* 0x1000 */ sw::Undefined,
        /* 0x2000 */ sw::Undefined,
        /* 0x4000 */ sw::Undefined,
        /* 0x8000 */ sw::Undefined,
    };
    sw::StatusWord(v, 434, bits);
}

}  // namespace qz::component::vars
