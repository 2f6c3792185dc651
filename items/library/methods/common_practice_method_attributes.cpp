// The attributes of the common-practice methods: what the frame shows of each, its label and,
// where it has one, its help. The bodies live in common_practice_methods.cpp.
#include "items/builders.h"
#include "items/engine/method_attributes.h"

namespace qz::component::methods {

// One row per method, in registration order: identifier, label, help.
QZ_METHOD_ATTRIBUTES(warning_message, u"Set loop to manual|fr|Mettre bcle en man|de|Kreis a.Hand nehm.|kt|ru-puwo manyuarunisimasu")
QZ_METHOD_ATTRIBUTES(scaled_dac_trim, u"Scaled AO1 trim|de|Skal.AO1 Abgleich|fr|Ajust échelle mA1", u"Digital to Analog Scaled Trim- Allows the calibration of the Analog Output with an external reference at the operating endpoints of the Analog Output.|fr|Ajustage d'échelle analogique- Permet l'étalonnage de la sortie analogique sélectionnée par rapport à une référence externe aux limites de la plage de fonctionnement de la sortie analogique.|de|Skalierter Digital zu Analog Abgleich- ermöglichgt die Einstellung des Analogausgangs mit einem Referenznormal an den Endpunkten des analogen Ausgangs.|kt|suke-rinngu .b.D/A .e.torimu - opere-thinngu enndopoinntonitaisuru senntakusita anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo okonaimasu.")
QZ_METHOD_ATTRIBUTES(return_to_normal, u"Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu normal|kt|no-marumo-doni modosimasu")
QZ_METHOD_ATTRIBUTES(leave_fixed_current_mode, u"Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei dennryuumo-dowo owarimasu", u"Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a constant value, and returns the output to a mode where the output the tracks the input.|fr|Sortie du mode courant constant- Fait sortir la sortie analogique sélectionnée du mode courant constant pour la ramener dans un mode où elle suit les variations du signal d'entrée.|de|Fest-Stromausgang beenden- Der analoge Ausgang war auf einen bestimmten Ausgangswert fest eingestellt. Es erfolgt die Rückkehr zu der Betriebsart, bei der der Ausgang wieder dem Eingangswert folgt.")

}  // namespace qz::component::methods
