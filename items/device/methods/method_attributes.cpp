// The attributes of the device's methods: what the frame shows of each, its label and, where it
// has one, its help. The bodies live in the files of their groups.
#include "items/builders.h"
#include "items/device/methods/method_texts.h"
#include "items/device/variables/discrete_io_texts.h"
#include "items/engine/method_attributes.h"

namespace qz::component::methods {

// One row per method, in registration order: identifier, label, help.

// Sensor selection and channel setup
QZ_METHOD_ATTRIBUTES(sensor_setup_meth, u"Sensor Selection|de|Sensor Auswahl|fr|Sélection capteur", u"This selection must be made to enable calibration parameters to be visible for the selected sensor type.|de|Diese Auswahl muss erfolgen um die Kalibrierparameter für den ausgewählten Sensor anzusehen.|fr|Sélection permettant de visualiser les paramètres d'étalonnage correspondant au type de capteur sélectionné.")
QZ_METHOD_ATTRIBUTES(set_chana, u"Channel A Setup|fr|Config canal A|de|Einrichten Kanal A", u"This function will allow the user to setup channel A to act as a milliamp output. The appropriate configuration parameters will be displayed to the user once this selection has been made.|fr|Cette fonction permet à l'utilisateur de configurer le canal A pour qu'il fonctionne en sortie analogique. Les paramètres de configuration appropriés s'afficheront une fois que la sélection aura été faite.|de|Diese Funktion ermöglicht dem Benutzer, den Kanal A als mA-Ausgang zu nutzen. Die entsprechenden Konfigurationsparameter werden dem Benutzer angezeigt, sobald diese Auswahl getroffen wurde.")
QZ_METHOD_ATTRIBUTES(set_chanb, u"Channel B Setup|fr|Config canal B|de|Einrichten Kanal B", u"This function will allow the user to setup channel B to act as a frequency output, discrete input or a discrete output. The appropriate configuration parameters will be displayed to the user once this selection has been made.|fr|Cette fonction permet à l'utilisateur de configurer le canal B pour qu'il fonctionne en sortie analogique, en sortie impulsions ou en sortie TOR. Les paramètres de configuration appropriés s'afficheront une fois que la sélection aura été faite.|de|Diese Funktion ermöglicht dem Benutzer, den Kanal B als mA-Ausgang, Frequenzausgang oder Binärausgang zu nutzen. Die entsprechenden Konfigurationsparameter werden dem Benutzer angezeigt, sobald diese Auswahl getroffen wurde.")

// Zeroing and density calibration
QZ_METHOD_ATTRIBUTES(zov_auto_zero, u"Perform auto zero|fr|Lancer l'auto-zéro|de|Auto Meßanf.drchf", u"Please refer to manual for complete calibration instructions.|de|Zur Durchführung einer kompletten Kalibration bitte Betriebsanleitung benutzen.|fr|Veuillez vous reporter au manuel d'instructions pour une description détaillée de la procédure d'auto-réglage du zéro.")
QZ_METHOD_ATTRIBUTES(dencal_a, method_texts::CalibrationLabel, method_texts::CalibrationHelp)
QZ_METHOD_ATTRIBUTES(dencal_b, method_texts::CalibrationLabel, method_texts::CalibrationHelp)
QZ_METHOD_ATTRIBUTES(dencal_c, method_texts::CalibrationLabel, method_texts::CalibrationHelp)
QZ_METHOD_ATTRIBUTES(dencal_d, method_texts::CalibrationLabel, method_texts::CalibrationHelp)
QZ_METHOD_ATTRIBUTES(dencal_fd, method_texts::CalibrationLabel, method_texts::CalibrationHelp)

// Temperature calibration
QZ_METHOD_ATTRIBUTES(temp_offset_cal, method_texts::CalibrationLabel, method_texts::CalibrationHelp)
QZ_METHOD_ATTRIBUTES(temp_slope_cal, method_texts::CalibrationLabel, method_texts::CalibrationHelp)

// Fixed outputs and milliamp output trim
QZ_METHOD_ATTRIBUTES(fix_do_1, u"Fix Discrete Out 1|fr|Forcer la STOR1|de|Fixer Binärausgang 1", u"Outputs a user-programmed discrete state to the discrete output.|fr|Force l'état de la sortie TOR à un état choisi par l'utilisateur.|de|Ausgabe eines benutzer-programmierten Binärstatus an dem Binärausgang.")
QZ_METHOD_ATTRIBUTES(leave_fixed_do1_mode, u"", u"Exits fixed mode and returns the discrete output to its active state.|fr|Cette option permet de sortir du mode de forçage de la sortie TOR et de remettre la sortie TOR en mode de fonctionnement normal.|de|Verlässt festgelegten Modus und bringt den Binärausgang in seinen aktiven Status zurück.")
QZ_METHOD_ATTRIBUTES(fix_frequency, u"Fix Frequency Out|fr|Test sortie impuls|de|Fest-Frequenz aus", u"Outputs a user-programmed frequency to the frequency output.|de|Meßkreistest: Setzt Impuls-/Frequenzausgang auf gewünschten Wert.|fr|Test de la sortie impulsions: le transmetteur génère une fréquence fixée par l'utilisateur sur la sortie impulsions.")
QZ_METHOD_ATTRIBUTES(fix_ao_1, u"Fix Analog Out 1|de|Setzen-Stromausgang 1|fr|Test sortie mA1", u"Fix Analog Output- Allows the User to manually manipulate a selected Analog Output to a selected constant output value.|fr|Sortie analogique constante- Permet à l'utilisateur de donner manuellement à la sortie analogique sélectionnée une valeur constante.|de|Fest-Analogausgang- ermöglicht den Analogausgang auf einen festen Ausgangswert einzustellen.|kt|kotei anarogusyuturyoku - yu-za-gasenntakusita anarogusyuturyokuwo senntakusita ataidekoteisyuturyokusimasu.")
QZ_METHOD_ATTRIBUTES(analog_1_trim, u"Trim Analog Out 1|de|Abgleich Stromausg.1|fr|Ajust sortie mA1", u"Digital to Analog Trim- Allows the calibration of a selected Analog Output with an external reference at the operating endpoints of the Analog Output.|fr|Ajustage de sortie analogique- Permet l'étalonnage d'une sortie analogique sélectionnée par rapport à une référence externe aux limites de la plage de fonctionnement de la sortie analogique.|de|Digital zu Analog Abgleich- ermöglicht die Einstellung eines gewählten Analogausgangs mit einem Referenznormal an den Endpunkten des analogen Ausgangs.|kt|.b.D/A .e.torimu (dezitaru/anarogu torimu) - opere-thinngu enndopoinntonitaisuru anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo okonaimasu.")

// Self test, totalizers, status views, abort methods and send requests
QZ_METHOD_ATTRIBUTES(self_test, u"Self test|fr|Autotest|de|Selbsttest|kt|seruhu tesuto", u"Instructs transmitter to perform internal self test.|de|Befehl an den Transmitter zur Durchführung eines Selbsttest.|fr|Commande de vérification des circuits internes du transmetteur.")
QZ_METHOD_ATTRIBUTES(start_total, u"Start totalizer|de|Zähler starten|fr|Activer comptage", u"Enables the internal totalizers to begin counting.|de|Freischalten der internen Zähler.|fr|Commande de démarrage des totalisateurs.")
QZ_METHOD_ATTRIBUTES(stop_total, u"Stop totalizer|de|Zähler stoppen|fr|Arrêter comptage", u"Prevents the internal totalizers from counting.|de|Sperren der internen Zähler.|fr|Commande qui arrête le comptage des totalisateurs internes.")
QZ_METHOD_ATTRIBUTES(reset_all_total, u"Reset all totals|de|Zurücksetzen aller Zähler|fr|RAZ tous totaux", u"Resets all totalizers|de|Setzt alle Zähler zurück|fr|Remet à zéro tous les totaux partiels")
QZ_METHOD_ATTRIBUTES(reset_mass_total, u"Reset mass total|de|Zurücksetzen Massezähler|fr|RAZ total masse", u"Resets mass flow totalizer|de|Setzt den Masse Durchflusszähler zurück|fr|Remet à zéro le total partiel en masse")
QZ_METHOD_ATTRIBUTES(reset_vol_total, u"Reset volume total|de|ZurücksetzenVolumenzähler|fr|RAZ total volume", u"Resets volumne flow totalizer|de|Setzt den Volumen Durchflusszähler zurück|fr|Remet à zéro le total partiel en volume")
QZ_METHOD_ATTRIBUTES(reset_gas_std_vol_total, u"Reset gas volume total|de|Zurücksetzen Gas Vol SumZähler|fr|RAZ tot vol gaz", u"Resets internal totalizers.|de|Rücksetzen der internen Zähler.|fr|Commande de remise à zéro des totalisateurs internes.")
QZ_METHOD_ATTRIBUTES(alarm1_stat, u"Status Event1|fr|Etat événmt1", u"When set, indicates that Event 1 has reached its programmed setpoint.|de|Zeigt den Zustand von Alarm 1 an, sofern dieser konfiguriert ist.|fr|Paramètre qui indique l'état de l'événement 1, si celui-ci a été programmé.")
QZ_METHOD_ATTRIBUTES(alarm2_stat, u"Status Event2|fr|Etat événmt2", u"When set, indicates that Event 2 has reached its programmed setpoint.|de|Zeigt den Zustand von Alarm 2 an, sofern dieser konfiguriert ist.|fr|Paramètre qui indique l'état de l'événement 2, si celui-ci a été programmé.")
QZ_METHOD_ATTRIBUTES(do1_stat, u"Status DO1|fr|Etat STOR1|de|Status DO1", u"When set, indicates that DO 1 has been triggered.|de|Wenn gewählt, wird angezeigt dass der Binärausgang getriggert ist.|fr|Indique l'état de la sortie TOR 1.")
QZ_METHOD_ATTRIBUTES(view_xmtr_status, u"View status|de|Status anzeigen|fr|Visu état", u"Reports any currently active device status information.|de|Zeigt alle aktiven Statusmeldungen.|fr|Affiche les informations d'état du transmetteur connecté.")
QZ_METHOD_ATTRIBUTES(abort_auto_zero, u"", u"Aborts Auto Zero operation and continues to use previous zero offset value.|de|Abbruch des Nullpunktabgleichs. Alter Nullpunkt-Offset bleibt bestehen.|fr|Commande qui annule la procédure d'auto-zéro et ordonne au transmetteur d'utiliser l'ancienne valeur de calage du zéro.")
QZ_METHOD_ATTRIBUTES(leave_fixed_freq_mode, u"", u"Exits fixed mode and returns the frequency output to its active state.|de|Abbruch des Meßkreistests. Ausgang geht auf aktuellen Meßwert.|fr|Commande permettant de quitter le mode de test et qui remet la sortie impulsions en mode de mesure de la variable de procédé.")
QZ_METHOD_ATTRIBUTES(zov_leave_analog_fixed_current_mode1, u"Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei dennryuumo-dowo owarimasu", u"Leaving Fixed Current Mode- Takes the selected Analog Output out of a mode where the output was a constant value, and returns the output to a mode where the output then tracks the input.|fr|Sortie du mode courant constant- Fait sortir la sortie analogique sélectionnée du mode courant constant pour la ramener dans un mode où elle suit les variations du signal d'entrée.|de|Fest-Stromausgang beenden- Der gewählte analoge Ausgang war auf einen bestimmten Ausgangswert fest eingestellt. Es erfolgt die Rückkehr zu der Betriebsart, bei der der Ausgang wieder dem Eingangswert folgt.")
QZ_METHOD_ATTRIBUTES(abort_send, u"")
QZ_METHOD_ATTRIBUTES(must_send_fault_level, u"")
QZ_METHOD_ATTRIBUTES(must_send_pv, u"")
QZ_METHOD_ATTRIBUTES(must_send_sv, u"")
QZ_METHOD_ATTRIBUTES(must_send_tv, u"")
QZ_METHOD_ATTRIBUTES(must_send_event_var, u"")
QZ_METHOD_ATTRIBUTES(must_send_units, u"")
QZ_METHOD_ATTRIBUTES(must_send_scaling, u"")

// Alarm severities, discrete assignments and alarm acknowledgement
QZ_METHOD_ATTRIBUTES(write_alarm_severity_meth, u"Write Severity|fr|Ecrire indice gravité|de|Scheib Alarmstufe", u"Allows the user to change the severity level of an alarm.  The alarms are represented by their alarm number.  For example, A26 is 26 and A102 is 102.|fr|Permet à l'opérateur de changer l'indice de gravité d'une alarme. Les alarmes sont représentées par leur numéro d'alarme. Par exemple, 26 pour l'alarme A26 ou 102 pour l'alarme A102.|de|Ermöglicht dem Anwender die Alarmstufe des Alarms zu ändern. Der Alarm wird dargestellt durch seine Alarmnummer. Zum Beispiel A26 für 26 und A102 für 102.")
QZ_METHOD_ATTRIBUTES(read_alarm_severity_meth, u"Read Severity|fr|Visu indice gravité|de|Lese Alarmstufe", u"Reports the severity level of the selected alarm.  The alarms are represented by their alarm number.  For example, A26 is 26 and A102 is 102.|fr|Indique l'indice de gravité de l'alarme sélectionnée. Les alarmes sont représentées par leur numéro d'alarme. Par exemple, 26 pour l'alarme A26 ou 102 pour l'alarme A102.|de|Zeigt die Alarmstufe des gewählten Alarms an. Der Alarm wird dargestellt durch seine Alarmnummer. Zum Beispiel A26 für 26 und A102 für 102.")
QZ_METHOD_ATTRIBUTES(review_alarm_severity_meth, u"Review Severity (All)|de|Stufe überprüfen (Alle)|fr|Visu gravité alarmes (toutes)", u"Reports the severity level of all the alarms.|fr|Indique l'indice de gravité de toutes les alarmes.|de|Zeigt die Alarmstufe aller Alarme an.")
QZ_METHOD_ATTRIBUTES(write_discrete_assignment_meth, u"Assign Discretes|fr|Source commande TOR|de|Zuweisung Binär", discrete_io_texts::DiscreteAssignmentHelp)
QZ_METHOD_ATTRIBUTES(read_discrete_assignment_meth, u"Read Action Assign|de|Lese Aktion Zuordnung|fr|Visu affectation TOR", u"For a selected discrete action, reports the associated discrete assignment.|fr|Indique quelle commande TOR est affectée à l'action sélectionnée.|de|Für eine gewählte Binäraktion, wird das zugehörige Binärsignal angezeigt.")
QZ_METHOD_ATTRIBUTES(review_discrete_assignment_meth, u"Read Action Assign (All)|de|Lese Aktion Zuordnung (Alle)|fr|Visu affectation TOR (toutes)", u"Cycles through the discrete actions and reports the associated discrete assignments.|fr|Passe en revue les actions TOR et indique quelle commande leur est affectée.|de|Zyklen der Binaäraktionen und zugehörige Binärzuordnungen.")
QZ_METHOD_ATTRIBUTES(select_acknowledge_alarm, u"Acknowledge the selected alarm|de|Bestätigung gewählten Alarm|fr|Acquitter l\u2019alarme sélectionnée")

// Diagnostic action and MODBUS data values
QZ_METHOD_ATTRIBUTES(perform_varDiagnostic_Action_Code, u"Perform Diagnostic Action|de|Diagnose Aktion ausführen|fr|Effectuer la commande de diagnostic")
QZ_METHOD_ATTRIBUTES(read_modbus_register, u"Read Modbus Data Value|de|Modbus Datenwert lesen|fr|Lecture valeur donnée Modbus")
QZ_METHOD_ATTRIBUTES(write_modbus_register, u"Write Modbus Data Value|de|Modbus Datenwert schreiben|fr|Ecrire donnée Modbus")

// Simulation
QZ_METHOD_ATTRIBUTES(write_simulation_params_massflow, u"Simulate Mass Flow|de|Simulation Masse Durchfl|fr|Simulation du débit massique")
QZ_METHOD_ATTRIBUTES(write_simulation_params_temp, u"Simulate Temperature|de|Simulation Temperatur|fr|Simulation de la température")
QZ_METHOD_ATTRIBUTES(write_simulation_params_Density, u"Simulate Density|de|Simulation Dichte|fr|Simulation de la masse volumique")

// Discrete input, alarm history, fault output and meter verification
QZ_METHOD_ATTRIBUTES(read_di_1_state, u"Read Discrete In|fr|Visu entrée TOR|de|Lesen Binäreingang", u"Reads the state of the Discrete Input.|fr|Affiche l'état de la sortie TOR.|de|Lesen des Status für den Binäreingang.")
QZ_METHOD_ATTRIBUTES(refresh_alarm_history, u"Refresh Alarm History|de|Aktualisierung der Alarmliste|fr|Rafraîchir l'historique des alarmes", u"Uploads the 50 alarm history records from the device. This method takes approximately 30 sec to run.|de|Läd die 50 Aufzeichnungen der Alarmliste vom Gerät herunter. Dieses Verfahren benötigt ca. 30 s.|fr|Télécharger l'historique des 50 dernières alarmes de l'appareil. L'exécution de cette méthode prend environ 30 secondes. ")
QZ_METHOD_ATTRIBUTES(set_FO_Fault, u"Set Fault Params")
QZ_METHOD_ATTRIBUTES(meth_meter_verification, u"Meter Verification|de|Sensor Verifikation|fr|Validation débitmètre", u"Starts meter verification and shows the result PASS or FAIL. This procedure takes upto 4 minutes.")
QZ_METHOD_ATTRIBUTES(abort_meter_verification, u"", u"")

}  // namespace qz::component::methods
