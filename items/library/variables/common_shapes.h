// Shapes and texts that several groups of common-practice variables share.
#pragma once
#include <string_view>

#include "items/builders.h"

namespace qz::component::variables {

// Label and help of the first operating mode.
inline constexpr std::u16string_view OperatingMode1Label = u"Operate mode 1|fr|Mode fonct 1|de|Betriebsart 1|kt|sousa mo-do1";
inline constexpr std::u16string_view OperatingMode1Help = u"Field Device Specific Operating Mode 1- A possible mode of operation in Field Device.|fr|Mode de fonctionnement 1 de l'instrument- Mode de fonctionnement possible de l'instrument.|de|Feldgerätespezifische Betriebsart 1- Eine Betriebsart des Feldgerätes.|kt|fwi-rudodebaisu supesifwiltuku opere-thinngu mo-do1 - gennzaino fwi-rudodebaisuno opere-syonnmo-do.";

// Helps of the four indexes into the dynamic variables, by position.
inline constexpr std::u16string_view DynamicVariablesIndexHelp1 = u"Index into Dynamic Variables Array- Is the first an array of addresses, whose value is identified by the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La première d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die erste in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.";
inline constexpr std::u16string_view DynamicVariablesIndexHelp2 = u"Index into Dynamic Variables Array- Is the second of an array of addresses, whose value identified by the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La deuxième d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die zweite in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.";
inline constexpr std::u16string_view DynamicVariablesIndexHelp3 = u"Index into Dynamic Variables Array- Is the third of an array of addresses, whose value identified by the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La troisième d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die dritte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.";
inline constexpr std::u16string_view DynamicVariablesIndexHelp4 = u"Index into Dynamic Variables Array- Is the fourth of an array of addresses, whose value identified by the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La quatrième d'un groupe d'adresses, dont la valeur est fournie par le code de variable d'instrument.|de|Index in Aufstellung dynamischer Variablen- die vierte in einer Aufstellung von Adressen, deren Wert durch den Variablen Code erkannt wird.";

// An operating mode: a read-only one-byte enumeration whose single entry, 0, takes its text from
// the operating-mode code table at every build.
inline void OperatingMode(VarBuilder& v, std::u16string_view label, std::u16string_view help) {
    v.Help(help);
    v.Label(label);
    v.Handling(ReadOnly);
    v.Classes({CLASS_DIAGNOSTIC, CLASS_DEVICE});
    v.EnumType(0);
    v.BorrowedEnum(u"operating_mode_code", 0);
}

// A local selector: a one-byte index into the array, whose valid values are the indexes of the
// array's elements; the frame's handling is left as it is.
inline void LocalIndex(VarBuilder& v, std::u16string_view help, std::u16string_view array) {
    v.Help(help);
    v.IndexType(array);
    v.Classes({CLASS_LOCAL});
}

}  // namespace qz::component::variables
