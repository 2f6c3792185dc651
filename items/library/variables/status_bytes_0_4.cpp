// The transmitter-specific status bytes with the alarms A000 to A039.
#include "items/builders.h"
#include "items/library/variables/status_byte.h"

namespace qz::component::vars {

using variables::StatusByte;

// Supplies the bit texts for the first five transmitter-specific status bytes, which hold the
// alarms A000 to A039. Each function passes its group number and eight texts to StatusByte, which
// does all the building and gives the masks out by position. The alarm number therefore fixes the
// place: it is eight times the number in the function's name plus the bit position, so A013 is bit
// 5 of xmtr_specific_status_1, mask 0x20. The group number is one more than the number in the
// name, because groups count from 1. Undefined alarms keep an entry so that the ones after them
// stay on their bits.
void xmtr_specific_status_0(VarBuilder& v) {
    // A000 has no meaning but must stay first: without it A001 would move from mask 0x02 to 0x01
    // and each later alarm would be shown for its neighbour's bit. A list that is too short still
    // compiles, since the array fills its end with empty texts; one that is too long does not.
    StatusByte(v, 1, {
        u"A000: Undefined|de|A000: Undefiniert|fr|A000: Non définie",
        u"A001: EEprom Checksum Error (Core Processor)|de|A001: EEprom Prüfsummenfehler (Core Prozessor) |fr|A001: Erreur Total de contrôle EEPROM (Platine processeur)",
        u"A002: RAM Test Error (Core Processor)|de|A002: RAM Testfehler (Core Prozessor) |fr|A002: Erreur Test RAM (Platine processeur)",
        u"A003: Sensor Not Responding (No Tube Interrupt)|de|A003: Sensor keine Rückmeldung (Kein Rohrbruch) |fr|A003: Panne du capteur (No Tube Interrupt)",
        u"A004: Temperature Sensor Out-of-Range|de|A004: Temperatur Sensor Bereichsüberschreitung|fr|A004: Sonde de température hors limites",
        u"A005: Input Over-Range|de|A005: Eingang Bereichsüberschreitung|fr|A005: Entrée hors limites",
        u"A006: Transmitter Not Characterized|de|A006: Auswerteelektronik nicht  Charakterisiert|fr|A006: Transmetteur non caractérisé",
        u"A007: Real-Time Interrupt Failure|de|A007: Echtzeit Abbruch Fehler|fr|A007: Erreur RTI"
    });
}

void xmtr_specific_status_1(VarBuilder& v) {
    // Group 2 starts at A008, so A011 is bit 3 with mask 0x08 and A012 is bit 4 with mask 0x10.
    // These two report an excessive zero correction in opposite directions, too low and too high,
    // and exchanging them would send the user the wrong way.
    StatusByte(v, 2, {
        u"A008: Density Outside Limits|de|A008: Dichte Bereichsüberschreitung|fr|A008: Masse volumique hors limites",
        u"A009: Transmitter Initializing/Warming Up|de|A009: Auswerteelektronik Initialisierung/Aufwärmphase|fr|A009: Initialisation du transmetteur",
        u"A010: Calibration Failure|de|A010: Kalibrierfehler|fr|A010: Echec de l’étalonnage",
        u"A011: Excess Calibration Correction, Zero too Low |de|A011: Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu niedrig |fr|A011: Echec ajustage du zéro, Q < 0 excessif",
        u"A012: Excess Calibration Correction, Zero too High|de|A012: Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu hoch |fr|A012: Echec ajustage du zéro, Q > 0 excessif",
        u"A013: Process too Noisy to Perform Auto Zero|de|A013: Prozessrauschen zu hoch, Nullpunktkalibrierung durchführen|fr|A013: Débit trop instable pour l’ajustage du zéro",
        u"A014: Transmitter Failed|de|A014: Auswerteelektronik Fehler|fr|A014: Panne du transmetteur",
        u"A015: MA Readback Error|de|A015: mA Rücklese Fehler|fr|A015: Erreur de relecture sortie mA"
    });
}

void xmtr_specific_status_2(VarBuilder& v) {
    // Group 3 starts at A016, so A022 is bit 6 with mask 0x40. A016 and A017 both report an RTD
    // temperature out of range, the first for the line and the second for the meter, so the texts
    // need to keep that difference in every language.
    StatusByte(v, 3, {
        u"A016: Line RTD Temperature Out-Of-Range|de|A016: Rohrleitung Pt100 Temperatur Bereichsüberschreitung |fr|A016: Température Pt100 capteur hors limites",
        u"A017: Meter RTD Temperature Out-Of-Range|de|A017: Sensor Pt100 Temperatur Bereichsüberschreitung |fr|A017: Température Pt100 boîtier Velta hors limites",
        u"A018: (E)EPROM Checksum Error (Model Veskon) |de|A018: (E)EPROM Prüfsummenfehler (Modell Veskon)|fr|A018: Erreur total de contrôle EEPROM (Modèle Veskon)",
        u"A019: RAM Test Error (Model Veskon) |de|A019: RAM Testfehler (Modell Veskon) |fr|A019: Erreur Test RAM (Modèle Veskon)",
        u"A020: Calibration Factors Unentered |de|A020: Kalibrierfaktoren nicht eingegeben|fr|A020: Coefficients d’étalonnage absents",
        u"A021: Unrecognized/Unentered Sensor Type |de|A021: Nicht erkannter/Nicht eingegebener Sensortyp|fr|A021: Type de capteur incorrect",
        u"A022: (E)EPROMConfig. DB Corrupt (Core Processor)|de|A022: (E)EPROM Konfig DB fehlerhaft (Core Prozessor) |fr|A022: EEPROM BD config corrompue (Platine processeur)",
        u"A023: (E)EPROMTotals Corrupt (Core Processor) |de|A023: (E)EPROM SumZähler fehlerhaft (Core Prozessor) |fr|A023: EEPROM totaux corrompue (Platine processeur)"
    });
}

void xmtr_specific_status_3(VarBuilder& v) {
    // Group 4 starts at A024, so A027 is bit 3 with mask 0x08. A026 and A028 have almost the same
    // wording, an error and a failure of the same link, but are separate bits, 0x04 and 0x10; the
    // alarm number is what tells them apart. A031 is undefined and fills the last bit.
    StatusByte(v, 4, {
        u"A024: (E)EPROMProgram Corrupt (Core Processor)|de|A024: (E)EPROM Programm fehlerhaft (Core Prozessor) |fr|A024: EEPROM logiciel corrompue (Platine processeur)",
        u"A025: Protected Boot Sector Fault|de|A025: Geschützter Boot Sektor Fehler|fr|A025: Défaut secteur d’amorçage",
        u"A026: Sensor/Xmtr Communication Error|de|A026: Sensor/Auswerteelektronik  Kommunikationsfehler|fr|A026: Erreur de comm capteur - transmetteur ",
        u"A027: Security Breach|de|A027: Sicherheitsverletzung|fr|A027: Violation de sécurité",
        u"A028: Sensor/Xmtr Communication Failure|de|A028: Sensor/Auswerteelektronik Kommunikationsfehler|fr|A028: Défaut de comm capteur-transmetteur",
        u"A029: Internal Communication failure|de|A029: Interner Kommunikations Fehler|fr|A029: Défaut de communication interne",
        u"A030: Hardware/software incompatible|de|A030: Hardware/Software nicht kompatibel|fr|A030: Incompatibilité logiciel/matériel",
        u"A031: Undefined|de|A031: Undefiniert|fr|A031:Non défini"
    });
}

void xmtr_specific_status_4(VarBuilder& v) {
    // Group 5 starts at A032, so A033 is bit 1 with mask 0x02. Just these two bits have a meaning;
    // A034 to A039 fill the masks 0x04 to 0x80. To define one of them later, replace its text in
    // place.
    StatusByte(v, 5, {
        u"A032: Meter Verification Fault Alarm|de|A032: Messsystem Verifizierung Störalarm|fr|A032: Validation du débitmètre/sorties forcées sur niv de défaut",
        u"A033: Sensor OK / Tubes Stopped by Process |de|A033: Sensor OK / Messrohre gestoppt bei Prozess (A33) |fr|A033: Capteur OK / Arrêt de vibration des tubes causé par le procédé",
        u"A034: Undefined|de|A034: Undefiniert|fr|A034: Non défini",
        u"A035: Undefined|de|A035: Undefiniert|fr|A035: Non défini",
        u"A036: Undefined|de|A036: Undefiniert|fr|A036: Non défini",
        u"A037: Undefined|de|A037: Undefiniert|fr|A037: Non défini",
        u"A038: Undefined|de|A038: Undefiniert|fr|A038: Non défini",
        u"A039: Undefined|de|A039: Undefiniert|fr|A039: Non défini"
    });
}

}  // namespace qz::component::vars
