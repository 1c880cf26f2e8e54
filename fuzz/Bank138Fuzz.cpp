// Bank file 138 through MR2Class::loadBank, every slot read and written back.
#include "support/BankFileTarget.h"

VX7_BANK_FUZZ_TARGET (138)
