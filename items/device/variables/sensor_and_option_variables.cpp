// Builders of the device's hardware and options: the sensor type, the output option board, the
// engineered-to-order number and the word of installed features.
#include <cstdint>
#include <string_view>
#include <utility>

#include "items/builders.h"
#include "items/library/tables/code_table.h"

namespace qz::component::vars {
namespace sensor_and_option_variables {
namespace {

// The output option boards, in ascending order (no board 7). Boards 5, 6 and 8 to 12 name
// transmitter products; their texts are neutral placeholders that keep each entry's sections.
constexpr std::pair<int32_t, std::u16string_view> OutputBoards[] = {
    {0, tables::None},
    {1, u"Analog I/O|de|Analog E/A|fr|E/S analogiques"},
    {2, u"Fieldbus (H1)|de|Fieldbus (H1)|fr|Bus de terrain (H1)"},
    {3, u"IS Output|de|Eigensicherer Ausgang|fr|Sortie SI"},
    {4, u"Config I/O|fr|Config des E/S|de|Konfig. E/A"},
    {5, u"Transmitter Model A Config I/O|fr|Transmetteur modèle A config des E/S|de|Transmitter Modell A Konfig. E/A"},
    {6, u"Transmitter Model B"},
    {8, u"Transmitter Model C"},
    {9, u"Model 5170K Analog|de|Modell 5170K Analog|fr|Modèle 5170K analogique"},
    {10, u"Model 5170K FOUNDATION fieldbus"},
    {11, u"Model 5170K DeviceNet"},
    {12, u"Model 5170K PROFIBUS DP"},
};

// The installed features, in the order they are put.
constexpr std::pair<int32_t, std::u16string_view> Features[] = {
    {2, u"Flow Only Device|de|Nur Durchlussgerät|fr|Pur débitmètre"},
    {4, u"Density Only Device|de|Nur Dichtegerät|fr|Pur densimètre"},
    {1, u"Custody Transfer|fr|Trans commerciales|de|Eichamtl Verkehr"},
    {8, u"API"},
    {16, u"Enhanced Density|fr|Densimètre|de|Erweiterte Dichte"},
    {32, u"Batcher|fr|Prédéterminateur|de|Batch Var"},
};

// Our own wording: the device data gives none.
constexpr std::u16string_view FeaturesHelp =
    u"The features installed in the device.|fr|Fonctionnalités installées dans l'appareil.|de|Im Gerät installierte Merkmale.";

}  // namespace
}  // namespace sensor_and_option_variables

void sens_type_code(VarBuilder& v) {
    v.Help(u"This parameter indicates which type of sensor is being used for process measurement.|de|Dieser Parameter zeigt an welcher Sensor zur Messung im Prozess verwendet wird.|fr|Ce paramètre spécifie le type de capteur qui est utilisé pour les mesures.");
    v.Classes({CLASS_INPUT});
    v.ConstantUnit(u"");
    v.Label(u"Sensor Type|de|Sensor Typ|fr|Type capteur");
    v.EnumType(1);
    v.Enum(0, u"Other|de|Andere|fr|Autre");
    v.Enum(1, u"Velta|de|Velta|fr|Velta");
    v.Handling(ReadWrite);
}

void output_opt_brd(VarBuilder& v) {
    v.Help(u"This parameter represents the various types of output option boards that are available.|de|Dieser Parameter stellt die verfügbaren  Ausgangsplatinen dar.|fr|Ce paramètre représente les différents types de cartes d'option de sortie disponibles.");
    v.Classes({CLASS_DEVICE});
    v.Label(u"Output Opt. Brd.|de|Ausgangsboard|fr|Carte de sorties");
    v.EnumType(12);
    for (const auto& [value, description] : sensor_and_option_variables::OutputBoards) v.Enum(value, description);
    v.Handling(ReadOnly);
}

// Its class comes first, and its label before its help.
void CEQ_Number(VarBuilder& v) {
    v.Classes({CLASS_DEVICE});
    v.Label(u"CEQ Number|de|Nummer Sonderausführung|fr|Numéro de CEQ");
    v.Help(u"Engineered to Order (ETO) number for the transmitter");
    v.UnsignedType(2);
    v.Handling(ReadOnly);
}

void feature_key(VarBuilder& v) {
    v.Help(sensor_and_option_variables::FeaturesHelp);
    v.Classes({CLASS_DEVICE});
    v.Label(u"Features|fr|Fonctionnalités|de|Merkmale");
    v.BitEnumType(2, 32);
    for (const auto& [bit, description] : sensor_and_option_variables::Features) v.Bit(bit, description);
    v.Handling(ReadOnly);
}

}  // namespace qz::component::vars
