// Texts that several of the device's method bodies show.
#pragma once
#include <string_view>

namespace qz::component::method_texts {

// Shared wording for the output tests, calibrations and meter verification, kept as single
// strings: untagged English first, then each translation behind its tag, such as |de| or |fr|. The
// order of the tags varies between strings. Loop tests and the trim have the user acknowledge this
// warning before they fix an output.
inline constexpr std::u16string_view LoopWarning =
    u"WARN-Loop should be removed from automatic control|de|WARNUNG-Regelkreis evtl. auf Handbetrieb schalten|fr|ATTENTION-Mettre la boucle en mode manuel";
// ReleaseOutput shows this only after response code 0; any other code returns first.
inline constexpr std::u16string_view LoopNote =
    u"NOTE-Loop may be returned to automatic control|de|HINWEIS-Regelkreis evtl. auf Automatik zurckschalten|fr|REMARQUE-La boucle peut être remise en mode automatique";
// ShowDeviceError skips this text for correctable codes; otherwise it stays 2 seconds before the
// abort.
inline constexpr std::u16string_view DeviceError =
    u"Aborting due to field device error|de|Abbruch durch Geraetefehler|fr|Arrêt prématuré dû à une erreur du transmetteur";
// Appears for 3 seconds before the release command is sent, so it doesn't confirm success.
inline constexpr std::u16string_view Returning =
    u"Returning fld dev to original output|de|Ausgang geht auf aktuell. Me_w. zurck|fr|La sortie indique à nouveau la valeur instantanée de la variable";
// StartLoopTest shows this when chan_b differs from the tested output: fix_frequency needs 1, so 4
// aborts.
inline constexpr std::u16string_view OutputNotEnabled =
    u"Aborting due to output not enabled|fr|Opération interrompue: sortie non activée|de|Abbruch, da Ausgang nicht aktiviert";
inline constexpr std::u16string_view ProblemDetected = u"A problem was detected|de|Fehler gefunden|fr|Un problème a été détecté";
// Option 0 ends the method, option 1 tries again.
inline constexpr std::u16string_view AbortOrRetry =
    u"Abort;Fix and Retry|de|Abbruch;Korrigieren und erneut versuchen|fr|Arrêt prématuré; corriger et recommencer";
// Label, help and confirmation of the calibrations against an entered reference.
inline constexpr std::u16string_view CalibrationLabel = u"Perform Cal|de|Kalibration durchführen|fr|Lancer l'étalonnage";
// Seven density and temperature calibration methods share this help.
inline constexpr std::u16string_view CalibrationHelp =
    u"Please refer to manual for complete calibration instructions.|de|Zur Durchführung einer kompletten Kalibration bitte Betriebsanleitung benutzen.|fr|Veuillez vous reporter au manuel d'instructions pour une description détaillée de la procédure d'étalonnage.";
inline constexpr std::u16string_view CalibrationConfirmation = u"Perform calibration?|de|Kalibration durchfuehren?|fr|Procéder à l'étalonnage?";

}  // namespace qz::component::method_texts
