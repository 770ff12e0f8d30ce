# The options every target of the project compiles with, in one place: the
# language level, the warnings, and the floating-point rule that the exact
# model depends on. Every target links pcb_options.
add_library(pcb_options INTERFACE)
target_compile_features(pcb_options INTERFACE cxx_std_20)
target_compile_options(pcb_options INTERFACE
    # A fused multiply-add rounds once where the deflection method rounds
    # twice, so no compiler may contract a multiplication and an addition.
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -ffp-contract=off>
    $<$<CXX_COMPILER_ID:MSVC>:/W4 /fp:precise /fp:contract->
)
# Includes name the folder they reach into ("report/Report.h"), so the one
# include root is the project's.
target_include_directories(pcb_options INTERFACE ${PROJECT_SOURCE_DIR})
