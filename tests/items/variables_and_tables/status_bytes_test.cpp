// The transmitter-specific status bytes as the frame receives them: texts, the shape every byte
// shares, the order of the frame calls, repeated requests and failing frame calls.
#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

#include "platform/object.h"
#include "tests/support/stand_ins.h"

namespace qz::items_test {
namespace status_bytes_test {
namespace {

// Compares what a build request leaves on each status byte variable with a table that spells out
// the expected texts, one row per variable. A test picks rows, has the host build the named
// variable, and then checks either its JSON dump, its live COM objects or the recorded list of
// calls. ExpectedCalls expands a row into the complete call list, which serves both as the
// expected trace and as the means of finding which call number to fail. Hosts are shared by the
// rows of one fixture test, while the failure test makes a new host for each case.
struct StatusByteCase {
    // The key for the host lookup and for Byte, and also the text that identifies the row in
    // failure messages. It points at a string literal, so it stays valid for the whole run.
    const char16_t* name;
    // The whole multilingual string: English first, then further languages, each introduced by a
    // marker such as |de| or |fr|. The tests never split it, so marker order counts as part of the
    // expected value.
    std::u16string label;
    std::u16string help;
    // The text at position b belongs to kMasks[b], so bits[3] describes mask 8. A row given fewer
    // than eight texts would still compile and leave empty strings at the end, so the order and
    // number of texts must be kept by hand.
    std::array<std::u16string, 8> bits;  // masks 0x01 to 0x80
};

// Texts are compared character for character, so trailing blanks, double blanks and uneven spacing
// such as "A031:Non défini" are expected values and must not be tidied. The group number cannot be
// worked out from the variable name: xmtr_specific_status_5 is group 6, but xmtr_specific_status_6
// is group 15.
const StatusByteCase kBytes[] = {
    {u"xmtr_specific_status_0",
     u"Status group 1|fr|Groupe états 1|de|Zustandsgruppe 1|kt|sute-tasu guru-pu1",
     u"Field Device Specific Status Byte 1- Data that has Field Device status information relating to: failures / warnings / status of process's.|fr|Octet d'état d'instrument 1- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés.|de|Feldgerätspezifischer Zustand Byte 1- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 1 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     {u"A000: Undefined|de|A000: Undefiniert|fr|A000: Non définie",
      u"A001: EEprom Checksum Error (Core Processor)|de|A001: EEprom Prüfsummenfehler (Core Prozessor) |fr|A001: Erreur Total de contrôle EEPROM (Platine processeur)",
      u"A002: RAM Test Error (Core Processor)|de|A002: RAM Testfehler (Core Prozessor) |fr|A002: Erreur Test RAM (Platine processeur)",
      u"A003: Sensor Not Responding (No Tube Interrupt)|de|A003: Sensor keine Rückmeldung (Kein Rohrbruch) |fr|A003: Panne du capteur (No Tube Interrupt)",
      u"A004: Temperature Sensor Out-of-Range|de|A004: Temperatur Sensor Bereichsüberschreitung|fr|A004: Sonde de température hors limites",
      u"A005: Input Over-Range|de|A005: Eingang Bereichsüberschreitung|fr|A005: Entrée hors limites",
      u"A006: Transmitter Not Characterized|de|A006: Auswerteelektronik nicht  Charakterisiert|fr|A006: Transmetteur non caractérisé",
      u"A007: Real-Time Interrupt Failure|de|A007: Echtzeit Abbruch Fehler|fr|A007: Erreur RTI"}},
    {u"xmtr_specific_status_1",
     u"Status group 2|fr|Groupe états 2|de|Zustandsgruppe 2|kt|sute-tasu guru-pu2",
     u"Field Device Specific Status Byte 2- Data that has Field Device status information relating to: failures / warnings / status of process's.|fr|Octet d'état d'instrument 2- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés.|de|Feldgerätspezifischer Zustand Byte 2- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 2 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     {u"A008: Density Outside Limits|de|A008: Dichte Bereichsüberschreitung|fr|A008: Masse volumique hors limites",
      u"A009: Transmitter Initializing/Warming Up|de|A009: Auswerteelektronik Initialisierung/Aufwärmphase|fr|A009: Initialisation du transmetteur",
      u"A010: Calibration Failure|de|A010: Kalibrierfehler|fr|A010: Echec de l’étalonnage",
      u"A011: Excess Calibration Correction, Zero too Low |de|A011: Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu niedrig |fr|A011: Echec ajustage du zéro, Q < 0 excessif",
      u"A012: Excess Calibration Correction, Zero too High|de|A012: Übermässige Kalibrierkorrektur, Nullpunktkalibrierung zu hoch |fr|A012: Echec ajustage du zéro, Q > 0 excessif",
      u"A013: Process too Noisy to Perform Auto Zero|de|A013: Prozessrauschen zu hoch, Nullpunktkalibrierung durchführen|fr|A013: Débit trop instable pour l’ajustage du zéro",
      u"A014: Transmitter Failed|de|A014: Auswerteelektronik Fehler|fr|A014: Panne du transmetteur",
      u"A015: MA Readback Error|de|A015: mA Rücklese Fehler|fr|A015: Erreur de relecture sortie mA"}},
    {u"xmtr_specific_status_2",
     u"Status group 3|fr|Groupe états 3|de|Zustandsgruppe 3|kt|sute-tasu guru-pu3",
     u"Field Device Specific Status Byte 3- Data that has Field Device status information relating to: failures / warnings / status of process's.|fr|Octet d'état d'instrument 3- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés.|de|Feldgerätspezifischer Zustand Byte 3- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 3 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     {u"A016: Line RTD Temperature Out-Of-Range|de|A016: Rohrleitung Pt100 Temperatur Bereichsüberschreitung |fr|A016: Température Pt100 capteur hors limites",
      u"A017: Meter RTD Temperature Out-Of-Range|de|A017: Sensor Pt100 Temperatur Bereichsüberschreitung |fr|A017: Température Pt100 boîtier Velta hors limites",
      u"A018: (E)EPROM Checksum Error (Model Veskon) |de|A018: (E)EPROM Prüfsummenfehler (Modell Veskon)|fr|A018: Erreur total de contrôle EEPROM (Modèle Veskon)",
      u"A019: RAM Test Error (Model Veskon) |de|A019: RAM Testfehler (Modell Veskon) |fr|A019: Erreur Test RAM (Modèle Veskon)",
      u"A020: Calibration Factors Unentered |de|A020: Kalibrierfaktoren nicht eingegeben|fr|A020: Coefficients d’étalonnage absents",
      u"A021: Unrecognized/Unentered Sensor Type |de|A021: Nicht erkannter/Nicht eingegebener Sensortyp|fr|A021: Type de capteur incorrect",
      u"A022: (E)EPROMConfig. DB Corrupt (Core Processor)|de|A022: (E)EPROM Konfig DB fehlerhaft (Core Prozessor) |fr|A022: EEPROM BD config corrompue (Platine processeur)",
      u"A023: (E)EPROMTotals Corrupt (Core Processor) |de|A023: (E)EPROM SumZähler fehlerhaft (Core Prozessor) |fr|A023: EEPROM totaux corrompue (Platine processeur)"}},
    {u"xmtr_specific_status_3",
     u"Status group 4|fr|Groupe états 4|de|Zustandsgruppe 4|kt|sute-tasu guru-pu4",
     u"Field Device Specific Status Byte 4- Data that has Field Device status information relating to: failures / warnings / status of process's.|fr|Octet d'état d'instrument 4- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés.|de|Feldgerätspezifischer Zustand Byte 4- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 4 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     {u"A024: (E)EPROMProgram Corrupt (Core Processor)|de|A024: (E)EPROM Programm fehlerhaft (Core Prozessor) |fr|A024: EEPROM logiciel corrompue (Platine processeur)",
      u"A025: Protected Boot Sector Fault|de|A025: Geschützter Boot Sektor Fehler|fr|A025: Défaut secteur d’amorçage",
      u"A026: Sensor/Xmtr Communication Error|de|A026: Sensor/Auswerteelektronik  Kommunikationsfehler|fr|A026: Erreur de comm capteur - transmetteur ",
      u"A027: Security Breach|de|A027: Sicherheitsverletzung|fr|A027: Violation de sécurité",
      u"A028: Sensor/Xmtr Communication Failure|de|A028: Sensor/Auswerteelektronik Kommunikationsfehler|fr|A028: Défaut de comm capteur-transmetteur",
      u"A029: Internal Communication failure|de|A029: Interner Kommunikations Fehler|fr|A029: Défaut de communication interne",
      u"A030: Hardware/software incompatible|de|A030: Hardware/Software nicht kompatibel|fr|A030: Incompatibilité logiciel/matériel",
      u"A031: Undefined|de|A031: Undefiniert|fr|A031:Non défini"}},
    {u"xmtr_specific_status_4",
     u"Status group 5|fr|Groupe états 5|de|Zustandsgruppe 5|kt|sute-tasu guru-pu5",
     u"Field Device Specific Status Byte 5- Data that has Field Device status information relating to: failures / warnings / status of process's.|fr|Octet d'état d'instrument 5- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés.|de|Feldgerätspezifischer Zustand Byte 5- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 5 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     {u"A032: Meter Verification Fault Alarm|de|A032: Messsystem Verifizierung Störalarm|fr|A032: Validation du débitmètre/sorties forcées sur niv de défaut",
      u"A033: Sensor OK / Tubes Stopped by Process |de|A033: Sensor OK / Messrohre gestoppt bei Prozess (A33) |fr|A033: Capteur OK / Arrêt de vibration des tubes causé par le procédé",
      u"A034: Undefined|de|A034: Undefiniert|fr|A034: Non défini",
      u"A035: Undefined|de|A035: Undefiniert|fr|A035: Non défini",
      u"A036: Undefined|de|A036: Undefiniert|fr|A036: Non défini",
      u"A037: Undefined|de|A037: Undefiniert|fr|A037: Non défini",
      u"A038: Undefined|de|A038: Undefiniert|fr|A038: Non défini",
      u"A039: Undefined|de|A039: Undefiniert|fr|A039: Non défini"}},
    {u"xmtr_specific_status_5",
     u"Status group 6|fr|Groupe états 6|de|Zustandsgruppe 6|kt|sute-tasu guru-pu6",
     u"Field Device Specific Status Byte 6- Data that has Field Device status information relating to: failures / warnings / status of process's.|fr|Octet d'état d'instrument 6- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés.|de|Feldgerätspezifischer Zustand Byte 6- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 6 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     {u"A100: Primary mA Output Saturated|de|A100: Primär mA Ausgang gesättigt|fr|A100: Sortie analogique 1 saturée",
      u"A101: Primary mA Output Fixed |de|A101: Primär mA Ausgang Festwert|fr|A101: Sortie analogique 1 forcée",
      u"A102: Drive Overrange / Partially Full Tube |de|A102: Antrieb Bereichsüberschreitung / Messrohre teilweise gefüllt |fr|A102: Excitation hors limites / Tubes non pleins",
      u"A103: Data Loss Possible |de|A103: Möglicher Datenverlust|fr|A103: Possibilité de perte de données",
      u"A104: Calibration-In-Progress |de|A104: Kalibrierung läuft|fr|A104: Etalonnage en cours",
      u"A105: Slug Flow |de|A105: Schwallströmung|fr|A105: Ecoulement biphasique",
      u"A106: Burst Mode Enabled |de|A106: Burst Modus aktiv|fr|A106: Mode rafale activé",
      u"A107: Power Reset Occurred |de|A107: Zurücksetzen Spannungsversorgung eingetreten|fr|A107: Coupure d’alimentation"}},
    {u"xmtr_specific_status_6",
     u"Status group 15|fr|Groupe états 15|de|Zustandsgruppe 15|kt|sute-tasu guru-pu15",
     u"Field Device Specific Status Byte 15- Data that has Field Device status information relating to: failures / warnings / status of process's.|fr|Octet d'état d'instrument 15- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés.|de|Feldgerätspezifischer Zustand Byte 15- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 15 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     {u"A108: Event #1 Triggered|de|A108: Ereignis #1 Ausgelöst|fr|A108: Evénement 1 activé",
      u"A109: Event #2 Triggered|de|A109: Ereignis #2 Ausgelöst|fr|A109: Evénement 2 activé",
      u"A110: Frequency Output Saturated|de|A110: Frequenzausgang gesättigt|fr|A110: Sortie impulsions saturée",
      u"A111: Frequency Output Fixed|de|A111: Frequenzausgang Festwert|fr|A111: Sortie impulsions forcée",
      u"A112: Series Veskon Software Upgrade Recommended|de|A112: Serie Veskon Software Upgrade empfohlen|fr|A112: Mise à jour logiciel Série Veskon recommandée",
      u"A113: Secondary mA Output Saturated|de|A113: Sekundärer mA Ausgang gesättigt|fr|A113: Sortie analogique 2 saturée",
      u"A114: Secondary mA Output Fixed|de|A114: Sekundärer mA Ausgang Festwert|fr|A114: Sortie analogique 2 forcée",
      u"A115: External Input Error|de|A115: Externer Eingangsfehler|fr|A115: Erreur entrée numérique"}},
    {u"xmtr_specific_status_7",
     u"Status group 16|fr|Groupe états 16|de|Zustandsgruppe 16|kt|sute-tasu guru-pu16",
     u"Field Device Specific Status Byte 16- Data that has Field Device status information relating to: failures / warnings / status of process's.|fr|Octet d'état d'instrument 16- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés.|de|Feldgerätspezifischer Zustand Byte 16- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 16 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     {u"A116: API Temperature Out-of-Limits|de|A116: API Temperatur Bereichsüberschreitung|fr|A116: Température API hors limites",
      u"A117: API Density Out-of-Limits |de|A117: API Dichte Bereichsüberschreitung|fr|A117: Masse volumique API hors limites",
      u"A118: Discrete Output 1 Fixed |de|A118: Binärausgang 1 Festwert|fr|A118: Sortie TOR 1 forcée",
      u"A119: Discrete Output 2 Fixed |de|A119: Binärausgang 2 Festwert|fr|A119: Sortie TOR 2 forcée",
      u"A120: ED: Unable to fit curve data |de|A120: Erweiterte Dichte: Kurvendaten passen nicht|fr|A120: Echec mise en équation DA",
      u"A121: ED: Extrapolation alarm |de|A121: Erweiterte Dichte Extrapolations Alarm|fr|A121: Erreur d’extrapolation DA",
      u"A122: Discrete Output 3 Fixed |de|A122: Binärausgang 3 Festwert|fr|A122: Sortie TOR 3 forcée",
      u"A123: Discrete Output 4 Fixed |de|A123: Binärausgang 4 Festwert|fr|A123: Sortie TOR 4 forcée"}},
    {u"xmtr_specific_status_8",
     u"Status group 17|fr|Groupe états 17|de|Zustandsgruppe 17|kt|sute-tasu guru-pu17",
     u"Field Device Specific Status Byte 17- Data that has Field Device status information relating to: failures / warnings / status of process's.|fr|Octet d'état d'instrument 17- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés.|de|Feldgerätspezifischer Zustand Byte 17- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 17 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     {u"A124: Frequency Input Saturated|de|A124: Frequenzeingang gesättigt|fr|A124: Entrée impulsions saturée",
      u"A125: Batcher: Timeout|de|A125: Batch: Timeout|fr|A125: Prédé : absence produit",
      u"A126: Batcher: Overrun|de|A126: Batch: Überlauf|fr|A126: Prédé : excès de livraison",
      u"A127: Batcher: Start without reset|de|A127: Batch: Start ohne zurücksetzen|fr|A127: Prédé : démarrage sans RAZ",
      u"A128: Batcher: Start not OK|de|A128: Batch: Start nicht OK|fr|A128: Prédé : démarrage impossible",
      u"A129: Undefined|de|A129: Undefiniert|fr|A129: Non défini",
      u"A130: Printer: Paper Out|de|A130: Drucker: Kein Papier|fr|A130: Imprimante : absence papier",
      u"A131: Meter Verification Info Alarm|de|A131: Messsystem Verifizierung Informationsalarm|fr|A131: Validation du débitmètre"}},
    {u"xmtr_specific_status_9",
     u"Status group 18|fr|Groupe états 18|de|Zustandsgruppe 18|kt|sute-tasu guru-pu18",
     u"Field Device Specific Status Byte 18- Data that has Field Device status information relating to: failures / warnings / status of process's.|fr|Octet d'état d'instrument 18- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés.|de|Feldgerätspezifischer Zustand Byte 18- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 18 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     {u"A132: Simulation Mode Active|de|A132: Simulations Modus Aktiv|fr|A132: Mode de simulation activé",
      u"A133: Undefined|de|A133: Undefiniert|fr|A133: Non défini",
      u"A134: Undefined|de|A134: Undefiniert|fr|A134: Non défini",
      u"A135: Undefined|de|A135: Undefiniert|fr|A135: Non défini",
      u"A136: Undefined|de|A136: Undefiniert|fr|A136: Non défini",
      u"A137: Undefined|de|A137: Undefiniert|fr|A137: Non défini",
      u"A138: Undefined|de|A138: Undefiniert|fr|A138: Non défini",
      u"A139: Undefined|de|A139: Undefiniert|fr|A139: Non défini"}},
    {u"xmtr_specific_status_10",
     u"Status group 19|fr|Groupe états 19|de|Zustandsgruppe 19|kt|sute-tasu guru-pu19",
     u"Field Device Specific Status Byte 19- Data that has Field Device status information relating to: failures / warnings / status of process's.|fr|Octet d'état d'instrument 19- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés.|de|Feldgerätspezifischer Zustand Byte 19- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 19 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     {u"D1 Calibration In Progress|de|D1 Kalibrierung läuft|fr|Etalonnage masse vol D1 en cours",
      u"D2 Calibration In Progress|de|D2 Kalibrierung läuft|fr|Etalonnage masse vol D2 en cours",
      u"D3 Calibration In Progress|de|D3 Kalibrierung läuft|fr|Etalonnage masse vol D3 en cours",
      u"D4 Calibration In Progress|de|D4 Kalibrierung läuft|fr|Etalonnage masse vol D4 en cours",
      u"FD Calibration In Progress|de|FD Kalibrierung läuft|fr|Etalonnage masse vol FD en cours",
      u"Zero Calibration In Progress|de|Nullpunktkalibrierung läuft|fr|Ajustage du zéro en cours",
      u"Temperature Slope Calibration In Progress |de|Temperatur Steigung Kalibrierung läuft|fr|Etalonnage de la pente de température en cours",
      u"Temperature Offset Calibration In Progress|de|Temperatur Offset Kalibrierung läuft|fr|Etalonnage du décalage de température en cours"}},
    {u"xmtr_specific_status_11",
     u"Status group 20|fr|Groupe états 20|de|Zustandsgruppe 20|kt|sute-tasu guru-pu20",
     u"Field Device Specific Status Byte 20- Data that has Field Device status information relating to: failures / warnings / status of process's.|fr|Octet d'état d'instrument 20- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés.|de|Feldgerätspezifischer Zustand Byte 20- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 20 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     {u"Discrete Event 1 Active|de|Ereignis 1 aktiv|fr|Evénement TOR 1 activé",
      u"Discrete Event 2 Active|de|Ereignis 2 aktiv|fr|Evénement TOR 2 activé",
      u"Discrete Event 3 Active|de|Ereignis 3 aktiv|fr|Evénement TOR 3 activé",
      u"Discrete Event 4 Active|de|Ereignis 4 aktiv|fr|Evénement TOR 4 activé",
      u"Discrete Event 5 Active|de|Ereignis 5 aktiv|fr|Evénement TOR 5 activé",
      u"Discrete Output 1 Active |de|Binärausgang 1 aktiv|fr|Sortie TOR 1 activée",
      u"Discrete Output 2 Active |de|Binärausgang 2 aktiv|fr|Sortie TOR 2 activée",
      u"Discrete Output 3 Active |de|Binärausgang 3 aktiv|fr|Sortie TOR 3 activée"}},
    {u"xmtr_specific_status_12",
     u"Status group 21|fr|Groupe états 21|de|Zustandsgruppe 21|kt|sute-tasu guru-pu21",
     u"Field Device Specific Status Byte 21- Data that has Field Device status information relating to: failures / warnings / status of process's.|fr|Octet d'état d'instrument 21- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des procédés.|de|Feldgerätspezifischer Zustand Byte 21- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 21 - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.",
     {u"Discrete Input 1 Active|de|Binäreingang 1 aktiv|fr|Entrée TOR 1 activée",
      u"Discrete Input 2 Active|de|Binäreingang 2 aktiv|fr|Entrée TOR 2 activée",
      u"Undefined |de|Undefiniert|fr|Non défini",
      u"Undefined |de|Undefiniert|fr|Non défini",
      u"Undefined |de|Undefiniert|fr|Non défini",
      u"Undefined |de|Undefiniert|fr|Non défini",
      u"Undefined |de|Undefiniert|fr|Non défini",
      u"Undefined |de|Undefiniert|fr|Non défini"}},
};

