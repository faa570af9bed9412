// Processor features: what the vector kernels may use on the machine that runs them.
#pragma once

namespace quor {

// Whether both the processor and the operating system allow AVX2: the instructions exist and the
// 256-bit registers are saved on a task switch. Always false off x86. The same answer as the
// compiler's own feature test, without its run-time library's full processor survey.
bool ProcessorHasAvx2();

} // namespace quor
