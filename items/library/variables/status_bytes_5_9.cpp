// The transmitter-specific status bytes with the alarms A100 to A139.
#include "items/builders.h"
#include "items/library/variables/status_byte.h"

namespace qz::component::vars {

using variables::StatusByte;

// Supplies the bit texts for five more transmitter-specific status bytes, which hold the alarms
// A100 to A139. As each function hands eight texts in mask order to StatusByte, an alarm's place
// follows from its number: take off 100, divide by eight, add 5 to the quotient for the function
// and use the remainder as the bit. A112 gives 12, so quotient 1 and remainder 4:
// xmtr_specific_status_6, mask 0x10. The group numbers do not run on in the same way, since they
// jump from 6 to 15 after the first function.
void xmtr_specific_status_5(VarBuilder& v) {
    // Group 6 starts at A100, so A104 is bit 4 with mask 0x10 and A107 is bit 7 with mask 0x80.
    StatusByte(v, 6, {
        u"A100: Primary mA Output Saturated|de|A100: Primär mA Ausgang gesättigt|fr|A100: Sortie analogique 1 saturée",
        u"A101: Primary mA Output Fixed |de|A101: Primär mA Ausgang Festwert|fr|A101: Sortie analogique 1 forcée",
        u"A102: Drive Overrange / Partially Full Tube |de|A102: Antrieb Bereichsüberschreitung / Messrohre teilweise gefüllt |fr|A102: Excitation hors limites / Tubes non pleins",
        u"A103: Data Loss Possible |de|A103: Möglicher Datenverlust|fr|A103: Possibilité de perte de données",
        u"A104: Calibration-In-Progress |de|A104: Kalibrierung läuft|fr|A104: Etalonnage en cours",
        u"A105: Slug Flow |de|A105: Schwallströmung|fr|A105: Ecoulement biphasique",
        u"A106: Burst Mode Enabled |de|A106: Burst Modus aktiv|fr|A106: Mode rafale activé",
        u"A107: Power Reset Occurred |de|A107: Zurücksetzen Spannungsversorgung eingetreten|fr|A107: Coupure d’alimentation"
    });
}

void xmtr_specific_status_6(VarBuilder& v) {
    // The group is 15, not 7, because it counts places in the command-48 reply, and the
    // transmitter-specific bytes there are not all next to each other. Deriving it from the
    // function's name would label the byte with the wrong place.
    StatusByte(v, 15, {
        u"A108: Event #1 Triggered|de|A108: Ereignis #1 Ausgelöst|fr|A108: Evénement 1 activé",
        u"A109: Event #2 Triggered|de|A109: Ereignis #2 Ausgelöst|fr|A109: Evénement 2 activé",
        u"A110: Frequency Output Saturated|de|A110: Frequenzausgang gesättigt|fr|A110: Sortie impulsions saturée",
        u"A111: Frequency Output Fixed|de|A111: Frequenzausgang Festwert|fr|A111: Sortie impulsions forcée",
        u"A112: Series Veskon Software Upgrade Recommended|de|A112: Serie Veskon Software Upgrade empfohlen|fr|A112: Mise à jour logiciel Série Veskon recommandée",
        u"A113: Secondary mA Output Saturated|de|A113: Sekundärer mA Ausgang gesättigt|fr|A113: Sortie analogique 2 saturée",
        u"A114: Secondary mA Output Fixed|de|A114: Sekundärer mA Ausgang Festwert|fr|A114: Sortie analogique 2 forcée",
        u"A115: External Input Error|de|A115: Externer Eingangsfehler|fr|A115: Erreur entrée numérique"
    });
}

void xmtr_specific_status_7(VarBuilder& v) {
    // Group 16 starts at A116. The bits for fixed discrete outputs are not adjacent: outputs 1 and
    // 2 are A118 and A119, masks 0x04 and 0x08, while outputs 3 and 4 are A122 and A123, masks
    // 0x40 and 0x80. The two ED alarms lie between them on 0x10 and 0x20.
    StatusByte(v, 16, {
        u"A116: API Temperature Out-of-Limits|de|A116: API Temperatur Bereichsüberschreitung|fr|A116: Température API hors limites",
        u"A117: API Density Out-of-Limits |de|A117: API Dichte Bereichsüberschreitung|fr|A117: Masse volumique API hors limites",
        u"A118: Discrete Output 1 Fixed |de|A118: Binärausgang 1 Festwert|fr|A118: Sortie TOR 1 forcée",
        u"A119: Discrete Output 2 Fixed |de|A119: Binärausgang 2 Festwert|fr|A119: Sortie TOR 2 forcée",
        u"A120: ED: Unable to fit curve data |de|A120: Erweiterte Dichte: Kurvendaten passen nicht|fr|A120: Echec mise en équation DA",
        u"A121: ED: Extrapolation alarm |de|A121: Erweiterte Dichte Extrapolations Alarm|fr|A121: Erreur d’extrapolation DA",
        u"A122: Discrete Output 3 Fixed |de|A122: Binärausgang 3 Festwert|fr|A122: Sortie TOR 3 forcée",
        u"A123: Discrete Output 4 Fixed |de|A123: Binärausgang 4 Festwert|fr|A123: Sortie TOR 4 forcée"
    });
}

void xmtr_specific_status_8(VarBuilder& v) {
    // Group 17 starts at A124. A129 is undefined and holds mask 0x20, which keeps A130 on 0x40 and
    // A131 on 0x80. A131 is the informational meter verification alarm; the fault alarm of the
    // same function is A032 in xmtr_specific_status_4.
    StatusByte(v, 17, {
        u"A124: Frequency Input Saturated|de|A124: Frequenzeingang gesättigt|fr|A124: Entrée impulsions saturée",
        u"A125: Batcher: Timeout|de|A125: Batch: Timeout|fr|A125: Prédé : absence produit",
        u"A126: Batcher: Overrun|de|A126: Batch: Überlauf|fr|A126: Prédé : excès de livraison",
        u"A127: Batcher: Start without reset|de|A127: Batch: Start ohne zurücksetzen|fr|A127: Prédé : démarrage sans RAZ",
        u"A128: Batcher: Start not OK|de|A128: Batch: Start nicht OK|fr|A128: Prédé : démarrage impossible",
        u"A129: Undefined|de|A129: Undefiniert|fr|A129: Non défini",
        u"A130: Printer: Paper Out|de|A130: Drucker: Kein Papier|fr|A130: Imprimante : absence papier",
        u"A131: Meter Verification Info Alarm|de|A131: Messsystem Verifizierung Informationsalarm|fr|A131: Validation du débitmètre"
    });
}

void xmtr_specific_status_9(VarBuilder& v) {
    // Group 18 starts at A132, the one alarm with a meaning here, on mask 0x01. A133 to A139 fill
    // the remaining seven bits up to 0x80.
    StatusByte(v, 18, {
        u"A132: Simulation Mode Active|de|A132: Simulations Modus Aktiv|fr|A132: Mode de simulation activé",
        u"A133: Undefined|de|A133: Undefiniert|fr|A133: Non défini",
        u"A134: Undefined|de|A134: Undefiniert|fr|A134: Non défini",
        u"A135: Undefined|de|A135: Undefiniert|fr|A135: Non défini",
        u"A136: Undefined|de|A136: Undefiniert|fr|A136: Non défini",
        u"A137: Undefined|de|A137: Undefiniert|fr|A137: Non défini",
        u"A138: Undefined|de|A138: Undefiniert|fr|A138: Non défini",
        u"A139: Undefined|de|A139: Undefiniert|fr|A139: Non défini"
    });
}

}  // namespace qz::component::vars