// Position b holds 1 << b, so position 4 holds 16. The same number is both the entry's Value and
// the index under which the entry is stored, which is why the tests look entries up by mask and
// not by position.
constexpr int kMasks[] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};

// Searches the table from the start and returns a reference into it, which stays valid because the
// table has static storage. The comparison is by content: the name pointer in the row converts to
// a string view.
const StatusByteCase& Byte(std::u16string_view name) {
    for (const StatusByteCase& c : kBytes)
        if (c.name == name) return c;
    // A misspelled name ends the calling test with that name in the message, instead of letting it
    // run on against some other row.
    throw std::out_of_range(U8(name));
}

// Puts a text into the form the call trace uses for string arguments. Dumping it as a JSON string
// adds the surrounding quotes and escapes quotes, backslashes and control characters, while
// accented letters stay as they are. An empty text becomes just two quotes, the same form as the
// literal Help line in ExpectedCalls.
std::string Quoted(std::u16string_view text) { return nlohmann::json(U8(text)).dump(); }

// The frame calls of one status byte, written out from its build steps.
std::vector<std::string> ExpectedCalls(const StatusByteCase& c) {
    // Help comes before Label, so a failing Label call leaves the help set but no label. Handling
    // is first cleared at both indexes and then index 1 alone is set to -1, the COM value for
    // True. That leaves 0 at index 0 and -1 at index 1 whatever was there before.
    std::vector<std::string> e = {
        "IDDVariable.Help put " + Quoted(c.help),
        "IDDVariable.Label put " + Quoted(c.label),
        "IDDVariable.Handling put 0, 0",
        "IDDVariable.Handling put 1, 0",
        "IDDVariable.Handling put 1, -1",
    };
    // The classes are set in the order 8, 10, 9, not in ascending order. The failure test depends
    // on this: when the call for 10 fails, only 8 has been set.
    for (const std::string& line : ClassesTrace({8, 10, 9})) e.push_back(line);
    // The type object is fetched again before each of its three properties is written, and every
    // fetch is a recorded call of its own. The upper bound 128 equals the highest mask, 0x80, and
    // is written before the first entry is made.
    e.insert(e.end(), {"IDDVariable.TypeInfo get", "IDDVarType.TypeCode put 5",
                       "IDDVariable.TypeInfo get", "IDDVarType.Size put 1",
                       "IDDVariable.TypeInfo get", "IDDVarType.BitEnumUpperBound put 128"});
    // Each bit adds fifteen calls, 120 for the whole byte. The entry is filled in completely, with
    // its status class and output-class list, before the last call stores it on the type. A
    // failure part way through a bit therefore leaves that bit's mask absent, while the earlier
    // bits stay stored.
    for (int b = 0; b < 8; ++b) {
        // The trace shows masks in decimal, so 0x10 has to appear as 16, both in the Value call
        // and as the index of the final BitEnumEntry call.
        std::string mask = std::to_string(kMasks[b]);
        e.insert(e.end(), {"new DDBitEnumEntry",
                           "IDDBitEnumEntry.Value put " + mask,
                           "IDDBitEnumEntry.Description put " + Quoted(c.bits[b]),
                           "IDDBitEnumEntry.Help put \"\"",
                           "IDDBitEnumEntry.Action putref Nothing",
                           "IDDBitEnumEntry.ClassSet putref Nothing",
                           "new DDStatusClass",
                           "IDDBitEnumEntry.StatusClass putref <DDStatusClass>",
                           "IDDBitEnumEntry.StatusClass get",
                           "new DDOutputClassList",
                           "IDDStatusClass.OutputClasses putref <DDOutputClassList>",
                           "IDDBitEnumEntry.StatusClass get",
                           "IDDStatusClass.Member put 0, -1",
                           "IDDVariable.TypeInfo get",
                           "IDDVarType.BitEnumEntry put " + mask + ", <DDBitEnumEntry>"});
    }
    return e;
}

