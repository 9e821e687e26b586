/*
 * Keeps the window factories in one map. A found pointer leads into that map: it ends with
 * UnRegisterDevWindowFactory, while registering the name again changes the entry behind it.
 */
#include "drivers/DevWindowFactory.h"

#include <map>

namespace {

std::map<QString, TDevWindowFactory>& Factories()
{
    // Built on first use, so registration works even during static initialisation.
    static std::map<QString, TDevWindowFactory> factories;
    return factories;
}

} // namespace

void RegisterDevWindowFactory(const QString& DeviceClassName, const TDevWindowFactory& Factory)
{
    Factories()[DeviceClassName] = Factory;
}

void UnRegisterDevWindowFactory(const QString& DeviceClassName)
{
    Factories().erase(DeviceClassName);
}

const TDevWindowFactory* FindDevWindowFactory(const QString& DeviceClassName)
{
    const auto it = Factories().find(DeviceClassName);
    return it == Factories().end() ? nullptr : &it->second;
}
