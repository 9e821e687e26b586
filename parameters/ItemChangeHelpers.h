// Small pieces that the items and collections of the second parameter model share.
#pragma once

// Runs aWork inside aTarget's update bracket; the bracket is closed also when the work throws, and the
// exception goes on to the caller.
template <class TTarget, class TWork>
void InUpdate(TTarget* aTarget, TWork&& aWork)
{
    aTarget->BeginUpdate();
    try {
        aWork();
    } catch (...) {
        aTarget->EndUpdate();
        throw;
    }
    aTarget->EndUpdate();
}

// Stores a value that differs from the field's; whether it did, so that the setter reports the change only
// then. Floating fields compare with ==, so a value that is no number always counts as different.
template <class T>
bool StoreIfDiffers(T& aField, const T& aValue)
{
    if (aValue == aField)
        return false;
    aField = aValue;
    return true;
}