// Reduces an indexed property to its indexes, in the order Indexed returns them, and drops the
// values. For a complete byte this gives the eight masks; for an empty array it gives an empty
// list, which is what the failure cases expect when no entry was stored.
std::vector<int> Keys(const nlohmann::json& property) {
    std::vector<int> out;
    for (const auto& [index, value] : Indexed(property)) out.push_back(index);
    return out;
}

// GoogleTest creates a new fixture object for each test, and with it a new host, so values preset
// or built in one test cannot reach another. Within one test the rows share the host but work on
// differently named variables.
class StatusBytes : public ::testing::Test {
protected:
    // Runs after the host member is constructed and before the test body, so every lookup by name
    // in a test body happens after registration.
    void SetUp() override { host.RegisterAll(); }

    // Every class member and both handlings True, so that a build must clear what it does not set.
    void PresetAllTrue(std::u16string_view name) { items_test::PresetAllTrue(host, name); }

    // Reaches the live entry through the COM interfaces instead of the dump, because the caller
    // needs to compare object identity, which equal JSON cannot show. The name must be registered
    // and the variable already built, otherwise there is no entry under the mask to fetch. The
    // returned pointer holds its own reference, so the entry outlives a later replacement on the
    // type.
    ComPtr<IDDBitEnumEntry> StoredEntry(std::u16string_view name, int mask) {
        ComPtr<IDDVariable> variable = host.FindEntry(name, ITEM_VARIABLE)->object.as<IDDVariable>();
        ComPtr<IDDVarType> type;
        Check(variable->get_TypeInfo(type.put()));
        ComPtr<IDDBitEnumEntry> entry;
        // The argument is the mask, not the bit number: the fourth bit is fetched with 8.
        Check(type->get_BitEnumEntry(mask, entry.put()));
        return entry;
    }

