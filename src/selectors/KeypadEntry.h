#pragma once

#include <functional>
#include <optional>

class LCD_Comp;
class QelGridBase;

/** The number that a selector's keypad builds digit by digit: at most four digits and never a
    leading zero. The selectors show it on their display as the entered value. */
namespace KeypadEntry
{
constexpr int clearId = 99;
constexpr int enterId = 100;
constexpr int stepBackId = 200;
constexpr int stepForwardId = 201;

/** The entered value after the digit key d (0..9) on a value of typed: a value of one to three
    digits takes d as its last digit, a four-digit value stays as it is; with nothing typed
    (0 or less) d becomes the value, except 0, which changes nothing (no value). */
std::optional<int> afterDigit (int typed, int digit);

/** A key of a selector's keypad pressed: CLEAR empties the display's entered value, ENTER
    refills the list with every used slot (fillAll) and selects the row of the entered number
    with notification, "-" and "+" step the selection, a digit key types into the display. A
    null list takes no ENTER or step. */
void press (int id, LCD_Comp& display, QelGridBase* list, const std::function<void()>& fillAll);
} // namespace KeypadEntry
