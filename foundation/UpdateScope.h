// Keeps an update bracket balanced: BeginUpdate on construction, EndUpdate when the scope ends, also when
// the work inside it throws. Works with any object that has the two operations.
#pragma once

template <class T>
class TUpdateScope
{
public:
    explicit TUpdateScope(T* Target) : FTarget(Target) { FTarget->BeginUpdate(); }
    ~TUpdateScope() { FTarget->EndUpdate(); }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
    T* FTarget;
};