    Host host{Host::DefaultLibraryPath()};
};

// Compares the complete strings, so a lost language part, a changed marker or a dropped trailing
// blank fails the test just as a wrong word would.
TEST_F(StatusBytes, LabelsAndHelpsWhole) {
    for (const StatusByteCase& c : kBytes) {
        // The checks below do not stop the loop, so one run can report several rows; the trace
        // adds the variable name to each message to tell them apart.
        SCOPED_TRACE(U8(c.name));
        nlohmann::json a = Build(host, c.name);
        EXPECT_EQ(a["Label"], U8(c.label));
        EXPECT_EQ(a["Help"], U8(c.help));
    }
}

TEST_F(StatusBytes, BitDescriptionsWholeUnderTheirMasks) {
    for (const StatusByteCase& c : kBytes) {
        SCOPED_TRACE(U8(c.name));
        // The result of Build is a temporary that ends with this statement. Indexed hands back its
        // own pairs of index and value, so the list can still be used in the loop below.
        auto stored = Indexed(Build(host, c.name)["TypeInfo"]["BitEnumEntry"]);
        // Has to be fatal, since the loop below reads eight positions without checking and would
        // run past the end of a shorter list. On a mismatch the test ends here and later rows are
        // not looked at.
        ASSERT_EQ(stored.size(), 8u);
        for (size_t b = 0; b < 8; ++b) {
            SCOPED_TRACE(kMasks[b]);
            // Position, index and Value must all agree: for b = 4 the fifth stored pair has index
            // 16, its entry says Value 16, and its text is bits[4]. This also requires the entries
            // to come back in ascending mask order.
            EXPECT_EQ(stored[b].first, kMasks[b]);
            EXPECT_EQ(stored[b].second["Value"], kMasks[b]);
            EXPECT_EQ(stored[b].second["Description"], U8(c.bits[b]));
        }
    }
}

