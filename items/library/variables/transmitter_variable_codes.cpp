// The four device-variable codes that select the transmitter variables of one read.
#include "items/builders.h"
#include "items/library/variables/common_shapes.h"

namespace qz::component::vars {

namespace transmitter_variable_codes {
namespace {

// A code index: one device-variable code, valid values the indexes of the transmitter variables.
void CodeIndex(VarBuilder& v, std::u16string_view help) { variables::LocalIndex(v, help, u"transmitter_variables"); }

}  // namespace
}  // namespace transmitter_variable_codes

void transmitter_variable_code_1(VarBuilder& v) { transmitter_variable_codes::CodeIndex(v, variables::DynamicVariablesIndexHelp1); }
void transmitter_variable_code_2(VarBuilder& v) { transmitter_variable_codes::CodeIndex(v, variables::DynamicVariablesIndexHelp2); }
void transmitter_variable_code_3(VarBuilder& v) { transmitter_variable_codes::CodeIndex(v, variables::DynamicVariablesIndexHelp3); }
void transmitter_variable_code_4(VarBuilder& v) { transmitter_variable_codes::CodeIndex(v, variables::DynamicVariablesIndexHelp4); }

}  // namespace qz::component::vars
