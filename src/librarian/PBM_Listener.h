#pragma once

/** Listener of the PRESET BANK tab: told whenever its list or the list's selection may have
    changed. */
class PBM_Listener
{
public:
    virtual ~PBM_Listener() = default;
    virtual void presetBankChanged() = 0;
};
