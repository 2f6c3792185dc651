// The diagnostic actions and the MODBUS read and write: the passes until Exit, what is assigned
// and sent, the device's refusals, every register number and unsigned value carried whole, a
// list left without a choice, and aborts at the prompts.
#include "host/recorder.h"
#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace diagnostic_action_and_modbus_test {
namespace {

const std::string kActions =
    "Select: Selection for diagnostic action [0 Reset Alarm Log; 1 Acknowledge All Alarms; 2 Reset Power On Time; 3 Restore Factory "
    "Configuration; 4 Write Protect IrDA Port; 5 Release IrDA Port for writing; 6 Reset Zurir Odudurudovorur Statistics; 7 Exit]";
const std::string kPerformed = "Acknowledge: Action code was performed";
const std::string kDataTypes = "Select: Selection for data type [0 Coil; 1 Unsigned 16; 2 Unsigned 32; 3 Floating Point; 4 Exit]";
const std::string kRegisterPrompt = "Enter value: Enter Register Number (now ";
const std::string kSend162 = "Send 162 read_MODBUS_DATA_VALUE (varMODBUS_Data_Type_Code=";
const std::string kAborted = "Method aborted by the user";

using DiagnosticAction = MethodTest;

TEST_F(DiagnosticAction, ExitAtOnceAssignsAndSendsNothing) {
    ExpectLines(Run(u"perform_varDiagnostic_Action_Code", "choose 7\n"),
                {"Method perform_varDiagnostic_Action_Code:", kActions, "  > choose 7", "Method ended"});
    EXPECT_FALSE(error_);
}

TEST_F(DiagnosticAction, EachActionSendsItsCodeAndReportsTheOutcome) {
    Lines t = Run(u"perform_varDiagnostic_Action_Code",
                  "device 194 code 0\ndevice 194 code 16\n"
                  "choose 3\nok\nchoose 0\nchoose 6\nchoose 7\n");
    ExpectLines(t, {"Method perform_varDiagnostic_Action_Code:", kActions, "  > choose 3", "Assign varDiagnostic_Action_Code = 4",
                    "Send 194 perf_varDiagnostic_Action_Code (varDiagnostic_Action_Code=4) -> 0 No specific error", kPerformed, "  > ok",
                    kActions, "  > choose 0", "Assign varDiagnostic_Action_Code = 1",
                    "Send 194 perf_varDiagnostic_Action_Code (varDiagnostic_Action_Code=1) -> 16 Access restricted",
                    "Response of command 194: 16 Access restricted", kActions, "  > choose 6", "Assign varDiagnostic_Action_Code = 7",
                    "Send 194 perf_varDiagnostic_Action_Code (varDiagnostic_Action_Code=7) -> 16 Access restricted",
                    "Response of command 194: 16 Access restricted", kActions, "  > choose 7", "Method ended"});
    EXPECT_FALSE(error_);
}

TEST_F(DiagnosticAction, TheErrorPolicyIsSetOnceAndEveryPassFetchesItsTextsAnew) {
    Frame();
    Recorder::Get().StartTrace();
    Run(u"perform_varDiagnostic_Action_Code", "device 194 code 0\nchoose 1\nok\nchoose 2\nok\nchoose 7\n");
    Lines trace = Recorder::Get().StopTrace();
    auto count = [&](const std::string& prefix) {
        return std::count_if(trace.begin(), trace.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(count("IDDMethodContext.SetXmtrStatusAction call 255, 0"), 1);
    EXPECT_EQ(count("IDDMethodContext.SetResponseAction call 0"), 1);
    EXPECT_EQ(count("IDDMethodContext.GetLanguageText call \"Selection for diagnostic action"), 3);
    EXPECT_EQ(count("IDDMethodContext.FAssign call \"varDiagnostic_Action_Code\""), 2);
    EXPECT_EQ(count("IDDCharArray.Size put 200"), 1) << "the option list's buffer";
}

// The German and the French list come in three sections each; read in order they give eight
// options, Exit last, and the 211 characters of the German list are kept whole.
TEST_F(DiagnosticAction, EachLanguageOffersTheEightOptionsInOneOrder) {
    Lines de = Run(u"perform_varDiagnostic_Action_Code", "choose 7\n", false, "de");
    EXPECT_EQ(de[1], "Select: Diagnose Aktion wählen [0 Zurücksetzen Alarmliste; 1 Bestätigung aller Alarme; 2 Zurücksetzen Einschaltzeit; "
                     "3 Rückspeicherung Werkskonfiguration; 4 Schreibschutz IrDA Port; 5 Schreibfreigabe für IrDA Port; "
                     "6 Zurücksetzen Sensor Fingerprint Statistik; 7 Exit]");
    Lines fr = Run(u"perform_varDiagnostic_Action_Code", "device 194 code 0\nchoose 3\nok\nchoose 7\n", false, "fr");
    EXPECT_EQ(fr[1], "Select: Sélection de la commande de diagnostic [0 RAZ liste alarmes; 1 Acquitter toutes les alarmes; 2 RAZ temps sous tension; "
                     "3 Rétablir config usine; 4 Verrouill écriture port IrDA; 5 Autoriser écriture port IrDA; 6 RAZ statistiques empreintes; 7 Retour]");
    EXPECT_EQ(fr[3], "Assign varDiagnostic_Action_Code = 4");
    EXPECT_EQ(fr[5], "Acknowledge: La commande de diagnostic a été effectuée");
}

TEST_F(DiagnosticAction, AListLeftWithoutAChoiceComesBack) {
    ExpectLines(Run(u"perform_varDiagnostic_Action_Code", "cancel\nchoose 7\n"),
                {"Method perform_varDiagnostic_Action_Code:", kActions, "  > cancel", kActions, "  > choose 7", "Method ended"});
}

TEST_F(DiagnosticAction, AnAbortEndsTheRunWhereItComes) {
    Lines atSelection = Run(u"perform_varDiagnostic_Action_Code", "abort\n");
    EXPECT_TRUE(Starting(atSelection, "Assign").empty());
    EXPECT_TRUE(Starting(atSelection, "Send").empty());
    EXPECT_EQ(atSelection.back(), kAborted);
    // During the send (the second interacting call): the response code is not looked at.
    Lines atSend = RunAborting(u"perform_varDiagnostic_Action_Code", "device 194 code 0\nchoose 4\n", 2);
    EXPECT_EQ(Starting(atSend, "Send 194").size(), 1u);
    EXPECT_TRUE(Starting(atSend, "Acknowledge").empty());
    EXPECT_EQ(atSend.back(), kAborted);
}

using ReadModbus = MethodTest;

TEST_F(ReadModbus, ExitAtOnceAsksNothingElse) {
    ExpectLines(Run(u"read_modbus_register", "choose 4\n"), {"Method read_modbus_register:", kDataTypes, "  > choose 4", "Method ended"});
    EXPECT_FALSE(error_);
}

TEST_F(ReadModbus, ACoilIsReadAndShownWithTheExceptionCode) {
    Lines t = Run(u"read_modbus_register",
                  "device set varCoil_Value=1\ndevice set varException_Code=0\ndevice 162 code 0\n"
                  "choose 0\nvalue 17\nok\nchoose 4\n");
    ExpectLines(t, {"Method read_modbus_register:", kDataTypes, "  > choose 0", "Enter value: Enter Coil Number (now 0)", "  > value 17",
                    "Assign varCoil_Number = 17", "Assign varMODBUS_Data_Type_Code = 1",
                    kSend162 + "1, varCoil_Number=17) -> 0 No specific error",
                    "Acknowledge: Coil Value is On and Exception Code is 0", "  > ok", kDataTypes, "  > choose 4", "Method ended"});
    EXPECT_FALSE(error_);
}

// D19: register 40001 and a value above 2^31 in an unsigned 32-bit register: both carried whole.
TEST_F(ReadModbus, EveryRegisterNumberAndUnsignedValueIsCarriedWhole) {
    Lines t = Run(u"read_modbus_register",
                  "device set U32_Value=3000000000\ndevice set U16_Value=65535\ndevice set varException_Code=2\n"
                  "choose 2\nvalue 40001\nok\nchoose 1\nvalue 65535\nok\nchoose 4\n");
    EXPECT_EQ(Starting(t, "Send 162"), (Lines{kSend162 + "3, varCoil_Number=40001) -> 0 No specific error",
                                              kSend162 + "2, varCoil_Number=65535) -> 0 No specific error"}));
    EXPECT_EQ(Starting(t, "Acknowledge"), (Lines{"Acknowledge: Unsigned 32 Value is 3000000000 and Exception Code is 2",
                                                 "Acknowledge: Unsigned 16 Value is 65535 and Exception Code is 2"}));
    EXPECT_EQ(Starting(t, kRegisterPrompt), (Lines{kRegisterPrompt + "0)", kRegisterPrompt + "40001)"}))
        << "the second pass offers the number entered in the first";
    EXPECT_EQ(Value(u"varCoil_Number"), Variant::I4(65535));
    EXPECT_FALSE(error_);
}

// A number that no register has ends the run with an overflow before anything of the pass; the error
// names the variable and the number (D3, D19).
TEST_F(ReadModbus, ANumberOutsideTheRegisterRangeEndsTheRunBeforeAnythingIsAssigned) {
    for (const char* number : {"65536", "-1", "100000"}) {
        SCOPED_TRACE(number);
        Lines t = Run(u"read_modbus_register", std::string("choose 3\nvalue ") + number + "\n");
        ASSERT_TRUE(error_);
        EXPECT_EQ(error_->number, CTL_E_OVERFLOW);
        EXPECT_EQ(ToUtf8(error_->source), "MethodRun");
        EXPECT_EQ(ToUtf8(error_->description), std::string("Overflow: varCoil_Number cannot hold ") + number);
        EXPECT_TRUE(Starting(t, "Assign").empty());
        EXPECT_TRUE(Starting(t, "Send").empty());
    }
}

TEST_F(ReadModbus, ARefusalShowsItsTextAndTheDataTypesComeBack) {
    Lines t = Run(u"read_modbus_register", "device 162 code 8\nchoose 3\nvalue 20\nchoose 4\n");
    ExpectLines(t, {"Method read_modbus_register:", kDataTypes, "  > choose 3", kRegisterPrompt + "0)", "  > value 20",
                    "Assign varCoil_Number = 20", "Assign varMODBUS_Data_Type_Code = 4",
                    kSend162 + "4, varCoil_Number=20) -> 8 Coil or Starting Register Out of Range",
                    "Response of command 162: 8 Coil or Starting Register Out of Range", kDataTypes, "  > choose 4", "Method ended"});
}

// A list left without a data type ends the dialogue like Exit: no prompt, no assignment.
TEST_F(ReadModbus, AListLeftWithoutADataTypeEndsTheDialogue) {
    ExpectLines(Run(u"read_modbus_register", "cancel\n"), {"Method read_modbus_register:", kDataTypes, "  > cancel", "Method ended"});
}

TEST_F(ReadModbus, AnAbortAtTheNumberAssignsNothing) {
    Lines t = Run(u"read_modbus_register", "choose 1\nabort\n");
    EXPECT_TRUE(Starting(t, "Assign").empty());
    EXPECT_EQ(t.back(), kAborted);
}

class WriteModbus : public MethodTest {
protected:
    // Command 163 writes every value field: the frame holds them from the device.
    std::vector<std::pair<std::u16string, Variant>> Uploaded() const override {
        return {{u"varCoil_Value", Variant::I2(0)}, {u"U16_Value", Variant::I4(0)}, {u"U32_Value", Variant::I4(0)}, {u"varFloat_Value", Variant::R4(0)}};
    }
};

const std::string kSend163 = "Send 163 write_MODBUS_DATA_VALUE (varMODBUS_Data_Type_Code=";

TEST_F(WriteModbus, ExitAtOnceAsksNothingElse) {
    ExpectLines(Run(u"write_modbus_register", "choose 4\n"), {"Method write_modbus_register:", kDataTypes, "  > choose 4", "Method ended"});
}

// Values above 32767 at a register above 32767: carried whole to the device and shown as it holds them.
TEST_F(WriteModbus, EveryRegisterNumberAndUnsignedValueIsWrittenWhole) {
    Lines t = Run(u"write_modbus_register",
                  "device set varException_Code=0\ndevice 163 code 0\n"
                  "choose 1\nvalue 40001\nvalue 65535\nok\n"
                  "choose 2\nvalue 65535\nvalue 4294967295\nok\n"
                  "choose 3\nvalue 7\nvalue -2.5\nok\nchoose 4\n");
    EXPECT_EQ(Starting(t, "Assign"), (Lines{"Assign varCoil_Number = 40001", "Assign varMODBUS_Data_Type_Code = 2", "Assign U16_Value = 65535",
                                            "Assign varCoil_Number = 65535", "Assign varMODBUS_Data_Type_Code = 3", "Assign U32_Value = 4294967295",
                                            "Assign varCoil_Number = 7", "Assign varMODBUS_Data_Type_Code = 4", "Assign varFloat_Value = -2.5"}));
    const Lines sends = Starting(t, "Send 163");
    ASSERT_EQ(sends.size(), 3u);
    EXPECT_EQ(sends[0], kSend163 + "2, varCoil_Number=40001, varCoil_Value=0, U16_Value=65535, U32_Value=0, varFloat_Value=0) -> 0 No specific error");
    EXPECT_EQ(sends[1], kSend163 + "3, varCoil_Number=65535, varCoil_Value=0, U16_Value=65535, U32_Value=4294967295, varFloat_Value=0) -> 0 No specific error");
    EXPECT_EQ(Starting(t, "Acknowledge"), (Lines{"Acknowledge: Unsigned 16 Value is 65535 and Exception Code is 0",
                                                 "Acknowledge: Unsigned 32 Value is 4294967295 and Exception Code is 0",
                                                 "Acknowledge: Floating Point Value is -2.5 and Exception Code is 0"}));
    EXPECT_EQ(Value(u"U32_Value"), Variant::R8(4294967295.0));
    EXPECT_FALSE(error_);
}

TEST_F(WriteModbus, ACoilIsWrittenOffOrOnAndALeftListWritesNothing) {
    Lines t = Run(u"write_modbus_register",
                  "device set varException_Code=0\ndevice 163 code 0\n"
                  "choose 0\nvalue 3\nchoose 1\nok\nchoose 0\nvalue 4\ncancel\nchoose 4\n");
    EXPECT_EQ(Starting(t, "Select: Coil Value"), Lines(2, "Select: Coil Value [0 off; 1 on]"));
    EXPECT_EQ(Starting(t, "Assign varCoil_Value"), Lines{"Assign varCoil_Value = 1"});
    EXPECT_EQ(Starting(t, "Send 163"), Lines{kSend163 + "1, varCoil_Number=3, varCoil_Value=1, U16_Value=0, U32_Value=0, varFloat_Value=0) -> 0 No specific error"});
    EXPECT_EQ(Starting(t, "Acknowledge"), Lines{"Acknowledge: Coil Value is On and Exception Code is 0"});
    EXPECT_EQ(t.back(), "Method ended");
}

// A value that its variable cannot hold ends the run with an overflow before it is assigned or sent;
// the error names the variable and the value (D3, D19).
TEST_F(WriteModbus, AValueOutsideItsVariableEndsTheRunBeforeItIsWritten) {
    struct Case {
        const char* type;
        const char* value;
        const char* variable;
    };
    const Case cases[] = {{"1", "65536", "U16_Value"}, {"1", "-1", "U16_Value"}, {"2", "4294967296", "U32_Value"},
                          {"2", "-1", "U32_Value"}, {"2", "1.5", "U32_Value"}};
    for (const auto& [type, value, variable] : cases) {
        SCOPED_TRACE(std::string(type) + " " + value);
        Lines t = Run(u"write_modbus_register", std::string("choose ") + type + "\nvalue 12\nvalue " + value + "\n");
        ASSERT_TRUE(error_);
        EXPECT_EQ(error_->number, CTL_E_OVERFLOW);
        EXPECT_EQ(ToUtf8(error_->description), std::string("Overflow: ") + variable + " cannot hold " + value);
        EXPECT_EQ(Starting(t, "Assign").size(), 2u) << "the number and the data type only";
        EXPECT_TRUE(Starting(t, "Send").empty());
    }
}

TEST_F(WriteModbus, ARefusalShowsItsTextAndTheDataTypesComeBack) {
    Lines t = Run(u"write_modbus_register", "device 163 code 9\nchoose 1\nvalue 100\nvalue 5\nchoose 4\n");
    EXPECT_EQ(Starting(t, "Response of command 163"), Lines{"Response of command 163: 9 Value Out of Range"});
    EXPECT_TRUE(Starting(t, "Acknowledge").empty());
    EXPECT_EQ(t[t.size() - 3], kDataTypes);
}

TEST_F(WriteModbus, AListLeftWithoutADataTypeOrAnAbortAtTheValueSendsNothing) {
    ExpectLines(Run(u"write_modbus_register", "cancel\n"), {"Method write_modbus_register:", kDataTypes, "  > cancel", "Method ended"});
    Lines t = Run(u"write_modbus_register", "choose 2\nvalue 10\nabort\n");
    EXPECT_EQ(Starting(t, "Assign").size(), 2u);
    EXPECT_TRUE(Starting(t, "Send").empty());
    EXPECT_EQ(t.back(), kAborted);
}

}  // namespace
}  // namespace diagnostic_action_and_modbus_test
}  // namespace qz::methods_test
