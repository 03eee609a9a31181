// The hand-out step shared by the image factories.
#pragma once

#include <memory>
#include <new>

// A new image of type T made by make(image), holding one reference for the caller; null when it
// cannot be allocated or make fails (the image is then deleted).
template <class T, class Make>
T* NewImage(Make make)
{
    std::unique_ptr<T> pImage(new (std::nothrow) T);
    if (!pImage || !make(*pImage))
        return nullptr;
    pImage->AddRef();
    return pImage.release();
}
