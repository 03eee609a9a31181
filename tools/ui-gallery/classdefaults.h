// Making a colour control of the program with colours of its own: its class takes them as
// defaults while it is constructed.
#pragma once

#include <memory>

// A new T (CColorStatic, CColorTabCtrl) with the colours and modes of defaults.
template <class T>
std::unique_ptr<T> NewWithDefaults(const typename T::Defaults& defaults)
{
    T::SetClassDefaults(&defaults);
    auto pControl = std::make_unique<T>();
    T::SetClassDefaults(nullptr);
    return pControl;
}