// Checks the complete shape of each byte by comparing whole key sets and whole member lists, so an
// attribute too many fails as surely as one that is missing. A new attribute in the build
// therefore needs a matching change to the sets here.
TEST_F(StatusBytes, EveryByteReadOnlyDeviceDiagnosticDynamicWithHardwareBits) {
    const std::set<std::string> variableKeys = {"ClassSet", "Handling", "Help", "ItemRef", "Label", "TypeInfo"};
    const std::set<std::string> typeKeys = {"BitEnumEntry", "BitEnumUpperBound", "Size", "TypeCode", "class"};
    for (const StatusByteCase& c : kBytes) {
        SCOPED_TRACE(U8(c.name));
        // Must come before Build. Without it, a handling or class that the build forgot to clear
        // could pass simply because it had never been set.
        PresetAllTrue(c.name);
        nlohmann::json a = Build(host, c.name);

        auto handling = Indexed(a["Handling"]);
        // Puts the pairs in index order, so the comparison does not depend on the order in which
        // the preset and the build wrote them. The write handling comes first in the expected list
        // because its index is the lower one.
        std::sort(handling.begin(), handling.end());
        EXPECT_EQ(handling, (std::vector<std::pair<int, nlohmann::json>>{{HANDLING_WRITE, 0}, {HANDLING_READ, -1}}))
            << "read only";
        EXPECT_EQ(TrueMembers(a["ClassSet"]["Member"]), (std::vector<int>{CLASS_DEVICE, CLASS_DYNAMIC, CLASS_DIAGNOSTIC}));
        // Cleared classes stay in the dump with a value of their own, so the member list has
        // kClassCount entries although just three of them are True.
        EXPECT_EQ(Indexed(a["ClassSet"]["Member"]).size(), size_t(kClassCount));

        // Nothing beyond these: no validity, unit, post-edit actions, limits or formats.
        std::set<std::string> keys;
        for (const auto& item : a.items()) keys.insert(item.key());
        EXPECT_EQ(keys, variableKeys);
        const nlohmann::json& t = a["TypeInfo"];
        std::set<std::string> tKeys;
        for (const auto& item : t.items()) tKeys.insert(item.key());
        // The dump's own "class" key, which names the object's type, is listed in typeKeys along
        // with the real properties, so it has to be there as well.
        EXPECT_EQ(tKeys, typeKeys);
        EXPECT_EQ(t["class"], "DDVarType");
        EXPECT_EQ(t["TypeCode"], TYPE_BIT_ENUMERATED);
        EXPECT_EQ(t["Size"], 1);
        // The bound is the largest mask in use and not the number of entries, so it is 128 for
        // eight bits.
        EXPECT_EQ(t["BitEnumUpperBound"], 128);
        EXPECT_EQ(Keys(t["BitEnumEntry"]), (std::vector<int>{1, 2, 4, 8, 16, 32, 64, 128}));

        for (const auto& [mask, e] : Indexed(t["BitEnumEntry"])) {
            SCOPED_TRACE(mask);
            EXPECT_EQ(e["class"], "DDBitEnumEntry");
            // Fatal, so that a null or a missing text is reported as such before the value is
            // compared. The build writes the empty string explicitly, and that must stay
            // distinguishable from never having set Help.
            ASSERT_TRUE(e["Help"].is_string()) << "the empty string, not null";
            EXPECT_EQ(e["Help"], "");
            // Presence is checked first for two reasons. The entry is const here, and operator[]
            // on a const JSON object requires the key to exist. It also separates a property that
            // was set to Nothing, which is dumped as null, from one that was never set at all.
            ASSERT_TRUE(e.contains("Action"));
            EXPECT_TRUE(e["Action"].is_null());
            ASSERT_TRUE(e.contains("ClassSet"));
            EXPECT_TRUE(e["ClassSet"].is_null());
            const nlohmann::json& s = e["StatusClass"];
            EXPECT_EQ(s["class"], "DDStatusClass");
            // Compares the whole member list, not just its True members, so a second member that
            // was written as False would also fail. The single pair corresponds to the traced call
            // that puts -1 at index 0.
            EXPECT_EQ(Indexed(s["Member"]), (std::vector<std::pair<int, nlohmann::json>>{{STATUS_HARDWARE, -1}}))
                << "hardware alone, no other member touched";
            ASSERT_TRUE(s.contains("OutputClasses")) << "a list, not null";
            EXPECT_EQ(s["OutputClasses"]["class"], "DDOutputClassList");
            // The fallback to an empty array accepts a dump that leaves out "elements" as well as
            // one that shows an empty list. Both mean that the list object exists but holds
            // nothing.
            EXPECT_TRUE(s["OutputClasses"].value("elements", nlohmann::json::array()).empty());
        }
    }
}

