// Builders of the fault setup collections: per output, its fault code and its fault level.
#include <string_view>

#include "items/builders.h"

namespace qz::component::collections {

namespace fault_setup_collections {
namespace {

// The two members, fault code first.
void FaultSetup(CollectionBuilder& c, std::u16string_view label, std::u16string_view code, std::u16string_view level) {
    c.Label(label);
    c.NewMembers();
    c.Member(u"FAULT_CODE", code, u"fault code|de|Alarm Code|fr|Action sur défaut");
    c.Member(u"FAULT_VAL", level, u"fault level|de|Störungs Level|fr|Niveau sur défaut");
}

}  // namespace
}  // namespace fault_setup_collections

void ao_1_fault_setup(CollectionBuilder& c) {
    fault_setup_collections::FaultSetup(c, u"AO1 Fault Setup|de|AO1 Fehler Einstellung|fr|Config défaut MA1", u"ao_1_fault_code", u"ao_1_fault_level");
}

void fo_fault_setup(CollectionBuilder& c) {
    fault_setup_collections::FaultSetup(c, u"FO Fault Setup|de|FO Fehler Einstellung|fr|Config défaut SI", u"fo_fault_code", u"fo_fault_level");
}

// The digital communication has no fault level of its own.
void dig_comm_fault_setup(CollectionBuilder& c) {
    fault_setup_collections::FaultSetup(c, u"Dig. Comm Fault Setup|de|Dig. Komm. Fehler Einstellung|fr|Confg déf comm num", u"dig_comm_fault_code", u"unknown_float");
}

void di_fault_setup(CollectionBuilder& c) {
    fault_setup_collections::FaultSetup(c, u"DI Fault Setup|de|DI Fehler Einstellung|fr|Config défaut DI", u"fo_fault_code", u"fo_fault_level");
}

void do_fault_setup(CollectionBuilder& c) {
    fault_setup_collections::FaultSetup(c, u"DO Fault Setup|de|DO Fehler Einstellung|fr|Config défaut DO", u"fo_fault_code", u"fo_fault_level");
}

}  // namespace qz::component::collections
