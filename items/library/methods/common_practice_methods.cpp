// The common-practice methods: the loop warning, the scaled output trim and its two abort methods.
#include "items/builders.h"
#include "items/library/command_numbers.h"

namespace qz::component::methods {
namespace common_practice_methods {
namespace {
constexpr std::u16string_view Warning =
    u"WARN-Remove loop from automatic control before sending. You may return loop to automatic control after sending.|fr|ATTENTION- Sortir la boucle du mode automatique avant de transmettre.|de|WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden autom. Steuerg. ev. wieder einschalten.|kt|.b.WARN - .e.de-tawo sousinnsurumaeni ru-puno o-tokonntoro-ruwo kaizyositekudasai. sousinnwo syuuryousitara ru-puwo o-tokonntoro-runi modositekudasai.";

constexpr std::u16string_view LoopWarning =
    u"WARN-Loop should be removed from automatic control|fr|ATTENTION- Sortir la boucle du mode automatique|de|WARNUNG-Automat. Steuerg. sollte abgeschaltet werd|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai";
constexpr std::u16string_view ScaleQuestion =
    u"Trim will be scaled from %{low} to %{high}|fr|Mise à l'échelle ajust de %{low} à %{high}|de|Abgleich skaliert von %{low} bis %{high}|kt|%{.b.low}.e.kara %{.b.high}.e.madeno suke-rude torimusimasu";
constexpr std::u16string_view ScaleOptions = u"Proceed;Change|fr|Exécuter;Modifier|de|Weiter;Aendern|kt|tudukeru;hennkou";
constexpr std::u16string_view LowEntry =
    u"Set scale- Lo output value|fr|Régl mini d'échelle|de|Skalierung best. unt. Wert|kt|seltuto suke-ru - .b.Lo .e.syuturyokuti";
constexpr std::u16string_view HighEntry =
    u"Set scale- Hi output value|fr|Régl maxi d'échelle|de|Skalierung best. ob. Wert|kt|seltuto suke-ru - .b.Hi .e.syuturyokuti";
constexpr std::u16string_view InvalidScale =
    u"high - low = 0 is invalid|fr|Maxi - mini = 0 ; incorrect|de|Ob. - Unt.Wert = 0 ungült|kt|hai - ro- = 0ha mukoudesu";
constexpr std::u16string_view ConnectMeter =
    u"Connect reference meter|fr|Relier indicateur de réf|de|Referenzanzeige anschl.|kt|kizyunnno sokuteikini setuzokusimasu";
constexpr std::u16string_view OutputAt4mA =
    u"Setting fld dev output to 4mA|fr|Réglage de la sortie de l'instrument à 4mA|de|Setzen Ausg.Feldgerät auf 4mA|kt|fwi-rudodebaisuno syuturyokuwo 4.b.mA.e.nisimasu";
constexpr std::u16string_view OutputAt20mA =
    u"Setting fld dev output to 20mA|fr|Réglage de la sortie de l'instrument à 20 mA|de|Setzen Ausg.Feldgerät auf 20mA|kt|fwi-rudodebaisuno syuturyokuwo 20.b.mA.e.nisimasu";
constexpr std::u16string_view MeterReading =
    u"Enter meter value|fr|Saisir la valeur de l'indicateur|de|Wert Anzeige eing|kt|me-ta-no suutiwo nyuuryokusitekudasai";
constexpr std::u16string_view ReadoutLow =
    u"Scaled output: %{low} equal readout device?|fr|Sortie mise à l'échelle : %{low} égal à indicateur ?|de|Skalierter Ausg: %{low} gleich Ablesegerät?|kt|suke-ru syuturyoku: %{.b.low}.e.ha debaisuno yomitorito onazidesuka?";
constexpr std::u16string_view ReadoutHigh =
    u"Scaled output: %{high} equal readout device?|fr|Sortie mise à l'échelle : %{high} égal à indicateur ?|de|Skalierter Ausg: %{high} gleich Ablesegerät?|kt|suke-ru syuturyoku: %{.b.high}.e.ha debaisuno yomitorito onazidesuka?";
constexpr std::u16string_view YesNo = u"Yes;No|fr|Oui;Non|de|Ja;Nein|kt|.b.Yes;No.e.";
constexpr std::u16string_view AbortingDueToError =
    u"Aborting method due to last error|fr|Abandon dû à la dernière erreur|de|Abbruch Vorgang wg. letzt. Fehler|kt|era-niyori tyuusisimasita";

constexpr std::u16string_view Note =
    u"NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle peut être remise en mode automatique|de|HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai";
constexpr std::u16string_view Returning =
    u"Returning fld dev to original output|fr|Rétablissement signal de sortie originel|de|Feldgerät zurück zu Original Ausgang|kt|fwi-rudodebaisuwo motono syuturyokuni modosimasu";


// The library file of these methods, as messages name it.
constexpr std::u16string_view LibraryFile = u"00\\\\03\\\\0702\\\\CMN7_2.DDL";

// dynamic_variables[1].ANALOG_VALUE at its places in the library file.
ReferenceSite AnalogValueAt(int line, int collectionColumn) {
    return {{std::u16string(LibraryFile), line, collectionColumn}, collectionColumn + 6};
}
std::u16string AnalogValue(MethodRun& m, int line, int collectionColumn) {
    return m.Reference(u"dynamic_variables", 1, u"ANALOG_VALUE", AnalogValueAt(line, collectionColumn));
}

// The locals of the trim body that its steps share.
struct TrimLocals {
    int32_t retry = 0;
    IDDCharArray* status = nullptr;
    float low = 0, high = 0, tmp_av = 0;
    IDDCharArray* disp_string1 = nullptr;
    IDDCharArray* disp_string2 = nullptr;
    int32_t slen1 = 0, slen2 = 0;
};

void Show(MethodRun& m, TrimLocals& l, std::u16string_view text) { m.AcknowledgeText(l.disp_string1, text); }

int32_t Choose(MethodRun& m, TrimLocals& l, std::u16string_view question, std::u16string_view options) {
    return m.SelectText(l.disp_string1, question, l.disp_string2, options);
}

void Enter(MethodRun& m, TrimLocals& l, std::u16string_view prompt, float& local) {
    m.LanguageText(l.disp_string1, prompt);
    m.GetLocalVarValue(l.disp_string1, local);
}

// The response code's text, the failure notice for 2 seconds, then the abort of the run.
void Fail(MethodRun& m, TrimLocals& l, CommandNumber command) {
    m.DisplayResponseStatus(command, m.ReadResponseCode(l.status));
    m.LanguageText(l.disp_string1, AbortingDueToError);
    m.Delay(2, l.disp_string1);
    m.ProcessAbort();
}

// Fixes the loop current at the level: the analog value assigned, then command 40.
void FixCurrent(MethodRun& m, TrimLocals& l, float level, int line) {
    m.AssignFloat(AnalogValue(m, line, 63), level);
    m.Send(command_numbers::kFixPvCurrent, l.status);
    if (m.ReadResponseCode(l.status) != 0) Fail(m, l, command_numbers::kFixPvCurrent);
}

// The milliamps that a reading stands for on the scale from low (4 mA) to high (20 mA).
double Milliamps(const TrimLocals& l) {
    double span = double(l.high) - double(l.low);
    double perUnit = 16.0 / span;
    return perUnit * (double(l.tmp_av) - double(l.low)) + 4.0;
}

// One trim: the reading entered, converted and sent, until the user confirms the meter agrees.
void Trim(MethodRun& m, TrimLocals& l, float preset, CommandNumber command, std::u16string_view readout, int line) {
    do {
        l.tmp_av = preset;
        Enter(m, l, MeterReading, l.tmp_av);
        m.AssignFloat(AnalogValue(m, line, 71), Milliamps(l));
        m.Send(command, l.status);
        if (m.ReadResponseCode(l.status) == 3 || m.ReadResponseCode(l.status) == 4) {
            m.DisplayResponseStatus(command, m.ReadResponseCode(l.status));
            l.retry = 1;
        } else if (m.ReadResponseCode(l.status) != 0) {
            Fail(m, l, command);
        } else {
            l.retry = Choose(m, l, readout, YesNo);
        }
    } while (l.retry != 0);
}
// A body that only shows one text: its buffer of `size` bytes, `slen1` set to `length`.
void ShowOnly(MethodRun& m, int32_t size, int32_t length, std::u16string_view text) {
    IDDCharArray* disp_string1 = m.CharArray(u"disp_string1", size);
    int32_t slen1 = 0;
    m.Local(u"slen1", slen1);
    m.Open();
    slen1 = length;
    m.AcknowledgeText(disp_string1, text);
}
}  // namespace
}  // namespace common_practice_methods

// slen1 is one less than the buffer.
void warning_message(MethodRun& m) { common_practice_methods::ShowOnly(m, 126, 125, common_practice_methods::Warning); }

void scaled_dac_trim(MethodRun& m) {
    namespace c = common_practice_methods;
    c::TrimLocals l;
    m.Local(u"retry", l.retry);
    l.status = m.CharArray(u"status", STATUS_SIZE);
    m.Local(u"low", l.low);
    m.Local(u"high", l.high);
    m.Local(u"tmp_av", l.tmp_av);
    l.disp_string1 = m.CharArray(u"disp_string1", 60);
    l.disp_string2 = m.CharArray(u"disp_string2", 60);
    m.Local(u"slen1", l.slen1);
    m.Local(u"slen2", l.slen2);
    m.Open();
    l.slen1 = 60;
    l.slen2 = 60;

    m.IgnoreStatus();
    m.IgnoreXmtrStatus();
    m.IgnoreResponse();
    m.IgnoreXmtrResponse();
    l.low = 4;
    l.high = 20;
    c::Show(m, l, c::LoopWarning);
    m.AddAbortMethod(u"return_to_normal");
    do {
        l.retry = c::Choose(m, l, c::ScaleQuestion, c::ScaleOptions);
        if (l.retry != 0) {
            do {
                c::Enter(m, l, c::LowEntry, l.low);
                c::Enter(m, l, c::HighEntry, l.high);
                if (double(l.high) - double(l.low) == 0) c::Show(m, l, c::InvalidScale);
            } while (double(l.high) - double(l.low) == 0);
        }
    } while (l.retry != 0);
    c::Show(m, l, c::ConnectMeter);
    c::Show(m, l, c::OutputAt4mA);
    c::FixCurrent(m, l, 4.0f, 287);
    m.RemoveAbortMethod(u"return_to_normal");
    m.AddAbortMethod(u"leave_fixed_current_mode");
    c::Trim(m, l, l.low, command_numbers::kTrimPvCurrentZero, c::ReadoutLow, 303);
    c::Show(m, l, c::OutputAt20mA);
    c::FixCurrent(m, l, 20.0f, 324);
    c::Trim(m, l, l.high, command_numbers::kTrimPvCurrentGain, c::ReadoutHigh, 337);
    // Every run that got this far leaves fixed-current mode through its abort method.
    m.ProcessAbort();
}

void return_to_normal(MethodRun& m) { common_practice_methods::ShowOnly(m, 60, 60, common_practice_methods::Note); }

void leave_fixed_current_mode(MethodRun& m) {
    namespace c = common_practice_methods;
    IDDCharArray* status = m.CharArray(u"status", STATUS_SIZE);
    VarIds var_id(1);
    m.Local(u"var_id", var_id);
    IDDCharArray* disp_string1 = m.CharArray(u"disp_string1", 60);
    int32_t slen1 = 0;
    m.Local(u"slen1", slen1);
    m.Open();
    slen1 = 60;

    m.AssignFloat(c::AnalogValue(m, 435, 63), 0.0f);
    m.IgnoreResponse();
    m.IgnoreXmtrResponse();
    m.IgnoreStatus();
    m.IgnoreXmtrStatus();
    int32_t passes = 0;
    do {
        m.LanguageText(disp_string1, c::Returning);
        m.Delay(3, disp_string1);
        m.Send(command_numbers::kFixPvCurrent, status);
        if (m.ReadResponseCode(status) != 0) m.DisplayResponseStatus(command_numbers::kFixPvCurrent, m.ReadResponseCode(status));
        // The retries end after a bound (a small one as an abort method, which no abort can end), the output
        // still fixed: the user is told so, without the note that the loop may go back to automatic
        // control, and the run ends through its abort methods.
        if (m.LastDevicePass(passes) && m.ReadResponseCode(status) != 0) {
            m.EndUnfinishedWait(disp_string1);
            return;
        }
    } while (m.ReadResponseCode(status) != 0);
    m.AcknowledgeText(disp_string1, c::Note);
}

}  // namespace qz::component::methods
