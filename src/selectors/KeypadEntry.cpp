/*
 * Turns keypad presses into changes of the display and the list: afterDigit works out the next
 * entered number, and press sends each key id to the display or the list.
 */
#include "selectors/KeypadEntry.h"

#include "widgets/LCD_Comp.h"
#include "widgets/QelGridBase.h"

std::optional<int> KeypadEntry::afterDigit (int typed, int digit)
{
    // Example: 12 then 5 gives 125, but 1234 then 5 stays 1234, since a value above 999 takes no
    // more digits.
    if (typed >= 1)
        return typed <= 999 ? typed * 10 + digit : typed;
    if (digit == 0)
        return std::nullopt;
    return digit;
}

void KeypadEntry::press (int id, LCD_Comp& display, QelGridBase* list, const std::function<void()>& fillAll)
{
    switch (id)
    {
    case clearId:
        display.signedValue = 0;
        display.showSignedValue = false;
        display.repaint();
        return;
    case enterId:
        if (list != nullptr)
        {
            fillAll();
            list->selectById (display.signedValue, true);
        }
        return;
    case stepBackId:
    case stepForwardId:
        if (list != nullptr)
            list->selectByOffset (id == stepBackId ? -1 : 1);
        return;
    default:
        if (const auto typed = afterDigit (display.signedValue, id))
            display.setSignedValue (*typed);
        return;
    }
}
