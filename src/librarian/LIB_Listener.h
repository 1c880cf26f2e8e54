#pragma once

/** Listener of the LIBRARY tab: told whenever its list or the list's selection may have
    changed. */
class LIB_Listener
{
public:
    virtual ~LIB_Listener() = default;
    virtual void libraryChanged() = 0;
};
