// The burst-mode, physical-signalling, device-flag, operating-mode and analog-output code tables.
#include "items/builders.h"
#include "items/library/tables/code_table.h"

namespace qz::component::vars {

namespace device_code_tables {
namespace {

using tables::CodeEntry;

// These rows leave out the third field, so their help is the empty default of CodeEntry.
constexpr CodeEntry BurstModes[] = {
    {0, u"Off|fr|Arrêt|de|Aus|kt|.b.Off.e."},
    {1, u"On|fr|Marche|de|Ein|kt|.b.On.e."},
};

// Codes 4 and 5 have no entry. The last row borrows the shared text Special but files it under 6,
// whereas the reserved list gives the same text the value 253; the two numbers are not
// interchangeable between tables.
constexpr CodeEntry PhysicalSignals[] = {
    {0, u"Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu"},
    {1, u"Bell 202 voltage|fr|Tension Bell 202|de|Bell 202 Spannung|kt|.b.Bell 202 .e.dennatu"},
    {2, u"RS-485|fr|RS 485|kt|.b.RS-485.e."},
    {3, u"RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.", u"Standards designation.|fr|Désignation standard.|de|Standard Schnittstelle.|kt|hyouzyunn meisyou"},
    {6, tables::Special},
};

// Each value is the mask of one flag bit.
constexpr CodeEntry Flags[] = {
    {1, u"Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät|kt|marutisennsa- debaisu", u"Multi Sensor Field Device|fr|Instrument multicapteur|de|Mehrfachsensor Feldgerät|kt|marutisennsa- fwi-rudodebaisu"},
    {2, u"Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung benöt.|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto"},
    {4, u"Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu"},
};

// A single row is enough here, since the builder used for this table adds the reserved codes and
// the finished list has five entries.
constexpr CodeEntry OperatingModes[] = {
    {0, u"Normal|fr|Normal|kt|no-maru"},
};

// Numbering starts at 1, so code and array index differ by one: AO1 is code 1 at index 0, and 0
// has no entry.
constexpr CodeEntry AnalogOutputs[] = {
    {1, u"AO1|fr|Sortie ana 1|de|Analogausgang 1|kt|.b.AO1.e.", u"Analog Output 1|fr|Sortie analogique 1|de|Analogausgang 1|kt|anarogusyuturyoku 1"},
    {2, u"AO2|fr|Sortie ana 2|de|Analogausgang 2|kt|.b.AO2.e.", u"Analog Output 2|fr|Sortie analogique 2|de|Analogausgang 2|kt|anarogusyuturyoku 2"},
    {3, u"AO3|fr|Sortie ana 3|de|Analogausgang 3|kt|.b.AO3.e.", u"Analog Output 3|fr|Sortie analogique 3|de|Analogausgang 3|kt|anarogusyuturyoku 3"},
    {4, u"AO4|fr|Sortie ana 4|de|Analogausgang 4|kt|.b.AO4.e.", u"Analog Output 4|fr|Sortie analogique 4|de|Analogausgang 4|kt|anarogusyuturyoku 4"},
};

}  // namespace
}  // namespace device_code_tables

void burst_mode_control_code(VarBuilder& v) { tables::CodeTableWithReserved(v, device_code_tables::BurstModes); }

// This table goes without the reserved codes, so the bound is given by hand and equals the largest
// value in the rows. A row added above 6 needs the bound raised with it.
void physical_signaling_codes(VarBuilder& v) { tables::CodeTable(v, 6, device_code_tables::PhysicalSignals); }

// The bound is the largest mask in the table, 4, and not its row count, 3.
void flag_assignment(VarBuilder& v) { tables::CodeTable(v, 4, device_code_tables::Flags); }

void operating_mode_code(VarBuilder& v) { tables::CodeTableWithReserved(v, device_code_tables::OperatingModes); }

// Here the bound 4 is both the last output number and the row count, because the codes run from 1
// without gaps.
void analog_output_numbers_code(VarBuilder& v) { tables::CodeTable(v, 4, device_code_tables::AnalogOutputs); }

}  // namespace qz::component::vars