// Every byte makes the same calls in the same order; only its texts differ.
TEST_F(StatusBytes, FrameCallsInBuildOrder) {
    for (const StatusByteCase& c : kBytes) {
        SCOPED_TRACE(U8(c.name));
        // Compares the entire lists, so an extra, missing or swapped call fails. The failure test
        // relies on this match, because it takes the number of the call to fail from ExpectedCalls
        // and not from a recorded trace.
        EXPECT_EQ(Trace(host, c.name), ExpectedCalls(c));
    }
}

// D1: the second request's entries replace the first's under the same masks.
TEST_F(StatusBytes, TwoRequestsAlikeWithNewObjects) {
    // Three rows stand in for the table: the first, one from the middle and the last.
    for (const char16_t* name : {u"xmtr_specific_status_0", u"xmtr_specific_status_6", u"xmtr_specific_status_12"}) {
        SCOPED_TRACE(U8(name));
        std::vector<std::string> firstTrace = Trace(host, name);
        // Taken between the two requests, because the second one works on the same variable and
        // the first state could not be read afterwards.
        nlohmann::json firstDump = host.Dump(*host.FindEntry(name));
        std::vector<ComPtr<IDDBitEnumEntry>> firstEntries;
        // Holding references keeps the first request's entries alive after they are replaced. If
        // they were released, a new entry could be given the same address and the identity check
        // below would mean nothing.
        for (int mask : kMasks) firstEntries.push_back(StoredEntry(name, mask));

        EXPECT_EQ(Trace(host, name), firstTrace);
        // Equal dumps show that the second request ends in the same state and adds nothing to it;
        // the pointer checks that follow show that this state consists of new entries.
        EXPECT_EQ(host.Dump(*host.FindEntry(name)), firstDump);

        // Sets of addresses drop duplicates, so a status class or list used for two bits would
        // leave fewer than eight elements. The addresses remain comparable after the local
        // pointers are gone because the stored entries still hold the objects.
        std::set<void*> statusClasses, outputLists;
        for (size_t b = 0; b < 8; ++b) {
            ComPtr<IDDBitEnumEntry> entry = StoredEntry(name, kMasks[b]);
            EXPECT_NE(entry.get(), firstEntries[b].get()) << "a new entry each request";
            ComPtr<IDDStatusClass> statusClass;
            Check(entry->get_StatusClass(statusClass.put()));
            ComPtr<IDDOutputClassList> outputs;
            Check(statusClass->get_OutputClasses(outputs.put()));
            statusClasses.insert(statusClass.get());
            outputLists.insert(outputs.get());
        }
        EXPECT_EQ(statusClasses.size(), 8u) << "no status class shared between bits";
        EXPECT_EQ(outputLists.size(), 8u) << "no output-class list shared between bits";
    }
}

