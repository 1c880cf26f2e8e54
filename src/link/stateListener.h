#pragma once

/** Told after every append to the state object's queues, on the thread that appended and with
    the state lock held. An implementation only asks for an asynchronous update and returns at
    once, taking no lock; the update then takes both queues on the message thread. */
class stateListener
{
public:
    virtual ~stateListener() = default;
    virtual void stateChanged() = 0;
};
