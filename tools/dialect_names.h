// The texts of the assembler dialect that zarvo writes and the tools read
// back: the marks of a failed or finished compilation, the includes, the
// labels the tools treat specially and the run-time registers. The tools
// take them from here and from nowhere else; the names are those of the
// compiler's own list, so that this file can give way to it.
#pragma once

namespace zarvo::dialect {

// The line the compiler writes where it could not generate code; a file
// holding it is refused.
inline constexpr char failure_mark[] = "FATAL ERROR in code generation";

// The end of the compiler's summary comment ";N error(s) in compilation".
inline constexpr char summary_tail[] = " error(s) in compilation";

// The processor include, the compiler's first statement.
inline constexpr char processor_include[] = "16c84.h";

// The run-time libraries a program includes when it uses their routines.
inline constexpr char lib_mult[] = "mlibpic.h";     // _mul_, _div_
inline constexpr char lib_shift[] = "slibpic.h";    // _sub_, _asl_, _asr_
inline constexpr char lib_compare[] = "glibpic.h";  // _bool_ and the comparisons

// The string table's label (a code label that is not a C function) and
// the label of main, where the call-depth walk starts.
inline constexpr char string_table_label[] = "_string_table_";
inline constexpr char main_label[] = "main_";

// The run-time registers: the value, the second operand, the stack pointer.
inline constexpr char primary_reg[] = "_primary";
inline constexpr char secondary_reg[] = "_secondary";
inline constexpr char stackptr_reg[] = "_stackptr";

}  // namespace zarvo::dialect
