#pragma once

#include "widgets/QelGridBase.h"
#include "widgets/WidgetListeners.h"

class QelGrid_Prg;

/** Receives the double clicks of the program selector's list. */
class PrGridListener
{
public:
    virtual ~PrGridListener() = default;

    /** code 15: a double click on the row of slot value. */
    virtual void gridEvent (QelGrid_Prg* source, int code, int value) = 0;
};

/** The program selector's list: program rows always; a double click goes to the listeners
    (code 15 with the selected slot) and queues nothing. */
class QelGrid_Prg : public QelGridBase
{
public:
    explicit QelGrid_Prg (ObjBankData* bank);
    ~QelGrid_Prg() override = default;

    /** Adds a listener when it is not in the list yet. */
    void addListener (PrGridListener* listener);
    void removeListener (PrGridListener* listener);

private:
    void doubleClicked() override;

    WidgetListeners<PrGridListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QelGrid_Prg)
};
