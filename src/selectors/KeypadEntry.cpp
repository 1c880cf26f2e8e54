#include "selectors/KeypadEntry.h"

std::optional<int> KeypadEntry::afterDigit (int typed, int digit)
{
    if (typed >= 1)
        return typed <= 999 ? typed * 10 + digit : typed;
    if (digit == 0)
        return std::nullopt;
    return digit;
}
