// Builders of the HART universal variables: identity, reply status, manufacturer, addressing and texts.
#include "items/builders.h"
#include "items/library/library_texts.h"
#include "items/library/universal_texts.h"

namespace qz::component::vars {

using texts::Special;

namespace universal_variables {
namespace {

// The manufacturer codes that manufacturer_id and private_label_distributor name, each entry's
// text taken from the manufacturer identification table.
void ManufacturerEntries(VarBuilder& v) {
    // EnumType takes the largest value to be held, here 253, whereas UnsignedType takes a count of
    // bytes. Adding a code above 253 means raising it.
    v.EnumType(253);
    // The bound is inclusive, so this gives 74 entries without a gap. Each code borrowed here
    // relies on an entry in the identification table.
    for (int32_t code = 1; code <= 74; ++code) v.BorrowedEnum(u"company_identification_code", code);
    // Codes outside the continuous run are listed one by one, which makes 79 in all. Values such
    // as 0, 75 or 200 get no text from this list.
    for (int32_t code : {100, 250, 251, 252, 253}) v.BorrowedEnum(u"company_identification_code", code);
}

}  // namespace
}  // namespace universal_variables

// Device identity

void unique_device_type_code(VarBuilder& v) {
    // Only 0, 253 and 254 are named; the size follows from the highest, 254.
    v.EnumType(254);
    v.Enum(0, u"ASCII Term|fr|Term ASCII|kt|.b.ASCII Term.e.");
    v.Enum(253, Special);
    v.Enum(254, u"Expansion|fr|Expansion|de|Expansion|kt|kakutyou");
    v.Classes({CLASS_LOCAL});
}

void request_preambles(VarBuilder& v) {
    v.Help(universal_texts::RequestPreamblesHelp);
    v.Label(u"Num req preams|fr|Nbr préamb requis|de|Anz.ben.Einleit.|kt|puriannburusuu");
    v.Handling(ReadOnly);
    v.Classes({CLASS_HART});
    v.UnsignedType(1);
    // Both limits are set because the one-byte type alone would admit 0 to 255; values from 2 to
    // 20 are in range.
    v.MinValue(2);
    v.MaxValue(20);
}

void universal_revision(VarBuilder& v) {
    v.Help(universal_texts::UniversalRevisionHelp);
    v.Label(u"Universal rev|fr|Indice universel|de|Universal Rev.|kt|yuniba-saru rebizyonn");
    v.Handling(ReadOnly);
    v.Classes({CLASS_HART});
    v.UnsignedType(1);
    // Keeps 254 and 255 out of range. No lower limit is set, so 0 and 1 stay valid, unlike in
    // transmitter_revision.
    v.MaxValue(253);
}

void transmitter_revision(VarBuilder& v) {
    v.Help(universal_texts::TransmitterRevisionHelp);
    v.Label(u"Fld dev rev|fr|Indice instrument|de|Feldgeräte Rev.|kt|fwi-rudodebaisu rebizyonn");
    v.Handling(ReadOnly);
    v.Classes({CLASS_HART});
    v.UnsignedType(1);
    // Revisions start at 2 here, so a reported 0 or 1 is out of range.
    v.MinValue(2);
    v.MaxValue(253);
}

void software_revision(VarBuilder& v) {
    v.Help(universal_texts::SoftwareRevisionHelp);
    v.Label(u"Software rev|fr|Indice logiciel|de|Software Rev.|kt|sohutowhea rebizyonn");
    v.Handling(ReadOnly);
    v.Classes({CLASS_DEVICE});
    v.UnsignedType(1);
    // The device sends a whole number of tenths: a raw byte of 57 becomes 5.7. The display format
    // below keeps one decimal to match; with none, 5.7 and 6.0 would look alike.
    v.ScalingFactor(0.1);
    v.MaxValue(253);
    v.DisplayFormat(u".1f");
}

void hardware_revision(VarBuilder& v) {
    v.Help(universal_texts::HardwareRevisionHelp);
    v.Label(u"Hardware rev|fr|Indice matériel|de|Hardware Rev.|kt|ha-dowhea rebizyonn");
    v.Handling(ReadOnly);
    v.Classes({CLASS_DEVICE});
    // Declared as a full byte, although the identity reply fills it through the mask 0xF8, which
    // leaves five bits and so at most 31.
    v.UnsignedType(1);
}

void physical_signaling_code(VarBuilder& v) {
    v.Help(universal_texts::PhysicalSignalingCodeHelp);
    v.Label(u"Physicl signl code|fr|Code signal phys|de|Code phys.Sign.|kt|fwizikaru sigunaru ko-do");
    v.Handling(ReadOnly);
    v.Classes({CLASS_DEVICE});
    // The reply mask 0x07 can deliver 0 to 7, but only 0, 1 and 2 have a text.
    v.EnumType(2);
    v.BorrowedEnum(u"physical_signaling_codes", 0);
    v.BorrowedEnum(u"physical_signaling_codes", 1);
    v.BorrowedEnum(u"physical_signaling_codes", 2);
}

void device_flags(VarBuilder& v) {
    v.Help(universal_texts::DeviceFlagsHelp);
    v.Label(u"Dev flags|fr|Fanions instrument|de|Gerätekennzeichen|kt|debaisu sirusi");
    v.Handling(ReadOnly);
    v.Classes({CLASS_HART});
    // The first argument is the width in bytes, the second the highest bit mask in use. Entries
    // are masks, not positions, so 0x04 means bit 2. A new flag 0x08 would need the second
    // argument raised as well.
    v.BitEnumType(1, 4);
    v.BorrowedBit(u"flag_assignment", 0x01);
    v.BorrowedBit(u"flag_assignment", 0x02);
    v.BorrowedBit(u"flag_assignment", 0x04);
}

void device_id(VarBuilder& v) {
    v.Help(universal_texts::DeviceIdHelp);
    v.Label(u"Dev id|fr|Id instrument|de|Gerätebezeichnung|kt|debaisu .b.ID.e.");
    v.Handling(ReadOnly);
    v.Classes({CLASS_HART});
    // Three bytes, so the identifier runs from 0 to 16777215. It is not unique by itself: HART
    // combines it with the manufacturer and device type.
    v.UnsignedType(3);
}

// Reply status

void response_code(VarBuilder& v) {
    v.Help(universal_texts::ResponseCodeHelp);
    v.Classes({CLASS_HART, CLASS_DIAGNOSTIC});
    // Success is the only text kept with the variable. The other codes get their meaning from the
    // ResponseCodes rows of each command, since the same number can mean different things in
    // different commands.
    v.EnumType(0);
    v.Enum(0, u"Success|fr|Succès|de|Erfolg|kt|seikou");
}

void comm_status(VarBuilder& v) {
    // Built once and shared by the five bits, so each transmission error is classed alike, as
    // hardware related and correctable.
    const StatusInfo communicationError = StatusMembers({STATUS_HARDWARE, STATUS_CORRECTABLE});
    v.Help(universal_texts::CommStatusHelp);
    v.Classes({CLASS_HART, CLASS_DYNAMIC, CLASS_DIAGNOSTIC});
    // HART uses the first status byte in two ways: with 0x80 set it reports communication errors,
    // otherwise it is a response code. The flags therefore end at 0x40. A received 0x88 is 0x80
    // plus 0x08, a longitudinal parity error.
    v.BitEnumType(1, 0x40);
    v.Bit(0x02, u"Buffer overflow|fr|Débordement tampon|de|Pufferüberlauf|kt|baltufwa- o-ba-huro-", communicationError);
    v.Bit(0x08, u"Longitudinal parity error|fr|Erreur parité longitudinale|de|Längsparitätsfehler", communicationError);
    v.Bit(0x10, u"Framing error|fr|Erreur trame|de|Formfehler|kt|hure-mu era-", communicationError);
    v.Bit(0x20, u"Overrun error|fr|Erreur cadence|de|Ueberlauffehler|kt|o-ba-rann era-", communicationError);
    v.Bit(0x40, u"Vertical parity error|fr|Erreur parité verticale|de|Vertikalparitätsfehl", communicationError);
}

void device_status(VarBuilder& v) {
    v.Label(u"Device status|de|Gerätestatus");
    v.Help(universal_texts::DeviceStatusHelp);
    v.Handling(ReadOnly);
    v.Classes({CLASS_HART, CLASS_DYNAMIC, CLASS_DIAGNOSTIC});
    // All eight bits are in use, up to 0x80, and several can be set together: 0x60 means a restart
    // (0x20) and a changed configuration (0x40).
    v.BitEnumType(1, 0x80);
    // The status output kind follows the source of the condition: OUTPUT_DV for the two process
    // variable bits, OUTPUT_AO for the two analog output bits.
    v.Bit(0x01, u"Process applied to the primary variable is outside the operating limits of the field device|fr|Variable primaire hors limites|de|Prozeß der Hauptvariablen ist außerhalb des Arbeitsbereiches des Feldgeräts|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu", StatusOutput(OUTPUT_DV, false, true));
    v.Bit(0x02, u"Process applied to the non-primary variable is outside the operating limits of the field device|fr|Variable non primaire hors lim.|de|Prozeß der Nebenvariablen ist außerhalb des Arbeitsbereiches des Feldgeräts|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu", StatusOutput(OUTPUT_DV, false, true));
    v.Bit(0x04, u"Analog output 1 and its digital representation are outside the operating range limits, and not responding to input|fr|Var prim & sortie analog 1 sat|de|Analogausgang 1 und der digitale Wert sind außerhalb Meßbereich, keine Reaktion auf Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga opere-thinngurennzirimiltutowo koeteimasu, nyuuryokuni outousimasenn", StatusOutput(OUTPUT_AO, false, true));
    // The two flags are the reverse of those on the bits before it: true, false marks an output
    // held fixed, false, true one beyond its limits.
    v.Bit(0x08, u"Analog output 1 and its digital representation are in fixed mode, and not responsive to input changes|fr|Var prim & sortie analog 1 const|de|Analogausgang 1 und der digitale Wert sind auf Festwert, keine Uebereinstimmung mit Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga koteimo-doni naltuteimasu, nyuuryokuga hennkasitemo outousimasenn", StatusOutput(OUTPUT_AO, true, false));
    // Shares STATUS_MORE with 0x80. Both say that something is up without saying what, so the
    // detail has to come from further status data.
    v.Bit(0x10, u"Field device has more status available|fr|Il y a d'autres infos d'état|de|Feldgerät hat mehr Statusinformationen|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu", StatusMembers({STATUS_MORE}));
    v.Bit(0x20, u"A reset or self test of the field device has occurred, or power has been removed and reapplied|fr|Démarrage initial|de|Feldgerät Kaltstart oder Selbsttest erfolgt, bzw.Energiezufuhr war unterbrochen|kt|fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, denngennwo irenaositekudasai", StatusMembers({STATUS_MISC}));
    // The only bit with STATUS_IGNORE_IN_TEMPORARY_MASTER, which sets it apart from the restart
    // bit 0x20, classed as STATUS_MISC alone.
    v.Bit(0x40, u"A modification has been made to the configuration of the field device|fr|La configuration a changé|de|Feldgerät Konfiguration wurde verändert", StatusMembers({STATUS_MISC, STATUS_IGNORE_IN_TEMPORARY_MASTER}));
    v.Bit(0x80, u"Field device has malfunctioned due to a hardware error or failure|fr|Mauvais fonctionnement instr.|de|Fehlfunktion Feldgerät: Gerätefehler oder Ausfall|kt|fwi-rudodebaisuha ha-dowheaera- mataha kosyounotame seizyounidousasimasenn", StatusMembers({STATUS_MORE}));
}

// Manufacturer identification

void manufacturer_id(VarBuilder& v) {
    v.Help(universal_texts::ManufacturerIdHelp);
    v.Label(u"Manufacturer|fr|Fabricant|de|Hersteller|kt|me-ka-");
    v.Handling(ReadOnly);
    v.Classes({CLASS_HART});
    // Label, help and class are this variable's own; only the code list is shared.
    universal_variables::ManufacturerEntries(v);
}

void private_label_distributor(VarBuilder& v) {
    v.Help(universal_texts::PrivateLabelDistributorHelp);
    v.Label(u"Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-");
    v.Handling(ReadOnly);
    v.Classes({CLASS_DEVICE});
    // Uses the same codes as manufacturer_id, so a code added to the helper shows up in both
    // variables.
    universal_variables::ManufacturerEntries(v);
}

// Addressing, texts and write protection

void polling_address(VarBuilder& v) {
    v.Help(universal_texts::PollingAddressHelp);
    v.Label(u"Poll addr|fr|Adresse|de|Aufrufadresse|kt|po-ru adoresu");
    v.Handling(WriteOnly);
    v.Classes({CLASS_HART});
    v.UnsignedType(1);
    // Limits the byte to 0 to 15, the range write_polling_address may send.
    v.MaxValue(15);
}

void tag(VarBuilder& v) {
    v.Help(universal_texts::TagHelp);
    v.Label(u"Tag|fr|Repère|de|Instr.kennzeichen");
    v.Classes({CLASS_DEVICE});
    // The length counts characters, not bytes. Packed ASCII uses six bits for each, so 8
    // characters take 48 bits, or 6 bytes, and lower-case letters cannot be stored. A length that
    // is a multiple of four fills whole bytes.
    v.TextType(TYPE_PACKED_ASCII, 8);
}

void message(VarBuilder& v) {
    v.Help(universal_texts::MessageHelp);
    v.Label(u"Message|fr|Message|de|Nachricht|kt|meltuse-zi");
    v.Classes({CLASS_DEVICE});
    // 32 characters pack into 24 bytes.
    v.TextType(TYPE_PACKED_ASCII, 32);
}

void descriptor(VarBuilder& v) {
    v.Help(universal_texts::DescriptorHelp);
    v.Label(u"Descriptor|fr|Descripteur|de|Beschreibung|kt|kizyutu");
    v.Classes({CLASS_DEVICE});
    // 16 characters pack into 12 bytes.
    v.TextType(TYPE_PACKED_ASCII, 16);
}

void date(VarBuilder& v) {
    v.Help(universal_texts::DateHelp);
    v.Label(u"Date|fr|Date|de|Datum|kt|hiduke");
    v.Classes({CLASS_DEVICE});
    // A HART date is three bytes: day, month and the year less 1900, so 2024 travels as 124.
    v.DateType();
}

void write_protect(VarBuilder& v) {
    v.Help(universal_texts::WriteProtectHelp);
    v.Label(u"Write protect|fr|Protect en écrit|de|Schreibgeschützt|kt|kakikomikinnsi");
    v.Handling(ReadOnly);
    v.Classes({CLASS_DYNAMIC, CLASS_DEVICE});
    // Two answers, 0 and 1, are followed by a gap up to the special codes 250 to 253, which set
    // the size.
    v.EnumType(253);
    v.Enum(0, u"No |de|Nein|fr|Non");
    v.Enum(1, u"Yes|fr|Oui|de|Ja|kt|.b.Yes.e.");
    v.Enum(250, u"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai");
    v.Enum(251, u"None|fr|Néant|de|Kein|kt|nasi");
    v.Enum(252, u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn");
    v.Enum(253, Special);
}

void final_assembly_number(VarBuilder& v) {
    v.Help(universal_texts::FinalAssemblyNumberHelp);
    v.Label(u"Final asmbly num|fr|Numéro ens final|de|Werknummer|kt|seizoubanngou");
    v.Classes({CLASS_DEVICE});
    v.UnsignedType(3);
    // 16777215 is 2^24 - 1, the most three bytes can hold, and it has eight digits, which the edit
    // format below allows for. Type, limit and format must change together.
    v.MaxValue(16777215);
    v.EditFormat(u"8u");
}

}  // namespace qz::component::vars