// A frame call that fails ends the request with that call's error; what came before stays set.
struct FailureCase {
    // Must equal a line of ExpectedCalls exactly, arguments included, since the call is found by
    // comparing strings.
    std::string call;
    // Needed where a line repeats: "new DDStatusClass" occurs once per bit, so its eighth
    // appearance belongs to mask 0x80.
    int occurrence;  // which appearance of the call fails, from 1
    // False just for the cases that fail at Help or at Label itself; every later call finds the
    // label already set.
    bool hasLabel;
    std::vector<int> classes;  // True members afterwards
    nlohmann::json upperBound;  // null: not set
    // The masks whose storing call had already succeeded, in ascending order. The bit being built
    // when the failure strikes is not among them.
    std::vector<int> storedMasks;
};

// Uses no fixture, because each case needs a host of its own that is gone again before the object
// count is compared at the end.
TEST(StatusBytesFailure, FailingCallEndsTheRequestWithItsError) {
    const StatusByteCase& c = Byte(u"xmtr_specific_status_1");
    const std::vector<std::string> calls = ExpectedCalls(c);
    const std::vector<int> all = {CLASS_DEVICE, CLASS_DYNAMIC, CLASS_DIAGNOSTIC};
    // Cases follow the build order, so the expected state grows from row to row. Failing the call
    // that stores mask 8 leaves 1, 2 and 4. Failing the first status class member leaves no entry
    // at all, although the bound is already 128 and the first entry was under construction.
    // Nothing is preset here, so an empty class list means that no class had been set yet.
    const FailureCase cases[] = {
        {"IDDVariable.Help put " + Quoted(c.help), 1, false, {}, nullptr, {}},
        {"IDDVariable.Label put " + Quoted(c.label), 1, false, {}, nullptr, {}},
        {"IDDClassSet.Member put 10, -1", 1, true, {CLASS_DEVICE}, nullptr, {}},
        {"IDDVarType.BitEnumUpperBound put 128", 1, true, all, nullptr, {}},
        {"IDDStatusClass.Member put 0, -1", 1, true, all, 128, {}},
        {"IDDVarType.BitEnumEntry put 8, <DDBitEnumEntry>", 1, true, all, 128, {1, 2, 4}},
        {"new DDStatusClass", 8, true, all, 128, {1, 2, 4, 8, 16, 32, 64}},
    };
    // Source and description are texts made up for this test, so the checks can tell this error
    // from one raised or reworded along the way.
    const ErrorInfo injected{E_ACCESSDENIED, u"StatusSource", u"injected failure"};
    // Read before the first host exists, so everything the cases create has to be gone again for
    // the total to match.
    long baseline = LedgerTotal();
    for (const FailureCase& f : cases) {
        SCOPED_TRACE(f.call + " #" + std::to_string(f.occurrence));
        long failAt = 0;
        // Turns the wanted appearance into a call number counted from 1. The increment still runs
        // after the match, so a match at position 0 ends with failAt 1: the Help call gives 1 and
        // the Label call gives 2.
        for (int seen = 0; failAt < long(calls.size()) && seen < f.occurrence; ++failAt)
            if (calls[failAt] == f.call) ++seen;
        // Also catches a call that was not found. The search then stops at the end of the list,
        // and the last line, which stores mask 128, differs from every call in the cases.
        ASSERT_EQ(calls[failAt - 1], f.call);

        // A new host per case keeps the attributes left behind by one failure out of the next
        // case. It is destroyed at the end of each pass, before the final count.
        Host host(Host::DefaultLibraryPath());
        host.RegisterAll();
        Entry* entry = host.FindEntry(c.name);
        ComPtr<IUnknown> object = entry->object;
        // Armed directly before Compute, after registration and lookup, so that the call number is
        // counted against the request's own calls.
        Recorder::Get().FailAt(failAt, injected);
        try {
            host.Compute(*entry);
            // Records the failure without leaving the loop, so the fault is still cleared below
            // and the remaining cases run.
            ADD_FAILURE() << "the request must fail";
        } catch (const ComError& e) {
            // All three parts are compared, because the error has to reach the caller unchanged
            // and not merely as some failure.
            EXPECT_EQ(e.Info().number, injected.number);
            EXPECT_EQ(e.Info().source, injected.source);
            EXPECT_EQ(e.Info().description, injected.description);
        }
        // The recorder is reached through a static accessor and is not part of the host, so the
        // fault is cleared here, before the dump reads the object and before the next case starts.
        Recorder::Get().ClearFault();
        // A failed request keeps the entry's existing object, partly filled, and does not swap in
        // another one or drop it.
        EXPECT_EQ(entry->object, object);
        nlohmann::json a = host.Dump(*entry)["attributes"];
        EXPECT_EQ(a.contains("Label"), f.hasLabel);
        // An early failure can leave ClassSet out of the dump altogether. The defaults turn that
        // into an empty member list, which matches the empty class list of the case.
        EXPECT_EQ(TrueMembers(a.value("ClassSet", nlohmann::json::object()).value("Member", nlohmann::json::array())), f.classes);
        const nlohmann::json t = a.value("TypeInfo", nlohmann::json::object());
        // The default is a null JSON value, equal to the nullptr written in the cases, so a bound
        // that was never set compares equal without a separate check.
        EXPECT_EQ(t.value("BitEnumUpperBound", nlohmann::json()), f.upperBound);
        EXPECT_EQ(Keys(t.value("BitEnumEntry", nlohmann::json::array())), f.storedMasks);
    }
    // Checked after the loop, when every host and local pointer is gone. Objects made just before
    // a failure, such as an entry not yet stored on the type, must have been released too for the
    // total to return to the baseline.
    EXPECT_EQ(LedgerTotal(), baseline) << "objects leaked";
}

}  // namespace
}  // namespace status_bytes_test
}  // namespace qz::items_test
