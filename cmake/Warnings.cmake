# Every product and sum is rounded on its own: no contraction into fused
# multiply-add, whatever the optimisation level or compiler.
function(talmraz_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
    -ffp-contract=off)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
endfunction()
