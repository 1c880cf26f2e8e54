#pragma once

/** Told by the state object after each word it appends to its update queues, on the
    thread that posted and with stateLock held. An implementation only triggers its own
    asynchronous update and returns at once, taking no lock. */
class stateListener
{
public:
    virtual ~stateListener() = default;
    virtual void stateChanged() = 0;
};
