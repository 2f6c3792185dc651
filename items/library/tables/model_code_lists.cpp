// The maker's model-code lists, one per brand (the device's own list is with its identity). The model codes and
// names are neutral placeholders (a plain word and a number) that keep each list's length, order
// and language sections.
#include "items/builders.h"
#include "items/library/tables/code_table.h"

namespace qz::component::vars {

namespace model_code_lists {
namespace {

using tables::CodeEntry;

// Connects the numeric codes a device reports to the model texts shown for them. Each entry holds
// a code and one string whose first section is the default text, followed by sections tagged fr,
// de and kt where they exist. Each builder at the end of the file hands one table to
// tables::CodeTable, together with the largest code in that table. That number is written by hand,
// so a new entry with a higher code needs both places changed.
constexpr CodeEntry TarnwickModels[] = {
    {10, u"Model 1010|fr|Modèle 1010|de|Modell 1010|kt|moderu 1010"},
    {13, u"Model 1013|fr|Modèle 1013|de|Modell 1013|kt|moderu 1013"},
    {16, u"Model 1016|fr|Modèle 1016|de|Modell 1016|kt|moderu 1016"},
    {19, u"Model 1019|fr|Modèle 1019|de|Modell 1019|kt|moderu 1019"},
    {22, u"Model 1022|fr|Modèle 1022|de|Modell 1022|kt|moderu 1022"},
    {25, u"Model 1025|fr|Modèle 1025|de|Modell 1025|kt|moderu 1025"},
    {28, u"Model 1028|fr|Modèle 1028|de|Modell 1028|kt|moderu 1028"},
    {31, u"Model 1031|fr|Modèle 1031|de|Modell 1031|kt|moderu 1031"},
    {34, u"Model 1034|fr|Modèle 1034|de|Modell 1034|kt|moderu 1034"},
    {37, u"Model 1037|fr|Modèle 1037|de|Modell 1037|kt|moderu 1037"},
    {40, u"Model 1040|fr|Modèle 1040|de|Modell 1040|kt|moderu 1040"},
    {43, u"Model 1043|fr|Modèle 1043|de|Modell 1043|kt|moderu 1043"},
    {46, u"Model 1046|fr|Modèle 1046|de|Modell 1046|kt|moderu 1046"},
    {49, u"Model 1049|fr|Modèle 1049|de|Modell 1049|kt|moderu 1049"},
    {52, u"Model 1052|fr|Modèle 1052|de|Modell 1052|kt|moderu 1052"},
    {55, u"Model 1055|kt|moderu 1055"},
    {58, u"Model 1058|kt|moderu 1058"},
    {61, u"Model 1061|kt|moderu 1061"},
    {64, u"Model 1064|kt|moderu 1064"},
    {67, u"Model 1067|kt|moderu 1067"},
    {70, u"Model 1070|kt|moderu 1070"},
    {73, u"Model 1073|kt|moderu 1073"},
    {76, u"Model 1076"},
    {79, u"Model 1079"},
    {82, u"Model 1082"},
    {85, u"Model 1085"},
    {88, u"Model 1088"},
    {91, u"Model 1091"},
    {94, u"Model 1094"},
    {97, u"Model 1097"},
    {100, u"Model 1100"},
    {103, u"Model 1103"},
    {106, u"Model 1106"},
    {109, u"Model 1109"},
    {112, u"Model 1112"},
    {115, u"Model 1115"},
    {118, u"Model 1118"},
    {121, u"Model 1121"},
    {124, u"Model 1124"},
};

// A separate table because its codes overlap those of TarnwickModels with different texts: 19 is
// Analyzer 2019 here and Model 1019 there. Codes rise in steps of 4, and the later entries carry
// fewer languages, down to the default text alone at 31.
constexpr CodeEntry TarnwickAnalyticalModels[] = {
    {3, u"Analyzer 2003|fr|Analyseur 2003|de|Analysator 2003|kt|bunnsekikei 2003"},
    {7, u"Analyzer 2007|fr|Analyseur 2007|de|Analysator 2007|kt|bunnsekikei 2007"},
    {11, u"Analyzer 2011|fr|Analyseur 2011|de|Analysator 2011|kt|bunnsekikei 2011"},
    {15, u"Analyzer 2015|fr|Analyseur 2015|de|Analysator 2015|kt|bunnsekikei 2015"},
    {19, u"Analyzer 2019|kt|bunnsekikei 2019"},
    {23, u"Analyzer 2023|kt|bunnsekikei 2023"},
    {27, u"Analyzer 2027|kt|bunnsekikei 2027"},
    {31, u"Analyzer 2031"},
};

// The codes are unevenly spaced, so an entry's position says nothing about its code. The entry for
// 4 has no fr or de section.
constexpr CodeEntry ZubrelModels[] = {
    {4, u"Model 3004|kt|moderu 3004"},
    {9, u"Model 3009|fr|Modèle 3009|de|Modell 3009|kt|moderu 3009"},
    {17, u"Model 3017|fr|Modèle 3017|de|Modell 3017|kt|moderu 3017"},
};

}  // namespace
}  // namespace model_code_lists

// 124 is the code of the last entry, not the entry count, which is 39.
void tarnwick_model_code(VarBuilder& v) { tables::CodeTable(v, 124, model_code_lists::TarnwickModels); }

// 31 is the largest analytical code; the table itself has eight entries.
void tarnwick_analytical_model_code(VarBuilder& v) { tables::CodeTable(v, 31, model_code_lists::TarnwickAnalyticalModels); }

// 17 is again the largest code, here of three entries.
void zubrel_model_code(VarBuilder& v) { tables::CodeTable(v, 17, model_code_lists::ZubrelModels); }

}  // namespace qz::component::vars
