// The texts of the assembler dialect that zarvo writes and that zarvo-as and
// zarvo-run read back: one list, so that the three programs cannot drift
// apart. Each is a character array, so that the output writers get its
// length at compile time.
#pragma once

namespace zarvo::dialect {

// The line written where the target cannot do what the source asks (a call
// through a computed address, a step of an int pointer); the assembler
// stops on it.
inline constexpr char fatal_mark[] = "FATAL ERROR in code generation";

// The end of the summary line ";N error(s) in compilation".
inline constexpr char errors_tail[] = " error(s) in compilation";

// The processor include at the top of every file.
inline constexpr char processor_include[] = "16c84.h";

// The run-time libraries, included at the data segment when used.
inline constexpr char mult_lib[] = "mlibpic.h";     // _mul, _div
inline constexpr char shift_lib[] = "slibpic.h";    // _sub, _asr, _asl
inline constexpr char compare_lib[] = "glibpic.h";  // _bool and the comparisons

// The label of the string table, and the label of the function main (a
// name is written with the suffix "_").
inline constexpr char string_table[] = "_string_table_";
inline constexpr char entry_label[] = "main_";

// The run-time registers: the value, the second operand, the stack pointer.
inline constexpr char primary[] = "_primary";
inline constexpr char secondary[] = "_secondary";
inline constexpr char stackptr[] = "_stackptr";

}  // namespace zarvo::dialect
