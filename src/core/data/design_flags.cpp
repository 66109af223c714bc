/*
 * Keeps one shared set of switches and reads another from fixed argument positions; fromArguments
 * leaves current() unchanged, so the caller must store the result.
 */
#include "core/data/design_flags.h"

namespace zumar {

DesignFlags& DesignFlags::current()
{
    static DesignFlags flags;
    return flags;
}

DesignFlags DesignFlags::fromArguments(const QStringList& arguments)
{
    DesignFlags flags;
#ifdef ZUMAR_DEVELOPER
    flags.design = arguments.size() > 2 && arguments.at(2) == QLatin1String("design");
    flags.ignoraPK = arguments.size() > 3 && arguments.at(3) == QLatin1String("ignorapk");
#else
    Q_UNUSED(arguments);
#endif
    return flags;
}

} // namespace zumar
